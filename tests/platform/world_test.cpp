// The engine's frame order, timers, queries, overlaps, paths, rooms and input dispatch.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/numbers.hpp"
#include "platform/world.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

constexpr std::array<PictureDef, 2> kPictures{{
    {.name = "box32", .width = 32, .height = 32, .origin_x = 16, .origin_y = 16, .mask = Mask::box},
    {.name = "ball32", .width = 32, .height = 32, .origin_x = 16, .origin_y = 16, .mask = Mask::ellipse},
}};

// Records what happens to it, frame by frame.
class probe : public Object {
 public:
  explicit probe(World& w, KindName kind = "probe") : Object(w, std::move(kind)) { set_picture("box32"); }
  void on_alarm(int i) override {
    fired.push_back({i, world().frame()});
    if (on_fire) on_fire(*this, i);
  }
  void on_step() override {
    ++steps;
    if (on_step_fn) on_step_fn(*this);
  }
  void on_press() override { ++presses; }
  void on_release() override { ++releases; }
  void on_hold() override { ++holds; }
  void on_global_press() override { ++global_presses; }
  void on_room_start() override { ++room_starts; }
  void on_destroy() override { ++*destroyed_counter; }
  void on_question_answer(int q, bool yes) override { answers.push_back({q, yes ? 1L : 0L}); }
  void on_outside_room() override { ++outsides; }
  void on_animation_end() override { ++animation_ends; }

  std::vector<std::pair<int, long>> fired;
  std::vector<std::pair<int, long>> answers;
  std::function<void(probe&, int)> on_fire;
  std::function<void(probe&)> on_step_fn;
  int steps = 0, presses = 0, releases = 0, holds = 0, global_presses = 0, room_starts = 0;
  int outsides = 0, animation_ends = 0;
  int dummy_ = 0;
  int* destroyed_counter = &dummy_;
};

// Counts its overlaps with one partner kind.
class toucher : public Object {
 public:
  toucher(World& w, std::string partner) : Object(w, "toucher") {
    set_picture("ball32");
    on_overlap(partner, &toucher::touched);
  }
  void touched(Object& other) { hits.push_back(other.id()); }
  std::vector<ObjectId> hits;
};

class WorldTest : public ::testing::Test {
 protected:
  WorldTest() {
    t.catalog.add_pictures(kPictures);
    RoomDef a;
    a.name = "a";
    RoomDef b;
    b.name = "b";
    b.height = 960;
    b.speed = 60;
    b.place<probe>(100, 100);
    t->add_room(a);
    t->add_room(b);
    t->start("a");
  }
  testing::TestWorld t{testing::TestWorld::Kinds::any};
};

