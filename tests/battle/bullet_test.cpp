// The cannon's shot: the element pickup, the flags that never outlive its frame, and what ends
// it or lets it pass.
#include "cannon_fixture.hpp"

#include <optional>

#include "battle/bullet.hpp"

namespace fg {
namespace {

using testing::CannonField;

class Shot : public CannonField {
 protected:
  const ShotFlags& flags() { return state.unsaved.shot; }
  std::array<double, kElementCount> raised() {
    std::array<double, kElementCount> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = flags().*kShotFlagOf[i];
    return out;
  }
};

TEST(ShotPickup, BaseElementAndLevelGiveTheFlagsAndTint) {
  using Flags = std::array<double, kElementCount>;  // fire, ice, earth, dark, gold, legend
  struct Case {
    const char* name;
    double base;
    std::array<double, kElementCount> levels;
    Flags flags;
    std::optional<Colour> tint;
  };
  const Flags none{};
  for (const Case& c : {
           Case{"fire", 1, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, 255},
           Case{"ice", 2, {0, 3, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0}, 16711680},
           Case{"earth", 3, {0, 0, 5, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, 4235519},
           Case{"dark", 4, {0, 0, 0, 2, 0, 0}, {0, 0, 0, 1, 0, 0}, 0},
           Case{"gold", 5, {0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 1, 0}, 65535},
           Case{"legend 1", 6, {0, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 0, 1}, 65280},
           Case{"legend 3 with ice and earth unbuilt", 6, {4, 0, 0, 0, 0, 3}, {1, 1, 1, 0, 0, 1}, 65280},
           Case{"legend 5", 6, {0, 0, 0, 0, 0, 5}, {1, 1, 1, 1, 1, 1}, 65280},
           Case{"fire unbuilt", 1, {0, 5, 5, 5, 5, 5}, none, std::nullopt},
           Case{"legend unbuilt", 6, {5, 5, 5, 5, 5, 0}, none, std::nullopt},
           Case{"basic sheep", 7, {5, 5, 5, 5, 5, 5}, none, std::nullopt},
           Case{"empty base", 0, {5, 5, 5, 5, 5, 5}, none, std::nullopt},
           Case{"damaged base value", 2.5, {5, 5, 5, 5, 5, 5}, none, std::nullopt},
           Case{"base value out of range", 42, {5, 5, 5, 5, 5, 5}, none, std::nullopt},
       }) {
    SCOPED_TRACE(c.name);
    GameState s;
    for (int e = 1; e <= kElementCount; ++e) s.element_level(e) = c.levels[static_cast<std::size_t>(e - 1)];
    ShotFlags f;
    EXPECT_EQ(take_element(f, c.base, s), c.tint);
    for (std::size_t i = 0; i < c.flags.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(f.*kShotFlagOf[i], c.flags[i]);
    }
  }
}

TEST_F(Shot, CarriesTheUnionOfEveryCircleItLiesInWithTheTintOfOne) {
  round_runs();
  state.firesheep = 1;
  state.icesheep = 1;
  circle(1, 1, 380, 300);
  circle(2, 2, 420, 300);
  circle(3, 7, 400, 300);  // a basic sheep adds nothing
  circle(4, 3, 700, 300);  // earth, out of reach
  tap(400, 300);
  ASSERT_EQ(shots(), 1);
  const Object* shot = t->first("bullet");
  EXPECT_TRUE(shot->image_blend == colours::red || shot->image_blend == colours::blue);
  EXPECT_EQ(shot->image_alpha, 0.9);
  EXPECT_EQ(raised(), (std::array<double, kElementCount>{1, 1, 0, 0, 0, 0}));

  // A hidden circle gives its element all the same; outside every circle the shot stays white.
  t.steps(1);
  t->first("circle4obj")->visible = false;
  state.earthsheep = 1;
  tap(700, 300);
  EXPECT_EQ(t->first("bullet")->image_blend, colours::orange);
  t.steps(1);
  tap(100, 440);
  EXPECT_EQ(t->first("bullet")->image_blend, colours::white);
  EXPECT_EQ(raised(), (std::array<double, kElementCount>{}));
}

TEST_F(Shot, AShotThatHitsNothingLeavesNoFlagForTheNext) {
  round_runs();
  state.firesheep = 1;
  circle(1, 1, 200, 200);
  tap(200, 200);  // in the fire circle, no cloud there
  ASSERT_EQ(flags().addelement, 1);
  t.steps(1);
  EXPECT_EQ(shots(), 0);
  EXPECT_EQ(raised(), (std::array<double, kElementCount>{}));

  enemy& cloud = make(21, 600, 300);  // a Grunt, 50 HP
  cloud.path_end();
  state.crirate = -1;
  tap(600, 300);  // outside every circle
  EXPECT_EQ(count("fireground"), 0);
  EXPECT_EQ(cloud.hitpoints, 50 - 12);
}

// A test object of a touch table kind, with a box to touch.
class Touchable final : public Object {
 public:
  Touchable(World& w, std::string_view kind) : Object(w, std::string(kind)) { set_picture("test_gate"); }
};

TEST_F(Shot, TouchTableEndsWithOrWithoutSmokeOrLetsItPass) {
  round_runs();
  // What a shot does in its frame: the particles it leaves beyond its ring, and whether it is
  // still there when the frame is over.
  auto shoot_at = [&](std::string_view kind) {
    Object& target = t->create<Touchable>(500, 200, kind);
    t->effects().clear();
    cannon->bulletcount = 0;
    finger(InputEvent::Type::press, 500, 200);
    finger(InputEvent::Type::release, 500, 200);
    const int particles = t->effects().count();
    const bool alive = shots() == 1;
    target.destroy();
    return std::pair{particles, alive};
  };
  t->kinds().add(KindDef{"untouchedobj"});
  const auto [untouched, untouched_alive] = shoot_at("untouchedobj");
  EXPECT_TRUE(untouched_alive);
  for (const ShotTouch& row : kShotTouches) {
    if (row.kind == "enemy") continue;  // a cloud resolves the hit itself; its own test below
    SCOPED_TRACE(row.kind);
    const auto [particles, alive] = shoot_at(row.kind);
    EXPECT_EQ(alive, row.ending == ShotEnding::passes);
    if (row.ending == ShotEnding::smoke) {
      EXPECT_GT(particles, untouched);
    } else {
      EXPECT_EQ(particles, untouched);
    }
  }
}

// Of several clouds under one shot, each resolves it in creation order before the shot ends;
// the first takes the elements and clears the flags, the rest take the plain hit.
TEST_F(Shot, SeveralCloudsUnderOneShotTheOldestTakesTheElements) {
  round_runs();
  state.crirate = -1;
  state.firesheep = 1;
  circle(1, 1, 500, 200);
  enemy& first = make(21, 500, 200);
  enemy& second = make(21, 505, 200);
  first.path_end();
  second.path_end();
  tap(500, 200);
  EXPECT_EQ(first.hitpoints, 38);
  EXPECT_EQ(second.hitpoints, 38);
  ASSERT_EQ(count("fireground"), 1);
  EXPECT_EQ(t->first("fireground")->x, first.x);
  EXPECT_EQ(shots(), 0);  // ended on the clouds
}

}  // namespace
}  // namespace fg
