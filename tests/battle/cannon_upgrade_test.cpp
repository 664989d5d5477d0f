// The cannon upgrade panel: the stats' levels, prices and chances; opening and closing under the
// modal guard; selection and the JELLY switch; the timed upgrade frame by frame with its saves;
// the downgrade chain on scripted draws; the level-20 message and the jelly warning backdrop.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "battle/cannon_upgrade.hpp"
#include "battle/cannon_upgrade_stats.hpp"
#include "frame/fades.hpp"
#include "hud_room.hpp"

namespace fg {
namespace {

using testing::HudRoom;

// Checks the stats table by itself, then drives the panel by taps and counted frames. Results are
// read from GameState, from objects' visible flags, which double as the selected or switched-on
// state, and from the stored values. Random draws are queued before the frame that takes them, the
// roll first and the chain after it, so their order decides the outcome. An upgrade runs from its
// tap through 133 frames to the roll and 33 more to its end, and the panel ignores taps until
// then. This lookup returns a reference into kCannonStats, so its address can be compared with
// what selected_cannon_stat returns.
const CannonStat& stat_named(std::string_view button) {
  for (const CannonStat& s : kCannonStats) {
    if (s.button == button) return s;
  }
  throw std::invalid_argument("no such stat");
}

// Each row is checked both ways, from value to level and back: damage 16 is level (16 - 8) / 2 =
// 4, and level 4 gives 16 again. The frate1 value falls as its level rises, from 100 at level 1 to
// 55 at level 19. The comparisons can be exact because the values move in steps of 2, 0.5 or 2.5,
// which a double holds without error.
TEST(CannonStats, LevelAndPriceFollowTheValue) {
  struct Case { const char* button; double value; double level; double price; };
  for (const Case& c : {Case{"damage1", 10, 1, 4}, Case{"damage1", 16, 4, 5}, Case{"damage1", 46, 19, 8},
                        Case{"bspeed1", 2, 1, 4}, Case{"bspeed1", 3, 3, 5},  // 1.5 rounds up
                        Case{"bspeed1", 4, 5, 5}, Case{"bspeed1", 11, 19, 9},
                        Case{"frate1", 100, 1, 4}, Case{"frate1", 77.5, 10, 4}, Case{"frate1", 55, 19, 4},
                        Case{"crirate1", 10, 1, 4}, Case{"crirate1", 46, 19, 8}}) {
    SCOPED_TRACE(::testing::Message() << c.button << " " << c.value);
    const CannonStat& stat = stat_named(c.button);
    EXPECT_EQ(stat_level(stat, c.value), c.level);
    EXPECT_EQ(stat_value(stat, c.level), c.value);
    // The price is asked for by value, not by level. The bspeed1 rows fit 3 plus half the value,
    // rounded: 3 gives 1.5 and so 5, 11 gives 5.5 and so 9. The frate1 rows stay at 4 throughout.
    EXPECT_EQ(stat_price(stat, c.value), c.price);
  }
}

TEST(CannonStats, EveryLevelsChanceMatchesEachStatsOwnFormula) {
  using Formula = double (*)(double);
  // Matched to kCannonStats by index, so a change in the order of that table must be repeated
  // here. Each formula comes down to 105 - 5 * level: at level 18 damage is 44 and 105 - 36 / 2 *
  // 5 = 15, while bspeed1 is 10.5 and 100 - 8.5 * 10 = 15.
  const Formula formulas[] = {
      [](double d) { return 105 - (d - 8) / 2 * 5; }, [](double b) { return 100 - (b - 2) * 10; },
      [](double f) { return (f - 50) * 2; }, [](double c) { return 105 - (c - 8) / 2 * 5; }};
  for (std::size_t i = 0; i < kCannonStats.size(); ++i) {
    for (int level = 1; level <= 20; ++level) {
      SCOPED_TRACE(::testing::Message() << kCannonStats[i].button << " L" << level);
      const double value = stat_value(kCannonStats[i], level);
      EXPECT_EQ(stat_level(kCannonStats[i], value), level);
      EXPECT_DOUBLE_EQ(upgrade_chance(stat_level(kCannonStats[i], value)), formulas[i](value));
      // The formulas still give a chance of 5 at level 20, so the chance cannot tell that the top
      // is reached; that needs its own test.
      EXPECT_EQ(at_top_level(level), level == 20);
    }
  }
}

TEST(CannonStats, DropsBeginAtTheValuesOfTheirThresholds) {
  // drop_from holds levels, while the rows hold the values they stand for. Damage 20, 30 and 40
  // are levels 6, 11 and 16, but bspeed1 4, 7.5 and 10 are levels 5, 12 and 17, so a failure can
  // cost the bullet count a level already at level 5.
  struct Case { const char* button; double first, second, third; };
  for (const Case& c : {Case{"damage1", 20, 30, 40}, Case{"bspeed1", 4, 7.5, 10},
                        Case{"frate1", 87.5, 75, 62.5}, Case{"crirate1", 20, 30, 40}}) {
    SCOPED_TRACE(c.button);
    const CannonStat& stat = stat_named(c.button);
    EXPECT_EQ(stat_value(stat, stat.drop_from[0]), c.first);
    EXPECT_EQ(stat_value(stat, stat.drop_from[1]), c.second);
    EXPECT_EQ(stat_value(stat, stat.drop_from[2]), c.third);
  }
}

class CannonPanel : public HudRoom {
 protected:
  // Runs an upgrade of the selected stat from its tap to its roll.
  void upgrade_to_roll() {
    // The draws must be queued before this runs. A failed ASSERT in here returns from this helper
    // alone, and the calling test goes on.
    tap_kind("upgradebtn");
    ASSERT_EQ(state.unsaved.upgrading2, 1);
    t.steps(static_cast<int>(kTimedActionResultFrames));
    ASSERT_EQ(state.unsaved.upgrading2, 0);
  }
  // Steps the 166 - 133 = 33 frames left after the roll. A test that upgrades again calls this
  // first, since a tap made while upgrading is still 1 does nothing.
  void run_out_the_upgrade() { t.steps(static_cast<int>(kTimedActionEndFrames - kTimedActionResultFrames)); }
};

TEST_F(CannonPanel, TheLeafButtonOpensThePanelWithEveryPartInPlaceAndClosesIt) {
  tap_kind("button_on1");
  EXPECT_EQ(state.unsaved.btnactivate, 1);
  EXPECT_TRUE(t->first("button_on1")->visible);
  struct Placed { const char* kind; double x, y; bool visible; };
  for (const Placed& p : {Placed{"upgrade1", 0, 383, true}, Placed{"damage1", 6, 385, false},
                        Placed{"bspeed1", 70, 385, false}, Placed{"frate1", 134, 385, false},
                        Placed{"crirate1", 198, 385, false}, Placed{"jelly1", 615, 385, false},
                        Placed{"upgradebtn", 680, 385, false}}) {
    SCOPED_TRACE(p.kind);
    ASSERT_EQ(t->count(p.kind), 1);
    const Object& o = *t->first(p.kind);
    EXPECT_EQ(o.x, p.x);
    EXPECT_EQ(o.y, p.y);
    EXPECT_EQ(o.visible, p.visible);
  }
  // Placed before the closing tap, to show that closing destroys the panel's own parts and not
  // everything that was made near them.
  t->create<jellytxtbg1>(kJellyWarningX, kJellyWarningY);
  tap_kind("button_on1");
  EXPECT_EQ(state.unsaved.btnactivate, 0);
  EXPECT_FALSE(t->first("button_on1")->visible);
  for (const char* kind : {"upgrade1", "damage1", "bspeed1", "frate1", "crirate1", "jelly1", "upgradebtn"}) {
    EXPECT_FALSE(t->exists(kind)) << kind;
  }
  EXPECT_TRUE(t->exists("jellytxtbg1")) << "the warning backdrop is not a part of the panel";
}

TEST_F(CannonPanel, TheLeafButtonWaitsForTheTutorialsDialogsOtherPanelsAndTimedActions) {
  struct Case {
    const char* what;
    std::function<void()> set;
    bool opens;
  };
  // Each row changes one thing from a room in which the panel can open. For the toggles and shop
  // button it is the visible flag that counts, not the object's existence, hence the pairs of rows
  // with the same kind shown and hidden.
  const Case cases[] = {
      {"nothing in the way", [] {}, true},
      {"intro tutorial not over", [this] { state.tutorialintro = 8; }, false},
      {"upgrade tutorial before its step 1", [this] { state.tutorialupgrade = 0; }, false},
      {"upgrade tutorial at step 1", [this] { state.tutorialupgrade = 1; }, true},
      {"upgrade tutorial at step 3", [this] { state.tutorialupgrade = 3; }, false},
      {"element tutorial overlay", [this] { stand_in("tutorialelementobj"); }, false},
      {"yes/no dialog", [this] { stand_in("dialogobj"); }, false},
      {"settings dialog", [this] { stand_in("settingdialogobi"); }, false},
      {"sheep info backdrop", [this] { stand_in("infoui"); }, false},
      {"sheep info toggle shown", [this] { stand_in("info1_on", true); }, false},
      {"sheep info toggle hidden", [this] { stand_in("info1_on", false); }, true},
      {"spell panel open", [this] { stand_in("spell_on", true); }, false},
      {"CLOVER panel open", [this] { stand_in("button_on_element", true); }, false},
      {"shop open", [this] { stand_in("ingameshop_btn", true); }, false},
      {"shop closed", [this] { stand_in("ingameshop_btn", false); }, true},
      {"a timed action runs", [this] { state.unsaved.upgrading = 1; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.set();
    tap_kind("button_on1");
    EXPECT_EQ(t->exists("upgrade1"), c.opens);
    EXPECT_EQ(state.unsaved.btnactivate, c.opens ? 1 : 0);
    // Back to a closed panel and nothing in the way.
    for (const char* kind : {"upgrade1", "damage1", "bspeed1", "frate1", "crirate1", "jelly1",
                             "upgradebtn", "tutorialelementobj", "dialogobj", "settingdialogobi",
                             "infoui", "info1_on", "spell_on", "button_on_element", "ingameshop_btn"}) {
      // One room serves every row, so whatever a row creates or sets has to be undone here. A new
      // row with another kind of object needs that kind in the list, or its obstacle would stay in
      // the way of the rows after it.
      t->each(kind, [](Object& o) { o.destroy(); });
    }
    t->first("button_on1")->visible = false;
    state.tutorialintro = 9;
    state.tutorialupgrade = 5;
    state.unsaved.btnactivate = 0;
    state.unsaved.upgrading = 0;
    t.steps(1);
  }
}

TEST_F(CannonPanel, OpeningAtTheTutorialsFirstStepMovesTheTutorialOnAndItsOverlayHoldsTheUpgrade) {
  state.tutorialupgrade = 1;
  Object& overlay = stand_in("tutorialupgradeobj");
  tap_kind("button_on1");
  EXPECT_EQ(overlay.alarm[0], 3);
  // With a stat selected and 15 LEAF against a price of 4, the overlay is the one thing left that
  // can hold the upgrade back.
  tap_kind("damage1");
  tap_kind("upgradebtn");
  EXPECT_EQ(state.upgradestone, 15) << "no upgrade while the overlay exists";
  EXPECT_EQ(state.unsaved.upgrading, 0);
}

TEST_F(CannonPanel, OneStatIsSelectedAtATimeAndClearingItTurnsTheJellySwitchOff) {
  open_panel();
  tap_kind("jelly1");
  EXPECT_FALSE(t->first("jelly1")->visible) << "no switch without a selected stat";
  tap_kind("damage1");
  tap_kind("jelly1");
  EXPECT_TRUE(t->first("jelly1")->visible);
  tap_kind("frate1");
  EXPECT_EQ(selected_cannon_stat(t.world()), &stat_named("frate1"));
  EXPECT_FALSE(t->first("damage1")->visible);
  EXPECT_TRUE(t->first("jelly1")->visible) << "switching stats keeps the switch";
  // A second tap on the selected stat clears it. The tap on frate1 above moved the selection from
  // damage1 without a moment of no selection, which is why the switch survived that one.
  tap_kind("frate1");
  EXPECT_EQ(selected_cannon_stat(t.world()), nullptr);
  EXPECT_FALSE(t->first("jelly1")->visible);
  // A stat is selected again before the switch is tapped, so the refusal can come only from the
  // empty jelly count.
  state.jelly = 0;
  tap_kind("crirate1");
  tap_kind("jelly1");
  EXPECT_FALSE(t->first("jelly1")->visible) << "no switch without a jelly";
}

TEST_F(CannonPanel, ClosingAndReopeningClearsTheSelectionAndTheSwitch) {
  select("bspeed1");
  tap_kind("jelly1");
  // This tap closes the panel and destroys its buttons together with their visible flags;
  // reopening makes new ones, which start hidden.
  tap_kind("button_on1");
  open_panel();
  EXPECT_EQ(selected_cannon_stat(t.world()), nullptr);
  EXPECT_FALSE(t->first("jelly1")->visible);
}

TEST_F(CannonPanel, TheTimedUpgradePaysAtTheTapRollsAt133FramesAndEndsAt166) {
  select("damage1");
  // Level 1 has a chance of 100, so the roll succeeds; the draw is queued because the roll takes
  // one all the same.
  t.random.push(0);
  tap_kind("upgradebtn");
  EXPECT_EQ(state.upgradestone, 11) << "the price of level 1 is taken at the tap";
  EXPECT_EQ(state.unsaved.upgrading, 1);
  EXPECT_EQ(state.unsaved.upgrading2, 1);
  EXPECT_TRUE(t->first("upgradebtn")->visible);
  ASSERT_TRUE(t->exists("upgradebar1"));
  ASSERT_TRUE(t->exists("upgradebarblue1"));
  EXPECT_EQ(t->first("upgradebar1")->x, 224);
  EXPECT_EQ(t->first("upgradebar1")->y, 176);
  EXPECT_EQ(t->first("upgradebarblue1")->x, 241);
  EXPECT_EQ(t->first("upgradebarblue1")->y, 223);
  EXPECT_EQ(t.stored("upgradestone"), std::nullopt) << "nothing is saved before the roll";

  // Stops one frame short of the roll, so that the next single step pins it to frame 133. The
  // steps of 32 and 1 below pin the end to frame 166 in the same way.
  t.steps(132);
  EXPECT_EQ(state.damage, 10);
  EXPECT_EQ(state.unsaved.upgrading2, 1);
  t.steps(1);
  EXPECT_EQ(state.damage, 12);
  EXPECT_EQ(state.unsaved.upgradesuccess, 1);
  EXPECT_EQ(state.unsaved.upgrading2, 0);
  EXPECT_EQ(t.stored("damage"), 12);
  EXPECT_EQ(t.stored("upgradestone"), 11);
  EXPECT_EQ(t.stored("jelly"), 15);
  EXPECT_EQ(t.stored("gold"), 100);

  t.steps(32);
  EXPECT_EQ(state.unsaved.upgrading, 1);
  EXPECT_TRUE(t->exists("upgradebar1"));
  t.steps(1);
  EXPECT_EQ(state.unsaved.upgrading, 0);
  EXPECT_FALSE(t->exists("upgradebar1"));
  EXPECT_FALSE(t->exists("upgradebarblue1"));
  EXPECT_FALSE(t->first("upgradebtn")->visible);
}

TEST_F(CannonPanel, NothingElseOfThePanelActsWhileAnUpgradeRuns) {
  // Enough LEAF for many upgrades, so a second payment would show as 92 and not be hidden by an
  // empty wallet.
  state.upgradestone = 100;
  select("damage1");
  t.random.push(0);
  tap_kind("upgradebtn");
  t.steps(60);
  tap_kind("upgradebtn");
  EXPECT_EQ(state.upgradestone, 96) << "paid once";
  // With the repeated tap on upgradebtn these make five taps, which the step count below allows
  // for as 10 frames, two for each tap: 60 + 10 + 63 = 133.
  tap_kind("bspeed1");
  tap_kind("jelly1");
  tap_kind("damage1");
  tap_kind("button_on1");
  EXPECT_EQ(selected_cannon_stat(t.world()), &stat_named("damage1"));
  EXPECT_FALSE(t->first("jelly1")->visible);
  EXPECT_TRUE(t->exists("upgrade1")) << "the panel stays open";
  // The second tap did not restart the timers: the roll comes 133 frames after the first.
  t.steps(static_cast<int>(kTimedActionResultFrames) - 60 - 10);
  EXPECT_EQ(state.damage, 12);
  EXPECT_EQ(t.random.pending(), 0U);
}

// After a failed roll the first draw is taken at any level: at damage 18 it is used up and costs
// nothing. A 0 there takes a level if the value has reached the first threshold, and a 1 ends the
// chain. The second and third thresholds are then tested against the value as already lowered, and
// a draw is taken for each one still reached. For frate1 a lower value is a higher level, so a
// loss raises it.
TEST_F(CannonPanel, AFailedRollLosesLevelsByTheChainOfFreshDraws) {
  struct Case {
    const char* button;
    double GameState::*stat;
    const char* key;
    double from;
    std::vector<double> draws;  // the roll, then the chain
    double to;
  };
  // Damage 44 with three zeros goes 44, 42, 40, 38: 42 has reached 30 and 40 has reached 40, so
  // both later draws are taken. From 40 it goes to 38 and 36, and 36 is under 40, so the third
  // draw must not be queued.
  const Case cases[] = {
      {"damage1", &GameState::damage, "damage", 18, {100, 0}, 18},  // level 5 is below the first threshold
      {"bspeed1", &GameState::bspeed, "bspeed", 4, {100, 0}, 3.5},   // but level 5 of the bullet count is not
      {"damage1", &GameState::damage, "damage", 44, {100, 1}, 44},  // the chain does not start
      {"damage1", &GameState::damage, "damage", 40, {100, 0, 0}, 36},  // 36 is below 40: no third draw
      {"damage1", &GameState::damage, "damage", 44, {100, 0, 0, 0}, 38},
      {"damage1", &GameState::damage, "damage", 44, {100, 0, 1, 0}, 40},  // the third test still runs
      {"crirate1", &GameState::crirate, "crirate", 30, {100, 0}, 28},       // 28 is below 30: one draw less
      {"frate1", &GameState::frate, "frate", 62.5, {100, 0, 0}, 67.5},
      {"bspeed1", &GameState::bspeed, "bspeed", 10, {100, 0, 0}, 9},  // 9 is below 10
      {"bspeed1", &GameState::bspeed, "bspeed", 11, {100, 0, 0, 0}, 9.5},
  };
  state.upgradestone = 1000;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.button << " from " << c.from);
    state.*c.stat = c.from;
    select(c.button);
    for (double d : c.draws) t.random.push(d);
    upgrade_to_roll();
    EXPECT_EQ(state.unsaved.upgradesuccess, 0);
    EXPECT_EQ(state.*c.stat, c.to);
    EXPECT_EQ(t.random.pending(), 0U) << "each draw is taken, and no more";
    EXPECT_EQ(t.stored(c.key), c.to);
    run_out_the_upgrade();
  }
}

TEST_F(CannonPanel, TheJellySwitchSpendsAJellyAtTheRollAndProtectsTheStat) {
  // Damage 44 is level 18, which has reached the three thresholds, so without the jelly a failure
  // would take chain draws.
  state.damage = 44;
  state.jelly = 2;
  state.upgradestone = 100;
  select("damage1");
  tap_kind("jelly1");
  t.random.push(100);  // fails; no chain is drawn
  upgrade_to_roll();
  EXPECT_EQ(state.damage, 44);
  EXPECT_EQ(state.jelly, 1);
  EXPECT_EQ(t.random.pending(), 0U);
  EXPECT_TRUE(t->first("jelly1")->visible);
  run_out_the_upgrade();

  t.random.push(0);  // succeeds, and still takes the last jelly
  upgrade_to_roll();
  EXPECT_EQ(state.damage, 46);
  EXPECT_EQ(state.jelly, 0);
  EXPECT_EQ(t.stored("jelly"), 0);
  EXPECT_FALSE(t->first("jelly1")->visible) << "off once the jelly has run out";
}

TEST_F(CannonPanel, ASwitchLeftWithoutJellyAtTheRollTurnsOffAndProtectsNothing) {
  state.damage = 44;
  state.upgradestone = 100;
  select("damage1");
  tap_kind("jelly1");
  tap_kind("upgradebtn");
  state.jelly = 0;  // spent elsewhere while the upgrade runs
  // The roll fails, the 0 takes one level from 44 to 42, and the two 1s decline the second and
  // third losses, whose thresholds 30 and 40 are still reached by 42.
  for (double d : {100, 0, 1, 1}) t.random.push(d);
  t.steps(static_cast<int>(kTimedActionResultFrames));
  EXPECT_FALSE(t->first("jelly1")->visible);
  EXPECT_EQ(state.damage, 42);
  EXPECT_EQ(state.jelly, 0);
}

TEST_F(CannonPanel, TheNextUpgradeCostsThePriceOfTheLevelReached) {
  // Damage 14 is level 3 and costs 4; the success makes it 16, level 4, which costs 5. Both the
  // button's need and the drawn price must follow at once, before the upgrade has run out.
  state.damage = 14;
  state.upgradestone = 20;
  select("damage1");
  t.random.push(0);
  upgrade_to_roll();
  EXPECT_EQ(state.damage, 16);
  EXPECT_EQ(t->first_as<upgradebtn>("upgradebtn")->need(stat_named("damage1")), 5);
  EXPECT_EQ(text_at(567, 400), "5");
  run_out_the_upgrade();
  t.random.push(0);
  tap_kind("upgradebtn");
  EXPECT_EQ(state.upgradestone, 20 - 4 - 5);
}

TEST_F(CannonPanel, AStatAtItsTopOrPastItShowsTheMaxMessageAndPaysNothing) {
  // 48 is level 20 and 50 lies past it. Comparisons with NaN are false, so a check written as
  // level >= 20 would let it through to a payment; it has to count as the top.
  for (double top : {48.0, 50.0, std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(top);
    state.damage = top;
    select("damage1");
    tap_kind("upgradebtn");
    EXPECT_EQ(state.unsaved.ginfotext, kMaxLevelText);
    ASSERT_TRUE(t->exists("textbox1"));
    EXPECT_EQ(t->first("textbox1")->x, 224);
    EXPECT_EQ(t->first("textbox1")->y, 176);
    EXPECT_EQ(state.upgradestone, 15);
    EXPECT_EQ(state.unsaved.upgrading, 0);
    // Without this wait the old box would satisfy the next round's check that a message box
    // exists.
    t.steps(40);  // the box expires
    tap_kind("damage1");
  }
}

TEST_F(CannonPanel, TheJellyWarningBackdropComesAtAWarningLevelEvenWithTooLittleLeafAndGoesAtTheRoll) {
  state.damage = 18;
  state.upgradestone = 0;
  select("damage1");
  tap_kind("upgradebtn");
  // Damage 18 is level 5. The backdrop is made before the LEAF is counted, so a tap that cannot
  // pay still brings it up.
  EXPECT_EQ(t->count("jellytxtbg1"), 1);
  EXPECT_EQ(t->first("jellytxtbg1")->x, 380);
  EXPECT_EQ(t->first("jellytxtbg1")->y, 295);
  EXPECT_EQ(state.unsaved.upgrading, 0) << "too little LEAF: nothing else happens";
  tap_kind("button_on1");
  EXPECT_EQ(t->count("jellytxtbg1"), 1) << "it outlives the panel";
  state.upgradestone = 10;
  select("damage1");
  t.random.push(0);
  tap_kind("upgradebtn");
  // Each tap at a warning level adds a backdrop without looking for an earlier one, so the roll
  // has to destroy every instance of the kind, not just the first.
  EXPECT_EQ(t->count("jellytxtbg1"), 2);
  t.steps(static_cast<int>(kTimedActionResultFrames));
  EXPECT_EQ(t->count("jellytxtbg1"), 0);
}

}  // namespace
}  // namespace fg