TEST_F(WorldTest, TimersFollowTheFrameRules) {
  struct Case {
    const char* what;
    double value;
    long expect_frame;  // first frame the handler runs, 0 for never
  };
  const Case cases[] = {
      {"one runs next frame", 1, 1},
      {"three runs on the third", 3, 3},
      {"a fraction rounds up", 12.5, 13},
      {"zero is stopped", 0, 0},
      {"negative is stopped", -4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& p = t->create<probe>(0, 0);
    const long start = t->frame();
    p.alarm[2] = c.value;
    t.steps(20);
    if (c.expect_frame == 0) {
      EXPECT_TRUE(p.fired.empty());
    } else {
      ASSERT_FALSE(p.fired.empty());
      EXPECT_EQ(p.fired.front().first, 2);
      EXPECT_EQ(p.fired.front().second - start, c.expect_frame);
      EXPECT_EQ(p.fired.size(), 1u);
    }
    p.destroy();
  }
}

TEST_F(WorldTest, TimerSetByAnotherTimerThisFrameWaitsAFrame) {
  // Whether the other object comes before or after in creation order, a timer set during the
  // timer phase starts counting the next frame.
  for (bool target_first : {true, false}) {
    SCOPED_TRACE(target_first ? "target created first" : "target created second");
    probe* target = nullptr;
    probe* setter = nullptr;
    if (target_first) {
      target = &t->create<probe>(0, 0);
      setter = &t->create<probe>(0, 0);
    } else {
      setter = &t->create<probe>(0, 0);
      target = &t->create<probe>(0, 0);
    }
    setter->on_fire = [target](probe&, int) { target->alarm[0] = 1; };
    const long start = t->frame();
    setter->alarm[5] = 1;
    t.steps(3);
    ASSERT_EQ(setter->fired.size(), 1u);
    ASSERT_EQ(target->fired.size(), 1u);
    EXPECT_EQ(setter->fired[0].second - start, 1);
    EXPECT_EQ(target->fired[0].second - start, 2);
    target->destroy();
    setter->destroy();
  }
}

TEST_F(WorldTest, TimerRearmedInItsHandlerRepeats) {
  auto& p = t->create<probe>(0, 0);
  p.on_fire = [](probe& self, int i) { self.alarm[i] = 2; };
  const long start = t->frame();
  p.alarm[0] = 2;
  t.steps(7);
  std::vector<long> frames;
  for (auto [i, f] : p.fired) frames.push_back(f - start);
  EXPECT_EQ(frames, (std::vector<long>{2, 4, 6}));
}

TEST_F(WorldTest, ObjectCreatedDuringStepJoinsFromTheNextPhase) {
  auto& parent = t->create<probe>(0, 0);
  probe* child = nullptr;
  parent.on_step_fn = [&child](probe& self) {
    if (child) return;
    child = &self.world().create<probe>(10, 10);
    child->set_hspeed(3);
  };
  t.steps(1);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->steps, 0);   // created during the step phase: its own step waits a frame
  EXPECT_DOUBLE_EQ(child->x, 13);  // but it moves in this frame's motion phase
  t.steps(1);
  EXPECT_EQ(child->steps, 1);
}

// The sweep of the dead at the end of a frame keeps the living in creation order, whichever
// die: the newest, the oldest, a run in the middle, scattered ones, objects made the same
// frame, or none. Every frame's step order is held against the survivors in order.
TEST_F(WorldTest, TheLivingKeepTheirOrderWhicheverDie) {
  std::vector<probe*> living;
  std::vector<long> stepped;
  const auto make = [&](int n) {
    for (int i = 0; i < n; ++i) {
      auto& p = t->create<probe>(0, 0);
      p.on_step_fn = [&stepped](probe& self) { stepped.push_back(self.creation_seq()); };
      living.push_back(&p);
    }
  };
  make(20);
  using Pick = std::vector<std::size_t>;  // places among the living, destroyed in this order
  const std::vector<std::pair<Pick, int>> frames = {
      {{19}, 0}, {{0}, 0}, {{5, 6, 7, 8}, 0}, {{12, 2, 9}, 3}, {{}, 2}, {{0, 3, 15}, 1}, {{}, 0},
  };
  for (const auto& [pick, made] : frames) {
    std::vector<probe*> doomed;
    for (const std::size_t i : pick) doomed.push_back(living.at(i));
    for (probe* p : doomed) {
      p->destroy();
      living.erase(std::find(living.begin(), living.end(), p));
    }
    make(made);
    stepped.clear();
    t.steps(1);
    std::vector<long> expected;
    for (const probe* p : living) expected.push_back(p->creation_seq());
    EXPECT_EQ(stepped, expected);
    EXPECT_EQ(t->count("probe"), static_cast<int>(living.size()));
  }
  stepped.clear();
  t.steps(1);
  EXPECT_EQ(stepped.size(), living.size());
}

TEST_F(WorldTest, WalkSurvivesDestructionAndCreation) {
  std::vector<probe*> ps;
  int destroyed = 0;
  for (int i = 0; i < 5; ++i) {
    ps.push_back(&t->create<probe>(i, 0));
    ps.back()->destroyed_counter = &destroyed;
  }
  std::vector<double> visited;
  t->each("probe", [&](Object& o) {
    visited.push_back(o.x);
    if (o.x == 1) ps[2]->destroy();          // a later member dies before it is reached
    if (o.x == 3) t->create<probe>(99, 0);   // a new member is not visited
  });
  EXPECT_EQ(visited, (std::vector<double>{0, 1, 3, 4}));
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(t->count("probe"), 5);  // four of the first five and the new one, at once
  EXPECT_EQ(t->find(ps[2]->id()), nullptr);
  ps[2]->destroy();  // a second destroy does nothing
  EXPECT_EQ(destroyed, 1);
  t.steps(1);
  EXPECT_EQ(t->all("probe").size(), 5u);
}

