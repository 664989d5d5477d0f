// The Professor-Y's Destroyer: four guns `gun1obj` .. `gun4obj` that ride up and down the two
// side edges of the field, and the two marker lines along them. The boss activates one gun at a
// time; after 300 frames of warning it fires every 50 frames (gun 1 the gate laser, the others
// the boss beam) until three cannon hits on it de-activate it. A gun whose boss is gone stops.
#pragma once

#include <array>

#include "platform/object.hpp"

namespace fg {

class enemy;

struct GunRow {
  double first_vspeed;   // 1 a frame, down (+1) or up (-1)
  bool fires_gate_laser; // else the boss beam
  Colour spark;          // of the sparks while it is the active gun
  bool spark_aside;      // sparks at x + a real in [30, 60), else at the gun
};
inline constexpr std::array<GunRow, 4> kGunRows{{
    {.first_vspeed = -1, .fires_gate_laser = true, .spark = 65535, .spark_aside = true},
    {.first_vspeed = 1, .fires_gate_laser = false, .spark = 32768, .spark_aside = true},
    {.first_vspeed = 1, .fires_gate_laser = false, .spark = 255, .spark_aside = false},
    {.first_vspeed = -1, .fires_gate_laser = false, .spark = 128, .spark_aside = true},
}};

class gunobj final : public Object {
 public:
  enum Alarm : int { firing = 0 };
  static constexpr double kWarningFrames = 300;
  static constexpr double kFiringFrames = 50;
  static constexpr double kSparkOneIn = 21;
  static constexpr double kArmour = 3;  // hits that de-activate the active gun
  gunobj(World& w, int number);  // 1..4
  int number() const { return number_; }
  const GunRow& row() const;

  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;

 private:
  void shot(Object& bullet);
  int number_;
};

// A red line along a side edge: its picture turned by -90 degrees, nothing more.
class redline2obj final : public Object {
 public:
  explicit redline2obj(World& w);
  void on_create() override { image_angle = -90; }
};

// The boss's activation: gun 1..4 warms up, fires 300 frames later and then every 50.
void activate_gun(World& world, int number);
// Every gun stops firing (its boss is gone).
void stop_every_gun(World& world);

}  // namespace fg
