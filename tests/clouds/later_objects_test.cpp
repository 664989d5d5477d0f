// The field objects of worlds 6 to 10: the gate laser and the boss beam, the skins, splits and
// the offensive core, and the ancient totems, shown or hidden.
#include <cmath>
#include <string>

#include "clouds/alien_objects.hpp"
#include "clouds/lasers.hpp"
#include "clouds/totems.hpp"
#include "clouds/typhoons.hpp"
#include "grid/tower_tables.hpp"
#include "grid/towerbullet.hpp"
#include "later_field.hpp"

namespace fg {
namespace {

using testing::GateStandIn;
using testing::kHit;
using testing::kMiss;
using testing::LaterField;

// Every test here starts from the shared field, where the cannon takes 10 a hit with no critical
// hits, so tests that need another damage set it themselves.
class LaterObjects : public LaterField {
 protected:
  // Empties the field of the given kinds between the cases of a table. The checks count objects on
  // the whole field, so one left by an earlier case would be counted again.
  void clear(std::initializer_list<const char*> kinds) {
    for (const char* kind : kinds) t->each(kind, [](Object& o) { o.destroy(); });
  }
};

// --- the beams --------------------------------------------------------------------------------

TEST_F(LaterObjects, AGateLaserFliesAtTheGateAndTakesTenOrTwentyOnTheDemonDays) {
  struct Case { double day, before, after; bool defeat; };
  // Days 89 and 90 stand on either side of the step from 10 to 20. A gate brought to exactly 0
  // already falls, and one below 0 loses nothing more but still asks for the defeat.
  for (const Case& c : {Case{1, 20, 10, false}, Case{89, 15, 5, false}, Case{90, 20, 0, true},
                        Case{99, 30, 10, false}, Case{50, -1, -1, true}}) {
    SCOPED_TRACE(::testing::Message() << "day " << c.day << " gate " << c.before);
    clear({"lifebox", "darkscreenobj"});
    state.level = c.day;
    state.mainlife = c.before;
    Object& gate = t->create<GateStandIn>(400, 500);
    t->create<laserbeamobj>(400, 200);
    t.steps(10);
    EXPECT_EQ(state.mainlife, c.before);  // 150 units in 10 frames: not there yet
    // The gate is 300 units away, so at 15 units a frame the beam arrives within 20 frames in all.
    // The limit of 10 more keeps a beam that misses from looping for ever.
    for (int f = 0; f < 10 && count("laserbeamobj") > 0; ++f) t.steps(1);
    EXPECT_EQ(count("laserbeamobj"), 0);
    EXPECT_EQ(state.mainlife, c.after);
    EXPECT_EQ(gate.alarm[0] == 1, c.defeat);
    EXPECT_EQ(count("darkscreenobj") == 1, c.defeat);
  }
}

TEST_F(LaterObjects, ABossBeamStrengthensItsBossByTheGunActiveWhenItArrives) {
  enemy& boss = standing(40, 10000);
  boss.bossatk = 1;  // no trigger fires while the test sets the gun
  // Sends one beam with the given gun active. It is made on top of the boss, so a single frame is
  // enough for it to arrive, act and vanish, and the gun read is the one just set.
  auto beam_with = [&](double gun) {
    boss.gunattack = gun;
    t->create<laserbeam2obj>(boss.x, boss.y);
    t.steps(1);
    EXPECT_EQ(count("laserbeam2obj"), 0);
  };
  // Heals of 500, never above the maximum.
  boss.hitpoints = boss.max_hitpoints - 1000;
  beam_with(2);
  EXPECT_EQ(boss.hitpoints, boss.max_hitpoints - 500);
  beam_with(2);
  EXPECT_EQ(boss.hitpoints, boss.max_hitpoints);
  // The first two beams fill the missing 1000 exactly, so only this third one meets the maximum.
  beam_with(2);
  EXPECT_EQ(boss.hitpoints, boss.max_hitpoints);
  // Speed: the walking speed rises by 0.5 and the path speed follows.
  beam_with(3);
  EXPECT_DOUBLE_EQ(boss.e1speed, 0.6);
  // The boss was set to stand still with a path speed of 0, so 0.6 shows the path speed is set
  // from the walking speed; raised by itself it would be 0.5.
  EXPECT_DOUBLE_EQ(boss.path_speed, 0.6);
  // Armour: defence + 5 without a limit, element defense - 0.1 down to 0.01.
  for (double expected : {0.2, 0.1, 0.01, 0.01}) {
    beam_with(4);
    EXPECT_NEAR(boss.enemyelementdef, expected, 1e-12);
  }
  // Four beams of 5 each, from 0. The last one still counts, although the element defense had
  // already reached its lowest value.
  EXPECT_EQ(boss.defense, 20);
  // A beam arriving after its gun was switched off does nothing.
  const double hp = boss.hitpoints, speed = boss.e1speed, defense = boss.defense;
  beam_with(0);
  EXPECT_EQ(boss.hitpoints, hp);
  EXPECT_EQ(boss.e1speed, speed);
  EXPECT_EQ(boss.defense, defense);
}

TEST_F(LaterObjects, ABossBeamThatReachesNoCloudGoesAfterAThousandFrames) {
  t->create<laserbeam2obj>(400, 200);
  t.steps(999);
  EXPECT_EQ(count("laserbeam2obj"), 1);
  t.steps(1);
  EXPECT_EQ(count("laserbeam2obj"), 0);
}

// --- the skins, the splits and the core -------------------------------------------------------

TEST_F(LaterObjects, AHardenSkinSwallowsTowerShotsAndAStunSplashRemovesBothSkins) {
  t->create<hardenskin>(400, 200);
  towerbullet& shot = t->create<towerbullet>(400, 200, tower_code(1, 1));
  // Held still, the shot lies on the skin in the next frame instead of flying off it.
  shot.set_speed(0);
  t.steps(1);
  EXPECT_EQ(count("towerbullet"), 0);  // gone at once, not at the end of its life
  EXPECT_EQ(count("hardenskin"), 1);

  // The second skin stands 200 units from the first, with a splash made on each, so both kinds are
  // seen to yield to a splash of their own.
  t->create<reflectiveskin>(600, 200);
  t->make_by_name("splashstun1", 400, 200);
  t->make_by_name("splashstun1", 600, 200);
  t.steps(1);
  EXPECT_EQ(count("hardenskin"), 0);
  EXPECT_EQ(count("reflectiveskin"), 0);

  // The splashes took the earlier skins, so the lifetime of 2000 frames is timed on a new one,
  // placed clear of where they struck.
  hardenskin& skin = t->create<hardenskin>(100, 300);
  EXPECT_EQ(skin.image_xscale, AlienSkin::kScale);
  t.steps(1999);
  EXPECT_EQ(count("hardenskin"), 1);
  t.steps(1);
  EXPECT_EQ(count("hardenskin"), 0);
}

TEST_F(LaterObjects, AReflectiveSkinTurnsShotsAtTheFirstCloudUntilItsThousandthFrameThenAtTheGate) {
  make(26, 100, 100).path_end();
  reflectiveskin& skin = t->create<reflectiveskin>(400, 300);
  EXPECT_EQ(skin.image_alpha, 0);
  // Each shot at the skin runs a frame of its own, so 998 frames and one shot make 999, the last
  // frame in which shots turn to the cloud.
  t.steps(998);
  shoot(skin);  // its 999th frame
  EXPECT_EQ(count("reflectedbullet2"), 1);
  EXPECT_EQ(count("reflectedbullet"), 0);
  EXPECT_LT(skin.image_alpha, 1);
  shoot(skin);  // its 1000th
  EXPECT_EQ(count("reflectedbullet"), 1);
  // The skin fades in from 0 and is fully shown in the same frame in which its target changes to
  // the gate.
  EXPECT_EQ(skin.image_alpha, 1);
  EXPECT_EQ(count("reflectiveskin"), 1);  // the skin stays
}

TEST_F(LaterObjects, ASplitAtTheGateGivesOrTakesFiveAndLeavesAStunSplashWhereverItGoes) {
  struct Case { double heal, before, after; bool defeat; };
  // A heal stops at the maximum, so 18 becomes 20 and not 23. A loss may pass 0, as 3 becomes -2,
  // but a gate already below 0 stays at -1 and only the defeat is asked for.
  for (const Case& c : {Case{1, 10, 15, false}, Case{1, 18, 20, false}, Case{1, 20, 20, false},
                        Case{0, 10, 5, false}, Case{0, 3, -2, true}, Case{0, -1, -1, true}}) {
    SCOPED_TRACE(::testing::Message() << "heal " << c.heal << " gate " << c.before);
    clear({"lifebox", "darkscreenobj", "splashstun1"});
    state.mainlife = c.before;
    Object& gate = t->create<GateStandIn>(400, 400);
    split& s = t->create<split>(400, 400);
    // Making a split draws its kind at random, so the case's value has to be written over it
    // afterwards, before the frame in which it touches the gate.
    s.heal = c.heal;
    t.steps(1);
    EXPECT_EQ(count("split"), 0);
    EXPECT_EQ(state.mainlife, c.after);  // the gate's maximum is 20 here
    EXPECT_EQ(gate.alarm[0] == 1, c.defeat);
    EXPECT_EQ(count("splashstun1"), 1);
  }

  // 50 HP against the cannon's 20: the third shot breaks it.
  state.damage = 20;
  split& target = t->create<split>(100, 100);
  target.set_speed(0);
  // The split goes from 50 to 30 to 10, and the third shot takes more than is left.
  for (double left : {30.0, 10.0}) {
    shoot(target);
    EXPECT_EQ(target.hitpoints, left);
  }
  shoot(target);
  EXPECT_EQ(count("split"), 0);
}

TEST_F(LaterObjects, OneSplitInFourHealsTheGate) {
  for (double draw : {0.0, 1.0, 3.0}) {
    // The draw must be waiting before the split is made, because the making itself uses it; only 0
    // heals.
    t.random.push(draw);
    EXPECT_EQ(t->create<split>(100, 100).heal, draw == 0 ? 1 : 0) << draw;
  }
}

TEST_F(LaterObjects, TheCoreDriftsSidewaysReleasesSplitsAndTakesEverySkinWithIt) {
  state.unsaved.hpup = 1000;
  t.random.push(1);  // to the right
  aliencoreobj& core = t->create<aliencoreobj>(400, 600);
  EXPECT_EQ(core.x, 400);
  // Asked for at a height of 600, the core stands at 700, so the height given is not the one it
  // gets.
  EXPECT_EQ(core.y, 700);
  EXPECT_EQ(core.hitpoints, 700);
  EXPECT_EQ(core.hspeed(), 1);
  // The bound itself can be drawn: 0 to 499 are 500 values, of which one releases a split.
  EXPECT_EQ(frame({kMiss}), std::vector<double>{499});  // a split one frame in 500
  EXPECT_EQ(frame({kHit}), std::vector<double>{499});
  EXPECT_EQ(count("split"), 1);

  // At the field border it turns back, once.
  core.x = 785;
  t.steps(3);
  EXPECT_EQ(core.hspeed(), -1);

  // Both skins lie far from the core, so it is its end that removes them and not a touch.
  t->create<hardenskin>(100, 300);
  t->create<reflectiveskin>(300, 300);
  // Half of the core's 700, so the first shot leaves it standing and the second ends it.
  state.damage = 350;
  shoot(core);
  EXPECT_EQ(core.hitpoints, 350);
  shoot(core);
  EXPECT_EQ(count("aliencoreobj"), 0);
  EXPECT_EQ(count("hardenskin") + count("reflectiveskin"), 0);
}

// --- the totems -------------------------------------------------------------------------------

TEST_F(LaterObjects, TotemsShownOrHiddenCatchTheCannonsShotsUntilTheirHpIsSpent) {
  struct Case { int member; int hits; const char* message; };
  for (const Case& c : {Case{1, 5, "Ancient Speed is destroyed."}, Case{2, 7, "Ancient Poison is destroyed."},
                        Case{3, 10, "Ancient Shield is destroyed."}}) {
    for (bool hidden : {false, true}) {
      SCOPED_TRACE(::testing::Message() << c.member << (hidden ? " hidden" : " shown"));
      state.unsaved.ginfotext.clear();
      auto& totem = t->create<ancientpower>(300, 300, c.member);
      if (hidden) {
        totem.image_alpha = 0;
        totem.visible = false;
      }
      // Stops one shot short of the end. For member 3, nine shots take 90 and no message may
      // appear yet; the tenth destroys it.
      for (int hit = 1; hit < c.hits; ++hit) shoot(totem);
      // Members count from 1 and the table from 0, so member 3 reads row 2.
      EXPECT_EQ(totem.hitpoints, kTotemRows[static_cast<std::size_t>(c.member - 1)].hp - 10 * (c.hits - 1));
      EXPECT_EQ(message(), "");
      shoot(totem);
      EXPECT_EQ(count("ancientpower"), 0);
      EXPECT_EQ(message(), c.message);
    }
  }
}

TEST_F(LaterObjects, HiddenTotemsStillDrainShieldAndShareTheSpeed) {
  state.mainlife = 20;
  auto hide = [](Object& o) {
    o.image_alpha = 0;
    o.visible = false;
  };
  enemy& first = make(31, 100, 100);
  enemy& frozen = make(37, 200, 100);
  // A cloud that stands still is not left out: it must take the shared speed as well.
  frozen.path_speed = 0;
  hide(t->create<ancientpower>(300, 300, 1));
  hide(t->create<ancientpower>(400, 300, 2));
  auto& shield = t->create<ancientpower>(500, 300, 3);
  hide(shield);
  t.steps(1);
  const double shared = 2.5 + ancientpower::kSpeedUp;
  for (enemy* e : {&first, &frozen}) {
    EXPECT_DOUBLE_EQ(e->e1speed, shared);
    EXPECT_DOUBLE_EQ(e->path_speed, shared);
    EXPECT_EQ(e->miss, 1);
  }
  EXPECT_NEAR(state.mainlife, 20 - ancientpower::kDrain, 1e-12);
  t.steps(1);
  // The rise adds up frame by frame: after two frames the speed is 2.5 plus twice kSpeedUp.
  EXPECT_DOUBLE_EQ(frozen.e1speed, shared + ancientpower::kSpeedUp);

  // The shield's end takes every cloud's miss away.
  shield.destroy();
  // No frame runs in between, so the misses must be cleared by the destruction itself.
  EXPECT_EQ(first.miss + frozen.miss, 0);
}

TEST_F(LaterObjects, PoisonAtAFallenGateAsksForTheDefeatEveryFrame) {
  Object& gate = t->create<GateStandIn>(400, 400);
  state.mainlife = 0;
  t->create<ancientpower>(300, 300, 2);
  t.steps(1);
  EXPECT_NEAR(state.mainlife, -ancientpower::kDrain, 1e-12);  // a gate at exactly 0 still loses it
  EXPECT_EQ(gate.alarm[0], 1);
  t.steps(1);
  // The gate is now below 0, so the second frame drains nothing, yet it asks for the defeat again
  // and makes a second dark screen.
  EXPECT_NEAR(state.mainlife, -ancientpower::kDrain, 1e-12);
  EXPECT_EQ(count("darkscreenobj"), 2);
}

TEST_F(LaterObjects, AFaintTotemGivesOffOnlyASparkNowAndThen) {
  auto& totem = t->create<ancientpower>(300, 300, 3);
  totem.image_alpha = 0.2;
  EXPECT_EQ(frame({kMiss}), std::vector<double>{30});  // one spark in 31, nothing else
  totem.image_alpha = 1;
  // Fully shown, the totem no longer draws the faint one's chance of 30 but two others, listed in
  // the order they are drawn.
  EXPECT_EQ(frame({kMiss, kMiss}), (std::vector<double>{5, 100}));
}

}  // namespace
}  // namespace fg
