// The cannon: its volley and reload, the firing rule of a release, the view drag, rapid fire,
// the crosshair and the reload bar.
#include "cannon_fixture.hpp"

#include "battle/bullet.hpp"

namespace fg {
namespace {

using testing::CannonField;

// Queued finger events are run through single frames, and the tests then read the shots in the
// room, the cannon's count and alarm, and the number of reload sounds. A tap takes two frames,
// press and then release, and its shot must be counted before another frame runs, because a shot
// does not outlast its own. bulletcount counts the shots spent: the one that fills the volley sets
// the reload alarm, whose end brings the count back to 0. The volley, reload and bar arithmetic is
// tested by plain functions without a world.
class Cannon : public CannonField {};

TEST_F(Cannon, DefaultVolleyIsThreeShotsThenA200FrameReloadAndTheFourthOnlySounds) {
  round_runs();
  for (int shot = 1; shot <= 3; ++shot) {
    SCOPED_TRACE(shot);
    tap(400, 200);
    // Still one on the second and third taps, so the shot before has already gone.
    EXPECT_EQ(shots(), 1);
    EXPECT_EQ(cannon->bulletcount, shot);
  }
  EXPECT_EQ(cannon->alarm[player::reload], 200);
  EXPECT_EQ(reload_sounds(), 0);

  // This tap must not start the reload again; if it did, the count would not be back at 0 at the
  // frame checked below.
  tap(400, 200);
  EXPECT_EQ(shots(), 0);
  EXPECT_EQ(cannon->bulletcount, 3);
  EXPECT_EQ(reload_sounds(), 1);

  // The reload was set in the third release's frame: 200 frames from then the volley is back.
  t.steps(200 - 2 - 1);
  // The fourth tap took two of the 200 frames and 197 more have run, so 199 are over and the
  // volley is still spent.
  EXPECT_EQ(cannon->bulletcount, 3);
  t.steps(1);
  EXPECT_EQ(cannon->bulletcount, 0);
  tap(400, 200);
  EXPECT_EQ(shots(), 1);
}

// The corner ends at 110 across and 50 down: (109, 49) is refused, while (110, 10) and (10, 50)
// fire. It is measured in the view, so with the view scrolled to 300 a release at view height 20
// is still in it, although its room height is 320.
TEST_F(Cannon, ReleaseFiresOnlyInARoundOutsideTheTopLeftCorner) {
  struct Case { const char* name; bool round; double view_top; double vx, vy; bool fires; };
  for (const Case& c : {Case{"field", true, 0, 400, 300, true},
                        Case{"between rounds", false, 0, 400, 300, false},
                        Case{"corner", true, 0, 109, 49, false},
                        Case{"right of the corner", true, 0, 110, 10, true},
                        Case{"below the corner", true, 0, 10, 50, true},
                        Case{"corner of a scrolled view", true, 300, 60, 20, false},
                        Case{"below the corner of a scrolled view", true, 300, 60, 60, true}}) {
    SCOPED_TRACE(c.name);
    // Removes the round left by an earlier row, which would let the "between rounds" row fire.
    t->each("enemycreator1", [](Object& o) { o.destroy(); });
    if (c.round) round_runs();
    t->view().top = c.view_top;
    // Four rows fire, one more than a volley holds, so without this the last would find the volley
    // spent.
    cannon->bulletcount = 0;
    tap(c.vx, c.vy);
    EXPECT_EQ(shots(), c.fires ? 1 : 0);
    EXPECT_EQ(cannon->bulletcount, c.fires ? 1 : 0);
    if (c.fires) {
      const Object* shot = t->first("bullet");
      EXPECT_EQ(shot->x, c.vx);
      EXPECT_EQ(shot->y, c.view_top + c.vy);  // at the room position of the release
    }
    EXPECT_EQ(reload_sounds(), 0);
    t.steps(1);
  }
}

TEST_F(Cannon, SpentVolleyIsSilentBetweenRoundsAndInTheCorner) {
  cannon->bulletcount = 3;
  tap(400, 300);  // between rounds
  round_runs();
  tap(30, 24);    // the pause button's corner
  EXPECT_EQ(reload_sounds(), 0);
  // The same tap inside a round does sound, which proves that the silence of the first two came
  // from where and when they were made.
  tap(400, 300);
  EXPECT_EQ(reload_sounds(), 1);
}

// The drag clears its flag on the release itself, before or after the cannon sees the release
// depending on which of them was made first; neither order may fire.
class CannonDrag : public CannonField {
 protected:
  // Five moves of 10 bring the finger from 300 to 250, where it is released.
  void drag_and_release() {
    round_runs();
    finger(InputEvent::Type::press, 400, 300);
    for (int i = 1; i <= 5; ++i) finger(InputEvent::Type::move, 400, 300 - 10 * i);
    // If the moves had not counted as a drag, the rest would only be testing an ordinary release,
    // so the test stops here.
    ASSERT_EQ(t->first_as<objmovescreen>("objmovescreen")->screenmoving, 1);
    finger(InputEvent::Type::release, 400, 250);
    EXPECT_EQ(shots(), 0);
    EXPECT_EQ(cannon->bulletcount, 0);
    EXPECT_EQ(reload_sounds(), 0);
    // The next tap is a tap again.
    tap(400, 300);
    EXPECT_EQ(shots(), 1);
  }
};

// The fixture makes the drag object before the cannon, so this order needs no preparation.
TEST_F(CannonDrag, ReleaseEndingADragMadeBeforeTheCannonNeverFires) { drag_and_release(); }

TEST_F(CannonDrag, ReleaseEndingADragMadeAfterTheCannonNeverFires) {
  // Making the drag object anew puts it after the cannon in creation order.
  t->first("objmovescreen")->destroy();
  t->create<objmovescreen>(0, 0);
  drag_and_release();
}

TEST_F(Cannon, RaisingBspeedMidVolleyKeepsTheCountAndAllowsMoreShots) {
  round_runs();
  tap(400, 300);
  tap(400, 300);
  state.bspeed = 3;  // four shots a volley now
  EXPECT_EQ(cannon->bulletcount, 2);
  tap(400, 300);
  // With the old volley of three, this third shot would have set the reload; now one shot is left
  // and the alarm stays unset.
  EXPECT_EQ(cannon->alarm[player::reload], 0);
  tap(400, 300);
  EXPECT_EQ(cannon->bulletcount, 4);
  EXPECT_EQ(cannon->alarm[player::reload], 200);
}

// In these rows the volley is bspeed rounded up, plus one: 2.5 gives 3 + 1 = 4. The reload is
// twice the stat, so 52.5 gives 105. Negative and NaN stats fall back to 1 in both, which leaves a
// shot to fire and a reload that ends.
TEST(CannonVolley, SizeAndReloadFollowTheStatsAndNeverStopTheCannon) {
  struct Case { double bspeed; double volley; };
  for (const Case& c : {Case{2, 3}, Case{1.5, 3}, Case{2.5, 4}, Case{11.5, 13}, Case{-4, 1}, Case{NAN, 1}}) {
    SCOPED_TRACE(c.bspeed);
    EXPECT_EQ(volley_size(c.bspeed), c.volley);
  }
  EXPECT_EQ(reload_frames(100), 200);
  EXPECT_EQ(reload_frames(52.5), 105);
  EXPECT_EQ(reload_frames(-3), 1);
  EXPECT_EQ(reload_frames(NAN), 1);
}

TEST_F(Cannon, RapidFireShootsFromTheCannonWithoutUsingTheVolleyUntilTimerZero) {
  cannon->bulletcount = 3;  // spent, and no round: rapid fire needs neither
  cannon->rapidfire = 1;
  cannon->alarm[player::rapid] = 33;
  t.random.push(3);  // the percent roll of 3 succeeds at 3
  t.steps(1);
  ASSERT_EQ(shots(), 1);
  const Object* shot = t->first("bullet");
  EXPECT_EQ(shot->x, cannon->x);
  EXPECT_EQ(shot->y, cannon->y);
  t.random.push(4);
  t.steps(1);
  EXPECT_EQ(shots(), 0);
  EXPECT_EQ(cannon->bulletcount, 3);
  // One frame with each pushed roll and these thirty make 32 of the timer's 33, so the mode is
  // still on; the next frame ends it.
  t.steps(30);
  EXPECT_EQ(cannon->rapidfire, 1);
  t.steps(1);
  EXPECT_EQ(cannon->rapidfire, 0);
  // Low rolls that would succeed if rapid fire still rolled, so the absence of shots is not down
  // to luck.
  for (int i = 0; i < 20; ++i) t.random.push(0);
  t.steps(20);
  EXPECT_EQ(shots(), 0);
}

TEST_F(Cannon, CrosshairShowsFromAPressWhileAShotIsLeftAndFollowsTheFinger) {
  EXPECT_FALSE(crosshair->visible);
  finger(InputEvent::Type::press, 300, 200);  // between rounds too
  EXPECT_TRUE(crosshair->visible);
  finger(InputEvent::Type::move, 320, 210);
  EXPECT_EQ(crosshair->x, 320);
  EXPECT_EQ(crosshair->y, 210);
  finger(InputEvent::Type::release, 320, 210);
  EXPECT_FALSE(crosshair->visible);

  // With the volley spent, a press leaves the crosshair hidden.
  cannon->bulletcount = 3;
  finger(InputEvent::Type::press, 300, 200);
  EXPECT_FALSE(crosshair->visible);
  finger(InputEvent::Type::release, 300, 200);
}

// A full bar is 90 wide and bspeed 2 means three shots, so one spent leaves 60. In a reload of 200
// frames, 100 left gives 45 and 1 left gives 199/200 of 90, or 89.55. An frate of 0 must give a
// width of 0 and not a division by zero.
TEST(ReloadBar, FillShowsShotsLeftThenTheReloadDone) {
  struct Case { double bspeed, frate, count; bool left; double reload_left; double width; };
  for (const Case& c : {Case{2, 100, 0, true, 0, 90}, Case{2, 100, 1, true, 0, 60},
                        Case{2, 100, 2, true, 0, 30},
                        Case{2, 100, 3, false, 200, 0}, Case{2, 100, 3, false, 100, 45},
                        Case{2, 100, 3, false, 1, 89.55}, Case{2, 0, 3, false, 0, 0}}) {
    SCOPED_TRACE(::testing::Message() << c.count << " shots, " << c.reload_left << " frames left");
    EXPECT_NEAR(reloadobj::fill_width(c.bspeed, c.frate, c.count, c.left, c.reload_left), c.width, 1e-9);
  }
}

TEST_F(Cannon, ReloadBarKeepsToTheViewTop) {
  reloadobj& bar = t->create<reloadobj>(cannon::kReloadBar.x, cannon::kReloadBar.y);
  t->view().top = 240;
  t.steps(1);
  // The bar stands 25 below the top of the view, so a top of 240 puts it at 265 in the room.
  EXPECT_EQ(bar.y, 265);
  EXPECT_EQ(bar.x, cannon::kReloadBar.x);
}

}  // namespace
}  // namespace fg
