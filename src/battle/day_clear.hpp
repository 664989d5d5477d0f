// The day clear: the wave controller's check every 60 frames (the gate held to its maximum, the
// repair button's glow) and, once no cloud is left, every spawn is done and the gate stands, the
// clear itself: tutorials, the bases shown, the bosses' leftovers removed, the stone notice and
// the rewards scheduled, the build layout, first talents, the day advanced and saved, the next
// day's briefing, and the end of the campaign after day 100.
#pragma once

#include <span>
#include <string_view>

namespace fg {

class Random;
class World;
class enemycreator1;
struct SheepVars;

// Timer 0 of the wave controller. A check while the defeat runs does nothing; a gate at 0 or
// below with no cloud left starts the defeat.
void run_clear_check(enemycreator1& controller);

// The first talent of a sheep at exactly level 5 without one: a talent 1..16 (1..11 ten times
// in eleven) and its level 1..5, each level a fresh draw. False when the sheep is not touched.
bool roll_first_talent(SheepVars& sheep, Random& random);

// What the bosses leave on the field, removed at the clear: on a campaign day by the day
// cleared, in a vortex run by the world its level fields.
struct Leftovers {
  std::span<const std::string_view> kinds;
  std::string_view only_while = {};  // removed only while one of this kind exists; empty: always
};
std::span<const Leftovers* const> campaign_leftovers(int day);
std::span<const Leftovers* const> vortex_leftovers(int dungeon_level);

}  // namespace fg
