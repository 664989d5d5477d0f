// The three buttons of the sheep info panel: the grade-up `upgradesheepbtn`, which buys the
// next grade for white clovers at the sheep's level cap and raises the cap by 1..5; the reset
// `destroysheepbtn`, which returns the sheep to a newly hired basic sheep for 50 white clovers
// after two questions; and the talent swap `swapbtnobj`, which rolls a new talent for 50 white
// clovers after two questions. Each is made with its panel, for the base in `selectedbase`, and
// acts on that sheep.
#pragma once

#include "frame/game_state.hpp"
#include "platform/object.hpp"

namespace fg {

inline constexpr double kTopGrade = 10;
inline constexpr double kResetPrice = 50;
inline constexpr double kSwapPrice = 50;
// A grade-up raises the cap by a whole number drawn from 1 to 5.
inline constexpr double kLeastCapGain = 1, kMostCapGain = 5;

// The sheep a reset leaves: level 1 of cap 5, grade 1, no exp and no talent.
inline constexpr SheepVars kNewSheep{.level = 1, .levelmax = 5, .exp = 0, .expmax = 5, .grade = 1,
                                     .talent = 0, .talentlevel = 0};

class upgradesheepbtn final : public Object {
 public:
  enum Alarm : int { visibility = 0 };
  static constexpr double kVisibilityFrames = 90;
  explicit upgradesheepbtn(World& w);
  void on_create() override;
  void on_release() override;
  void on_alarm(int index) override;
  void on_step() override;  // the opacity pulse

  double randomlv = 0;      // the cap gain drawn at the last tap
  double alphacontrol = 1;  // 1 fading, 0 brightening
  int base() const { return base_; }

 private:
  void grade_up();
  int base_;
};

// What the reset and the swap share: a tap asks the first question, the first Yes (timer 0)
// the second, the second Yes (timer 1) pays the price in white clovers and acts, or says that
// the clovers are too few. A chain is held by the button that asked, so a Yes reaches nothing
// once its panel has closed, and acts on that panel's sheep.
class ConfirmedSheepButton : public Object {
 public:
  enum Alarm : int { second_question = 0, confirmed = 1 };
  ConfirmedSheepButton(World& w, std::string kind, int first_code, int second_code, double price);
  void on_alarm(int index) override;
  int base() const { return base_; }

 protected:
  // A release over the button asks the first question, where the button's own test allows.
  void ask_first();
  virtual void act() = 0;  // after the price is paid

 private:
  void pay_and_act();
  int base_;
  int first_code_, second_code_;
  double price_;
  int stage_ = 0;  // 0 idle, 1 first question asked, 2 second question asked
};

class destroysheepbtn final : public ConfirmedSheepButton {
 public:
  explicit destroysheepbtn(World& w);
  void on_release() override { ask_first(); }

 private:
  void act() override;
};

// Visible exactly while the swap is offered; a hidden button ignores taps.
class swapbtnobj final : public ConfirmedSheepButton {
 public:
  explicit swapbtnobj(World& w);
  void on_release() override {
    if (visible) ask_first();
  }

 private:
  void act() override;
};

}  // namespace fg
