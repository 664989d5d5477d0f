// Taps on the grid cells: choosing an empty cell and opening the picker once, taking a tower
// back with its save, the range circle of a blocked or battle tap, and cell 11's first-run hint.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "frame/game_state.hpp"
#include "frame/save_keys.hpp"
#include "grid/grid_areas.hpp"
#include "grid/grid_fixture.hpp"
#include "grid/grid_layout.hpp"
#include "picker/picker_layout.hpp"

namespace fg {
namespace {

using testing::GridPicker;

class GridTaps : public GridPicker {
 protected:
  void expect_marker_on(int n) {
    ASSERT_EQ(t->count("gridglowobj"), 1);
    const Object& marker = *t->first("gridglowobj");
    EXPECT_EQ(marker.x, cell(n).x);
    EXPECT_EQ(marker.y, cell(n).y);
    EXPECT_EQ(u().gridno, n);
  }
};

TEST_F(GridTaps, AnEmptyCellIsChosenAndOpensThePickerOnce) {
  enter_grid();
  tap_cell(9);
  expect_marker_on(9);
  EXPECT_EQ(u().menuopen, 1);
  EXPECT_EQ(t->count("gridelementopenobj"), 1);
  EXPECT_EQ(t->count("gridtowerbackobj"), 1);
  // With the picker open, other empty cells clear of the backdrop only move the choice.
  for (const int n : {10, 24, 10}) {
    SCOPED_TRACE(n);
    tap_cell(n);
    expect_marker_on(n);
    EXPECT_EQ(t->count("gridelementopenobj"), 1);
    EXPECT_EQ(t->count("gridtowerbackobj"), 1);
    EXPECT_EQ(t->count("towericonbtnobj"), kTowerTiers);
  }
  // With `menuopen` held by anything else, a choice opens nothing either.
  enter_grid();
  u().menuopen = 1;
  tap_cell(3);
  expect_marker_on(3);
  EXPECT_EQ(t->count("gridelementopenobj"), 0);
}

// What a release over a cell does, by the room and the state of the grid room, for an empty cell
// and one that holds tower 17 (ice, tier 7) since the room started.
TEST_F(GridTaps, WhatATapDoesByRoomPickerAndDrag) {
  enum class Did { chose, took_back, circle, nothing };
  enum class When { picker_closed, picker_open_clear, under_unarmed_backdrop, drag_release, after_drag, battle };
  struct Case { When when; double value; Did did; };
  const std::vector<Case> cases{
      {When::picker_closed, 0, Did::chose},          {When::picker_closed, 17, Did::took_back},
      {When::picker_open_clear, 0, Did::chose},      {When::picker_open_clear, 17, Did::took_back},
      {When::under_unarmed_backdrop, 0, Did::nothing}, {When::under_unarmed_backdrop, 17, Did::circle},
      {When::drag_release, 0, Did::nothing},         {When::drag_release, 17, Did::circle},
      {When::after_drag, 0, Did::nothing},           {When::after_drag, 17, Did::circle},
      {When::battle, 0, Did::nothing},               {When::battle, 17, Did::circle},
  };
  constexpr int kCell = 5;  // row 1
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.when) << " value " << c.value);
    put("grid5", c.value);
    put("spaceuse", c.value == 0 ? 0 : 7);
    put("wtower7p", 2);
    state.tower(17).p = 2;  // the battle room loads no spare counts
    const towers::Point at = grid_layout::cell_position(kCell);
    switch (c.when) {
      case When::picker_closed: enter_grid(); break;
      case When::picker_open_clear: enter_grid(); open_picker(20); break;
      case When::under_unarmed_backdrop:
        enter_grid(at.y - kUnderBackdrop);
        tap_cell(33);
        break;
      case When::drag_release: enter_grid(); break;
      case When::after_drag:
        enter_grid();
        t->push_event({InputEvent::Type::press, 100, 100, 0});
        t.steps(1);
        t->push_event({InputEvent::Type::move, 100, 120, 0});
        t.steps(1);
        t->push_event({InputEvent::Type::release, 100, 120, 0});
        break;  // the tap's press comes in the frame after the drag's release
      case When::battle:
        enter_room("stage1");
        top() = kTop;
        break;
    }
    const int openers = t->count("gridelementopenobj");
    const double gridno = u().gridno;
    if (c.when == When::drag_release) {
      drag_onto(kCell);
    } else {
      tap_cell(kCell);
    }
    const bool took = c.did == Did::took_back;
    EXPECT_EQ(state.grid(kCell), took ? 0 : c.value);
    EXPECT_EQ(state.tower(17).p, took ? 3 : 2);
    EXPECT_EQ(state.spaceuse, c.value == 0 || took ? 0 : 7);
    EXPECT_EQ(stored("grid5"), took ? 0 : c.value);
    EXPECT_EQ(stored("wtower7p"), took ? 3 : 2);
    EXPECT_EQ(u().gridno, c.did == Did::chose ? kCell : gridno);
    EXPECT_EQ(t->count("gridelementopenobj"), c.did == Did::chose && openers == 0 ? 1 : openers);
    EXPECT_EQ(t->count("circletowerobj"), c.did == Did::circle ? 1 : 0);
    if (c.did == Did::circle && t->exists("circletowerobj")) {
      EXPECT_EQ(t->first("circletowerobj")->image_xscale, 2.2);
    }
    // A marker stands only where a cell was chosen: the tapped one, or the picker's own.
    const bool marked = c.did == Did::chose || c.when == When::picker_open_clear ||
                        c.when == When::under_unarmed_backdrop;
    EXPECT_EQ(t->count("gridglowobj"), marked ? 1 : 0);
  }
}

