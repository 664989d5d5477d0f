// The battle tutorials in the real battle room: the set-up's choice, each overlay's steps by taps
// and by the controls it teaches, what waits for them, their saves, the faults that could lock a
// new player, the aiming pointer and the frames' drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/enemytext.hpp"
#include "battle/lifebox.hpp"
#include "battle/round_room.hpp"
#include "battle/startbtnobj.hpp"
#include "clouds/cloud_path.hpp"
#include "clouds/enemy.hpp"
#include "frame/tutorial_frames.hpp"
#include "frame/tutorials.hpp"
#include "platform/headless/recording_canvas.hpp"
#include "frame/timed_action.hpp"
#include "frame/yesno_table.hpp"

namespace fg {
namespace {

using testing::RoundRoom;

// Base 1 and an empty place of the field, in view positions of the unscrolled battle room.
constexpr double kBase1X = 380, kBase1Y = 345;
constexpr double kFieldX = 520, kFieldY = 130;

class Tutorials : public RoundRoom {
 protected:
  // A player at these steps of the battle tutorials (the fixture's save has them all done).
  void at_steps(double intro, double upgrade, double element, double sheep, double spell = 1,
                double sheep2 = 2) {
    put("tutorialintro", intro);
    put("tutorialupgrade", upgrade);
    put("tutorialelement", element);
    put("tutorialsheep", sheep);
    put("tutorialspell", spell);
    put("tutorialsheep2", sheep2);
  }
  void tap_kind(std::string_view kind) {
    const Object* o = t->first(kind);
    ASSERT_NE(o, nullptr) << kind;
    const Box b = o->bbox();
    t.tap((b.left + b.right) / 2 - t->view().left, (b.top + b.bottom) / 2 - t->view().top);
  }
  void tap_field() { t.tap(kFieldX, kFieldY); }
  Object* overlay(std::string_view kind) { return t->first(kind); }
  bool shown(std::string_view kind) {
    const Object* o = t->first(kind);
    return o != nullptr && o->visible;
  }
  bool round_running() { return t->exists("enemycreator1"); }
  void make_overlay(std::string_view kind) {
    if (kind == "tutorialintroobj") t->create<tutorialintroobj>(0, 0);
    if (kind == "tutorialupgradeobj") t->create<tutorialupgradeobj>(0, 0);
    if (kind == "tutorialelementobj") t->create<tutorialelementobj>(0, 0);
    if (kind == "tutorialsheepobj") t->create<tutorialsheepobj>(0, 0);
    if (kind == "tutorialspellobj") t->create<tutorialspellobj>(0, 0);
    if (kind == "tutorialsheep2obj") t->create<tutorialsheep2obj>(0, 0);
    ASSERT_TRUE(t->exists(kind)) << kind;
  }
  // For the tests that look at how an overlay is made: none stands to begin with.
  void destroy_all_overlays() {
    for (const TutorialRow& row : tutorial_rows()) t->each(row.kind, [](Object& o) { o.destroy(); });
  }
};

TEST_F(Tutorials, TheSetUpMakesTheFirstTutorialThatAppliesAndItHoldsTheScreen) {
  struct Case { double intro, upgrade, element, sheep; std::string_view overlay; bool shown; };
  for (const Case& c : {Case{0, 0, 0, 0, "tutorialintroobj", false},
                        Case{8, 5, 6, 4, "tutorialintroobj", false},
                        Case{9, 0, 0, 0, "tutorialupgradeobj", false},
                        Case{9, 3, 0, 0, "", false},
                        Case{9, 5, 0, 0, "tutorialelementobj", true},
                        Case{9, 5, 3, 0, "", false},
                        Case{9, 5, 6, 0, "tutorialsheepobj", true},
                        Case{9, 5, 6, 4, "", false}}) {
    SCOPED_TRACE(c.overlay);
    at_steps(c.intro, c.upgrade, c.element, c.sheep);
    enter();
    int overlays = 0;
    for (const TutorialRow& row : tutorial_rows()) overlays += t->count(row.kind);
    EXPECT_EQ(overlays, c.overlay.empty() ? 0 : 1);
    if (c.overlay.empty()) {
      EXPECT_EQ(state.unsaved.btnactivate, 0);
      continue;
    }
    ASSERT_NE(overlay(c.overlay), nullptr);
    EXPECT_EQ(shown(c.overlay), c.shown);
    EXPECT_EQ(state.unsaved.btnactivate, 1);
  }
}

TEST_F(Tutorials, EachOverlaysFramesAreItsPicturesFramesAndPointAtKindsOfTheGame) {
  for (const TutorialRow& row : tutorial_rows()) {
    SCOPED_TRACE(row.kind);
    const PictureId picture = t->catalog().picture(row.picture);
    ASSERT_NE(picture, kNone);
    EXPECT_EQ(t->catalog().picture_def(picture).frames, static_cast<int>(row.frames.size()));
    // A shown frame says something; a hidden one waits for the tap that shows the next.
    for (const TutorialFrame& f : row.frames) {
      EXPECT_EQ(f.shown, !f.caption.empty());
      if (!f.shown) {
        EXPECT_EQ(f.tap, TutorialTap::next);
      }
    }
  }
}

// --- the intro ---------------------------------------------------------------------------------

TEST_F(Tutorials, TheIntroShowsSevenFramesByTapsAndOnlyThenTheStartButtonStartsTheRound) {
  at_steps(0, 0, 0, 0);
  enter_day(1, 1);
  EXPECT_FALSE(shown("tutorialintroobj"));  // nothing until the first tap
  for (double step = 1; step <= 6; ++step) {
    SCOPED_TRACE(step);
    tap_field();
    t.steps(1);
    EXPECT_EQ(state.tutorialintro, step);
    EXPECT_TRUE(shown("tutorialintroobj"));
  }
  // The seventh tap lands on START: it shows frame 7 and starts nothing.
  tap_start();
  t.steps(1);
  EXPECT_EQ(state.tutorialintro, 7);
  EXPECT_FALSE(round_running());
  EXPECT_EQ(state.unsaved.btnactivate, 1);
  // Taps on the overlay no longer move it; START does.
  tap_field();
  t.steps(2);
  EXPECT_EQ(state.tutorialintro, 7);
  tap_start();
  EXPECT_TRUE(round_running());
  EXPECT_EQ(state.tutorialintro, 8);
  EXPECT_EQ(state.unsaved.btnactivate, 0);
  EXPECT_TRUE(shown("tutorialintroobj"));  // frame 8 through the round
  EXPECT_EQ(stored("tutorialintro"), 0);  // only the end is saved
  // The clear ends the intro and brings the upgrade tutorial, hidden.
  clear_now();
  EXPECT_FALSE(t->exists("tutorialintroobj"));
  EXPECT_EQ(stored("tutorialintro"), 9);
  ASSERT_NE(overlay("tutorialupgradeobj"), nullptr);
  EXPECT_FALSE(shown("tutorialupgradeobj"));
  EXPECT_EQ(state.tutorialupgrade, 0);
}

// A new player's first tap is most often the briefing's x: the frame it shows must not point at
// the briefing it has just closed, nor ask for it to be closed.
TEST_F(Tutorials, TheIntrosFirstFrameFitsAFirstTapThatClosedTheBriefing) {
  at_steps(0, 0, 0, 0);
  enter_day(1, 1);
  tap_kind("closeenemybtnobj");
  t.steps(static_cast<int>(kBriefingFadeFrames) + 1);
  ASSERT_FALSE(t->first("closeenemybtnobj")->visible);
  ASSERT_TRUE(shown("tutorialintroobj"));
  const TutorialFrame& frame = tutorial_frames::kIntro.at(static_cast<std::size_t>(state.tutorialintro));
  EXPECT_EQ(state.tutorialintro, 1);
  if (!frame.target.empty()) {
    const Object* target = t->first(frame.target);
    EXPECT_TRUE(target != nullptr && target->visible) << frame.target;
  }
  RecordingCanvas canvas;
  t->draw(canvas);
  EXPECT_TRUE(canvas.has_text("Welcome to your farm!"));
  EXPECT_FALSE(canvas.has_text("close it"));
}

TEST_F(Tutorials, ADefeatInTheFirstRoundBringsTheIntroBackHiddenAtStepZero) {
  at_steps(0, 0, 0, 0);
  enter_day(1, 1);
  state.tutorialintro = 7;
  tap_start();
  ASSERT_TRUE(round_running());
  state.mainlife = 0;
  gate().alarm[lifebox::defeat] = 1;
  t.steps(45);
  ASSERT_EQ(t->room_name(), "failpageroom");
  enter();
  ASSERT_NE(overlay("tutorialintroobj"), nullptr);
  EXPECT_EQ(state.tutorialintro, 0);
  EXPECT_FALSE(shown("tutorialintroobj"));
  EXPECT_EQ(stored("tutorialintro"), 0);  // only the end is saved
}

// --- the cannon upgrade ------------------------------------------------------------------------

TEST_F(Tutorials, TheUpgradeTutorialWaitsForLeafThenEndsByTapsClosingThePanel) {
  at_steps(9, 0, 0, 0);
  enter();
  tap_field();
  t.steps(1);
  EXPECT_EQ(state.tutorialupgrade, 1);
  EXPECT_TRUE(shown("tutorialupgradeobj"));
  tap_field();  // at step 1 only the LEAF button moves it on
  t.steps(3);
  EXPECT_EQ(state.tutorialupgrade, 1);
  tap_kind("button_on1");
  ASSERT_TRUE(t->exists("upgrade1"));
  t.steps(2);
  EXPECT_EQ(state.tutorialupgrade, 1);
  t.steps(1);
  EXPECT_EQ(state.tutorialupgrade, 2);  // three frames after the opening
  tap_kind("damage1");
  t.steps(1);
  EXPECT_EQ(state.tutorialupgrade, 3);
  // The upgrade button does nothing while the overlay stands; the tap moves the overlay on.
  tap_kind("upgradebtn");
  t.steps(1);
  EXPECT_EQ(state.unsaved.upgrading, 0);
  EXPECT_EQ(state.tutorialupgrade, 4);
  // Neither a tap outside nor the back key closes the panel meanwhile.
  key_back();
  EXPECT_TRUE(t->exists("upgrade1"));
  EXPECT_FALSE(t->exists("dialogobj"));
  tap_field();
  EXPECT_FALSE(t->exists("tutorialupgradeobj"));
  EXPECT_EQ(state.tutorialupgrade, 5);
  EXPECT_EQ(stored("tutorialupgrade"), 5);
  EXPECT_FALSE(t->exists("upgrade1"));
  EXPECT_FALSE(t->exists("upgradebtn"));
  EXPECT_FALSE(shown("button_on1"));
  // The element tutorial follows at once and holds the screen.
  EXPECT_TRUE(shown("tutorialelementobj"));
  EXPECT_EQ(state.tutorialelement, 0);
  EXPECT_EQ(state.unsaved.btnactivate, 1);
}

// --- the element build -------------------------------------------------------------------------

TEST_F(Tutorials, TheElementTutorialGoesThroughCloverFireJellyAndBuild) {
  at_steps(9, 5, 0, 0);
  enter();
  state.jelly = 15;
  state.firestone = 3;
  tap_kind("bigclover1");
  EXPECT_EQ(state.tutorialelement, 1);  // at once
  tap_field();
  t.steps(2);
  EXPECT_EQ(state.tutorialelement, 1);
  tap_kind("firebtn1");
  t.steps(1);
  EXPECT_EQ(state.tutorialelement, 2);
  for (double step : {3.0, 4.0}) {
    tap_field();
    t.steps(1);
    EXPECT_EQ(state.tutorialelement, step - 1);  // two frames after the tap
    t.steps(1);
    EXPECT_EQ(state.tutorialelement, step);
  }
  tap_kind("jelly2");
  t.steps(1);
  EXPECT_EQ(state.tutorialelement, 5);
  tap_kind("buildbtn1");
  EXPECT_EQ(state.tutorialelement, 6);
  EXPECT_EQ(stored("tutorialelement"), 6);
  EXPECT_FALSE(t->exists("tutorialelementobj"));
  t.steps(static_cast<int>(kTimedActionEndFrames));
  EXPECT_EQ(state.firesheep, 1);  // sure with the switch on
  // Closing the panel by its button starts the sheep tutorial.
  tap_kind("bigclover1");
  EXPECT_FALSE(t->exists("elementui1"));
  EXPECT_TRUE(shown("tutorialsheepobj"));
}

TEST_F(Tutorials, OnlyTheButtonOrATapOutsideCloseTheCloverPanelIntoTheSheepTutorial) {
  struct Case { const char* how; std::function<void()> close; bool starts; };
  for (const Case& c : {Case{"its button", [this] { tap_kind("bigclover1"); }, true},
                        Case{"a tap above it", [this] { tap_field(); }, true},
                        Case{"the back key", [this] { key_back(); }, false}}) {
    SCOPED_TRACE(c.how);
    at_steps(9, 5, 6, 0);
    enter();
    destroy_all_overlays();
    tap_kind("bigclover1");
    ASSERT_TRUE(t->exists("elementui1"));
    c.close();
    EXPECT_FALSE(t->exists("elementui1"));
    EXPECT_EQ(t->exists("tutorialsheepobj"), c.starts);
  }
}

// --- the first sheep ---------------------------------------------------------------------------

TEST_F(Tutorials, TheSheepTutorialHiresArmsAndEndsOnTheInfoToggle) {
  at_steps(9, 5, 6, 0);
  enter();
  state.firesheep = 1;
  t.steps(2);
  EXPECT_EQ(state.unsaved.btnactivate, 0);  // two frames after it was made
  t.tap(kBase1X, kBase1Y);
  ASSERT_TRUE(t->exists("dialogobj"));
  t.steps(1);
  EXPECT_EQ(state.tutorialsheep, 1);
  tap_kind("noobj");  // only Yes goes on
  EXPECT_TRUE(t->exists("dialogobj"));
  tap_kind("yesobj");
  t.steps(1);
  EXPECT_EQ(state.sheepbase(1), 7);
  EXPECT_EQ(state.tutorialsheep, 2);
  tap_start();  // no round while it stands
  EXPECT_FALSE(round_running());
  t.tap(kBase1X, kBase1Y);
  EXPECT_EQ(state.sheepbase(1), 1);
  t.steps(1);
  EXPECT_EQ(state.tutorialsheep, 3);
  tap_kind("info1_on");
  EXPECT_EQ(state.tutorialsheep, 4);
  EXPECT_EQ(stored("tutorialsheep"), 4);
  EXPECT_FALSE(t->exists("tutorialsheepobj"));
  ASSERT_TRUE(t->exists("infoui"));  // the same tap opened the sheep's panel
  tap_kind("info1_on");
  tap_start();
  EXPECT_TRUE(round_running());
}

// --- what could lock a new player --------------------------------------------------------------

TEST_F(Tutorials, AnOverlayWhoseStepCanNoLongerBeMetMovesOnToOneThatCan) {
  // The jelly step with too little jelly: on to the build.
  at_steps(9, 5, 0, 0);
  enter();
  tap_kind("bigclover1");
  tap_kind("firebtn1");
  t.steps(1);
  state.jelly = 9;
  state.tutorialelement = 4;
  t.steps(1);
  EXPECT_EQ(state.tutorialelement, 5);

  // The CLOVER panel closed by the back key half way: back to the first step, and CLOVER opens.
  state.tutorialelement = 3;
  key_back();
  ASSERT_FALSE(t->exists("elementui1"));
  t.steps(1);
  EXPECT_EQ(state.tutorialelement, 0);
  tap_kind("bigclover1");
  EXPECT_TRUE(t->exists("elementui1"));
  EXPECT_EQ(state.tutorialelement, 1);

  // The sheep tutorial back with base 1 hired, or already armed.
  struct Case { double base1; double step; };
  for (const Case& c : {Case{0, 0}, Case{7, 2}, Case{1, 3}}) {
    SCOPED_TRACE(c.base1);
    at_steps(9, 5, 6, 0);
    put("sheepbase1", c.base1);
    enter();
    EXPECT_EQ(state.tutorialsheep, c.step);
    EXPECT_TRUE(shown("tutorialsheepobj"));
  }
}

TEST_F(Tutorials, OutOfEnergyAtTheIntrosStartStepTheStartButtonOffersTheRefill) {
  at_steps(0, 0, 0, 0);
  put("whiteclover", 25);
  enter_day(1, 1, 0);
  state.whiteclover = 25;
  // Before its step 7 the intro holds the screen and START asks nothing (the tap moves the
  // intro on, as any tap on it does).
  for (int i = 0; i < 3; ++i) {
    tap_field();
    t.steps(1);
  }
  ASSERT_EQ(state.tutorialintro, 3);
  tap_start();
  t.steps(1);
  EXPECT_FALSE(t->exists("dialogobj"));
  EXPECT_EQ(state.tutorialintro, 4);
  while (state.tutorialintro < 7) {
    tap_field();
    t.steps(1);
  }
  EXPECT_EQ(state.unsaved.btnactivate, 1);
  // At step 7 START is the control the intro asks for: with too little energy it offers the
  // refill, and after Yes it starts the round.
  tap_start();
  ASSERT_TRUE(t->exists("dialogobj"));
  EXPECT_EQ(state.unsaved.yesnofunction, kEnergyRefillCode);
  EXPECT_FALSE(round_running());
  EXPECT_EQ(state.tutorialintro, 7);
  tap_kind("yesobj");
  EXPECT_FALSE(t->exists("dialogobj"));
  EXPECT_EQ(state.playerenergy, state.playerenergymax);
  EXPECT_EQ(state.whiteclover, 5);
  EXPECT_EQ(state.tutorialintro, 7);
  tap_start();
  EXPECT_TRUE(round_running());
  EXPECT_EQ(state.tutorialintro, 8);
  EXPECT_EQ(state.playerenergy, state.playerenergymax - 1);
}

// --- what waits for the tutorials --------------------------------------------------------------

// Each control under the steps and overlays it waits for. The overlay of the case is made first,
// then the steps are written over what it set.
TEST_F(Tutorials, EachControlWorksOnlyAtTheStepsItWaitsFor) {
  struct Steps {
    double intro = 9, upgrade = 5, element = 6, sheep = 4;
  };
  using Act = std::function<bool()>;  // does the control and says whether it acted
  const Act start = [this] { tap_start(); return round_running(); };
  const Act leaf = [this] { tap_kind("button_on1"); return t->exists("upgrade1"); };
  const Act clover = [this] { tap_kind("bigclover1"); return t->exists("elementui1"); };
  const Act shop = [this] { tap_kind("ingameshop_btn"); return t->exists("ingameshop1"); };
  const Act info = [this] { tap_kind("info1_on"); return t->exists("infoui"); };
  const Act hire = [this] { t.tap(kBase1X, kBase1Y); return t->exists("dialogobj"); };
  const Act arm = [this] {
    t.tap(kBase1X, kBase1Y);
    return state.sheepbase(1) == 1;
  };
  // A panel control, with the CLOVER panel open and fire already chosen where it needs it.
  const auto in_clover = [this](std::string_view control, bool fire_chosen) {
    return Act([this, control, fire_chosen] {
      const double step = state.tutorialelement;
      state.tutorialelement = 6;
      tap_kind("bigclover1");
      if (fire_chosen) tap_kind("firebtn1");
      state.tutorialelement = step;
      tap_kind(control);
      const Object* o = t->first(control);
      return o != nullptr && o->visible;
    });
  };
  const auto closed_by_tap = [this](std::string_view opener, std::string_view backdrop) {
    return Act([this, opener, backdrop] {
      const Steps keep{state.tutorialintro, state.tutorialupgrade, state.tutorialelement};
      state.tutorialupgrade = 5;
      state.tutorialelement = 6;
      tap_kind(opener);
      state.tutorialupgrade = keep.upgrade;
      state.tutorialelement = keep.element;
      tap_field();
      return !t->exists(backdrop);
    });
  };
  struct Case {
    const char* control;
    Steps steps;
    std::string_view overlay;  // empty: none
    Act act;
    bool works;
  };
  const Case cases[] = {
      {"start, intro at 6", {6, 0, 0, 0}, "tutorialintroobj", start, false},
      {"start, intro at 7", {7, 0, 0, 0}, "tutorialintroobj", start, true},
      {"start, upgrade overlay", {}, "tutorialupgradeobj", start, false},
      {"start, element overlay", {}, "tutorialelementobj", start, false},
      {"start, sheep overlay", {}, "tutorialsheepobj", start, false},
      {"start, sheep-info overlay", {}, "tutorialsheep2obj", start, false},
      {"start, spell overlay", {}, "tutorialspellobj", start, true},
      {"LEAF, intro at 8", {8, 5, 6, 4}, "", leaf, false},
      {"LEAF, upgrade at 0", {9, 0, 0, 0}, "", leaf, false},
      {"LEAF, upgrade at 1", {9, 1, 0, 0}, "", leaf, true},
      {"LEAF, upgrade at 3", {9, 3, 0, 0}, "", leaf, false},
      {"LEAF, element overlay", {}, "tutorialelementobj", leaf, false},
      {"LEAF, sheep overlay", {}, "tutorialsheepobj", leaf, true},
      {"CLOVER, intro at 8", {8, 5, 6, 4}, "", clover, false},
      {"CLOVER, upgrade overlay", {}, "tutorialupgradeobj", clover, false},
      {"CLOVER, element at 0", {9, 5, 0, 0}, "", clover, true},
      {"CLOVER, element at 3", {9, 5, 3, 0}, "", clover, false},
      {"fire, element at 1", {9, 5, 1, 0}, "", in_clover("firebtn1", false), true},
      {"fire, element at 2", {9, 5, 2, 0}, "", in_clover("firebtn1", false), false},
      {"ice, element at 1", {9, 5, 1, 0}, "", in_clover("icebtn1", false), false},
      {"ice, element at 6", {}, "", in_clover("icebtn1", false), true},
      {"JELLY, element at 4", {9, 5, 4, 0}, "", in_clover("jelly2", true), true},
      {"JELLY, element at 3", {9, 5, 3, 0}, "", in_clover("jelly2", true), false},
      {"BUILD, element at 5", {9, 5, 5, 0}, "", in_clover("buildbtn1", true), true},
      {"BUILD, element at 4", {9, 5, 4, 0}, "", in_clover("buildbtn1", true), false},
      {"shop, intro at 8", {8, 5, 6, 4}, "", shop, false},
      {"shop, upgrade overlay", {}, "tutorialupgradeobj", shop, false},
      {"shop, element overlay", {}, "tutorialelementobj", shop, false},
      {"shop, sheep overlay", {}, "tutorialsheepobj", shop, true},
      {"info, intro at 8", {8, 5, 6, 4}, "", info, false},
      {"info, intro at 9", {}, "", info, true},
      {"hire, sheep at 0", {9, 5, 6, 0}, "", hire, true},
      {"hire, sheep at 1", {9, 5, 6, 1}, "", hire, false},
      {"hire, sheep at 3", {9, 5, 6, 3}, "", hire, false},
      {"hire, sheep at 4", {}, "", hire, true},
      {"arm, sheep at 2", {9, 5, 6, 2}, "", arm, true},
      {"arm, sheep at 3", {9, 5, 6, 3}, "", arm, false},
      {"arm, sheep at 4", {}, "", arm, true},
      {"cannon panel closed by a tap, upgrade at 4", {9, 4, 6, 4}, "", closed_by_tap("button_on1", "upgrade1"), false},
      {"cannon panel closed by a tap, upgrade at 5", {}, "", closed_by_tap("button_on1", "upgrade1"), true},
      {"CLOVER panel closed by a tap, element at 5", {9, 5, 5, 4}, "", closed_by_tap("bigclover1", "elementui1"), false},
      {"CLOVER panel closed by a tap, element at 6", {}, "", closed_by_tap("bigclover1", "elementui1"), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    at_steps(9, 5, 6, 4);
    // Base 1 is empty for the hire, hired for the rest.
    put("sheepbase1", std::string_view(c.control).starts_with("hire") ? 0 : 7);
    enter_day(2, 2);
    state.firesheep = 1;
    destroy_all_overlays();
    if (!c.overlay.empty()) make_overlay(c.overlay);
    state.tutorialintro = c.steps.intro;
    state.tutorialupgrade = c.steps.upgrade;
    state.tutorialelement = c.steps.element;
    state.tutorialsheep = c.steps.sheep;
    state.unsaved.btnactivate = 0;  // as after the overlays' first frames
    state.jelly = 15;
    state.firestone = 10;
    state.gold = 5000;
    EXPECT_EQ(c.act(), c.works);
  }
}

// --- the spell bar and the sheep info ----------------------------------------------------------

TEST_F(Tutorials, TheSpellOverlayStandsThroughTheRoundAfterTheSheepTutorial) {
  struct Case { double sheep, spell; bool made; };
  for (const Case& c : {Case{4, 0, true}, Case{3, 0, false}, Case{4, 1, false}}) {
    SCOPED_TRACE(c.sheep * 10 + c.spell);
    at_steps(9, 5, 6, c.sheep, c.spell);
    enter_day(2, 2);
    destroy_all_overlays();
    tap_start();
    ASSERT_TRUE(round_running());
    EXPECT_EQ(shown("tutorialspellobj"), c.made);
    t.steps(100);
    EXPECT_EQ(shown("tutorialspellobj"), c.made);
    clear_now();
    EXPECT_FALSE(t->exists("tutorialspellobj"));
    EXPECT_EQ(stored("tutorialspell"), c.made ? 1 : c.spell);
  }
}

TEST_F(Tutorials, TheSheepInfoTutorialComesAtAClearWithBaseOneAtExactlyLevelFive) {
  for (double level : {4.0, 6.0}) {
    at_steps(9, 5, 6, 4, 1, 0);
    enter_day(3, 3);
    state.sheep(1).level = level;
    play_round();
    EXPECT_FALSE(t->exists("tutorialsheep2obj")) << level;
  }
  at_steps(9, 5, 6, 4, 1, 0);
  put("sheepbase1", 1);
  enter_day(3, 3);
  state.sheep(1).level = 5;
  play_round();
  ASSERT_TRUE(shown("tutorialsheep2obj"));
  tap_field();  // at step 0 only the info toggle moves it on
  tap_start();
  EXPECT_FALSE(round_running());
  EXPECT_EQ(state.tutorialsheep2, 0);
  tap_kind("info1_on");
  t.steps(1);
  EXPECT_EQ(state.tutorialsheep2, 1);
  tap_field();
  EXPECT_FALSE(t->exists("tutorialsheep2obj"));
  EXPECT_EQ(stored("tutorialsheep2"), 2);
  tap_kind("info1_on");  // the panel the toggle opened closes
  tap_start();
  EXPECT_TRUE(round_running());
}

// --- the aiming pointer ------------------------------------------------------------------------

TEST_F(Tutorials, TheAimingPointerStandsOnTheFirstCloudOfDayOnesRoundsForTenSeconds) {
  enter_day(1, 1);
  tap_start();
  ASSERT_EQ(t->count("fingermoving"), 1);
  t.steps(60);
  const Object* pointer = t->first("fingermoving");
  const Object* cloud = t->first("enemy");
  ASSERT_NE(pointer, nullptr);
  ASSERT_NE(cloud, nullptr);
  t.steps(1);
  // It stands where the cloud stood before this frame's motion.
  EXPECT_NEAR(pointer->x, t->first("enemy")->x, 5);
  EXPECT_NEAR(pointer->y, t->first("enemy")->y, 5);
  t.steps(static_cast<int>(fingermoving::kLifeFrames) - 62);
  EXPECT_EQ(t->count("fingermoving"), 1);
  t.steps(2);
  EXPECT_EQ(t->count("fingermoving"), 0);
  // Not on day 2, nor in a vortex run, which plays as day 1.
  clear_now();
  tap_start();
  EXPECT_EQ(t->count("fingermoving"), 0);
}

TEST_F(Tutorials, AVortexRunOnDayOneShowsNoAimingPointer) {
  enter_vortex(1, 1);
  state.playerenergy = 10;
  tap_start();
  ASSERT_TRUE(round_running());
  EXPECT_EQ(t->count("fingermoving"), 0);
}

// --- drawing -----------------------------------------------------------------------------------

// The boxes of what one object draws (texts left out), in room units.
class BoxCanvas final : public Canvas {
 public:
  explicit BoxCanvas(const Catalog& catalog) : catalog_(catalog) {}
  std::vector<Box> boxes;

  void begin_frame(const View&, Colour) override {}
  void end_frame() override {}
  void picture(PictureId pic, int, double x, double y, double xscale, double yscale, double, Colour,
               double) override {
    const PictureDef& d = catalog_.picture_def(pic);
    const double left = xscale < 0 ? x - (d.width - d.origin_x) * -xscale : x - d.origin_x * xscale;
    const double top = y - d.origin_y * std::abs(yscale);
    boxes.push_back({left, top, left + d.width * std::abs(xscale), top + d.height * std::abs(yscale)});
  }
  void picture_stretched(PictureId, int, double x, double y, double width, double height, Colour,
                         double) override {
    boxes.push_back({x, y, x + width, y + height});
  }
  void rectangle(double x1, double y1, double x2, double y2, Colour, double, bool) override {
    boxes.push_back({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
  }
  void circle(double x, double y, double r, Colour, double, bool) override {
    boxes.push_back({x - r, y - r, x + r, y + r});
  }
  void line(double x1, double y1, double x2, double y2, Colour, double, double) override {
    boxes.push_back({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
  }
  void text(double, double, std::string_view, const TextStyle&) override {}

 private:
  const Catalog& catalog_;
};

bool overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The captions that stand during a round ask the player to tap the clouds (or the field), so
// they must not hide the clouds coming in on the top lane, their HP bars, or the pause and speed
// buttons.
TEST_F(Tutorials, TheRoundsCaptionsLeaveTheTopLanesCloudsAndTheCornerButtonsInSight) {
  struct Case {
    const char* overlay;
    double intro, spell, day;
  };
  for (const Case& c : {Case{"tutorialintroobj", 0, 1, 1}, Case{"tutorialspellobj", 9, 0, 2}}) {
    SCOPED_TRACE(c.overlay);
    at_steps(c.intro, 5, 6, 4, c.spell);
    enter_day(c.day, c.day);
    if (c.intro == 0) state.tutorialintro = tutorial_step::kIntroStart;  // START is the next step
    tap_start();
    ASSERT_TRUE(round_running());
    for (int frame = 0; frame < 900 && !t->exists("enemy"); ++frame) t.steps(1);
    ASSERT_TRUE(shown(c.overlay));
    BoxCanvas drawn(t->catalog());
    overlay(c.overlay)->on_draw(drawn);
    ASSERT_FALSE(drawn.boxes.empty());
    const Box caption = drawn.boxes.front();
    EXPECT_GE(caption.top, 0);
    for (const char* button : {"pausebtnobj", "speedbtnobj"}) {
      EXPECT_FALSE(overlap(caption, t->first(button)->bbox())) << button;
    }
    // A cloud at points all along the top lane, in sight of the caption's whole width.
    const PathPoint from = kCloudPathPoints.at(1), to = kCloudPathPoints.at(2);
    Object* cloud = t->first("enemy");
    ASSERT_NE(cloud, nullptr);
    for (double x = to.x; x <= from.x; x += 20) {
      cloud->x = x;
      cloud->y = to.y;
      BoxCanvas cloud_drawn(t->catalog());
      cloud->on_draw(cloud_drawn);
      ASSERT_FALSE(cloud_drawn.boxes.empty());
      for (const Box& b : cloud_drawn.boxes) EXPECT_FALSE(overlap(caption, b)) << "cloud at x " << x;
    }
  }
}

TEST_F(Tutorials, AFrameWritesItsCaptionAndPointsAtItsTarget) {
  at_steps(0, 0, 0, 0);
  enter();
  RecordingCanvas canvas;
  t->draw(canvas);
  EXPECT_FALSE(canvas.has_text("Welcome"));  // hidden at step 0
  tap_field();
  t.steps(1);
  t->draw(canvas);
  EXPECT_TRUE(canvas.has_text("Welcome to your farm!"));
  EXPECT_TRUE(canvas.has_text("Tap to go on."));
  // Without its target (the cannon, at step 3) the frame shows the caption alone.
  tap_field();
  tap_field();
  t.steps(1);
  ASSERT_EQ(tutorial_frames::kIntro.at(3).target, "player");
  t->each("player", [](Object& o) { o.destroy(); });
  t.steps(1);
  t->draw(canvas);
  EXPECT_TRUE(canvas.has_text("Tap the field to fire#the cannon"));
  // A step outside the table (a damaged value) draws nothing and moves nowhere.
  state.tutorialintro = 2.5;
  t.steps(1);
  t->draw(canvas);
  EXPECT_FALSE(canvas.has_text("Tap the field"));
  EXPECT_FALSE(shown("tutorialintroobj"));
}

}  // namespace
}  // namespace fg