TEST_F(WorldTest, QueriesOnAMixedPopulation) {
  auto& a = t->create<probe>(100, 100, KindName("cell1", "cell"));
  auto& b = t->create<probe>(300, 100, KindName("cell2", "cell"));
  auto& c = t->create<probe>(500, 100, KindName("cell3", "cell"));
  auto& other = t->create<probe>(290, 100, KindName("rock"));
  EXPECT_EQ(t->count("cell"), 3);
  EXPECT_EQ(t->count("cell2"), 1);
  EXPECT_EQ(t->first("cell"), &a);
  EXPECT_EQ(t->first("cell3"), &c);
  EXPECT_EQ(t->nearest("cell", 320, 90), &b);
  EXPECT_EQ(t->nearest("rock", 0, 0), &other);
  EXPECT_FALSE(t->exists("nothing"));
  EXPECT_EQ(t->first("nothing"), nullptr);
  a.destroy();
  EXPECT_EQ(t->first("cell"), &b);
  EXPECT_EQ(t->count("cell"), 2);
  EXPECT_FALSE(t->exists("cell1"));
  // Gaps between bounding boxes: 32-wide boxes 200 apart leave 168; overlapping gives 0.
  EXPECT_DOUBLE_EQ(World::gap(b, c), 168);
  EXPECT_DOUBLE_EQ(World::gap(b, other), 0);
  EXPECT_DOUBLE_EQ(b.distance_to_object("cell"), 168);
  EXPECT_TRUE(b.place_meeting(480, 100, "cell3"));
  EXPECT_FALSE(b.place_meeting(400, 100, "cell3"));
}

TEST_F(WorldTest, OverlapsUseScaledMasksAndIgnoreVisibility) {
  auto& t1 = t->create<toucher>(100, 100, std::string("probe"));
  auto& hidden = t->create<probe>(120, 100);
  hidden.visible = false;
  auto& far = t->create<probe>(150, 100);     // box from 134: out of reach of a 32-wide ball
  auto& corner = t->create<probe>(129, 129);  // its box corner lies in the ball's empty corner
  t.steps(1);
  EXPECT_EQ(t1.hits, (std::vector<ObjectId>{hidden.id()}));
  t1.hits.clear();
  t1.image_xscale = 3;  // the ball now reaches 148 to the right
  t.steps(2);
  const std::vector<ObjectId> once{hidden.id(), far.id(), corner.id()};
  std::vector<ObjectId> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(t1.hits, twice);
}

TEST_F(WorldTest, EllipseCornersDoNotTouch) {
  auto& ball = t->create<toucher>(100, 100, std::string("toucher"));
  auto& diagonal = t->create<toucher>(130, 130, std::string("toucher"));  // boxes overlap, balls do not
  auto& beside = t->create<toucher>(70, 100, std::string("toucher"));
  t.steps(1);
  EXPECT_EQ(ball.hits, (std::vector<ObjectId>{beside.id()}));
  EXPECT_TRUE(diagonal.hits.empty());
}

TEST_F(WorldTest, GridOfManyPartnersFindsWhatAPlainWalkFinds) {
  // Enough partners to use the grid: the hits must match a brute-force check, in order.
  std::vector<toucher*> touchers;
  for (int i = 0; i < 60; ++i) {
    t->create<probe>(std::fmod(i * 37.0, 700), std::fmod(i * 53.0, 400));
  }
  for (int i = 0; i < 10; ++i) touchers.push_back(&t->create<toucher>(i * 70.0, i * 40.0, std::string("probe")));
  t.steps(1);
  for (toucher* tc : touchers) {
    std::vector<ObjectId> expect;
    for (Object* o : t->all("probe")) {
      if (World::overlaps(*tc, *o)) expect.push_back(o->id());
    }
    EXPECT_EQ(tc->hits, expect);
  }
}


