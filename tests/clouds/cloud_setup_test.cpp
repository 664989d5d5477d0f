// A cloud's set-up: the 46 kinds as made, the raises and cuts they write into every cloud, the
// charge roll, the companions and where each cloud starts its path.
#include <cmath>

#include "cloud_fixture.hpp"
#include "clouds/cloud_kinds.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

using testing::CloudField;

// What a cloud of each kind is when made alone on the field, at `hpup` 0 and at a raise R.
struct KindCase {
  // Goes into `mobtype` before the cloud is made and is read back from `mobtype2`. The rows run
  // from 1 to 45 and then jump to 50, which makes 46.
  int kind;
  double hp;         // at hpup 0
  // Holds the whole raise except in two rows: kind 14 takes a fifth of it, 200 + 1000 / 5 = 400,
  // and kind 50 takes none and stays at 2000000.
  double hp_raised;  // at hpup R
  double dmg;
  double e1speed;    // itself included in its own raise
  int element;
  double elementdef;
  double alpha;
};
// Large against the HP of the small kinds, so a raise that is missed or added twice shows at once;
// a fifth of it is a whole 200.
constexpr double R = 1000;
constexpr KindCase kKindCases[] = {
    {1, 10, 10 + R, 1, 2.5, 0, 1.0, 1},          {2, 20, 20 + R, 2, 2.5, 0, 1.0, 1},
    {3, 20, 20 + R, 4, 5, 0, 1.0, 1},            {4, 30, 30 + R, 5, 2.5, 0, 1.0, 1},
    {5, 500, 500 + R, 50, 0.5, 0, 1.0, 1},       {6, 20, 20 + R, 2, 2.5, 1, 0.9, 1},
    {7, 30, 30 + R, 7, 3, 1, 0.9, 1},            {8, 50, 50 + R, 10, 3, 1, 0.9, 1},
    {9, 100, 100 + R, 50, 1, 1, 0.9, 1},         {10, 1000, 1000 + R, 100, 0.1, 1, 0.9, 1},
    {11, 30, 30 + R, 3, 2.5, 4, 0.8, 1},         {12, 40, 40 + R, 8, 2.5, 4, 0.8, 0.4},
    {13, 100, 100 + R, 10, 1, 4, 0.8, 1},        {14, 200, 200 + R / 5, 15, 0.6, 4, 0.8, 1},
    {15, 500, 500 + R, 150, 0.5, 4, 0.8, 1},     {16, 40, 40 + R, 4, 2.5, 3, 0.7, 1},
    {17, 60, 60 + R, 10, 1.5, 3, 0.7, 1},        {18, 120, 120 + R, 15, 1, 3, 0.7, 1},
    {19, 300, 300 + R, 5, 0.5, 3, 0.7, 1},       {20, 2000, 2000 + R, 200, 0.1, 3, 0.7, 1},
    {21, 50, 50 + R, 5, 2.5, 2, 0.6, 1},         {22, 70, 70 + R, 10, 1.8, 2, 0.6, 1},
    {23, 140, 140 + R, 13, 1, 2, 0.6, 1},        {24, 300, 300 + R, 15, 0.5, 2, 0.5, 1},
    {25, 2500, 2500 + R, 250, 0.1, 2, 0.6, 1},   {26, 60, 60 + R, 6, 2.5, 1, 0.5, 1},
    {27, 70, 70 + R, 10, 1.5, 1, 0.5, 1},        {28, 140, 140 + R, 10, 1, 1, 0.5, 1},
    {29, 300, 300 + R, 15, 0.5, 1, 0.5, 1},      {30, 5000, 5000 + R, 300, 0.1, 1, 0.5, 1},
    {31, 70, 70 + R, 7, 2.5, 4, 0.4, 1},         {32, 80, 80 + R, 11, 1.5, 4, 0.4, 1},
    {33, 150, 150 + R, 11, 1, 4, 0.4, 1},        {34, 400, 400 + R, 20, 0.5, 4, 0.4, 1},
    {35, 7000, 7000 + R, 400, 0.1, 4, 0.4, 1},   {36, 80, 80 + R, 8, 2.5, 5, 0.3, 1},
    {37, 120, 120 + R, 15, 1.5, 5, 0.3, 1},      {38, 300, 300 + R, 20, 1, 5, 0.3, 1},
    {39, 800, 800 + R, 40, 0.5, 5, 0.3, 1},      {40, 14000, 14000 + R, 500, 0.1, 5, 0.3, 1},
    {41, 90, 90 + R, 9, 2.5, 6, 0.2, 1},         {42, 240, 240 + R, 30, 1.5, 6, 0.2, 1},
    {43, 600, 600 + R, 40, 1, 6, 0.2, 1},        {44, 1600, 1600 + R, 80, 0.5, 6, 0.2, 1},
    {45, 100000, 100000 + R, 1000, 0.1, 6, 0.2, 1},
    {50, 2000000, 2000000, 99999, 0, 6, 0.1, 1},
};

