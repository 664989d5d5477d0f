// The main page's scenery: the two chance forms, what the big sheep sends by its draws, its
// rests, one flying sheep at a time with one shot every 30 frames at clouds closer than 100,
// and missed shots that leave the room.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <vector>

#include "frame/mainpage_scenery.hpp"
#include "platform/random.hpp"
#include "platform/world.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

// Answers whole-number draws from a queue and notes the n each draw was asked with.
class RecordingRandom final : public Random {
 public:
  double irandom(double n) override {
    asked.push_back(n);
    const double v = answers.front();
    answers.pop_front();
    return v;
  }
  double random(double) override { return 0; }
  std::deque<double> answers;
  std::vector<double> asked;
};

TEST(SceneryChance, FormsDrawTheirRangeAndTestItsLowEnd) {
  struct Case {
    bool (*form)(Random&);
    double asked;  // the top of the whole-number draw
    double drawn;
    bool expected;
  };
  const Case cases[] = {
      {chance_2_in_101, 100, 0, true},  {chance_2_in_101, 100, 1, true},
      {chance_2_in_101, 100, 2, false}, {chance_2_in_101, 100, 100, false},
      {chance_1_in_51, 50, 0, false},   {chance_1_in_51, 50, 1, true},
      {chance_1_in_51, 50, 2, false},   {chance_1_in_51, 50, 50, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "asked " << c.asked << ", drawn " << c.drawn);
    RecordingRandom r;
    r.answers.push_back(c.drawn);
    EXPECT_EQ(c.form(r), c.expected);
    EXPECT_EQ(r.asked, std::vector<double>{c.asked}) << "one draw of 0..n";
  }
}

class Scenery : public ::testing::Test {
 protected:
  Scenery() {
    add_scenery_catalog(t.catalog);
    RoomDef room;
    room.name = "mainpage";
    t->add_room(room);
    t->start("mainpage");
  }
  // A cloud or flying sheep standing still where it is put.
  template <class T>
  T& still(double x, double y) {
    T& o = t->create<T>(x, y);
    o.set_speed(0);
    return o;
  }
  // New shots seen in each of `frames` frames: the frame numbers (from 1) in which they came.
  std::vector<int> shot_frames(int frames) {
    std::vector<int> out;
    for (int f = 1; f <= frames; ++f) {
      t.steps(1);
      for (Object* shot : t->all("mainfirebullet")) {
        if (seen_.insert(shot->id()).second) out.push_back(f);
      }
    }
    return out;
  }

  testing::TestWorld t;

 private:
  std::set<ObjectId> seen_;
};

TEST_F(Scenery, TheSheepSendsWhatItsDrawsSay) {
  t.random.push(2);  // aura 3
  auto& sheep = t->create<mainsheep>(438, 238);
  EXPECT_EQ(sheep.mainsheepeffect, 3);
  EXPECT_EQ(sheep.image_speed, 0.5);
  EXPECT_DOUBLE_EQ(sheep.image_alpha, 0.8);

  // Frame 1: a cloud (y 20 + 37, animation 0.5 + 0.1 x 3, speed 3 + 1.5) and a flying sheep
  // (y 50 + 100, speed 3 + 2); no aura puff.
  for (double v : {1.0, 37.0, 3.0, 1.5, 0.0, 100.0, 2.0, 0.0}) t.random.push(v);
  t.steps(1);
  EXPECT_EQ(t.random.pending(), 0u);
  const Object* cloud = t->first("maincloud");
  ASSERT_NE(cloud, nullptr);
  EXPECT_EQ(cloud->y, 57);
  EXPECT_DOUBLE_EQ(cloud->image_speed, 0.8);
  EXPECT_DOUBLE_EQ(cloud->speed(), 4.5);
  EXPECT_DOUBLE_EQ(cloud->x, 900 - 4.5) << "it moves left from x 900";
  EXPECT_EQ(cloud->alarm[maincloud::life], 300);
  const auto* fly = t->first_as<mainflysheep>("mainflysheep");
  ASSERT_NE(fly, nullptr);
  EXPECT_EQ(fly->y, 150);
  EXPECT_DOUBLE_EQ(fly->x, -100 + 5.0) << "it moves right from x -100";
  EXPECT_EQ(fly->image_xscale, 0.5);
  EXPECT_EQ(fly->alarm[mainflysheep::life], 300);

  // Frame 2: no cloud; the flying sheep's draw succeeds but the sky is taken; a puff of aura.
  const int effects_before = t->effects().count();
  for (double v : {2.0, 0.0, 1.0, 5.0}) t.random.push(v);
  t.steps(1);
  EXPECT_EQ(t->count("maincloud"), 1);
  EXPECT_EQ(t->count("mainflysheep"), 1);
  EXPECT_GT(t->effects().count(), effects_before);
}

TEST_F(Scenery, TheBigSheepRestsSixtyFramesBetweenPlays) {
  auto& sheep = t->create<mainsheep>(438, 238);
  long stopped = 0;
  for (int f = 0; f < 200 && stopped == 0; ++f) {
    t.steps(1);
    if (sheep.image_speed == 0) stopped = t->frame();
  }
  ASSERT_NE(stopped, 0) << "one play of eight frames at speed 0.5 ends";
  while (sheep.image_speed == 0 && t->frame() < stopped + 200) t.steps(1);
  EXPECT_EQ(t->frame() - stopped, 60);
  EXPECT_EQ(sheep.image_speed, 0.5);
}

