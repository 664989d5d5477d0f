// The sheep shots: lifetime, sound, the colour taken from their base, and their end.
#include "sheep/firebullet.hpp"

#include "frame/checked_values.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "sheep/sheep_catalog.hpp"
#include "sheep/sheep_rules.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {
constexpr double kFarAway = -50000;
}  // namespace

// The shot has its base's own kind name plus the family name shared by the shots. One overlap is
// registered for that base's kind alone, so passing over another base leaves the tint as it is.
firebullet::firebullet(World& w, int base)
    : Object(w, KindName(std::string(sheep_base_row(base).shot), std::string(kSheepShotFamily))),
      base_(base) {
  set_picture("firebulletspr");
  depth = sheep_depths::kShot;
  on_overlap(sheep_base_row(base).kind, &firebullet::over_own_base);
  on_overlap("flyingsheep1", &firebullet::over_flying_sheep);
}

void firebullet::on_create() {
  World& w = world();
  alarm[life] = game_state(w).legendsheep == 5 ? kLegendLifeFrames : kLifeFrames;
  if (const SoundId sound = w.catalog().sound("sound_fireshot"); sound != kNone) w.audio().play(sound, false);
}

void firebullet::on_alarm(int index) {
  if (index == life) destroy();
}

// The element is read at each overlap, and an element without a tint leaves the present colour.
void firebullet::over_own_base(Object&) {
  const int element = base_element_or_none(game_state(world()).sheepbase(base_));
  if (const auto tint = shot_tint(element)) image_blend = *tint;
}

void firebullet::over_flying_sheep(Object&) { image_blend = colours::green; }

void firebullet::touch_cloud() {
  World& w = world();
  // The puff needs the position of the hit, so it comes before the jump. The jump then leads to
  // on_outside_room, which destroys the shot.
  w.effects().create(EffectKind::smoke, x, y, EffectSize::small, colours::white, true, w.random());
  jump_to(kFarAway, kFarAway);
}

}  // namespace fg
