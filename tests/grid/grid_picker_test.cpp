// The tower picker's frame in the grid room: the opener's layout at the top of the view, the
// backdrop's arming, hold on the view and closing, and the spare counts under the buttons.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "frame/game_state.hpp"
#include "grid/grid_fixture.hpp"
#include "grid/grid_layout.hpp"
#include "platform/headless/recording_canvas.hpp"

namespace fg {
namespace {

using testing::GridPicker;
namespace at = picker_frame;

class GridPickerFrame : public GridPicker {
 protected:
  // A point of the backdrop clear of the tabs and the buttons.
  void tap_backdrop() { tap_room(400, top() + 140); }
  bool open() { return t->exists("gridtowerbackobj"); }
  int parts() { return t->count(at::kStrip) + t->count(at::kTabs) + t->count(at::kButtons); }
  // The spare counts drawn now: the texts in the counts' font.
  std::vector<DrawnText> counts() {
    RecordingCanvas canvas;
    t->draw(canvas);
    std::vector<DrawnText> found;
    for (const DrawnText& d : canvas.texts()) {
      if (d.font == t->catalog().font("bigtxtbg")) found.push_back(d);
    }
    return found;
  }
};

TEST_F(GridPickerFrame, TheOpenerLaysThePickerOutAtTheTopOfAScrolledView) {
  enter_grid(230);
  u().elementselect = 4;
  tap_cell(9);
  ASSERT_TRUE(open());
  const gridtowerbackobj& back = *backdrop();
  EXPECT_EQ(back.x, 0);
  EXPECT_EQ(back.y, 230);
  EXPECT_EQ(back.canclick, 0);
  EXPECT_EQ(u().elementselect, 1);  // fire, whatever was selected before
  EXPECT_EQ(u().screenmovegrid, 1);
  EXPECT_EQ(u().menuopen, 1);
  // In this order, each once, the backdrop first: the strip and buttons see fire selected.
  std::vector<const Object*> made{&back, t->first(at::kStrip)};
  std::vector<std::pair<double, double>> places{{0, 230}, {0, 230}};
  for (int n = 1; n <= kElementCount; ++n) {
    made.push_back(t->first(member(at::kTabs, n).name));
    places.emplace_back(std::array{15, 140, 265, 391, 516, 642}[static_cast<std::size_t>(n - 1)], 237);
  }
  for (int k = 1; k <= kTowerTiers; ++k) {
    made.push_back(t->first(member(at::kButtons, k).name));
    places.emplace_back(std::array{27, 102, 176, 251, 325, 400, 474, 549, 624, 698}[static_cast<std::size_t>(k - 1)], 292);
  }
  EXPECT_EQ(parts(), 1 + kElementCount + kTowerTiers);
  for (std::size_t i = 0; i < made.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(made[i], nullptr);
    EXPECT_EQ(std::pair(made[i]->x, made[i]->y), places[i]);
    if (i > 0) {
      EXPECT_LT(made[i - 1]->creation_seq(), made[i]->creation_seq());
    }
  }
  EXPECT_EQ(t->first("gridelementopenobj")->y, 0);
}

// The release that opens the picker and every tap within five frames leave it open; the first
// tap after that closes it and everything of it, also a farm tower panel's backdrop, and leaves
// the chosen cell, the selected element, the openers and the guidance as they are.
TEST_F(GridPickerFrame, TheBackdropArmsAfterFiveFramesAndThenATapClosesThePicker) {
  enter_grid();
  tap_cell(9);
  t.steps(4);
  EXPECT_EQ(backdrop()->canclick, 0);
  t.steps(1);
  EXPECT_EQ(backdrop()->canclick, 1);

  enter_grid();
  tap_cell(9);  // released in frame F
  tap_backdrop();  // released in F + 2
  t.steps(1);
  tap_backdrop();  // released in F + 5, when the backdrop arms before the input
  EXPECT_FALSE(open());

  enter_grid();
  tap_cell(9);
  tap_backdrop();
  EXPECT_TRUE(open());
  t.steps(5);
  t->create<StandIn>(0, 0, "towerinfobj");
  u().elementselect = 4;
  tap_backdrop();
  EXPECT_FALSE(open());
  EXPECT_EQ(parts(), 0);
  EXPECT_EQ(t->count("gridglowobj"), 0);
  EXPECT_EQ(t->count("towerinfobj"), 0);
  EXPECT_EQ(u().menuopen, 0);
  EXPECT_EQ(u().screenmovegrid, 0);
  EXPECT_EQ(u().gridno, 9);
  EXPECT_EQ(u().elementselect, 4);
  EXPECT_EQ(t->count("gridelementopenobj"), 1);
  EXPECT_EQ(t->count("object_finger"), 1);  // the guidance's pointer stays

  // Opened again it is on fire; closed again, two inert openers are all that is left.
  tap_cell(10);
  EXPECT_EQ(u().elementselect, 1);
  EXPECT_EQ(parts(), 1 + kElementCount + kTowerTiers);
  t.steps(5);
  tap_backdrop();
  EXPECT_FALSE(open());
  EXPECT_EQ(parts(), 0);
  EXPECT_EQ(t->count("gridelementopenobj"), 2);
}

TEST_F(GridPickerFrame, TapsOnTheTabsAndTowerButtonsLeaveThePickerOpen) {
  enter_grid();
  open_picker(9);
  for (const char* part : {"elementselectobj1", "elementselectobj6", "towericonbtnobj1", "towericonbtnobj10"}) {
    SCOPED_TRACE(part);
    const Object& o = *t->first(part);
    const Box box = o.bbox();
    tap_room((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    EXPECT_TRUE(open());
  }
}

// The closing release lands on the backdrop and on the cell under it: the cell sees the backdrop
// standing and shows only its range, whichever of the two handles the release first.
TEST_F(GridPickerFrame, TheReleaseThatClosesThePickerNeverTakesBackTheTowerUnderIt) {
  put("grid5", 17);
  put("spaceuse", 7);
  const double top = grid_layout::cell_position(5).y - kUnderBackdrop;
  for (const bool backdrop_first : {false, true}) {
    SCOPED_TRACE(backdrop_first);
    enter_grid(top);
    open_picker(33);
    if (backdrop_first) {
      const towers::Point at = grid_layout::cell_position(5);
      press(at.x, at.y - top);
      // One release, handled by the backdrop before the cell (the finger is lifted by the
      // next tap's press).
      gridtowerbackobj& back = *backdrop();
      back.on_release();
      cell(5).on_release();
      back.on_global_release();
    } else {
      tap_cell(5);
    }
    EXPECT_FALSE(open());
    EXPECT_EQ(state.grid(5), 17);
    EXPECT_EQ(state.tower(17).p, 0);
    EXPECT_EQ(stored("grid5"), 17);
    ASSERT_EQ(t->count("circletowerobj"), 1);
    EXPECT_EQ(t->first("circletowerobj")->image_xscale, 2.2);
  }
  // With the picker closed the next tap takes it back.
  tap_cell(5);
  EXPECT_EQ(state.grid(5), 0);
  EXPECT_EQ(state.tower(17).p, 1);
}

TEST_F(GridPickerFrame, TheSpareCountsOfTheSelectedElementStandUnderTheButtons) {
  put("ftower1p", 3);
  put("ftower10p", 12);
  put("dtower7p", 2.5);
  put("grid24", 3);  // a fire tier-3 tower outside the backdrop
  put("spaceuse", 3);
  enter_grid();
  EXPECT_TRUE(counts().empty());
  open_picker(9);
  const auto texts_of = [&] {
    std::vector<std::string> seen;
    for (const DrawnText& d : counts()) {
      EXPECT_EQ(d.y, kTop + at::kCountY);
      EXPECT_EQ(d.colour, colours::white);
      seen.push_back(d.text);
    }
    return seen;
  };
  EXPECT_EQ(texts_of(), (std::vector<std::string>{"x3", "x0", "x0", "x0", "x0", "x0", "x0", "x0", "x0", "x12"}));
  std::vector<double> xs;
  for (const DrawnText& d : counts()) xs.push_back(d.x);
  EXPECT_EQ(xs, std::vector<double>(at::kCountX.begin(), at::kCountX.end()));
  // Read afresh every frame: a take-back outside the backdrop, a placement.
  tap_cell(24);
  state.tower(1).p -= 1;
  EXPECT_EQ(texts_of(), (std::vector<std::string>{"x2", "x0", "x1", "x0", "x0", "x0", "x0", "x0", "x0", "x12"}));
  u().elementselect = 4;
  EXPECT_EQ(texts_of(), (std::vector<std::string>{"x0", "x0", "x0", "x0", "x0", "x0", "x3", "x0", "x0", "x0"}));
  for (const double odd : {0.0, 7.0, 2.5, std::nan("")}) {
    SCOPED_TRACE(odd);
    u().elementselect = odd;
    EXPECT_TRUE(counts().empty());
  }
  // No counts in the farm, where no backdrop stands.
  enter_room("farmroom");
  u().elementselect = 1;
  EXPECT_TRUE(counts().empty());
}

// While the picker is open the view stands still, so a moving finger is no drag and its release
// over an empty cell clear of the backdrop chooses that cell.
TEST_F(GridPickerFrame, WhileOpenADragNeitherScrollsNorBlocksItsRelease) {
  enter_grid();
  open_picker(9);
  const towers::Point to = grid_layout::cell_position(24);
  press(500, 180);
  for (int i = 1; i <= 10; ++i) move(500 + (to.x - 500) * i / 10, 180 + (to.y - kTop - 180) * i / 10);
  EXPECT_EQ(top(), kTop);
  EXPECT_EQ(dragger().screenmoving, 0);
  release(to.x, to.y - kTop);
  EXPECT_EQ(u().gridno, 24);
  EXPECT_EQ(t->first("gridglowobj")->y, to.y);
  EXPECT_TRUE(open());
}

// The back button leaves also while the picker is open; the next visit starts closed and scrolls.
TEST_F(GridPickerFrame, LeavingWithThePickerOpenLetsTheNextVisitScroll) {
  enter_grid();
  open_picker(9);
  key_back();
  t.steps(1);
  ASSERT_EQ(t->room_name(), "farmroom");
  enter_grid();
  EXPECT_FALSE(open());
  EXPECT_EQ(u().menuopen, 0);
  EXPECT_EQ(u().screenmovegrid, 0);
  press(400, 100);
  move(400, 140);
  EXPECT_EQ(top(), kTop - 10);
}

}  // namespace
}  // namespace fg
