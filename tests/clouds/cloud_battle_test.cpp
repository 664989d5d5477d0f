// Clouds in the real battle room: what they do to the gate `lifebox` and its defeat.
#include "clouds/cloud_path.hpp"
#include "battle/stage1_layout.hpp"
#include "battle/battle_room.hpp"
#include "clouds/enemy.hpp"
#include "clouds/hit_frame.hpp"
#include "frame/save_keys.hpp"

namespace fg {
namespace {

using testing::BattleRoom;

TEST_F(BattleRoom, ACloudThatEmptiesTheGateLeadsToTheFailPage) {
  enter();
  const double full = gate().max_mainlife;
  state.mainlife = 20;
  state.unsaved.mobtype = 5;  // 50 gate damage
  t->create<enemy>(stage1::kGate.x, stage1::kGate.y);
  t.steps(1);
  EXPECT_EQ(t->count("enemy"), 0);
  EXPECT_EQ(t->count("darkscreenobj"), 1);
  int frames = 1;
  while (t->room_name() == "stage1" && frames < 100) {
    t.steps(1);
    ++frames;
  }
  EXPECT_EQ(t->room_name(), "failpageroom");
  EXPECT_EQ(stored(key_name(key("mainlife"))), full);  // a defeat stores the full gate
}

TEST_F(BattleRoom, AZombieBlastThatEmptiesTheGateRefillsItToTheGatesMaximum) {
  enter();
  gate().max_mainlife = 27;  // raised by a gate upgrade this visit
  state.mainlife = 15;
  state.gold = 1000;
  state.unsaved.mobtype = 13;
  enemy& zombie = t->create<enemy>(kCloudSpawn.x, kCloudSpawn.y);
  zombie.hitpoints = 0;
  EXPECT_TRUE(tower_kill_step(zombie));
  EXPECT_EQ(state.mainlife, 27);
  EXPECT_EQ(state.gold, 1000 + 2 - 200);
  EXPECT_EQ(gate().alarm[lifebox::defeat], 1);
  EXPECT_EQ(stored(key_name(key("mainlife"))), 27);
}

}  // namespace
}  // namespace fg
