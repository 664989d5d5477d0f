// The campaign's end `winroom`: `winpagecontrol` says that all 100 days are won, plays a chord
// and, after a short pause, goes back to the main page at a released tap or the back key.
#pragma once

#include "platform/object.hpp"

namespace fg {

class winpagecontrol final : public Object {
 public:
  enum Alarm : int { listen = 0 };
  // Taps of the last round may still be coming: the page waits before it listens.
  static constexpr double kDeafFrames = 45;

  explicit winpagecontrol(World& w);
  void on_create() override;
  void on_alarm(int index) override;
  void on_back_key() override;
  void on_global_release() override;
  void on_draw(Canvas& canvas) override;

 private:
  bool listening_ = false;
};

inline constexpr const char* kWinTitle = "The Farm Is Safe!";
inline constexpr const char* kWinText =
    "All 100 days are won.#The gate held against every cloud#of every world.";
inline constexpr const char* kWinHint = "Tap to return to the main page.";

}  // namespace fg
