// The wave controller `enemycreator1`, which runs one round: it loads the day roster (or the
// five waves of a vortex run) into one counter per enemy kind and spawns the clouds one at a
// time in a fixed order; its timer 0 is the day-clear check. Also the boss warning `dangerobj`.
#pragma once

#include <array>

#include "platform/object.hpp"

namespace fg {

class enemycreator1 final : public Object {
 public:
  enum Alarm : int {
    clear_check = 0,  // first 500 frames after creation, then every 60
    spawn = 1,        // the spawn tick; a summoning Giant Baby or a Dojo Sensei sets it too
    next_wave = 3,    // a vortex run's next-wave notice
  };
  static constexpr double kFirstCheckFrames = 500;
  static constexpr double kCheckFrames = 60;
  static constexpr int kLastCounterKind = 50;  // kinds 1..45 and the final boss 50

  explicit enemycreator1(World& w);
  void on_create() override;
  void on_alarm(int index) override;

  // Clouds of an enemy kind (1..50) still to spawn: the game's `mob` (1), `crybabymob` (2),
  // `angrybabymob` (3), `naughtybaby` (4), `boss1` (5) .. `boss9` (45) and `boss10` (50). A
  // vortex run keeps its five waves in the counters of kinds 1..5. Another number is a fault
  // of the caller (std::out_of_range).
  double& counter(int kind);
  double counter(int kind) const;

  double countcheck = 0;  // 1 once a spawn tick found nothing left to spawn; never back in a round

 private:
  void campaign_tick(int day);
  void vortex_tick(int level);
  void spawn_cloud(int kind, double interval_frames, double x, double y);

  std::array<double, kLastCounterKind + 1> counters_{};  // by kind; 0 and 46..49 unused
};

// A removed Giant Baby ends its summons: the four baby counters of every wave controller go to 0.
void empty_baby_counters(World& world);

// The boss warning: shown with its warning sound three times, 30 frames shown and 30 hidden
// each, then gone.
class dangerobj final : public Object {
 public:
  enum Alarm : int { hide = 0, show = 1 };
  static constexpr double kShownFrames = 30;
  static constexpr double kHiddenFrames = 30;
  static constexpr int kFlashes = 3;

  explicit dangerobj(World& w);
  void on_create() override;
  void on_alarm(int index) override;

 private:
  void flash();
  int flashes_ = 0;
};

}  // namespace fg
