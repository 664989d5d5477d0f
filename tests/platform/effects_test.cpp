// Particle effects: every kind and size spawns a bounded handful that dies in time, draws on its
// own layer, fades, and replays the same from the same seed.
#include "platform/effects.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

#include "platform/random.hpp"

namespace fg {
namespace {

// Records the shapes drawn; effects draw only circles and lines.
class ShapeCanvas final : public Canvas {
 public:
  // A circle and a line share one flat record, so that whole recordings can be compared with ==
  // and folded field by field into a digest.
  struct Shape {
    bool circle;
    double x, y, size;  // size: the radius of a circle, the width of a line
    double x2, y2;      // the end of a line
    Colour colour;
    double alpha;
    bool operator==(const Shape&) const = default;
  };
  // Kept in the order drawn and not emptied by begin_frame, so a canvas drawn on twice holds both
  // drawings one after the other.
  std::vector<Shape> shapes;

  void begin_frame(const View&, Colour) override {}
  void end_frame() override {}
  // ADD_FAILURE marks the test failed but lets it run on, so one stray call does not hide later
  // checks.
  void picture(PictureId, int, double, double, double, double, double, Colour, double) override {
    ADD_FAILURE() << "effects draw no pictures";
  }
  void picture_stretched(PictureId, int, double, double, double, double, Colour, double) override {
    ADD_FAILURE() << "effects draw no pictures";
  }
  void rectangle(double, double, double, double, Colour, double, bool) override {
    ADD_FAILURE() << "effects draw no rectangles";
  }
  // A circle has no end point, so its centre fills x2 and y2 too: comparisons and the digest then
  // read set values. The last flag is not recorded.
  void circle(double x, double y, double radius, Colour colour, double alpha, bool) override {
    shapes.push_back({true, x, y, radius, x, y, colour, alpha});
  }
  // Width arrives after alpha here but is stored before it, in `size`.
  void line(double x1, double y1, double x2, double y2, Colour colour, double alpha,
            double width) override {
    shapes.push_back({false, x1, y1, width, x2, y2, colour, alpha});
  }
  void text(double, double, std::string_view, const TextStyle&) override {
    ADD_FAILURE() << "effects draw no text";
  }
};

// The order counts: the busy stream picks kinds by index and its digest depends on the picks, so
// moving an entry changes the expected value.
constexpr EffectKind kKinds[] = {
    EffectKind::explosion, EffectKind::ring,  EffectKind::ellipse, EffectKind::firework,
    EffectKind::smoke,     EffectKind::smokeup, EffectKind::star,  EffectKind::spark,
    EffectKind::flare,     EffectKind::cloud, EffectKind::rain,    EffectKind::snow};
constexpr EffectSize kSizes[] = {EffectSize::small, EffectSize::medium, EffectSize::large};
constexpr Colour kTint = rgb(200, 100, 50);

// Averages the recorded y, which for a line is its start; shapes at 10 and 30 give 20. No shapes
// give 0 instead of a division by zero.
double mean_y(const ShapeCanvas& canvas) {
  double sum = 0;
  for (const auto& s : canvas.shapes) sum += s.y;
  return canvas.shapes.empty() ? 0 : sum / static_cast<double>(canvas.shapes.size());
}

TEST(Effects, EveryKindAndSizeSpawnsAFewThatAllDieInTime) {
  for (EffectKind kind : kKinds) {
    for (EffectSize size : kSizes) {
      SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(kind) << " size "
                                      << static_cast<int>(size));
      // With sizes numbered 0 to 2, each pair gets a seed of its own (kind 2, size 1 gives 7), and
      // a failing pair fails again on the next run.
      SeededRandom random(static_cast<std::uint64_t>(kind) * 3 + static_cast<std::uint64_t>(size));
      Effects effects;
      effects.create(kind, 400, 240, size, kTint, false, random);
      EXPECT_GE(effects.count(), 1);
      EXPECT_LE(effects.count(), 40);
      ShapeCanvas canvas;
      effects.draw(canvas, false);
      ASSERT_FALSE(canvas.shapes.empty());
      // One shape in the tint is enough, so an effect may mix in other colours.
      EXPECT_TRUE(std::ranges::any_of(canvas.shapes, [](const auto& s) { return s.colour == kTint; }));
      for (const auto& s : canvas.shapes) {
        EXPECT_GT(s.alpha, 0);
        EXPECT_LE(s.alpha, 1);
      }
      int frames = 0;
      // The cap of 100 makes a particle that never dies fail the count check below instead of
      // hanging the test. `frames` ends as the number of steps the longest-lived particle needed.
      while (effects.count() > 0 && frames < 100) {
        effects.step();
        ++frames;
      }
      EXPECT_EQ(effects.count(), 0);
      EXPECT_GE(frames, 10);
      EXPECT_LE(frames, 40);
    }
  }
}

TEST(Effects, DrawsOnlyOnItsOwnLayer) {
  SeededRandom random(1);
  Effects effects;
  effects.create(EffectKind::explosion, 100, 100, EffectSize::small, kTint, true, random);
  ShapeCanvas below, above;
  effects.draw(below, false);
  effects.draw(above, true);
  EXPECT_TRUE(below.shapes.empty());
  EXPECT_FALSE(above.shapes.empty());
}

TEST(Effects, SameSeedDrawsTheSameFrames) {
  // Everything is built afresh inside, so the seed is the one thing that differs between runs. All
  // kinds go onto one canvas, and a kind's particles still alive are drawn again with the kinds
  // after it.
  auto run = [](std::uint64_t seed) {
    SeededRandom random(seed);
    Effects effects;
    ShapeCanvas canvas;
    for (EffectKind kind : kKinds) {
      effects.create(kind, 300, 200, EffectSize::medium, kTint, false, random);
      effects.step();
      effects.draw(canvas, false);
    }
    return canvas.shapes;
  };
  EXPECT_EQ(run(5), run(5));
  // Without this, effects that ignored the generator would pass the line above.
  EXPECT_NE(run(5), run(6));
}

TEST(Effects, FadeAndGrowOverTheirLife) {
  SeededRandom random(2);
  Effects effects;
  effects.create(EffectKind::ring, 50, 50, EffectSize::medium, kTint, false, random);
  ShapeCanvas first, later;
  effects.draw(first, false);
  // Eight steps stay below the 10 frames the first test demands as a minimum, so the ring should
  // still be there to compare.
  for (int i = 0; i < 8; ++i) effects.step();
  effects.draw(later, false);
  // These assert because the lines below index shape 0, which would be out of range on an empty
  // canvas.
  ASSERT_EQ(first.shapes.size(), 1u);
  ASSERT_EQ(later.shapes.size(), 1u);
  EXPECT_EQ(first.shapes[0].alpha, 1);
  EXPECT_LT(later.shapes[0].alpha, first.shapes[0].alpha);
  EXPECT_GT(later.shapes[0].size, first.shapes[0].size);
  EXPECT_GT(effects.count(), 0);
}

TEST(Effects, MotionFollowsTheKind) {
  // Multiplying the drift by `sign` lets one check serve both directions: a mean y going from 240
  // to 230 is -10, times -1 gives 10, which is over 1.
  struct Case { EffectKind kind; int sign; };  // +1: drifts down the screen, -1: up
  for (const Case& c : {Case{EffectKind::firework, 1}, Case{EffectKind::smokeup, -1},
                        Case{EffectKind::rain, 1}, Case{EffectKind::snow, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    SeededRandom random(4);
    Effects effects;
    effects.create(c.kind, 400, 240, EffectSize::large, kTint, false, random);
    ShapeCanvas start, later;
    effects.draw(start, false);
    for (int i = 0; i < 10; ++i) effects.step();
    effects.draw(later, false);
    // If some had died, the mean could shift without anything moving, so the counts must match
    // first.
    ASSERT_EQ(start.shapes.size(), later.shapes.size());
    EXPECT_GT((mean_y(later) - mean_y(start)) * c.sign, 1);
  }
}

TEST(Effects, WeatherCoversAViewAroundThePoint) {
  SeededRandom random(8);
  Effects effects;
  effects.create(EffectKind::rain, 400, 240, EffectSize::large, kTint, false, random);
  ShapeCanvas canvas;
  effects.draw(canvas, false);
  // Compares by x alone and gives copies of the leftmost and rightmost shapes; the range must not
  // be empty.
  const auto [low, high] = std::ranges::minmax(canvas.shapes, {}, &ShapeCanvas::Shape::x);
  // The allowed span is 400 to either side of the point at x 400, and the shapes must spread over
  // more than half of it.
  EXPECT_GE(low.x, 0);
  EXPECT_LT(high.x, 800);
  EXPECT_GT(high.x - low.x, 400);
}

TEST(Effects, CountStaysBoundedAndClearEndsAll) {
  SeededRandom random(3);
  Effects effects;
  for (int i = 0; i < 500; ++i) {
    effects.create(EffectKind::rain, 400, 240, EffectSize::large, kTint, false, random);
  }
  EXPECT_GT(effects.count(), 100);
  EXPECT_LE(effects.count(), 2000);
  effects.clear();
  EXPECT_EQ(effects.count(), 0);
}

// The bound counts the living: once some of a full set have died, as many new ones are taken.
TEST(Effects, TheBoundMakesRoomAsParticlesDie) {
  SeededRandom random(9);
  Effects effects;
  // The first test allows at most 40 particles a call, so 60 calls ask for 2400 at the most;
  // filling the bound takes more than 33 a call on average.
  for (int i = 0; i < 60; ++i) effects.create(EffectKind::rain, 400, 240, EffectSize::large, kTint, false, random);
  ASSERT_EQ(effects.count(), 2000);
  for (int i = 0; i < 27; ++i) effects.step();  // rain lives 20 to 30 frames
  const int living = effects.count();
  ASSERT_GT(living, 0);
  ASSERT_LT(living, 1000);
  effects.create(EffectKind::explosion, 100, 100, EffectSize::large, kTint, false, random);
  // At most 999 are living here, so the 16 of a large explosion fit well under 2000 and none may
  // be turned away.
  EXPECT_EQ(effects.count(), living + 16);
  for (int i = 0; i < 60; ++i) effects.create(EffectKind::rain, 400, 240, EffectSize::large, kTint, false, random);
  EXPECT_EQ(effects.count(), 2000);
  ShapeCanvas canvas;
  effects.draw(canvas, false);
  EXPECT_EQ(canvas.shapes.size(), 2000u);  // the dead draw nothing
}

TEST(Effects, KindOrSizeOutsideTheTableMakesNothing) {
  SeededRandom random(3);
  Effects effects;
  // One value past the end and, below, one before the start: both sides of the lookup must be
  // checked.
  effects.create(static_cast<EffectKind>(12), 0, 0, EffectSize::small, kTint, false, random);
  effects.create(EffectKind::ring, 0, 0, static_cast<EffectSize>(-1), kTint, false, random);
  EXPECT_EQ(effects.count(), 0);
}

// Many effects of every kind made over 300 frames, some dying each frame while others are
// made: what is drawn frame after frame (every shape, in order) and the count, folded into a
// digest taken from the engine before dead particles were left in their places between
// frames. Any change of order, of a shape, or of which particles live changes it.
TEST(Effects, ABusyStreamDrawsTheSameFramesAsBefore) {
  SeededRandom random(11);
  Effects effects;
  std::uint64_t digest = 1469598103934665603ull;
  // Folds in eight bytes, lowest first, by shifts, so the machine's byte order does not matter.
  // Multiplying after each xor makes the order of values count, and even a zero changes the
  // digest.
  const auto add = [&](std::uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      digest ^= (v >> (8 * i)) & 0xff;
      digest *= 1099511628211ull;
    }
  };
  // Takes the exact bits, with no tolerance: a difference in the last place, or -0.0 for 0.0,
  // gives another digest.
  const auto real = [&](double v) { add(std::bit_cast<std::uint64_t>(v)); };
  long shapes = 0;
  int most = 0;
  for (int frame = 0; frame < 300; ++frame) {
    // Bursts of 25 frames alternate with 25 quiet ones, and nothing is made from frame 260 on,
    // leaving 40 frames to die out. Quiet frames skip the draw from `random`, so changing these
    // conditions shifts all later picks.
    const int made = frame < 260 && frame % 50 < 25 ? static_cast<int>(random.irandom(3)) : 0;
    for (int i = 0; i < made; ++i) {
      // 11 and 2 are the last indexes of the two tables.
      const auto kind = kKinds[static_cast<std::size_t>(random.irandom(11))];
      const auto size = kSizes[static_cast<std::size_t>(random.irandom(2))];
      effects.create(kind, random.random(800), random.random(480), size, kTint, random.chance(2), random);
    }
    // Stepping comes before counting and drawing, so new particles are first seen one step old.
    effects.step();
    most = std::max(most, effects.count());
    add(static_cast<std::uint64_t>(effects.count()));
    for (bool above : {false, true}) {
      // A fresh canvas for each layer, or the lower layer's shapes would be counted and folded a
      // second time.
      ShapeCanvas canvas;
      effects.draw(canvas, above);
      shapes += static_cast<long>(canvas.shapes.size());
      for (const auto& s : canvas.shapes) {
        add(s.circle);
        real(s.x);
        real(s.y);
        real(s.size);
        real(s.x2);
        real(s.y2);
        add(s.colour);
        real(s.alpha);
      }
    }
  }
  EXPECT_GT(most, 300);  // the stream was busy
  EXPECT_EQ(effects.count(), 0);  // and it died out in its last quiet frames
  // Checked apart from the digest, this tells a change in how many shapes are drawn from a change
  // in their values.
  EXPECT_EQ(shapes, 58113);
  EXPECT_EQ(digest, 13221967113775440451u);
}

}  // namespace
}  // namespace fg
