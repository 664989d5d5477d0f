// The clouds' road in the battle room: a cloud made at the spawn point walks onto the screen and
// along the road into the gate, which it hurts; the road keeps clear of the sheep, the buttons
// and the gate's bar.
#include <gtest/gtest.h>

#include "clouds/cloud_path.hpp"
#include "battle/stage1_layout.hpp"
#include "battle_room.hpp"
#include "clouds/enemy.hpp"

namespace fg {
namespace {

using testing::BattleRoom;

TEST_F(BattleRoom, ACloudFromTheSpawnPointWalksTheRoadIntoTheGate) {
  enter();
  ASSERT_NE(t->path(kCloudPathName), kNone);
  const Box gate_box = gate().bbox();
  EXPECT_TRUE(gate_box.left <= kCloudPathEnd.x && kCloudPathEnd.x <= gate_box.right &&
              gate_box.top <= kCloudPathEnd.y && kCloudPathEnd.y <= gate_box.bottom);

  state.unsaved.mobtype = 1;
  state.unsaved.hpup = 0;
  enemy& cloud = t->create<enemy>(kCloudSpawn.x, kCloudSpawn.y);
  const ObjectId id = cloud.id();
  const double damage = cloud.dmg;
  const double life = state.mainlife;
  bool seen_on_screen = false;
  int frames = 0;
  while (t->find(id) != nullptr && frames < 5000) {
    const Object& c = *t->find(id);
    if (c.x < 800 && c.y < 433) seen_on_screen = true;
    // On the way it never leaves the field above the bottom bar.
    ASSERT_LT(c.y, 433) << "frame " << frames;
    t.steps(1);
    ++frames;
  }
  EXPECT_TRUE(seen_on_screen);
  EXPECT_LT(frames, 5000);
  EXPECT_EQ(state.mainlife, life - damage);
}

TEST(CloudRoad, KeepsClearOfTheBasesAndTheButtons) {
  // A cloud's box is about 64 by 48 around its position; every base, button and the gate's bar
  // must stay out of its way at every point of the road.
  struct Thing { PathPoint at; double half_w, half_h; };
  std::vector<Thing> things;
  for (const PathPoint& p : stage1::kBasePlaces) things.push_back({p, 20, 18});
  things.push_back({stage1::kRepairButton, 28, 18});
  things.push_back({stage1::kGateUpgradeButton, 28, 18});
  things.push_back({{stage1::kGate.x + 1, stage1::kGate.y - 49}, 11, 4});  // the bar
  for (std::size_t i = 0; i + 1 < kCloudPathPoints.size(); ++i) {
    const PathPoint a = kCloudPathPoints[i], b = kCloudPathPoints[i + 1];
    for (double f = 0; f <= 1; f += 0.01) {
      const double x = a.x + (b.x - a.x) * f, y = a.y + (b.y - a.y) * f;
      for (const Thing& th : things) {
        const bool apart = x + 32 < th.at.x - th.half_w || x - 32 > th.at.x + th.half_w ||
                           y + 22 < th.at.y - th.half_h || y - 26 > th.at.y + th.half_h;
        ASSERT_TRUE(apart) << "the road at (" << x << ", " << y << ") meets (" << th.at.x << ", "
                           << th.at.y << ")";
      }
    }
  }
}

}  // namespace
}  // namespace fg