TEST(CloudKinds, EveryKindIsMadeWithItsStats) {
  // Ties the table to the catalogue's own count, so a change in the number of kinds stops the
  // build until the rows here match it.
  static_assert(std::size(kKindCases) == kCloudKindCount);
  for (const KindCase& c : kKindCases) {
    for (const double raise : {0.0, R}) {
      SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " hpup " << raise);
      // Each case gets a fresh world and state. Kinds 4, 22, 23 and 24 write into `hpup` or into
      // other clouds, and in a shared world those changes would leak into the next row.
      testing::TestWorld t;
      add_clouds_catalog(t.catalog);
      GameState state;
      t->attach(state);
      // Day 1 keeps clear of the fixed HP that kinds 1 to 4 take from day 90 and of the pathless
      // field of day 100.
      state.level = 1;
      state.unsaved.mobtype = c.kind;
      // Must be set before `create`, because the cloud takes its HP from it while it is being
      // made.
      state.unsaved.hpup = raise;
      const enemy& e = t->create<enemy>(850, 45);
      EXPECT_EQ(e.mobtype2, c.kind);
      // Kind 4 adds to `hpup` when made, yet its own HP uses the value from before that: 30 at a
      // raise of 0, not 35.
      EXPECT_DOUBLE_EQ(e.hitpoints, raise == 0 ? c.hp : c.hp_raised);
      EXPECT_DOUBLE_EQ(e.max_hitpoints, e.hitpoints);
      EXPECT_DOUBLE_EQ(e.dmg, c.dmg);
      EXPECT_DOUBLE_EQ(e.e1speed, c.e1speed);
      EXPECT_EQ(e.enemyelement, c.element);
      EXPECT_DOUBLE_EQ(e.enemyelementdef, c.elementdef);
      EXPECT_DOUBLE_EQ(e.image_alpha, c.alpha);
      EXPECT_DOUBLE_EQ(e.image_xscale, c.kind == 5 ? 1.2 : 1);
      EXPECT_EQ(e.goldgain, 2);
      EXPECT_EQ(e.dir, 1);
      EXPECT_EQ(e.mcolor, 0);
    }
  }
}

// Below day 90 the raise counts: 10 + 30 = 40. From day 90 kinds 1 to 4 have 100, 150, 200 and 250
// whatever `hpup` says. Kinds 5 and 14 keep their sums on those days: 500 + 50000 = 50500 and 200
// + 50000 / 5 = 10200.
TEST_F(CloudField, BabiesTakeTheirFixedHpFromDay90) {
  struct Case { double level; int kind; double hpup; double hp; };
  for (const Case& c : {Case{89, 1, 30, 40}, Case{90, 1, 30, 100}, Case{95, 2, 50000, 150},
                        Case{100, 3, 0, 200}, Case{90, 4, 7, 250}, Case{91, 5, 50000, 50500},
                        Case{93, 14, 50000, 10200}}) {
    SCOPED_TRACE(c.kind);
    state.level = c.level;
    // Written again for each case, since the cases share one state and a cloud of kind 4 changes
    // `hpup` itself.
    state.unsaved.hpup = c.hpup;
    EXPECT_DOUBLE_EQ(make(c.kind).hitpoints, c.hp);
  }
}

// Making the cloud adds 5 to `hpup` and removing it takes 10, so the value goes 0, 5, -5. A cloud
// of kind 1 made in between has 10 + 5 = 15 HP, and one made afterwards has 10 - 5 = 5.
TEST_F(CloudField, NaughtyBabyRaisesTheNextCloudsAndItsRemovalLowersThem) {
  state.unsaved.hpup = 0;
  enemy& naughty = make(4);
  EXPECT_EQ(naughty.hitpoints, 30);
  EXPECT_EQ(state.unsaved.hpup, 5);
  EXPECT_EQ(make(1).hitpoints, 15);
  naughty.destroy();
  EXPECT_EQ(state.unsaved.hpup, -5);
  EXPECT_EQ(make(1).hitpoints, 5);
}

