// The fade transition: the leaving screen's fade-out `darkonobj`, the next room's fade-in
// `darkoffobj` with the rate-us question it may ask, and the timed actions' progress bar.
#pragma once

#include "platform/object.hpp"

namespace fg {

inline constexpr double kFadeX = -50;  // where both fades are created
inline constexpr double kFadeY = -50;
inline constexpr double kFadeStep = 0.05;        // opacity per frame: 20 frames to black or clear
inline constexpr double kFadeOutFrames = 20;     // the leaving screen changes room after these
inline constexpr const char* kRateQuestion = "Please Rate if you like our game. Many Thanks :)";

// Black over the view, from clear upwards; gone 30 frames after it came (normally the room has
// changed before).
class darkonobj final : public Object {
 public:
  enum Alarm : int { end = 0 };
  explicit darkonobj(World& w);
  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
  void on_draw(Canvas& canvas) override;
};

// Black over the view, from black downwards; 45 frames after it came it runs the rate-us hook
// and goes.
class darkoffobj final : public Object {
 public:
  enum Alarm : int { rate_hook = 0 };
  explicit darkoffobj(World& w);
  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
  void on_draw(Canvas& canvas) override;
};

// Asks the rate question once per save: while "rate" is 0, on a one-in-eleven draw, from day 10
// on. The answer is taken by the energy timer.
void rate_us_hook(World& world);

// A bar whose horizontal scale grows from 0 to 1 in 125 frames and then stays full.
class upgradebarblue1 final : public Object {
 public:
  static constexpr double kGrowth = 0.008;   // scale per frame
  static constexpr double kGrowsUpTo = 0.9975;
  explicit upgradebarblue1(World& w);
  void on_step() override;
};

inline constexpr double kUpgradeBarX = 241;  // where the timed actions create the bar
inline constexpr double kUpgradeBarY = 223;

}  // namespace fg
