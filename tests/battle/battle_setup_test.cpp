// The battle room's set-up, run by the gate on every entry: the stones by the latest day, the
// background by day and by dungeon, the gate's maximum and stored HP, the fire table, the reset
// of the values kept in memory, and a damaged save.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "battle/battle_setup.hpp"
#include "clouds/cloud_path.hpp"
#include "battle/stage1_layout.hpp"
#include "battle_room.hpp"
#include "clouds/enemy.hpp"

namespace fg {
namespace {

using testing::BattleRoom;

// Each test writes save keys or memory values, enters the real battle room through the fixture,
// and then reads the game state, the gate and the placed objects. The store and the state live as
// long as the test, not the table row, so a row must write the keys it depends on before enter()
// reads them. The gate's set-up runs on entry, and also when a gate is created by hand. Days 41
// and 42 stand on either side of the legend stone's unlocking.
TEST_F(BattleRoom, StonesStandWhereTheLatestDayHasUnlockedThem) {
  struct Case { double latestlevel; std::vector<std::string_view> stones; };
  for (const Case& c : {
           Case{1, {}},
           Case{2, {"icestoneobj"}},
           Case{12, {"icestoneobj", "darkstoneobj"}},
           Case{41, {"icestoneobj", "darkstoneobj", "firestoneobj", "earthstoneobj"}},
           Case{42, {"icestoneobj", "darkstoneobj", "firestoneobj", "earthstoneobj", "legendstoneobj"}},
       }) {
    SCOPED_TRACE(c.latestlevel);
    put("latestlevel", c.latestlevel);
    enter();
    for (const StoneRow& row : kStoneRows) {
      const bool wanted = std::ranges::find(c.stones, row.kind) != c.stones.end();
      // This has to be an ASSERT: the lines below dereference the stone found by kind, which is
      // only valid once its count is known to be one.
      ASSERT_EQ(t->count(row.kind), wanted ? 1 : 0) << row.kind;
      if (!wanted) continue;
      const Object& stone = *t->first(row.kind);
      EXPECT_EQ(stone.x, row.place.x);
      EXPECT_EQ(stone.y, row.place.y);
    }
  }
  // At day 12 the ice stone is past its world and shows full; the dark stone not yet.
  put("latestlevel", 12);
  enter();
  EXPECT_EQ(t->first("icestoneobj")->image_alpha, 0.8);
  EXPECT_EQ(t->first("darkstoneobj")->image_alpha, 0.5);
  // The loop above takes its expected places from kStoneRows, so these two literals pin the
  // numbers themselves and fail if the table is changed by mistake.
  EXPECT_EQ((std::vector<double>{t->first("icestoneobj")->x, t->first("darkstoneobj")->y}),
            (std::vector<double>{70, 390}));
}

// The day rows sit on the edges where the picture changes: 10 still gives 0 and 11 gives 5, 90
// gives 12 and 91 gives 13, and 101 stays at 13. The dungeon rows all keep day 37, so their
// differing pictures can only come from duntype.
TEST_F(BattleRoom, TheBackgroundGoesByTheDaysWorldOrByTheDungeon) {
  struct Case { double level, duntype; int background; };
  for (const Case& c : {Case{1, 0, 0}, Case{10, 0, 0}, Case{11, 0, 5}, Case{37, 0, 7},
                        Case{90, 0, 12}, Case{91, 0, 13}, Case{100, 0, 13}, Case{101, 0, 13},
                        Case{37, 1, 7}, Case{37, 2, 8}, Case{37, 3, 9}, Case{37, 4, 13},
                        Case{37, 5, 11}, Case{37, 6, 12}, Case{37, 7, 10}}) {
    SCOPED_TRACE(::testing::Message() << "day " << c.level << ", dungeon " << c.duntype);
    put("level", c.level);
    put("latestlevel", 60);
    put("duntype", c.duntype);
    put("dunlevel", c.duntype == 0 ? 0 : 3);
    enter();
    // Dungeon 1 shares picture 7 with campaign day 37, so for that row the background alone proves
    // nothing; the check of the day held in memory below tells the two apart.
    EXPECT_EQ(t->background(), c.background);
    // A vortex run plays at day 1 in memory only; the campaign's days stay as saved.
    EXPECT_EQ(state.level, c.duntype == 0 ? c.level : 1);
    EXPECT_EQ(stored("level"), c.level);
    EXPECT_EQ(state.latestlevel, 60);
  }
}

// Upgrade 1 gives a maximum of 20 and upgrade 6 gives 25. Only a life of zero or less is raised to
// 1: 0.25 stays as it is, while -7.5 becomes 1. A missing life starts at 20, the full gate of
// upgrade 1.
TEST_F(BattleRoom, TheGatesMaximumFollowsItsUpgradeAndAFallenGateIsRaisedToOne) {
  struct Case { std::optional<double> mainlife; double mainlifeu, max, life; };
  for (const Case& c : {Case{3, 6, 25, 3},
                        Case{40, 6, 25, 40},   // above the maximum: left as it is
                        Case{0, 6, 25, 1},
                        Case{-7.5, 1, 20, 1},
                        Case{0.25, 1, 20, 0.25},
                        Case{std::nullopt, 1, 20, 20}}) {
    SCOPED_TRACE(::testing::Message() << c.mainlife.value_or(-999) << " at upgrade " << c.mainlifeu);
    // Replacing the file drops the mainlife of the row before. Without this the last row, which
    // needs the key to be absent, would read 0.25. It must come before the puts, which would
    // otherwise be lost.
    write_save_file("[Section]\n");
    put("mainlifeu", c.mainlifeu);
    if (c.mainlife) put("mainlife", *c.mainlife);
    enter();
    EXPECT_EQ(gate().max_mainlife, c.max);
    EXPECT_EQ(state.mainlife, c.life);
    // The set-up writes nothing back.
    EXPECT_EQ(stored("mainlife"), c.mainlife);
  }
}

// Levels 0 and 1 share one table, so an unbuilt fire sheep still leaves usable values.
TEST_F(BattleRoom, TheFireTableFollowsTheLoadedFireLevel) {
  struct Case { double firesheep; FireTable fire; };
  for (const Case& c : {Case{0, {500, 1, 200, 0}}, Case{1, {500, 1, 200, 0}},
                        Case{2, {400, 1, 200, 0}}, Case{3, {400, 1, 300, 0}},
                        Case{4, {300, 2, 300, 0}}, Case{5, {200, 3, 400, 1}}}) {
    SCOPED_TRACE(c.firesheep);
    put("firesheep", c.firesheep);
    // No row expects all ones, so a table left over from the previous row cannot pass. Row 1
    // expects the same values as row 0 and would otherwise succeed even if the set-up wrote
    // nothing.
    state.unsaved.fire = {1, 1, 1, 1};
    enter();
    const FireTable& f = state.unsaved.fire;
    EXPECT_EQ((std::vector<double>{f.firedmg, f.firesize, f.firetime, f.fireulti}),
              (std::vector<double>{c.fire.firedmg, c.fire.firesize, c.fire.firetime, c.fire.fireulti}));
  }
}

TEST_F(BattleRoom, EveryEntryStartsFromTheBuildLayoutWithTheTransientValuesReset) {
  enter();
  // The reference stays good across the restart because the state belongs to the fixture and not
  // to the room.
  Unsaved& u = state.unsaved;
  u.btnactivate = u.upgrading = u.upgrading2 = 1;
  u.finfotext = u.ginfotext = u.infotext = u.dinfotext = "left over";
  u.spellview = 1;
  u.selectedbase = 4;
  u.mobtype = 9;
  u.hpup = 500;
  // Reset means 1 for this flag, so it is dirtied with 0; a value already equal to its reset would
  // test nothing.
  u.showdmgon = 0;
  u.dmgelement = 3;
  u.soulloottype = u.loottype = 2;
  u.legendon = 1;
  u.shot.addelement = u.shot.addlelement = 1;
  for (ElementBonus& b : u.bonus) b.atkup = b.atkspeedup = 0.5;
  u.bonus[2].atkspeeduplv = 0.2;  // the grid controller's, not the set-up's
  // gate() looks the lifebox up at each call, so the checks after the restart read the gate the
  // room holds then.
  gate().gameover = 1;
  gate().visible = false;
  t->restart_room();
  t.steps(1);

  // Three of these return to 1 and not to 0: selectedbase, mobtype and showdmgon. Keep the order
  // of both lists the same when adding a value, since they are matched by position.
  EXPECT_EQ((std::vector<double>{u.btnactivate, u.upgrading, u.upgrading2, u.spellview,
                                 u.selectedbase, u.mobtype, u.hpup, u.showdmgon, u.dmgelement,
                                 u.soulloottype, u.loottype, u.legendon, u.shot.addelement,
                                 u.shot.addlelement}),
            (std::vector<double>{0, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0}));
  for (const std::string* text : {&u.finfotext, &u.ginfotext, &u.infotext, &u.dinfotext}) {
    EXPECT_EQ(*text, "");
  }
  for (const ElementBonus& b : u.bonus) {
    EXPECT_EQ(b.atkup, 0);
    EXPECT_EQ(b.atkspeedup, 0);
  }
  // The set-up clears atkup and atkspeedup but must leave this field alone, so the 0.2 written
  // before the restart is still there.
  EXPECT_EQ(u.bonus[2].atkspeeduplv, 0.2);
  EXPECT_EQ(gate().gameover, 0);
  EXPECT_TRUE(gate().visible);
  EXPECT_EQ(t->first("pausebtnobj")->x, stage1::kPauseButton.x - 1000);
  // The count comes first because the visibility check below would pass without testing anything
  // if there were no circles.
  EXPECT_EQ(t->count("circleobj"), 9);
  t->each("circleobj", [](Object& circle) { EXPECT_FALSE(circle.visible) << circle.kind(); });
  EXPECT_TRUE(t->exists("darkoffobj"));
  EXPECT_EQ(t->room_speed(), 30);
}

// The cloud is made after the room's own gate has run its set-up, so a second gate is created to
// run it again with a cloud present. The boss fields go to 0, while the 77 hit points show that
// the rest of the cloud is kept.
TEST_F(BattleRoom, ASetUpWithCloudsAboutEndsTheirBossSkills) {
  enter();
  enemy& cloud = t->create<enemy>(kCloudSpawn.x, kCloudSpawn.y);
  cloud.bossatk = 1;
  cloud.superarmor = 3;
  cloud.maxsuperarmor = 9;
  cloud.hitpoints = 77;
  t->create<lifebox>(stage1::kGate.x, stage1::kGate.y);
  EXPECT_EQ((std::vector<double>{cloud.bossatk, cloud.superarmor, cloud.maxsuperarmor, cloud.hitpoints}),
            (std::vector<double>{0, 0, 0, 77}));
}

// Each key is bad in its own way: text, a negative, a fraction, out of range, not a number and
// infinite. The level=50 under another section must not stand in for the unreadable one.
TEST_F(BattleRoom, ADamagedSaveSetsUpAPlayableRoom) {
  write_save_file(
      "[Section]\nlevel=abc\nlatestlevel=-4\nduntype=2.5\ndunlevel=99\nmainlifeu=nan\n"
      "mainlife=inf\nfiresheep=17\ngarbage line\n[Other]\nlevel=50\n");
  enter();
  // Thirty frames are run so that a bad value which only does harm during play, after the set-up,
  // also shows up.
  t.steps(30);
  EXPECT_EQ(t->room_name(), "stage1");
  EXPECT_EQ(state.level, 1);            // unreadable: its default
  EXPECT_EQ(t->background(), 0);        // a dungeon type that is no dungeon: the campaign
  EXPECT_EQ(gate().max_mainlife, 20);
  EXPECT_EQ(state.mainlife, 20);
  EXPECT_EQ(state.unsaved.fire.fireulti, 1);  // fire level held to 5
  // A latest day of -4 unlocks no stone, just as day 1 does.
  EXPECT_EQ(t->count("icestoneobj"), 0);
}

}  // namespace
}  // namespace fg