// Over a long stay of the page: never two flying sheep, no sheep shoots twice within 30
// frames, and shots do not pile up.
TEST_F(Scenery, ALongStayKeepsTheSkyInItsLimits) {
  t->create<mainsheep>(438, 238);
  std::map<ObjectId, std::vector<long>> shots_by_sheep;
  std::set<ObjectId> seen_shots, sheep_seen;
  int most_shots_alive = 0;
  for (int f = 0; f < 6000; ++f) {
    t.steps(1);
    ASSERT_LE(t->count("mainflysheep"), 1) << "frame " << t->frame();
    const Object* fly = t->first("mainflysheep");
    if (fly != nullptr) sheep_seen.insert(fly->id());
    for (Object* shot : t->all("mainfirebullet")) {
      if (!seen_shots.insert(shot->id()).second) continue;
      ASSERT_NE(fly, nullptr) << "a shot comes from the flying sheep";
      shots_by_sheep[fly->id()].push_back(t->frame());
    }
    most_shots_alive = std::max(most_shots_alive, t->count("mainfirebullet"));
  }
  EXPECT_GT(sheep_seen.size(), 5u);
  EXPECT_GT(seen_shots.size(), 5u);
  for (const auto& [sheep, frames] : shots_by_sheep) {
    for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_GE(frames[i] - frames[i - 1], 30);
  }
  EXPECT_LE(most_shots_alive, 4) << "missed shots leave instead of piling up";
}

TEST_F(Scenery, AFlyingSheepShootsCloudsInRangeEveryThirtyFrames) {
  auto& fly = still<mainflysheep>(100, 100);
  // Three clouds 60 units beyond the sheep's right edge (x 120), one behind the other.
  for (double x : {230.0, 240.0, 250.0}) still<maincloud>(x, 100);
  EXPECT_EQ(shot_frames(100), (std::vector<int>{1, 31, 61}));
  EXPECT_EQ(t->count("maincloud"), 0) << "each shot took its cloud with it";
  EXPECT_EQ(t->count("mainfirebullet"), 0);
  EXPECT_EQ(fly.firing, 0);
}

TEST_F(Scenery, AFlyingSheepShootsOnlyUnderAGapOf100) {
  struct Case { double gap; bool shoots; };
  for (const Case c : {Case{99, true}, Case{100, false}, Case{150, false}}) {
    SCOPED_TRACE(c.gap);
    for (const char* kind : {"maincloud", "mainflysheep", "mainfirebullet"}) {
      t->each(kind, [](Object& o) { o.destroy(); });
    }
    still<mainflysheep>(100, 100);        // its box ends at x 120
    still<maincloud>(120 + c.gap + 50, 100);  // its box starts 50 left of it
    EXPECT_EQ(!shot_frames(10).empty(), c.shoots);
  }
}

TEST_F(Scenery, AFlyingSheepSinksToTwoHundredThenRises) {
  auto& low = still<mainflysheep>(100, 198);
  auto& high = still<mainflysheep>(300, 210);
  std::vector<double> low_y, high_y;
  for (int f = 0; f < 4; ++f) {
    t.steps(1);
    low_y.push_back(low.y);
    high_y.push_back(high.y);
  }
  EXPECT_EQ(low_y, (std::vector<double>{199, 200, 199, 198}));
  EXPECT_EQ(high_y, (std::vector<double>{209, 208, 207, 206})) << "below 200 it only rises";
  t.steps(296);
  EXPECT_EQ(t->count("mainflysheep"), 0) << "gone 300 frames after it came";
}

TEST_F(Scenery, ACloudGoesAfterItsTimeOrWithTheShotThatTouchesIt) {
  auto& cloud = still<maincloud>(400, 100);
  t.steps(299);
  EXPECT_TRUE(cloud.alive());
  t.steps(1);
  EXPECT_EQ(t->count("maincloud"), 0);

  still<maincloud>(400, 100);
  still<maincloud>(404, 100);
  const ObjectId shot = t->create<mainfirebullet>(400, 100).id();
  const int effects_before = t->effects().count();
  t.steps(1);
  EXPECT_EQ(t->find(shot), nullptr);
  EXPECT_EQ(t->count("maincloud"), 1) << "one shot takes one cloud";
  EXPECT_GT(t->effects().count(), effects_before) << "the cloud goes up in smoke";
}

// A shot that missed is removed once it is wholly outside the room and flies away from it; one
// that is outside but flying in stays until it has crossed the room.
TEST_F(Scenery, MissedShotsLeaveTheRoom) {
  struct Case {
    double x, y, direction;
    bool there_after_5;
    int gone_by;  // frames
  };
  const Case cases[] = {
      {10, 100, 180, false, 3},    // out at the left
      {790, 100, 0, false, 3},     // out at the right
      {400, 5, 90, false, 3},      // out at the top
      {400, 470, 270, false, 3},   // out at the bottom
      {-30, 100, 0, true, 62},     // comes in from the left, crosses, leaves at the right
      {-30, 520, 1, true, 62},     // passes under the room's corner without coming in
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y << " heading " << c.direction);
    auto& shot = t->create<mainfirebullet>(c.x, c.y);
    shot.motion_set(c.direction, 15);
    const ObjectId id = shot.id();
    t.steps(5);
    EXPECT_EQ(t->find(id) != nullptr, c.there_after_5);
    t.steps(c.gone_by - 5);
    EXPECT_EQ(t->count("mainfirebullet"), 0);
  }
}

}  // namespace
}  // namespace fg
