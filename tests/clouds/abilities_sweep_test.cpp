// The abilities of worlds 1 to 5 in the real battle room: every kind spawned in one round and
// shot at for 600 frames, and the clear that takes what still flies at the gate.
#include <array>
#include <set>
#include <string>

#include "battle/bullet.hpp"
#include "battle/round_room.hpp"
#include "clouds/cannon_hit.hpp"
#include "clouds/cloud_field.hpp"
#include "clouds/cloud_path.hpp"
#include "clouds/elf_objects.hpp"
#include "clouds/enemy.hpp"
#include "clouds/typhoons.hpp"

namespace fg {
namespace {

using testing::RoundRoom;

// The boss of each world with an HP inside its skill's window, so the skill starts at once.
struct BossStart {
  int kind;
  double hp;
};
constexpr std::array<BossStart, 5> kBossStarts{{{5, 280}, {10, 550}, {15, 400}, {20, 1150}, {25, 1500}}};

// What shots are aimed at, in turn: the objects the skills make, then the clouds.
constexpr std::array<const char*, 9> kTargets{"senseiillusionobj", "senseifakerillusionobj", "tombobj2", "tombobj",
                                              "tombbossobj", "typhoonobj", "elfcrescent2", "elfcrescent", "enemy"};

TEST_F(RoundRoom, EveryKindOfTheFirstFiveWorldsUsesItsAbilityForSixHundredFramesOfARound) {
  enter_day(40, 40);
  gate().max_mainlife = 1e9;  // the clouds reach the gate, and the round goes on
  state.mainlife = 1e9;
  state.damage = 5;
  tap_start();
  ASSERT_NE(controller(), nullptr);
  for (int kind = 1; kind <= 25; ++kind) {
    state.unsaved.mobtype = kind;
    enemy& cloud = t->create<enemy>(kCloudSpawn.x, kCloudSpawn.y);
    for (const BossStart& b : kBossStarts) {
      if (b.kind == kind) cloud.hitpoints = b.hp;
    }
  }

  std::set<int> skills_started;
  std::set<std::string> made;
  std::size_t target = 0;
  for (int frame = 0; frame < 600; ++frame) {
    t.steps(1);
    ASSERT_EQ(t->room_name(), "stage1") << frame;
    t->each("enemy", [&](Object& o) {
      const auto& e = static_cast<const enemy&>(o);
      if (e.bossatk == 1) skills_started.insert(static_cast<int>(e.mobtype2));
    });
    for (const char* kind : {"smokescreeneffect", "senseiillusionobj", "tombobj2", "eclipseobj", "typhoonobj",
                             "typhoonobj2", "reflectedbullet", "tombbossobj"}) {
      if (t->exists(kind)) made.insert(kind);
    }
    // A shot every third frame at the next target that stands on the field.
    if (frame % 3 == 0) {
      for (std::size_t tried = 0; tried < kTargets.size(); ++tried, target = (target + 1) % kTargets.size()) {
        if (Object* o = t->first(kTargets[target])) {
          t->create<bullet>(o->x, o->y);
          target = (target + 1) % kTargets.size();
          break;
        }
      }
    }
    // Typhoon Zorrik's charge is broken by the cannon; the Hell Lord is killed, and later its
    // Skeleton, so their tombs stand. The Giant Baby, whose removal takes every cloud, stays.
    t->each("enemy", [&](Object& o) {
      auto& e = static_cast<enemy&>(o);
      if ((e.mobtype2 == 25 && frame == 100) || (e.mobtype2 == 15 && frame == 200) ||
          (e.mobtype2 == 14 && frame == 300)) {
        for (int hit = 0; hit < 10; ++hit) resolve_cannon_hit(e);
        if (e.mobtype2 != 25) {
          e.hitpoints = 0;
          resolve_cannon_hit(e);
        }
      }
    });
  }
  for (const BossStart& b : kBossStarts) EXPECT_TRUE(skills_started.count(b.kind)) << b.kind;
  for (const char* kind : {"smokescreeneffect", "senseiillusionobj", "tombobj2", "eclipseobj", "typhoonobj",
                           "typhoonobj2", "tombbossobj"}) {
    EXPECT_TRUE(made.count(kind)) << kind;
  }
}

TEST_F(RoundRoom, AClearTakesWhatStillFliesAtTheGate) {
  enter_day(38, 38);
  tap_start();
  t->create<elfcrescent>(600, 400);
  t->create<reflectedbullet>(600, 400);
  t->create<healingeffect>(600, 400);
  clear_now();
  for (std::string_view kind : kGateAttackerKinds) EXPECT_FALSE(t->exists(kind)) << kind;
  EXPECT_TRUE(t->exists("healingeffect"));  // it helps no cloud between rounds and ends by itself
}

}  // namespace
}  // namespace fg
