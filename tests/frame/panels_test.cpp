// The panels' rows: opening makes what closing removes; the gate's closing of the battle room's
// panels (which releases close which panel, the tutorial conditions, the back key's route), and
// what a closing hides and removes.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "battle/battle_room.hpp"
#include "battle/cannon_upgrade.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/panels.hpp"
#include "platform/world.hpp"
#include "sheep/clover_panel.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

// The battle room's panels: the rows that hold its screen. The farm's rows hold `menuopen` and
// have tests of their own.
std::vector<const PanelRow*> battle_rows() {
  std::vector<const PanelRow*> out;
  for (const PanelRow* row : panel_rows()) {
    if (row->holds == &Unsaved::btnactivate) out.push_back(row);
  }
  return out;
}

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
    t->create<standin>(0, 0, std::string(panel.backdrop.kind));
    for (const PanelPart& part : panel.parts) t->create<standin>(0, 0, std::string(part.kind));
    for (std::string_view opener : panel.openers) t->create<standin>(0, 0, std::string(opener));
    state.unsaved.btnactivate = 1;
  }
  void open_all() {
    for (const PanelRow* panel : battle_rows()) open(*panel);
  }
  std::vector<std::string> open_panels() {
    std::vector<std::string> out;
    for (const PanelRow* panel : battle_rows()) {
      if (panel_open(t.world(), *panel)) out.emplace_back(panel->backdrop.kind);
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
    for (const PanelRow* panel : battle_rows()) close_panel(t.world(), *panel);
    t.steps(1);
  }
}

TEST_F(PanelClosing, TutorialsKeepTheirPanelsOpen) {
  state.tutorialupgrade = 4;
  state.tutorialelement = 5;
  open(kCannonPanel);
  open(kCloverPanel);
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
  for (const PanelRow* row : battle_rows()) {
    const PanelRow& panel = *row;
    SCOPED_TRACE(panel.name);
    open(panel);
    Object& bigclover = t->create<standin>(0, 0, "bigclover1");
    bigclover.image_blend = colours::green;
    Object& bystander = t->create<standin>(0, 0, "main_ui1");
    EXPECT_EQ(close_panels_by_back_key(t.world()), 1);
    t.steps(1);
    EXPECT_FALSE(t->exists(panel.backdrop.kind));
    for (const PanelPart& part : panel.parts) EXPECT_FALSE(t->exists(part.kind)) << part.kind;
    for (std::string_view opener : panel.openers) {
      EXPECT_TRUE(t->exists(opener));
      EXPECT_FALSE(t->first(opener)->visible) << opener;
    }
    EXPECT_EQ(state.unsaved.btnactivate, 0);
    EXPECT_TRUE(bystander.alive() && bystander.visible);
    // Only the CLOVER panel gives its big clover its white back.
    EXPECT_EQ(bigclover.image_blend,
              &panel == &kCloverPanel ? colours::white : colours::green);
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

// A panel of the farm's kind: opened by something that is not its mark, laid out from the view's
// top left corner, with members of a numbered family among its parts, holding `menuopen`.
class backobj final : public Object {
 public:
  explicit backobj(World& w) : Object(w, "backobj") {}
};
class tabobj final : public Object {
 public:
  tabobj(World& w, int number) : Object(w, member("tabobj", number)) {}
};
constexpr std::array<PanelPart, 2> kTabs{{{"tabobj1", 15, 7, make_member<tabobj, 1>},
                                          {"tabobj2", 140, 7, make_member<tabobj, 2>}}};
constexpr PanelRow kViewPanel{.name = "picker",
                              .openers = {},
                              .backdrop = {"backobj", 0, 0, make_part<backobj>},
                              .parts = kTabs,
                              .anchor = PanelAnchor::view,
                              .holds = &Unsaved::menuopen};

TEST_F(PanelClosing, APanelWithoutMarkOpensFromTheViewAndHoldsItsOwnFlag) {
  constexpr std::array<KindDef, 3> kTestKinds{{{"backobj"}, {"tabobj1", nullptr, KindState::built, "tabobj"},
                                              {"tabobj2", nullptr, KindState::built, "tabobj"}}};
  t->kinds().add(kTestKinds);
  t->view().left = 30;
  t->view().top = 200;
  open_panel(t.world(), kViewPanel);
  EXPECT_EQ(state.unsaved.menuopen, 1);
  EXPECT_EQ(state.unsaved.btnactivate, 0);
  ASSERT_TRUE(t->exists("backobj"));
  EXPECT_EQ(t->first("backobj")->x, 30);
  EXPECT_EQ(t->first("backobj")->y, 200);
  ASSERT_EQ(t->count("tabobj"), 2);
  EXPECT_EQ(t->first("tabobj2")->x, 170);
  EXPECT_EQ(t->first("tabobj2")->y, 207);
  EXPECT_TRUE(panel_open(t.world(), kViewPanel));
  close_panel(t.world(), kViewPanel);
  EXPECT_EQ(t->count("backobj") + t->count("tabobj"), 0);
  EXPECT_EQ(state.unsaved.menuopen, 0);
}

// Every row opened by its own opener in the battle room: the backdrop and each part made once at
// its place, and a closing removes them all again.
class PanelRows : public testing::BattleRoom {
 protected:
  PanelRows() { enter(); }
};

TEST_F(PanelRows, OpeningMakesExactlyWhatClosingRemoves) {
  std::vector<std::string_view> not_built;
  for (const PanelRow* row : battle_rows()) {
    const PanelRow& panel = *row;
    SCOPED_TRACE(panel.name);
    if (!panel_built(panel)) {
      not_built.push_back(panel.name);
      continue;
    }
    ASSERT_FALSE(panel.openers.empty());
    Object* opener = t->first(panel.openers.front());
    ASSERT_NE(opener, nullptr) << "the battle room places the opener";
    ASSERT_FALSE(panel_open(t.world(), panel));
    std::vector<PanelPart> made{panel.backdrop};
    made.insert(made.end(), panel.parts.begin(), panel.parts.end());
    const int before = t->object_count();

    open_panel(t.world(), panel, *opener);
    t.steps(1);
    EXPECT_TRUE(panel_open(t.world(), panel));
    EXPECT_TRUE(opener->visible);
    EXPECT_EQ(state.unsaved.btnactivate, 1);
    EXPECT_TRUE(other_panel_open(t.world(), kCannonPanel) || &panel == &kCannonPanel);
    EXPECT_EQ(t->object_count(), before + static_cast<int>(made.size()));
    for (const PanelPart& part : made) {
      ASSERT_EQ(t->count(part.kind), 1) << part.kind;
      const Object& o = *t->first(part.kind);
      EXPECT_EQ(o.xstart, part.x) << part.kind;
      EXPECT_EQ(o.ystart, part.y) << part.kind;
    }

    close_panel(t.world(), panel);
    t.steps(1);
    EXPECT_EQ(t->object_count(), before);
    EXPECT_FALSE(panel_open(t.world(), panel));
    EXPECT_FALSE(any_panel_open(t.world()));
    EXPECT_FALSE(opener->visible);
    EXPECT_EQ(state.unsaved.btnactivate, 0);
  }
  // Every row's panel is built.
  EXPECT_TRUE(not_built.empty());
}

}  // namespace
}  // namespace fg
