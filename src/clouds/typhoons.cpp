// The typhoons and the reflected shots.
#include "clouds/typhoons.hpp"

#include <cmath>

#include "clouds/cloud_field.hpp"
#include "clouds/cloud_pictures.hpp"
#include "clouds/enemy.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {
constexpr Colour kSilver = 12632256;
// Half the side of the square the sparks fall in: random(20) - 10 puts each offset between -10 and
// 10.
constexpr double kSparkSpread = 10;
}  // namespace

// The life is only stored here; the countdown starts in on_create.
Typhoon::Typhoon(World& w, const char* kind, double life_frames) : Object(w, kind), life_frames_(life_frames) {
  set_picture(kind);
  depth = cloud_depths::kFieldObject;
  on_overlap("bullet", &Typhoon::shot);
}

// A charge broken in the frame it began still leaves a typhoon for one frame.
void Typhoon::on_create() { alarm[life] = life_frames_ >= 1 ? life_frames_ : 1; }

void Typhoon::on_alarm(int index) {
  if (index == life) destroy();
}

// The puff hangs on destruction, not on the alarm, so it also shows when something other than the
// timer destroys the typhoon.
void Typhoon::on_destroy() {
  World& w = world();
  w.effects().create(EffectKind::smokeup, x, y, EffectSize::medium, kSilver, true, w.random());
}

// The touching shot is neither read nor removed here: the new one starts at the typhoon's own
// place and finds its heading in its on_create.
void Typhoon::shot(Object&) { world().create<reflectedbullet>(x, y); }

void typhoonobj::on_step() {
  World& w = world();
  if (w.random().chance(kSmokeOneIn)) {
    w.effects().create(EffectKind::smokeup, x, y, EffectSize::small, kSilver, true, w.random());
  }
}

// The base call sets the life alarm; without it this typhoon would never time out.
void typhoonobj2::on_create() {
  Typhoon::on_create();
  take_random_direction(*this, kSpeed);
}

// A new direction may still point outwards; if the typhoon still touches the border on the next
// step, it draws again.
void typhoonobj2::on_step() {
  if (touches_field_border(*this)) take_random_direction(*this, kSpeed);
}

ReflectedShot::ReflectedShot(World& w, const char* kind) : Object(w, kind) {
  set_picture("reflectedbullet");
  depth = cloud_depths::kFieldObject;
}

// Both offsets are drawn every step, before the spark roll, so they change even when no spark
// appears.
void ReflectedShot::on_step() {
  World& w = world();
  Random& r = w.random();
  xxx = r.random(2 * kSparkSpread) - kSparkSpread;
  yyy = r.random(2 * kSparkSpread) - kSparkSpread;
  if (std::floor(r.random(100)) <= kSparkPercent) {
    w.effects().create(EffectKind::spark, x + xxx, y + yyy, EffectSize::small, colours::white, true, r);
  }
}

reflectedbullet::reflectedbullet(World& w) : ReflectedShot(w, "reflectedbullet") {
  on_overlap("lifebox", &reflectedbullet::at_gate);
}

void reflectedbullet::on_create() {
  World& w = world();
  // The gate's place is read once; with no gate the shot gets no speed here.
  if (const Object* gate = w.first("lifebox")) move_towards_point(gate->x, gate->y, kSpeed);
  w.effects().create(EffectKind::ellipse, x, y, EffectSize::small, colours::white, true, w.random());
}

void reflectedbullet::at_gate(Object&) {
  hit_gate(world(), kGateDamage);
  destroy();
}

reflectedbullet2::reflectedbullet2(World& w) : ReflectedShot(w, "reflectedbullet2") {
  on_overlap("enemy", &reflectedbullet2::at_cloud);
}

// The first cloud only sets the heading; whichever cloud is touched on the way takes the hit.
void reflectedbullet2::on_create() {
  if (const enemy* first = first_cloud(world())) move_towards_point(first->x, first->y, kSpeed);
}

// The cloud's own HP, not the first cloud's written into every cloud; a cloud left at 0 or below
// goes with its own next hit.
void reflectedbullet2::at_cloud(Object& cloud) {
  // The cast relies on the "enemy" overlap passing only clouds. The damage is read at impact, not
  // when the shot was made.
  static_cast<enemy&>(cloud).hitpoints -= game_state(world()).damage;
  destroy();
}

}  // namespace fg