TEST_F(WorldTest, GridReportsCrowdsAndWideMembersOnceInCreationOrder) {
  // Wide partners cover several cells of several rows, and a crowd stands on one spot: each
  // one a toucher reaches must come once, in creation order, however many cells both share.
  std::vector<ObjectId> expect;
  for (int i = 0; i < 40; ++i) {
    auto& p = t->create<probe>(i % 2 ? 300 : 160, i % 3 ? 200 : 130);
    if (i % 5 == 0) {
      p.image_xscale = 6;  // 192 by 160: three to four cells each way
      p.image_yscale = -5;
    }
    expect.push_back(p.id());
  }
  auto& big = t->create<toucher>(230, 165, std::string("probe"));
  big.image_xscale = 8;  // reaches every probe above
  big.image_yscale = 6;
  auto& small = t->create<toucher>(400, 270, std::string("probe"));  // only some wide ones
  t.steps(1);
  EXPECT_EQ(big.hits, expect);
  std::vector<ObjectId> wide;
  for (Object* o : t->all("probe")) {
    if (World::overlaps(small, *o)) wide.push_back(o->id());
  }
  EXPECT_FALSE(wide.empty());
  EXPECT_EQ(small.hits, wide);
}
TEST_F(WorldTest, GridHandsOverAnyNumberOfFindsInCreationOrder) {
  // A toucher reaches `reached` of 40 partners (the rest far off), placed so that the grid's
  // cells hold them out of creation order: however many it finds, they come in creation order.
  for (int reached = 0; reached <= 20; ++reached) {
    SCOPED_TRACE(::testing::Message() << reached << " reached");
    t->destroy_all("probe");
    t->destroy_all("toucher");
    t.steps(1);
    std::vector<ObjectId> expect;
    for (int i = 0; i < 40; ++i) {
      // The reached ones on a ring of cells around (300, 200), by a stride through them.
      const int at = i * 7 % 20;
      const bool near = i < reached;
      const double x = near ? 300 + 40 * std::cos(at * 0.314) : 700 - 10.0 * (i % 5);
      const double y = near ? 200 + 40 * std::sin(at * 0.314) : 420 - 5.0 * i;
      const ObjectId id = t->create<probe>(x, y).id();
      if (near) expect.push_back(id);
    }
    auto& reacher = t->create<toucher>(300, 200, std::string("probe"));
    reacher.image_xscale = reacher.image_yscale = 4;  // a ball of radius 64
    t.steps(1);
    EXPECT_EQ(reacher.hits, expect);
  }
}

TEST_F(WorldTest, ObjectsWithoutAPictureFarOffOrAtNoPlaceBreakNothing) {
  // Without a picture an object takes no part, but at a place that is not a number, or too far
  // for one unit to show, its box (the place, one unit less) does not come out empty: such
  // objects must be tested like any other without reading a picture they do not have. Two of
  // them at one far place meet as points; at no place nothing meets.
  struct Case { double at; bool meet; };
  for (const Case c : {Case{std::nan(""), false}, Case{1e17, true}, Case{HUGE_VAL, true}}) {
    SCOPED_TRACE(::testing::Message() << "at " << c.at);
    auto& bare = t->create<toucher>(c.at, c.at, std::string("probe"));
    bare.sprite_index = kNone;
    auto& partner = t->create<probe>(c.at, c.at);
    partner.sprite_index = kNone;
    auto& other = t->create<toucher>(100, 100, std::string("probe"));
    t.steps(1);
    EXPECT_EQ(bare.hits, c.meet ? std::vector<ObjectId>{partner.id()} : std::vector<ObjectId>{});
    EXPECT_TRUE(other.hits.empty());
    EXPECT_EQ(bare.place_meeting(c.at, c.at, "probe"), c.meet);
    EXPECT_EQ(World::overlaps(bare, partner), c.meet);
    bare.destroy();
    partner.destroy();
    other.destroy();
  }
}

