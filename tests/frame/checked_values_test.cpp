// Loaded values that pick a row, an object or a count are checked where they are used; a
// damaged save store loads without a crash and gives sane values.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>

#include "frame/checked_values.hpp"
#include "frame/game_state.hpp"
#include "frame/loaders.hpp"
#include "platform/datetime.hpp"
#include "platform/ini_store.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(CheckedValues, CodesOutOfRangeCountAsNone) {
  struct Case { double value; int tower, crystal, essence, talent, talentlevel, base, dungeon; };
  for (const Case& c : {
           //     value  tower crystal essence talent tlevel base dungeon
           Case{0,        0,    0,      0,      0,     0,     0,   0},
           Case{1,        1,    1,      1,      1,     1,     1,   1},
           Case{5,        5,    5,      5,      5,     5,     5,   5},
           Case{7,        7,    7,      7,      7,     0,     7,   7},
           Case{8,        8,    8,      8,      8,     0,     0,   0},
           Case{15,       15,   15,     15,     15,    0,     0,   0},
           Case{16,       16,   0,      0,      16,    0,     0,   0},
           Case{17,       17,   0,      0,      0,     0,     0,   0},
           Case{60,       60,   0,      0,      0,     0,     0,   0},
           Case{61,       0,    0,      0,      0,     0,     0,   0},
           Case{-1,       0,    0,      0,      0,     0,     0,   0},
           Case{3.5,      0,    0,      0,      0,     0,     0,   0},
           Case{1e300,    0,    0,      0,      0,     0,     0,   0},
           Case{-1e300,   0,    0,      0,      0,     0,     0,   0},
           Case{kNan,     0,    0,      0,      0,     0,     0,   0},
           Case{kInf,     0,    0,      0,      0,     0,     0,   0},
           Case{-kInf,    0,    0,      0,      0,     0,     0,   0},
       }) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(tower_code_or_none(c.value), c.tower);
    EXPECT_EQ(crystal_kind_or_none(c.value), c.crystal);
    EXPECT_EQ(essence_kind_or_none(c.value), c.essence);
    EXPECT_EQ(talent_or_none(c.value), c.talent);
    EXPECT_EQ(talent_level_or_none(c.value), c.talentlevel);
    EXPECT_EQ(base_element_or_none(c.value), c.base);
    EXPECT_EQ(dungeon_type_or_none(c.value), c.dungeon);
  }
}

// Where none has no meaning the nearest valid value stands.
TEST(CheckedValues, DaysLevelsAndCountsAreHeldToTheirRange) {
  struct Case { double value; int day, world, dunlevel, element_row, stage, count; };
  for (const Case& c : {
           //    value  day  world dunlvl row stage count(<=1000)
           Case{1,      1,   1,    1,     1,  1,    1},
           Case{10,     10,  1,    7,     5,  5,    10},
           Case{11,     11,  2,    7,     5,  5,    11},
           Case{100,    100, 10,   7,     5,  5,    100},
           Case{101,    100, 10,   7,     5,  5,    101},
           Case{0,      1,   1,    1,     0,  1,    0},
           Case{-4,     1,   1,    1,     0,  1,    0},
           Case{2.5,    3,   1,    3,     3,  3,    3},
           Case{1e300,  100, 10,   7,     5,  5,    1000},
           Case{kNan,   1,   1,    1,     0,  1,    0},
           Case{kInf,   100, 10,   7,     5,  5,    1000},
           Case{-kInf,  1,   1,    1,     0,  1,    0},
       }) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(play_day(c.value), c.day);
    EXPECT_EQ(world_of_day(play_day(c.value)), c.world);
    EXPECT_EQ(dungeon_level(c.value), c.dunlevel);
    EXPECT_EQ(element_level_row(c.value), c.element_row);
    EXPECT_EQ(tower_stage(c.value), c.stage);
    EXPECT_EQ(checked_count(c.value, 1000), c.count);
  }
}

// Wallet values, energy and prices from an edited save: paying never pays the player, never
// goes negative and never leaves a number that is not finite.
TEST(CheckedValues, HostileAmountsNeverPayThePlayer) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    double amount, price;
    bool paid;
    double after;  // the amount after the payment (unchanged when refused)
  };
  const Case cases[] = {
      {100, 30, true, 70},
      {30, 30, true, 0},
      {29, 30, false, 29},
      {100, -1, false, 100},        // a negative price would pay
      {100, -1e308, false, 100},
      {100, kNan, false, 100},
      {100, kInf, false, 100},
      {-1e308, 0, true, 0},         // an edited debt counts as empty
      {-5, 1, false, -5},
      {1e308, 1000, true, kAmountCap - 1000},
      {kInf, 1000, true, kAmountCap - 1000},
      {kNan, 0, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.amount) + " pays " + std::to_string(c.price));
    double amount = c.amount;
    EXPECT_EQ(can_pay(amount, c.price), c.paid);
    EXPECT_EQ(pay(amount, c.price), c.paid);
    if (std::isnan(c.after)) {
      EXPECT_TRUE(std::isnan(amount));
    } else {
      EXPECT_EQ(amount, c.after);
    }
  }
  for (const double start : {-1e308, -1.0, 0.0, 5.0, 1e308, kInf, kNan}) {
    for (const double gain : {-1e308, -1.0, 0.0, 1.0, 1e308, kInf, kNan}) {
      SCOPED_TRACE(std::to_string(start) + " + " + std::to_string(gain));
      double amount = start;
      add_amount(amount, gain);
      if (gain > 0) {
        EXPECT_TRUE(amount >= 0 && amount <= kAmountCap) << amount;
      } else {
        EXPECT_TRUE(amount == start || (std::isnan(amount) && std::isnan(start)));
      }
    }
  }
  EXPECT_EQ(held_amount(-1e308), 0);
  EXPECT_EQ(held_amount(kNan), 0);
  EXPECT_EQ(held_amount(1e308), kAmountCap);
  EXPECT_EQ(hire_count(-1e308), 1);
  EXPECT_EQ(hire_count(-1), 1);
  EXPECT_EQ(hire_count(kNan), 1);
  EXPECT_EQ(hire_count(3), 3);
  EXPECT_EQ(hire_count(1e308), kMostHireCount);
}

