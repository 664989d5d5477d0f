// The DAY selector: single taps step, save and switch the background; a tap on a closed
// briefing only reopens it; a hold repeats without saving; any release ends the hold.
#include "battle/day_selector.hpp"

#include <gtest/gtest.h>

#include "battle/battle_setup.hpp"
#include "battle/briefing_room.hpp"
#include "battle/enemytext.hpp"

namespace fg {
namespace {

using testing::BriefingRoom;

class DaySelector : public BriefingRoom {
 protected:
  // Presses the right arrow and keeps the finger there for `frames` frames, press included.
  void hold_right(int frames) {
    press(kDayRightArrowX, kDaySelectorY);
    t.steps(frames);
  }
};

TEST_F(DaySelector, ATapStepsTheDaySavesItAndShowsItsWorld) {
  state.level = 10;
  enter();
  tap_right();
  EXPECT_EQ(state.level, 11);
  EXPECT_EQ(stored("level"), 11);
  EXPECT_EQ(t->background(), 5);  // the DOJO
  EXPECT_TRUE(right_arrow().visible);  // the flash
  t.steps(3);
  EXPECT_FALSE(right_arrow().visible);
  tap_left();
  EXPECT_EQ(state.level, 10);
  EXPECT_EQ(stored("level"), 10);
  EXPECT_EQ(t->background(), 0);
}

TEST_F(DaySelector, TheDayStaysBetweenOneAndTheLatestDay) {
  enter();
  struct Case { double level, latest; bool right; double after; };
  for (const Case& c : {Case{1, 1, true, 1}, Case{1, 1, false, 1}, Case{40, 40, true, 40},
                        Case{1, 40, false, 1}, Case{39, 40, true, 40},
                        // After the campaign is won the latest day has no day to play.
                        Case{100, 101, true, 100}}) {
    SCOPED_TRACE(::testing::Message() << c.level << " of " << c.latest << (c.right ? " right" : " left"));
    state.level = c.level;
    state.latestlevel = c.latest;
    t->set_background(-1);
    t.steps(5);  // the last flash is over
    c.right ? tap_right() : tap_left();
    EXPECT_EQ(state.level, c.after);
    // Each tap flashes its arrow and sets the background, even at a bound.
    EXPECT_TRUE((c.right ? right_arrow() : left_arrow()).visible);
    EXPECT_EQ(t->background(), campaign_background(c.after));
  }
}

TEST_F(DaySelector, ATapOnAClosedBriefingReopensItWithoutStepping) {
  enter();
  tap_close();
  t.steps(20);
  ASSERT_FALSE(briefing());
  tap_right();
  EXPECT_TRUE(briefing());
  EXPECT_EQ(state.level, 5);
  EXPECT_TRUE(backdrop().visible);
  EXPECT_TRUE(close_button().visible);
  tap_right();
  EXPECT_EQ(state.level, 6);
}

TEST_F(DaySelector, TwoShortTapsASecondApartStepTwoDays) {
  enter();
  tap_right();
  t.steps(30);
  tap_right();
  t.steps(60);
  EXPECT_EQ(state.level, 7);
  EXPECT_EQ(stored("level"), 7);
}

TEST_F(DaySelector, AHoldRepeatsOnePerFrameUpToTheLatestDayWithoutSavingOrSwitching) {
  enter();
  t->set_background(0);
  hold_right(45);  // the hold's timer runs out in the next frame
  EXPECT_EQ(state.level, 5);
  EXPECT_EQ(right_arrow().autoon, 1);
  t.steps(1);
  EXPECT_EQ(right_arrow().auto_, 1);
  EXPECT_EQ(state.level, 6);
  t.steps(9);
  EXPECT_EQ(state.level, 15);
  EXPECT_EQ(t->background(), 0);
  EXPECT_FALSE(stored("level").has_value());
  t.steps(40);
  EXPECT_EQ(state.level, 40);
  EXPECT_TRUE(right_arrow().visible);  // flashing all along
  // The release that ends the repeat makes no step and no save, and then shows the world.
  release(kDayRightArrowX, kDaySelectorY);
  t.steps(1);
  EXPECT_EQ(state.level, 40);
  EXPECT_FALSE(stored("level").has_value());
  EXPECT_EQ(t->background(), campaign_background(40));
  EXPECT_EQ(right_arrow().auto_, 0);
  EXPECT_EQ(right_arrow().autoon, 0);
  // A later single tap saves the day reached.
  tap_left();
  EXPECT_EQ(stored("level"), 39);
}

TEST_F(DaySelector, AnyReleaseCancelsTheHold) {
  enter();
  hold_right(40);
  move(600, 300);
  release(600, 300);  // away from the arrow
  t.steps(1);
  EXPECT_EQ(right_arrow().autoon, 0);
  EXPECT_EQ(right_arrow().alarm[DayArrow::hold], 0);
  // A new hold is timed afresh: 40 more frames are not enough.
  hold_right(40);
  EXPECT_EQ(state.level, 5);
  EXPECT_EQ(right_arrow().auto_, 0);
  release(kDayRightArrowX, kDaySelectorY);
  t.steps(1);
  EXPECT_EQ(state.level, 6);  // only the release's own step
}

TEST_F(DaySelector, AHeldArrowReopensAClosedBriefingAndThenRepeats) {
  enter();
  tap_close();
  t.steps(20);
  hold_right(46);
  EXPECT_TRUE(briefing());
  EXPECT_EQ(state.level, 5);  // the repeat's first frame found no briefing
  t.steps(2);
  EXPECT_EQ(state.level, 7);
}

TEST_F(DaySelector, AVortexRunMovesTheSelectorOutOfView) {
  state.duntype = 4;
  state.dunlevel = 2;
  enter();
  for (const char* kind : {"dayselectobj", "selectleftobj", "selectrightobj"}) {
    SCOPED_TRACE(kind);
    const Object& o = *t->first(kind);
    EXPECT_FALSE(o.visible);
    EXPECT_EQ(o.x, o.xstart + kVortexShift);
  }
  // Hidden objects still take taps, so the arrows must lie wholly right of the view.
  EXPECT_GT(left_arrow().bbox().left, View::kWidth);
  EXPECT_GT(right_arrow().bbox().left, View::kWidth);
  tap_right();
  tap_left();
  EXPECT_EQ(state.level, 5);
  EXPECT_FALSE(stored("level").has_value());
}

TEST_F(DaySelector, ACampaignDayShowsTheLabelAndHidesTheArrows) {
  enter();
  EXPECT_TRUE(t->first("dayselectobj")->visible);
  EXPECT_FALSE(right_arrow().visible);
  EXPECT_FALSE(left_arrow().visible);
  EXPECT_EQ(right_arrow().x, kDayRightArrowX);
}

}  // namespace
}  // namespace fg