// The status bar along the bottom of the view and the back button above it lie over cells: a
// release on them is theirs alone, so leaving never takes back a tower hidden under the button.
TEST_F(GridTaps, AReleaseOnTheStatusBarOrTheBackButtonReachesNoCell) {
  struct Case { int cell; double top; bool leaves; };
  for (const Case& c : {Case{5, 0, false},     // row 1 under the bar at the room's top
                        Case{6, 0, false},
                        Case{15, 144, true}}) {  // row 2 under the back button
    SCOPED_TRACE(c.cell);
    put("grid5", 17);
    put("grid15", 17);
    put("spaceuse", 14);
    enter_grid(c.top);
    tap_cell(c.cell);
    t.steps(1);
    EXPECT_EQ(t->room_name(), c.leaves ? "farmroom" : "gridroom");
    EXPECT_EQ(state.grid(5), 17);
    EXPECT_EQ(state.grid(15), 17);
    EXPECT_EQ(stored("grid5"), 17);
    EXPECT_EQ(stored("grid15"), 17);
    EXPECT_EQ(u().gridno, 0);
    EXPECT_EQ(u().menuopen, 0);
    EXPECT_EQ(t->count("circletowerobj"), 0);
  }
}

// Taken back: one copy of the kind and its tier of space, the cell empty from the next frame on,
// and 62 keys saved at once, the cell's own first, the sixty spare counts in element and tier
// order.
TEST_F(GridTaps, ATakeBackGivesTheCopyAndTheSpaceBackAndSavesAtOnce) {
  struct Case { double code; const char* spare; int tier; };
  for (const Case& c : {Case{17, "wtower7p", 7}, Case{47, "gtower7p", 7}, Case{60, "ltower10p", 10},
                        Case{10, "ftower10p", 10}, Case{1, "ftower1p", 1}}) {
    SCOPED_TRACE(c.code);
    t.store().forget();
    std::ofstream(t.save_dir() / "datacs.ini") << "[Section]\ngrid12=" << c.code << "\nspaceuse=20\n";
    t.store().forget();
    enter_grid();
    ASSERT_EQ(cell(12).image_index, c.tier);
    tap_cell(12);
    EXPECT_EQ(state.grid(12), 0);
    EXPECT_EQ(state.spaceuse, 20 - c.tier);
    EXPECT_EQ(state.tower(static_cast<int>(c.code)).p, 1);
    EXPECT_EQ(stored("grid12"), 0);
    EXPECT_EQ(stored("spaceuse"), 20 - c.tier);
    EXPECT_EQ(stored(c.spare), 1);
    // The picker, its target and the marker are left alone: nothing was chosen.
    EXPECT_EQ(u().menuopen, 0);
    EXPECT_EQ(t->count("gridglowobj"), 0);
    t.steps(1);
    EXPECT_EQ(cell(12).image_index, 0);
    EXPECT_EQ(cell(12).image_blend, 255u);
    t.store().sync();
    std::ifstream file(t.save_dir() / "datacs.ini");
    std::stringstream text;
    text << file.rdbuf();
    std::vector<std::string> keys;
    std::string line;
    while (std::getline(text, line)) {
      if (line.find('=') != std::string::npos) {
        keys.push_back(line.substr(0, line.find('=')));
      }
    }
    std::vector<std::string> expected{"grid12", "spaceuse"};
    for (const char letter : {'f', 'w', 'e', 'd', 'g', 'l'}) {
      for (int tier = 1; tier <= kTowerTiers; ++tier) {
        expected.push_back(std::string(1, letter) + "tower" + std::to_string(tier) + "p");
      }
    }
    EXPECT_EQ(keys, expected);
    // Now empty, the next tap chooses it: a tower is never taken back twice.
    tap_cell(12);
    EXPECT_EQ(u().gridno, 12);
    EXPECT_EQ(state.tower(static_cast<int>(c.code)).p, 1);
  }
}

