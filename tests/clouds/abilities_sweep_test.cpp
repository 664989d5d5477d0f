// The abilities in the real battle room: every kind of worlds 1 to 5, and every kind of worlds 6
// to 10, spawned in one round and shot at for 600 frames; days 91 to 100 played for 600 frames
// each; and the clear that takes what still flies at the gate.
#include <array>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "battle/bullet.hpp"
#include "battle/round_room.hpp"
#include "clouds/cannon_hit.hpp"
#include "clouds/cloud_field.hpp"
#include "clouds/cloud_path.hpp"
#include "clouds/elf_objects.hpp"
#include "clouds/enemy.hpp"
#include "clouds/typhoons.hpp"
#include "frame/game_state.hpp"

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

// What shots are aimed at in the later worlds, in turn: the bosses' objects, then the clouds.
constexpr std::array<const char*, 16> kLaterTargets{
    "godatk1", "godatk2", "gun1obj", "gun2obj", "gun3obj", "gun4obj", "draculaobj", "luciferobj",
    "ancientpower1", "ancientpower2", "ancientpower3", "split", "aliencoreobj", "hardenskin", "reflectiveskin", "enemy"};

// A round of `frames` frames with a shot every third frame at the next target standing; returns
// the kinds of the bosses seen with their skill running and the objects seen on the field.
struct Seen {
  std::set<int> skills;
  std::set<std::string> objects;
  std::set<int> kinds;
};
Seen shoot_for(testing::TestWorld& t, int frames, std::span<const char* const> watched) {
  Seen seen;
  std::size_t target = 0;
  for (int frame = 0; frame < frames; ++frame) {
    t.steps(1);
    EXPECT_EQ(t->room_name(), "stage1") << frame;
    if (t->room_name() != "stage1") break;
    t->each("enemy", [&](Object& o) {
      const auto& e = static_cast<const enemy&>(o);
      seen.kinds.insert(static_cast<int>(e.mobtype2));
      if (e.bossatk == 1) seen.skills.insert(static_cast<int>(e.mobtype2));
    });
    for (const char* kind : watched) {
      if (t->exists(kind)) seen.objects.insert(kind);
    }
    if (frame % 3 != 0) continue;
    for (std::size_t tried = 0; tried < kLaterTargets.size(); ++tried, target = (target + 1) % kLaterTargets.size()) {
      if (Object* o = t->first(kLaterTargets[target])) {
        t->create<bullet>(o->x, o->y);
        target = (target + 1) % kLaterTargets.size();
        break;
      }
    }
  }
  return seen;
}

constexpr std::array<const char*, 14> kLaterObjects{
    "aliencoreobj", "hardenskin", "reflectiveskin", "split", "ancientpower3", "laserbeamobj", "laserbeam2obj",
    "gun1obj", "draculaobj", "demonatkobj", "follow4obj", "godatk1", "godatk2", "splashstun1"};

TEST_F(RoundRoom, EveryKindOfWorldsSixToTenUsesItsAbilityForSixHundredFramesOfARound) {
  enter_day(80, 80);
  gate().max_mainlife = 1e9;
  state.mainlife = 1e9;
  state.damage = 5;
  tap_start();
  ASSERT_NE(controller(), nullptr);
  // The bosses with an HP inside their skill's window start at once; the Blood Demon's link and
  // the God of Cloud's orbs come by chance.
  constexpr std::array<BossStart, 3> kWindows{{{30, 2800}, {35, 2700}, {40, 400}}};
  std::vector<int> kinds;
  for (int kind = 26; kind <= 45; ++kind) kinds.push_back(kind);
  kinds.push_back(50);
  for (int kind : kinds) {
    state.unsaved.mobtype = kind;
    enemy& cloud = t->create<enemy>(kCloudSpawn.x, kCloudSpawn.y);
    for (const BossStart& b : kWindows) {
      if (b.kind == kind) cloud.hitpoints = b.hp;
    }
    if (kind >= 27 && kind <= 29) cloud.destroy();  // a split perhaps, a harden and a reflective skin
  }
  // In the first frame every draw comes up 0, so every chance is met once: the Blood Demon's link
  // starts and the God of Cloud releases its orbs.
  for (int i = 0; i < 20000; ++i) t.random.push(0);
  t.steps(1);
  t.random.clear();
  const Seen seen = shoot_for(t, 600, kLaterObjects);
  for (int kind : {30, 35, 40}) EXPECT_TRUE(seen.skills.count(kind)) << kind;
  // The skills' objects; the God of Cloud's orbs burst only after 1000 frames.
  for (const char* kind : {"aliencoreobj", "hardenskin", "reflectiveskin", "ancientpower3", "laserbeamobj",
                           "laserbeam2obj", "gun1obj", "draculaobj", "demonatkobj", "follow4obj", "godatk1"}) {
    EXPECT_TRUE(seen.objects.count(kind)) << kind;
  }
  EXPECT_TRUE(seen.skills.count(45));
}

TEST_F(RoundRoom, DaysNinetyOneToAHundredCanBePlayed) {
  // A player past every battle tutorial who has been asked to rate the game, so nothing holds a
  // round back.
  for (const auto& [key, step] : {std::pair{"newtutorial", 3}, {"tutorialintro", 9}, {"tutorialupgrade", 5},
                                  {"tutorialelement", 6}, {"tutorialsheep", 4}, {"tutorialspell", 1},
                                  {"tutorialsheep2", 2}}) {
    put(key, step);
  }
  state.rate = 1;
  for (int day = 91; day <= 100; ++day) {
    SCOPED_TRACE(day);
    enter_day(day, day, 20);
    gate().max_mainlife = 1e9;
    state.mainlife = 1e9;
    state.damage = 50;
    tap_start();
    ASSERT_NE(controller(), nullptr);
    const Seen seen = shoot_for(t, 600, kLaterObjects);
    // The day's boss came: world (day - 90)'s, or the God of Cloud.
    EXPECT_TRUE(seen.kinds.count(day == 100 ? 50 : 5 * (day - 90))) << day;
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
