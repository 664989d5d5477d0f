// A cloud's own frame before its kind's ability (the HP cap, then the damage over time) and its
// timers, which end the statuses hits put on it and complete the charge casts.
#pragma once

#include <array>

namespace fg {

class enemy;
class GameState;

// HP a frame of dark tower poison by `elpoisontype` 1..4: 1, 1.5, 2 and 5 HP a second at 30
// frames a second.
inline constexpr std::array<double, 4> kTowerPoisonPerFrame{1.0 / 30, 1.0 / 20, 1.0 / 15, 1.0 / 6};

// The HP the cloud's damage over time takes this frame.
double damage_over_time(const enemy& cloud, const GameState& state);

// The HP cap, then the damage over time. It never removes a cloud: one at 0 HP or below walks
// on until a kill step or the gate.
void cloud_status_frame(enemy& cloud);

// Runs the cloud's timer `index` (an `enemy::Alarm`) that has just run out.
void cloud_timer_ran_out(enemy& cloud, int index);

}  // namespace fg
