// The material texts of the tower panel over tab, kind, level and stage.
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "farm/material_texts.hpp"
#include "frame/game_state.hpp"

namespace fg {
namespace {

// A state whose every count tells where it came from.
GameState counted_state() {
  // Every stock holds a different number, so an expected own text shows which counter was read:
  // 203 is towersm(2, 3), 1005 is bossdrop(5). Keep the numbers distinct when adding a counter.
  GameState s;
  s.oreo(1) = 30;
  s.oreo(2) = 31;
  s.oreo(3) = 32;
  s.firestone = 3;
  s.yellowstone = 4;
  s.greenstone = 5;
  for (int e = 1; e <= kElementCount; ++e) {
    for (int r = 1; r <= kItemRanks; ++r) s.towersm(e, r) = 100 * e + r;
  }
  for (int b = 1; b <= kBossSouls; ++b) s.bossdrop(b) = 1000 + b;
  return s;
}

TEST(MaterialTexts, TableOverTabKindLevelAndStage) {
  struct Case {
    const char* what;
    int tab, code;
    double level, stage;
    const char *names, *use, *own, *cost;
  };
  // Codes run in tens per element, so 57 is element 6, tier 7. An evolution costs 500 per stage
  // for tiers 1 and 4, 2000 for 5 and 8, 5000 for 9 and 10: ice 5 at stage 3 gives 3 * 2000 =
  // 6000. The soul number is the stage plus 0, 2 or 5 over the same groups, so legend 10 at stage
  // 4 reads bossdrop(9).
  const Case cases[] = {
      {"level-up fire 1", 1, 1, 1, 1, "Iron Ore", "10", "30", "50"},
      {"level-up at the cap", 1, 1, 10, 1, "Iron Ore", "100", "30", "500"},
      {"level-up legend 7 at 50", 1, 57, 50, 5, "Legendary Ore", "500", "32", "2500"},
      {"level-up gold", 1, 45, 3, 1, "Gold Ore", "30", "31", "150"},
      {"evolve fire 1 at stage 1", 2, 1, 10, 1, "Fire Jewel##Giant Baby Soul##Spicy Clover", "5##5##1",
       "101##1001##3", "500"},
      {"evolve ice 5 at stage 3", 2, 15, 30, 3, "Ice Relic##Typhoon Zorrik Soul##Spicy Clover", "5##5##3",
       "203##1005##3", "6000"},
      {"evolve dark 9 at stage 1", 2, 39, 10, 1, "Dark Jewel##Alien Core Soul##Gold Clover", "5##5##1",
       "401##1006##4", "5000"},
      {"evolve earth 4 at stage 4", 2, 24, 40, 4, "Earth God##Moon Rider Soul##Spicy Clover", "5##5##4",
       "304##1004##3", "2000"},
      {"evolve legend 10 at stage 4", 2, 60, 40, 4, "Legendary God##Dracula Soul##Legend Clover", "5##5##4",
       "604##1009##5", "20000"},
      {"evolve gold 8 at stage 2", 2, 48, 20, 2, "Gold Spirit##Moon Rider Soul##Gold Clover", "5##5##2",
       "502##1004##4", "4000"},
  };
  GameState s = counted_state();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both fields are set for each case because the cases share one state and fire 1 returns with
    // another level.
    s.tower(c.code).lv = c.level;
    s.tower(c.code).lvlimit = c.stage;
    const std::optional<MaterialTexts> t = upgrade_material_texts(s, c.tab, c.code);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->upgradematerial, c.names);
    EXPECT_EQ(t->useupgradematerial, c.use);
    EXPECT_EQ(t->ownupgradematerial, c.own);
    EXPECT_EQ(t->costupgradematerial, c.cost);
  }
}

TEST(MaterialTexts, NothingWithoutARow) {
  GameState s = counted_state();
  s.tower(3).lvlimit = 5;
  EXPECT_FALSE(upgrade_material_texts(s, 2, 3)) << "no evolution past the last stage";
  // Back to a stage that can evolve, so the empty results below come from the tab or the code
  // alone.
  s.tower(3).lvlimit = 1;
  for (int tab : {0, 3, 4}) EXPECT_FALSE(upgrade_material_texts(s, tab, 3)) << tab;
  for (int code : {0, 61, -4}) {
    EXPECT_FALSE(upgrade_material_texts(s, 1, code)) << code;
    EXPECT_FALSE(smash_material_texts(code)) << code;
  }
  // A damaged level is shown held to its range, a damaged stage writes nothing.
  s.tower(3).lv = 1e300;
  // The stage is 1 here, yet the level is held to 50, not to that stage's cap of 10: 50 * 10 =
  // 500.
  EXPECT_EQ(upgrade_material_texts(s, 1, 3)->useupgradematerial, "500");
  // NaN fails every ordered comparison, so a plain range check can let it through; the evolve
  // texts must still come back empty.
  s.tower(3).lvlimit = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(upgrade_material_texts(s, 2, 3));
}

TEST(MaterialTexts, SmashPreviewByElementAndTier) {
  struct Case {
    int code;
    const char *names, *gain, *rate, *cost;
  };
  // Amounts follow the tier t: t to 5t ore, one item, up to t crystals, 10t% for the last two rows
  // and a cost of 500t. Code 17 is tier 7: 7 - 35, 0 - 7, 70%, 3500. The dark kinds 33 and 40 give
  // up to 5t debris instead.
  for (const Case& c : {
           Case{1, "Iron Ore##Jewel/Spirit/Relic/God##Flame Crystal", "1 - 5##1##0 - 1", "100%##10%##10%", "500"},
           Case{40, "Gold Ore##Jewel/Spirit/Relic/God##Crystal Debris", "10 - 50##1##0 - 50", "100%##100%##100%",
                "5000"},
           Case{33, "Gold Ore##Jewel/Spirit/Relic/God##Crystal Debris", "3 - 15##1##0 - 15", "100%##30%##30%", "1500"},
           Case{17, "Iron Ore##Jewel/Spirit/Relic/God##Aqua Crystal", "7 - 35##1##0 - 7", "100%##70%##70%", "3500"},
           Case{22, "Iron Ore##Jewel/Spirit/Relic/God##Earth Crystal", "2 - 10##1##0 - 2", "100%##20%##20%", "1000"},
           Case{46, "Gold Ore##Jewel/Spirit/Relic/God##Gold Crystal", "6 - 30##1##0 - 6", "100%##60%##60%", "3000"},
           Case{59, "Legendary Ore##Jewel/Spirit/Relic/God##Pure Crystal", "9 - 45##1##0 - 9", "100%##90%##90%",
                "4500"},
       }) {
    SCOPED_TRACE(c.code);
    const std::optional<MaterialTexts> t = smash_material_texts(c.code);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->upgradematerial, c.names);
    EXPECT_EQ(t->useupgradematerial, c.gain);
    EXPECT_EQ(t->ownupgradematerial, c.rate);
    EXPECT_EQ(t->costupgradematerial, c.cost);
  }
}

}  // namespace
}  // namespace fg
