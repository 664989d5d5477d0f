// Dragging the battle view during a round, the scroll back to the top and the bottom bar that
// follows it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_catalog.hpp"
#include "battle/view_scroll.hpp"
#include "frame/game_state.hpp"
#include "platform/world.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

// Any kind by name, standing for an object whose own code lives elsewhere.
class standin final : public Object {
 public:
  standin(World& w, std::string kind) : Object(w, KindName(std::move(kind))) {}
};

class ViewScroll : public ::testing::Test {
 protected:
  ViewScroll() {
    t->attach(state);
    add_battle_catalog(t.catalog);
    RoomDef room;
    room.name = "stage1";
    room.height = 960;
    room.place<main_ui1>(0, 433);
    room.place<objmovescreen>(0, 0);
    t->add_room(room);
    t->start("stage1");
  }
  objmovescreen& dragger() { return *t->first_as<objmovescreen>("objmovescreen"); }
  double top() { return t->view().top; }
  void round_runs() { t->create<standin>(0, 0, "enemycreator1"); }
  void finger(InputEvent::Type type, double vx, double vy) {
    t->push_event({type, vx, vy, 0});
    t.steps(1);
  }

  GameState state;
  testing::TestWorld t;
};

TEST_F(ViewScroll, AHeldFingerClosesAQuarterOfTheGapEachFrame) {
  round_runs();
  t->view().top = 200;
  finger(InputEvent::Type::press, 400, 100);
  EXPECT_EQ(dragger().currenty, 300);
  // Moved 40 below where it went down and held still there: the room point under the finger
  // comes back a quarter of the way each frame.
  finger(InputEvent::Type::move, 400, 140);
  std::vector<double> tops{top()};
  for (int i = 0; i < 3; ++i) {
    t.steps(1);
    tops.push_back(top());
  }
  EXPECT_EQ(tops, (std::vector<double>{190, 182.5, 176.875, 172.65625}));
  EXPECT_EQ(dragger().screenmoving, 1);
  // It stops once the gap is 5 units or less: 40 x 0.75^8 = 4.0 is left.
  t.steps(40);
  const double settled = top();
  EXPECT_DOUBLE_EQ(settled, 200 - 40 + 40 * 0.75 * 0.75 * 0.75 * 0.75 * 0.75 * 0.75 * 0.75 * 0.75);
  t.steps(5);
  EXPECT_EQ(top(), settled);
  finger(InputEvent::Type::release, 400, 140);
  EXPECT_EQ(dragger().screenmoving, 0);
  EXPECT_EQ(dragger().moving, 0);
}

TEST_F(ViewScroll, AFingerWithinFiveUnitsDoesNotDrag) {
  round_runs();
  t->view().top = 200;
  finger(InputEvent::Type::press, 400, 100);
  finger(InputEvent::Type::move, 400, 104);
  t.steps(10);
  EXPECT_EQ(top(), 200);
  EXPECT_EQ(dragger().screenmoving, 0);
}

TEST_F(ViewScroll, TheViewScrollsOnlyDuringARoundAndWithNoDialogOpen) {
  t->view().top = 200;
  finger(InputEvent::Type::press, 400, 100);
  finger(InputEvent::Type::move, 400, 300);
  t.steps(5);
  EXPECT_EQ(top(), 200);  // between rounds
  finger(InputEvent::Type::release, 400, 300);

  round_runs();
  t->create<standin>(0, 0, "dialogobj");
  finger(InputEvent::Type::press, 400, 100);
  finger(InputEvent::Type::move, 400, 300);
  t.steps(5);
  EXPECT_EQ(top(), 200);
  EXPECT_EQ(dragger().screenmoving, 0);
}

TEST_F(ViewScroll, TheViewStaysWithinTheRoom) {
  round_runs();
  struct Case { double start_top, press_y, held_y, end_top; };
  for (const Case c : {Case{30, 100, 460, 0},      // dragged down hard: the room's top
                       Case{450, 400, 10, 480}}) {  // dragged up hard: its bottom, 960 - 480
    SCOPED_TRACE(c.start_top);
    t->view().top = c.start_top;
    finger(InputEvent::Type::press, 400, c.press_y);
    finger(InputEvent::Type::move, 400, c.held_y);
    for (int i = 0; i < 60; ++i) {
      t.steps(1);
      ASSERT_GE(top(), 0);
      ASSERT_LE(top(), 480);
    }
    EXPECT_EQ(top(), c.end_top);
    finger(InputEvent::Type::release, 400, c.held_y);
  }
}

TEST_F(ViewScroll, ScrollingBackReachesTheTopAndTheBarFollows) {
  t->view().top = 300;
  Object& bar = *t->first("main_ui1");
  t->create<viewmoveup>(0, 0);  // its timer: 300 / 10 + 12 = 42 frames
  t.steps(1);
  EXPECT_EQ(top(), 300 - 30 - 1);
  t.steps(1);
  EXPECT_EQ(bar.y, 269 + 433);  // the bar reads the view before the scroll of its frame
  t.steps(38);
  EXPECT_EQ(top(), 0);
  EXPECT_TRUE(t->exists("viewmoveup"));
  t.steps(2);
  EXPECT_FALSE(t->exists("viewmoveup"));
  EXPECT_EQ(top(), 0);
  EXPECT_EQ(bar.y, 433);
  // Without a scroll back the bar keeps its place however the view stands.
  t->view().top = 100;
  t.steps(1);
  EXPECT_EQ(bar.y, 433);
}

}  // namespace
}  // namespace fg
