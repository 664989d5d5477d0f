// A cloud's own frame and timers: the HP cap, the damage over time that never removes, the
// timers that end statuses and the charge casts.
#include <string>

#include "cloud_fixture.hpp"
#include "clouds/cannon_hit.hpp"
#include "clouds/cloud_timers.hpp"
#include "clouds/hit_objects.hpp"
#include "frame/messages.hpp"

namespace fg {
namespace {

using testing::CloudField;
using testing::GateStandIn;

// Holds clouds still and fires single timers, so that a change seen after one frame comes from the
// timer under test and not from the walk.
class CloudTimers : public CloudField {
 protected:
  enemy& cloud(double kind = 21) {
    enemy& e = make(kind, 400, 200);
    // Off its path the cloud stays where it is, while `path_speed` can still be set and read as
    // the sign of a slow or a stun.
    e.path_end();
    return e;
  }
  // Runs timer `index` out in the next frame.
  void run_out(enemy& e, int index) {
    // A timer at 1 runs out in the very next frame. The rest of that frame runs too, the HP cap
    // included, so a test that needs HP above the maximum has to call the timer directly.
    e.alarm[index] = 1;
    t.steps(1);
  }
};

// Each row switches on one poison flag through a member pointer. Cannon poison, for example, takes
// 10 x 3 x 0.001 = 0.03 a frame, which is 0.9 a second.
TEST_F(CloudTimers, DamageOverTimeDrainsEveryFrameAtThirtyFramesASecond) {
  state.damage = 10;
  state.darksheep = 3;
  state.sheep(1).level = 4;
  struct Case { const char* name; double enemy::*flag; double type; double per_second; };
  for (const Case& c : {Case{"cannon poison", &enemy::poison, 0, 10 * 3 * 0.001 * 30},
                        Case{"sheep poison, base 1's level", &enemy::poison2, 0, 10 * 3 * 0.00033 * 4 * 30},
                        Case{"dark stone", &enemy::poison3, 0, 10 * 2 * 0.00033 * 30},
                        Case{"tower poison 1", &enemy::elpoison1, 1, 1},
                        Case{"tower poison 2", &enemy::elpoison1, 2, 1.5},
                        Case{"tower poison 3", &enemy::elpoison1, 3, 2},
                        Case{"tower poison 4", &enemy::elpoison1, 4, 5},
                        Case{"tower poison of no type", &enemy::elpoison1, 7, 0}}) {
    SCOPED_TRACE(c.name);
    enemy& e = cloud(45);
    // The maximum is set along with the HP; otherwise the cap and not the poison could decide what
    // is read.
    e.hitpoints = e.max_hitpoints = 1000;
    e.*c.flag = 1;
    e.elpoisontype = c.type;
    // Set in each case, though only the dark stone row counts it, as its factor 2. The last row
    // loses nothing, which shows that the charge alone drains no HP.
    e.dcharge = 2;
    t.steps(1);
    EXPECT_NEAR(1000 - e.hitpoints, c.per_second / 30, 1e-9);
    // With the frame already run this makes thirty, one full second.
    t.steps(29);
    EXPECT_NEAR(1000 - e.hitpoints, c.per_second, 1e-9);
    e.destroy();
  }
}

TEST_F(CloudTimers, CloudPoisonedToZeroWalksOnUntilAKillStepEvenAMiss) {
  enemy& e = make(21, 850, 45);  // on the road
  state.damage = 10;
  state.darksheep = 5;
  e.hitpoints = 0.1;
  e.poison = 1;
  // The poison takes 10 x 5 x 0.001 = 0.05 a frame, so 0.1 HP is gone after about two frames and
  // stands near -2.9 after sixty. At 2.5 a frame the cloud has walked about 150 in that time.
  t.steps(60);
  EXPECT_TRUE(e.alive());
  EXPECT_LT(e.hitpoints, 0);
  EXPECT_LT(e.x, 850 - 100);  // still walking
  // With a miss, the removal must come from the HP that was already below 0 and not from the
  // shot's damage.
  e.miss = 1;
  state.crirate = -1;
  resolve_cannon_hit(e);
  EXPECT_FALSE(e.alive());
}

TEST_F(CloudTimers, HpAboveTheMaximumIsCappedInTheNextFrame) {
  enemy& e = cloud();
  e.hitpoints = e.max_hitpoints + 600;
  t.steps(1);
  EXPECT_EQ(e.hitpoints, e.max_hitpoints);
}

TEST_F(CloudTimers, StatusTimersGiveTheSpeedBackAndEndTheirStatus) {
  enemy& e = cloud();
  // Differs from the 2.5 this kind is made with, so a speed of 2 below can only have come from
  // `e1speed`.
  e.e1speed = 2;

  e.path_speed = 0.5;
  e.mcolor = 1;
  run_out(e, enemy::slowed);
  EXPECT_EQ(e.path_speed, 2);
  EXPECT_EQ(e.mcolor, 0);

  e.path_speed = 0;
  e.wspellstatus = 1;
  run_out(e, enemy::stunned);
  EXPECT_EQ(e.path_speed, 2);
  EXPECT_EQ(e.wspellstatus, 0);

  e.path_speed = 0;
  e.poison = e.poison2 = 1;
  e.mcolor = 2;
  run_out(e, enemy::poisoned);
  EXPECT_EQ(e.path_speed, 2);
  EXPECT_EQ(e.poison + e.poison2 + e.mcolor, 0);

  // The earth spell's stun takes every stun spark with it, those of other clouds too.
  t->create<giddystarobj>(0, 0);
  t->create<giddystarobj>(100, 0);
  e.path_speed = 0;
  e.espellstatus = 1;
  run_out(e, enemy::quaked);
  EXPECT_EQ(e.path_speed, 2);
  EXPECT_EQ(e.espellstatus, 0);
  EXPECT_EQ(count("giddystarobj"), 0);

  state.tower(tower_code(4, 8)).lv = 5;
  e.enemyelementdef = 0.8;
  e.elpoison1 = 1;
  e.dtower8 = 1;
  run_out(e, enemy::tower_poisoned);
  EXPECT_EQ(e.elpoison1, 0);
  EXPECT_EQ(e.dtower8, 0);
  // The tower poison's end also costs element defense: 0.05 here, with the tower at level 5.
  EXPECT_NEAR(e.enemyelementdef, 0.75, 1e-12);

  run_out(e, enemy::sensei_waits);
  // This timer sets a fixed walk of 0.1 and does not give back the base speed of 2.
  EXPECT_EQ(e.path_speed, 0.1);

  t->create<effectspawn>(50, 50);
  run_out(e, enemy::cast_point);
  EXPECT_EQ(count("effectspawn"), 0);

  // The Blood Demon's spark shows white when cast and red from the next frame.
  run_out(e, enemy::demon_spark);
  ASSERT_EQ(count("demonatkobj"), 1);
  EXPECT_EQ(t->first("demonatkobj")->image_blend, colours::white);
  t.steps(1);
  EXPECT_EQ(t->first("demonatkobj")->image_blend, colours::red);
}

TEST_F(CloudTimers, ChargeCastsThenEveryKindWalksAtItsBaseSpeed) {
  enemy& cyborg = cloud(37);
  const double speed = cyborg.e1speed;
  run_out(cyborg, enemy::charging);
  EXPECT_EQ(state.unsaved.ginfotext, "Cyborg Fully Charge!");
  // The base speed is raised along with the walk, from 1.5 to 11.5, so a slow or stun that ends
  // later gives back the charged speed.
  EXPECT_EQ(cyborg.e1speed, speed + 10);
  EXPECT_EQ(cyborg.path_speed, speed + 10);

  enemy& tank = cloud(38);
  const double defense = tank.defense;
  run_out(tank, enemy::charging);
  EXPECT_EQ(state.unsaved.ginfotext, "Divine Shield is casted.");
  EXPECT_EQ(tank.defense, defense + 35);
  // Replaced by a fixed value, down from the 0.3 this kind is made with, while defense is added
  // to.
  EXPECT_EQ(tank.enemyelementdef, 0.03);
  EXPECT_EQ(cyborg.defense, 0);  // its own shield only

  enemy& android = cloud(39);
  run_out(android, enemy::charging);
  EXPECT_EQ(count("laserbeamobj"), 1);

  enemy& reaper = cloud(44);
  run_out(reaper, enemy::charging);
  EXPECT_EQ(reaper.soullose, 1);
  EXPECT_EQ(state.unsaved.ginfotext, "You soul is captured!");

  // A kind with no cast of its own still uses the timer to start walking again from a stop.
  enemy& plain = cloud(21);
  plain.path_speed = 0;
  run_out(plain, enemy::charging);
  EXPECT_EQ(plain.path_speed, plain.e1speed);
}

TEST_F(CloudTimers, BloodThirstAndLifeStealRaiseEveryCloudAndLifeStealLeavesTheGateFallen) {
  enemy& other = cloud(21);
  enemy& vampire = cloud(42);
  other.hitpoints = 10;
  vampire.hitpoints = 100;
  // Called directly and not through a frame: the cap would cut the other cloud from 10 + 600 = 610
  // to its maximum before it could be read.
  cloud_timer_ran_out(vampire, enemy::charging);
  EXPECT_EQ(state.unsaved.ginfotext, "Blood Thirst Active!");
  EXPECT_EQ(other.hitpoints, 610);
  EXPECT_EQ(vampire.hitpoints, 700);
  t.steps(1);
  EXPECT_EQ(other.hitpoints, other.max_hitpoints);

  t->create<GateStandIn>(250, 280);
  // Less than the 1 that the theft takes, so the gate's life ends below 0, at -0.5.
  state.mainlife = 0.5;
  enemy& stealer = cloud(43);
  other.hitpoints = 10;
  cloud_timer_ran_out(stealer, enemy::charging);
  EXPECT_EQ(state.unsaved.ginfotext, "Life is stolen!");
  EXPECT_EQ(state.mainlife, -0.5);
  // The theft gives each cloud 400 HP, here 10 + 400, where the vampire's cast gives 600.
  EXPECT_EQ(other.hitpoints, 410);
  t.steps(1);
  EXPECT_EQ(t->first("lifebox")->alarm[0], 0);  // no defeat from it
  EXPECT_EQ(state.mainlife, -0.5);
}

// Two sparks lie on the field. The beam starts at the x of the one made first, 120, and both
// sparks go. The demon's super armour is back at 9, the amount its kind is made with.
TEST_F(CloudTimers, DemonicLinkFormsFromTheFirstSpark) {
  enemy& demon = cloud(45);
  demon.bossatk = 1;
  demon.superarmor = 4;
  make_hit_object(t.world(), "demonatkobj", 120, 80, 0);
  make_hit_object(t.world(), "demonatkobj", 300, 80, 0);
  run_out(demon, enemy::charging);
  EXPECT_EQ(state.unsaved.ginfotext, "Demonic Link is formed!");
  EXPECT_EQ(demon.bossatk, 0);
  EXPECT_EQ(demon.superarmor, 9);
  EXPECT_EQ(count("demonatkobj"), 0);
  ASSERT_EQ(count("laserbeamobj"), 1);
  EXPECT_EQ(t->first("laserbeamobj")->x, 120);
}

}  // namespace
}  // namespace fg
