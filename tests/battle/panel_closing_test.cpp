// The gate's closing of the battle room's panels: which releases close which panel, the
// tutorial conditions, the back key's route, and what a closing hides and removes.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "battle/panel_closing.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "platform/world.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

class standin final : public Object {
 public:
  standin(World& w, std::string kind) : Object(w, KindName(std::move(kind))) {}
};

class PanelClosing : public ::testing::Test {
 protected:
  PanelClosing() {
    t->attach(state);
    RoomDef room;
    room.name = "stage1";
    t->add_room(room);
    t->start("stage1");
    state.tutorialupgrade = 5;
    state.tutorialelement = 6;
  }
  // Opens a panel as its opener would: every object of its row and the opener shown.
  void open(const PanelRow& panel) {
    for (std::string_view part : panel.parts) t->create<standin>(0, 0, std::string(part));
    for (std::string_view opener : panel.openers) t->create<standin>(0, 0, std::string(opener));
    state.unsaved.btnactivate = 1;
  }
  void open_all() {
    for (const PanelRow& panel : panel_rows()) open(panel);
  }
  std::vector<std::string> open_panels() {
    std::vector<std::string> out;
    for (const PanelRow& panel : panel_rows()) {
      if (panel_open(t.world(), panel)) out.emplace_back(panel.backdrop);
    }
    return out;
  }

  GameState state;
  testing::TestWorld t;
};

using Names = std::vector<std::string>;

TEST_F(PanelClosing, EachReleaseClosesThePanelsWhoseRegionHoldsIt) {
  struct Case { double x, y; Names left_open; };
  const Names all{"upgrade1", "elementui1", "infoui", "ingameshop1", "spellui"};
  for (const Case& c : {
           Case{680, 100, {"ingameshop1"}},                    // above everything, right corner
           Case{600, 100, {"infoui", "ingameshop1"}},          // not far enough right for the info panel
           Case{400, 10, {"ingameshop1"}},                     // the info panel's top strip
           Case{300, 260, {"elementui1", "infoui", "ingameshop1"}},
           Case{300, 300, {"elementui1", "infoui", "ingameshop1", "spellui"}},
           Case{300, 349, {"elementui1", "infoui", "ingameshop1", "spellui"}},
           Case{300, 350, {"upgrade1", "elementui1", "infoui", "ingameshop1", "spellui"}},
           Case{600, 450, {"upgrade1", "elementui1", "spellui"}},  // the bar: shop and info
           Case{720, 450, {"upgrade1", "elementui1", "ingameshop1", "spellui"}},  // the shop's button
           Case{700, 440, {"upgrade1", "elementui1", "ingameshop1", "spellui"}},
       }) {
    SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
    open_all();
    close_panels_by_release(t.world(), c.x, c.y);
    t.steps(1);
    EXPECT_EQ(open_panels(), c.left_open);
    for (const PanelRow& panel : panel_rows()) close_panel(t.world(), panel);
    t.steps(1);
  }
}

TEST_F(PanelClosing, TutorialsKeepTheirPanelsOpen) {
  const PanelRow& cannon = panel_rows()[0];
  const PanelRow& clover = panel_rows()[1];
  state.tutorialupgrade = 4;
  state.tutorialelement = 5;
  open(cannon);
  open(clover);
  EXPECT_EQ(close_panels_by_release(t.world(), 400, 100), 0);
  EXPECT_EQ(state.unsaved.btnactivate, 1);
  // The back key closes the CLOVER panel at any step of its tutorial, never the cannon panel
  // before its tutorial is over.
  EXPECT_EQ(close_panels_by_back_key(t.world()), 1);
  t.steps(1);
  EXPECT_EQ(open_panels(), Names{"upgrade1"});
}

TEST_F(PanelClosing, NothingClosesWhileATimedActionRuns) {
  open_all();
  state.unsaved.upgrading = 1;
  EXPECT_EQ(close_panels_by_release(t.world(), 400, 10), 0);
  EXPECT_EQ(close_panels_by_back_key(t.world()), 0);
  t.steps(1);
  EXPECT_EQ(open_panels().size(), 5u);
  EXPECT_EQ(state.unsaved.btnactivate, 1);
}

TEST_F(PanelClosing, AClosingHidesTheOpenersRemovesThePartsAndLetsGoOfTheScreen) {
  for (const PanelRow& panel : panel_rows()) {
    SCOPED_TRACE(panel.backdrop);
    open(panel);
    Object& bigclover = t->create<standin>(0, 0, "bigclover1");
    bigclover.image_blend = colours::green;
    Object& bystander = t->create<standin>(0, 0, "main_ui1");
    EXPECT_EQ(close_panels_by_back_key(t.world()), 1);
    t.steps(1);
    for (std::string_view part : panel.parts) EXPECT_FALSE(t->exists(part)) << part;
    for (std::string_view opener : panel.openers) {
      EXPECT_TRUE(t->exists(opener));
      EXPECT_FALSE(t->first(opener)->visible) << opener;
    }
    EXPECT_EQ(state.unsaved.btnactivate, 0);
    EXPECT_TRUE(bystander.alive() && bystander.visible);
    // Only the CLOVER panel gives its big clover its white back.
    EXPECT_EQ(bigclover.image_blend,
              panel.backdrop == "elementui1" ? colours::white : colours::green);
    for (std::string_view opener : panel.openers) t->first(opener)->destroy();
    bigclover.destroy();
    bystander.destroy();
    t.steps(1);
  }
}

TEST_F(PanelClosing, WithNoPanelOpenNothingChanges) {
  state.unsaved.btnactivate = 1;  // a tutorial overlay holds the screen
  EXPECT_EQ(close_panels_by_release(t.world(), 400, 10), 0);
  EXPECT_EQ(close_panels_by_back_key(t.world()), 0);
  EXPECT_EQ(state.unsaved.btnactivate, 1);
}

}  // namespace
}  // namespace fg
