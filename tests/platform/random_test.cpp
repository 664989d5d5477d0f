// The seeded source: replayable, inclusive whole-number bounds, unbiased, reals below n; and the
// scripted source that tests use in its place.
#include "platform/random.hpp"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace fg {
namespace {

TEST(SeededRandom, KnownSeedGivesKnownNumbersOnEveryCompiler) {
  // Pinned values: a change here breaks every recorded replay.
  SeededRandom bits(1);
  EXPECT_EQ(bits.next_u64(), 0xb3f2af6d0fc710c5ull);
  EXPECT_EQ(bits.next_u64(), 0x853b559647364ceaull);
  EXPECT_EQ(bits.next_u64(), 0x92f89756082a4514ull);
  // A fresh generator, so these pins do not depend on the raw draws above. They pin the mapping
  // from bits to whole numbers, with both ends, 0 and 9, among the twelve.
  SeededRandom wholes(42);
  std::vector<double> got;
  for (int i = 0; i < 12; ++i) got.push_back(wholes.irandom(9));
  EXPECT_EQ(got, (std::vector<double>{0, 3, 6, 9, 9, 7, 7, 8, 7, 5, 6, 2}));
}

TEST(SeededRandom, SameSeedSameSequenceOtherSeedAnother) {
  SeededRandom a(7), b(7), c(8);
  int same_as_other_seed = 0;
  for (int i = 0; i < 100; ++i) {
    // Every third draw is a real and the others are whole numbers, so two equal seeds must also
    // stay in step when the two kinds of call are mixed.
    const double from_a = i % 3 == 0 ? a.random(5) : a.irandom(i);
    const double from_c = i % 3 == 0 ? c.random(5) : c.irandom(i);
    EXPECT_EQ(from_a, i % 3 == 0 ? b.random(5) : b.irandom(i));
    same_as_other_seed += from_a == from_c ? 1 : 0;
  }
  // Small bounds agree by chance: irandom(1) half the time, irandom(2) a third. Over the 66
  // whole-number draws that comes to about 3 matches, so 20 leaves ample room.
  EXPECT_LT(same_as_other_seed, 20);
}

TEST(SeededRandom, IrandomStaysWithinItsInclusiveBounds) {
  struct Case { double n, low, high; };
  // A fractional bound is cut towards zero: 5.9 allows 0 to 5 and -2.7 allows -2 to 0. That leaves
  // only 0 for 0.5, -0.5 and NAN.
  for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 1}, Case{5, 0, 5}, Case{5.9, 0, 5},
                        Case{0.5, 0, 0}, Case{-0.5, 0, 0}, Case{-3, -3, 0}, Case{-2.7, -2, 0},
                        Case{NAN, 0, 0}}) {
    SCOPED_TRACE(c.n);
    SeededRandom random(3);
    std::set<double> seen;
    for (int i = 0; i < 400; ++i) {
      const double v = random.irandom(c.n);
      ASSERT_EQ(v, std::trunc(v));
      ASSERT_GE(v, c.low);
      ASSERT_LE(v, c.high);
      // -0 compares equal to 0, so neither the bounds above nor the set below would notice it;
      // only the sign bit tells them apart.
      ASSERT_FALSE(std::signbit(v) && v == 0) << "-0 drawn";
      seen.insert(v);
    }
    // The draws are already known to be whole and in range, so the number of distinct values shows
    // that none was missed: a bound of -3 needs 0 - -3 + 1 = 4.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.high - c.low + 1)) << "an end never drawn";
  }
}

TEST(SeededRandom, IrandomIsRoughlyUniform) {
  SeededRandom random(2024);
  constexpr int kDraws = 100000;
  std::array<int, 10> buckets{};
  // Both ends of irandom(9) can be drawn, hence ten buckets; a draw of 10 would index past the
  // array.
  for (int i = 0; i < kDraws; ++i) ++buckets[static_cast<std::size_t>(random.irandom(9))];
  double chi_square = 0;
  for (int count : buckets) {
    const double expected = kDraws / 10.0;
    chi_square += (count - expected) * (count - expected) / expected;
  }
  // 9 degrees of freedom: 43 is beyond a one-in-a-million chance for a fair source. The seed is
  // fixed, so this never flakes; it fails on a biased or broken mapping.
  EXPECT_LT(chi_square, 43);
}

