// The cannon's four upgradable stats as data: each stat's value by level, its LEAF price, the
// chance of an upgrade, the levels from which a failure may cost levels, and how the panel
// shows it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "battle/player.hpp"
#include "frame/game_state.hpp"
#include "platform/numbers.hpp"

namespace fg {

inline constexpr double kCannonTopLevel = 20;

struct CannonStat {
  std::string_view button;         // the stat's panel button, shown while the stat is selected
  double GameState::*value;        // the stat itself
  double at_level_0;               // value = at_level_0 + step x level
  double step;                     // value per level
  double price_unit;               // LEAF price = round(value / price_unit) + 3
  std::array<double, 3> drop_from; // levels from which a failure may cost a first, second, third level
  std::string_view label;          // the panel's name, followed by the level
  std::string_view result;         // the result's name, followed by the new level
  double now_x;                    // x of the value now; the value after one more level is 60 on
  std::string (*shown)(double value);  // the value as the panel writes it
};

// Shots of a volley: the cannon fires round(bspeed - 1) + 2 of them.
inline std::string volley_text(double bspeed) { return num_text(volley_size(bspeed)); }
// Reload in seconds: `frate` x 2 frames at 30 frames a second.
inline std::string reload_text(double frate) { return num_text(frate / 15); }
inline std::string percent_text(double crirate) { return num_text(crirate) + "%"; }

// In the order of their buttons on the panel.
// clang-format off
inline constexpr std::array<CannonStat, 4> kCannonStats{{
    {.button = "damage1", .value = &GameState::damage, .at_level_0 = 8, .step = 2,
     .price_unit = 10, .drop_from = {6, 11, 16},  // damage 20, 30, 40
     .label = "BASE DAMAGE L", .result = "BASE DAMAGE  L", .now_x = 448, .shown = num_text},
    {.button = "bspeed1", .value = &GameState::bspeed, .at_level_0 = 1.5, .step = 0.5,
     .price_unit = 2, .drop_from = {5, 12, 17},  // bullet count 4, 7.5, 10
     .label = "BULLET COUNT L", .result = "BULLET COUNT  L", .now_x = 448, .shown = volley_text},
    {.button = "frate1", .value = &GameState::frate, .at_level_0 = 102.5, .step = -2.5,
     .price_unit = 100, .drop_from = {6, 11, 16},  // reload 87.5, 75, 62.5
     .label = "RELOAD TIME L", .result = "RELOAD TIME  L", .now_x = 444, .shown = reload_text},
    {.button = "crirate1", .value = &GameState::crirate, .at_level_0 = 8, .step = 2,
     .price_unit = 10, .drop_from = {6, 11, 16},  // critical chance 20, 30, 40
     .label = "2X CRITICAL L", .result = "2X CRITICAL RATE  L", .now_x = 444, .shown = percent_text},
}};
// clang-format on

constexpr double stat_level(const CannonStat& stat, double value) {
  return (value - stat.at_level_0) / stat.step;
}
constexpr double stat_value(const CannonStat& stat, double level) {
  return stat.at_level_0 + stat.step * level;
}
// Percent chance of an upgrade from `level`: 100 at level 1, 10 at level 19.
constexpr double upgrade_chance(double level) { return 105 - 5 * level; }
// Past the top too, so an edited save can never be upgraded further; NaN counts as the top.
constexpr bool at_top_level(double level) { return !(level < kCannonTopLevel); }
inline double stat_price(const CannonStat& stat, double value) {
  return round_whole(value / stat.price_unit) + 3;
}

// At these levels a failure can begin to cost levels, and the panel warns before the roll.
struct JellyWarning {
  double level;
  std::string_view text;
};
inline constexpr std::array<JellyWarning, 3> kJellyWarnings{{
    {5, "Failure to upgrade from L5 to L10 #might cause 1 downgrade. #Using JELLY prevents downgrade."},
    {10, "Failure to upgrade from L10 to L15 #might cause 1-2 downgrade. #Using JELLY prevents downgrade."},
    {15, "Failure to upgrade from L15 to L20 #might cause 1-3 downgrade. #Using JELLY prevents downgrade."},
}};

// The warning for a stat standing exactly at a warning level's value, or null.
constexpr const JellyWarning* jelly_warning(const CannonStat& stat, double value) {
  for (const JellyWarning& w : kJellyWarnings) {
    if (value == stat_value(stat, w.level)) return &w;
  }
  return nullptr;
}

static_assert(stat_value(kCannonStats[0], 1) == 10 && stat_value(kCannonStats[0], 20) == 48);
static_assert(stat_value(kCannonStats[1], 1) == 2 && stat_value(kCannonStats[1], 20) == 11.5);
static_assert(stat_value(kCannonStats[2], 1) == 100 && stat_value(kCannonStats[2], 20) == 52.5);
static_assert(stat_value(kCannonStats[3], 1) == 10 && stat_value(kCannonStats[3], 20) == 48);
static_assert(upgrade_chance(1) == 100 && upgrade_chance(19) == 10);

}  // namespace fg
