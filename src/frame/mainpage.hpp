// The main page's set-up and drawing object `maindrawtextobj`, and `maintopdrawtext`, which
// writes the question of an open dialog.
#pragma once

#include "platform/object.hpp"

namespace fg {

inline constexpr const char* kExitQuestion = "#Are you sure you want to #exit game?";
inline constexpr const char* kGoToFarm = "Go to Farm First.";
inline constexpr const char* kTapOnStart = "Tap on Start.";

// Where the first-run guidance points: the farm button, then the battle button.
inline constexpr double kFarmPointerX = 630, kFarmPointerY = 280;
inline constexpr double kStartPointerX = 630, kStartPointerY = 90;

class maindrawtextobj final : public Object {
 public:
  enum Alarm : int { select_latest = 0, end_game = 1 };
  explicit maindrawtextobj(World& w);
  void on_create() override;
  void on_game_start() override;
  void on_alarm(int index) override;
  void on_back_key() override;
  void on_draw(Canvas& canvas) override;

 private:
  void set_defaults();
  void first_run_guidance();
  void select_latest_day();
};

class maintopdrawtext final : public Object {
 public:
  explicit maintopdrawtext(World& w);
  void on_draw(Canvas& canvas) override;
};

}  // namespace fg
