// The side buttons: the speed button's four states, the pause message, the gate repair and
// gate upgrade through the yes/no dialog, and both corner buttons keeping to a scrolled view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/side_buttons.hpp"
#include "battle/stage1_layout.hpp"
#include "battle_room.hpp"

namespace fg {
namespace {

using testing::BattleRoom;

class SideButtons : public BattleRoom {
 protected:
  SideButtons() {
    put("mainlifeu", 3);  // a gate of 22
    enter();
  }
  void tap_at(const PathPoint& p) { t.tap(p.x, p.y); }
  void tap_yes() {
    ASSERT_TRUE(t->exists("yesobj"));
    const Box b = t->first("yesobj")->bbox();
    t.tap((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    t.steps(1);  // the asker acts in the frame after Yes
  }
};

TEST_F(SideButtons, SpeedGoesThroughFourStatesAndBack) {
  Object& button = *t->first("speedbtnobj");
  struct Step { int fps; Colour tint; };
  std::vector<Step> seen;
  for (int i = 0; i < 4; ++i) {
    tap_at(stage1::kSpeedButton);
    seen.push_back({t->room_speed(), button.image_blend});
  }
  const std::vector<Step> want{{45, colours::orange}, {60, colours::maroon}, {75, colours::red},
                               {30, colours::white}};
  ASSERT_EQ(seen.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(seen[i].fps, want[i].fps) << i;
    EXPECT_EQ(seen[i].tint, want[i].tint) << i;
  }
  // A panel holding the screen keeps the speed; a new visit starts at normal speed.
  tap_at(stage1::kSpeedButton);
  state.unsaved.btnactivate = 1;
  tap_at(stage1::kSpeedButton);
  EXPECT_EQ(t->room_speed(), 45);
  enter();
  EXPECT_EQ(t->room_speed(), 30);
  EXPECT_EQ(t->first_as<speedbtnobj>("speedbtnobj")->speedstatus, 0);
}

TEST_F(SideButtons, PauseHoldsTheGameUntilResumedAndThenClearsTheOverlays) {
  // The round layout: the pause button in its corner, the settings button gone from it.
  t->first("pausebtnobj")->x += 1000;
  t->first("settingbtnobj")->x += 1000;
  tap_at(stage1::kPauseButton);
  EXPECT_EQ(t->count("darkscreenobj"), 1);
  EXPECT_EQ(t->first("darkscreenobj")->image_alpha, 0.5);
  t.steps(1);
  ASSERT_TRUE(t->message_pending());
  EXPECT_EQ(t->message_text(), "Game Paused. Resume?");
  const long frame = t->frame();
  t.steps(10);
  EXPECT_EQ(t->frame(), frame);  // nothing runs meanwhile
  t->dismiss_message();
  t.steps(1);
  EXPECT_EQ(t->count("darkscreenobj"), 0);
  // With a panel holding the screen the button does nothing.
  state.unsaved.btnactivate = 1;
  tap_at(stage1::kPauseButton);
  t.steps(1);
  EXPECT_FALSE(t->message_pending());
  EXPECT_EQ(t->count("darkscreenobj"), 0);
}

TEST_F(SideButtons, CornerButtonsKeepToTheViewOnceTheSpellBarFollowsIt) {
  t->view().top = 200;
  t.steps(1);
  EXPECT_EQ(t->first("speedbtnobj")->y, stage1::kSpeedButton.y);
  state.unsaved.spellview = 1;
  t.steps(1);
  EXPECT_EQ(t->first("speedbtnobj")->y, 224);
  EXPECT_EQ(t->first("pausebtnobj")->y, 224);
}

TEST_F(SideButtons, AnUndamagedGateIsNotRepaired) {
  state.mainlife = 21.5;  // less than one short of 22
  state.gold = 1000;
  tap_at(stage1::kRepairButton);
  t.steps(1);
  EXPECT_FALSE(t->exists("dialogobj"));
  EXPECT_TRUE(t->exists("textbox1"));
  EXPECT_EQ(state.unsaved.ginfotext, "YOUR GATE IS UNDAMAGED.");
  EXPECT_EQ(state.gold, 1000);
}

TEST_F(SideButtons, RepairCostsTenGoldAnUpgradeLevelWhateverTheDamage) {
  struct Case { double mainlife, gold, life_after, gold_after; const char* message; };
  for (const Case& c : {Case{21, 30, 22, 0, ""},                   // exactly the price
                        Case{2, 45, 22, 15, ""},
                        Case{10, 29, 10, 29, "NOT ENOUGH GOLD."}}) {
    SCOPED_TRACE(c.gold);
    state.mainlife = c.mainlife;
    state.gold = c.gold;
    state.unsaved.ginfotext.clear();
    t->first_as<repairbtn>("repairbtn")->glowing = 1;
    tap_at(stage1::kRepairButton);
    t.steps(1);
    EXPECT_EQ(state.unsaved.dinfotext, "#Repair Gate for 30 gold?");
    tap_yes();
    EXPECT_EQ(state.mainlife, c.life_after);
    EXPECT_EQ(state.gold, c.gold_after);
    EXPECT_EQ(state.unsaved.ginfotext, c.message);
    EXPECT_EQ(t->first_as<repairbtn>("repairbtn")->glowing, c.message[0] == 0 ? 0 : 1);
    // Saved either way.
    EXPECT_EQ(stored("gold"), c.gold_after);
    EXPECT_EQ(stored("mainlife"), c.life_after);
  }
}

TEST_F(SideButtons, AGateUpgradeAtLevelThreeCostsThreeHundredAndRepairsTheGate) {
  state.mainlife = 5;
  state.gold = 300;
  tap_at(stage1::kGateUpgradeButton);
  t.steps(1);
  EXPECT_EQ(state.unsaved.dinfotext, "#Upgrade Gate HP +1 for 300 gold?");
  tap_yes();
  EXPECT_EQ(state.mainlifeupgrade, 4);
  EXPECT_EQ(gate().max_mainlife, 23);
  EXPECT_EQ(state.mainlife, 23);
  EXPECT_EQ(state.gold, 0);
  EXPECT_EQ(stored("mainlifeu"), 4);
  EXPECT_EQ(stored("gold"), 0);
  EXPECT_EQ(stored("mainlife"), 23);
  // Short of the next price (400): nothing changes but the message, and the keys are written.
  state.gold = 399;
  tap_at(stage1::kGateUpgradeButton);
  t.steps(1);
  tap_yes();
  EXPECT_EQ(state.mainlifeupgrade, 4);
  EXPECT_EQ(state.unsaved.ginfotext, "NOT ENOUGH GOLD.");
  EXPECT_EQ(stored("gold"), 399);
}

TEST_F(SideButtons, WithAPanelOpenTheGateButtonsSetTheirCodeButAskNothing) {
  state.mainlife = 5;
  state.unsaved.btnactivate = 1;
  struct Case { PathPoint at; int code; };
  for (const Case& c : {Case{stage1::kRepairButton, 1}, Case{stage1::kGateUpgradeButton, 2}}) {
    SCOPED_TRACE(c.code);
    tap_at(c.at);
    t.steps(1);
    EXPECT_EQ(state.unsaved.yesnofunction, c.code);
    EXPECT_FALSE(t->exists("dialogobj"));
  }
  // With a dialog open they do not even take the tap.
  state.unsaved.btnactivate = 0;
  tap_at(stage1::kRepairButton);
  t.steps(1);
  ASSERT_TRUE(t->exists("dialogobj"));
  tap_at(stage1::kGateUpgradeButton);
  t.steps(1);
  EXPECT_EQ(state.unsaved.yesnofunction, 1);
  EXPECT_EQ(t->count("dialogobj"), 1);
}

TEST_F(SideButtons, TheRepairButtonGlowsWhileTold) {
  repairbtn& button = *t->first_as<repairbtn>("repairbtn");
  button.glowing = 1;
  button.alarm[repairbtn::glow] = 1;
  t.steps(1);
  EXPECT_GT(t->effects().count(), 0);
  EXPECT_EQ(button.alarm[repairbtn::glow], repairbtn::kGlowFrames);
  button.glowing = 0;
  t.steps(31);
  EXPECT_EQ(button.alarm[repairbtn::glow], 0);
}

}  // namespace
}  // namespace fg
