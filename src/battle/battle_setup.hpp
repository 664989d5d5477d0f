// The battle room's set-up as data: the transient values it resets, the background by day and
// by dungeon and the element stones unlocked by the latest day. The gate `lifebox` runs it when
// it is created.
#pragma once

#include <array>
#include <string_view>

#include "clouds/cloud_path.hpp"
#include "frame/checked_values.hpp"
#include "frame/game_state.hpp"
#include "platform/geometry.hpp"

namespace fg {

class Object;
class World;

// Battle backgrounds by number: by the world of a campaign day, and by the dungeon type of a
// vortex run (the number stands for the same world's look).
inline constexpr std::array<int, 10> kWorldBackgrounds{0, 5, 6, 7, 8, 9, 10, 11, 12, 13};
inline constexpr std::array<int, kDungeonTypes> kDungeonBackgrounds{7, 8, 9, 13, 11, 12, 10};

constexpr int campaign_background(double day) {
  return kWorldBackgrounds[static_cast<std::size_t>(world_of_day(play_day(day)) - 1)];
}
constexpr int dungeon_background(int dungeon_type) {
  return kDungeonBackgrounds[static_cast<std::size_t>(dungeon_type - 1)];
}

// An element stone that the set-up places once `latestlevel` is above `unlocked_after`; its
// look is full once `latestlevel` is above `charged_after`.
struct StoneRow {
  std::string_view kind;
  double unlocked_after;  // a day
  PathPoint place;        // room position
  Colour tint;
  double charged_after;   // a day
  Object& (*make)(World&, double x, double y);
};
extern const std::array<StoneRow, 5> kStoneRows;

// Step 1's values that are kept in memory only, at their battle defaults.
void reset_battle_transients(GameState& state);

}  // namespace fg
