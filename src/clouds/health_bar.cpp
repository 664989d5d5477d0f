// The field objects' health bar.
#include "clouds/health_bar.hpp"

namespace fg {

void HealthBar::load(const Catalog& catalog) {
  back_ = catalog.picture("spr_healthbarback");
  fill_ = catalog.picture("spr_healthbar");
}

void HealthBar::draw(Canvas& canvas, double x, double y, double hp, double max_hp) const {
  if (!(max_hp > 0)) return;
  canvas.picture(back_, 0, x - 2, y - 39, 1, 1, 0, colours::white, 1);
  // The fill is proportional: 5 HP of 20 gives 20 * 5 / 20 = 5 units. Nothing limits it above, so
  // `hp` beyond `max_hp` draws a longer bar.
  const double width = kWidth * hp / max_hp;
  if (width > 0) canvas.picture_stretched(fill_, 0, x - 12, y - 42, width, kHeight, colours::white, 1);
}

}  // namespace fg
