// A sheep's attack: the lead point, the nearest cloud as the only target, the ranges, reloads,
// the exp curve, and its shots' colours and lifetimes.
#include <cmath>

#include "platform/numbers.hpp"
#include "sheep/firebullet.hpp"
#include "sheep/sheep_rules.hpp"
#include "sheep_field.hpp"

namespace fg {
namespace {

using testing::CloudStandIn;
using testing::KindStandIn;
using testing::SheepField;

TEST(LeadPoint, MovesTheTargetAlongItsWayByItsSpeedTimesADistanceOverTwentyFour) {
  struct Case { double x, y, speed, direction, distance, lead_x, lead_y; };
  for (const Case& c : {Case{500, 200, 0, 180, 240, 500, 200},     // standing still: no lead
                        Case{500, 200, 2.5, 180, 240, 475, 200},   // walking left: 25 ahead
                        Case{500, 200, 2, 90, 120, 500, 190},      // walking up (y falls)
                        Case{500, 200, 2, 270, 120, 500, 210},     // walking down
                        Case{500, 200, 1.2, 0, 48, 502.4, 200}}) {
    SCOPED_TRACE(::testing::Message() << c.speed << " at " << c.direction);
    const AimPoint p = lead_point(c.x, c.y, c.speed, c.direction, c.distance);
    EXPECT_NEAR(p.x, c.lead_x, 1e-9);
    EXPECT_NEAR(p.y, c.lead_y, 1e-9);
  }
}

TEST(ExpStep, TheCurveToLevelFiveAndNothingAtTheCap) {
  SheepVars sheep{.level = 1, .levelmax = 5, .exp = 0, .expmax = 5, .grade = 1};
  // Shots from one level to the next: exp 2 a shot up to the need, one more shot to level up.
  for (const auto& [from, shots] : {std::pair{1, 4}, {2, 11}, {3, 24}, {4, 41}}) {
    SCOPED_TRACE(from);
    for (int i = 0; i < shots; ++i) {
      ASSERT_EQ(sheep.level, from) << "shot " << i + 1;
      exp_step(sheep, kShotGain);
    }
    EXPECT_EQ(sheep.level, from + 1);
    EXPECT_EQ(sheep.exp, 0);
    EXPECT_EQ(sheep.expmax, exp_need(from + 1));
  }
  EXPECT_EQ(sheep.expmax, 125);
  exp_step(sheep, kShotGain);
  EXPECT_EQ(sheep.level, 5);
  EXPECT_EQ(sheep.exp, 0);
  // Stored exp above the need levels up at the next step.
  SheepVars over{.level = 2, .levelmax = 5, .exp = 33, .expmax = 20};
  exp_step(over, kShotGain);
  EXPECT_EQ(over.level, 3);
  EXPECT_EQ(over.exp, 0);
}

TEST(Reload, WholeFramesKeepTheAverage) {
  double carry = 0;
  double sum = 0;
  for (int i = 0; i < 3; ++i) sum += reload_whole_frames(100.0 / 3, carry);
  EXPECT_DOUBLE_EQ(sum, 100);
  carry = 0;
  EXPECT_EQ(reload_whole_frames(std::nan(""), carry), 1);
  EXPECT_EQ(reload_whole_frames(-4, carry), 1);
}

class SheepAttack : public SheepField {
 protected:
  // A hired sheep of element `element` on base 3 at (400, 300), its element built.
  sheepbase& sheep(int element, double level = 1) {
    t.put("sheepbase3", element);
    if (element >= 1 && element <= kElementCount) state.element_level(element) = level;
    return make_base(3);
  }
  // A cloud whose box lies `gap` right of the sheep's (the sheep's box is 36 wide at its scale).
  CloudStandIn& cloud_at_gap(double gap, double scale = 1) {
    return t->create<CloudStandIn>(400 + 18 + gap + 20 * scale, 300, scale);
  }
  int shots() { return t->count("firebullet3"); }
};

TEST_F(SheepAttack, FiresAtACloudInRangeAndReloadsByAThirdOfTheCannonsRate) {
  state.frate = 60;  // 20 frames a shot
  state.bspeed = 2;
  sheep(1);
  cloud_at_gap(90);
  t.steps(1);
  ASSERT_EQ(shots(), 1);
  Object& shot = *t->first("firebullet3");
  EXPECT_DOUBLE_EQ(shot.speed(), 6);
  t.steps(19);
  EXPECT_EQ(t->count("firebullet3"), 1);
  t.steps(1);
  EXPECT_EQ(t->count("firebullet3"), 2);
}

TEST_F(SheepAttack, OnlyTheNearestCloudByPositionIsMeasured) {
  sheep(2);
  // 110 past the sheep's box, but nearest by position; the large one overlaps the sheep.
  cloud_at_gap(110);
  t->create<CloudStandIn>(400, 300 + 160, 8.0);
  t.steps(3);
  EXPECT_EQ(shots(), 0);
  EXPECT_EQ(state.sheep(3).exp, 0);
}

TEST_F(SheepAttack, NoShotWithoutAnElementOrItsLevel) {
  struct Case { const char* what; double element; double level; };
  for (const Case& c : {Case{"basic", 7, 0}, Case{"empty", 0, 0}, Case{"fire at level 0", 1, 0},
                        Case{"legend below 5", 6, 4}}) {
    SCOPED_TRACE(c.what);
    testing::TestWorld w;
    add_sheep_catalog(w.catalog);
    w.catalog.add_pictures(testing::kStandInPictures);
    GameState s;
    w->attach(s);
    w.put("sheepbase3", c.element);
    if (c.element >= 1 && c.element <= 6) s.element_level(static_cast<int>(c.element)) = c.level;
    w->create<sheepbase>(400, 300, 3);
    w->create<CloudStandIn>(440, 300);
    w.steps(40);
    EXPECT_EQ(w->count("firebullet3"), 0);
    // An element whose level is 0 still gains exp while a cloud is near and the sheep is ready.
    EXPECT_EQ(s.sheep(3).exp > 0, c.element == 1);
  }
}

TEST_F(SheepAttack, ALegendSheepReachesAnyCloudAndGainsOnlyWithinThreeHundred) {
  state.legendsheep = 5;
  state.frate = 60;  // 10 frames a shot
  sheep(6, 5);
  CloudStandIn& far = cloud_at_gap(700);
  far.x = 400 + 18 + 700 + 20;
  t.steps(1);
  EXPECT_EQ(shots(), 1);
  EXPECT_EQ(state.sheep(3).exp, 0);
  far.x = 400 + 18 + 250 + 20;
  t.steps(10);
  EXPECT_EQ(shots(), 2);
  EXPECT_EQ(state.sheep(3).exp, 2);
}

TEST_F(SheepAttack, EachShotBringsOneExpStepAndTheLevelUpFrameStillFires) {
  state.frate = 30;  // 10 frames a shot
  sheep(5);
  cloud_at_gap(10);
  struct After { int frames; double level, exp; int shots; };
  int frames = 0;
  int fired = 0;
  for (const After& a : {After{1, 1, 2, 1}, After{11, 1, 4, 2}, After{21, 1, 6, 3}, After{31, 2, 0, 4},
                         After{41, 2, 2, 5}}) {
    SCOPED_TRACE(a.frames);
    for (; frames < a.frames; ++frames) {
      t.steps(1);
      t->each("firebullet3", [&](Object& o) {
        if (o.alarm[0] == firebullet::kLifeFrames) ++fired;  // made this frame
      });
    }
    EXPECT_EQ(state.sheep(3).level, a.level);
    EXPECT_EQ(state.sheep(3).exp, a.exp);
    EXPECT_EQ(fired, a.shots);
  }
}

TEST_F(SheepAttack, AimsAtTheLeadPoint) {
  state.bspeed = 2;
  sheep(1);
  CloudStandIn& c = cloud_at_gap(50);
  c.path_speed = 3;
  c.set_direction(90);  // its way of travel
  const double distance = point_distance(400, 300, c.x, c.y);
  t.steps(1);
  const Object& shot = *t->first("firebullet3");
  const AimPoint aim = lead_point(c.x, c.y, 3, 90, distance);
  EXPECT_NEAR(shot.direction(), point_direction(400, 300, aim.x, aim.y), 1e-9);
}

// --- the shots ---------------------------------------------------------------------------------

class SheepShot : public SheepField {
 protected:
  firebullet& shot(int base, double x, double y) { return t->create<firebullet>(x, y, base); }
};

TEST_F(SheepShot, TakesItsOwnBasesColourOnly) {
  t.put("sheepbase3", 4);  // dark
  t.put("sheepbase5", 3);  // earth
  make_base(3, 200, 300);
  make_base(5, 400, 300);
  firebullet& s = shot(3, 200, 300);
  EXPECT_EQ(s.image_blend, colours::white);
  t.steps(1);
  EXPECT_EQ(s.image_blend, colours::black);  // the dark sheep shows grey, its shot black
  s.jump_to(400, 300);
  t.steps(1);
  EXPECT_EQ(s.image_blend, colours::black);  // over base 5 it keeps base 3's colour
}

TEST_F(SheepShot, TurnsGreenOverTheFlyingSheepAndBasicLeavesItSo) {
  t.put("sheepbase1", 7);
  make_base(1, 200, 300);
  t->create<KindStandIn>(600, 300, "flyingsheep1");
  firebullet& s = shot(1, 600, 300);
  t.steps(1);
  EXPECT_EQ(s.image_blend, colours::green);
  s.jump_to(200, 300);
  t.steps(1);
  EXPECT_EQ(s.image_blend, colours::green);  // a basic sheep gives no colour
}

TEST_F(SheepShot, LivesTwentyFiveFramesOrAHundredAtLegendFive) {
  for (const auto& [legend, frames] : {std::pair{4.0, 25}, {5.0, 100}}) {
    SCOPED_TRACE(legend);
    state.legendsheep = legend;
    firebullet& s = shot(2, 400, 300);
    const ObjectId id = s.id();
    t.steps(frames - 1);
    EXPECT_NE(t->find(id), nullptr);
    t.steps(1);
    EXPECT_EQ(t->find(id), nullptr);
  }
}

TEST_F(SheepShot, TouchingACloudLeavesTheRoomAtOnce) {
  firebullet& s = shot(4, 400, 300);
  const ObjectId id = s.id();
  s.touch_cloud();
  t.steps(1);
  EXPECT_EQ(t->find(id), nullptr);
}

}  // namespace
}  // namespace fg