TEST_F(WorldTest, PathIsPlacedAtTheStartAndCanBeMovedAlong) {
  const PathId path = t->add_path("walk", Path{{{0, 0}, {100, 0}, {100, 100}}});
  auto& p = t->create<probe>(50, 50);
  p.path_start(path, 10);
  t.steps(5);
  EXPECT_DOUBLE_EQ(p.x, 100);
  EXPECT_DOUBLE_EQ(p.y, 50);
  EXPECT_DOUBLE_EQ(p.direction(), 0);
  t.steps(5);
  EXPECT_NEAR(p.x, 150, 1e-9);
  EXPECT_NEAR(p.y, 50, 1e-9);
  t.steps(1);
  EXPECT_NEAR(p.y, 60, 1e-9);
  EXPECT_NEAR(p.direction(), 270, 1e-9);  // going down the screen
  p.path_speed = 0;
  p.path_position = 0.25;
  t.steps(1);
  EXPECT_NEAR(p.x, 100, 1e-9);
  EXPECT_NEAR(p.y, 50, 1e-9);
  p.path_speed = 1000;  // runs off the end: stops there
  t.steps(1);
  EXPECT_NEAR(p.x, 150, 1e-9);
  EXPECT_NEAR(p.y, 150, 1e-9);
  EXPECT_FALSE(p.on_path());
}

TEST_F(WorldTest, JoiningAPathStepsOntoItsNearestPoint) {
  const PathId path = t->add_path("road", Path{{{800, 50}, {100, 50}, {100, 400}}});
  auto& p = t->create<probe>(400, 700);  // below the road's middle leg
  p.path_join_nearest(path, 10);
  t.steps(1);
  EXPECT_NEAR(p.x, 100, 1e-9);  // the nearest point is the road's bottom end...
  EXPECT_NEAR(p.y, 400, 1e-9);
  EXPECT_FALSE(p.on_path());    // ...so it has nothing left to walk
  auto& q = t->create<probe>(300, 20);
  q.path_join_nearest(path, 10);
  t.steps(1);
  EXPECT_NEAR(q.x, 290, 1e-9);  // joined at (300, 50), then one step along
  EXPECT_NEAR(q.y, 50, 1e-9);
}

TEST_F(WorldTest, MotionKeepsSpeedAndDirectionInStep) {
  auto& p = t->create<probe>(0, 0);
  p.motion_set(90, 4);
  EXPECT_NEAR(p.vspeed(), -4, 1e-12);
  EXPECT_NEAR(p.hspeed(), 0, 1e-12);
  p.set_hspeed(3);
  EXPECT_NEAR(p.speed(), 5, 1e-12);
  p.friction = 1;
  p.gravity = 0.5;
  p.gravity_direction = 270;
  t.steps(1);
  EXPECT_NEAR(p.speed(), std::hypot(3 * 0.8, -4 * 0.8 + 0.5), 1e-9);
  p.set_speed(0);
  p.gravity = 0;
  p.friction = 0;
  p.jump_to(0, 0);
  p.move_towards_point(10, 0, 2);
  t.steps(1);
  EXPECT_NEAR(p.direction(), 0, 1e-9);
  p.reverse_horizontal();
  EXPECT_NEAR(p.direction(), 180, 1e-9);
}

// A heading towards a point is remembered by the rise, run and speed it was asked with: a crowd
// asking from the same few places, many more places than it keeps (so they take each other's
// slots), the zeros' signs and a NaN all get the bits a fresh direction and motion give.
TEST_F(WorldTest, HeadingsTowardsAPointAreTheFreshOnesBitForBit) {
  auto& walker = t->create<probe>(0, 0);
  auto& fresh = t->create<probe>(0, 0);
  const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
  const auto same = [&](double px, double py, double tx, double ty, double s) {
    walker.jump_to(px, py);
    walker.move_towards_point(tx, ty, s);
    fresh.jump_to(px, py);
    fresh.motion_set(point_direction(px, py, tx, ty), s);
    SCOPED_TRACE(::testing::Message() << px << "," << py << " to " << tx << "," << ty << " at " << s);
    EXPECT_EQ(bits(walker.direction()), bits(fresh.direction()));
    EXPECT_EQ(bits(walker.hspeed()), bits(fresh.hspeed()));
    EXPECT_EQ(bits(walker.vspeed()), bits(fresh.vspeed()));
    EXPECT_EQ(bits(walker.speed()), bits(fresh.speed()));
  };
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 2000; ++i) same(i % 37 * 1.25, i % 53 * 0.75, 200, 100 + i % 3, 4 + round);
    for (int i = 0; i < 3; ++i) same(10, 10, 10, 10, 4);  // already there
  }
  const double nan = std::nan("");
  for (const double zero : {0.0, -0.0}) {
    same(zero, 5, 0, 5, 3);
    same(5, zero, 5, 0, -2);
    same(1, 1, 1 + zero, 7, zero);
  }
  same(nan, 0, 5, 5, 1);
  same(0, 0, 5, 5, nan);
  same(0, 0, 5, 5, nan);
}

