// The tombs' countdown, cannon damage, revival and drawing, and the trails.
#include "clouds/tombs.hpp"

#include "clouds/cloud_effects.hpp"
#include "clouds/cloud_field.hpp"
#include "clouds/cloud_pictures.hpp"
#include "clouds/enemy.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "platform/numbers.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {
constexpr Colour kNavy = 8388608;
constexpr double kCountdownStep = 100;  // the countdown shows the frames left over this, rounded

void navy(World& w, EffectKind kind, double x, double y) {
  w.effects().create(kind, x, y, EffectSize::small, kNavy, true, w.random());
}
}  // namespace

Tomb::Tomb(World& w, const TombRow& row) : CannonTarget(w, std::string(row.kind)), row_(row) {
  // Its own picture sets where a cannon shot touches it; the drawing shows the tomb unscaled.
  set_picture(row.enchanted ? "tombbossmask" : "tombmask");
}

void Tomb::on_create() {
  World& w = world();
  const Catalog& catalog = w.catalog();
  drawn_ = catalog.picture("tombspr");
  font_ = catalog.font(kPopupFont);
  navy(w, EffectKind::explosion, x, y);
  set_full_hp(row_.hp + game_state(w).unsaved.hpup * row_.hpup_share);
  image_xscale = image_yscale = row_.scale;
  alarm[countdown] = row_.countdown_frames;
}

void Tomb::on_step() {
  if (row_.enchanted && world().random().chance(kPuffOneIn)) navy(world(), EffectKind::cloud, x, y);
}

void Tomb::on_alarm(int index) {
  if (index != countdown) return;
  World& w = world();
  game_state(w).unsaved.mobtype = row_.revives;
  w.create<tombeffect>(x, y);
  w.create<enemy>(kRevivalX, kRevivalY);
  show_cloud_message(w, row_.message);
  destroy();
}

void Tomb::on_destroy() {
  World& w = world();
  navy(w, EffectKind::explosion, x, y);
  if (row_.enchanted) w.create<shakingscreenobj>(x, y);
}

void Tomb::on_draw(Canvas& canvas) {
  canvas.picture(drawn_, 0, x, y, 1, 1, 0, colours::white, 1);
  const double left = alarm[countdown];
  canvas.text(x - 3, y - 33, num_text(round_whole(left / kCountdownStep)),
              TextStyle{.font = font_, .colour = colours::white, .halign = HAlign::center});
  draw_bar(canvas);  // none for a tomb made with no HP
}

Trail::Trail(World& w, const TrailRow& row) : Object(w, std::string(row.kind)), row_(row) {
  depth = cloud_depths::kFieldObject;
}

void Trail::on_create() { move_towards_point(kRevivalX, kRevivalY, kSpeed); }

void Trail::on_step() {
  World& w = world();
  w.effects().create(row_.effect, x, y, EffectSize::small, row_.colour, true, w.random());
}

}  // namespace fg
