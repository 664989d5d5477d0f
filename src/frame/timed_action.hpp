// The timed action that the cannon upgrade, the element build and the chest openings share: a
// tap pays, the progress frame and its growing bar show the suspense, the result comes 133
// frames after the tap and the action ends 33 frames later. While it runs `upgrading` is 1 (no
// panel, no other action, no closing); until the result `upgrading2` is 1 (loot collected in
// between saves only what it raised). What is paid is saved with the result, so a run that ends
// in between keeps the payment.
//
// A button with a timed action derives from `TimedActionButton`, keeps its guards, its price and
// its texts, calls `start_if_paid` and writes its result in `roll`.
#pragma once

#include <initializer_list>

#include "platform/object.hpp"

namespace fg {

class Catalog;
class GameState;

inline constexpr double kTimedActionResultFrames = 133;  // from the tap to the result
inline constexpr double kTimedActionEndFrames = 166;     // from the tap to the end
// Where the progress frame hangs from its top left corner (the bar is `kUpgradeBarX/Y`).
inline constexpr double kProgressFrameX = 224, kProgressFrameY = 176;

// One amount of a price, taken from the game state.
struct Payment {
  double GameState::*from;
  double amount;
};

// The progress frame's kind: the upgrade's and the build's `upgradebar1`, or the chest
// opening's `upgradebar2`; the HUD writes different texts over each.
enum class ProgressFrame { upgrade, opening };

class TimedActionButton : public Object {
 public:
  enum Alarm : int { result = 0, end = 1 };
  void on_alarm(int index) final;

 protected:
  TimedActionButton(World& w, KindName kind, ProgressFrame frame);

  // When the game state holds every amount of the price: takes them, shows the button, sets both
  // flags, makes the progress frame and bar, and returns true. Otherwise changes nothing.
  bool start_if_paid(std::initializer_list<Payment> price);
  // The result, 133 frames after the tap; `upgrading2` goes back to 0 after it.
  virtual void roll() = 0;
  // Anything the action does at its end, before the button hides and the frames go.
  virtual void before_end() {}

 private:
  ProgressFrame frame_;
};

// The frame around the progress bar of an upgrade or a build; while it exists the HUD writes the
// progress and the result.
class upgradebar1 final : public Object {
 public:
  explicit upgradebar1(World& w);
};

// The frame around the progress bar of a chest opening; while it exists the HUD writes the
// opening and its result.
class upgradebar2 final : public Object {
 public:
  explicit upgradebar2(World& w);
};

void add_timed_action_catalog(Catalog& catalog);

}  // namespace fg
