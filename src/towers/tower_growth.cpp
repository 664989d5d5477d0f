// Level-up, evolution and smash of a tower kind.
#include "towers/tower_growth.hpp"

#include <cstddef>
#include <optional>

#include "farm/tower_names.hpp"
#include "frame/chance.hpp"
#include "frame/checked_values.hpp"
#include "platform/numbers.hpp"
#include "platform/random.hpp"

namespace fg::towers {

namespace {

static_assert(tier_band(1).soul_offset == 0 && tier_band(4).gold_factor == 500);
static_assert(tier_band(5).soul_offset == 2 && tier_band(8).gold_factor == 2000);
static_assert(tier_band(9).soul_offset == 5 && tier_band(10).gold_factor == 5000);
// Soul 10 is never asked for: the highest is stage 4 of the top band.
static_assert(evolve_soul(kFinalStage - 1, kTowerTiers) == kBossSouls - 1);

const GroupRow& group_of(int code) { return kGroups[static_cast<std::size_t>(element_group(code) - 1)]; }
const SmashRow& smash_row(int element) { return kSmashRows[static_cast<std::size_t>(element - 1)]; }

}  // namespace

std::string level_up(GameState& state, double towertype) {
  const int code = tower_code_or_none(towertype);
  if (code == 0) return {};
  TowerKind& kind = state.tower(code);
  const double level = kind.lv;
  // The cap comes first: at the cap nothing is paid, whatever is held. A level that is no
  // number is never below any cap.
  if (!(level < level_cap(kind.lvlimit))) return std::string(kUpgradeAtCap);
  double& ore = state.oreo(group_of(code).ore);
  if (!can_pay(ore, level_up_ore(level)) || !can_pay(state.gold, level_up_gold(level))) {
    return std::string(kShortOfPrice);
  }
  pay(ore, level_up_ore(level));
  pay(state.gold, level_up_gold(level));
  kind.lv = level + 1;
  return std::string(kUpgradeDone);
}

std::string evolve(GameState& state, double towertype) {
  const int code = tower_code_or_none(towertype);
  if (code == 0) return {};
  TowerKind& kind = state.tower(code);
  // Only stages 1 to 4 evolve; the final stage and a damaged stage show nothing.
  const std::optional<int> stage = whole_in(kind.lvlimit, 1, kFinalStage - 1);
  if (!stage) return {};
  const int s = *stage;
  if (kind.lv != level_cap(s)) return std::string(kEvolveBelowCap);
  const int tier = tower_tier(code);
  double& item = state.towersm(tower_element(code), s);
  double& soul = state.bossdrop(evolve_soul(s, tier));
  double& clover = state.*group_of(code).clover;
  const double gold_price = evolve_gold(s, tier);
  // The gold must be more than the price; the stocks need only cover theirs.
  if (!can_pay(item, kEvolveItems) || !can_pay(soul, kEvolveSouls) || !can_pay(clover, s) ||
      !(held_amount(state.gold) > gold_price)) {
    return std::string(kShortOfPrice);
  }
  pay(item, kEvolveItems);
  pay(soul, kEvolveSouls);
  pay(clover, s);
  pay(state.gold, gold_price);
  kind.lvlimit = s + 1;
  return std::string(kEvolveDone);
}

SmashYield smash(GameState& state, Random& random, double towertype) {
  SmashYield yield;
  const int code = tower_code_or_none(towertype);
  if (code == 0) return yield;
  const int element = tower_element(code);
  const int tier = tower_tier(code);
  TowerKind& kind = state.tower(code);
  if (!can_pay(kind.p, 1) || !can_pay(state.gold, smash_gold(tier))) {
    yield.message = kSmashRefused;
    return yield;
  }
  pay(kind.p, 1);
  pay(state.gold, smash_gold(tier));
  yield.smashed = true;
  const SmashRow& row = smash_row(element);

  yield.ore = tier * (random.irandom(4) + 1);
  add_amount(state.oreo(group_of(code).ore), yield.ore);

  // Each chance succeeds for `tier` of the ten values of its draw.
  if (random.irandom(9) + 1 <= tier) {
    int rank = kItemRanks;
    for (std::size_t rung = 0; rung < kItemLadder.size(); ++rung) {
      if (percent_roll(random, kItemLadder[rung])) {
        rank = static_cast<int>(rung) + 1;
        break;
      }
    }
    add_amount(state.towersm(element, rank), 1);
    yield.spirit = std::string(kElementWords[static_cast<std::size_t>(element - 1)]) + " " +
                   std::string(kRankWords[static_cast<std::size_t>(rank - 1)]) + ", ";
  }
  if (random.irandom(9) + 1 <= tier) {
    const double amount = random.irandom(tier) * row.crystal_factor;
    add_amount(state.crystalm(row.crystal_material), amount);
    yield.crystal = num_text(amount) + std::string(row.crystal_name);
  }
  yield.message = "You gain " + num_text(yield.ore) + std::string(row.ore_text) + yield.spirit + yield.crystal;
  return yield;
}

}  // namespace fg::towers
