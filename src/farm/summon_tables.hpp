// The tables of the two tower summons: the gold summon's chain of gates and its sum-to-kind
// table, the White-Clover summon's tier bands and breadths, and the rolls that read them.
#pragma once

#include <array>
#include <cstddef>

#include "frame/game_state.hpp"
#include "platform/random.hpp"

namespace fg::summons {

// --- the gold summon ---------------------------------------------------------------------------

// The sum starts at 1..3; each gate is tried only while every gate before it passed.
inline constexpr int kGoldStartLow = 1, kGoldStartHigh = 3;
struct Gate {
  int one_in;         // passes once in this many (a draw from 0..one_in - 1 that is 0)
  int add_low, add_high;  // what a passed gate adds, both inclusive
};
inline constexpr std::array<Gate, 6> kGoldGates{{
    {.one_in = 3, .add_low = 1, .add_high = 3},
    {.one_in = 4, .add_low = 1, .add_high = 3},
    {.one_in = 5, .add_low = 1, .add_high = 2},
    {.one_in = 6, .add_low = 1, .add_high = 2},
    {.one_in = 7, .add_low = 1, .add_high = 2},
    {.one_in = 21, .add_low = 1, .add_high = 5},
}};

// The tower type code of each sum 1..20.
inline constexpr std::array<int, 20> kGoldSumCodes{
    tower_code(1, 1), tower_code(2, 1), tower_code(3, 1),  // 1..3
    tower_code(1, 2), tower_code(2, 2), tower_code(3, 2),  // 4..6
    tower_code(1, 3), tower_code(2, 3), tower_code(3, 3),  // 7..9
    tower_code(4, 1), tower_code(5, 1),                    // 10, 11
    tower_code(4, 2), tower_code(5, 2),                    // 12, 13
    tower_code(4, 3), tower_code(5, 3),                    // 14, 15
    tower_code(1, 4), tower_code(2, 4), tower_code(3, 4), tower_code(4, 4), tower_code(5, 4),  // 16..20
};

constexpr int gold_highest_sum() {
  int sum = kGoldStartHigh;
  for (const Gate& g : kGoldGates) sum += g.add_high;
  return sum;
}
static_assert(gold_highest_sum() == static_cast<int>(kGoldSumCodes.size()));

// Rolls the sum `typerandom`: 1..20.
int gold_sum(Random& random);
// The kind a sum gives; while "Fire Shooter" was never obtained every sum gives it.
constexpr int gold_code(int sum, bool first_summon) {
  if (first_summon || sum < 1 || sum > static_cast<int>(kGoldSumCodes.size())) return kGoldSumCodes[0];
  return kGoldSumCodes[static_cast<std::size_t>(sum - 1)];
}

// --- the White-Clover summon ---------------------------------------------------------------------

inline constexpr int kRollHigh = 100;  // both rolls are 1..100
inline constexpr int kCloverSlots = 40;

// The tier roll picks a band: the band's tier and its first slot.
struct Band {
  int last_roll;   // the highest tier roll of the band
  int tier;
  int first_slot;  // 1..40
};
inline constexpr std::array<Band, 6> kCloverBands{{
    {.last_roll = 39, .tier = 5, .first_slot = 1},
    {.last_roll = 69, .tier = 6, .first_slot = 7},
    {.last_roll = 89, .tier = 7, .first_slot = 13},
    {.last_roll = 96, .tier = 8, .first_slot = 19},
    {.last_roll = 99, .tier = 9, .first_slot = 25},
    {.last_roll = 100, .tier = 10, .first_slot = 31},
}};

// The breadth roll: how many slots after the band's first are eligible (the slot is the first
// plus a draw from 0..k), for the bands of tiers 5 to 9 and for the band of tier 10.
struct Breadth {
  int last_roll;
  int k_low_bands;
  int k_top_band;
};
inline constexpr std::array<Breadth, 4> kCloverBreadths{{
    {.last_roll = 69, .k_low_bands = 2, .k_top_band = 2},   // Fire, Ice, Earth
    {.last_roll = 89, .k_low_bands = 4, .k_top_band = 4},   // also Dark, Gold
    {.last_roll = 98, .k_low_bands = 5, .k_top_band = 7},   // also a Legend kind (6 to 8 on top)
    {.last_roll = 100, .k_low_bands = 5, .k_top_band = 9},  // on top: Legend 6 to 10
}};

// The kind of each slot 1..40: in each band Fire, Ice, Earth, Dark, Gold of the band's tier and
// then the Legend kind of the tier minus 4; the top band ends with Legend 6 to 10.
inline constexpr std::array<int, kCloverSlots> kCloverSlotCodes = [] {
  std::array<int, kCloverSlots> codes{};
  std::size_t at = 0;
  for (const Band& band : kCloverBands) {
    for (int e = 1; e <= 5; ++e) codes[at++] = tower_code(e, band.tier);
    codes[at++] = tower_code(6, band.tier - 4);
  }
  for (int tier = 7; tier <= kTowerTiers; ++tier) codes[at++] = tower_code(6, tier);
  return codes;
}();
static_assert(kCloverSlotCodes[0] == 5 && kCloverSlotCodes[5] == 51 && kCloverSlotCodes[35] == 56 &&
              kCloverSlotCodes[39] == 60);

// The band of a tier roll (held to 1..100) and the breadth of a breadth roll.
const Band& clover_band(int tier_roll);
int clover_breadth(int breadth_roll, const Band& band);

// The three draws of a White-Clover result, in the order they are drawn.
struct CloverRoll {
  int typerandom1;  // tier roll 1..100
  int typerandom2;  // breadth roll 1..100
  int typerandom;   // slot 1..40
};
CloverRoll clover_roll(Random& random);
constexpr int clover_code(int slot) {
  return slot < 1 || slot > kCloverSlots ? kCloverSlotCodes[0] : kCloverSlotCodes[static_cast<std::size_t>(slot - 1)];
}

}  // namespace fg::summons
