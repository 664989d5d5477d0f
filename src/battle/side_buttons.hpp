// The battle room's side buttons: pause, game speed, gate repair and gate upgrade.
#pragma once

#include <array>

#include "platform/object.hpp"

namespace fg {

// Pause and speed stand at the top edge of a scrolled view once the spell bar follows it.
inline constexpr double kSideButtonBelowViewTop = 24;

class pausebtnobj final : public Object {
 public:
  enum Alarm : int { pause = 0 };
  explicit pausebtnobj(World& w);
  void on_release() override;
  void on_alarm(int index) override;
  void on_step() override;

 private:
  bool paused_ = false;  // the pause message was shown and has not been answered yet
};

struct SpeedState {
  int frames_per_second;
  Colour tint;
};
// clang-format off
inline constexpr std::array<SpeedState, 4> kSpeedStates{{
    {.frames_per_second = 30, .tint = colours::white},
    {.frames_per_second = 45, .tint = colours::orange},
    {.frames_per_second = 60, .tint = colours::maroon},
    {.frames_per_second = 75, .tint = colours::red},
}};
// clang-format on

class speedbtnobj final : public Object {
 public:
  explicit speedbtnobj(World& w);
  void on_release() override;
  void on_step() override;
  double speedstatus = 0;  // 0..3, a row of kSpeedStates
};

// Repair costs 10 gold per upgrade level whatever the damage; an upgrade costs 100 per level
// before it and raises the gate's maximum by 1.
constexpr double repair_price(double mainlifeupgrade) { return 10 * mainlifeupgrade; }
constexpr double gate_upgrade_price(double mainlifeupgrade) { return 100 * mainlifeupgrade; }

class repairbtn final : public Object {
 public:
  enum Alarm : int { ask = 0, repair = 1, glow = 2 };
  static constexpr double kGlowFrames = 30;
  explicit repairbtn(World& w);
  void on_release() override;
  void on_alarm(int index) override;
  double glowing = 0;  // 1 while the gate is below its maximum after a round's check
};

class gateupgradebtn final : public Object {
 public:
  enum Alarm : int { ask = 0, upgrade = 1 };
  explicit gateupgradebtn(World& w);
  void on_release() override;
  void on_alarm(int index) override;
};

}  // namespace fg