TEST_F(WorldTest, RoomChangesAtTheEndOfTheFrame) {
  auto& stays = t->create<probe>(0, 0);
  stays.persistent = true;
  auto& goes = t->create<probe>(0, 0);
  int goes_destroyed = 0;
  goes.destroyed_counter = &goes_destroyed;
  std::string room_seen;
  stays.on_step_fn = [&](probe& self) {
    if (self.steps == 1) {
      self.world().goto_room("b");
      room_seen = self.world().room_name();
    }
  };
  t.steps(1);
  EXPECT_EQ(room_seen, "a");
  EXPECT_EQ(t->room_name(), "b");
  EXPECT_EQ(t->room_speed(), 60);
  EXPECT_EQ(goes_destroyed, 0);       // room ends skip destroy handlers
  EXPECT_EQ(t->count("probe"), 2);    // the persistent one and the room's own
  EXPECT_EQ(stays.room_starts, 1);
  EXPECT_EQ(t->first("probe"), &stays);
  t->restart_room();
  t.steps(1);
  EXPECT_EQ(t->count("probe"), 2);
  EXPECT_EQ(stays.room_starts, 2);
}

TEST_F(WorldTest, TapsReachObjectsUnderTheFingerEvenHidden) {
  auto& under = t->create<probe>(200, 200);
  under.visible = false;
  auto& away = t->create<probe>(400, 200);
  t->push_event({InputEvent::Type::press, 205, 195, 0});
  t.steps(2);
  EXPECT_EQ(under.presses, 1);
  EXPECT_EQ(under.holds, 2);
  EXPECT_EQ(away.presses, 0);
  EXPECT_EQ(away.global_presses, 1);
  EXPECT_TRUE(t->finger_down());
  t->push_event({InputEvent::Type::release, 205, 195, 0});
  t.steps(1);
  EXPECT_EQ(under.releases, 1);
  EXPECT_FALSE(t->finger_down());
  // A scrolled view: taps are given in room positions.
  t->view().top = 100;
  t.tap(205, 95);
  EXPECT_EQ(under.presses, 2);
  // A still finger over a view that scrolls moves through the room.
  t->push_event({InputEvent::Type::press, 205, 95, 0});
  t.steps(1);
  EXPECT_DOUBLE_EQ(t->finger_y(), 195);
  t->view().top = 150;
  EXPECT_DOUBLE_EQ(t->finger_y(), 245);
  t->push_event({InputEvent::Type::release, 205, 95, 0});
  t.steps(1);
}

TEST_F(WorldTest, QuestionsAreModalAndAnsweredByEvent) {
  auto& p = t->create<probe>(400, 290);  // under the overlay's Yes/No row
  const int q = t->ask_question("Leave?");
  t.tap(300, 292);  // the Yes button
  EXPECT_EQ(p.presses, 0);
  t.steps(1);
  ASSERT_EQ(p.answers.size(), 1u);
  EXPECT_EQ(p.answers[0], (std::pair<int, long>{q, 1}));
  // A message holds the world still until it is dismissed.
  t->show_message("Hello");
  const long frame = t->frame();
  t.steps(5);
  EXPECT_EQ(t->frame(), frame);
  t.tap(400, 292);
  t.steps(1);
  EXPECT_GT(t->frame(), frame);
}

