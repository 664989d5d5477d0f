// How a tower kind grows in the farm: the level-up for ore and gold, the evolution to the next
// stage for element items, boss souls, clovers and gold, and the smash of one spare copy into
// materials. Each works on the shared values alone and gives back the text it shows ("" when
// there was nothing to act on); the tower panel's action button shows it and saves.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "frame/game_state.hpp"

namespace fg {

class Random;

namespace towers {

// The ore stock (`oreo1` .. `oreo3`) and the clover of each element group 1..3 (fire, ice and
// earth; dark and gold; legend).
struct GroupRow {
  int ore;                     // the number of its ore value
  double GameState::*clover;   // the clover an evolution spends
};
inline constexpr std::array<GroupRow, 3> kGroups{{
    {.ore = 1, .clover = &GameState::firestone},
    {.ore = 2, .clover = &GameState::yellowstone},
    {.ore = 3, .clover = &GameState::greenstone},
}};

// The tier bands that price an evolution: the boss soul asked for is the stage plus the band's
// offset, the gold the stage times the band's factor.
struct TierBand {
  int last_tier;       // the band holds the tiers up to this one
  int soul_offset;
  double gold_factor;  // gold per stage
};
inline constexpr std::array<TierBand, 3> kTierBands{{
    {.last_tier = 4, .soul_offset = 0, .gold_factor = 500},
    {.last_tier = 8, .soul_offset = 2, .gold_factor = 2000},
    {.last_tier = 10, .soul_offset = 5, .gold_factor = 5000},
}};
constexpr const TierBand& tier_band(int tier) {
  for (const TierBand& band : kTierBands) {
    if (tier <= band.last_tier) return band;
  }
  return kTierBands.back();
}

// What a smash of a kind of each element yields beyond its group's ore, with the texts of its
// message; the item texts are the element's word, the rank's word and ", ".
struct SmashRow {
  int crystal_material;          // `crystalm0` .. `crystalm5`
  double crystal_factor;         // crystal material per unit of the amount drawn
  std::string_view ore_text;     // after the ore gained; its "#" ends the first line
  std::string_view crystal_name; // after the crystal amount
};
inline constexpr std::array<SmashRow, kElementCount> kSmashRows{{
    {.crystal_material = 1, .crystal_factor = 1, .ore_text = " Iron Ore,#", .crystal_name = " Flame Crystal"},
    {.crystal_material = 2, .crystal_factor = 1, .ore_text = " Iron Ore,#", .crystal_name = " Aqua Crystal"},
    {.crystal_material = 3, .crystal_factor = 1, .ore_text = " Iron Ore,#", .crystal_name = " Earth Crystal"},
    {.crystal_material = 0, .crystal_factor = 5, .ore_text = " Gold Ore,#", .crystal_name = " Crystal Debris"},
    {.crystal_material = 4, .crystal_factor = 1, .ore_text = " Gold Ore,#", .crystal_name = " Gold Crystal"},
    {.crystal_material = 5, .crystal_factor = 1, .ore_text = " Legend Ore,#", .crystal_name = " Pure Crystal"},
}};
inline constexpr std::array<std::string_view, kItemRanks> kRankWords{"Jewel", "Spirit", "Relic", "God"};
// The percent rolls that pick a smashed item's rank, one rung after another; past the last
// rung the item is the top rank.
inline constexpr std::array<double, kItemRanks - 1> kItemLadder{80, 90, 99};

// Prices.
constexpr double level_cap(double stage) { return 10 * stage; }
constexpr double level_up_ore(double level) { return 10 * level; }
constexpr double level_up_gold(double level) { return 50 * level; }
inline constexpr double kEvolveItems = 5;  // of the element's item of the stage's rank
inline constexpr double kEvolveSouls = 5;
constexpr int evolve_soul(int stage, int tier) { return stage + tier_band(tier).soul_offset; }
constexpr double evolve_gold(int stage, int tier) { return stage * tier_band(tier).gold_factor; }
inline constexpr int kFinalStage = 5;
constexpr double smash_gold(int tier) { return 500.0 * tier; }

// The actions' texts.
inline constexpr std::string_view kUpgradeDone = "Upgrade Successful.";
inline constexpr std::string_view kUpgradeAtCap = "Evolve tower for more upgrade.";
inline constexpr std::string_view kShortOfPrice = "Not enough materials or gold.";
inline constexpr std::string_view kEvolveBelowCap = "Only able to Evolve at Max Lv.";
inline constexpr std::string_view kEvolveDone = "Evolution Completed.";
inline constexpr std::string_view kSmashRefused = "Insufficient tower or gold.";

// Raises the level of kind `towertype` by one when it is below its cap and the price is held.
std::string level_up(GameState& state, double towertype);
// Raises the stage of kind `towertype` (1..4) by one when its level stands at the cap and the
// whole price is held; the level stays.
std::string evolve(GameState& state, double towertype);

// One smash: what it gained, as the message tells it.
struct SmashYield {
  std::string message;         // "" when nothing was selected
  bool smashed = false;        // a copy was paid and turned into the gains below
  double ore = 0;              // `currentore`
  std::string spirit;          // `currentspirit`, "" without an item
  std::string crystal;         // `currentcrystal`, "" without crystal material
};
// Turns one spare copy of kind `towertype` into ore, by chance an element item and by chance
// crystal material, for 500 gold per tier. Draws, in order: the ore, the item chance, the item
// ladder's rolls (after a gained item), the crystal chance, the crystal amount (after a gain).
SmashYield smash(GameState& state, Random& random, double towertype);

}  // namespace towers
}  // namespace fg
