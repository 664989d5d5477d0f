// The grid room's view dragger: the scroll step with its dead zone and clamps, what holds the
// view still, and the two frames after a release in which the touch still counts as a drag.
#include <gtest/gtest.h>

#include <vector>

#include "frame/game_state.hpp"
#include "grid/grid_fixture.hpp"
#include "grid/grid_layout.hpp"
#include "platform/kinds.hpp"

namespace fg {
namespace {

using testing::GridRoom;

class GridScroll : public GridRoom {
 protected:
  GridScroll() { enter_room("gridroom"); }
  // The view's top after each of `frames` frames.
  std::vector<double> tops(int frames) {
    std::vector<double> seen;
    for (int i = 0; i < frames; ++i) {
      t.steps(1);
      seen.push_back(top());
    }
    return seen;
  }
};

// A player who comes in sees the whole grid at once: every cell between the tower picker's band
// at the top of the view (150 high) and the status bar at its bottom.
TEST_F(GridScroll, TheRoomOpensOnTheWholeGridWithScrollingAllowedAndOneDragger) {
  EXPECT_EQ(t->count("gridmovescreen"), 1);
  for (int n = 1; n <= kGridCells; ++n) {
    const towers::Point c = grid_layout::cell_position(n);
    EXPECT_GE(c.y - grid_layout::kCellSize / 2, top() + 150) << "cell " << n;
    EXPECT_LE(c.y + grid_layout::kCellSize / 2, top() + grid_layout::kGridRoomBarTop) << "cell " << n;
  }
  EXPECT_EQ(state.unsaved.screenmovegrid, 0);
  EXPECT_EQ(dragger().moving, 0);
  EXPECT_EQ(dragger().screenmoving, 0);
}

// A finger that jumps 60 below its pressed point and stays: each frame the view closes a quarter
// of the gap, and stops once the finger is 5 units or less from the pressed point.
TEST_F(GridScroll, AHeldFingerEasesTheViewAndStopsWithinFiveUnits) {
  top() = 300;
  press(400, 200);
  EXPECT_EQ(top(), 300);  // the press's own frame moves nothing
  EXPECT_EQ(dragger().currentx, 400);
  EXPECT_EQ(dragger().currenty, 500);  // room units
  EXPECT_EQ(dragger().moving, 1);
  move(400, 260);
  std::vector<double> seen{top()};
  for (const double v : tops(9)) seen.push_back(v);
  const std::vector<double> falls{15, 11.25, 8.4375, 6.328125, 4.74609375, 3.5595703125,
                                  2.669677734375, 2.00225830078125, 1.5016937255859375};
  double expected = 300;
  for (std::size_t i = 0; i < falls.size(); ++i) {
    SCOPED_TRACE(i);
    expected -= falls[i];
    EXPECT_DOUBLE_EQ(seen[i], expected);
  }
  EXPECT_NEAR(300 - top(), 55.5, 0.01);
  const double settled = top();
  t.steps(5);
  EXPECT_EQ(top(), settled);
  EXPECT_EQ(dragger().screenmoving, 1);
}

TEST_F(GridScroll, TheViewStopsAtTheRoomsTopAndBottom) {
  struct Case { double start; double to_vy; std::vector<double> expected; };
  const double bottom = t->room_height() - 480;
  for (const Case& c : {Case{20, 260, {5, 0, 0, 0}},                      // dragged down
                        Case{bottom, 140, {bottom, bottom, bottom, bottom}}}) {  // dragged up
    SCOPED_TRACE(c.start);
    top() = c.start;
    press(400, 200);
    move(400, c.to_vy);
    std::vector<double> seen{top()};
    for (const double v : tops(3)) seen.push_back(v);
    EXPECT_EQ(seen, c.expected);
    // The gap stays open at a limit, so every step keeps the touch a drag.
    EXPECT_EQ(dragger().screenmoving, 1);
    release(400, c.to_vy);
    t.steps(3);
  }
}

// The test takes the whole distance, the motion only its vertical part.
TEST_F(GridScroll, TheDeadZoneIsFiveUnitsOfTheWholeDistance) {
  struct Case { double dx, dy; double top_after; double screenmoving; };
  for (const Case& c : {Case{3, 4, 300, 0},        // exactly 5: a tap
                        Case{0, 5, 300, 0},
                        Case{0, 6, 298.5, 1},      // above 5: it drags
                        Case{40, 0, 300, 1}}) {    // sideways: no motion, yet a drag
    SCOPED_TRACE(::testing::Message() << c.dx << "," << c.dy);
    top() = 300;
    press(400, 200);
    move(400 + c.dx, 200 + c.dy);
    EXPECT_DOUBLE_EQ(top(), c.top_after);
    EXPECT_EQ(dragger().screenmoving, c.screenmoving);
    release(400 + c.dx, 200 + c.dy);
    t.steps(3);
  }
}

// The release that ends a drag and the frame after it still count as a drag; from the second
// frame after it on the flag is clear (the timers run before the input of a frame).
TEST_F(GridScroll, ADragStaysMarkedForTwoFramesAfterItsRelease) {
  top() = 300;
  press(400, 200);
  move(400, 240);
  release(400, 240);
  EXPECT_EQ(dragger().moving, 0);
  EXPECT_EQ(dragger().screenmoving, 1);  // the release's frame
  t.steps(1);
  EXPECT_EQ(dragger().screenmoving, 1);  // the frame after
  t.steps(1);
  EXPECT_EQ(dragger().screenmoving, 0);
  // A press during the count starts a new touch; the count still clears the flag.
  press(400, 100);
  move(400, 140);
  release(400, 140);
  press(400, 140);
  EXPECT_EQ(dragger().screenmoving, 1);
  t.steps(1);
  EXPECT_EQ(dragger().screenmoving, 0);
  EXPECT_EQ(dragger().moving, 1);
}

// While the picker or a dialog holds the view a drag moves nothing and marks nothing; the
// presses and releases still take their points and arm and disarm.
TEST_F(GridScroll, APickerOrADialogHoldsTheViewStill) {
  for (const char* holder : {"screenmovegrid", "dialogobj", "settingdialogobi"}) {
    SCOPED_TRACE(holder);
    const std::string_view kind = holder;
    Object* dialog = kind == "screenmovegrid" ? nullptr : &t->create<StandIn>(0, 0, kind);
    if (dialog == nullptr) state.unsaved.screenmovegrid = 1;
    top() = 300;
    press(400, 200);
    EXPECT_EQ(dragger().moving, 1);
    EXPECT_EQ(dragger().currenty, 500);
    move(400, 300);
    t.steps(5);
    EXPECT_EQ(top(), 300);
    EXPECT_EQ(dragger().screenmoving, 0);
    release(400, 300);
    EXPECT_EQ(dragger().moving, 0);
    if (dialog != nullptr) dialog->destroy();
    state.unsaved.screenmovegrid = 0;
  }
}

}  // namespace
}  // namespace fg
