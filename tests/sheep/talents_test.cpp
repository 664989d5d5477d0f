// The talent table's panel lines, the test of a talent on a hit, the talent roll with a
// scripted and a seeded random source, and the first talent at level 5.
#include "sheep/talents.hpp"

#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "frame/game_state.hpp"
#include "platform/random.hpp"

namespace fg {
namespace {

// Checks what a talent and its level say on the panel, whether a talent acts on a hit, and how a
// first talent is drawn. The first three tests run tables of cases; those that need a random
// source push its draws in the order the code asks for them, then check that none is left over.
// The last test rolls many times from a fixed seed and compares the shares with the exact odds,
// which a few scripted values cannot show.
TEST(TalentText, NameLevelAndTheEffectLinesFigure) {
  struct Case { double talent, level; const char* text; };
  for (const Case& c : {
           Case{0, 0, "Requires Lv 5 Sheep to#unlock random talent#with random skill Lv."},
           Case{1, 3, "Damager: Level 3 / 5#Add 9 DMG"},
           Case{2, 1, "Heal: Level 1 / 5#3% chance to repair #gate by 1 hp"},
           Case{4, 2, "Meteor: Level 2 / 5#2% chance to create #meteor strike."},
           Case{7, 2, "Slayer: Level 2 / 5#Add 10% base damage #every hit."},
           Case{8, 2, "Balloon: Level 2 / 5#0.40% chance to create #balloon per hit."},
           Case{9, 5, "Treasurer: Level 5 / 5#1% chance to create #CHEST per hit."},
           Case{10, 1, "Stomper: Level 1 / 5#1% chance to stun for 3 sec#with 1m AOE."},
           Case{11, 5, "Scholar: Level 5 / 5#25% chance to gain 1 extra #exp per hit."},
           Case{12, 4, "FlameBurst: Level 4 / 5#4% chance to cast duo #flame burst."},
           Case{16, 1, "Ultimate: Level 1 / 5#1% chance to cast #Legend Strike."},
           // A damaged save: a talent outside the table is none, a bad level counts as 0.
           Case{17, 3, "Requires Lv 5 Sheep to#unlock random talent#with random skill Lv."},
           Case{2.5, 3, "Requires Lv 5 Sheep to#unlock random talent#with random skill Lv."},
           Case{5, 9, "DeathBlow: Level 0 / 5#0% chance to deal #extra 20 DMG."},
       }) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(talent_text(c.talent, c.level), c.text);
  }
}

TEST(TalentTest, EachChanceAtItsEdge) {
  struct Case { const char* what; double talent, level; std::vector<double> draws; bool acts; };
  // A talent acts when the draw is at or below its limit. Talent 2 at level 1 has the limit 3 x 1,
  // so 3 acts and 4 does not; talents 8 and 9 at level 5 have 2 x 5 in a thousand, so 10 acts and
  // 11 does not.
  for (const Case& c : {
           Case{"none draws nothing", 0, 0, {}, false},
           Case{"every hit draws nothing", 1, 4, {}, true},
           Case{"percent at 3T", 2, 1, {3}, true},
           Case{"percent above 3T", 2, 1, {4}, false},
           Case{"Scholar at 5T", 11, 3, {15}, true},
           Case{"per thousand at 2T", 8, 5, {10}, true},
           Case{"per thousand above 2T", 9, 5, {11}, false},
       }) {
    SCOPED_TRACE(c.what);
    ScriptedRandom random;
    for (double d : c.draws) random.push(d);
    EXPECT_EQ(talent_acts(talent_row(c.talent), c.level, random), c.acts);
    EXPECT_EQ(random.pending(), 0u);
  }
}

TEST(FirstTalent, ASheepAtLevelFiveWithoutTalentDrawsOneAndItsLevel) {
  struct Case {
    const char* name;
    double level, talent;
    std::vector<double> draws;  // in order: rare or not, talent, then the level chain
    bool rolled;
    double talent_after, talentlevel_after;
  };
  // The talent is its draw plus 1. Levels 5, 4, 3 and 2 are then tried in turn, each with a new
  // draw that must not exceed 4, 9, 19 and 29. In the "level 2" row 5, 10 and 20 each miss by one
  // and 29 passes; when all four miss, the level is 1.
  const std::vector<Case> cases{
      {"rare talent, top level", 5, 0, {0, 15, 4}, true, 16, 5},
      {"common talent, level 4", 5, 0, {3, 10, 5, 9}, true, 11, 4},
      {"level 3", 5, 0, {10, 0, 50, 50, 19}, true, 1, 3},
      {"level 2", 5, 0, {1, 4, 5, 10, 20, 29}, true, 5, 2},
      {"level 1 when every draw fails", 5, 0, {1, 4, 100, 100, 100, 100}, true, 5, 1},
      {"level 6 gets none", 6, 0, {}, false, 0, 0},
      {"a talent already", 5, 3, {}, false, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedRandom random;
    for (double d : c.draws) random.push(d);
    SheepVars sheep;
    // Only these two fields are set, so the talentlevel of 0 expected in the refused rows is the
    // default of SheepVars.
    sheep.level = c.level;
    sheep.talent = c.talent;
    EXPECT_EQ(roll_first_talent(sheep, random), c.rolled);
    EXPECT_EQ(sheep.talent, c.talent_after);
    EXPECT_EQ(sheep.talentlevel, c.talentlevel_after);
    EXPECT_EQ(random.pending(), 0u);
  }
}

TEST(TalentRoll, OverManyRollsTheSpellTalentsAreRareAndHalfTheLevelsAreOne) {
  SeededRandom random(7);
  constexpr int kRolls = 40000;
  std::array<int, kTalentRows> talents{};
  std::array<int, 6> levels{};
  for (int i = 0; i < kRolls; ++i) {
    const TalentDraw d = roll_talent(random);
    // These must be ASSERTs: they end the test before a bad draw could index outside the arrays
    // below.
    ASSERT_GE(d.talent, 1);
    ASSERT_LE(d.talent, 16);
    ASSERT_GE(d.level, 1);
    ASSERT_LE(d.level, 5);
    ++talents[static_cast<std::size_t>(d.talent)];
    ++levels[static_cast<std::size_t>(d.level)];
  }
  int spells = 0;
  for (int talent = 12; talent <= 16; ++talent) spells += talents[static_cast<std::size_t>(talent)];
  // One roll in 11 is rare and picks evenly from 16 talents; the others pick from the first 11.
  // Talents 12 to 16 thus come up in 1/11 x 5/16 = 5/176 of rolls, and talent 1 in 1/11 x 1/16 +
  // 10/11 x 1/11.
  EXPECT_NEAR(spells / double(kRolls), 5.0 / 176, 0.004);  // about 1 in 35
  EXPECT_NEAR(talents[1] / double(kRolls), 1.0 / 176 + 10.0 / 121, 0.006);
  // Level 1 needs four misses among the 101 values from 0 to 100: 96/101 x 91/101 x 81/101 x
  // 71/101 = 0.4828.
  EXPECT_NEAR(levels[1] / double(kRolls), 0.4828, 0.01);
  EXPECT_NEAR(levels[5] / double(kRolls), 5.0 / 101, 0.005);
}

}  // namespace
}  // namespace fg
