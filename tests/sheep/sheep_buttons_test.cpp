// The sheep info panel's buttons: the grade-up's prices, refusals, cap gains, save and
// visibility; the reset and the talent swap through both questions, their costs and results,
// and a Yes that comes after the panel has closed.
#include <string>
#include <vector>

#include "frame/panels.hpp"
#include "info_panel_field.hpp"
#include "sheep/panel_texts.hpp"

namespace fg {
namespace {

using testing::InfoPanelField;

// The button helpers look the object up by kind at each call and dereference the result, so they
// need an open panel. A reference kept from them must not be used after the panel is closed or
// rebuilt.
class SheepButtons : public InfoPanelField {
 protected:
  upgradesheepbtn& grade_button() { return *t->first_as<upgradesheepbtn>("upgradesheepbtn"); }
  Object& reset_button() { return *t->first("destroysheepbtn"); }
  Object& swap_button() { return *t->first("swapbtnobj"); }
  std::optional<double> stored(std::string_view key) { return t.stored(key); }
  // Both questions answered Yes; each next stage runs in the frame after its Yes.
  void confirm_twice() {
    answer_yes();
    t.steps(1);
    // A failed ASSERT leaves only this helper, not the calling test, which goes on with its own
    // checks.
    ASSERT_TRUE(t->exists("dialogobj"));
    answer_yes();
    t.steps(1);
  }
};

TEST_F(SheepButtons, AGradeUpAtTheCapCostsTheGradePriceAndRaisesTheCap) {
  // 5 x g x g / 2, halves rounded away from zero.
  struct Case { double grade, price; };
  // Grade 3 gives 5 x 9 / 2 = 22.5, paid as 23, and grade 9 gives 5 x 81 / 2 = 202.5, paid as 203.
  // Even grades come out whole, such as 40 for grade 4.
  for (const Case& c : {Case{1, 3}, Case{2, 10}, Case{3, 23}, Case{4, 40}, Case{5, 63}, Case{6, 90},
                        Case{7, 123}, Case{8, 160}, Case{9, 203}}) {
    SCOPED_TRACE(c.grade);
    state.sheep(4) = SheepVars{.level = 12, .levelmax = 12, .exp = 30, .expmax = 720, .grade = c.grade};
    state.whiteclover = c.price;  // exactly the price
    // No panel is opened in this test, so the selection that a toggle's tap would make is set by
    // hand.
    state.unsaved.selectedbase = 4;
    auto& button = t->create<upgradesheepbtn>(kGradeUpX, kGradeUpY);
    // The gain is the draw plus one, so the cap goes from 12 to 15.
    t.random.push(2);  // a gain of 3
    release_over(button);
    EXPECT_EQ(state.whiteclover, 0);
    EXPECT_EQ(state.sheep(4).grade, c.grade + 1);
    EXPECT_EQ(state.sheep(4).levelmax, 15);
    EXPECT_EQ(button.randomlv, 3);
    // Only the cap and the grade change.
    EXPECT_EQ(state.sheep(4).level, 12);
    EXPECT_EQ(state.sheep(4).exp, 30);
    EXPECT_EQ(state.unsaved.ginfotext, "LVL CAP INCREASE BY 3");
    // The save must hold the new grade and the emptied wallet, not the values from before the
    // payment.
    EXPECT_EQ(stored("s4grade"), c.grade + 1);
    EXPECT_EQ(stored("whiteclover"), 0);
    button.destroy();
  }
  EXPECT_EQ(grade_up_price(9), 203);  // the HUD's price line is the price paid
}

// The three cases follow the three refusals: the top grade is refused with clovers to spare, a
// sheep below its cap likewise, and grade 2 costs 10 clovers where only 9 are held.
TEST_F(SheepButtons, ARefusedGradeUpSaysWhyChangesNothingAndStillSaves) {
  struct Case {
    const char* what;
    SheepVars sheep;
    double whiteclover;
    const char* message;
  };
  for (const Case& c : {
           Case{"top grade at the cap", {.level = 30, .levelmax = 30, .expmax = 4500, .grade = 10}, 999,
                "MAX GRADE ATTAINED."},
           Case{"below the cap", {.level = 4, .levelmax = 5, .expmax = 80, .grade = 1}, 999,
                "SHEEP HAS NOT REACH LVL CAP."},
           Case{"a clover short", {.level = 5, .levelmax = 5, .expmax = 125, .grade = 2}, 9,
                "NOT ENOUGH WHITE CLOVER."},
       }) {
    SCOPED_TRACE(c.what);
    state.sheep(2) = c.sheep;
    state.sheep(7).grade = 6;  // another base's values are written too
    state.whiteclover = c.whiteclover;
    state.unsaved.selectedbase = 2;
    auto& button = t->create<upgradesheepbtn>(kGradeUpX, kGradeUpY);
    // A successful draw would be visible in the cap, so the unchanged cap below shows that the
    // drawn gain is thrown away on a refusal.
    t.random.push(4);
    release_over(button);
    EXPECT_EQ(t.random.pending(), 0u);  // the gain is drawn before the tests
    EXPECT_EQ(state.unsaved.ginfotext, c.message);
    EXPECT_EQ(state.sheep(2).grade, c.sheep.grade);
    EXPECT_EQ(state.sheep(2).levelmax, c.sheep.levelmax);
    EXPECT_EQ(state.whiteclover, c.whiteclover);
    // A refusal still writes the save, with the values as they stood before the tap.
    EXPECT_EQ(stored("s2levelmax"), c.sheep.levelmax);
    EXPECT_EQ(stored("s7grade"), 6);
    EXPECT_EQ(stored("whiteclover"), c.whiteclover);
    button.destroy();
  }
}

// The timed action is tested before anything else in the grade-up: no gain is drawn and no message
// appears. The sheep is at its cap with enough clovers, so nothing but the timed action can be the
// reason.
TEST_F(SheepButtons, WhileATimedActionRunsTheGradeUpOnlySaves) {
  state.sheep(1) = SheepVars{.level = 5, .levelmax = 5, .expmax = 125, .grade = 1};
  state.whiteclover = 77;
  state.sheep(9).level = 4;
  state.unsaved.upgrading = 1;
  auto& button = t->create<upgradesheepbtn>(kGradeUpX, kGradeUpY);
  t.random.push(4);
  release_over(button);
  // The queued draw is still there, unlike after the refusals above, which use it up.
  EXPECT_EQ(t.random.pending(), 1u);
  EXPECT_EQ(state.sheep(1).grade, 1);
  EXPECT_EQ(count("textbox1"), 0);
  EXPECT_EQ(stored("whiteclover"), 77);
  EXPECT_EQ(stored("s9level"), 4);  // all nine sheep, as they stand in memory
}

// No draws are queued, so the test checks bounds instead of exact gains. Nine gains of 1 to 5 on a
// cap of 5 give at least 5 + 9 = 14 and at most 5 + 45 = 50.
TEST_F(SheepButtons, NineGradeUpsTakeTheCapFromFiveToBetween14And50) {
  state.sheep(3) = SheepVars{.level = 5, .levelmax = 5, .expmax = 125, .grade = 1};
  // The nine prices add up to 715, so the wallet can never be the reason for a refusal here.
  state.whiteclover = 10000;
  state.unsaved.selectedbase = 3;
  auto& button = t->create<upgradesheepbtn>(kGradeUpX, kGradeUpY);
  for (int i = 0; i < 9; ++i) {
    const double cap = state.sheep(3).levelmax;
    release_over(button);
    const double gain = state.sheep(3).levelmax - cap;
    EXPECT_GE(gain, 1);
    EXPECT_LE(gain, 5);
    // Without this the next tap would find the sheep below its cap and be refused, and the gain
    // would read 0.
    state.sheep(3).level = state.sheep(3).levelmax;  // levelled up to the new cap
  }
  EXPECT_EQ(state.sheep(3).grade, 10);
  EXPECT_GE(state.sheep(3).levelmax, 14);
  EXPECT_LE(state.sheep(3).levelmax, 50);
  // The sheep is at its cap and can pay, so only grade 10 stops this tenth tap.
  release_over(button);
  EXPECT_EQ(state.unsaved.ginfotext, "MAX GRADE ATTAINED.");
}

TEST_F(SheepButtons, TheGradeUpButtonShowsItselfEvery90FramesAtTheCapAndPulses) {
  hire(2, {.level = 5, .levelmax = 5, .expmax = 125, .grade = 10});
  tap_toggle(2);
  upgradesheepbtn& button = grade_button();
  // The button starts hidden even though the sheep is already at its cap; it waits for its first
  // check.
  EXPECT_FALSE(button.visible);
  double lowest = 1, highest = 0;
  // The loop stops at frame 89, one before the check, and gathers the extremes of the pulse while
  // the button is still hidden. The pulse therefore does not depend on visibility.
  for (int frame = 1; frame < 90; ++frame) {
    t.steps(1);
    lowest = std::min(lowest, button.image_alpha);
    highest = std::max(highest, button.image_alpha);
  }
  EXPECT_FALSE(button.visible);
  t.steps(1);
  EXPECT_TRUE(button.visible);  // at the cap, whatever the grade
  EXPECT_NEAR(lowest, 0.5, 0.021);  // it turns once it is below half
  EXPECT_EQ(highest, 1);
  // A cap of 8 puts the level 5 sheep below it. The button learns of this at its next check, 90
  // frames after the first.
  state.sheep(2).levelmax = 8;
  t.steps(90);
  EXPECT_FALSE(button.visible);
}

TEST_F(SheepButtons, AGradeUpThroughThePanelHidesTheCloverIcon) {
  hire(6, {.level = 5, .levelmax = 5, .expmax = 125, .grade = 2});
  // Grade 2 costs exactly 10. The raised cap leaves the sheep below it, which is why the icon must
  // go at once, without waiting for a frame.
  state.whiteclover = 10;
  tap_toggle(6);
  ASSERT_TRUE(icon_shown());
  release_over(grade_button());
  EXPECT_FALSE(icon_shown());
  EXPECT_EQ(state.sheep(6).grade, 3);
}

// The sheep starts with an element, a talent, exp and a raised grade, so every value that the
// reset must put back differs from its fresh value beforehand.
TEST_F(SheepButtons, AResetAfterBothYesReturnsAFreshBasicSheepFor50Clovers) {
  sheepbase& b = hire(5, {.level = 9, .levelmax = 12, .exp = 40, .expmax = 405, .grade = 3, .talent = 7,
                          .talentlevel = 4}, 2);
  // The ice level must be above 0 for the base to build its element; the check on etype below
  // confirms that there is something to reset.
  state.icesheep = 1;
  state.whiteclover = 50;
  tap_toggle(5);
  t.steps(1);
  ASSERT_EQ(b.etype, "Ice");
  ASSERT_TRUE(swap_button().visible);
  release_over(reset_button());  // never shown, and still takes taps
  EXPECT_EQ(state.unsaved.yesnofunction, 3);
  confirm_twice();
  EXPECT_EQ(state.whiteclover, 0);
  const SheepVars& s = state.sheep(5);
  EXPECT_EQ(s.level, 1);
  EXPECT_EQ(s.levelmax, 5);
  EXPECT_EQ(s.exp, 0);
  EXPECT_EQ(s.expmax, 5);
  EXPECT_EQ(s.grade, 1);
  EXPECT_EQ(s.talent, 0);
  EXPECT_EQ(s.talentlevel, 0);
  EXPECT_EQ(state.sheepbase(5), kBasic);
  // The base object's own texts and colour must follow in the same frame as the state, since the
  // panel stays open on the reset sheep.
  EXPECT_EQ(b.etype, "Basic");
  EXPECT_EQ(b.dmg, "0");
  EXPECT_EQ(b.ability, "");
  EXPECT_EQ(b.talent_txt, "");
  EXPECT_EQ(b.image_blend, colours::white);
  // Back at level 1 the swap is no longer offered, though it was visible at level 9.
  EXPECT_FALSE(swap_button().visible);
  EXPECT_EQ(stored("s5level"), 1);
  EXPECT_EQ(stored("s5levelmax"), 5);
  EXPECT_EQ(stored("s5grade"), 1);
  EXPECT_EQ(stored("s5talent"), 0);
  EXPECT_EQ(stored("s5talentlevel"), 0);
  EXPECT_EQ(stored("sheepbase5"), kBasic);
  EXPECT_EQ(stored("whiteclover"), 0);

  // Loaded again, as at a new visit of the battle room.
  GameState fresh;
  // A second state takes the place of the first, so the new base can get its values only from the
  // save and not from memory.
  t->attach(fresh);
  t->create<sheepbase>(500, 250, 5);
  EXPECT_EQ(fresh.sheepbase(5), kBasic);
  EXPECT_EQ(fresh.sheep(5).levelmax, 5);
  EXPECT_EQ(fresh.sheep(5).talent, 0);
  // The local state ends with the test body, before the fixture's world does, so the world is
  // given its own state back.
  t->attach(state);
}

TEST_F(SheepButtons, AResetOrSwapRefusedOrDeclinedChangesNothing) {
  struct Case {
    const char* what;
    const char* button;
    double whiteclover;
    bool second_yes;
    const char* message;
  };
  // Level 6 keeps the swap button visible, which it must be to take taps.
  const SheepVars before{.level = 6, .levelmax = 10, .exp = 3, .expmax = 180, .grade = 2, .talent = 5, .talentlevel = 2};
  for (const Case& c : {Case{"reset with 49", "destroysheepbtn", 49, true, "Not enough white clover"},
                        Case{"swap with 49", "swapbtnobj", 49, true, "Not enough white clover"},
                        Case{"No to the reset's second question", "destroysheepbtn", 500, false, ""},
                        Case{"No to the swap's second question", "swapbtnobj", 500, false, ""}}) {
    SCOPED_TRACE(c.what);
    hire(3, before, 1);
    state.whiteclover = c.whiteclover;
    // The message of the previous case would otherwise remain and fail the cases that expect none.
    state.unsaved.ginfotext.clear();
    tap_toggle(3);
    release_over(*t->first(c.button));
    answer_yes();
    t.steps(1);
    // A wallet of 49, one short of the price, passes both questions, so the refusal comes only
    // after the final Yes.
    if (c.second_yes) {
      answer_yes();
    } else {
      answer_no();
    }
    t.steps(1);
    EXPECT_EQ(state.unsaved.ginfotext, c.message);
    EXPECT_EQ(state.whiteclover, c.whiteclover);
    EXPECT_EQ(state.sheep(3).level, before.level);
    EXPECT_EQ(state.sheep(3).talent, before.talent);
    EXPECT_EQ(state.sheepbase(3), 1);
    // Unlike a refused grade-up, a refused or declined reset or swap writes nothing to the save.
    EXPECT_FALSE(stored("whiteclover").has_value());
    // The tap closes the panel, then the base and its toggle are removed, so the next case's hire
    // does not leave two objects of the same kind.
    tap_toggle(3);
    t->each("sheepbase33", [](Object& o) { o.destroy(); });
    t->each("info3_on", [](Object& o) { o.destroy(); });
    t.steps(1);
  }
}

TEST_F(SheepButtons, ASwapPaysFiftyAndRollsANewTalentWithItsLine) {
  sheepbase& b = hire(8, {.level = 5, .levelmax = 9, .expmax = 125, .grade = 2, .talent = 3, .talentlevel = 1});
  state.whiteclover = 50;
  // The save holds level 5 and memory now level 6, so a save of the whole sheep would show up at
  // the end as a stored 6.
  state.sheep(8).level = 6;  // not saved by the swap
  tap_toggle(8);
  t.steps(1);
  ASSERT_EQ(b.talent_txt, "Greed: Level 1 / 5#3% chance to gain 1 #gold per hit.");
  release_over(swap_button());
  EXPECT_EQ(state.unsaved.yesnofunction, 5);
  answer_yes();
  t.steps(1);
  EXPECT_EQ(state.unsaved.yesnofunction, 6);
  // Not rare, talent 3 again (a roll may repeat the talent), then level 4.
  for (double d : {5.0, 2.0, 50.0, 9.0}) t.random.push(d);
  // The draws are queued just before this Yes, and all four must be gone afterwards: the payment
  // and the roll happen in the frame after it.
  answer_yes();
  t.steps(1);
  EXPECT_EQ(t.random.pending(), 0u);
  EXPECT_EQ(state.whiteclover, 0);
  EXPECT_EQ(state.sheep(8).talent, 3);
  EXPECT_EQ(state.sheep(8).talentlevel, 4);
  // The line is rebuilt with the roll: 3% a level gives 12% at level 4, against 3% before.
  EXPECT_EQ(b.talent_txt, "Greed: Level 4 / 5#12% chance to gain 1 #gold per hit.");
  EXPECT_EQ(stored("s8talent"), 3);
  EXPECT_EQ(stored("s8talentlevel"), 4);
  EXPECT_EQ(stored("whiteclover"), 0);
  EXPECT_EQ(stored("s8level"), 5);  // only the talent and the wallet
}

// The level decides, not the talent: at level 4 the swap button is hidden and ignores the tap. The
// reset button differs, as it takes taps while hidden.
TEST_F(SheepButtons, AHiddenSwapButtonTakesNoTapsEvenWithATalent) {
  hire(4, {.level = 4, .levelmax = 5, .expmax = 80, .grade = 1, .talent = 9, .talentlevel = 3});
  tap_toggle(4);
  release_over(swap_button());
  EXPECT_FALSE(t->exists("dialogobj"));
}

TEST_F(SheepButtons, TheQuestionsWaitForOtherDialogsAndTimedActions) {
  hire(2, {.level = 5, .levelmax = 5, .expmax = 125, .grade = 1});
  state.whiteclover = 500;
  tap_toggle(2);
  // A first question only without another question or a timed action.
  ask_yesno(t.world(), 1);
  release_over(reset_button());
  // The standing question keeps its number, so its answer cannot be taken for the reset's.
  EXPECT_EQ(state.unsaved.yesnofunction, 1);
  answer_no();
  state.unsaved.upgrading = 1;
  release_over(reset_button());
  EXPECT_FALSE(t->exists("dialogobj"));
  // A second question that cannot be asked drops the reset for good.
  state.unsaved.upgrading = 0;
  release_over(reset_button());
  answer_yes();
  // The timed action starts between the first Yes and the frame that would ask the second
  // question, so the reset passes its first stage and is stopped at the next.
  state.unsaved.upgrading = 1;
  t.steps(1);
  EXPECT_FALSE(t->exists("dialogobj"));
  state.unsaved.upgrading = 0;
  // The alarm alone must not be enough. With the reset dropped, no final question was asked, and
  // the request must find nothing to carry out.
  reset_button().alarm[ConfirmedSheepButton::confirmed] = 1;  // a stray request
  t.steps(1);
  EXPECT_EQ(state.whiteclover, 500);
  EXPECT_EQ(state.sheep(2).level, 5);
}

// The wallet holds 500, so a lack of clovers cannot be what prevents the action; the closed panel
// is the only reason.
TEST_F(SheepButtons, AYesAfterThePanelClosedDoesNothingAndSpendsNothing) {
  for (const char* button : {"destroysheepbtn", "swapbtnobj"}) {
    SCOPED_TRACE(button);
    hire(2, {.level = 7, .levelmax = 9, .expmax = 245, .grade = 2, .talent = 1, .talentlevel = 1}, kBasic);
    state.whiteclover = 500;
    tap_toggle(2);
    release_over(*t->first(button));
    answer_yes();
    t.steps(1);
    ASSERT_TRUE(t->exists("dialogobj"));
    // A release in the top strip closes the panel under the final question.
    close_panels_by_release(t.world(), 400, 10);
    // The panel is gone but the question still stands, so its Yes can be tapped and must find no
    // button to act for.
    ASSERT_FALSE(t->exists("infoui"));
    answer_yes();
    t.steps(1);
    EXPECT_EQ(state.whiteclover, 500);
    EXPECT_EQ(state.sheep(2).level, 7);
    EXPECT_EQ(state.sheep(2).talent, 1);
    // The absent entry shows that nothing was written either, not merely that the amount stayed
    // the same.
    EXPECT_FALSE(stored("whiteclover").has_value());
  }
}

// The sheep is fixed before the final answer. Sheep 2 falls to level 1 while sheep 6 keeps level
// 8, and the price is taken once, 500 - 50 = 450.
TEST_F(SheepButtons, TheResetActsOnTheSheepItWasAskedFor) {
  hire(2, {.level = 7, .levelmax = 9, .expmax = 245, .grade = 2});
  hire(6, {.level = 8, .levelmax = 9, .expmax = 320, .grade = 3});
  state.whiteclover = 500;
  tap_toggle(2);
  release_over(reset_button());
  answer_yes();
  t.steps(1);
  state.unsaved.selectedbase = 6;  // whatever moves the selection meanwhile
  answer_yes();
  t.steps(1);
  EXPECT_EQ(state.sheep(2).level, 1);
  EXPECT_EQ(state.sheep(6).level, 8);
  EXPECT_EQ(state.whiteclover, 450);
}

}  // namespace
}  // namespace fg