// A store edited or cut short: bad lines, words, NaN and infinities, numbers too large for a
// double, out-of-range codes. Every loader runs through it and every checked value is usable.
TEST(CheckedValues, ADamagedStoreLoadsSaneValues) {
  testing::TempDir dir;
  {
    std::ofstream out(dir.path() / "datacs.ini", std::ios::binary);
    out << "\xEF\xBB\xBF[Section]\n"
           "gold=1e308\n"
           "whiteclover=nan\n"
           "jelly=inf\n"
           "upgradestone=-inf\n"
           "firestone=1e999\n"
           "level=1e9\n"
           "latestlevel=-4\n"
           "duntype=9\n"
           "dunlevel=123456789\n"
           "grid1=999\n"
           "grid2=-3\n"
           "grid3=14.5\n"
           "grid4=14\n"
           "ftower1ctype=77\n"
           "sheepbase1=12\n"
           "sheepbase2=7\n"
           "s1talent=99\n"
           "s1talentlevel=-1\n"
           "essitem1=40\n"
           "firesheep=1e12\n"
           "mainlifeu=twelve\n"
           "mainlife\n"
           "=5\n"
           "damage==4\n"
           "[broken\n"
           "\x01\x02garbage\x7f\n"
           + std::string(5000, 'x') + "\n"
           "crirate=33\n"
           "ltower10lvlimit=1e300\n"
           "[Other]\n"
           "frate=1\n";
  }
  IniStore store(dir.path());
  GameState s;
  const double now = datetime_from_civil(2026, 5, 1);
  for (const Loader& l : {loaders::kMaindrawtextobj, loaders::kTimeenergyObj, loaders::kLifebox,
                          loaders::kGridcontrol, loaders::kFarmcontrol, loaders::kDrawtopbtnobj,
                          loaders::kDrawbgspin, loaders::kTimerobj, loaders::kSoundonoffobj,
                          loaders::kMainspintextobj}) {
    load(l, store, s, now);
  }
  for (int b = 1; b <= kSheepBases; ++b) load(loaders::sheepbase(b), store, s, now);

  // Unreadable numbers give the defaults; readable ones are kept as they are.
  EXPECT_EQ(s.gold, 1e308);
  EXPECT_EQ(s.jelly, 15);
  EXPECT_EQ(s.upgradestone, 15);
  EXPECT_EQ(s.firestone, 3);
  EXPECT_EQ(s.mainlifeupgrade, 1);
  EXPECT_EQ(s.mainlife, 20);
  EXPECT_EQ(s.damage, 10);
  EXPECT_EQ(s.crirate, 33);       // a good line after the damage is still read
  EXPECT_EQ(s.frate, 100);        // another section's key is not this one
  EXPECT_EQ(s.currentdatetimesave, now);
  // The wiki's load ran last for "whiteclover" and "latestlevel".
  EXPECT_EQ(s.whiteclover, 0);
  EXPECT_EQ(s.latestlevel, -4);

  // The checked values.
  EXPECT_EQ(play_day(s.level), 100);
  EXPECT_EQ(play_day(s.latestlevel), 1);
  EXPECT_EQ(dungeon_type_or_none(s.duntype), 0);
  EXPECT_EQ(dungeon_level(s.dunlevel), 7);
  EXPECT_EQ(tower_code_or_none(s.grid(1)), 0);
  EXPECT_EQ(tower_code_or_none(s.grid(2)), 0);
  EXPECT_EQ(tower_code_or_none(s.grid(3)), 0);
  EXPECT_EQ(tower_code_or_none(s.grid(4)), 14);
  EXPECT_EQ(crystal_kind_or_none(s.tower(1).ctype), 0);
  EXPECT_EQ(base_element_or_none(s.sheepbase(1)), 0);
  EXPECT_EQ(base_element_or_none(s.sheepbase(2)), 7);
  EXPECT_EQ(talent_or_none(s.sheep(1).talent), 0);
  EXPECT_EQ(talent_level_or_none(s.sheep(1).talentlevel), 0);
  EXPECT_EQ(essence_kind_or_none(s.essitem(1)), 0);
  EXPECT_EQ(element_level_row(s.firesheep), 5);
  EXPECT_EQ(tower_stage(s.tower(60).lvlimit), 5);
  EXPECT_EQ(checked_count(s.gold, 1000000), 1000000);

  // Every loaded value is a finite number.
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    const KeyId id{static_cast<std::uint16_t>(i)};
    EXPECT_TRUE(std::isfinite(slot_of(s, id))) << key_name(id);
  }
}

}  // namespace
}  // namespace fg
