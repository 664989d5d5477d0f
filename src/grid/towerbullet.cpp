// The tower shots: lifetime, tint and sound from their row, and their two ends.
#include "grid/towerbullet.hpp"

#include "grid/grid_catalog.hpp"
#include "grid/tower_tables.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {
EffectSize puff_size(towers::PuffSize size) {
  return size == towers::PuffSize::medium ? EffectSize::medium : EffectSize::small;
}
}  // namespace

towerbullet::Look towerbullet::Look::of(const Catalog& catalog, int code) {
  return {.code = code, .picture = catalog.picture("towerbulletspr"), .sound = catalog.sound(towers::shot_row(code).sound)};
}

towerbullet::towerbullet(World& w, int code) : towerbullet(w, code, Look::of(w.catalog(), code)) {}

towerbullet::towerbullet(World& w, int code, const Look& look)
    : Object(w, KindName(towers::shot_kind(code), std::string(towers::kShotFamily))), code_(code), sound_(look.sound) {
  sprite_index = look.picture;
  depth = grid_depths::kShot;
  on_overlap("enemy", &towerbullet::touch_cloud);
}

void towerbullet::on_create() {
  const towers::ShotRow& row = towers::shot_row(code_);
  alarm[life] = row.lifetime;
  image_blend = row.tint;
  if (sound_ != kNone) world().audio().play(sound_, false);
}

void towerbullet::on_alarm(int index) {
  if (index == life) {
    World& w = world();
    const towers::ShotRow& row = towers::shot_row(code_);
    w.effects().create(EffectKind::smoke, x, y, puff_size(row.expiry_puff), row.puff, true, w.random());
    destroy();
  } else if (index == leave) {
    destroy();
  }
}

// The touch ends the shot but leaves it standing, unseen and still, until the next frame's
// timers: the cloud that claims its hit in this overlap phase still finds it, whichever of the
// two handlers ran first, and no later frame sees it again.
void towerbullet::touch_cloud(Object&) {
  if (spent_) return;
  spent_ = true;
  World& w = world();
  const towers::ShotRow& row = towers::shot_row(code_);
  w.effects().create(EffectKind::smoke, x, y, puff_size(row.contact_puff), row.puff, true, w.random());
  visible = false;
  set_speed(0);
  alarm[life] = 0;
  alarm[leave] = 1;
}

}  // namespace fg
