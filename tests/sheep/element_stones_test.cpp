// The element stones in the battle room: where and how the set-up shows them, the refusal of a
// stone not yet usable, the question and the purchase of a charge.
#include <string>

#include <gtest/gtest.h>

#include "../battle/round_room.hpp"
#include "frame/dialog.hpp"
#include "sheep/element_stones.hpp"

namespace fg {
namespace {

using testing::RoundRoom;

class Stones : public RoundRoom {
 protected:
  ElementStone& stone(std::string_view kind) { return *t->first_as<ElementStone>(kind); }
};

TEST_F(Stones, AStoneNotYetUsableShowsItsEnergyLevel) {
  struct Case { double latest; std::string percent; };
  for (const Case& c : {Case{2, "10"}, Case{10, "90"}}) {
    SCOPED_TRACE(c.latest);
    enter_day(1, c.latest);
    ElementStone& ice = stone("icestoneobj");
    EXPECT_EQ(ice.x, 70);
    EXPECT_EQ(ice.y, 90);
    EXPECT_EQ(ice.image_alpha, 0.5);
    EXPECT_FALSE(ice.usable());
    ice.on_release();
    EXPECT_EQ(state.unsaved.ginfotext, "Icy element stone is unusable.#Current energy level " + c.percent + "% is weak.");
    EXPECT_EQ(ice.alarm[ElementStone::question], 0);
  }
}

TEST_F(Stones, AUsableStoneAsksThenSellsOneChargeAtItsPrice) {
  put("gold", 100);
  enter_day(12, 12);
  ElementStone& ice = stone("icestoneobj");
  EXPECT_EQ(ice.image_alpha, 0.8);
  ice.on_release();
  t.steps(1);
  ASSERT_TRUE(t->exists("dialogobj"));
  EXPECT_EQ(state.unsaved.yesnofunction, 111);
  EXPECT_EQ(state.unsaved.dinfotext, "#Buy 1 charge for 100 gold?#1 charge slow 1 enemy by 20%.");
  close_yesno_dialog(t.world());
  t.steps(1);

  for (int purchase = 1; purchase <= 2; ++purchase) {
    SCOPED_TRACE(purchase);
    ice.alarm[ElementStone::purchase] = 1;  // as the dialog's Yes sets it
    t.steps(1);
  }
  // The first is paid with exactly the price; the second falls short and saves the same.
  EXPECT_EQ(state.icharges, 1);
  EXPECT_EQ(state.gold, 0);
  EXPECT_EQ(state.unsaved.ginfotext, "NOT ENOUGH GOLD.");
  EXPECT_EQ(stored("icharges"), 1);
  EXPECT_EQ(stored("gold"), 0);
}

TEST_F(Stones, TheQuestionIsDroppedWhenAnotherDialogOpenedMeanwhile) {
  enter_day(12, 12);
  ElementStone& ice = stone("icestoneobj");
  ice.on_release();
  state.unsaved.yesnofunction = 666;  // another question opened in the same frame
  t->create<dialogobj>(kDialogX, kDialogY);
  t.steps(1);
  EXPECT_EQ(t->count("dialogobj"), 1);
  EXPECT_EQ(state.unsaved.yesnofunction, 666);  // its answer stays the other question's
}

TEST_F(Stones, NoTapActsDuringARoundOrUnderThePanelLock) {
  enter_day(12, 12);
  ElementStone& ice = stone("icestoneobj");
  state.unsaved.btnactivate = 1;
  ice.on_release();
  EXPECT_EQ(ice.alarm[ElementStone::question], 0);
  state.unsaved.btnactivate = 0;
  tap_start();
  ASSERT_NE(controller(), nullptr);
  ice.on_release();
  EXPECT_EQ(ice.alarm[ElementStone::question], 0);
}

}  // namespace
}  // namespace fg
