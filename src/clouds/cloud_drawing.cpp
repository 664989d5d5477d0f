// How a cloud draws itself: the body turned to its facing, the status and God Bless tints, the HP
// bar, then what its kind adds (its picture, faces, the super-armour bar, a second HP bar).
#include <cmath>
#include <optional>

#include "clouds/enemy.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

constexpr double kAnimationSpeed = 0.7;
constexpr double kBarWidth = 20;
constexpr double kBarHeight = 6;
constexpr double kHpBarHeight = 39;      // above the cloud's position
constexpr double kArmourBarHeight = 35;  // four units below the HP bar
constexpr Colour kPoisonTint = 32768;    // dark green
constexpr double kStatusTintAlpha = 0.25;
constexpr double kBlessTintAlpha = 0.5;

// 1 unmirrored, -1 mirrored, none for a facing that draws no body.
std::optional<double> mirroring(double dir) {
  if (dir == 1 || dir == 2) return 1.0;
  if (dir == 3 || dir == 4) return -1.0;
  return std::nullopt;
}

// A backing at (x + 1, y - h) and over it a fill from (x - 9, y - h - 3), 20 units wide when
// `part` equals `whole`. A fill of no width is not drawn.
void bar(Canvas& canvas, PictureId back, PictureId fill, double x, double y, double h, double part,
         double whole) {
  canvas.picture(back, 0, x + 1, y - h, 1, 1, 0, colours::white, 1);
  if (!(whole > 0)) return;
  const double width = kBarWidth * part / whole;
  if (width > 0) canvas.picture_stretched(fill, 0, x - 9, y - h - 3, width, kBarHeight, colours::white, 1);
}

}  // namespace

void enemy::on_draw(Canvas& canvas) {
  image_speed = kAnimationSpeed;
  const int frames = image_number();
  int frame = static_cast<int>(std::floor(image_index)) % frames;
  if (frame < 0) frame += frames;
  const std::optional<double> mirror = mirroring(dir);
  auto over_body = [&](PictureId pic, Colour blend, double alpha) {
    if (mirror) canvas.picture(pic, frame, x, y, image_xscale * *mirror, image_yscale, 0, blend, alpha);
  };
  // Bars show while there is a life to measure and the cloud is not wholly clear.
  auto hp_bar = [&](double h) {
    if (max_hitpoints > 0 && image_alpha > 0) bar(canvas, bar_back_, bar_fill_, x, y, h, hitpoints, max_hitpoints);
  };

  over_body(body_, colours::white, image_alpha);
  if (mcolor == 1) over_body(body_, colours::blue, kStatusTintAlpha);
  if (mcolor == 2) over_body(body_, kPoisonTint, kStatusTintAlpha);
  if (gspellstatus == 1) over_body(body_, colours::yellow, kBlessTintAlpha);
  hp_bar(kHpBarHeight);

  const CloudKind* k = row();
  if (!k) return;
  if (k != drawn_row_) {
    drawn_row_ = k;
    kind_picture_ = overlay_picture_ = kNone;
  }
  const Catalog& catalog = world().catalog();
  const auto found = [&](std::string_view name, PictureId& id) {
    if (id == kNone) id = catalog.picture(name);
    return id;
  };
  // The kind's badge is a shape the same either way round with the kind's name written on it:
  // it stands on the body at the body's scale but is never mirrored, so the name reads right on
  // the path's legs that mirror the body.
  if (!k->picture.empty() && mirror) {
    canvas.picture(found(k->picture, kind_picture_), frame, x, y, image_xscale, image_yscale, 0, colours::white,
                   image_alpha);
  }
  if (k->overlays > 0) {
    const PictureId overlay = found(k->overlay, overlay_picture_);
    for (int i = 0; i < k->overlays; ++i) {
      canvas.picture(overlay, frame, x + k->overlay_dx[static_cast<std::size_t>(i)], y, 1, 1, 0, colours::white, 1);
    }
  }
  const bool armour = (k->armour_bar == ArmourBar::skill && bossatk == 1) ||
                      (k->armour_bar == ArmourBar::charge && maxsuperarmor > 0);
  if (armour) bar(canvas, bar_back_, armour_fill_, x, y, kArmourBarHeight, superarmor, maxsuperarmor);
  if (k->second_bar_h > 0) hp_bar(k->second_bar_h);
  if (k->image_speed_after > 0) image_speed = k->image_speed_after;
}

}  // namespace fg
