// The spell effects.
#include "sheep/spell_effects.hpp"

#include "frame/checked_values.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "platform/world.hpp"
#include "sheep/spell_catalog.hpp"

namespace fg {

using namespace spell_effects;

namespace {

// Fireballs, lingering spells and the quake read their element's level once, in on_create, and
// turn it into speed, life or scale, so a later level change does not reach an effect already
// made. Step handlers feed particles to the world's effects at the object's own position or around
// it; the Apocalypse's also creates meteors and spreads its clouds over the screen. Alarm 0 ends
// the lingering spells, the meteor and the quake, while a fireball goes when it leaves the room.
constexpr double kOffset = 90;  // a particle's random offset, either way

int level_of(World& w, int element) { return element_level_row(game_state(w).element_level(element)); }

void remove_sparks(World& w) { w.destroy_all("specialfx"); }

}  // namespace

// With y from -150 to -50 a meteor starts out of sight: at the slowest speed, 10 px a frame at 45
// degrees, it sinks about 7 px a frame and needs some 21 frames from -150 to reach the top edge.
MeteorStart meteor_start(Random& random) {
  const double x = 200 + random.random(800);
  const double y = -150 + random.random(100);
  return {x, y};
}

// --- the fireballs -------------------------------------------------------------------------------

Fireball::Fireball(World& w, std::string_view kind, double direction)
    : Object(w, std::string(kind)), direction_(direction) {
  set_picture(kind);
  depth = spell_depths::kSky;
}

void Fireball::on_create() {
  // The level of the moment it is made holds for its whole flight.
  motion_set(direction_, fireball_speed(level_of(world(), 1)));
  // Clears the sparks of the whole world, not just those near this fireball.
  remove_sparks(world());
}

void Fireball::on_step() {
  World& w = world();
  w.effects().create(EffectKind::explosion, x, y, EffectSize::medium, colours::red, true, w.random());
}

// --- the lingering spells ------------------------------------------------------------------------

LingeringSpell::LingeringSpell(World& w, std::string_view kind, int element)
    : Object(w, std::string(kind)), element_(element) {
  set_picture(kind);
  depth = spell_depths::kGround;
  image_alpha = 0.5;  // the clouds in it stay in sight
}

// Level 2 gives 30 + 180 = 210 frames. This alarm is what ends the spell, so an override must
// still call this method.
void LingeringSpell::on_create() { alarm[0] = spell_life_frames(level_of(world(), element_)); }

void LingeringSpell::on_alarm(int index) {
  if (index == 0) destroy();
}

void LingeringSpell::particle(EffectKind kind, EffectSize size, Colour colour) {
  World& w = world();
  // A draw of 30 out of 180 lands 60 px left of the centre, one of 150 lands 60 px right.
  const double px = x - kOffset + w.random().random(2 * kOffset);
  const double py = y - kOffset + w.random().random(2 * kOffset);
  w.effects().create(kind, px, py, size, colour, true, w.random());
}

void waterspell2::on_step() {
  if (world().random().chance(3)) particle(EffectKind::cloud, EffectSize::small, colours::cyan);
}

void darkspell2::on_step() {
  if (world().random().chance(3)) particle(EffectKind::firework, EffectSize::small, colours::black);
  if (world().random().chance(15)) particle(EffectKind::cloud, EffectSize::medium, colours::black);
}

void goldspell2::on_step() {
  particle(EffectKind::spark, EffectSize::small, colours::yellow);
  if (world().random().chance(15)) particle(EffectKind::cloud, EffectSize::medium, colours::yellow);
}

void legendspell2::on_create() {
  LingeringSpell::on_create();
  // One meteor falls at once, so a cast drops at least one whatever the later draws give.
  const MeteorStart at = meteor_start(world().random());
  world().create<legendspell22>(at.x, at.y);
}

void legendspell2::on_step() {
  World& w = world();
  // The draw includes both ends, 0 to 20, which makes 21 values. At level 1 the life of 120 frames
  // brings nearly 6 more meteors on average.
  if (w.random().irandom(kMeteorOneIn - 1) == 0) {
    const MeteorStart at = meteor_start(w.random());
    w.create<legendspell22>(at.x, at.y);
  }
  if (w.random().chance(10)) {
    // Anywhere on the room's first screen, wherever the spell stands.
    const double px = w.random().random(View::kWidth);
    const double py = w.random().random(View::kHeight);
    w.effects().create(EffectKind::cloud, px, py, EffectSize::large, colours::white, true, w.random());
  }
}

// --- the meteor ----------------------------------------------------------------------------------

legendspell22::legendspell22(World& w) : Object(w, "legendspell22") {
  set_picture("legendspell22");
  depth = spell_depths::kSky;
}

void legendspell22::on_create() {
  World& w = world();
  // The speed lies between 10 and 20 px a frame, so the 100 frames set below allow a path of 1000
  // to 2000 px.
  motion_set(kMeteorDirection, kMeteorSpeedMin + w.random().random(kMeteorSpeedSpread));
  remove_sparks(w);
  alarm[0] = kMeteorFrames;
}

void legendspell22::on_step() {
  World& w = world();
  w.effects().create(EffectKind::flare, x, y, EffectSize::large, colours::white, true, w.random());
}

void legendspell22::on_alarm(int index) {
  if (index == 0) destroy();
}

// --- the EarthQuake ------------------------------------------------------------------------------

earthspell2::earthspell2(World& w) : Object(w, "earthspell2") {
  set_picture("earthspell2");
  depth = spell_depths::kGround;
  image_alpha = 0.5;  // the clouds it stuns stay in sight
}

void earthspell2::on_create() {
  World& w = world();
  alarm[0] = 1;
  // Both shapes are made here, not in a step handler, because the quake itself is gone after one
  // frame.
  w.effects().create(EffectKind::ring, x, y, EffectSize::large, colours::maroon, false, w.random());
  w.effects().create(EffectKind::ellipse, x, y, EffectSize::large, colours::white, false, w.random());
  // Both axes grow alike: level 1 keeps the picture's size, level 3 doubles it.
  image_xscale = image_yscale = earthquake_scale(level_of(w, 3));
  image_angle = 0;
}

void earthspell2::on_alarm(int index) {
  if (index == 0) destroy();
}

}  // namespace fg
