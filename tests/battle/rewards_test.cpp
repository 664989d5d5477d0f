// The reward step: the campaign table with the boss path, the level-up, the seven vortex loot
// tables draw by draw, the messages, the music cue and the save burst.
#include <cmath>
#include <string>
#include <vector>

#include "battle/rewards.hpp"
#include "frame/messages.hpp"
#include "frame/savers.hpp"
#include "loot_fixture.hpp"

namespace fg {
namespace {

using testing::PanelStandIn;
using testing::LootField;

// --- the campaign --------------------------------------------------------------------------------

TEST_F(LootField, CampaignRewardsByDayClearedWithTheBossPathOnTenthDaysOnly) {
  // The gold fits ten times the day cleared and the text carries five times that day, so day 7 has
  // 70 in the gold field and 35 in the text. The exp equals the level as the clear left it.
  struct Case {
    double level, latestlevel;  // as the clear left them: the day after the one cleared
    std::vector<double> draws;
    bool boss_day;
    double gold, whiteclover, exp;
    const char* text;
  };
  // A level of 11 stands for day 10 cleared. With the latest day also at 11 this is the first
  // clear, and the clovers come without a draw; with 30 the roll decides, 5 passing and 6 failing.
  // The clovers fit a fifth of the day: 2 for day 10, 10 for day 50, 20 for day 100. The exp is
  // given on a boss day too, even where the text names the clovers in its place.
  for (const Case& c : {
           Case{2, 2, {}, false, 10, 0, 2, "You gain 5 gold & 2 EXP"},
           Case{8, 12, {}, false, 70, 0, 8, "You gain 35 gold & 8 EXP"},
           // Day 10's first clear: the latest day is the one after it.
           Case{11, 11, {}, true, 100, 2, 11, "You gain 50 gold & 2 WhiteClover"},
           // Cleared again: clovers on a roll of 5 or less.
           Case{11, 30, {5}, true, 100, 2, 11, "You gain 50 gold & 2 WhiteClover"},
           Case{11, 30, {6}, true, 100, 0, 11, "You gain 50 gold & 11 EXP"},
           Case{12, 12, {}, false, 110, 0, 12, "You gain 55 gold & 12 EXP"},
           Case{101, 101, {}, true, 1000, 20, 101, "You gain 500 gold & 20 WhiteClover"},
           Case{51, 60, {0}, true, 500, 10, 51, "You gain 250 gold & 10 WhiteClover"},
           // Day 0 (a clear that did not advance the day) is no boss day.
           Case{1, 1, {}, false, 0, 0, 1, "You gain 0 gold & 1 EXP"},
       }) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level << ", latest " << c.latestlevel);
    // The cases share the fixture's random source, so draws left over from a failed case must not
    // reach the next one.
    t.random.clear();
    for (double d : c.draws) t.random.push(d);
    // The call is handed two day numbers and the random source but no state, so it works out the
    // reward and leaves the paying to the reward step.
    const CampaignReward r = campaign_reward(c.level, c.latestlevel, t.random);
    EXPECT_EQ(r.boss_day, c.boss_day);
    EXPECT_EQ(r.gold, c.gold);
    EXPECT_EQ(r.whiteclover, c.whiteclover);
    EXPECT_EQ(r.exp, c.exp);
    EXPECT_EQ(r.text, c.text);
    EXPECT_EQ(t.random.pending(), 0u) << "a draw only on a boss day cleared again";
  }
}

TEST_F(LootField, LevelUpOnlyAbovePlayerexpmaxAndTheSurplusIsDropped) {
  struct Case { double exp, expmax; bool levels; };
  // Exactly 5 of 5 is not enough, 6 is. 400 of 10 would cover many levels but gives one, since the
  // exp falls to 0 instead of keeping the rest.
  for (const Case& c : {Case{5, 5, false}, Case{6, 5, true}, Case{400, 10, true}, Case{0, 5, false}}) {
    SCOPED_TRACE(::testing::Message() << c.exp << " of " << c.expmax);
    GameState s;
    s.playerlevel = 3;
    s.playerexp = c.exp;
    s.playerexpmax = c.expmax;
    s.playerenergy = 2;
    s.playerenergymax = 7;
    s.spacemax = 12;
    s.whiteclover = 1;
    EXPECT_EQ(level_up(s), c.levels);
    EXPECT_EQ(s.playerlevel, c.levels ? 4 : 3);
    EXPECT_EQ(s.playerexp, c.levels ? 0 : c.exp);
    EXPECT_EQ(s.playerexpmax, c.levels ? c.expmax + 5 : c.expmax);
    EXPECT_EQ(s.playerenergymax, c.levels ? 8 : 7);
    // The energy is filled to the raised maximum, from 2 to 8, not to the old 7.
    EXPECT_EQ(s.playerenergy, c.levels ? 8 : 2);
    EXPECT_EQ(s.spacemax, c.levels ? 13 : 12);
    EXPECT_EQ(s.whiteclover, c.levels ? 11 : 1);
  }
}

