// The start button `startbtnobj`: it opens the selected day's briefing when the battle room
// starts, and a tap on it starts a round (the day energy cost paid or the refill offered, the
// unhired bases hidden, the round layout, each spell allowed once, the wave controller made).
// Its timers run the day clear's rewards and element-stone notice and refill the cannon's volley.
#pragma once

#include "platform/object.hpp"

namespace fg {

class GameState;

// Where the button stands between rounds: on the bottom bar, left of the shop button.
inline constexpr double kStartButtonX = 655, kStartButtonY = 456;

// The energy a round costs: ceil(day / 10) on a campaign day, the dungeon's level (held to 1..7)
// in a vortex run.
double day_energy_cost(const GameState& state);

class startbtnobj final : public Object {
 public:
  enum Alarm : int {
    rewards = 1,       // set to 1 by the day clear: the reward step
    stone_notice = 2,  // set to 100 by the day clear: the element stone of the day reached
    notice_end = 3,    // 20 frames after the notice: its overlay and cast point go
    full_volley = 4,   // 2 frames after every tap on the button
  };
  static constexpr double kPulsePerFrame = 0.02;
  static constexpr double kStoneNoticeFrames = 100;
  static constexpr double kNoticeEndFrames = 20;
  static constexpr double kFullVolleyFrames = 2;

  explicit startbtnobj(World& w);
  void on_create() override;
  void on_step() override;     // the pulse
  void on_release() override;  // the round start
  void on_alarm(int index) override;

  double alphacontrol = 1;  // 1 while the pulse fades, 0 while it brightens
  // Once-per-round spells, by element: 1 while that spell may still be cast this round. They
  // refuse a cast until the first round of a visit starts.
  double fspell = 0, wspell = 0, espell = 0, dspell = 0, gspell = 0, lspell = 0;

 private:
  void tap();
  bool round_may_start() const;
  void start_round(double cost);
  void show_stone_notice();
  ObjectId notice_spark_ = 0;  // the notice's own cast point
};

}  // namespace fg