TEST_F(CloudField, AKindOutsideTheTableIsMadeAsBabyClouds) {
  // One value for each way to miss the table: the gap between 45 and 50, below the first kind,
  // between two kinds, past the last, and NaN, which compares equal to nothing. All of them give
  // kind 1 with its 10 HP and speed 2.5.
  for (double kind : {47.0, 0.0, 2.5, 51.0, std::nan("")}) {
    const enemy& e = make(kind);
    EXPECT_EQ(e.mobtype2, 1);
    EXPECT_EQ(e.hitpoints, 10);
    EXPECT_EQ(e.e1speed, 2.5);
  }
}

// Raises reach the clouds present and the new one; later clouds lose them at the removal, never
// below 0.
TEST_F(CloudField, TrollRaisesSpeedOfEveryCloudPresentAndItsRemovalTakesItBack) {
  // The three clouds differ in when they are made: before the raise, with it and after it. The
  // raise is 0.3, so this one goes from 2.5 to 2.8 and back.
  enemy& before = make(1);
  enemy& troll = make(22);
  enemy& after = make(10);  // walks at 0.1
  EXPECT_DOUBLE_EQ(before.e1speed, 2.8);
  EXPECT_DOUBLE_EQ(troll.e1speed, 1.8);
  // A cloud made after the troll gets no share of its raise, but it does lose 0.3 when the troll
  // goes.
  EXPECT_DOUBLE_EQ(after.e1speed, 0.1);
  // Only the base speed changes: the walk follows it when something next sets it.
  EXPECT_DOUBLE_EQ(before.path_speed, 2.5);
  // The troll sets its own walk after its raise, so base speed and path speed agree for it from
  // the start.
  EXPECT_DOUBLE_EQ(troll.path_speed, 1.8);
  troll.destroy();
  EXPECT_DOUBLE_EQ(before.e1speed, 2.5);
  // 0.1 - 0.3 would be -0.2, so the floor at 0 decides.
  EXPECT_DOUBLE_EQ(after.e1speed, 0);
}

// The raise is 3: 50 becomes 53 and returns to 50. The cloud made later has only 1 to lose, and 1
// - 3 stops at 0, because a negative damage would add life to the gate.
TEST_F(CloudField, ShamanRaisesGateDamageAndItsRemovalNeverHealsTheGate) {
  enemy& before = make(5);
  enemy& shaman = make(23);
  enemy& after = make(1);
  EXPECT_EQ(before.dmg, 53);
  EXPECT_EQ(shaman.dmg, 13);
  EXPECT_EQ(after.dmg, 1);
  shaman.destroy();
  EXPECT_EQ(before.dmg, 50);
  EXPECT_EQ(after.dmg, 0);
}

// Each warlock adds 3 defense to the clouds present, itself included, and takes 0.1 from their
// element defense. Its removal takes back the defense alone. For the first cloud that gives
// defense 3, 6, 3 and element defense 0.5, 0.4, 0.4.
TEST_F(CloudField, WarlockRaisesDefenseAndCutsElementDefenseForGood) {
  enemy& before = make(21);       // 0.6
  enemy& weak = make(40);         // 0.3
  // Set by hand to less than one cut, so that 0.05 - 0.1 has to stop at the floor.
  weak.enemyelementdef = 0.05;
  enemy& first = make(24);
  EXPECT_EQ(before.defense, 3);
  EXPECT_EQ(first.defense, 3);
  EXPECT_DOUBLE_EQ(before.enemyelementdef, 0.5);
  EXPECT_DOUBLE_EQ(first.enemyelementdef, 0.5);
  EXPECT_DOUBLE_EQ(weak.enemyelementdef, 0);  // never below 0: hits must not heal
  enemy& second = make(24);
  EXPECT_DOUBLE_EQ(first.enemyelementdef, 0.4);
  EXPECT_DOUBLE_EQ(second.enemyelementdef, 0.5);
  // 3 from its own making and 3 from the second warlock's.
  EXPECT_EQ(first.defense, 6);
  enemy& later = make(1);
  first.destroy();
  // The second warlock was made after the first and held only its own 3, yet the first one's
  // removal takes 3 from it as well.
  EXPECT_EQ(second.defense, 0);
  EXPECT_EQ(before.defense, 3);
  // Had no defense to lose, so the removal leaves it at 0 and not at -3.
  EXPECT_EQ(later.defense, 0);
  EXPECT_DOUBLE_EQ(before.enemyelementdef, 0.4);  // the cut stays
}

