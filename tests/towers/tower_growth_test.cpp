// Level-up, evolution and smash of a tower kind: what each pays, gains and says, and that it
// touches nothing else.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "frame/game_state.hpp"
#include "growth_fixture.hpp"
#include "platform/random.hpp"
#include "towers/tower_growth.hpp"

namespace fg {
namespace {

using testing::Change;
using testing::expect_only;
using testing::snapshot;
using testing::value_of;

// Runs level-up, evolution and smash of tower kinds over tables of cases, each on a fresh game
// state. A table test sets the values its row names, takes a snapshot, makes one call and passes
// the expected changes to expect_only, which compares every "datacs.ini" value. A payment taken
// from the wrong stock therefore fails just as a wrong amount does. The snapshot has to come after
// the set-up and before the call. Smash cases also script the random draws, in the order the smash
// asks for them.
struct Stock {
  const char* key;
  double before, after;
};

struct GrowCase {
  const char* what;
  bool evolve;  // false: a level-up
  // Codes run through the elements ten tiers at a time: 1 to 10 are the first element, 27 is tier
  // 7 of the third, and 60 is tier 10 of the sixth. 0 means no kind is selected.
  double code;
  double level, stage;
  std::vector<Stock> stocks;  // every other stock stays 0
  double gold, gold_after;
  const char* message;
  double level_after, stage_after;
};

// A kind's level and stage by code, under their own keys.
std::string key_of(double code, const char* ending) {
  // The key is the element's letter, "tower", the tier and the ending, so 27 with "lv" gives
  // "etower7lv". The code must be a real kind, since the element less 1 is used as an index.
  const int c = static_cast<int>(code);
  return std::string(1, kElementLetters[static_cast<std::size_t>(tower_element(c) - 1)]) + "tower" +
         std::to_string(tower_tier(c)) + ending;
}

// Clears the ores, crystals and clovers, so that a row has only what it lists. Ores count from 1
// but crystal materials from 0. The items and souls are not touched here and keep the defaults of
// GameState.
GameState empty_stocks() {
  GameState s;
  for (int ore = 1; ore <= kOres; ++ore) s.oreo(ore) = 0;
  for (int m = 0; m < kCrystalMaterials; ++m) s.crystalm(m) = 0;
  s.firestone = s.yellowstone = s.greenstone = 0;
  return s;
}

TEST(TowerGrowth, LevelUpAndEvolutionPayTheirPriceOrChangeNothing) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const char* up = "Upgrade Successful.";
  const char* cap = "Evolve tower for more upgrade.";
  const char* short_of = "Not enough materials or gold.";
  const char* below = "Only able to Evolve at Max Lv.";
  const char* evolved = "Evolution Completed.";
  // The cap is 10 x stage: a level-up needs a level below it, an evolution a level equal to it.
  // The evolution's gold factor is 500 for tiers 1-4, 2000 for tiers 5-8 and 5000 for tiers 9-10,
  // so code 36 (tier 6) at stage 3 pays 6000 of its 6001. The soul's number is the stage, plus 2
  // for tiers 5-8 or plus 5 for tiers 9-10: that same row takes "bossdrop5", and code 49 at stage
  // 2 takes "bossdrop7". In a refused row every value after equals the one before.
  const std::vector<GrowCase> cases{
      // Level-ups: 10 x level ore of the group and 50 x level gold, equality enough.
      {"exact price", false, 1, 1, 1, {{"oreo1", 10, 0}}, 50, 0, up, 2, 1},
      {"one ore short", false, 1, 1, 1, {{"oreo1", 9, 9}}, 1000, 1000, short_of, 1, 1},
      {"one gold short", false, 1, 1, 1, {{"oreo1", 10, 10}}, 49, 49, short_of, 1, 1},
      {"at the first cap", false, 1, 10, 1, {{"oreo1", 5000, 5000}}, 5000, 5000, cap, 10, 1},
      {"past an evolution", false, 1, 10, 2, {{"oreo1", 100, 0}}, 500, 0, up, 11, 2},
      {"to the last level", false, 60, 49, 5, {{"oreo3", 490, 0}}, 2450, 0, up, 50, 5},
      {"at the final cap", false, 60, 50, 5, {{"oreo3", 5000, 5000}}, 5000, 5000, cap, 50, 5},
      {"above the cap", false, 5, 25, 2, {{"oreo1", 5000, 5000}}, 5000, 5000, cap, 25, 2},
      {"dark pays gold ore", false, 34, 1, 1, {{"oreo1", 1000, 1000}}, 1000, 1000, short_of, 1, 1},
      {"gold kind", false, 45, 1, 1, {{"oreo2", 10, 0}}, 50, 0, up, 2, 1},
      {"legend pays legend ore", false, 51, 1, 1, {{"oreo1", 99, 99}, {"oreo2", 99, 99}, {"oreo3", 9, 9}},
       1000, 1000, short_of, 1, 1},
      {"the tier does not count", false, 10, 5, 1, {{"oreo1", 50, 0}}, 250, 0, up, 6, 1},
      {"an ice tier-4 kind", false, 14, 3, 1, {{"oreo1", 35, 5}}, 150, 0, up, 4, 1},
      {"a level that is no number", false, 3, kNaN, 1, {{"oreo1", 500, 500}}, 500, 500, cap, kNaN, 1},
      {"a negative level", false, 3, -4, 1, {{"oreo1", 500, 500}}, 500, 500, short_of, -4, 1},
      {"no kind", false, 0, 1, 1, {{"oreo1", 500, 500}}, 500, 500, "", 1, 1},
      // Evolutions: level exactly 10 x stage, five items of the stage's rank, five souls by
      // band and stage, stage clovers of the group, gold strictly above stage x factor.
      {"501 gold evolves", true, 2, 10, 1, {{"ftowersm1", 5, 0}, {"bossdrop1", 5, 0}, {"firestone", 1, 0}},
       501, 1, evolved, 10, 2},
      {"500 gold does not", true, 2, 10, 1, {{"ftowersm1", 5, 5}, {"bossdrop1", 5, 5}, {"firestone", 1, 1}},
       500, 500, short_of, 10, 1},
      {"four items", true, 2, 10, 1, {{"ftowersm1", 4, 4}, {"bossdrop1", 9, 9}, {"firestone", 9, 9}},
       9000, 9000, short_of, 10, 1},
      {"four souls", true, 2, 10, 1, {{"ftowersm1", 9, 9}, {"bossdrop1", 4, 4}, {"firestone", 9, 9}},
       9000, 9000, short_of, 10, 1},
      {"the soul of another stage", true, 2, 10, 1,
       {{"ftowersm1", 9, 9}, {"bossdrop2", 9, 9}, {"firestone", 9, 9}}, 9000, 9000, short_of, 10, 1},
      {"one clover short", true, 7, 30, 3, {{"ftowersm3", 5, 5}, {"bossdrop5", 5, 5}, {"firestone", 2, 2}},
       90000, 90000, short_of, 30, 3},
      {"dark, tiers 5-8, stage 3", true, 36, 30, 3,
       {{"dtowersm3", 5, 0}, {"bossdrop5", 5, 0}, {"yellowstone", 3, 0}}, 6001, 1, evolved, 30, 4},
      {"earth, tiers 5-8, stage 1", true, 25, 10, 1,
       {{"etowersm1", 6, 1}, {"bossdrop3", 7, 2}, {"firestone", 2, 1}}, 2500, 500, evolved, 10, 2},
      {"gold, tiers 9-10, stage 2", true, 49, 20, 2,
       {{"gtowersm2", 5, 0}, {"bossdrop7", 5, 0}, {"yellowstone", 2, 0}}, 10001, 1, evolved, 20, 3},
      {"legend, tiers 9-10, stage 4", true, 60, 40, 4,
       {{"ltowersm4", 5, 0}, {"bossdrop9", 5, 0}, {"greenstone", 4, 0}}, 20001, 1, evolved, 40, 5},
      {"legend paid with another clover", true, 60, 40, 4,
       {{"ltowersm4", 5, 5}, {"bossdrop9", 5, 5}, {"firestone", 9, 9}, {"yellowstone", 9, 9}}, 20001, 20001,
       short_of, 40, 4},
      {"one level below the cap", true, 2, 9, 1, {{"ftowersm1", 5, 5}, {"bossdrop1", 5, 5}, {"firestone", 1, 1}},
       501, 501, below, 9, 1},
      {"below the cap and short", true, 2, 9, 1, {}, 0, 0, below, 9, 1},
      {"ten below the new cap", true, 2, 10, 2, {{"ftowersm2", 5, 5}, {"bossdrop2", 5, 5}, {"firestone", 2, 2}},
       5000, 5000, below, 10, 2},
      {"the final stage", true, 2, 50, 5, {{"ftowersm4", 9, 9}, {"bossdrop4", 9, 9}, {"firestone", 9, 9}},
       90000, 90000, "", 50, 5},
      {"a damaged stage", true, 2, 25, 2.5, {{"ftowersm2", 9, 9}, {"bossdrop2", 9, 9}, {"firestone", 9, 9}},
       90000, 90000, "", 25, 2.5},
      {"no kind", true, 0, 10, 1, {{"ftowersm1", 5, 5}, {"bossdrop1", 5, 5}, {"firestone", 1, 1}},
       501, 501, "", 10, 1},
  };
  for (const GrowCase& c : cases) {
    SCOPED_TRACE(std::string(c.evolve ? "evolve: " : "level-up: ") + c.what);
    GameState s = empty_stocks();
    // The selected kind, or with none the first kind stands in for "everything stays".
    const double kind = c.code == 0 ? 1 : c.code;
    value_of(s, key_of(kind, "lv")) = c.level;
    value_of(s, key_of(kind, "lvlimit")) = c.stage;
    // A key misspelt in a row makes value_of throw here, so it cannot slip through as a value
    // nobody compares.
    for (const Stock& st : c.stocks) value_of(s, st.key) = st.before;
    s.gold = c.gold;
    const auto before = snapshot(s);
    // The call gets the row's own code, not `kind`, so that 0 really arrives as "no kind".
    const std::string message = c.evolve ? towers::evolve(s, c.code) : towers::level_up(s, c.code);
    EXPECT_EQ(message, c.message);
    // Level, stage and gold are listed even when they should stay; their "after" then repeats the
    // value already set, so one path serves both payments and refusals.
    std::vector<Change> changes{{key_of(kind, "lv"), c.level_after}, {key_of(kind, "lvlimit"), c.stage_after},
                                {"gold", c.gold_after}};
    for (const Stock& st : c.stocks) changes.push_back({st.key, st.after});
    expect_only(s, before, changes);
  }
}

TEST(TowerGrowth, LevelUpsOfOneGroupShareOneOre) {
  GameState s = empty_stocks();
  // Codes 1 and 11 belong to different elements but both pay from ore 1. The first level-up takes
  // 10 of the 15, and the 5 left do not cover the second, which must take nothing. Gold is ample,
  // so only the ore can refuse it. The stages are left at their defaults.
  s.oreo(1) = 15;
  s.gold = 1000;
  s.tower(1).lv = 1;
  s.tower(11).lv = 1;
  EXPECT_EQ(towers::level_up(s, 1), "Upgrade Successful.");
  EXPECT_EQ(towers::level_up(s, 11), "Not enough materials or gold.");
  EXPECT_EQ(s.oreo(1), 5);
  EXPECT_EQ(s.tower(11).lv, 1);
}

// One element row of the smash: the kind's ore, its item of rank 2 and its crystal material.
struct SmashCase {
  int element;
  const char* ore, *spirit, *crystal;
  // Crystals gained for each unit drawn: 3 units give 3 of most materials but 15 for element 4.
  double crystal_per_unit;
  const char* tier10_message;  // ore draw 2, a Spirit, crystal amount draw 3
  const char* tier1_message;   // ore draw 4, no item, crystal amount draw 1
};

TEST(TowerSmash, EachElementYieldsItsOwnMaterials) {
  const SmashCase rows[] = {
      {1, "oreo1", "ftowersm2", "crystalm1", 1, "You gain 30 Iron Ore,#Fire Spirit, 3 Flame Crystal",
       "You gain 5 Iron Ore,#1 Flame Crystal"},
      {2, "oreo1", "wtowersm2", "crystalm2", 1, "You gain 30 Iron Ore,#Ice Spirit, 3 Aqua Crystal",
       "You gain 5 Iron Ore,#1 Aqua Crystal"},
      {3, "oreo1", "etowersm2", "crystalm3", 1, "You gain 30 Iron Ore,#Earth Spirit, 3 Earth Crystal",
       "You gain 5 Iron Ore,#1 Earth Crystal"},
      {4, "oreo2", "dtowersm2", "crystalm0", 5, "You gain 30 Gold Ore,#Dark Spirit, 15 Crystal Debris",
       "You gain 5 Gold Ore,#5 Crystal Debris"},
      {5, "oreo2", "gtowersm2", "crystalm4", 1, "You gain 30 Gold Ore,#Gold Spirit, 3 Gold Crystal",
       "You gain 5 Gold Ore,#1 Gold Crystal"},
      {6, "oreo3", "ltowersm2", "crystalm5", 1, "You gain 30 Legend Ore,#Legend Spirit, 3 Pure Crystal",
       "You gain 5 Legend Ore,#1 Pure Crystal"},
  };
  for (const SmashCase& row : rows) {
    for (const int tier : {10, 1}) {
      // The leading :: is needed: inside fg, plain `testing` means fg::testing, which would hide
      // GoogleTest's namespace.
      SCOPED_TRACE(::testing::Message() << "element " << row.element << ", tier " << tier);
      GameState s;
      testing::fill_distinct(s);
      const int code = tower_code(row.element, tier);
      s.tower(code).p = 1;
      // Exactly the fee of 500 x tier, so the gold must end at 0.
      s.gold = 500.0 * tier;
      const auto before = snapshot(s);
      ScriptedRandom random;
      std::vector<double> bounds;
      std::vector<Change> changes{{key_of(code, "p"), 0}, {"gold", 0}};
      // Room for all five up front: growing it by the pushes below made GCC 12's link-time
      // optimiser warn falsely (-Wstringop-overflow) that the last one writes past the vector.
      changes.reserve(5);
      const char* message = nullptr;
      if (tier == 10) {
        // Ore 3 x 10; item chance; the ladder misses the Jewel and gives the Spirit; crystal
        // chance at its highest value still passes; 3 units.
        for (double v : {2, 0, 81, 50, 9, 3}) random.push(v);
        // The highest value asked for at each draw, in order: ore, item chance, two steps of the
        // item ladder, crystal chance, crystal amount. The ore is (draw + 1) x tier, here (2 + 1)
        // x 10 = 30. A chance passes when its draw is below the tier, so at tier 10 even 9 passes.
        // The amount runs from 0 to the tier.
        bounds = {4, 9, 100, 100, 9, 10};
        changes.push_back({row.ore, before.at(row.ore) + 30});
        changes.push_back({row.spirit, before.at(row.spirit) + 1});
        changes.push_back({row.crystal, before.at(row.crystal) + 3 * row.crystal_per_unit});
        message = row.tier10_message;
      } else {
        // At tier 1 a chance passes only on 0: the item misses at 1, the crystal passes.
        for (double v : {4, 1, 0, 1}) random.push(v);
        // Without an item the ladder is not drawn, which leaves four draws, and the amount is now
        // at most 1.
        bounds = {4, 9, 9, 1};
        changes.push_back({row.ore, before.at(row.ore) + 5});
        changes.push_back({row.crystal, before.at(row.crystal) + row.crystal_per_unit});
        message = row.tier1_message;
      }
      const towers::SmashYield yield = towers::smash(s, random, code);
      EXPECT_EQ(yield.message, message);
      EXPECT_TRUE(yield.smashed);
      // Equal lists also prove the number of draws and their order.
      EXPECT_EQ(random.answered_bounds(), bounds);
      // Nothing else: no level, stage, times obtained, crystal equipped, cell, clover or soul.
      expect_only(s, before, changes);
    }
  }
}

TEST(TowerSmash, TheItemLadderAndTheShapesOfTheMessage) {
  struct Case {
    const char* what;
    std::vector<double> draws;  // after the ore draw 0 of a fire tier-3 kind
    const char* message;
    const char* item;  // the item gained, or null
    double crystal;    // Flame Crystal gained
  };
  // Each step of the ladder takes a new draw: up to 80 gives the Jewel, up to 90 the Spirit, up to
  // 99 the Relic, and a third miss gives the God without another draw. In the "relic at 99" row, 2
  // passes the item chance of tier 3, 81 and 91 miss by one, 99 hits, and 9 fails the crystal
  // chance. The comma after an item is expected even when no crystal follows.
  const std::vector<Case> cases{
      {"jewel at 80", {0, 80, 9}, "You gain 3 Iron Ore,#Fire Jewel, ", "ftowersm1", 0},
      {"spirit at 90", {2, 81, 90, 9}, "You gain 3 Iron Ore,#Fire Spirit, ", "ftowersm2", 0},
      {"relic at 99", {2, 81, 91, 99, 9}, "You gain 3 Iron Ore,#Fire Relic, ", "ftowersm3", 0},
      {"god past the ladder", {2, 100, 100, 100, 9}, "You gain 3 Iron Ore,#Fire God, ", "ftowersm4", 0},
      {"neither item nor crystal", {3, 3}, "You gain 3 Iron Ore,#", nullptr, 0},
      {"crystal without item", {3, 2, 3}, "You gain 3 Iron Ore,#3 Flame Crystal", nullptr, 3},
      {"a crystal amount of 0", {3, 0, 0}, "You gain 3 Iron Ore,#0 Flame Crystal", nullptr, 0},
      {"item and crystal", {0, 0, 0, 2}, "You gain 3 Iron Ore,#Fire Jewel, 2 Flame Crystal", "ftowersm1", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState s;
    s.tower(3).p = 2;
    // The fee at tier 3 is 1500, which leaves the 500 expected below, and one of the two copies
    // remains.
    s.gold = 2000;
    ScriptedRandom random;
    random.push(0);
    for (double v : c.draws) random.push(v);
    const auto before = snapshot(s);
    const towers::SmashYield yield = towers::smash(s, random, 3);
    EXPECT_EQ(yield.message, c.message);
    EXPECT_EQ(random.pending(), 0U);
    // Ore and crystal are counted from the snapshot, as this state did not come from empty_stocks.
    // The item below is expected at a plain 1, so it relies on starting at 0.
    std::vector<Change> changes{{"ftower3p", 1}, {"gold", 500}, {"oreo1", before.at("oreo1") + 3},
                                {"crystalm1", before.at("crystalm1") + c.crystal}};
    if (c.item) changes.push_back({c.item, 1});
    expect_only(s, before, changes);
  }
}

TEST(TowerSmash, RefusedWithoutASpareCopyOrTheFee) {
  struct Case {
    const char* what;
    double towertype, spares, gold;
    const char* message;
    double spares_after, gold_after;
  };
  // Code 27 is tier 7, so the fee is 7 x 500 = 3500, and having exactly that is enough. A single
  // copy can be smashed, down to 0. Code 61 lies just past the last kind, and 26.5 must be refused
  // rather than cut down to 26; codes that name no kind get an empty message instead of the
  // "Insufficient" one.
  const Case cases[] = {
      {"exact fee, last copy", 27, 1, 3500, "You gain 7 Iron Ore,#", 0, 0},
      {"one gold short", 27, 1, 3499, "Insufficient tower or gold.", 1, 3499},
      {"no spare copy", 27, 0, 90000, "Insufficient tower or gold.", 0, 90000},
      {"no kind", 0, 1, 90000, "", 1, 90000},
      {"no such kind", 61, 1, 90000, "", 1, 90000},
      {"a fraction of a kind", 26.5, 1, 90000, "", 1, 90000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState s;
    // The copies belong to kind 27 whatever code the row passes, so a refused code can be seen to
    // leave them alone.
    s.tower(27).p = c.spares;
    s.gold = c.gold;
    ScriptedRandom random;
    // The 0 yields (0 + 1) x 7 = 7 ore, and each 9 is not below 7, so both chances miss.
    for (double v : {0, 9, 9}) random.push(v);  // the least ore, no item, no crystal
    const auto before = snapshot(s);
    const towers::SmashYield yield = towers::smash(s, random, c.towertype);
    EXPECT_EQ(yield.message, c.message);
    // A row counts as smashed when it expects to lose a copy; the ore gained and the draws used up
    // follow from that.
    const bool smashed = c.spares_after < c.spares;
    EXPECT_EQ(yield.smashed, smashed);
    std::vector<Change> changes{{"etower7p", c.spares_after}, {"gold", c.gold_after}};
    if (smashed) changes.push_back({"oreo1", before.at("oreo1") + 7});
    expect_only(s, before, changes);
    // A refusal draws nothing.
    EXPECT_EQ(random.pending(), smashed ? 0U : 3U);
  }
}

}  // namespace
}  // namespace fg
