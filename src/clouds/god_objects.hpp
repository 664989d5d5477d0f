// The God of Cloud's orbs and orb shots. An orb drifts towards an aim point for 1000 frames and
// bursts into one shot for each whole number from 0 to its HP; the cannon can bring its HP from
// 15 down to 3, after which further hits raise it again. An orb shot flies off, turns at the
// field border towards the gate and takes 11 there when it has its orb's colour, else 1.
#pragma once

#include <array>

#include "clouds/health_bar.hpp"
#include "platform/object.hpp"

namespace fg {

// The three colours of orbs and shots, drawn with equal chances.
inline constexpr std::array<Colour, 3> kGodColours{16777215, 255, 0};

// The chance in a frame that the God of Cloud releases a further orb: 0.5 / (HP / 1000 + 200),
// with an HP below 0 counted as 0, so it never leaves 0..1.
double further_orb_chance(double hp);

class godatk1 final : public Object {
 public:
  enum Alarm : int { burst = 0 };
  static constexpr double kHp = 15;
  static constexpr double kLowest = 3;  // hits bring it this far down, then up again
  static constexpr double kBurstFrames = 1000;
  static constexpr double kSpeed = 0.5;
  static constexpr double kSparkOneIn = 11;
  explicit godatk1(World& w);
  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
  void on_draw(Canvas& canvas) override;
  void on_destroy() override;

  double hitpoints = 0, max_hitpoints = 0;
  bool reversed = false;
  Colour colour = colours::white;

 private:
  void shot(Object& bullet);
  const char* aim_ = "follow3obj";
  HealthBar bar_;
};

class godatk2 final : public Object {
 public:
  static constexpr double kSpeed = 3;
  static constexpr double kToGateSpeed = 5;
  static constexpr double kMatchingDamage = 11;
  static constexpr double kOtherDamage = 1;
  explicit godatk2(World& w);
  void on_create() override;
  void on_step() override;
  void on_draw(Canvas&) override {}  // seen through its sparks

  Colour colour = colours::white;
  double gate_damage = kOtherDamage;

 private:
  void shot(Object& bullet) { destroy(); }
  void at_gate(Object& gate);
};

}  // namespace fg
