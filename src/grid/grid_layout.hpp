// Where the 56 grid cells stand, the same in the grid room and the battle room: fourteen
// columns by four rows under the battle field, numbered left to right, row by row from the
// road. The front row lies within the shortest range (50) of the bottom lane, the back row
// within the longest (190), so a player puts short-range towers in front.
#pragma once

#include <string_view>

#include "frame/game_state.hpp"
#include "grid/tower_tables.hpp"

namespace fg::grid_layout {

inline constexpr int kColumns = 14;
inline constexpr int kRows = kGridCells / kColumns;
inline constexpr double kFirstX = 49, kFirstY = 466;  // cell 1's centre
inline constexpr double kStepX = 54, kStepY = 50;
inline constexpr double kCellSize = 40;                // the cell's picture and box
static_assert(kColumns * kRows == kGridCells);
static_assert(kFirstX + (kColumns - 1) * kStepX <= 800 - kCellSize / 2);

// In the grid room the farm's status bar covers the view from here down, and its back button
// stands over the cells at the left: a release on either reaches no cell under it.
inline constexpr double kGridRoomBarTop = 400;  // from the view's top
inline constexpr std::string_view kGridRoomBack = "gridback_obj";

// The grid room opens on the grid: the view starts low enough that the last row stands clear
// above the status bar, with the first row still below the tower picker's band (150 high).
inline constexpr double kGridRoomEntryTop =
    kFirstY + (kRows - 1) * kStepY + kCellSize / 2 + 4 - kGridRoomBarTop;
static_assert(kFirstY - kCellSize / 2 - kGridRoomEntryTop >= 150);

// Cell n's (1..56) centre.
constexpr towers::Point cell_position(int n) {
  const int i = n - 1;
  return {kFirstX + (i % kColumns) * kStepX, kFirstY + (i / kColumns) * kStepY};
}

}  // namespace fg::grid_layout
