// The CLOVER panel: opening and closing under its guard, the selection and the JELLY switch,
// the build's prices, chances and timing, its saves, the fire table and the element tutorial.
#include "battle/cannon_upgrade.hpp"
#include "battle/cannon_upgrade_catalog.hpp"
#include "frame/fades.hpp"
#include "frame/fire_table.hpp"
#include "sheep/clover_panel.hpp"
#include "sheep_field.hpp"

namespace fg {
namespace {

using testing::KindStandIn;
using testing::SheepField;

// Fixture for tests that start with the panel closed and the element tutorial finished. They call
// the objects' on_release directly instead of tapping coordinates, so each helper acts at once,
// without a frame being stepped.
class CloverPanelBuild : public SheepField {
 protected:
  CloverPanelBuild() {
    add_cannon_upgrade_catalog(t.catalog);
    state.tutorialintro = 9;
    // Step 6 is the finished tutorial. At a step under way, such as 3, the button refuses to open,
    // and during the tutorial it will not close the panel either.
    state.tutorialelement = 6;
    button = &t->create<button_on_element>(kCloverButtonX, kCloverButtonY);
    t->create<bigclover1>(kCloverButtonX, kCloverButtonY);
  }
  // The button toggles, so this must be called while the panel is closed; a second call would
  // close it. A failed ASSERT here leaves only this helper, and the calling test runs on.
  void open() {
    button->on_release();
    ASSERT_TRUE(button->visible);
  }
  // Dereferences the lookup unchecked, so the part must exist: the selectors, jelly2 and buildbtn1
  // are there only while the panel is open.
  Object& part(std::string_view kind) { return *t->first(kind); }
  // Elements count from 1 and the table from 0: select(2) reads entry 1, icebtn1. Selecting the
  // element that is already selected deselects it.
  void select(int element) { part(kCloverElements[static_cast<std::size_t>(element - 1)].selector).on_release(); }
  void build() { part("buildbtn1").on_release(); }
  // Empty when nothing has been saved under the key, which differs from a saved 0.
  std::optional<double> stored(std::string_view key) { return t.stored(key); }

