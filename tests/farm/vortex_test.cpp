// The vortex dungeon selector: which dungeons open by weekday and days since the first run, the
// zones of its two pages, and the pair it saves on every tap for the battle room.
#include <gtest/gtest.h>

#include "farm/vortexroom.hpp"
#include "farm_fixture.hpp"
#include "platform/datetime.hpp"

namespace fg {
namespace {

using testing::FarmRooms;

// The game's weekdays from the platform's: 2026-01-04 is a Sunday.
TEST(Vortex, WeekdayCodesStartAtOneOnSunday) {
  for (int d = 0; d < 7; ++d) {
    SCOPED_TRACE(d);
    EXPECT_EQ(weekday_code(datetime_from_civil(2026, 1, 4 + d, 13, 30)), d + 1);
  }
}

// Weekday x days since the first run x type.
TEST(Vortex, OpenTable) {
  for (double days : {10.0, 14.0, 15.0, 30.0, 31.0}) {
    for (int weekday = 1; weekday <= 7; ++weekday) {
      const int cday = vortex_day(weekday, days);
      for (int type = 1; type <= kDungeonTypes; ++type) {
        SCOPED_TRACE(::testing::Message() << "days " << days << " weekday " << weekday << " type " << type);
        bool open = false;
        if (type == 4) {
          open = days <= 30;
        } else {
          const int own = type < 4 ? type + 1 : type;  // Mon, Tue, Wed; Thu, Fri, Sat
          open = days <= 14 || weekday == 1 || weekday == own;
        }
        EXPECT_EQ(dungeon_open(type, cday, days), open);
      }
    }
  }
}

TEST(Vortex, ZonesByPage) {
  struct Case {
    int page;
    double x, y;
    VortexZone zone;
    int number;
  };
  const Case cases[] = {
      {0, 0, 0, VortexZone::mainpage, 0},      {0, 399.9, 115.9, VortexZone::mainpage, 0},
      {0, 400, 0, VortexZone::type, 4},        {0, 10, 116, VortexZone::type, 1},
      {0, 790, 217.9, VortexZone::type, 5},    {0, 10, 218, VortexZone::type, 2},
      {0, 400, 317, VortexZone::type, 6},      {0, 10, 318, VortexZone::type, 3},
      {0, 799, 417.9, VortexZone::type, 7},    {0, 100, 418, VortexZone::none, 0},
      {1, 10, 10, VortexZone::back, 0},        {1, 410, 10, VortexZone::level, 1},
      {1, 10, 150, VortexZone::level, 2},      {1, 410, 150, VortexZone::level, 3},
      {1, 10, 250, VortexZone::level, 4},      {1, 410, 250, VortexZone::level, 5},
      {1, 10, 350, VortexZone::level, 6},      {1, 410, 417, VortexZone::level, 7},
      {1, 410, 470, VortexZone::none, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.page << " " << c.x << "," << c.y);
    const VortexChoice got = vortex_zone(c.page, c.x, c.y);
    EXPECT_EQ(got.zone, c.zone);
    EXPECT_EQ(got.number, c.number);
  }
}

TEST(Vortex, EventBannerCountsTheDaysLeft) {
  EXPECT_EQ(event_banner(0), "Special Dungeon: Keeper of Life#Valid for 30 Days#Rare Loot: Cure Tower");
  EXPECT_EQ(event_banner(30), "Special Dungeon: Keeper of Life#Valid for 0 Days#Rare Loot: Cure Tower");
  EXPECT_EQ(event_banner(31), "Special Dungeon: Keeper of Life#Event is Closed.#Rare Loot: Cure Tower");
}

class VortexRoom : public FarmRooms {
 protected:
  // A tap at a view position, released over the selector.
  void tap(double x, double y) {
    t.tap(x, y);
    t.steps(1);
  }
};

TEST_F(VortexRoom, ARefusedTapRightAfterEnteringSavesNoDungeon) {
  put("duntype", 3);
  put("dunlevel", 5);
  t.clock.set(datetime_from_civil(2026, 1, 5, 12, 0));  // a Monday
  u().diffsaveevent = 31;
  enter("vortexroom");
  tap(600, 160);  // Crystal Cave: Thursdays and Sundays
  EXPECT_EQ(u().finfotext, "Only open on Thu and Sun");
  EXPECT_EQ(stored("duntype"), 0);
  EXPECT_EQ(stored("dunlevel"), 0);
  tap(600, 50);  // the event, closed
  EXPECT_EQ(u().finfotext, "Event is closed.");
  EXPECT_EQ(t->first("object_vortexbtn")->image_index, 0);
  tap(100, 160);  // Essence Valley: Mondays
  EXPECT_EQ(t->first("object_vortexbtn")->image_index, 1);
  EXPECT_EQ(stored("duntype"), 1);
}

TEST_F(VortexRoom, ALevelStartsTheRunAfterTheFadeAndEveryTapSaves) {
  enter("vortexroom");
  tap(100, 350);  // Treasure Map
  EXPECT_EQ(state.duntype, 3);
  EXPECT_TRUE(drawn_at(400, 435).starts_with("Tips: Higher Level of difficulty improves quality and amount of chest"));
  tap(10, 10);  // back: the type stays
  EXPECT_EQ(t->first("object_vortexbtn")->image_index, 0);
  EXPECT_EQ(stored("duntype"), 3);
  tap(600, 350);  // Mining Site overwrites it
  tap(600, 350);  // level 7
  EXPECT_EQ(stored("duntype"), 7);
  EXPECT_EQ(stored("dunlevel"), 7);
  EXPECT_EQ(t->count("darkonobj"), 1);
  // Taps during the fade change nothing but are saved.
  state.dunlevel = 2;
  tap(100, 150);
  EXPECT_EQ(t->count("darkonobj"), 1);
  EXPECT_EQ(stored("dunlevel"), 2);
  t.steps(20);
  EXPECT_EQ(t->room_name(), "stage1");
  EXPECT_EQ(state.duntype, 7) << "the battle room reads the pair from the store";
  EXPECT_EQ(state.dunlevel, 2);
}

TEST_F(VortexRoom, TheMainPageZoneAndTheBackKeyLeaveAtOnce) {
  enter("vortexroom");
  tap(100, 50);
  t.steps(1);
  EXPECT_EQ(t->room_name(), "mainpage");
  enter("vortexroom");
  tap(100, 150);
  key_back();
  EXPECT_EQ(t->room_name(), "mainpage");
}

}  // namespace
}  // namespace fg
