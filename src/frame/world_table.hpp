// The ten worlds of the campaign as the main page shows them: the name, the element line with
// its own run of spaces, and the background picture's number.
#pragma once

#include <array>
#include <string_view>

namespace fg {

struct WorldRow {
  std::string_view name;
  std::string_view element_line;  // the clouds' element and their element defence
  int background;                 // the room background's number
};

inline constexpr int kWorlds = 10;
inline constexpr int kDaysPerWorld = 10;

// clang-format off
inline constexpr std::array<WorldRow, kWorlds> kWorldRows{{
    {.name = "Babies Town",      .element_line = "Element: None            DEF: 0%",  .background = 1},
    {.name = "DOJO",             .element_line = "Element: Fire            DEF: 10%", .background = 2},
    {.name = "Undead Land",      .element_line = "Element: Dark            DEF: 20%", .background = 3},
    {.name = "Elf Alfheimr",     .element_line = "Element: Earth           DEF: 30%", .background = 14},
    {.name = "Orc Burrow",       .element_line = "Element: Ice            DEF: 40%",  .background = 15},
    {.name = "Alien Lair",       .element_line = "Element: Fire            DEF: 50%", .background = 16},
    {.name = "Ancient",          .element_line = "Element: Dark            DEF: 60%", .background = 17},
    {.name = "Futuristic",       .element_line = "Element: Gold            DEF: 70%", .background = 18},
    {.name = "Demon World",      .element_line = "Element: Legend       DEF: 80%",    .background = 19},
    // The last world's line goes by the day (world_line).
    {.name = "ByoGod Celestial", .element_line = "",                                  .background = 20},
}};
// clang-format on

// The wiki's worlds 1 to 9: the tab of each and the title the wiki gives it (its own names,
// not the main page's); the last world has no pages.
inline constexpr int kWikiWorlds = kWorlds - 1;
inline constexpr std::array<std::string_view, kWikiWorlds> kWikiWorldTabKinds{
    "left2btnobj", "left3btnobj", "left4btnobj", "left5btnobj", "left6btnobj",
    "left7btnobj", "left8btnobj", "left9btnobj", "left10btnobj"};
inline constexpr std::array<std::string_view, kWikiWorlds> kWikiWorldTitles{
    "Baby Town",  "Dojo",    "Undead Land", "Elf Alfheimr", "Orc Burrow",
    "Alien Lair", "Ancient", "Futuristic",  "Demon World"};

// The final boss's day has a line of its own.
inline constexpr std::string_view kFinalDayLine = "Element: Legend       DEF: 90%";
inline constexpr int kFinalDay = 100;

// The row of the world a day belongs to: up to day 10 the first, above day 90 the last. Any
// number is safe, a damaged save's too.
constexpr const WorldRow& world_row(double day) {
  int world = 1;
  for (int w = 1; w < kWorlds; ++w) {
    if (day > w * kDaysPerWorld) world = w + 1;
  }
  return kWorldRows[static_cast<std::size_t>(world - 1)];
}

// The element line shown for a day: its world's, except that days 91 to 99 show those of
// worlds 1 to 9 in turn, day 100 its own and a day past 100 none.
constexpr std::string_view world_line(double day) {
  const int last_world_from = (kWorlds - 1) * kDaysPerWorld;  // day 90
  if (!(day > last_world_from)) return world_row(day).element_line;
  if (day > kFinalDay) return {};
  if (day > kFinalDay - 1) return kFinalDayLine;
  // Days 90 < day <= 99 count from the first world again.
  int turn = 1;
  while (day > last_world_from + turn) ++turn;
  return kWorldRows[static_cast<std::size_t>(turn - 1)].element_line;
}

static_assert(world_row(37).background == 14 && world_row(0).background == 1 &&
              world_row(1e9).background == 20);
static_assert(world_line(95) == kWorldRows[4].element_line && world_line(101).empty());

}  // namespace fg