  // Closing hides the button instead of destroying it, so this pointer stays usable after the
  // panel has closed.
  Object* button = nullptr;
};

TEST_F(CloverPanelBuild, OpensWithItsPartsAndClosesThemAgain) {
  open();
  EXPECT_EQ(state.unsaved.btnactivate, 1);
  for (std::string_view kind : {"elementui1", "elementtop1", "smallclover1", "firebtn1", "icebtn1", "earthbtn1",
                                "darkbtn1", "goldbtn1", "legendbtn1", "jelly2", "buildbtn1"}) {
    SCOPED_TRACE(kind);
    ASSERT_TRUE(t->exists(kind));
    // For the other eight parts, visible means selected or switched on, so they exist but start
    // hidden.
    if (kind != "elementui1" && kind != "elementtop1" && kind != "smallclover1") {
      EXPECT_FALSE(part(kind).visible);
    }
  }
  // An element is selected first so that closing has a tint to undo: yellow must go back to white.
  select(4);
  EXPECT_EQ(part("bigclover1").image_blend, colours::yellow);
  button->on_release();
  EXPECT_FALSE(button->visible);
  EXPECT_EQ(state.unsaved.btnactivate, 0);
  EXPECT_FALSE(t->exists("firebtn1"));
  EXPECT_FALSE(t->exists("elementui1"));
  EXPECT_EQ(part("bigclover1").image_blend, colours::white);
}

// Each row changes one thing from a state in which the button would open, so a refusal can come
// only from that row's cause. A new world per row keeps one blocker from reaching the next.
TEST_F(CloverPanelBuild, TheButtonRefusesWhileAnotherPanelADialogOrATimedActionHoldsIt) {
  struct Case { const char* why; const char* kind; double upgrading; double element_step; };
  for (const Case& c : {Case{"LEAF panel", "button_on1", 0, 6}, Case{"spell panel", "spell_on", 0, 6},
                        Case{"shop", "ingameshop_btn", 0, 6}, Case{"info toggle 1", "info1_on", 0, 6},
                        Case{"sheep info panel", "infoui", 0, 6}, Case{"dialog", "dialogobj", 0, 6},
                        Case{"settings", "settingdialogobi", 0, 6}, Case{"upgrade tutorial", "tutorialupgradeobj", 0, 6},
                        Case{"timed action", nullptr, 1, 6}, Case{"element tutorial under way", nullptr, 0, 3}}) {
    SCOPED_TRACE(c.why);
    testing::TestWorld w;
    add_sheep_catalog(w.catalog);
    GameState s;
    w->attach(s);
    s.tutorialintro = 9;
    s.tutorialelement = c.element_step;
    s.unsaved.upgrading = c.upgrading;
    if (c.kind != nullptr) w->create<KindStandIn>(-100, -100, c.kind);
    auto& b = w->create<button_on_element>(kCloverButtonX, kCloverButtonY);
    b.on_release();
    EXPECT_FALSE(b.visible);
    EXPECT_FALSE(w->exists("elementui1"));
  }
}

TEST_F(CloverPanelBuild, SelectionAndTheJellySwitch) {
  state.jelly = 12;
  open();
  part("jelly2").on_release();
  EXPECT_FALSE(part("jelly2").visible);  // nothing selected
  select(2);
  part("jelly2").on_release();
  EXPECT_TRUE(part("jelly2").visible);
  select(5);  // another element keeps the switch on and deselects the first
  EXPECT_TRUE(part("jelly2").visible);
  EXPECT_FALSE(part("icebtn1").visible);
  EXPECT_TRUE(part("goldbtn1").visible);
  select(5);  // deselecting turns it off
  EXPECT_FALSE(part("goldbtn1").visible);
  EXPECT_FALSE(part("jelly2").visible);
  select(1);
  // Fire is selected by now, so the jelly count is the only thing left that can refuse the switch.
  state.jelly = 9;
  part("jelly2").on_release();
  EXPECT_FALSE(part("jelly2").visible);  // fewer than 10 jelly
}

// Prices and chances over levels 0 to 5 for one element of each clover group: with exactly
// the price the build runs and pays it; one clover or one gold short, or at level 5, it is
// refused with the group's message. The roll succeeds on draws 0..p, p + 1 chances in 101.
TEST_F(CloverPanelBuild, PricesAndChancesByLevelAndCloverGroup) {
  // The member pointer names the clover stock that the element spends, so one loop body can set
  // and check all three groups.
  struct Group { int element; double GameState::*clover; const char* refusal; };
  for (const Group& g : {Group{3, &GameState::firestone, "Insufficient Gold or Spicy Clover."},
                         Group{4, &GameState::yellowstone, "Insufficient Gold or Gold Clover."},
                         Group{6, &GameState::greenstone, "Insufficient Gold or Legend Clover."}}) {
    for (int level = 0; level <= 5; ++level) {
      for (const char* outcome : {"clover short", "gold short", "success at p", "failure at p + 1"}) {
        SCOPED_TRACE(::testing::Message() << "element " << g.element << " level " << level << ": " << outcome);
        testing::TestWorld w;
        add_sheep_catalog(w.catalog);
        add_cannon_upgrade_catalog(w.catalog);
        GameState s;
        w->attach(s);
        s.tutorialintro = 9;
        s.tutorialelement = 6;
        s.element_level(g.element) = level;
        const std::string_view o(outcome);
        // The price is 3 + level clovers and 1000 * (level + 1) gold. At level 2 that is 5 clovers
        // and 3000 gold; the short cases hold 4 clovers or 2999 gold.
        s.*g.clover = 3 + level - (o == "clover short" ? 1 : 0);
        s.gold = 1000.0 * (level + 1) - (o == "gold short" ? 1 : 0);
        auto& b = w->create<button_on_element>(kCloverButtonX, kCloverButtonY);
        b.on_release();
        w->first(kCloverElements[static_cast<std::size_t>(g.element - 1)].selector)->on_release();
        w->first("buildbtn1")->on_release();
        // At level 5 all four outcomes are refusals, even with the full 8 clovers and 6000 gold in
        // stock.
        const bool refused = level == 5 || o == "clover short" || o == "gold short";
        if (refused) {
          EXPECT_EQ(s.unsaved.ginfotext, g.refusal);
          EXPECT_TRUE(w->exists("textbox2"));
          EXPECT_EQ(s.unsaved.upgrading, 0);
          EXPECT_EQ(s.element_level(g.element), level);
          continue;
        }
        // Payment is taken at the tap, before the roll, so a failed build costs as much as a
        // successful one.
        EXPECT_EQ(s.*g.clover, 0);
        EXPECT_EQ(s.gold, 0);
        // p falls from 60 at level 0 to 20 at level 4. At level 4 a draw of 20 still succeeds and
        // 21 fails.
        const double p = 60 - 10 * level;
        // The draw must be queued before stepping, because the roll happens in the result frame.
        w.random.push(o == "success at p" ? p : p + 1);
        w.steps(kTimedActionResultFrames);
        EXPECT_EQ(s.element_level(g.element), o == "success at p" ? level + 1 : level);
        EXPECT_EQ(s.unsaved.upgradesuccess, o == "success at p" ? 1 : 0);
      }
    }
  }
}

// Fire at level 0 is the exception to the gold price: three clovers and no gold are enough.
TEST_F(CloverPanelBuild, TheFirstFireLevelTakesNoGold) {
  state.firestone = 3;
  state.gold = 0;
  open();
  select(1);
  build();
  EXPECT_EQ(state.firestone, 0);
  EXPECT_EQ(state.unsaved.upgrading, 1);
  // Ice at level 0 with the same stock is refused.
  testing::TestWorld w;
  add_sheep_catalog(w.catalog);
  GameState s;
  w->attach(s);
  s.tutorialintro = 9;
  s.tutorialelement = 6;
  s.firestone = 3;
  s.gold = 0;
  w->create<button_on_element>(0, 0).on_release();
  w->first("icebtn1")->on_release();
  w->first("buildbtn1")->on_release();
  EXPECT_EQ(s.unsaved.ginfotext, "Insufficient Gold or Spicy Clover.");
  EXPECT_EQ(s.firestone, 3);
}

// Fire at level 3 costs 6 clovers and 4000 gold, exactly the stock given. upgrading2 lasts from
// the tap to the result, while upgrading lasts until the end.
TEST_F(CloverPanelBuild, TheResultAtFrame133AndTheEndAt166) {
  state.firesheep = 3;
  state.firestone = 6;
  state.gold = 4000;
  state.jelly = 15;
  // Fills the fire values for level 3, so that firesize starts at 1 and its later change to 2 can
  // be dated to the end frame.
  apply_fire_table(state);
  open();
  select(1);
  part("jelly2").on_release();
  build();
  EXPECT_EQ(state.unsaved.upgrading2, 1);
  EXPECT_TRUE(t->exists("upgradebar1"));
  EXPECT_TRUE(t->exists("upgradebarblue1"));
  EXPECT_FALSE(stored("firesheep").has_value());  // nothing saved before the result
  // Stops one frame short of the result, so the next single step proves the exact frame. The end
  // is bracketed in the same way below.
  t.steps(kTimedActionResultFrames - 1);
  EXPECT_EQ(state.firesheep, 3);
  t.steps(1);
  // 15 jelly with the switch on: 10 spent, sure, and the switch off with 5 left.
  EXPECT_EQ(state.firesheep, 4);
  EXPECT_EQ(state.jelly, 5);
  EXPECT_FALSE(part("jelly2").visible);
  EXPECT_EQ(state.unsaved.upgrading2, 0);
  EXPECT_EQ(state.unsaved.upgrading, 1);
  for (const auto& [k, v] : {std::pair{"firesheep", 4.0}, {"jelly", 5.0}, {"gold", 0.0}, {"firestone", 0.0}}) {
    EXPECT_EQ(stored(k), v) << k;
  }
  EXPECT_EQ(state.unsaved.fire.firesize, 1);  // the fire table follows only at the end
  t.steps(kTimedActionEndFrames - kTimedActionResultFrames - 1);
  EXPECT_EQ(state.unsaved.fire.firesize, 1);
  t.steps(1);
  EXPECT_EQ(state.unsaved.fire.firesize, 2);
  EXPECT_EQ(state.unsaved.upgrading, 0);
  EXPECT_FALSE(part("buildbtn1").visible);
  EXPECT_FALSE(t->exists("upgradebar1"));
  EXPECT_FALSE(t->exists("upgradebarblue1"));
}

// Jelly is counted again at the result, not only at the tap. With 10 or more left the build is
// sure and spends 10; with fewer, the ordinary roll decides and no jelly is spent.
TEST_F(CloverPanelBuild, JellyCasesAtTheResult) {
  struct Case { double jelly_at_tap; double jelly_at_result; double draw; double jelly_after; bool on_after; double level_after; };
  // A draw of 100 would fail the level 0 roll, where p is 60, so success in the first two rows
  // comes from the jelly. 25 - 10 leaves enough for another use; 15 - 10 does not.
  for (const Case& c : {Case{25, 25, 100, 15, true, 1},    // sure; stays on with 15
                        Case{15, 15, 100, 5, false, 1},    // sure; off with 5
                        Case{10, 9, 61, 9, false, 0},      // too few at the result: the roll, which fails
                        Case{10, 9, 60, 9, false, 1}}) {   // ... or succeeds
    SCOPED_TRACE(c.jelly_at_result);
    testing::TestWorld w;
    add_sheep_catalog(w.catalog);
    GameState s;
    w->attach(s);
    s.tutorialintro = 9;
    s.tutorialelement = 6;
    s.greenstone = 3;
    s.gold = 1000;
    s.jelly = c.jelly_at_tap;
    w->create<button_on_element>(0, 0).on_release();
    w->first("legendbtn1")->on_release();
    w->first("jelly2")->on_release();
    ASSERT_TRUE(w->first("jelly2")->visible);
    w->first("buildbtn1")->on_release();
    s.jelly = c.jelly_at_result;
    w.random.push(c.draw);
    w.steps(kTimedActionResultFrames);
    EXPECT_EQ(s.jelly, c.jelly_after);
    EXPECT_EQ(w->first("jelly2")->visible, c.on_after);
    EXPECT_EQ(s.legendsheep, c.level_after);
  }
}

TEST_F(CloverPanelBuild, NoSecondBuildWhileOneRunsAndNoClosing) {
  // Stock for several builds, so the second tap cannot be refused for want of clovers or gold.
  state.firestone = 20;
  state.gold = 20000;
  open();
  select(2);
  build();
  const double left = state.firestone;
  build();
  EXPECT_EQ(state.firestone, left);
  button->on_release();
  EXPECT_TRUE(button->visible);
  // This tap would normally deselect ice; while the build runs, the selection is held too.
  select(2);
  EXPECT_TRUE(part("icebtn1").visible);
}

// 2.4 counts as level 2: the price is 5 clovers and 3000 gold, and success gives a whole 3, not
// 3.4.
TEST_F(CloverPanelBuild, ADamagedLevelBuildsFromTheNearestWholeLevelAndNeverFalls) {
  state.darksheep = 2.4;
  state.yellowstone = 5;
  state.gold = 3000;
  open();
  select(4);
  build();
  EXPECT_EQ(state.yellowstone, 0);
  t.random.push(0);
  t.steps(kTimedActionResultFrames);
  EXPECT_EQ(state.darksheep, 3);
}

TEST_F(CloverPanelBuild, TheElementTutorialsSteps) {
  state.tutorialelement = 0;
  state.firestone = 3;
  state.jelly = 15;
  // Stands in for the tutorial's overlay. An accepted tutorial tap sets its alarm[1] to 1, which
  // the test reads as the signal to go on.
  Object& overlay = t->create<KindStandIn>(-100, -100, "tutorialelementobj");
  open();
  EXPECT_EQ(state.tutorialelement, 1);  // opening at step 0, not saved
  EXPECT_FALSE(stored("tutorialelement").has_value());
  select(2);
  EXPECT_FALSE(part("icebtn1").visible);  // only fire at step 1
  select(1);
  EXPECT_TRUE(part("firebtn1").visible);
  EXPECT_EQ(overlay.alarm[1], 1);
  button->on_release();
  EXPECT_TRUE(button->visible);  // the button does not close it during the tutorial
  // The test sets the step itself and clears the alarm, so a 1 found later can come only from the
  // jelly switch.
  state.tutorialelement = 4;
  overlay.alarm[1] = 0;
  build();
  EXPECT_EQ(state.unsaved.upgrading, 0);  // only the switch at step 4
  part("jelly2").on_release();
  EXPECT_TRUE(part("jelly2").visible);
  EXPECT_EQ(overlay.alarm[1], 1);
  // At step 5 the build tap both starts the build and finishes the tutorial: step 6 is saved at
  // once and the overlay removed, without waiting for the build's result.
  state.tutorialelement = 5;
  build();
  EXPECT_EQ(state.tutorialelement, 6);
  EXPECT_EQ(stored("tutorialelement"), 6);
  EXPECT_FALSE(overlay.alive());
  EXPECT_EQ(state.unsaved.upgrading, 1);  // fire from level 0 with three clovers
}

}  // namespace
}  // namespace fg