// A damaged save's cell value is cleared like a tower, with no copy to give back and no space to
// free; the next tap chooses the cell.
TEST_F(GridTaps, ADamagedCellValueIsClearedWithoutACopyOrSpace) {
  for (const double value : {7.5, -3.0, 61.0, 1e300}) {
    SCOPED_TRACE(value);
    put("grid6", value);
    put("spaceuse", 4);
    enter_grid();
    tap_cell(6);
    EXPECT_EQ(state.grid(6), 0);
    EXPECT_EQ(state.spaceuse, 4);
    EXPECT_EQ(stored("grid6"), 0);
    for (int code = 1; code <= kTowerKinds; ++code) ASSERT_EQ(state.tower(code).p, 0) << code;
    tap_cell(6);
    EXPECT_EQ(u().gridno, 6);
  }
}

// A blocked tap in the grid room judges by the frame, which follows the value one frame after a
// change, and scales the circle as the cell was set up when the room started.
TEST_F(GridTaps, ABlockedTapShowsTheRangeTheCellWasSetUpWith) {
  put("grid3", 0);
  put("grid4", 60);
  put("spaceuse", 10);
  enter_grid();
  const auto place = [&](int n, double code) {
    state.grid(n) = code;
    cell(n).alarm[gridobj::refresh] = 1;
    t.steps(1);
  };
  // The scale of the circle a drag ending over cell n shows, 0 for none.
  const auto circle_after_drag = [&](int n) {
    drag_onto(n);
    const Object* circle = t->first("circletowerobj");
    const double scale = circle == nullptr ? 0 : circle->image_xscale;
    t.steps(40);
    return scale;
  };
  // A tower placed on cell 3, empty at the start: the refresh shows it, the scale stays 1.
  place(3, 10);
  EXPECT_EQ(circle_after_drag(3), 1);
  // Cell 4's tier-10 tower taken back: once refreshed, a blocked tap shows nothing.
  tap_cell(4);
  t.steps(1);
  EXPECT_EQ(circle_after_drag(4), 0);
  // Given a tower again, it shows the scale of the tower it held at the start.
  place(4, 1);
  EXPECT_EQ(circle_after_drag(4), 2.6);
}

