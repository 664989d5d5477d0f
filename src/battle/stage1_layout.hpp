// Where things stand in the battle room between rounds (the build layout), in room units. The
// road is in cloud_path.hpp; the element stones' places are set by the battle set-up.
#pragma once

#include <array>

#include "clouds/cloud_path.hpp"
#include "frame/game_state.hpp"

namespace fg::stage1 {

// Two views tall: the field on top, the rest of the farm below it, seen by dragging during a
// round.
inline constexpr double kRoomHeight = 960;

// The gate at the end of the road; its box holds the road's last point.
// It keeps left of the final boss's place (300, 240), which would touch it.
inline constexpr PathPoint kGate{230, 280};

// The nine sheep bases, by base number, in the two bands between the lanes; their range circles
// stand on them. None stands on a stone's place (set-up or reveal) nor in the sheep info
// panel's closing corner (x above 650 with y below 300), so the tap that opens a base's panel
// does not close it again. Base 1, hired first, watches the last stretch before the gate.
// clang-format off
inline constexpr std::array<PathPoint, kSheepBases> kBasePlaces{{
    {380, 345}, {270, 345}, {260, 170}, {490, 180}, {450, 345},
    {560, 345}, {600, 180}, {670, 345}, {150, 170},
}};
// clang-format on

// The side buttons. The pause button stands here only during a round (the set-up moves it out
// of view); the settings button shares its corner between rounds. Both corner buttons lie in
// the top-left corner where a release never fires the cannon. Repair and upgrade stand right of
// the briefing (x 30 to 370, y 70 to 390), which covers the gate between rounds, above the
// middle lane that leads into the gate and clear of the yes/no dialog's buttons.
inline constexpr PathPoint kPauseButton{30, 24};
inline constexpr PathPoint kSettingsButton{30, 24};
inline constexpr PathPoint kSpeedButton{80, 24};
inline constexpr PathPoint kRepairButton{435, 140};
inline constexpr PathPoint kGateUpgradeButton{435, 200};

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
