// The material texts of the tower panel.
#include "farm/material_texts.hpp"

#include <array>
#include <cstddef>
#include <string_view>

#include "frame/checked_values.hpp"
#include "frame/game_state.hpp"
#include "platform/numbers.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

// What the texts call each element's materials.
struct ElementMaterials {
  std::string_view ore;     // the group's ore
  int ore_number;           // `oreo1` .. `oreo3`
  std::string_view word;    // the element item's first word on the evolve tab
  std::string_view clover;  // the group's clover
  // A pointer to the counter's field, so the row carries both name and amount. The three Iron Ore
  // elements share firestone, the two Gold Ore ones yellowstone.
  double GameState::*clover_count;
  std::string_view crystal;  // the crystal material a smash may give
};
// clang-format off
constexpr std::array<ElementMaterials, kElementCount> kMaterials{{
    {.ore = "Iron Ore",      .ore_number = 1, .word = "Fire",      .clover = "Spicy Clover",  .clover_count = &GameState::firestone,   .crystal = "Flame Crystal"},
    {.ore = "Iron Ore",      .ore_number = 1, .word = "Ice",       .clover = "Spicy Clover",  .clover_count = &GameState::firestone,   .crystal = "Aqua Crystal"},
    {.ore = "Iron Ore",      .ore_number = 1, .word = "Earth",     .clover = "Spicy Clover",  .clover_count = &GameState::firestone,   .crystal = "Earth Crystal"},
    {.ore = "Gold Ore",      .ore_number = 2, .word = "Dark",      .clover = "Gold Clover",   .clover_count = &GameState::yellowstone, .crystal = "Crystal Debris"},
    {.ore = "Gold Ore",      .ore_number = 2, .word = "Gold",      .clover = "Gold Clover",   .clover_count = &GameState::yellowstone, .crystal = "Gold Crystal"},
    {.ore = "Legendary Ore", .ore_number = 3, .word = "Legendary", .clover = "Legend Clover", .clover_count = &GameState::greenstone,  .crystal = "Pure Crystal"},
}};
// clang-format on

// The element item's word by rank 1..4, which is the stage evolved from.
constexpr std::array<std::string_view, kItemRanks> kItemWords{"Jewel", "Spirit", "Relic", "God"};
// The boss souls 1..9 the evolutions use.
constexpr std::array<std::string_view, 9> kSoulNames{"Giant Baby", "Sensei",     "Hell Lord",      "Moon Rider", "Typhoon Zorrik",
                                                     "Alien Core", "Great Ancestor", "Professor-Y", "Dracula"};

// The evolution's boss soul and gold factor by tier range: 1 to 4, 5 to 8, 9 and 10.
struct EvolveRange {
  int last_tier;
  int soul_offset;  // boss soul = stage + offset
  long long gold;   // gold = stage x this
};
constexpr std::array<EvolveRange, 3> kEvolveRanges{{
    {.last_tier = 4, .soul_offset = 0, .gold = 500},
    {.last_tier = 8, .soul_offset = 2, .gold = 2000},
    {.last_tier = 10, .soul_offset = 5, .gold = 5000},
}};
// Takes the first row whose last_tier is not below the tier, so the rows must stay in rising
// order. Tier 5 passes over the row ending at 4 and gets the one ending at 8; a tier above 10
// would get the last row.
constexpr const EvolveRange& evolve_range(int tier) {
  for (const EvolveRange& r : kEvolveRanges) {
    if (tier <= r.last_tier) return r;
  }
  return kEvolveRanges.back();
}
// The highest stage that evolves is 4 and the last row's offset is 5, so the highest soul is 9,
// the last name in the table. The check stops a larger offset in that row from indexing past the
// names.
static_assert(evolve_range(10).soul_offset + 4 <= static_cast<int>(kSoulNames.size()));

constexpr int kLastStage = 5;
constexpr int kMostLevel = 10 * kLastStage;

std::string whole(long long n) { return std::to_string(n); }
// An amount the player holds, as the texts show it.
std::string held(double amount) { return num_text(held_amount(amount)); }

// Needs a code within 1..60: elements count from 1 and the table from 0, and both callers test the
// code with tower_code_or_none first.
const ElementMaterials& materials_of(int code) {
  return kMaterials[static_cast<std::size_t>(tower_element(code) - 1)];
}

}  // namespace

