// The day clear: when the check clears a day, the day advance and its save, the campaign's end,
// a vortex run's clear, the lost round, the stone notices, the bosses' leftovers, the first
// talents, the tutorials, and the campaign's end screen.
#include "battle/day_clear.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/enemytext.hpp"
#include "battle/side_buttons.hpp"
#include "battle/winroom.hpp"
#include "clouds/enemy.hpp"
#include "frame/game_state.hpp"
#include "round_room.hpp"

namespace fg {
namespace {

using testing::RoundRoom;

TEST_F(RoundRoom, DayOneClearsAtTheFirstCheckAfterItsLastSpawnIfTheCloudsAreGone) {
  enter_day(1, 1);
  tap_start();
  // Frames since the round started; the clouds are shot down as soon as they come.
  long frame = 0, cleared = -1;
  int clouds = 0;
  while (frame < 1000 && cleared < 0) {
    t.steps(1);
    ++frame;
    clouds += t->count("enemy");
    t->each("enemy", [](Object& o) { o.destroy(); });
    if (controller() == nullptr) cleared = frame;
  }
  EXPECT_EQ(clouds, 10);
  // Checks at 500, 560, 620, 680: the tick at 630 found nothing left.
  EXPECT_EQ(cleared, 680);
  EXPECT_EQ(state.level, 2);
  EXPECT_EQ(stored("latestlevel"), 2);
}

TEST_F(RoundRoom, TheDayAdvancesAndTheLatestDayOnlyFromTheLatestDay) {
  struct Case {
    double day, latest;
    double level_after, latest_after;
  };
  for (const Case& c : {Case{17, 17, 18, 18}, Case{5, 12, 6, 12}, Case{12, 12, 13, 13}}) {
    SCOPED_TRACE(c.day);
    enter_day(c.day, c.latest);
    play_round();
    EXPECT_EQ(state.level, c.level_after);
    EXPECT_EQ(state.latestlevel, c.latest_after);
    EXPECT_EQ(stored("level"), c.level_after);
    EXPECT_EQ(stored("latestlevel"), c.latest_after);
    // The gate is not refilled between days; what it has left is saved.
    EXPECT_EQ(stored("mainlife"), state.mainlife);
    // The new day's briefing is open, and the rewards come in the next frame.
    EXPECT_TRUE(t->exists("Enemytext"));
    EXPECT_TRUE(t->first("closeenemybtnobj")->visible);
    EXPECT_EQ(start_button().alarm[startbtnobj::rewards], 1);
    const double gold = state.gold;
    t.steps(1);
    EXPECT_EQ(state.gold, gold + 10 * c.day);
  }
}

TEST_F(RoundRoom, ClearingDayHundredPaysItsRewardsAndEndsTheCampaign) {
  enter_day(100, 100);
  state.playerexpmax = 1000;  // no level-up in the way
  const double gold = state.gold;
  const double clovers = state.whiteclover;
  play_round();
  EXPECT_EQ(t->room_name(), "winroom");
  EXPECT_EQ(stored("level"), 101);
  EXPECT_EQ(stored("latestlevel"), 101);
  // The first clear of the final boss's day: 10 x 100 gold and 2 x 10 white clovers.
  EXPECT_EQ(stored("gold"), gold + 1000);
  EXPECT_EQ(stored("whiteclover"), clovers + 20);
}

TEST_F(RoundRoom, TheFinalBossStandsClearOfTheGateSoItsDayCanBeWon) {
  enter_day(100, 100);
  tap_start();
  const double life = state.mainlife;
  t.steps(190);  // the boss comes at frame 180, at its own place in the field
  ASSERT_TRUE(t->exists("enemy"));
  EXPECT_EQ(gate().gameover, 0);
  EXPECT_EQ(state.mainlife, life);
}

TEST_F(RoundRoom, TheCampaignsEndScreenListensAfterAPauseAndLeadsBackToTheMainPage) {
  enter_day(100, 100);
  play_round();
  ASSERT_EQ(t->room_name(), "winroom");
  t.tap(400, 240);  // a tap of the last round, too soon
  EXPECT_EQ(t->room_name(), "winroom");
  t.steps(static_cast<int>(winpagecontrol::kDeafFrames));
  t.tap(400, 240);
  EXPECT_EQ(t->room_name(), "mainpage");
}

TEST_F(RoundRoom, AVortexClearLeavesTheCampaignAloneAndClearsItsOwnWorldsLeftovers) {
  put("level", 37);
  put("latestlevel", 40);
  enter_vortex(2, 3);
  ASSERT_EQ(state.level, 1);  // a vortex run plays at day 1 in memory
  const int background = t->background();
  tap_start();
  make("tombobj");
  make("tombbossobj");
  make("gun1obj");
  clear_now();
  EXPECT_EQ(state.level, 1);
  EXPECT_EQ(state.latestlevel, 40);
  EXPECT_EQ(stored("level"), 37);
  EXPECT_EQ(stored("latestlevel"), 40);
  EXPECT_EQ(t->background(), background);
  // Its own world's tombs go, another world's gun stays; no stone notice follows.
  EXPECT_FALSE(t->exists("tombobj"));
  EXPECT_FALSE(t->exists("tombbossobj"));
  EXPECT_TRUE(t->exists("gun1obj"));
  EXPECT_EQ(start_button().alarm[startbtnobj::stone_notice], 0);
  // The dungeon's loot comes in the next frame, and the sheep and the gate are saved.
  EXPECT_EQ(start_button().alarm[startbtnobj::rewards], 1);
  EXPECT_EQ(stored("mainlife"), state.mainlife);
}

TEST_F(RoundRoom, ACheckDuringTheDefeatDoesNothing) {
  enter_day(8, 8);
  tap_start();
  t->each("enemy", [](Object& o) { o.destroy(); });
  gate().alarm[lifebox::defeat] = 1;
  t.steps(1);
  ASSERT_EQ(gate().gameover, 1);
  enemycreator1& c = *controller();
  c.countcheck = 1;
  c.alarm[enemycreator1::clear_check] = 1;
  t.steps(1);
  EXPECT_NE(controller(), nullptr);
  EXPECT_EQ(state.level, 8);
  EXPECT_EQ(start_button().alarm[startbtnobj::rewards], 0);
  EXPECT_EQ(stored("level"), 8);
}

TEST_F(RoundRoom, AGateAtZeroWithNoCloudLeftLosesTheRound) {
  enter_day(8, 8);
  tap_start();
  state.mainlife = 0;
  controller()->alarm[enemycreator1::clear_check] = 1;
  t.steps(2);
  EXPECT_EQ(gate().gameover, 1);
  EXPECT_EQ(state.level, 8);
  t.steps(41);
  EXPECT_EQ(t->room_name(), "failpageroom");
}

TEST_F(RoundRoom, TheCheckHoldsTheGateToItsMaximumAndLightsTheRepairButtonWhileDamaged) {
  enter_day(8, 8);
  tap_start();
  repairbtn& repair = *t->first_as<repairbtn>("repairbtn");
  const double most = gate().max_mainlife;
  state.mainlife = most + 3;  // healed past the maximum
  state.unsaved.mobtype = 1;  // a cloud is still out
  t->create<enemy>(850, 45);
  controller()->alarm[enemycreator1::clear_check] = 1;
  t.steps(1);
  EXPECT_EQ(state.mainlife, most);
  EXPECT_EQ(repair.glowing, 0);
  EXPECT_EQ(controller()->alarm[enemycreator1::clear_check], enemycreator1::kCheckFrames);

  state.mainlife = most - 2;
  controller()->alarm[enemycreator1::clear_check] = 1;
  t.steps(1);
  EXPECT_EQ(repair.glowing, 1);
  EXPECT_EQ(repair.alarm[repairbtn::glow], 10);
  EXPECT_NE(controller(), nullptr);  // the cloud holds the clear
}

TEST_F(RoundRoom, ClearingDayOneRevealsTheIceStoneAHundredFramesLater) {
  enter_day(1, 1);
  ASSERT_FALSE(t->exists("icestoneobj"));
  play_round();
  t.steps(99);
  EXPECT_FALSE(t->exists("icestoneobj"));
  t.steps(1);
  ASSERT_TRUE(t->exists("icestoneobj"));
  EXPECT_EQ(t->first("icestoneobj")->x, 90);
  EXPECT_EQ(t->first("icestoneobj")->y, 64);
  EXPECT_EQ(state.unsaved.ginfotext, "Icy Element Stone is revealed!");
  EXPECT_TRUE(t->exists("darkscreenobj"));
  EXPECT_TRUE(t->exists("effectspawn"));
  t.steps(20);
  EXPECT_FALSE(t->exists("darkscreenobj"));
  EXPECT_FALSE(t->exists("effectspawn"));
}

TEST_F(RoundRoom, OnlyTheFirstClearOfABossDayChargesItsStone) {
  struct Case {
    double latest;
    bool charged;
  };
  for (const Case& c : {Case{10, true}, Case{15, false}}) {
    SCOPED_TRACE(c.latest);
    enter_day(10, c.latest);
    ASSERT_EQ(t->first("icestoneobj")->image_alpha, c.charged ? 0.5 : 0.8);
    play_round();
    t.steps(100);
    EXPECT_EQ(t->first("icestoneobj")->image_alpha, 0.8);
    EXPECT_EQ(state.unsaved.ginfotext == "Icy Element Stone is fully Charge!#Tap on it to buy charges.", c.charged);
  }
}

TEST_F(RoundRoom, TheClearRemovesWhatTheDaysBossesLeft) {
  struct Case {
    double day;
    std::vector<std::string> removed, kept;
    bool with_follow3 = true;
  };
  const std::vector<Case> cases{
      {28, {"tombobj", "ancientpower2"}, {"tombobj2", "tombbossobj", "gun1obj"}},
      {30, {"tombobj", "tombobj2", "tombbossobj"}, {"hardenskin"}},
      {60, {"hardenskin", "reflectiveskin", "aliencoreobj"}, {"tombobj"}},
      {80, {"redline2obj", "gun1obj", "gun2obj", "gun3obj", "gun4obj"}, {"draculaobj"}},
      {90, {"draculaobj", "follow1obj", "luciferobj", "follow2obj", "follow3obj", "demonatkobj"}, {"gun1obj"}},
      {90, {}, {"draculaobj", "luciferobj"}, false},
      {93, {"tombobj", "tombobj2", "tombbossobj", "hardenskin", "gun2obj", "draculaobj"}, {}},
      {45, {}, {"tombobj", "gun1obj", "hardenskin"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    enter_day(c.day, c.day);
    tap_start();
    for (const std::string& kind : c.removed) make(kind);
    for (const std::string& kind : c.kept) make(kind);
    if (c.with_follow3 && !t->exists("follow3obj")) make("follow3obj");
    clear_now();
    for (const std::string& kind : c.removed) EXPECT_FALSE(t->exists(kind)) << kind;
    for (const std::string& kind : c.kept) EXPECT_TRUE(t->exists(kind)) << kind;
  }
}

TEST_F(RoundRoom, TheClearRollsFirstTalentsAndSavesEverySheep) {
  put("s3level", 5);
  put("s7level", 5);
  put("s7talent", 2);
  enter_day(6, 6);
  tap_start();
  t.random.push(1);   // base 3: not rare
  t.random.push(6);   // talent 7
  t.random.push(40);  // no level 5
  t.random.push(2);   // level 4
  clear_now();
  EXPECT_EQ(stored("s3talent"), 7);
  EXPECT_EQ(stored("s3talentlevel"), 4);
  EXPECT_EQ(stored("s7talent"), 2);
  EXPECT_EQ(stored("s9talent"), 0);
}

TEST_F(RoundRoom, ClearingTheLastDayOfAWorldShowsTheNextWorld) {
  enter_day(20, 20);
  ASSERT_EQ(t->background(), 5);
  play_round();
  EXPECT_EQ(state.level, 21);
  EXPECT_EQ(t->background(), 6);
  EXPECT_EQ(compose_briefing(state).heading, "Day 21");
}

TEST_F(RoundRoom, TheFirstClearsEndTheIntroAndTheSpellTutorial) {
  put("tutorialintro", 0);
  put("tutorialupgrade", 0);
  enter_day(1, 1);
  ASSERT_TRUE(t->exists("tutorialintroobj"));
  state.tutorialintro = 7;
  play_round();
  EXPECT_EQ(stored("tutorialintro"), 9);
  EXPECT_FALSE(t->exists("tutorialintroobj"));
  EXPECT_TRUE(t->exists("tutorialupgradeobj"));

  put("tutorialupgrade", 5);
  put("tutorialspell", 0);
  enter_day(2, 2);
  tap_start();
  EXPECT_TRUE(t->exists("tutorialspellobj"));
  clear_now();
  EXPECT_FALSE(t->exists("tutorialspellobj"));
  EXPECT_EQ(stored("tutorialspell"), 1);
}

}  // namespace
}  // namespace fg