// Edited numbers in the level-up's keys: one level-up at most, and every value it writes is a
// real, non-negative number; the energy is full at the new maximum.
TEST_F(LootField, HostileLevelUpNumbersGiveOneLevelUpOfRealNumbers) {
  struct Case { double level, exp, expmax, energymax; };
  // The cases put an extreme number into the exp limit, then into the level and the energy maximum
  // from below, then into level, exp and energy maximum from above.
  for (const Case& c : {Case{3, 6, -1e308, 7}, Case{-1e308, 6, 5, -1e308}, Case{1e308, 1e308, 5, 1e308}}) {
    SCOPED_TRACE(::testing::Message() << c.level << " " << c.exp << " " << c.expmax << " " << c.energymax);
    GameState s;
    s.playerlevel = c.level;
    s.playerexp = c.exp;
    s.playerexpmax = c.expmax;
    s.playerenergymax = c.energymax;
    s.whiteclover = -1e308;
    EXPECT_TRUE(level_up(s));
    for (const double v : {s.playerlevel, s.playerexpmax, s.playerenergymax, s.playerenergy, s.whiteclover}) {
      EXPECT_TRUE(std::isfinite(v) && v >= 0) << v;
    }
    EXPECT_EQ(s.playerenergy, s.playerenergymax);
    // A negative balance counts as 0 before the 10 clovers are added; added directly to -1e308
    // they would vanish in rounding.
    EXPECT_EQ(s.whiteclover, 10);
    // The exp is back at 0 and the new limit is not negative, so the test for being above it
    // fails. A limit left at about -1e308 would grant level after level.
    EXPECT_FALSE(level_up(s)) << "a second level-up from the same exp";
  }
}

TEST_F(LootField, FromANewSaveTheThirdDayClearedLevelsUpAndOnlyItsTextIsSeen) {
  state.level = 1;
  state.latestlevel = 1;
  for (int day = 1; day <= 3; ++day) {
    state.level = state.latestlevel = day + 1;  // as the clear leaves them
    // The clears bring 2, 3 and 4 exp. After the second the sum of 5 equals the starting limit,
    // which is not above it, and the third takes it over.
    run_reward_step(t.world());
    if (day < 3) {
      EXPECT_EQ(state.playerlevel, 1);
      EXPECT_EQ(state.unsaved.ginfotext, "You gain " + std::to_string(5 * day) + " gold & " +
                                             std::to_string(day + 1) + " EXP");
    }
  }
  EXPECT_EQ(state.playerlevel, 2);
  EXPECT_EQ(state.playerexp, 0);
  EXPECT_EQ(state.playerexpmax, 10);
  EXPECT_EQ(state.playerenergymax, 6);
  EXPECT_EQ(state.playerenergy, 6);
  EXPECT_EQ(state.spacemax, 11);
  EXPECT_EQ(state.whiteclover, 20);
  EXPECT_EQ(state.gold, 100 + 10 + 20 + 30);
  // Both messages go through one text field, so the level-up text replaces the third day's gain
  // although both boxes were made.
  EXPECT_EQ(state.unsaved.ginfotext, kLevelUpText);
  EXPECT_EQ(t->count("textbox2"), 4);  // one each clear and one more for the level
  for (const char* key : {"playerlevel", "playerexp", "playerexpmax", "playerenergy",
                          "playerenergymax", "spacemax", "whiteclover", "gold"}) {
    // The store must hold the values from after the level-up; a save taken before it would still
    // have the old level, limits and clovers.
    EXPECT_EQ(stored(key), value(key)) << key;
  }
}

