// The summons' rolls.
#include "farm/summon_tables.hpp"

#include <algorithm>

namespace fg::summons {

namespace {

// A whole number from low..high inclusive.
int draw(Random& random, int low, int high) { return low + static_cast<int>(random.irandom(high - low)); }

}  // namespace

// Starts from a draw of 1..3 and adds one draw per passed gate: a start of 2, a first gate adding
// 3 and a failed second gate return 5. With all six gates at their highest, 3+3+3+2+2+2+5 gives
// 20, the last entry of kGoldSumCodes.
int gold_sum(Random& random) {
  int sum = draw(random, kGoldStartLow, kGoldStartHigh);
  for (const Gate& gate : kGoldGates) {
    if (!random.chance(gate.one_in)) break;  // the first gate that fails ends the chain
    sum += draw(random, gate.add_low, gate.add_high);
  }
  return sum;
}

const Band& clover_band(int tier_roll) {
  const int roll = std::clamp(tier_roll, 1, kRollHigh);
  for (const Band& band : kCloverBands) {
    if (roll <= band.last_roll) return band;
  }
  return kCloverBands.back();
}

int clover_breadth(int breadth_roll, const Band& band) {
  const int roll = std::clamp(breadth_roll, 1, kRollHigh);
  // Compares addresses, not values, so `band` must be the table element that clover_band returns;
  // a copy of the top band would get the low breadths.
  const bool top = &band == &kCloverBands.back();
  for (const Breadth& b : kCloverBreadths) {
    if (roll <= b.last_roll) return top ? b.k_top_band : b.k_low_bands;
  }
  return top ? kCloverBreadths.back().k_top_band : kCloverBreadths.back().k_low_bands;
}

CloverRoll clover_roll(Random& random) {
  CloverRoll r{};
  r.typerandom1 = draw(random, 1, kRollHigh);
  r.typerandom2 = draw(random, 1, kRollHigh);
  const Band& band = clover_band(r.typerandom1);
  // Tier roll 100 with breadth roll 99 gives 31 plus 0..9, so slots 31..40.
  r.typerandom = band.first_slot + draw(random, 0, clover_breadth(r.typerandom2, band));
  return r;
}

}  // namespace fg::summons
