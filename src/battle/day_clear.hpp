// The day clear: the wave controller's check every 60 frames (the gate held to its maximum, the
// repair button's glow) and, once no cloud is left, every spawn is done and the gate stands, the
// clear itself: tutorials, the bases shown, the bosses' leftovers removed, the stone notice and
// the rewards scheduled, the build layout, first talents, the day advanced and saved, the next
// day's briefing, and the end of the campaign after day 100.
#pragma once

#include <span>
#include <string_view>

namespace fg {

class World;
class enemycreator1;

// Timer 0 of the wave controller. A check while the defeat runs does nothing; a gate at 0 or
// below with no cloud left starts the defeat.
void run_clear_check(enemycreator1& controller);

// What the bosses leave on the field, removed at the clear: on a campaign day by the day
// cleared, in a vortex run by the world its level fields.
struct Leftovers {
  std::span<const std::string_view> kinds;
  std::string_view only_while = {};  // removed only while one of this kind exists; empty: always
};
std::span<const Leftovers* const> campaign_leftovers(int day);
std::span<const Leftovers* const> vortex_leftovers(int dungeon_level);

}  // namespace fg