TEST_F(LootField, TheBossDayClearCuesTheMusicAndOtherClearsDoNot) {
  struct Case { double level, duntype; double cue; };
  // The last case has the level of a boss clear but is a dungeon run, which must not look at the
  // campaign day. Dungeon 3 pays without a draw, so nothing needs to be scripted for it.
  for (const Case& c : {Case{11, 0, 30}, Case{101, 0, 30}, Case{12, 0, 0}, Case{1, 0, 0}, Case{11, 3, 0}}) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level << ", dungeon " << c.duntype);
    // Each case gets its own sound object, so an alarm set by the case before cannot be taken for
    // a new cue.
    Object& music = t->create<PanelStandIn>(0, 0, "object_soundcontrol");
    state.level = state.latestlevel = c.level;
    state.duntype = c.duntype;
    state.dunlevel = 1;
    run_reward_step(t.world());
    EXPECT_EQ(music.alarm[0], c.cue);
    music.destroy();
  }
}

TEST_F(LootField, EveryClearSavesTheWholeBurstOf65Keys) {
  static_assert(savers::kRewardStep.size() == 65);
  // 0 is a campaign clear and 6 a dungeon run; both must end in the same full save.
  for (double duntype : {0.0, 6.0}) {
    SCOPED_TRACE(duntype);
    testing::TestWorld w;
    GameState s;
    w->attach(s);
    s.level = 5;
    s.duntype = duntype;
    s.dunlevel = 2;
    // Values changed in memory that the step itself does not touch still reach the store.
    s.mainlife = 7;
    s.esslist(15) = 4;
    s.towersm(6, 4) = 2;
    run_reward_step(w.world());
    int written = 0;
    savers::kRewardStep.each([&](KeyId k) {
      // A key missing from the store gives an empty optional, which equals no number, so it is not
      // counted. The world is new in each round, so whatever is found was written by this step.
      written += w.stored(key_name(k)) == slot_of(s, k) ? 1 : 0;
    });
    EXPECT_EQ(written, 65);
    // These two keys are outside the burst, so the step must leave them unwritten.
    EXPECT_FALSE(w.stored("jelly").has_value());
    EXPECT_FALSE(w.stored("upgradestone").has_value());
  }
}

// --- the vortex ----------------------------------------------------------------------------------

// What the draw of number i gives, for i = 0, 1, ...: its text, the key raised and by how much.
struct Outcome {
  std::string text;
  std::string key;
  double raise;
};
// The place of an outcome in the list is the draw that yields it, so the order of the entries is
// part of what is tested.
struct VortexCase {
  int duntype, dunlevel;
  std::vector<Outcome> outcomes;
};

class VortexLoot : public LootField {
 protected:
  // Runs the step for a dungeon with a scripted draw sequence, in a world of its own.
  void expect(int duntype, int dunlevel, std::vector<double> sequence, const Outcome& o) {
    SCOPED_TRACE(::testing::Message() << "dungeon " << duntype << " level " << dunlevel << ": " << o.text);
    testing::TestWorld w;
    GameState s;
    w->attach(s);
    s.duntype = duntype;
    s.dunlevel = dunlevel;
    s.level = 1;
    // A dungeon pays loot and no exp, so the value from before the step must still stand after it.
    const double exp = s.playerexp;
    for (double d : sequence) w.random.push(d);
    const double before = slot_of(s, testing::key_named(o.key));
    run_reward_step(w.world());
    EXPECT_EQ(s.unsaved.ginfotext, o.text);
    EXPECT_EQ(w->count("textbox2"), 1);
    EXPECT_EQ(slot_of(s, testing::key_named(o.key)), before + o.raise);
    // Checked for a raise of 0 as well, so the key must reach the store even when there was no
    // loot.
    EXPECT_EQ(w.stored(o.key), before + o.raise);
    EXPECT_EQ(s.playerexp, exp);
    // An unused draw would mean that the step rolled fewer times than the table says.
    EXPECT_EQ(w.random.pending(), 0u);
  }
  // Each equally likely outcome by its draw.
  void expect_each(const VortexCase& c) {
    for (std::size_t i = 0; i < c.outcomes.size(); ++i) {
      expect(c.duntype, c.dunlevel, {static_cast<double>(i)}, c.outcomes[i]);
    }
  }
};

