// A cloud's own frame before its kind's ability (the HP cap, then the damage over time) and its
// timers, which end the statuses hits put on it and complete the charge casts.
#pragma once

#include <array>

namespace fg {

class enemy;
class GameState;

// The cloud's timers by what they end or complete.
namespace cloud_timer {
inline constexpr int kSlow = 0;         // ice slows
inline constexpr int kStun = 1;         // stuns and the ice spell's window
inline constexpr int kPoison = 2;       // cannon and sheep poisons, the ice spell's slow
inline constexpr int kQuake = 3;        // the earth spell's stun
inline constexpr int kCharge = 6;       // a charge cast or the demonic link in preparation
inline constexpr int kDemonSpark = 8;   // the Blood Demon's own spark
inline constexpr int kCastPoint = 9;    // the God of Cloud's cast point goes
inline constexpr int kTowerPoison = 10; // dark tower poison
inline constexpr int kSenseiWalk = 11;  // the Dojo Sensei sets off at last
}  // namespace cloud_timer

// HP a frame of dark tower poison by `elpoisontype` 1..4: 1, 1.5, 2 and 5 HP a second at 30
// frames a second.
inline constexpr std::array<double, 4> kTowerPoisonPerFrame{1.0 / 30, 1.0 / 20, 1.0 / 15, 1.0 / 6};

// The HP the cloud's damage over time takes this frame.
double damage_over_time(const enemy& cloud, const GameState& state);

// The HP cap, then the damage over time. It never removes a cloud: one at 0 HP or below walks
// on until a kill step or the gate.
void cloud_status_frame(enemy& cloud);

// Runs the cloud's timer `index` that has just run out.
void cloud_timer_ran_out(enemy& cloud, int index);

}  // namespace fg
