// The gate laser and the boss beam.
#include "clouds/lasers.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

#include "clouds/cloud_field.hpp"
#include "clouds/cloud_pictures.hpp"
#include "clouds/enemy.hpp"
#include "frame/checked_values.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {
constexpr int kProfessorY = 40;
constexpr Colour kLightYellow = 8454143;
// The boss beam's trail by the active gun 1..4; gun 1 fires the gate laser and no beam.
constexpr std::array<Colour, 4> kBeamColours{0, colours::green, colours::red, colours::maroon};
bool strong_laser_day(double day) { return day == 90 || day == 99; }
}  // namespace

// --- the gate laser ---------------------------------------------------------------------------

laserbeamobj::laserbeamobj(World& w) : Object(w, "laserbeamobj") {
  set_picture("laserbeamobj");
  depth = cloud_depths::kFieldObject;
  on_overlap("lifebox", &laserbeamobj::at_gate);
}

// The course is set once, here. With no gate in the room the laser is given no motion at all.
void laserbeamobj::on_create() {
  if (const Object* gate = world().first("lifebox")) move_towards_point(gate->x, gate->y, kSpeed);
}

void laserbeamobj::on_step() {
  World& w = world();
  if (strong_laser_day(game_state(w).level)) {
    w.effects().create(EffectKind::flare, x, y, EffectSize::large, colours::orange, true, w.random());
  } else {
    w.effects().create(EffectKind::flare, x, y, EffectSize::small, colours::yellow, true, w.random());
  }
}

// The day is read when the laser arrives, not when it is made: 10 on an ordinary day, 10 + 10 = 20
// on a strong one. `on_step` uses the same day test, so the large orange flare goes with the
// doubled damage.
double laserbeamobj::gate_damage() const {
  return kGateDamage + (strong_laser_day(game_state(world()).level) ? kGateDamage : 0);
}

void laserbeamobj::at_gate(Object&) {
  World& w = world();
  hit_gate(w, gate_damage());
  w.effects().create(EffectKind::ellipse, x, y, EffectSize::small, kLightYellow, true, w.random());
  destroy();
}

// --- the boss beam ----------------------------------------------------------------------------

enemy* beam_target(World& world) {
  if (enemy* boss = boss_of(world, kProfessorY)) return boss;
  return first_cloud(world);
}

laserbeam2obj::laserbeam2obj(World& w) : Object(w, "laserbeam2obj") {
  set_picture("laserbeam2obj");
  depth = cloud_depths::kFieldObject;
  on_overlap("enemy", &laserbeam2obj::at_cloud);
}

void laserbeam2obj::on_create() {
  if (const enemy* target = beam_target(world())) move_towards_point(target->x, target->y, kSpeed);
  alarm[life] = kLifeFrames;
}

void laserbeam2obj::on_step() {
  World& w = world();
  if (const enemy* boss = boss_of(w, kProfessorY)) {
    const int gun = code_or_none(boss->gunattack, static_cast<int>(kBeamColours.size()));
    // Guns count from 1 and the table from 0, so gun 4 reads entry 3, maroon. Gun 1 is left out
    // here, which keeps its placeholder colour from being drawn.
    if (gun >= 2) {
      w.effects().create(EffectKind::flare, x, y, EffectSize::small, kBeamColours[static_cast<std::size_t>(gun - 1)],
                         true, w.random());
    }
  }
  w.effects().create(EffectKind::ellipse, x, y, EffectSize::small, colours::white, true, w.random());
}

void laserbeam2obj::on_alarm(int index) {
  if (index == life) destroy();
}

// Healing stops at the maximum: 9800 of 10000 HP becomes 10000, not 10300. The speed gain raises
// the base speed and then copies it to `path_speed`, so a slowed or stopped boss walks at full
// speed again. Armour adds 5 defense and takes 0.1 off `enemyelementdef`, which is held at 0.01 or
// more: 0.5 becomes 0.4, but 0.05 becomes 0.01.
void laserbeam2obj::strengthen(enemy& boss) {
  if (boss.gunattack == 2) {
    boss.hitpoints = std::min(boss.hitpoints + kHeal, boss.max_hitpoints);
  } else if (boss.gunattack == 3) {
    boss.e1speed += kSpeedUp;
    boss.path_speed = boss.e1speed;
  } else if (boss.gunattack == 4) {
    boss.defense += kDefenseUp;
    boss.enemyelementdef = std::max(kElementDefFloor, boss.enemyelementdef - kElementDefCut);
  }
}

// Whichever cloud it touches, the beam strengthens its boss and goes.
void laserbeam2obj::at_cloud(Object&) {
  // The beam may overlap several clouds in one frame. This test makes sure that only the first of
  // them counts, so the boss is not strengthened twice by one beam.
  if (!alive()) return;
  // With no boss standing the beam is still used up, without any effect.
  if (enemy* boss = boss_of(world(), kProfessorY)) strengthen(*boss);
  destroy();
}

}  // namespace fg
