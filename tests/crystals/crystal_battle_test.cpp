// A crystal equipped in the farm reaches the battle: the grid controller of the battle room
// loads what the slot saved, and the tower kind's hits carry it.
#include <gtest/gtest.h>

#include "clouds/enemy.hpp"
#include "clouds/tower_hit.hpp"
#include "crystal_fixture.hpp"

namespace fg {
namespace {

using testing::CrystalScreens;

TEST_F(CrystalScreens, AnEquippedCrystalChangesThatKindsHitsInBattle) {
  constexpr int kFireShooter = 1, kIceTier1 = 11;
  put("crystal15", 1);
  put("crystaltownlv", 15);
  open_crystal_tab(kFireShooter);
  state.tower(kFireShooter).lv = 1;
  tap_slot(15);  // ByoGod on the fire shooter
  ASSERT_EQ(state.tower(kFireShooter).ctype, 15);

  enter("stage1");
  EXPECT_EQ(state.tower(kFireShooter).ctype, 15);
  EXPECT_EQ(state.tower(kIceTier1).ctype, 0);
  const auto hit = [&](int code) {
    state.unsaved.mobtype = 1;
    enemy& e = t->create<enemy>(400, 200);
    e.path_end();
    e.hitpoints = e.max_hitpoints = 1000;
    e.enemyelement = 0;
    e.enemyelementdef = 1;
    t.random.push(99);
    resolve_tower_hit(e, code);
    t.random.clear();
    const double lost = 1000 - e.hitpoints;
    e.destroy();
    return lost;
  };
  const double with = hit(kFireShooter);
  state.tower(kFireShooter).ctype = 0;
  const double without = hit(kFireShooter);
  // ByoGod: three times the hit and 10 more.
  EXPECT_NEAR(with, without * 3 + 10, 1e-9);
}

}  // namespace
}  // namespace fg