TEST_F(VortexLoot, EssenceValleyGivesOneOfItsEssences) {
  // Levels 1 to 4 walk the essence list three at a time: level 3 with draw 1 gives number (3 - 1)
  // * 3 + 1 + 1 = 8. Levels 5 and 6 give pairs from numbers 1 to 5 and 6 to 10, and level 7 mixes
  // pairs with singles.
  for (const VortexCase& c : std::vector<VortexCase>{
           {1, 1, {{"1 Fire Essence", "esslist1", 1}, {"1 Ice Essence", "esslist2", 1}, {"1 Earth Essence", "esslist3", 1}}},
           {1, 2, {{"1 Dark Essence", "esslist4", 1}, {"1 Gold Essence", "esslist5", 1}, {"1 Flame Rush", "esslist6", 1}}},
           {1, 3, {{"1 Cold Rush", "esslist7", 1}, {"1 Earth Rush", "esslist8", 1}, {"1 Dark Rush", "esslist9", 1}}},
           {1, 4, {{"1 Gold Rush", "esslist10", 1}, {"1 Legend Essence", "esslist11", 1}, {"1 Legend Rush", "esslist12", 1}}},
           {1, 5, {{"2 Fire Essence", "esslist1", 2}, {"2 Ice Essence", "esslist2", 2}, {"2 Earth Essence", "esslist3", 2},
                   {"2 Dark Essence", "esslist4", 2}, {"2 Gold Essence", "esslist5", 2}}},
           {1, 6, {{"2 Flame Rush", "esslist6", 2}, {"2 Cold Rush", "esslist7", 2}, {"2 Earth Rush", "esslist8", 2},
                   {"2 Dark Rush", "esslist9", 2}, {"2 Gold Rush", "esslist10", 2}}},
           {1, 7, {{"2 Legend Essence", "esslist11", 2}, {"2 Legend Rush", "esslist12", 2}, {"1 Angel Essence", "esslist13", 1},
                   {"1 Devil Essence", "esslist14", 1}, {"1 God Essence", "esslist15", 1}}},
       }) {
    expect_each(c);
  }
}

TEST_F(VortexLoot, ElementalTombGivesOneElementItem) {
  // The item of the rank for fire, ice, earth, dark and gold.
  const auto five = [](const std::string& rank, int n) {
    std::vector<Outcome> out;
    for (const auto& [word, letter] : std::vector<std::pair<std::string, char>>{
             {"Fire", 'f'}, {"Ice", 'w'}, {"Earth", 'e'}, {"Dark", 'd'}, {"Gold", 'g'}}) {
      // The key is put together from letter, stem and rank number; ice goes by w, so its first
      // jewel is wtowersm1.
      out.push_back({"1 " + word + " " + rank, letter + std::string("towersm") + std::to_string(n), 1});
    }
    return out;
  };
  // The list is taken by value and returned with one more outcome at the end, so the legend item
  // is the one for draw 5.
  auto with = [](std::vector<Outcome> v, Outcome o) { v.push_back(o); return v; };
  for (const VortexCase& c : std::vector<VortexCase>{
           {2, 1, five("Jewel", 1)},
           {2, 2, five("Spirit", 2)},
           {2, 3, five("Relic", 3)},
           {2, 4, with(five("Jewel", 1), {"1 Legend Jewel", "ltowersm1", 1})},
           {2, 5, with(five("Spirit", 2), {"1 Legend Spirit", "ltowersm2", 1})},
           {2, 6, with(five("God", 4), {"1 Legend Relic", "ltowersm3", 1})},
           {2, 7, with(five("God", 4), {"1 Legend God", "ltowersm4", 1})},
       }) {
    expect_each(c);
  }
}

TEST_F(VortexLoot, TreasureMapGivesItsChestsWithoutADraw) {
  const std::vector<Outcome> by_level{
      {"1 Bronze Chest", "bronzechest", 1}, {"2 Bronze Chest", "bronzechest", 2},
      {"3 Bronze Chest", "bronzechest", 3}, {"1 Silver Chest", "silverchest", 1},
      {"2 Silver Chest", "silverchest", 2}, {"3 Silver Chest", "silverchest", 3},
      {"1 Gold Chest", "goldchest", 1}};
  // No draw is scripted for these runs, and the table counts from 0 while the levels start at 1.
  for (int level = 1; level <= 7; ++level) expect(3, level, {}, by_level[static_cast<std::size_t>(level - 1)]);
}

