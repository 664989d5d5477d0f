// The kinds' rows of hooks: one per kind, none for a number that names no kind, and a kind's
// removal hook run exactly once whatever removes the cloud.
#include <cmath>
#include <functional>

#include "cloud_fixture.hpp"
#include "clouds/cannon_hit.hpp"
#include "clouds/cloud_hooks.hpp"
#include "clouds/hit_frame.hpp"

namespace fg {
namespace {

using testing::CloudField;
using testing::GateStandIn;

bool empty(const CloudHooks& h) {
  return h.kind == 0 && !h.made && !h.every_frame && !h.cannon_hit && !h.armour_break && !h.charge_done &&
         !h.removed;
}

TEST(CloudHooks, EveryKindHasItsOwnRowAndOtherNumbersAnEmptyOne) {
  for (const CloudKind& k : kCloudKinds) EXPECT_EQ(cloud_hooks(k.kind).kind, k.kind);
  for (double n : {0.0, -1.0, 46.0, 49.0, 51.0, 2.5, std::nan("")}) {
    SCOPED_TRACE(n);
    EXPECT_TRUE(empty(cloud_hooks(n)));
  }
}

// The Zombie's removal hook takes 20 off the gate when it dies at 0 HP or below: the gate shows
// how often it ran.
TEST_F(CloudField, AKindsRemovalHookRunsOnceWhateverRemovesTheCloud) {
  struct Route {
    const char* name;
    std::function<void(enemy&)> remove;
  };
  const Route routes[] = {
      {"destroyed twice", [](enemy& z) { z.destroy(); z.destroy(); }},
      {"tower kill step", [](enemy& z) { tower_kill_step(z); }},
      {"gore kill step", [](enemy& z) { gore_kill_step(z); }},
      {"cannon hit", [](enemy& z) { resolve_cannon_hit(z); }},
      {"removed inside a hit, then every kill step",
       [](enemy& z) {
         z.destroy();
         tower_kill_step(z);
         gore_kill_step(z);
         cannon_kill_step(z);
       }},
      {"gate contact",
       [this](enemy& z) {
         t->create<GateStandIn>(z.x, z.y);
         t.steps(1);
       }},
      {"a Giant Baby's removal", [this](enemy&) { make(5, 400, 200).destroy(); }},
  };
  for (const Route& r : routes) {
    SCOPED_TRACE(r.name);
    t->each("lifebox", [](Object& o) { o.destroy(); });
    state.mainlife = 100;
    enemy& zombie = make(13, 400, 200);
    zombie.path_end();
    zombie.hitpoints = 0;
    const ObjectId id = zombie.id();
    r.remove(zombie);
    EXPECT_EQ(t->find(id), nullptr);
    EXPECT_EQ(count("enemy"), 0);
    EXPECT_EQ(state.mainlife, 80);
  }
}

}  // namespace
}  // namespace fg
