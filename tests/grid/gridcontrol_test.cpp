// The grid controller: in every room that holds it, the stored tower, grid, material and essence
// values come back over their defaults, and the values of a visit start afresh.
#include <gtest/gtest.h>

#include <string_view>

#include "battle/battle_room.hpp"
#include "battle/loot.hpp"
#include "frame/game_state.hpp"

namespace fg {
namespace {

using testing::BattleRoom;

// Regression: the battle room held no grid controller, so a cleared day, a chest or a balloon
// saved the defaults over the stored ores, essences and grid space.
TEST_F(BattleRoom, EveryRoomWithTheControllerLoadsTheStoredValuesOverTheirDefaults) {
  put("oreo1", 100);
  put("esslist5", 4);
  put("spacemax", 15);
  put("crystalm0", 2);
  put("ftower3lv", 7);
  put("ltower10ctype", 12);
  put("grid17", 26);
  put("dtowersm2", 5);
  put("bossdrop3", 1);
  put("essvaultlv", 4);
  for (std::string_view room : {"stage1", "farmroom", "gridroom"}) {
    SCOPED_TRACE(room);
    state.oreo(1) = 30;
    state.esslist(5) = 0;
    state.spacemax = 10;
    state.crystalm(0) = 30;
    state.crystalm(1) = 0;
    state.tower(3).lv = 1;
    state.tower(60).ctype = 0;
    state.grid(17) = 0;
    Unsaved& u = state.unsaved;
    u.element_bonus(2).atkup = 0.5;
    u.element_bonus(2).atkspeedup = 0.3;
    u.element_bonus(6).atkspeeduplv = 0.05;
    u.gridno = 9;
    u.esstype = 3;
    u.screenmovegrid = 1;
    t.enter(room);
    EXPECT_EQ(state.oreo(1), 100);
    EXPECT_EQ(state.esslist(5), 4);
    EXPECT_EQ(state.spacemax, 15);
    EXPECT_EQ(state.crystalm(0), 2);
    EXPECT_EQ(state.crystalm(1), 10);  // never saved: the starter stock
    EXPECT_EQ(state.tower(3).lv, 7);
    EXPECT_EQ(state.tower(60).ctype, 12);
    EXPECT_EQ(state.grid(17), 26);
    EXPECT_EQ(state.towersm(4, 2), 5);
    EXPECT_EQ(state.bossdrop(3), 1);
    EXPECT_EQ(state.essvaultlv, 4);
    EXPECT_EQ(u.element_bonus(2).atkup, 0);
    EXPECT_EQ(u.element_bonus(2).atkspeedup, 0);
    EXPECT_EQ(u.element_bonus(6).atkspeeduplv, 0.2);
    EXPECT_EQ(u.gridno, 0);
    EXPECT_EQ(u.esstype, 0);
    EXPECT_EQ(u.screenmovegrid, 0);
    EXPECT_EQ(t->count("gridcontrol"), 1);
  }
}

// A balloon pays from the stored ores, not from the defaults.
TEST_F(BattleRoom, ABalloonAddsToTheStoredOres) {
  put("oreo1", 100);
  put("oreo2", 40);
  enter();
  Object& balloon = t->create<bagobj>(400, 200);
  t.tap(balloon.x, balloon.y);
  ASSERT_FALSE(t->exists("bagobj"));
  EXPECT_GE(stored("oreo1").value_or(0), 100);
  EXPECT_GE(stored("oreo2").value_or(0), 40);
  EXPECT_EQ(stored("oreo1"), state.oreo(1));
  EXPECT_EQ(stored("oreo2"), state.oreo(2));
}

// The gate's reset, then the controller's load, then every cell and everything that saves.
TEST_F(BattleRoom, TheControllerSetsUpAfterTheGateAndBeforeEveryCellAndSaver) {
  for (std::string_view room : {"stage1", "gridroom", "farmroom"}) {
    SCOPED_TRACE(room);
    t.enter(room);
    const long controller = t->first("gridcontrol")->creation_seq();
    if (Object* gate = t->first("lifebox")) {
      EXPECT_LT(gate->creation_seq(), controller);
    }
    for (std::string_view later : {"gridobj", "startbtnobj", "ingameshop_btn"}) {
      if (Object* o = t->first(later)) {
        EXPECT_GT(o->creation_seq(), controller) << later;
      }
    }
  }
}

TEST_F(BattleRoom, OnlyTheGridRoomsControllerFadesItsRoomIn) {
  t->start("gridroom");
  EXPECT_EQ(t->count("darkoffobj"), 1);
}

}  // namespace
}  // namespace fg