std::optional<MaterialTexts> upgrade_material_texts(const GameState& state, int tab, int code) {
  if (tower_code_or_none(code) == 0) return std::nullopt;
  const ElementMaterials& m = materials_of(code);
  const TowerKind& kind = state.tower(code);
  if (tab == 1) {
    // A level outside 1..50 is shown at the nearer end. Level 12 asks 120 ore and 600 gold.
    const long long level = clamp_whole(kind.lv, 1, kMostLevel);
    return MaterialTexts{.upgradematerial = std::string(m.ore),
                         .useupgradematerial = whole(level * 10),
                         .ownupgradematerial = held(state.oreo(m.ore_number)),
                         .costupgradematerial = whole(level * 50)};
  }
  if (tab != 2) return std::nullopt;
  // Only stages 1 to 4 can evolve, and the same range keeps s - 1 inside the four kItemWords.
  const std::optional<int> stage = whole_in(kind.lvlimit, 1, kLastStage - 1);
  if (!stage) return std::nullopt;
  const int s = *stage;
  const EvolveRange& range = evolve_range(tower_tier(code));
  const int soul = s + range.soul_offset;
  const int element = tower_element(code);
  MaterialTexts t;
  // The three columns must list their entries in the same order: item, soul, clover. A Fire tower
  // of tier 6 at stage 2 has offset 2, so soul 4: "Fire Spirit##Moon Rider Soul##Spicy Clover",
  // with "5##5##2" for the amounts and 2 x 2000 = 4000 gold.
  t.upgradematerial = std::string(m.word) + " " + std::string(kItemWords[static_cast<std::size_t>(s - 1)]) + "##" +
                      std::string(kSoulNames[static_cast<std::size_t>(soul - 1)]) + " Soul##" + std::string(m.clover);
  t.useupgradematerial = "5##5##" + whole(s);
  t.ownupgradematerial = held(state.towersm(element, s)) + "##" + held(state.bossdrop(soul)) + "##" +
                         held(state.*m.clover_count);
  t.costupgradematerial = whole(s * range.gold);
  return t;
}

std::optional<MaterialTexts> smash_material_texts(int code) {
  if (tower_code_or_none(code) == 0) return std::nullopt;
  const ElementMaterials& m = materials_of(code);
  const long long t = tower_tier(code);
  // Dark gives Crystal Debris, five times as much as the other elements' crystals.
  const long long most_crystal = tower_element(code) == 4 ? 5 * t : t;
  // Here the third column holds chances instead of stocks. For Dark at tier 3 the amounts read "3
  // - 15##1##0 - 15", the chances "100%##30%##30%" and the price 1500; at tier 10 the chances
  // reach 100%.
  return MaterialTexts{
      .upgradematerial = std::string(m.ore) + "##Jewel/Spirit/Relic/God##" + std::string(m.crystal),
      .useupgradematerial = whole(t) + " - " + whole(5 * t) + "##1##0 - " + whole(most_crystal),
      .ownupgradematerial = "100%##" + whole(10 * t) + "%##" + whole(10 * t) + "%",
      .costupgradematerial = whole(t * 500)};
}

namespace {

// Without texts the old ones stay as they are; farmcontrol::on_draw clears them once no tab is
// chosen. Otherwise all four are replaced together, so the columns match.
void put(Unsaved& u, const std::optional<MaterialTexts>& texts) {
  if (!texts) return;
  u.upgradematerial = texts->upgradematerial;
  u.useupgradematerial = texts->useupgradematerial;
  u.ownupgradematerial = texts->ownupgradematerial;
  u.costupgradematerial = texts->costupgradematerial;
}

}  // namespace

void rebuild_upgrade_material_texts(World& world, GameState& state) {
  if (world.room_name() != "farmroom") return;
  // The button is looked up at each refresh, as it may be gone or hidden by the time the timer
  // fires.
  const Object* button = world.first("upgradenowbtnobj");
  if (button == nullptr || !button->visible) return;
  Unsaved& u = state.unsaved;
  const std::optional<int> tab = whole_in(u.currenttoweroption, 1, 2);
  if (!tab) return;
  put(u, upgrade_material_texts(state, *tab, tower_code_or_none(u.towertype)));
}

void rebuild_smash_preview(GameState& state) {
  Unsaved& u = state.unsaved;
  // The request is carried out a frame later, when another tab may be chosen; without this test
  // the smash figures would overwrite that tab's texts.
  if (u.currenttoweroption != 3) return;
  put(u, smash_material_texts(tower_code_or_none(u.towertype)));
}

}  // namespace fg