TEST(SeededRandom, HugeBoundsStayInRange) {
  SeededRandom random(5);
  // 9007199254740992 is 2^53, past which doubles skip whole numbers. Larger bounds, infinity
  // included, must still give a finite whole number no further than that from 0.
  for (double n : {1e15, 9007199254740992.0, 1e300, -1e300, double{INFINITY}}) {
    SCOPED_TRACE(n);
    const double v = random.irandom(n);
    EXPECT_EQ(v, std::trunc(v));
    EXPECT_LE(std::fabs(v), 9007199254740992.0);
  }
}

TEST(SeededRandom, RealsStayBelowTheirBound) {
  SeededRandom random(11);
  for (double n : {1.0, 3.0, 0.001, 360.0, 1e12}) {
    SCOPED_TRACE(n);
    double sum = 0;
    for (int i = 0; i < 2000; ++i) {
      const double v = random.random(n);
      ASSERT_GE(v, 0);
      ASSERT_LT(v, n);
      sum += v;
    }
    // Dividing by n puts all bounds on one scale, where a uniform source averages 0.5. With 2000
    // draws the mean's standard deviation is about 0.0065, far inside the 0.05 allowed.
    EXPECT_NEAR(sum / 2000 / n, 0.5, 0.05);
  }
  for (int i = 0; i < 200; ++i) {
    const double v = random.random(-4);
    // A negative bound mirrors a positive one: 0 can be drawn, the bound itself cannot.
    ASSERT_GT(v, -4);
    ASSERT_LE(v, 0);
  }
  EXPECT_EQ(random.random(0), 0);
  EXPECT_EQ(random.random(NAN), 0);
}

TEST(Random, ChanceIsOneInN) {
  SeededRandom random(9);
  EXPECT_TRUE(random.chance(1));
  EXPECT_TRUE(random.chance(0));
  int hits = 0;
  for (int i = 0; i < 4000; ++i) hits += random.chance(4) ? 1 : 0;
  // The standard deviation is about 27 hits, so 150 is more than five of them.
  EXPECT_NEAR(hits, 1000, 150);
}

TEST(ScriptedRandom, QueuedValuesAreClampedIntoTheAskedRange) {
  struct Case { double pushed; bool whole; double n, answer; };
  for (const Case& c : {Case{3.7, true, 10, 3}, Case{12, true, 10, 10}, Case{-2, true, 10, 0},
                        Case{4, true, 5.9, 4}, Case{9, true, 5.9, 5}, Case{-2, true, -5, -2},
                        Case{-7, true, -5, -5}, Case{3, true, -5, 0}, Case{NAN, true, 10, 0},
                        Case{2.5, false, 10, 2.5}, Case{-1, false, 10, 0},
                        Case{7, false, 0, 0}, Case{-3, false, -5, -3}}) {
    SCOPED_TRACE(testing::Message() << c.pushed << (c.whole ? " irandom " : " random ") << c.n);
    ScriptedRandom random;
    random.push(c.pushed);
    EXPECT_EQ(c.whole ? random.irandom(c.n) : random.random(c.n), c.answer);
    // A queued value is used up by the call it answers, even when it was clamped or was NAN.
    EXPECT_EQ(random.pending(), 0u);
  }
}

TEST(ScriptedRandom, RealAtTheBoundStaysBelowIt) {
  ScriptedRandom random;
  random.push(10);
  random.push(-5);
  const double below = random.random(10);
  EXPECT_LT(below, 10);
  EXPECT_GT(below, 9.999);
  EXPECT_GT(random.random(-5), -5);
}

TEST(ScriptedRandom, AnswersInOrderThenFallsBackToItsSeed) {
  ScriptedRandom scripted(77);
  scripted.push(1);
  scripted.push(2);
  EXPECT_EQ(scripted.pending(), 2u);
  EXPECT_EQ(scripted.irandom(5), 1);
  EXPECT_EQ(scripted.random(5), 2);
  SeededRandom same(77);
  // The queued answers took nothing from the seeded sequence: once the queue is empty, the
  // fallback starts at the seed's very first number.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(scripted.irandom(100), same.irandom(100));
  scripted.push(4);
  scripted.clear();
  EXPECT_EQ(scripted.pending(), 0u);
}

}  // namespace
}  // namespace fg
