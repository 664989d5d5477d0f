// Where things stand in the battle room between rounds (the build layout), in room units. The
// road is in cloud_path.hpp; the element stones' places are set by the battle set-up.
#pragma once

#include <array>

#include "battle/cloud_path.hpp"
#include "frame/game_state.hpp"

namespace fg::stage1 {

// Two views tall: the field on top, the rest of the farm below it, seen by dragging during a
// round.
inline constexpr double kRoomHeight = 960;

// The gate at the end of the road; its box holds the road's last point.
inline constexpr PathPoint kGate{600, 300};

// The nine sheep bases, by base number; their range circles stand on them. Base 1, hired
// first, watches the last stretch before the gate.
// clang-format off
inline constexpr std::array<PathPoint, kSheepBases> kBasePlaces{{
    {470, 258}, {330, 258},              // between the middle and the inner lane
    {480, 348}, {330, 348},              // between the inner and the bottom lane
    {150, 300},                          // inside the left bend
    {650, 152}, {490, 152}, {330, 152}, {170, 152},  // between the top and the middle lane
}};
// clang-format on

// The side buttons. The pause button stands here only during a round (the set-up moves it out
// of view); the settings button shares its corner between rounds. Both corner buttons lie in
// the top-left corner where a release never fires the cannon.
inline constexpr PathPoint kPauseButton{30, 24};
inline constexpr PathPoint kSettingsButton{30, 24};
inline constexpr PathPoint kSpeedButton{80, 24};
inline constexpr PathPoint kRepairButton{676, 262};
inline constexpr PathPoint kGateUpgradeButton{676, 338};

// The bottom bar along the lower edge of the view, its top left corner here.
inline constexpr PathPoint kBottomBar{0, 433};

// Drawing depths: deeper (larger) draws first.
namespace depth {
inline constexpr double kRoad = 900;
inline constexpr double kRangeCircle = 800;
inline constexpr double kStone = 700;
inline constexpr double kGate = 600;
inline constexpr double kBottomBar = 100;
inline constexpr double kSideButton = 50;
}  // namespace depth

}  // namespace fg::stage1
