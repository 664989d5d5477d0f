// The timed action the upgrade, the build and the chest openings share: a price taken whole or
// not at all, the flags and frames of its run, the result at 133 frames and the end at 166.
#include <gtest/gtest.h>

#include <vector>

#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/timed_action.hpp"
#include "platform/world.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

// A button that pays 10 gold and 2 jelly and notes the frames of its result and its end.
class actionbtn final : public TimedActionButton {
 public:
  // The button begins hidden, so a test can see the start show it and the end hide it again.
  actionbtn(World& w, ProgressFrame frame) : TimedActionButton(w, "actionbtn", frame) { visible = false; }
  // Each part of the price pairs a field of the state with an amount, and the result tells whether
  // the action began.
  bool start() { return start_if_paid({{&GameState::gold, 10}, {&GameState::jelly, 2}}); }
  std::vector<long> rolled, ended;
  std::vector<double> upgrading2_at_roll, upgrading_at_end;

 private:
  void roll() override {
    // The frame and the flag are noted during the call itself, because upgrading2 is cleared right
    // after it and a later look would miss that it was still 1.
    rolled.push_back(world().frame());
    upgrading2_at_roll.push_back(game_state(world()).unsaved.upgrading2);
  }
  void before_end() override {
    // This runs before the closing step clears upgrading, so the noted value must still be 1.
    ended.push_back(world().frame());
    upgrading_at_end.push_back(game_state(world()).unsaved.upgrading);
  }
};

class TimedAction : public ::testing::Test {
 protected:
  TimedAction() {
    t->attach(state);
    t->kinds().add(KindDef{"actionbtn"});
    RoomDef room;
    room.name = "stage1";
    t->add_room(room);
    t->start("stage1");
  }
  actionbtn& button(ProgressFrame frame) { return t->create<actionbtn>(0, 0, frame); }
  GameState state;
  testing::TestWorld t;
};

TEST_F(TimedAction, APriceNotWhollyHeldTakesNothingAndStartsNothing) {
  // The first case lacks only gold and the second only jelly, so a price taken part by part would
  // show as gold missing in the second. The third lacks both.
  for (const auto& [gold, jelly] : std::vector<std::pair<double, double>>{{9, 5}, {50, 1.5}, {0, 0}}) {
    SCOPED_TRACE(::testing::Message() << gold << " gold, " << jelly << " jelly");
    state.gold = gold;
    state.jelly = jelly;
    actionbtn& b = button(ProgressFrame::upgrade);
    EXPECT_FALSE(b.start());
    EXPECT_EQ(state.gold, gold);
    EXPECT_EQ(state.jelly, jelly);
    EXPECT_FALSE(b.visible);
    EXPECT_EQ(state.unsaved.upgrading, 0);
    EXPECT_EQ(state.unsaved.upgrading2, 0);
    EXPECT_FALSE(t->exists("upgradebar1") || t->exists("upgradebarblue1"));
    b.destroy();
  }
}

TEST_F(TimedAction, ItRunsItsResultAt133FramesAndEndsAt166WithItsOwnFrame) {
  for (const ProgressFrame frame : {ProgressFrame::upgrade, ProgressFrame::opening}) {
    const char* own = frame == ProgressFrame::upgrade ? "upgradebar1" : "upgradebar2";
    const char* other = frame == ProgressFrame::upgrade ? "upgradebar2" : "upgradebar1";
    SCOPED_TRACE(own);
    // The state holds exactly the price, so having just enough must do and both stocks must end at
    // 0.
    state.gold = 10;
    state.jelly = 2;
    actionbtn& b = button(frame);
    // The frame of the start is the zero point: the result is due at this frame plus 133 and the
    // end at this frame plus 166.
    const long tap = t->frame();
    ASSERT_TRUE(b.start());
    EXPECT_EQ(state.gold, 0);
    EXPECT_EQ(state.jelly, 0);
    EXPECT_TRUE(b.visible);
    EXPECT_EQ(state.unsaved.upgrading, 1);
    EXPECT_EQ(state.unsaved.upgrading2, 1);
    ASSERT_EQ(t->count(own), 1);
    EXPECT_EQ(t->first(own)->x, kProgressFrameX);
    EXPECT_EQ(t->first(own)->y, kProgressFrameY);
    EXPECT_FALSE(t->exists(other));
    EXPECT_EQ(t->count("upgradebarblue1"), 1);

    t.steps(static_cast<int>(kTimedActionResultFrames));
    EXPECT_EQ(b.rolled, std::vector<long>{tap + 133});
    EXPECT_EQ(b.upgrading2_at_roll, std::vector<double>{1});
    // The two flags end at different times: upgrading2 falls with the result, while upgrading
    // lasts until the end.
    EXPECT_EQ(state.unsaved.upgrading2, 0);
    EXPECT_EQ(state.unsaved.upgrading, 1);
    EXPECT_TRUE(b.visible);

    // The steps already run are subtracted, which leaves 166 - 133 = 33 frames to the end.
    t.steps(static_cast<int>(kTimedActionEndFrames - kTimedActionResultFrames));
    EXPECT_EQ(b.ended, std::vector<long>{tap + 166});
    EXPECT_EQ(b.upgrading_at_end, std::vector<double>{1});
    EXPECT_EQ(state.unsaved.upgrading, 0);
    EXPECT_FALSE(b.visible);
    EXPECT_FALSE(t->exists(own) || t->exists("upgradebarblue1"));
    // The result must have come once in the whole run and not again at the end.
    EXPECT_EQ(b.rolled.size(), 1u);
    // The button is removed and a frame passes, so the run with the other progress frame starts
    // without it.
    b.destroy();
    t.steps(1);
  }
}

}  // namespace
}  // namespace fg
