// The reward step: the campaign day's payment and level-up, the seven vortex loot tables, the
// messages, the music cue and the save.
#include "battle/rewards.hpp"

#include <algorithm>
#include <span>

#include "battle/loot.hpp"
#include "essences/essence_table.hpp"
#include "frame/checked_values.hpp"
#include "frame/game.hpp"
#include "frame/messages.hpp"
#include "frame/savers.hpp"
#include "frame/settings_dialog.hpp"
#include "platform/numbers.hpp"
#include "platform/random.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

std::string amount_and(double amount, std::string_view what) {
  return num_text(amount) + " " + std::string(what);
}

// One of `count` equally likely outcomes.
std::size_t one_of(std::size_t count, Random& random) {
  return static_cast<std::size_t>(random.irandom(static_cast<double>(count) - 1));
}

// --- 1 Essence Valley: an essence kind and its amount ------------------------------------------

struct Essence {
  int kind;
  double amount;
};
struct EssenceLevel {
  std::size_t count;
  std::array<Essence, 5> outcomes;
};
// clang-format off
constexpr std::array<EssenceLevel, kDungeonLevels> kEssenceValley{{
    {3, {{{1, 1}, {2, 1}, {3, 1}}}},
    {3, {{{4, 1}, {5, 1}, {6, 1}}}},
    {3, {{{7, 1}, {8, 1}, {9, 1}}}},
    {3, {{{10, 1}, {11, 1}, {12, 1}}}},
    {5, {{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}}},
    {5, {{{6, 2}, {7, 2}, {8, 2}, {9, 2}, {10, 2}}}},
    {5, {{{11, 2}, {12, 2}, {13, 1}, {14, 1}, {15, 1}}}},
}};
// clang-format on

std::string essence_valley(GameState& s, int level, Random& random) {
  const EssenceLevel& row = kEssenceValley[static_cast<std::size_t>(level - 1)];
  const Essence& e = row.outcomes[one_of(row.count, random)];
  s.esslist(e.kind) += e.amount;
  return amount_and(e.amount, essences::kind(e.kind).name);
}

// --- 2 Elemental Tomb: one element item, the element drawn ---------------------------------------

struct Item {
  int element;
  int rank;
};
struct TombLevel {
  std::size_t count;
  std::array<Item, kElementCount> outcomes;
};
constexpr int kJewel = 1, kSpirit = 2, kRelic = 3, kGod = 4;
constexpr int kLegend = 6;
// One item of the rank for each of the first `elements` elements.
constexpr TombLevel ranked(int rank, int elements) {
  TombLevel level{static_cast<std::size_t>(elements), {}};
  for (int e = 1; e <= elements; ++e) level.outcomes[static_cast<std::size_t>(e - 1)] = {e, rank};
  return level;
}
constexpr TombLevel god_or_legend_relic() {
  TombLevel level = ranked(kGod, 5);
  level.outcomes[5] = {kLegend, kRelic};
  level.count = 6;
  return level;
}
constexpr std::array<TombLevel, kDungeonLevels> kElementalTomb{
    ranked(kJewel, 5), ranked(kSpirit, 5), ranked(kRelic, 5), ranked(kJewel, 6),
    ranked(kSpirit, 6), god_or_legend_relic(), ranked(kGod, 6)};

std::string elemental_tomb(GameState& s, int level, Random& random) {
  const TombLevel& row = kElementalTomb[static_cast<std::size_t>(level - 1)];
  const Item& item = row.outcomes[one_of(row.count, random)];
  s.towersm(item.element, item.rank) += 1;
  return "1 " + std::string(kElementWords[static_cast<std::size_t>(item.element - 1)]) + " " +
         std::string(kRankWords[static_cast<std::size_t>(item.rank - 1)]);
}

// --- 3 Treasure Map: chests ------------------------------------------------------------------------

struct Chests {
  double GameState::*count;
  double amount;
  std::string_view name;
};
// clang-format off
constexpr std::array<Chests, kDungeonLevels> kTreasureMap{{
    {&GameState::bronzechest, 1, "Bronze Chest"}, {&GameState::bronzechest, 2, "Bronze Chest"},
    {&GameState::bronzechest, 3, "Bronze Chest"}, {&GameState::silverchest, 1, "Silver Chest"},
    {&GameState::silverchest, 2, "Silver Chest"}, {&GameState::silverchest, 3, "Silver Chest"},
    {&GameState::goldchest,   1, "Gold Chest"},
}};
// clang-format on

std::string treasure_map(GameState& s, int level, Random&) {
  const Chests& row = kTreasureMap[static_cast<std::size_t>(level - 1)];
  s.*row.count += row.amount;
  return amount_and(row.amount, row.name);
}

// --- 4 Keeper of Life Map: a Cure Tower on a percent roll of the level ---------------------------

std::string keeper_of_life(GameState& s, int level, Random& random) {
  if (!percent_roll(random, level)) return kNoLootText;
  TowerKind& cure = s.tower(kCureTower);
  cure.obtained += 1;
  cure.p += 1;
  return "1 Cure Tower";
}

// --- 5 Crystal Cave: a crystal material ------------------------------------------------------------