// The miss flag goes to the clouds present at the making, the master included, and not to one made
// later. The removal clears the flag and takes the smoke screen away.
TEST_F(CloudField, DojoMasterMakesEveryCloudMissAndLeavesASmokeScreen) {
  enemy& before = make(1);
  enemy& master = make(9, 300, 100);
  const enemy& after = make(1);
  EXPECT_EQ(before.miss, 1);
  EXPECT_EQ(master.miss, 1);
  EXPECT_EQ(after.miss, 0);
  ASSERT_EQ(count("smokescreeneffect"), 1);
  // The screen stands at the master's own x, which is why the master is made at 300 and not at the
  // default place.
  EXPECT_EQ(t->first("smokescreeneffect")->x, 300);
  master.destroy();
  EXPECT_EQ(before.miss, 0);
  EXPECT_EQ(count("smokescreeneffect"), 0);
}

// One random number decides the charge: 0 starts it and 1 does not. Both outcomes are tried for
// each kind, the calm one first so that its checks see no message from a charge.
TEST_F(CloudField, ChargingKindsRollTheirChargeWhenMade) {
  struct Case { int kind; double armour; double timer6; const char* message; };
  for (const Case& c : {Case{37, 3, 300, "Cyborg is charging power."},
                        Case{38, 5, 400, "Tank attempting to cast#divine shield."},
                        Case{39, 5, 400, "Androidticons charging Laser."},
                        Case{42, 3, 300, "Vampire summoning blood shower."},
                        Case{43, 5, 400, "Life stealer absorbing#Life Force."},
                        Case{44, 5, 400, "Grim Reaper capturing soul."}}) {
    SCOPED_TRACE(c.kind);
    // The state is shared by the cases, and the one before leaves its message here.
    state.unsaved.ginfotext.clear();
    t.random.push(1);  // no charge
    const enemy& calm = make(c.kind);
    EXPECT_EQ(calm.maxsuperarmor, 0);
    // A timer at 0 is not running, so a calm cloud has no cast waiting.
    EXPECT_EQ(calm.alarm[enemy::charging], 0);
    EXPECT_EQ(state.unsaved.ginfotext, "");
    t.random.push(0);
    const enemy& charging = make(c.kind);
    EXPECT_EQ(charging.superarmor, c.armour);
    EXPECT_EQ(charging.maxsuperarmor, c.armour);
    // Counted in frames: at thirty a second, 300 is ten seconds and 400 a little over thirteen.
    EXPECT_EQ(charging.alarm[enemy::charging], c.timer6);
    EXPECT_EQ(state.unsaved.ginfotext, c.message);
    const Object* box = t->first("textbox2");
    // Stops the test here if no box was made, since the next line reads through the pointer.
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->x, 224);
  }
}

TEST_F(CloudField, BossesTakeTheirSuperArmourAndTimers) {
  struct Case { int kind; double armour; };
  // The amounts follow no formula in the kind: 35 has 50, while the later 40 and 45 have 3 and 9,
  // and 50 has none.
  for (const Case& c : {Case{5, 5}, Case{10, 5}, Case{15, 5}, Case{20, 10}, Case{25, 10},
                        Case{30, 10}, Case{35, 50}, Case{40, 3}, Case{45, 9}, Case{50, 0}}) {
    SCOPED_TRACE(c.kind);
    const enemy& boss = make(c.kind);
    EXPECT_EQ(boss.superarmor, c.armour);
    EXPECT_EQ(boss.maxsuperarmor, c.armour);
    EXPECT_EQ(boss.bossatk, 0);
  }
  // 300000 frames are 10000 seconds at thirty a second.
  EXPECT_EQ(make(10).alarm[enemy::sensei_waits], 300000);
  // One second at thirty frames a second.
  EXPECT_EQ(make(50).alarm[enemy::cast_point], 30);
}

