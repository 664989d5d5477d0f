// The two beams of the later worlds. The gate laser flies at the gate and burns it: it comes from
// an Androidticons whose charge was not broken, from the Blood Demon's formed demonic link and
// from the Destroyer's first gun. The boss beam flies at the Professor-Y and strengthens it by
// the gun that is active when it arrives: 2 heals, 3 speeds up, 4 armours.
#pragma once

#include "platform/object.hpp"

namespace fg {

class enemy;

// 15 a frame at the gate as it stood when the laser was made; 10 from the gate, 20 on the
// Blood Demon's days 90 and 99.
class laserbeamobj final : public Object {
 public:
  static constexpr double kSpeed = 15;
  static constexpr double kGateDamage = 10;
  explicit laserbeamobj(World& w);
  void on_create() override;
  void on_step() override;
  void on_outside_room() override { destroy(); }
  // The gate damage on this day.
  double gate_damage() const;

 private:
  void at_gate(Object& gate);
};

// 15 a frame at its boss as it stood when the beam was made; it lives 1000 frames.
class laserbeam2obj final : public Object {
 public:
  enum Alarm : int { life = 0 };
  static constexpr double kSpeed = 15;
  static constexpr double kLifeFrames = 1000;
  static constexpr double kHeal = 500;
  static constexpr double kSpeedUp = 0.5;
  static constexpr double kDefenseUp = 5;
  static constexpr double kElementDefCut = 0.1;
  static constexpr double kElementDefFloor = 0.01;
  explicit laserbeam2obj(World& w);
  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
  // What a beam does to `boss` by its active gun; nothing for a value that names no boss gun.
  static void strengthen(enemy& boss);

 private:
  void at_cloud(Object& cloud);
};

// The cloud the boss beams serve: the Professor-Y, or the first cloud while none stands.
enemy* beam_target(World& world);

}  // namespace fg
