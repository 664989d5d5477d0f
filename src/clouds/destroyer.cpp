// The Destroyer guns and the marker lines.
#include "clouds/destroyer.hpp"

#include <algorithm>
#include <cstddef>
#include <string>

#include "clouds/cannon_hit.hpp"
#include "clouds/cloud_field.hpp"
#include "clouds/cloud_pictures.hpp"
#include "clouds/lasers.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {
constexpr int kProfessorY = 40;
constexpr double kSparkAsideFrom = 30, kSparkAsideSpan = 30;
}  // namespace

// The number is clamped twice because the base, which needs it for the kind name, is built before
// number_ is set. The clamp keeps the index in row() within 0..3: 0 makes gun 1 and 9 makes gun 4.
gunobj::gunobj(World& w, int number)
    : Object(w, KindName("gun" + std::to_string(std::clamp(number, 1, 4)) + "obj", "gunobj")),
      number_(std::clamp(number, 1, 4)) {
  set_picture("gunobj");
  depth = cloud_depths::kFieldObject;
  on_overlap("bullet", &gunobj::shot);
}

const GunRow& gunobj::row() const { return kGunRows[static_cast<std::size_t>(number_ - 1)]; }

void gunobj::on_create() {
  World& w = world();
  set_vspeed(row().first_vspeed);
  w.effects().create(EffectKind::smoke, x, y, EffectSize::large, colours::white, true, w.random());
  // A new gun clears the active gun on the clouds, so no gun sparks or counts hits until gunattack
  // is set again.
  each_cloud(w, [](enemy& e) { e.gunattack = 0; });
}

void gunobj::on_step() {
  World& w = world();
  const enemy* boss = boss_of(w, kProfessorY);
  // The random draw stands last in the test, so only the active gun uses one up.
  if (boss && boss->gunattack == number_ && w.random().chance(kSparkOneIn)) {
    const double px = row().spark_aside ? x + kSparkAsideFrom + w.random().random(kSparkAsideSpan) : x;
    w.effects().create(EffectKind::spark, px, y, EffectSize::small, row().spark, true, w.random());
  }
  if (heads_out_up_or_down(*this)) reverse_vertical();
}

void gunobj::on_alarm(int index) {
  if (index != firing) return;
  World& w = world();
  if (!boss_of(w, kProfessorY)) return;  // its boss is gone: the gun stays silent
  if (row().fires_gate_laser) {
    w.create<laserbeamobj>(x, y);
  } else {
    w.create<laserbeam2obj>(x, y);
  }
  // Rearming keeps the gun firing: activate_gun sets 300, so the shots come 300, 350 and 400
  // frames after activation. The early return above skips this line, which ends the cycle.
  alarm[firing] = kFiringFrames;
}

// Only the active gun counts the hits, while its boss's Destroyer runs.
void gunobj::shot(Object&) {
  World& w = world();
  enemy* boss = boss_of(w, kProfessorY);
  if (!boss || boss->bossatk != 1 || boss->gunattack != number_) return;
  // The hits are counted on the boss, not on the gun. From 3 the armour goes to 2, then 1, and
  // both hits return below; the third brings it to 0 and runs the break, which sets it to 3 again.
  boss->superarmor -= 1;
  if (boss->superarmor > 0) return;
  boss->gunattack = 0;
  boss->bossatk = 0;
  alarm[firing] = 0;
  boss->superarmor = kArmour;
  show_armour_break(*boss, "Destroyer is De-activated.");
}

redline2obj::redline2obj(World& w) : Object(w, "redline2obj") {
  set_picture("redline2obj");
  depth = cloud_depths::kFieldObject;
}

void activate_gun(World& world, int number) {
  world.each("gunobj", [&](Object& o) {
    // The number is not clamped here, so one outside 1..4 matches no gun and starts nothing.
    if (static_cast<gunobj&>(o).number() == number) o.alarm[gunobj::firing] = gunobj::kWarningFrames;
  });
}

void stop_every_gun(World& world) {
  world.each("gunobj", [](Object& o) { o.alarm[gunobj::firing] = 0; });
}

}  // namespace fg