struct Material {
  int material;
  double amount;
};
// clang-format off
constexpr std::array<std::array<Material, 3>, kDungeonLevels> kCrystalCave{{
    {{{0, 1},  {0, 2},  {1, 1}}},
    {{{0, 2},  {0, 3},  {2, 1}}},
    {{{0, 3},  {0, 5},  {3, 1}}},
    {{{0, 5},  {1, 2},  {2, 2}}},
    {{{0, 10}, {0, 15}, {3, 2}}},
    {{{0, 15}, {0, 20}, {4, 1}}},
    {{{0, 20}, {0, 25}, {5, 1}}},
}};
// clang-format on

std::string crystal_cave(GameState& s, int level, Random& random) {
  const auto& row = kCrystalCave[static_cast<std::size_t>(level - 1)];
  const Material& m = row[one_of(row.size(), random)];
  s.crystalm(m.material) += m.amount;
  return amount_and(m.amount, kMaterialNames[static_cast<std::size_t>(m.material)]);
}

// --- 6 Gold Vault: level x (100 .. 200) gold -------------------------------------------------------

std::string gold_vault(GameState& s, int level, Random& random) {
  const double amount = level * (random.irandom(100) + 100);
  add_amount(s.gold, amount);
  return "You Gain " + num_text(amount) + " Gold.";
}

// --- 7 Mining Site: 1 .. most of the level's ore -------------------------------------------------

struct Ore {
  int ore;
  double most;
};
constexpr std::array<Ore, kDungeonLevels> kMiningSite{
    {{1, 6}, {1, 13}, {1, 21}, {2, 6}, {2, 13}, {2, 21}, {3, 6}}};

std::string mining_site(GameState& s, int level, Random& random) {
  const Ore& row = kMiningSite[static_cast<std::size_t>(level - 1)];
  const double n = 1 + random.irandom(row.most - 1);
  s.oreo(row.ore) += n;
  return amount_and(n, std::string(kOreNames[static_cast<std::size_t>(row.ore - 1)]) + " Ore.");
}

using Dungeon = std::string (*)(GameState&, int level, Random&);
constexpr std::array<Dungeon, kDungeonTypes> kDungeons{
    essence_valley, elemental_tomb, treasure_map, keeper_of_life, crystal_cave, gold_vault, mining_site};

constexpr int kBossDayEvery = 10;
constexpr double kBossCloverChance = 5;  // percent, on a boss day cleared again

void pay_campaign_clear(World& world, GameState& s) {
  const CampaignReward reward = campaign_reward(s.level, s.latestlevel, world.random());
  if (reward.boss_day) {
    // The new day opens a world: its stage music starts again after the cue.
    switch_battle_music_soon(world);
  }
  add_amount(s.gold, reward.gold);
  add_amount(s.whiteclover, reward.whiteclover);
  add_amount(s.playerexp, reward.exp);
  show_ginfo_long(world, reward.text);
  // The channel has one text: a level-up's is the one seen.
  if (level_up(s)) show_ginfo_long(world, kLevelUpText);
}

}  // namespace

CampaignReward campaign_reward(double level, double latestlevel, Random& random) {
  CampaignReward r;
  // A damaged day pays as day 0 or day 100 at most.
  r.day = clamp_whole(level - 1, 0, kLastDay);
  const double d = r.day;
  r.boss_day = r.day >= kBossDayEvery && r.day % kBossDayEvery == 0;
  const double world_number = r.boss_day ? d / kBossDayEvery : 0;
  // The first clear of a boss day leaves the day after it as the latest one.
  r.clovers = r.boss_day && (level == latestlevel || percent_roll(random, kBossCloverChance));
  r.gold = 10 * d;
  r.exp = d + 1;
  // Both texts name half the gold that is paid.
  if (r.clovers) {
    r.whiteclover = 2 * world_number;
    r.text = "You gain " + num_text(5 * d) + " gold & " + num_text(r.whiteclover) + " WhiteClover";
  } else {
    r.text = "You gain " + num_text(5 * d) + " gold & " + num_text(r.exp) + " EXP";
  }
  return r;
}

bool level_up(GameState& s) {
  // Held where used, so an edited level, need or maximum neither repeats the level-up nor
  // carries a number that is not one.
  if (!(held_amount(s.playerexp) > held_amount(s.playerexpmax))) return false;
  s.playerlevel = held_amount(s.playerlevel) + 1;
  s.playerexpmax = held_amount(s.playerexpmax) + 5;
  s.playerenergymax = held_amount(s.playerenergymax) + 1;
  s.playerenergy = s.playerenergymax;
  s.spacemax = held_amount(s.spacemax) + 1;
  s.playerexp = 0;
  add_amount(s.whiteclover, 10);
  return true;
}

std::string pay_vortex_loot(GameState& state, int dungeon_type, double dungeon_level, Random& random) {
  const auto level = whole_in(dungeon_level, 1, kDungeonLevels);
  if (!level || dungeon_type < 1 || dungeon_type > kDungeonTypes) return kNoLootText;
  return kDungeons[static_cast<std::size_t>(dungeon_type - 1)](state, *level, random);
}

void run_reward_step(World& world) {
  GameState& s = game_state(world);
  if (const int dungeon = dungeon_type_or_none(s.duntype); dungeon != 0) {
    // A vortex run pays its loot only: no experience, no level-up, no music cue.
    show_ginfo_long(world, pay_vortex_loot(s, dungeon, s.dunlevel, world.random()));
  } else {
    pay_campaign_clear(world, s);
  }
  save(savers::kRewardStep, world.store(), s);
}

}  // namespace fg