TEST_F(GridTaps, CellElevenHintsAtTheFirstTowerButtonOnEveryReleaseAtStepZero) {
  struct Case { double newtutorial; int cell; bool drag; bool hint; };
  for (const Case& c : {Case{0, 11, false, true}, Case{0, 11, true, true}, Case{0, 12, false, false},
                        Case{1, 11, false, false}, Case{3, 11, false, false}}) {
    SCOPED_TRACE(::testing::Message() << c.newtutorial << " cell " << c.cell << " drag " << c.drag);
    state.newtutorial = c.newtutorial;
    put("newtutorial", c.newtutorial);
    enter_grid();
    const std::string before = u().finfotext;
    if (c.drag) {
      drag_onto(c.cell);
    } else {
      tap_cell(c.cell);
    }
    if (c.hint) {
      EXPECT_EQ(u().finfotext, "Tap on Tower to build.");
      EXPECT_TRUE(t->exists("ftextbox"));
      ASSERT_EQ(t->count("object_finger"), 1);
      EXPECT_EQ(t->first("object_finger")->x, 63);
      EXPECT_EQ(t->first("object_finger")->y, kTop + 102);  // by tower button 1 at (27, top + 62)
    } else {
      EXPECT_EQ(u().finfotext, before);
    }
    // The tap then goes on like any other: chosen, unless it ended a drag.
    EXPECT_EQ(u().gridno, c.drag ? 0 : c.cell);
    EXPECT_EQ(u().menuopen, c.drag ? 0 : 1);
  }
}

// The first-run pointers of the grid room point at the same thing wherever the view stands:
// at the back button and at the picker's first tower button, which stand still on the screen,
// and at the grid, which scrolls, from the status bar's edge while the bar covers the grid.
TEST_F(GridTaps, GuidancePointersKeepToWhatTheyPointAtAsTheViewScrolls) {
  const auto pointer = [&]() -> const Object& { return *t->first("object_finger"); };
  // The point just above the tip, where the pointer touches what it points at.
  const auto points_at = [&](std::string_view kind) {
    const Object& p = pointer();
    const Object* target = t->first(kind);
    return target != nullptr && target->contains_point(p.x, p.y - 5);
  };
  const auto scroll_to = [&](double view_top) {
    top() = view_top;
    t.steps(1);
  };
  const double grid_top_edge = grid_layout::cell_position(1).y - grid_layout::kCellSize / 2;

  // "Tap on the grid.": from the bar's edge until the grid's top edge comes out from under it.
  enter_grid(0);
  ASSERT_EQ(t->count("object_finger"), 1);
  for (const double view_top : {0.0, 30.0, 200.0, 560.0, 0.0}) {
    SCOPED_TRACE(view_top);
    scroll_to(view_top);
    EXPECT_EQ(pointer().y, std::min(grid_top_edge, view_top + grid_layout::kGridRoomBarTop));
  }

  // Cell 11's hint points at tower button 1 of the picker it opens, and still does at the next
  // opening after a scroll.
  scroll_to(200);
  state.tower(1).obtained = 1;
  state.tower(1).p = 1;
  open_picker(11);
  EXPECT_TRUE(points_at("towericonbtnobj1"));
  t.tap(400, 150);  // the backdrop below the buttons closes the picker
  t.steps(2);
  ASSERT_FALSE(t->exists("gridtowerbackobj"));
  scroll_to(120);
  open_picker(12);
  EXPECT_TRUE(points_at("towericonbtnobj1"));

  // Tower button 1's hint points at the way back, and keeps to it once the picker has closed.
  t.tap(picker::button_row(1).x + 30, picker::kButtonY + 30);
  EXPECT_EQ(u().finfotext, "Space used 1 / 10");
  EXPECT_TRUE(points_at("gridback_obj"));
  t.tap(400, 150);
  t.steps(2);
  for (const double view_top : {300.0, 0.0}) {
    scroll_to(view_top);
    EXPECT_TRUE(points_at("gridback_obj"));
  }

  // "Back to Menu once ready.", on a later visit.
  state.newtutorial = 1;
  put("newtutorial", 1);
  enter_grid(0);
  EXPECT_TRUE(points_at("gridback_obj"));
  scroll_to(250);
  EXPECT_TRUE(points_at("gridback_obj"));
}

}  // namespace
}  // namespace fg
