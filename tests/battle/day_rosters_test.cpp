// The day rosters and the vortex waves: worked days, the checked lookup, and the clouds a
// vortex run spawns by level.
#include "battle/day_rosters.hpp"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

namespace fg {
namespace {

// Each row is compared with the roster entry by entry, so a change in the order of kinds fails the
// test just as a wrong count does.
TEST(DayRosters, ChosenDaysStartTheirCountersAsListed) {
  struct Case {
    int day;
    std::vector<KindCount> counts;  // strongest first
    int first_tick_frames;
    // The kind alone does not decide this: kind 5 has a warning and 120 frames on day 10, but no
    // warning, 30 frames and an hpup of 50000 on day 91.
    bool boss_warning;
    double hpup;
  };
  const std::vector<Case> cases{
      {1, {{1, 10}}, 30, false, 0},
      {6, {{3, 3}, {2, 3}}, 30, false, 0},
      {9, {{4, 5}, {3, 5}, {2, 5}, {1, 10}}, 30, false, 0},
      {10, {{5, 1}}, 120, true, 0},
      {17, {{9, 1}, {6, 20}}, 30, false, 0},
      {47, {{24, 5}}, 30, false, 0},
      {60, {{30, 1}}, 120, true, 0},
      {79, {{39, 6}, {38, 12}, {37, 20}, {36, 40}}, 30, false, 0},
      {85, {{43, 12}, {41, 40}}, 30, false, 0},
      {91, {{5, 1}}, 30, false, 50000},
      {93, {{15, 1}}, 30, false, 100000},
      {96, {{30, 1}}, 30, false, 450000},
      {99, {{45, 1}}, 30, false, 800000},
      {100, {{50, 1}}, 180, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    const DayRoster& r = day_roster(c.day);
    EXPECT_EQ(r.day, c.day);
    // Must stop the test on a mismatch, because the loop below indexes named() by the expected
    // size.
    ASSERT_EQ(r.named().size(), c.counts.size());
    int clouds = 0;
    for (std::size_t i = 0; i < c.counts.size(); ++i) {
      EXPECT_EQ(r.named()[i].kind, c.counts[i].kind);
      EXPECT_EQ(r.named()[i].count, c.counts[i].count);
      EXPECT_EQ(r.count_of(c.counts[i].kind), c.counts[i].count);
      clouds += c.counts[i].count;
    }
    // The total is summed from the expected counts, e.g. day 9 gives 5 + 5 + 5 + 10 = 25.
    EXPECT_EQ(r.clouds(), clouds);
    EXPECT_EQ(r.first_tick_frames, c.first_tick_frames);
    EXPECT_EQ(r.boss_warning, c.boss_warning);
    EXPECT_EQ(r.hpup, c.hpup);
  }
}

TEST(DayRosters, OnlyTheHundredDaysHaveRosters) {
  EXPECT_EQ(day_rosters().size(), 100u);
  // Comparing addresses proves that both lookups return the same entry, not equal copies.
  EXPECT_EQ(find_day_roster(1), &day_roster(1));
  EXPECT_EQ(find_day_roster(100), &day_roster(100));
  // The level is a double, so fractions, NaN, infinity and values too large for an int must also
  // give null.
  for (double level : {0.0, 101.0, -3.0, 2.5, 1e300, std::nan(""),
                       std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(level);
    EXPECT_EQ(find_day_roster(level), nullptr);
  }
  // Unlike find_day_roster, this lookup throws for a day outside 1 to 100.
  EXPECT_THROW(day_roster(0), std::out_of_range);
  EXPECT_THROW(day_roster(101), std::out_of_range);
}

TEST(DayRosters, AVortexRunSpawnsItsLevelsWorldInFiveWaves) {
  struct Wave { int kind, clouds; };
  // Level 3 starts after the ten kinds of levels 1 and 2; its clouds add up to 23 + 20 + 17 + 9 +
  // 1 = 70, which matches 40 + 10 * 3 below.
  const std::vector<Wave> level3{{11, 23}, {12, 20}, {13, 17}, {14, 9}, {15, 1}};
  for (std::size_t i = 0; i < kVortexWaveRows.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(vortex_wave_kind(kVortexWaveRows[i], 3), level3[i].kind);
    EXPECT_EQ(vortex_wave_clouds(kVortexWaveRows[i], 3), level3[i].clouds);
    EXPECT_EQ(vortex_wave_kind(kVortexWaveRows[i], 1), static_cast<int>(i) + 1);
  }
  // Only the boss wave warns, and it alone stops at its start value.
  EXPECT_TRUE(kVortexWaveRows[4].boss_warning && !kVortexWaveRows[4].spawns_at_zero);
  for (int level = 1; level <= kVortexLevels; ++level) {
    SCOPED_TRACE(level);
    EXPECT_EQ(vortex_run_clouds(level), 40 + 10 * level);
    // The last row holds the boss, the fifth kind of its level, so level 3 ends with kind 15.
    EXPECT_EQ(vortex_wave_kind(kVortexWaveRows[4], level), 5 * level);
  }
}

}  // namespace
}  // namespace fg
