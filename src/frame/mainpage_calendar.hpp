// The main page's day calendar: the marker `checkptbtn` that slides along the bar, and the prev
// and next buttons that step one day.
#pragma once

#include "platform/object.hpp"

namespace fg {

class GameState;

// The bar is the band of the screen strictly between these heights.
inline constexpr double kCalendarTop = 400;
inline constexpr double kCalendarBottom = 450;
inline constexpr double kCalendarY = 425;       // where the marker stands on it
inline constexpr double kMarkerStep = 7.2;      // units per day

// The marker's place for a day: 40 for day 1, 753 for day 100.
double marker_x(double day);
// The day a marker place stands for.
double marker_day(double x);
// The highest day the calendar offers: `latestlevel`, held to 1..100 (after the campaign is won
// "latestlevel" is 101, which has no day to play).
int calendar_last_day(const GameState& state);
inline constexpr double kMarkerLeft = 40;       // the marker place of day 1

// Sets the room's background to the world of `level`.
void show_world_of_level(World& world);

class checkptbtn final : public Object {
 public:
  explicit checkptbtn(World& w);
  void on_press() override;
  void on_global_release() override;
  void on_step() override;
  double drag = 1;  // 1 while the marker may follow the finger
};

// What the prev and next buttons share: a short flash, the step, the save.
class DayStepButton : public Object {
 public:
  enum Alarm : int { flash = 0 };
  static constexpr double kFlashFrames = 3;
  DayStepButton(World& w, const char* kind, int step);
  void on_release() override;
  void on_alarm(int index) override;

 private:
  int step_;  // -1 or +1 day
};

class mainleftbtnobj final : public DayStepButton {
 public:
  explicit mainleftbtnobj(World& w) : DayStepButton(w, "mainleftbtnobj", -1) {}
};

class mainrightbtnobj final : public DayStepButton {
 public:
  explicit mainrightbtnobj(World& w) : DayStepButton(w, "mainrightbtnobj", +1) {}
};

// Saves the selected day.
void save_level(World& world);

}  // namespace fg
