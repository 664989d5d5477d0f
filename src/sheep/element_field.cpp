// The field objects of element hits.
#include "sheep/element_field.hpp"

#include "clouds/cloud_field.hpp"
#include "frame/checked_values.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "platform/numbers.hpp"
#include "platform/world.hpp"
#include "sheep/firebullet.hpp"
#include "sheep/sheep_rules.hpp"
#include "sheep/spell_catalog.hpp"

namespace fg {

using namespace field_objects;

namespace {

constexpr double kSmokeSpread = 10;   // the burning ground's smoke rises within 10 px either side
constexpr double kSmokeBelow = 20;
constexpr double kSkyAlpha = 0.15;       // the blizzard and the storm tint the field, no more
constexpr double kFlyingSheepShotSpeed = 3;  // x `bspeed`, as a sheep fires
constexpr double kFlyingSheepReload = 20;    // `frate` / 20 frames

void kept_on_field(Object& o, std::string_view picture, double depth) {
  o.set_picture(picture);
  o.depth = depth;
}

}  // namespace

double earth_splash_scale(double earthsheep) { return 0.9 + 0.1 * element_level_row(earthsheep); }

// --- burning ground ------------------------------------------------------------------------------

fireground::fireground(World& w) : Object(w, "fireground") {
  kept_on_field(*this, "fireground", spell_depths::kGround);
}

void fireground::on_create() {
  // A third of the fire table's time: 66 2/3, 100 or 133 1/3 frames; the timer counts the
  // fraction as one more frame.
  alarm[0] = game_state(world()).unsaved.fire.firetime / 3;
  if (!(alarm[0] > 0)) alarm[0] = 1;
}

void fireground::on_step() {
  World& w = world();
  if (!w.random().chance(2)) return;
  const double dx = -kSmokeSpread + w.random().random(2 * kSmokeSpread);
  w.effects().create(EffectKind::smokeup, x + dx, y + kSmokeBelow, EffectSize::small, colours::red, false, w.random());
}

void fireground::on_alarm(int index) {
  if (index == 0) destroy();
}

// --- the blizzard --------------------------------------------------------------------------------

blizzardstart::blizzardstart(World& w) : Object(w, "blizzardstart") {
  kept_on_field(*this, "blizzardstart", spell_depths::kSky);
  image_alpha = kSkyAlpha;
}

void blizzardstart::on_create() {
  slowstart = 1;
  alarm[cold] = kBlizzardColdFrames;
}

void blizzardstart::on_step() {
  World& w = world();
  if (w.random().chance(7)) w.effects().create(EffectKind::snow, 0, 0, EffectSize::small, colours::white, true, w.random());
}

void blizzardstart::on_alarm(int index) {
  if (index == cold) {
    slowstart = 0;
    alarm[thaw] = kBlizzardThawFrames;
  } else if (index == thaw) {
    destroy();
  }
}

// --- the dark storm ------------------------------------------------------------------------------

poisonstorm::poisonstorm(World& w) : Object(w, "poisonstorm") {
  kept_on_field(*this, "poisonstorm", spell_depths::kSky);
  image_alpha = kSkyAlpha;
}

void poisonstorm::on_create() { alarm[0] = kPoisonStormFrames; }

void poisonstorm::on_step() {
  World& w = world();
  if (w.random().chance(7)) w.effects().create(EffectKind::rain, 0, 0, EffectSize::small, colours::black, true, w.random());
}

void poisonstorm::on_alarm(int index) {
  if (index != 0) return;
  // The storm's end clears every status tint, also of clouds it never touched.
  each_cloud(world(), [](enemy& e) { e.mcolor = 0; });
  destroy();
}

// --- the splashes --------------------------------------------------------------------------------

EarthSplash::EarthSplash(World& w, std::string_view kind, bool scaled_by_earth)
    : Object(w, std::string(kind)), scaled_by_earth_(scaled_by_earth) {
  kept_on_field(*this, kind, spell_depths::kGround);
}

void EarthSplash::on_create() {
  const double scale = scaled_by_earth_ ? earth_splash_scale(game_state(world()).earthsheep) : 1;
  image_xscale = image_yscale = scale;
  alarm[0] = kSplashFrames;
}

void EarthSplash::on_alarm(int index) {
  if (index == 0) destroy();
}

splashstun1::splashstun1(World& w) : EarthSplash(w, "splashstun1", true) {
  // The clouds it covers resolve the stun first (they are older), then it goes.
  add_overlap("enemy", [this](Object&) { destroy(); });
}

void splashstomp1::on_create() {
  EarthSplash::on_create();
  World& w = world();
  w.effects().create(EffectKind::ellipse, x, y, EffectSize::large, colours::maroon, true, w.random());
}

// --- the flying sheep ----------------------------------------------------------------------------

flyingsheep1::flyingsheep1(World& w) : Object(w, "flyingsheep1") {
  kept_on_field(*this, "flyingsheep1", spell_depths::kSky);
}

void flyingsheep1::on_create() {
  firing = 0;
  motion_set(180, kFlyingSheepSpeed);
  alarm[life] = kFlyingSheepFrames;
}

void flyingsheep1::on_step() {
  World& w = world();
  const GameState& s = game_state(w);
  if (const Object* target = w.nearest("enemy", x, y); target != nullptr && firing == 0) {
    firing = 1;
    alarm[reload] = reload_whole_frames(s.frate / kFlyingSheepReload, reload_carry_);
    // Base 1's shot: it turns legend green as it leaves the flying sheep.
    firebullet& shot = w.create<firebullet>(x, y, 1);
    const double distance = point_distance(x, y, target->x, target->y);
    const AimPoint aim = lead_point(target->x, target->y, target->path_speed, target->direction(), distance);
    shot.motion_set(point_direction(x, y, aim.x, aim.y), s.bspeed * kFlyingSheepShotSpeed);
  }
  if (w.random().chance(50)) w.effects().create(EffectKind::cloud, x, y, EffectSize::medium, colours::green, true, w.random());
}

void flyingsheep1::on_alarm(int index) {
  if (index == reload) firing = 0;
  if (index == life) destroy();
}

}  // namespace fg
