// The tower kinds as the farm shows them: a kind's grade, its shown name, and the two texts of
// the tower info (`towername`, `towerinfo`) built from its level and evolution stage. The code,
// tier and element of a kind are in frame/game_state.hpp.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "frame/game_state.hpp"

namespace fg::towers {

// Rarity grade 1..5 of a tier 1..10: each pair of tiers shares one.
constexpr int tower_grade(int tier) { return (tier + 1) / 2; }

// The element group 1..3 that picks a kind's ore and clover: fire, ice and earth; dark and
// gold; legend.
constexpr int element_group(int code) {
  const int e = tower_element(code);
  return e <= 3 ? 1 : e <= 5 ? 2 : 3;
}

// The element's shown word ("Fire" .. "Legend") and its capitals ("FIRE" ..).
inline constexpr std::array<std::string_view, kElementCount> kElementWords{
    "Fire", "Ice", "Earth", "Dark", "Gold", "Legend"};

// The shown name of kind `code` (1..60).
std::string_view tower_shown_name(int code);

// `towername`: name, " Lv.", level, " / ", cap, "#Rarity: Grade ", grade. `towerinfo`: the six
// lines of element, damage, speed, range, space usage and ability. Code 0 gives "" for both.
// The level and stage are taken as stored; a damaged one is shown held to its range.
std::string tower_title(int code, double level, double stage);
std::string tower_description(int code, double level);

// The same for the kind's own stored level and stage.
std::string tower_title(const GameState& state, int code);
std::string tower_description(const GameState& state, int code);

// Numbers in the tower texts: tenths with one decimal ("1.0"), hundredths with two ("0.02").
std::string tenths_text(long long tenths);
std::string hundredths_text(long long hundredths);

}  // namespace fg::towers
