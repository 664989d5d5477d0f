// The cannon's shot: its element pickup, its one frame and how it ends.
#include "battle/bullet.hpp"

#include "battle/cannon_catalog.hpp"
#include "battle/field_objects.hpp"
#include "battle/player.hpp"
#include "frame/checked_values.hpp"
#include "frame/game.hpp"
#include "platform/world.hpp"
#include "sheep/sheep_rules.hpp"

namespace fg {

namespace {
constexpr double kShotAlpha = 0.9;
}  // namespace

std::optional<Colour> take_element(ShotFlags& flags, double base_element, const GameState& state) {
  const int e = base_element_or_none(base_element);
  if (e < 1 || e > kLegend || !(state.element_level(e) >= 1)) return std::nullopt;
  flags.*kShotFlagOf[static_cast<std::size_t>(e - 1)] = 1;
  if (e == kLegend) {
    // The legend sheep carries the lower elements up to its level: fire at 1 .. gold at 5.
    const int lower = element_level_row(state.legendsheep);
    for (int i = 0; i < lower; ++i) flags.*kShotFlagOf[static_cast<std::size_t>(i)] = 1;
  }
  return shot_tint(e);  // the sheep element colour, as the sheep's own shots take it
}

bullet::bullet(World& w) : Object(w, "bullet") {
  set_picture(cannon_pictures::kShot);
  depth = cannon::depth::kShot;
  for (const ShotTouch& t : kShotTouches) {
    if (t.ending == ShotEnding::smoke) on_overlap(t.kind, &bullet::end_with_smoke);
    if (t.ending == ShotEnding::silent) on_overlap(t.kind, &bullet::end_silently);
  }
}

void bullet::on_create() {
  World& w = world();
  play_cannon_sound(w, cannon_sounds::kShot);
  image_alpha = kShotAlpha;
  image_blend = colours::white;
  w.effects().create(EffectKind::ring, x, y, EffectSize::small, colours::white, true, w.random());
  alarm[life] = 1;

  GameState& state = game_state(w);
  for (int n = 1; n <= kSheepBases; ++n) {
    w.each(circleobj::kind_name(n), [&](Object& circle) {
      if (!World::overlaps(*this, circle)) return;
      if (const auto tint = take_element(state.unsaved.shot, state.sheepbase(n), state)) image_blend = *tint;
    });
  }
}

void bullet::on_alarm(int index) {
  if (index == life) destroy();
}

void bullet::on_destroy() { game_state(world()).unsaved.shot = ShotFlags{}; }

void bullet::end_with_smoke(Object&) {
  World& w = world();
  w.effects().create(EffectKind::smoke, x, y, EffectSize::small, colours::white, true, w.random());
  destroy();
}

void bullet::end_silently(Object&) { destroy(); }

}  // namespace fg
