// The battle room's DAY selector: the label `dayselectobj` and the arrows `selectleftobj` and
// `selectrightobj`, which step the selected day between 1 and the latest day, reopen a closed
// briefing and switch the background to the selected day's world; held, they repeat.
#pragma once

#include "platform/object.hpp"

namespace fg {

// Where the selector stands in the battle room. A vortex run moves it 500 to the right, out of
// view and out of reach of taps.
inline constexpr double kDaySelectorY = 44;
inline constexpr double kDayLabelX = 385;
inline constexpr double kDayLeftArrowX = 330;
inline constexpr double kDayRightArrowX = 440;
inline constexpr double kVortexShift = 500;

class dayselectobj final : public Object {
 public:
  explicit dayselectobj(World& w);
  void on_create() override;
};

// What both arrows share; they differ only in the step's direction.
class DayArrow : public Object {
 public:
  enum Alarm : int { flash = 0, hold = 1 };
  static constexpr double kFlashFrames = 3;
  static constexpr double kHoldFrames = 45;  // an unbroken hold this long starts the repeat
  DayArrow(World& w, const char* kind, int step);
  void on_create() override;
  void on_release() override;
  void on_hold() override;
  void on_global_release() override;
  void on_alarm(int index) override;

  double autoon = 0;  // 1 while a hold is being timed
  double auto_ = 0;   // `auto`: 1 while the hold repeat runs

 private:
  void step_day();  // one day, no change at a bound
  void show_flash();
  int step_;  // -1 or +1 day
};

class selectleftobj final : public DayArrow {
 public:
  explicit selectleftobj(World& w) : DayArrow(w, "selectleftobj", -1) {}
};

class selectrightobj final : public DayArrow {
 public:
  explicit selectrightobj(World& w) : DayArrow(w, "selectrightobj", +1) {}
};

}  // namespace fg