TEST_F(CloudField, BossCompanionsAreMadeWhereTheyBelong) {
  make(40);
  struct Where { const char* kind; double x, y; };
  for (const Where& w : {Where{"gun1obj", 90, 480}, Where{"gun2obj", 90, 480}, Where{"gun3obj", 710, 480},
                         Where{"gun4obj", 710, 480}}) {
    // An ASSERT, because the lines below use what `first` returns without a test for null.
    ASSERT_EQ(count(w.kind), 1) << w.kind;
    EXPECT_EQ(t->first(w.kind)->x, w.x);
    EXPECT_EQ(t->first(w.kind)->y, w.y);
  }
  ASSERT_EQ(count("redline2obj"), 2);
  EXPECT_EQ(t->all("redline2obj")[0]->x, 65);
  EXPECT_EQ(t->all("redline2obj")[1]->x, 767);
  // Counting by the family's name finds all four guns, though each is made under a name of its
  // own.
  EXPECT_EQ(count("gunobj"), 4);  // one family

  // Dracula and Lucifer are made at (90, 240) and (400, 65) and jump to their own places.
  make(45);
  for (const Where& w : {Where{"draculaobj", 200, 200}, Where{"luciferobj", 600, 200},
                         Where{"follow1obj", 150, 150}, Where{"follow2obj", 150, 300},
                         Where{"follow3obj", 400, 65}}) {
    ASSERT_EQ(count(w.kind), 1) << w.kind;
    EXPECT_EQ(t->first(w.kind)->x, w.x);
    EXPECT_EQ(t->first(w.kind)->y, w.y);
  }
}

// Two starts on one road: on its first stretch, and off it. After one frame the usual cloud is at
// 850 - 2.5 = 847.5.
TEST_F(CloudField, CloudsWalkThePathFromWhereTheyAreMade) {
  enemy& usual = make(1, 850, 45);
  enemy& revived = make(14, 200, -50);
  t.steps(1);
  EXPECT_DOUBLE_EQ(usual.x, 847.5);
  EXPECT_DOUBLE_EQ(usual.y, 45);
  // Made above the room, the tomb's skeleton joins the road where it passes nearest, at its
  // corner, and walks down from there.
  EXPECT_DOUBLE_EQ(revived.x, 450);
  // The frame that joins the road also walks it, so the cloud is already 0.6 below the corner.
  EXPECT_DOUBLE_EQ(revived.y, 45 + 0.6);
  // 400 units left, then down.
  t.steps(200);
  EXPECT_DOUBLE_EQ(usual.x, 450);
  // 201 frames at 2.5 are 502.5 units. 400 of them lead to the corner at x 450, which leaves 102.5
  // down from y 45. The tolerance allows for rounding over the many small steps.
  EXPECT_NEAR(usual.y, 45 + 2.5 * 201 - 400, 1e-9);
}

TEST_F(CloudField, AlienCoreStartsAtXOneHundredAndClearsEveryCastPoint) {
  t->create<effectspawn>(500, 300);  // a spell's cast point
  // Asked for at x 400 but placed at 100; the y it was given is kept.
  enemy& core = make(30, 400, 800);
  EXPECT_EQ(core.x, 100);
  EXPECT_EQ(core.y, 800);
  EXPECT_EQ(count("effectspawn"), 0);
  EXPECT_EQ(count("shakingscreenobj"), 1);
  t.steps(1);
  // Below the room, it joins the road at the point nearest to it, here the road's end.
  EXPECT_DOUBLE_EQ(core.x, 450);
  EXPECT_DOUBLE_EQ(core.y, 345);
  // Another starting place gives the same x, so it does not depend on where the core was asked to
  // be made.
  EXPECT_EQ(make(30, 850, 45).x, 100);
}

// The boss sets its own position and brings a cast point, a screen shake and four followers, the
// last of them 100 to its right. The day is set before it is made, because the making decides
// whether a path starts.
TEST_F(CloudField, GodOfCloudArrivesAtTheCentreAndOnDay100WalksNoPath) {
  state.level = 100;
  enemy& god = make(50);
  EXPECT_EQ(god.x, 300);
  EXPECT_EQ(god.y, 240);
  EXPECT_FALSE(god.on_path());
  ASSERT_EQ(count("effectspawn"), 1);
  EXPECT_EQ(t->first("effectspawn")->x, 300);
  EXPECT_EQ(count("shakingscreenobj"), 1);
  EXPECT_EQ(count("followobj"), 4);
  EXPECT_EQ(t->first("follow4obj")->x, 400);
  EXPECT_EQ(t->first("follow4obj")->y, 240);
  // An ordinary cloud walks no path on this day either, so the rule belongs to the day and not to
  // the boss.
  EXPECT_FALSE(make(1).on_path());
}

}  // namespace
}  // namespace fg
