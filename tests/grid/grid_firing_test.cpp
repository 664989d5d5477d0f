// The cells' firing in the battle room and the tower shots: the delay and the lead aim, the
// nearest cloud and its range, the shots' rows, lifetimes and ends.
#include <gtest/gtest.h>

#include <cmath>

#include "frame/game_state.hpp"
#include "grid/grid_areas.hpp"
#include "grid/grid_fixture.hpp"
#include "grid/tower_tables.hpp"
#include "grid/towerbullet.hpp"
#include "platform/numbers.hpp"

namespace fg {
namespace {

using testing::GridRoom;

TEST(TowerTables, FiringDelaysFollowTheTierAndBothBonuses) {
  struct Case { int code; double area, element, delay; };
  for (const Case& c : {Case{10, 0, 0, 5}, Case{20, 0, 0, 20}, Case{60, 0, 0, 20}, Case{9, 0, 0, 20},
                        Case{1, 0, 0, 60}, Case{12, 0, 0, 60}, Case{24, 0, 0, 50}, Case{35, 0, 0, 40},
                        Case{47, 0, 0, 30}, Case{13, 0.2, 0.5, 20}, Case{1, 0.1, 0, 54},
                        Case{1, 0.5, 0.99, 0.3}}) {
    SCOPED_TRACE(c.code);
    EXPECT_NEAR(towers::firing_delay(c.code, c.area, c.element), c.delay, 1e-9);
  }
  // A delay of 0 or below (bonuses of 1 or more) fires again in the next frame, not never.
  EXPECT_EQ(towers::firing_timer(0.3), 0.3);
  EXPECT_EQ(towers::firing_timer(0), 1);
  EXPECT_EQ(towers::firing_timer(-20), 1);
  EXPECT_EQ(towers::firing_timer(std::nan("")), 1);
}

TEST(TowerTables, TheLeadAimGoesAheadOfTheCloudByItsDistanceOverTwentyFour) {
  struct Case { double cx, cy, tx, ty, speed, dir, lx, ly; };
  for (const Case& c : {Case{100, 300, 100, 180, 2.5, 0, 112.5, 180},
                        Case{100, 300, 100, 180, 0, 0, 100, 180},        // a still cloud
                        Case{0, 0, 48, 0, 3, 90, 48, -6},                // walking up the screen
                        Case{0, 0, 0, 240, 1.5, 180, -15, 240}}) {
    const towers::Point p = towers::lead_point({c.cx, c.cy}, {c.tx, c.ty}, c.speed, c.dir);
    EXPECT_NEAR(p.x, c.lx, 1e-9);
    EXPECT_NEAR(p.y, c.ly, 1e-9);
  }
  const towers::Point p = towers::lead_point({100, 300}, {100, 180}, 2.5, 0);
  EXPECT_NEAR(point_direction(100, 300, p.x, p.y), 84.05, 0.01);
}

TEST(TowerTables, ShotRowsGiveEachKindItsLifetimeTintSoundAndPuffs) {
  EXPECT_EQ(towers::shot_kind(1), "ftowerbullet1");
  EXPECT_EQ(towers::shot_kind(27), "etowerbullet7");
  EXPECT_EQ(towers::shot_kind(60), "ltowerbullet10");
  const double lifetimes[] = {12, 12, 16, 16, 20, 20, 24, 24, 28, 28};
  for (int code = 1; code <= kTowerKinds; ++code) {
    SCOPED_TRACE(code);
    const towers::ShotRow& r = towers::shot_row(code);
    EXPECT_EQ(r.lifetime, lifetimes[tower_tier(code) - 1]);
    EXPECT_EQ(r.contact_puff, towers::PuffSize::small);
    EXPECT_EQ(r.expiry_puff, code == 10 || code == 20 ? towers::PuffSize::medium : towers::PuffSize::small);
  }
  EXPECT_EQ(towers::shot_row(14).tint, 16711680u);  // the blue ice tier-4 shot
  EXPECT_EQ(towers::shot_row(14).puff, 16776960u);  // with cyan puffs
  EXPECT_EQ(towers::shot_row(13).tint, 16776960u);
  EXPECT_EQ(towers::shot_row(25).tint, 128u);       // earth shots are maroon
  EXPECT_EQ(towers::shot_row(25).puff, 4227327u);
  EXPECT_EQ(towers::shot_row(5).puff, 8421631u);
  EXPECT_EQ(towers::shot_row(33).tint, 4210752u);
  EXPECT_EQ(towers::shot_row(33).puff, 0u);
  EXPECT_EQ(towers::shot_row(33).sound, "sound_darkshot");
}

class Firing : public GridRoom {
 protected:
  // Cell 1 (front row, left) holds `code`; the battle room is entered.
  void enter_with(int code) {
    put("grid1", code);
    enter_room("stage1");
  }
  // A still cloud whose box ends `gap` above cell 1's box.
  enemy& cloud_above_cell1(double gap) {
    const Box cell_box = cell(1).bbox();
    enemy& c = still_cloud(cell(1).x, cell_box.top - gap);
    c.y += cell_box.top - gap - c.bbox().bottom;
    return c;
  }
  // Shots fired so far, by their element's sound: each shot plays it once.
  int fired(const char* sound) { return t.audio.plays(t.catalog.sound(sound)); }
};

TEST_F(Firing, ASavedGridFiresAtACloudAimedAheadWithTheTowersKind) {
  enter_with(10);
  enemy& cloud = cloud_above_cell1(20);
  cloud.path_speed = 2;
  cloud.set_direction(0);  // walking right
  t.steps(1);
  ASSERT_EQ(t->count("ftowerbullet10"), 1);
  const Object& shot = *t->first("ftowerbullet10");
  EXPECT_TRUE(shot.is("towerbullet"));
  EXPECT_EQ(shot.speed(), 10);
  const towers::Point aim = towers::lead_point({cell(1).x, cell(1).y}, {cloud.x, cloud.y}, 2, 0);
  EXPECT_NEAR(shot.direction(), point_direction(cell(1).x, cell(1).y, aim.x, aim.y), 1e-9);
  EXPECT_GT(shot.direction(), 0);   // ahead of the cloud, to the right of straight up
  EXPECT_LT(shot.direction(), 90);
  EXPECT_EQ(shot.image_blend, 255u);
  EXPECT_EQ(fired("sound_fireshot"), 1);
  EXPECT_EQ(cell(1).image_xscale, 1.1);
  EXPECT_EQ(cell(1).alarm[gridobj::fire], 5);
  // Fire tier 10 fires every 5 frames; the pulse ends after 4.
  t.steps(4);
  EXPECT_EQ(cell(1).image_xscale, 1);
  EXPECT_EQ(fired("sound_fireshot"), 1);
  t.steps(1);
  EXPECT_EQ(fired("sound_fireshot"), 2);
}

TEST_F(Firing, NoCloudNoShotAndTheCheckRunsEveryFrame) {
  enter_with(20);
  t.steps(10);
  EXPECT_EQ(shots(), 0);
  EXPECT_EQ(cell(1).alarm[gridobj::fire], 1);
  EXPECT_EQ(cell(1).image_xscale, 1);
  EXPECT_EQ(cell(2).alarm[gridobj::fire], 0);  // an empty cell never checks
}

TEST_F(Firing, TheNearestCloudOutOfRangeBlocksAFartherOneInRange) {
  enter_with(1);
  // A gap equal to the range does not fire; one just below it does.
  enemy& edge = cloud_above_cell1(50);
  t.steps(3);
  EXPECT_EQ(shots(), 0);
  edge.y += 0.5;
  t.steps(1);
  EXPECT_EQ(shots(), 1);
  edge.destroy();
  t->each("towerbullet", [](Object& o) { o.destroy(); });
  t.steps(61);  // the tier-1 delay

  // Nearer by position but out of range, and a wide cloud farther away whose box is in range.
  enemy& near = cloud_above_cell1(60);
  enemy& wide = still_cloud(cell(1).x + 110, cell(1).y - 40);
  wide.image_xscale = 4;
  ASSERT_LT(point_distance(cell(1).x, cell(1).y, near.x, near.y),
            point_distance(cell(1).x, cell(1).y, wide.x, wide.y));
  ASSERT_LT(World::gap(cell(1), wide), 50);
  t.steps(5);
  EXPECT_EQ(shots(), 0);
  near.destroy();
  t.steps(1);
  EXPECT_EQ(shots(), 1);
}

// Regression: bonuses of 1 or more gave a delay of 0 or below, which stopped the timer for good.
TEST_F(Firing, ADelayOfZeroOrBelowFiresOnceEveryFrame) {
  enter_with(51);
  cloud_above_cell1(10);
  state.unsaved.element_bonus(6).atkspeedup = 1.5;
  t.steps(6);
  EXPECT_EQ(fired("sound_legendshot"), 6);
  EXPECT_EQ(cell(1).alarm[gridobj::fire], 1);
}

TEST_F(Firing, TheDelayReadsTheBonusesAtTheShot) {
  enter_with(13);
  state.unsaved.element_bonus(2).atkspeedup = 0.5;
  cloud_above_cell1(10);
  t.steps(1);
  EXPECT_EQ(cell(1).alarm[gridobj::fire], 25);  // 50 x 0.5
  state.unsaved.element_bonus(2).atkspeedup = 0;  // a boost that fades while reloading
  EXPECT_EQ(cell(1).alarm[gridobj::fire], 25);
}

TEST_F(Firing, AShotEndsInAPuffAfterItsLifetimeOrOnItsFirstCloud) {
  enter_room("stage1");
  // Flying free: gone after its lifetime, also outside the room.
  towerbullet& free_shot = t->create<towerbullet>(400, 900, 3);
  free_shot.set_speed(10);
  free_shot.set_direction(270);
  const int puffs = t->effects().count();
  t.steps(15);
  EXPECT_EQ(t->count("ftowerbullet3"), 1);
  t.steps(1);
  EXPECT_EQ(t->count("ftowerbullet3"), 0);
  EXPECT_GT(t->effects().count(), puffs);

  // Touching a cloud it is spent in that frame's overlaps, unseen and still, and gone before
  // the next frame's overlaps.
  enemy& c = still_cloud(200, 200);
  towerbullet& hit = t->create<towerbullet>(200, 140, 44);
  hit.set_speed(10);
  hit.set_direction(270);
  const ObjectId id = hit.id();
  for (int i = 0; i < 10 && !hit.spent(); ++i) t.steps(1);
  ASSERT_TRUE(hit.spent());
  EXPECT_FALSE(hit.visible);
  EXPECT_EQ(hit.speed(), 0);
  EXPECT_TRUE(t->find(id));
  t.steps(1);
  EXPECT_EQ(t->count("gtowerbullet4"), 0);
  EXPECT_TRUE(c.alive());
}

TEST_F(Firing, TheCellsOfTheGridRoomNeverFire) {
  put("grid1", 10);
  enter_room("gridroom");
  still_cloud(cell(1).x, cell(1).y);
  t.steps(10);
  EXPECT_EQ(shots(), 0);
}

TEST_F(Firing, ABattleTapOnATowerShowsOneRangeCircleThatFadesInThirtyFrames) {
  put("grid3", 9);
  put("grid4", 3);
  enter_room("stage1");
  const auto tap_cell = [&](int n) { t.tap(cell(n).x - t->view().left, cell(n).y - t->view().top); };
  t->view().top = 200;  // the cells are seen by dragging the battle's view down
  tap_cell(3);
  ASSERT_EQ(t->count("circletowerobj"), 1);
  EXPECT_EQ(t->first("circletowerobj")->image_xscale, 2.6);
  t.steps(5);
  tap_cell(4);
  ASSERT_EQ(t->count("circletowerobj"), 1);
  const Object& circle = *t->first("circletowerobj");
  EXPECT_EQ(circle.x, cell(4).x);
  EXPECT_EQ(circle.image_yscale, 1.4);
  // Made in the release's frame, it fades from that frame and goes 30 frames later.
  t.steps(29);
  EXPECT_NEAR(circle.image_alpha, 1 - 30 * 0.033, 1e-9);
  EXPECT_EQ(t->count("circletowerobj"), 1);
  t.steps(1);
  EXPECT_EQ(t->count("circletowerobj"), 0);
  tap_cell(5);  // an empty cell shows nothing
  EXPECT_EQ(t->count("circletowerobj"), 0);
  // With the view at the top the front row lies under the bottom bar, whose taps are its own.
  t->view().top = 0;
  tap_cell(3);
  EXPECT_EQ(t->count("circletowerobj"), 0);
}

TEST_F(Firing, ASplashMetTheCloudsUnderItForOneFrameAndGoes) {
  enter_room("stage1");
  t->create<coldsplashobj>(300, 200);
  const Object& splash = *t->first("coldsplashobj");
  EXPECT_EQ(splash.image_blend, 65280u);
  EXPECT_EQ(splash.image_alpha, 0.2);
  t.steps(1);
  EXPECT_EQ(t->count("coldsplashobj"), 1);  // still there for that frame's overlaps
  t.steps(1);
  EXPECT_EQ(t->count("coldsplashobj"), 0);
  // The clouds make them by name.
  ASSERT_NE(t->make_by_name("earthsplash3obj", 300, 200), nullptr);
  EXPECT_EQ(t->count("earthsplash3obj"), 1);
  EXPECT_TRUE(t->exists("earthsplashobj"));
  ASSERT_NE(t->make_by_name("coldsplashobj", 300, 200), nullptr);
  enter_room("gridroom");
  EXPECT_FALSE(t->create<earthsplashobj>(300, 200, 1).visible);
}

}  // namespace
}  // namespace fg