TEST_F(VortexLoot, KeeperOfLifeGivesACureTowerOnARollOfItsLevel) {
  for (int level : {1, 4, 7}) {
    const double at = level;
    expect(4, level, {at}, {"1 Cure Tower", "wtower4", 1});
    // One winning roll raises two keys, but each run checks a single key, so the same roll is
    // played again for the second.
    expect(4, level, {at}, {"1 Cure Tower", "wtower4p", 1});
    // One above the level is the lowest whole roll that loses; the win at exactly the level is
    // checked above.
    expect(4, level, {at + 1}, {"No Loot.", "wtower4", 0});
  }
}

TEST_F(VortexLoot, CrystalCaveGivesOneOfThreeMaterials) {
  // Several outcomes differ only in the amount of one key, so the raise tells them apart. Level 4
  // has one outcome of debris and two of crystals; the other levels have two of debris and one
  // crystal.
  for (const VortexCase& c : std::vector<VortexCase>{
           {5, 1, {{"1 Crystal Debris", "crystalm0", 1}, {"2 Crystal Debris", "crystalm0", 2}, {"1 Flame Crystal", "crystalm1", 1}}},
           {5, 2, {{"2 Crystal Debris", "crystalm0", 2}, {"3 Crystal Debris", "crystalm0", 3}, {"1 Aqua Crystal", "crystalm2", 1}}},
           {5, 3, {{"3 Crystal Debris", "crystalm0", 3}, {"5 Crystal Debris", "crystalm0", 5}, {"1 Earth Crystal", "crystalm3", 1}}},
           {5, 4, {{"5 Crystal Debris", "crystalm0", 5}, {"2 Flame Crystal", "crystalm1", 2}, {"2 Aqua Crystal", "crystalm2", 2}}},
           {5, 5, {{"10 Crystal Debris", "crystalm0", 10}, {"15 Crystal Debris", "crystalm0", 15}, {"2 Earth Crystal", "crystalm3", 2}}},
           {5, 6, {{"15 Crystal Debris", "crystalm0", 15}, {"20 Crystal Debris", "crystalm0", 20}, {"1 Gold Crystal", "crystalm4", 1}}},
           {5, 7, {{"20 Crystal Debris", "crystalm0", 20}, {"25 Crystal Debris", "crystalm0", 25}, {"1 Pure Crystal", "crystalm5", 1}}},
       }) {
    expect_each(c);
  }
}

TEST_F(VortexLoot, GoldVaultGivesTheLevelTimesOneToTwoHundred) {
  // The draw is added to 100 and the sum multiplied by the level: 3 * 100 = 300, 3 * 200 = 600,
  // and 7 * 137 = 959.
  expect(6, 3, {0}, {"You Gain 300 Gold.", "gold", 300});
  expect(6, 3, {100}, {"You Gain 600 Gold.", "gold", 600});
  expect(6, 7, {37}, {"You Gain 959 Gold.", "gold", 959});
}

TEST_F(VortexLoot, MiningSiteGivesOneOrMoreOfTheLevelsOre) {
  struct Case { int level; double draw; Outcome o; };
  // The amount is the draw plus one, so a draw of 0 still gives one ore. At level 7 a draw of 9 is
  // held to 5 and gives 6.
  for (const Case& c : {Case{1, 0, {"1 Iron Ore.", "oreo1", 1}}, Case{1, 5, {"6 Iron Ore.", "oreo1", 6}},
                        Case{2, 12, {"13 Iron Ore.", "oreo1", 13}}, Case{3, 20, {"21 Iron Ore.", "oreo1", 21}},
                        Case{4, 0, {"1 Gold Ore.", "oreo2", 1}}, Case{5, 12, {"13 Gold Ore.", "oreo2", 13}},
                        Case{6, 20, {"21 Gold Ore.", "oreo2", 21}}, Case{7, 5, {"6 Legend Ore.", "oreo3", 6}},
                        Case{7, 9, {"6 Legend Ore.", "oreo3", 6}}}) {  // a draw past the range is held to it
    expect(7, c.level, {c.draw}, c.o);
  }
}

TEST_F(VortexLoot, ALevelOutsideOneToSevenGivesNoLoot) {
  // 2.5 must be refused and not cut down to level 2, which would pay two bronze chests.
  for (double level : {0.0, 8.0, 2.5, -1.0}) {
    SCOPED_TRACE(level);
    GameState s;
    EXPECT_EQ(pay_vortex_loot(s, 3, level, t.random), kNoLootText);
    // A new state starts with one bronze chest, so 1 means that nothing was paid.
    EXPECT_EQ(s.bronzechest, 1);
  }
}

}  // namespace
}  // namespace fg
