// The burning ground of the fire element by its level, set wherever the fire level is loaded.
#pragma once

#include <array>

#include "frame/checked_values.hpp"
#include "frame/game_state.hpp"

namespace fg {

// clang-format off
inline constexpr std::array<FireTable, 6> kFireTable{{
    {.firedmg = 500, .firesize = 1, .firetime = 200, .fireulti = 0},  // level 0
    {.firedmg = 500, .firesize = 1, .firetime = 200, .fireulti = 0},  // level 1
    {.firedmg = 400, .firesize = 1, .firetime = 200, .fireulti = 0},
    {.firedmg = 400, .firesize = 1, .firetime = 300, .fireulti = 0},
    {.firedmg = 300, .firesize = 2, .firetime = 300, .fireulti = 0},
    {.firedmg = 200, .firesize = 3, .firetime = 400, .fireulti = 1},  // level 5: rapid fire
}};
// clang-format on

// The row of the loaded `firesheep` (held to 0..5, so a damaged save picks a real row).
inline void apply_fire_table(GameState& state) {
  state.unsaved.fire = kFireTable[static_cast<std::size_t>(element_level_row(state.firesheep))];
}

}  // namespace fg
