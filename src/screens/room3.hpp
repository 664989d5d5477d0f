// The spin room around its wheels: the set-up and drawer, the background, the coin count and
// countdown, the buy button, the back button, the buttons' faces, the free-spin timer and the
// spin tutorial.
#pragma once

#include <string>

#include "platform/object.hpp"

namespace fg {

class Catalog;

namespace spinroom {
inline constexpr double kChoiceY = 60;
inline constexpr double kChoiceX[3] = {470, 590, 710};
inline constexpr double kCoinsX = 532, kCoinsY = 185;      // the coin count, centred, its top
inline constexpr double kCountdownX = 675, kCountdownY = 195;
inline constexpr double kBuyX = 532, kBuyY = 290;
inline constexpr double kSpinX = 675, kSpinY = 290;
inline constexpr double kBackX = 740, kBackY = 440;
inline constexpr double kInfoY = 200, kQuestionY = 140;
}  // namespace spinroom

// The free-spin timer's countdown as shown: "6 : 00 : 00" for 21600 seconds. Below zero (for
// the moments before the next check gives the coin) it shows 0 : 00 : 00.
std::string countdown_text(double spintimer);

// The spin room's set-up (on every entry), its drawer of `infotext` and the question, and the
// back key.
class mainspintextobj final : public Object {
 public:
  explicit mainspintextobj(World& w);
  void on_create() override;
  void on_back_key() override;
  void on_draw(Canvas& canvas) override;
};

// Picks the room's background by the selected day's world.
class drawbgspin final : public Object {
 public:
  explicit drawbgspin(World& w);
  void on_create() override;
};

// The coin count and the countdown to the next free coin.
class drawtextbelow final : public Object {
 public:
  explicit drawtextbelow(World& w);
  void on_draw(Canvas& canvas) override;
};

// The faces under the choice and spin buttons, and the captions.
class spinroomfaces final : public Object {
 public:
  explicit spinroomfaces(World& w);
  void on_draw(Canvas& canvas) override;
};

// The pointer over the wheel's top, against which the prize is read.
class wheelpointerobj final : public Object {
 public:
  explicit wheelpointerobj(World& w);
  void on_draw(Canvas& canvas) override;
};

// Buys one spin coin for 50 white clovers through the yes/no dialog (code 1111).
class cloveraddspinobj final : public Object {
 public:
  enum Alarm : int { ask = 0, buy = 1 };
  explicit cloveraddspinobj(World& w);
  void on_release() override;
  void on_alarm(int index) override;
};

class backbtn final : public Object {
 public:
  explicit backbtn(World& w);
  void on_release() override;
};

// The free-spin timer: counts the seconds of running frames towards the next free spin coin
// and the like reward's cool-down ticks, in whatever room holds it.
class timerobj final : public Object {
 public:
  enum Alarm : int { save_clock = 0, check = 1, set_up = 2 };
  static constexpr double kPeriodSeconds = 21600;
  static constexpr double kCheckFrames = 30;
  static constexpr double kSaveFrames = 1800;
  explicit timerobj(World& w);
  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;

 private:
  bool counting_ = false;
};

// The spin tutorial: three pictures of how the wheel works, over the spin room, holding its
// controls until the last tap.
class tutorialspinobj final : public Object {
 public:
  enum Alarm : int { show_first = 0 };  // the first picture, once the intro line is gone
  explicit tutorialspinobj(World& w);
  void on_create() override;
  void on_alarm(int index) override;
  void on_release() override;
  void on_draw(Canvas& canvas) override;

 private:
  void next_step();
};

void add_spinroom_catalog(Catalog& catalog);
void add_tutorialspin_catalog(Catalog& catalog);

}  // namespace fg