TEST_F(WorldTest, OutsideAndAnimationEventsFireOnce) {
  auto& p = t->create<probe>(780, 100);
  p.set_hspeed(10);
  p.image_speed = 0.5;
  t.steps(6);
  EXPECT_EQ(p.outsides, 1);   // 780 + 16 + 60 passes 816 once, and it stays out
  EXPECT_EQ(p.animation_ends, 3);  // one frame picture: every second frame
}

// Only kinds that override the step or the animation's end are called for them; a kind that
// takes them from a base between it and the object is called too, made directly or by a room.
class probe_child final : public probe {
 public:
  explicit probe_child(World& w) : probe(w, "probe_child") {}
};

TEST_F(WorldTest, StepAndAnimationEndReachKindsThatTakeThemFromABase) {
  auto& made = t->create<probe_child>(100, 100);
  RoomDef room;
  room.name = "with_child";
  room.place<probe_child>(200, 200);
  t->add_room(room);
  t.steps(2);
  EXPECT_EQ(made.steps, 2);
  EXPECT_EQ(made.animation_ends, 2);  // a one-frame picture at speed 1 ends every frame
  t->goto_room("with_child");
  t.steps(1);
  auto* placed = t->first_as<probe_child>("probe_child");
  ASSERT_NE(placed, nullptr);
  t.steps(3);
  EXPECT_EQ(placed->steps, 3);
  EXPECT_EQ(placed->animation_ends, 3);
}

// The picture's frame wraps by whole turns: after each frame it is what the plain remainder
// gives, bit for bit, for slow, fast, huge and endless speeds and many-frame pictures.
TEST_F(WorldTest, AnimationWrapsByWholeTurnsAsThePlainRemainder) {
  t.catalog.add_pictures(std::array<PictureDef, 1>{{{.name = "strip5", .width = 8, .height = 8, .frames = 5}}});
  struct Case { const char* picture; double start, speed; };
  const Case cases[] = {
      {"box32", 0, 1},     {"box32", 0, 0.3},  {"strip5", 0, 0.7}, {"strip5", 4.9, 1},
      {"strip5", 0, 9.75}, {"strip5", 1e15 + 3, 1}, {"strip5", 1e17, 3}, {"strip5", 0, 1e300},
      {"strip5", 0, HUGE_VAL}, {"box32", 0, 2.75}, {"box32", 1e16, 1}, {"box32", 0, 1e300},
      // Just under and at twice the frames: one whole turn, then two.
      {"strip5", 0, std::nextafter(10.0, 0.0)}, {"strip5", 0, 10}, {"box32", 0, std::nextafter(2.0, 0.0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.picture << " from " << c.start << " by " << c.speed);
    auto& p = t->create<probe>(100, 100);
    p.set_picture(c.picture);
    p.image_index = c.start;
    p.image_speed = c.speed;
    double plain = c.start;
    int ends = 0;
    for (int frame = 0; frame < 12; ++frame) {
      t.steps(1);
      const double frames = p.image_number();
      plain += c.speed;
      if (plain >= frames) {
        plain -= frames * std::floor(plain / frames);
        ++ends;
      }
      EXPECT_EQ(std::bit_cast<std::uint64_t>(p.image_index), std::bit_cast<std::uint64_t>(plain)) << frame;
    }
    EXPECT_EQ(p.animation_ends, ends);
    p.destroy();
  }
}

// A direction is kept within one turn, as the library's remainder gives it, whatever is set.
TEST_F(WorldTest, DirectionsAreKeptWithinOneTurnAsTheRemainderGivesThem) {
  auto& p = t->create<probe>(100, 100);
  p.set_speed(2);
  for (const double degrees : {0.0, -0.0, 45.5, 359.99999999999994, 360.0, -1e-300, -90.0, 720.25, -725.0,
                               1e300, -1e300, HUGE_VAL, -HUGE_VAL, std::nan("")}) {
    SCOPED_TRACE(degrees);
    p.set_direction(degrees);
    double plain = std::fmod(degrees, 360.0);
    if (plain < 0) plain += 360;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(p.direction()), std::bit_cast<std::uint64_t>(plain));
  }
}

}  // namespace
}  // namespace fg
