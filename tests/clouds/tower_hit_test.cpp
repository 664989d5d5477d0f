// A cloud's tower hits: the steps by tower code with bonuses, crystals and element advantages,
// the miss that keeps the side effects, the crystal's place among the multipliers, the World
// Quake, the three roll forms with a scripted random source, the auras, and the earth splash
// that hits every cloud under it once.
#include <vector>

#include "cloud_fixture.hpp"
#include "clouds/cloud_timers.hpp"
#include "clouds/tower_hit.hpp"
#include "grid/grid_areas.hpp"
#include "grid/grid_catalog.hpp"
#include "grid/towerbullet.hpp"

namespace fg {
namespace {

using testing::CloudField;

// The same numbers serve as the element of a tower code and as a cloud's enemyelement, where 0
// stands for no element.
constexpr int kFire = 1, kIce = 2, kEarth = 3, kDark = 4, kGold = 5, kLegend = 6;

// Each test sets a tower kind's level and crystal, puts up a cloud and resolves a hit by tower
// code. Damage, side effects and the kill check are then read from the cloud, the state and the
// objects left on the field. Level and crystal belong to the code and not to a single tower, so
// they hold for later hits until tower() is called again. Rolls take the queued draws in order.
// Tests of shots, splashes and auras on the field also run frames, since those effects reach
// clouds by touch.
class TowerHit : public CloudField {
 protected:
  TowerHit() { add_grid_catalog(t.catalog); }
  // A world-1 cloud of 1000 HP standing at (x, y), walking at its own speed in place.
  enemy& target(double x = 400, double y = 200) {
    enemy& e = make(1, x, y);
    e.path_end();
    e.jump_to(x, y);
    e.hitpoints = e.max_hitpoints = 1000;
    e.path_speed = e.e1speed;
    return e;
  }
  // Leaving out the crystal takes off the one set before, because ctype is written on each call.
  void tower(int code, double level, double crystal = 0) {
    state.tower(code).lv = level;
    state.tower(code).ctype = crystal;
  }
  // Holds only for clouds that started at the 1000 HP target() gives; tests that set other
  // hitpoints compare them directly.
  double lost(const enemy& e) const { return 1000 - e.hitpoints; }
};

TEST_F(TowerHit, DamageByCodeLevelBonusCrystalAndAdvantage) {
  struct Case {
    const char* what;
    int code;
    double level, bonus, crystal, cloud_element, factor;
    double hp_lost;
  };
  // The level's damage is multiplied by 1 plus the element bonus, then changed by the crystal,
  // then multiplied by the cloud's factor and the element advantage. Inferno at level 10 gives 4.8
  // + 2 = 6.8, and three times 1.5 makes 22.95. The Blade Crystal adds 1 ahead of the defense, so
  // 2.2 x 0.5 = 1.1 rather than 0.6 + 1.
  for (const Case& c : {
           Case{"Fire Shooter level 1", tower_code(kFire, 1), 1, 0, 0, 0, 1, 0.5},
           Case{"... with ByoGod", tower_code(kFire, 1), 1, 0, 15, 0, 1, 0.5 * 3 + 10},
           Case{"... on a world-5 ice cloud", tower_code(kFire, 1), 1, 0, 0, kIce, 0.6, 0.5 * 0.6 * 0.5},
           Case{"Inferno level 10, bonus 0.5, Gun Crystal, earth cloud", tower_code(kFire, 9), 10, 0.5, 2, kEarth, 1,
                (4.8 + 2) * 1.5 * 1.5 * 1.5},
           Case{"Blade Crystal adds before the defense", tower_code(kFire, 2), 3, 0, 1, 0, 0.5, (0.9 + 0.3 + 1) * 0.5},
           Case{"ice on fire", tower_code(kIce, 5), 1, 0, 0, kFire, 1, 2.5 * 1.5},
           Case{"ice on earth", tower_code(kIce, 5), 1, 0, 0, kEarth, 1, 2.5 * 0.5},
           Case{"earth on ice", tower_code(kEarth, 5), 1, 0, 0, kIce, 1, 2.5 * 1.5},
           Case{"earth on legend", tower_code(kEarth, 5), 1, 0, 0, kLegend, 1, 2.5 * 0.5},
           Case{"dark on none", tower_code(kDark, 5), 1, 0, 0, 0, 1, 2.5 * 1.2},
           Case{"dark on gold", tower_code(kDark, 5), 1, 0, 0, kGold, 1, 2.5 * 1.5},
           Case{"gold on dark", tower_code(kGold, 5), 1, 0, 0, kDark, 1, 2.5 * 1.5},
           Case{"gold on gold", tower_code(kGold, 5), 1, 0, 0, kGold, 1, 2.5},
           Case{"legend on dark", tower_code(kLegend, 5), 20, 0, 0, kDark, 1, (4.8 + 4) * 1.5},
           Case{"legend on legend", tower_code(kLegend, 9), 50, 0, 0, kLegend, 1, 9.5 + 25},
           Case{"God Strength, Deadly Gun level 50", tower_code(kGold, 10), 50, 0, 14, 0, 1, (0.7 + 15) * 3 * 1.2},
           Case{"a damaged cloud element counts as none", tower_code(kFire, 1), 1, 0, 0, 9.5, 1, 0.5},
       }) {
    SCOPED_TRACE(c.what);
    tower(c.code, c.level, c.crystal);
    // The bonus is kept per element, so it is looked up through the code's element and not by the
    // code itself.
    state.unsaved.element_bonus(tower_element(c.code)).atkup = c.bonus;
    enemy& e = target();
    e.enemyelement = c.cloud_element;
    e.enemyelementdef = c.factor;
    t.random.push(99);  // any roll of the row's extra effect fails
    resolve_tower_hit(e, c.code);
    EXPECT_NEAR(lost(e), c.hp_lost, 1e-9);
    EXPECT_EQ(state.unsaved.dmgelement, tower_element(c.code));
    e.destroy();
    // A tower kind without a roll leaves the 99 in the queue; it must not be waiting when the next
    // row pushes its own.
    t.random.clear();
    state.unsaved.element_bonus(tower_element(c.code)).atkup = 0;
  }
}

TEST_F(TowerHit, DefenseCrystalsChangeTheFactorForThisHitAndAfter) {
  struct Case { double crystal, factor_before, factor_after; };
  // Crystal 3 adds 0.01 to the cloud's factor and crystal 8 adds 0.02. Crystal 11 sets it to 1
  // from either side, so it also lowers a cloud whose factor was 1.5.
  for (const Case& c : {Case{3, 1.0, 1.01}, Case{8, 0.5, 0.52}, Case{11, 0.3, 1.0}, Case{11, 1.5, 1.0}}) {
    SCOPED_TRACE(c.crystal);
    tower(tower_code(kFire, 1), 1, c.crystal);
    enemy& e = target();
    e.enemyelementdef = c.factor_before;
    resolve_tower_hit(e, tower_code(kFire, 1));
    EXPECT_NEAR(e.enemyelementdef, c.factor_after, 1e-12);
    // The crystal acts before the damage is worked out: with crystal 3 the same hit already takes
    // 0.5 x 1.01 = 0.505.
    EXPECT_NEAR(lost(e), 0.5 * c.factor_after, 1e-12);
    e.destroy();
  }
}

TEST_F(TowerHit, AMissDealsNothingYetKeepsEveryEffect) {
  state.mainlife = 10;
  state.gold = 0;
  enemy& e = target();
  e.miss = 1;
  tower(tower_code(kDark, 2), 4, 4);  // Posion Tower with the Cure Crystal
  resolve_tower_hit(e, tower_code(kDark, 2));
  tower(tower_code(kDark, 4), 1, 10);  // Corrosive Smite with God of Wealth
  resolve_tower_hit(e, tower_code(kDark, 4));
  tower(tower_code(kGold, 1), 50);
  t.random.push(0);  // 1 in 100, at most 50
  resolve_tower_hit(e, tower_code(kGold, 1));
  tower(tower_code(kIce, 3), 1);
  resolve_tower_hit(e, tower_code(kIce, 3));

  EXPECT_EQ(e.hitpoints, 1000);
  EXPECT_EQ(e.miss, 1);
  // Four hits, each showing its own miss, since the flag stays at 1 throughout.
  EXPECT_EQ(count("showmissobj"), 4);
  EXPECT_EQ(e.elpoison1, 1);
  EXPECT_EQ(e.elpoisontype, 2);
  // The poison lasts 30 frames per tower level, here 120.
  EXPECT_EQ(e.alarm[enemy::tower_poisoned], 4 * 30);
  EXPECT_NEAR(state.mainlife, 10.1, 1e-12);
  EXPECT_NEAR(e.enemyelementdef, 1.01, 1e-12);
  // Gold comes both from the God of Wealth crystal and from the gold tower's successful roll, so
  // neither is lost to the miss.
  EXPECT_EQ(state.gold, 2 + 1);
  EXPECT_EQ(e.mcolor, 1);
  EXPECT_NEAR(e.path_speed, e.e1speed * (1 - 0.2), 1e-12);
  // Their damage numbers show nothing.
  t->each("showdmgobj", [](Object& o) { EXPECT_EQ(static_cast<showdmgobj&>(o).newhitpoint, 0); });
}

TEST_F(TowerHit, TheSniperCrystalAndTheDojoMasterTakeTheFullHit) {
  enemy& e = target();
  e.miss = 1;
  tower(tower_code(kFire, 1), 1, 12);
  resolve_tower_hit(e, tower_code(kFire, 1));
  EXPECT_NEAR(lost(e), 0.5, 1e-12);
  // The crystal's lifting of the miss ends with the hit. Left on, it would let the following hit
  // from a tower without the crystal land too.
  EXPECT_EQ(e.missoff, 0);
  tower(tower_code(kFire, 2), 1);
  resolve_tower_hit(e, tower_code(kFire, 2));  // the next hit of another kind misses again
  EXPECT_NEAR(lost(e), 0.5, 1e-12);

  enemy& master = make(9, 400, 300);
  master.path_end();
  master.hitpoints = 100;
  // This cloud misses from the moment it is made, yet the hit below takes its full damage.
  EXPECT_EQ(master.miss, 1);
  resolve_tower_hit(master, tower_code(kFire, 2));
  // Tier 2 of fire deals 0.9 + 0.1 = 1.0 at level 1, before the cloud's own factor.
  EXPECT_NEAR(100 - master.hitpoints, 1.0 * master.enemyelementdef, 1e-12);
}

TEST_F(TowerHit, MultipliersOfTheKindComeBeforeTheCrystal) {
  struct Case { const char* what; int code; double level; double draw; double crystal; double hp_lost; };
  // The order shows in the totals. Doubling first gives 4 x 2 + 10 = 18, while the crystal first
  // would give 28. The strike gives 2.5 x 3 x 3 + 10 = 32.5, against 52.5 the other way round. A
  // draw of 9 is the tenth value of 0 to 99 and passes; 10 fails.
  for (const Case& c : {
           Case{"double, then + 10", tower_code(kLegend, 4), 1, 0, 13, (3.8 + 0.2) * 2 + 10},
           Case{"no double, + 10", tower_code(kLegend, 4), 1, 1, 13, (3.8 + 0.2) + 10},
           Case{"strike x (L + 1), then x 3 + 10", tower_code(kLegend, 10), 2, 9, 15, (1.5 + 1) * 3 * 3 + 10},
           Case{"strike fails at 11 of 100", tower_code(kLegend, 10), 2, 10, 0, 1.5 + 1},
       }) {
    SCOPED_TRACE(c.what);
    tower(c.code, c.level, c.crystal);
    enemy& e = target();
    e.enemyelement = kLegend;  // legend on legend: factor 1
    t.random.push(c.draw);
    resolve_tower_hit(e, c.code);
    EXPECT_NEAR(lost(e), c.hp_lost, 1e-9);
    // Exactly one roll is made, with 99 as its upper bound.
    EXPECT_EQ(t.random.answered_bounds(), std::vector<double>{99});
    t.random.clear();
    e.destroy();
  }
}

TEST_F(TowerHit, TheWorldQuakeHitsEveryCloudAtTheTouchedCloudsFactor) {
  tower(tower_code(kEarth, 10), 10);  // 2.8 a hit; 0.2 x 10 = 2 in 99
  enemy& touched = target();
  touched.enemyelement = kIce;  // earth on ice: 1.5
  enemy& other = target(600, 200);
  other.enemyelement = kFire;  // would be 0.5, but the touched cloud's factor counts
  enemy& weak = target(700, 200);
  weak.hitpoints = 1;
  t.random.push(2.0);
  resolve_tower_hit(touched, tower_code(kEarth, 10));
  // The touched cloud pays twice, once for the hit and once for the quake: 2 x 4.2 = 8.4.
  EXPECT_NEAR(lost(touched), 2 * 2.8 * 1.5, 1e-9);
  EXPECT_NEAR(lost(other), 2.8 * 1.5, 1e-9);
  // The quake takes 4.2 from a cloud with 1 HP and leaves it at -3.2, since the kill check runs
  // only for the cloud that was hit.
  EXPECT_NEAR(weak.hitpoints, 1 - 2.8 * 1.5, 1e-9);
  EXPECT_TRUE(weak.alive());  // left for its next hit or the gate
  EXPECT_EQ(count("shakingscreenobj"), 1);
  // The number adds up the hit and the quake on the touched cloud and shows 8.4.
  t->each("showdmgobj", [](Object& o) { EXPECT_NEAR(static_cast<showdmgobj&>(o).newhitpoint, 2 * 2.8 * 1.5, 1e-9); });

  // A failed roll, and a quake on a missed hit: it shakes and takes nothing.
  t.random.push(2.001);
  resolve_tower_hit(other, tower_code(kEarth, 10));
  EXPECT_EQ(count("shakingscreenobj"), 1);
  // Read after the failed roll, because that hit still took its ordinary damage.
  const double before = other.hitpoints;
  other.miss = 1;
  t.random.push(0);
  resolve_tower_hit(other, tower_code(kEarth, 10));
  EXPECT_EQ(count("shakingscreenobj"), 2);
  EXPECT_EQ(other.hitpoints, before);
}

TEST_F(TowerHit, RollFormsOnTheirEdges) {
  struct Case {
    const char* what;
    int code;
    double level;
    std::vector<double> draws;
    double gold, balloons, bounds_first;
  };
  // The first form passes when the whole draw plus 1 is at most the level, so at level 50 a draw
  // of 49 passes and 50 fails. The second compares a real draw with 0.1 x L, which is 2.0 at level
  // 20. Once that passes, a further draw decides the prize: up to 10 a balloon, above it 10 gold.
  // A failed first roll asks for no second draw.
  for (const Case& c : {
           Case{"p in 100: 50 of 1..100 at level 50", tower_code(kGold, 2), 50, {49}, 2, 0, 99},
           Case{"p in 100: 51 fails", tower_code(kGold, 2), 50, {50}, 0, 0, 99},
           Case{"x in 99: a real at most 0.1 x L", tower_code(kGold, 4), 20, {2.0, 11}, 10, 0, 99},
           Case{"x in 99: above", tower_code(kGold, 4), 20, {2.01}, 0, 0, -1},
           Case{"balloon: 10 of 0..99", tower_code(kGold, 4), 20, {0, 10}, 0, 1, 99},
       }) {
    SCOPED_TRACE(c.what);
    state.gold = 0;
    tower(c.code, c.level);
    enemy& e = target();
    for (double d : c.draws) t.random.push(d);
    resolve_tower_hit(e, c.code);
    EXPECT_EQ(t.random.pending(), 0u);
    EXPECT_EQ(state.gold, c.gold);
    EXPECT_EQ(count("bagobj"), c.balloons);
    // A value of -1 skips this check. Otherwise the bound compared is that of the last roll
    // answered, which for the two-draw rows is the choice between balloon and gold.
    if (c.bounds_first >= 0) {
      ASSERT_FALSE(t.random.answered_bounds().empty());
      EXPECT_EQ(t.random.answered_bounds().back(), c.bounds_first);
    }
    t.random.clear();
    e.destroy();
    t->each("bagobj", [](Object& o) { o.destroy(); });
    t.steps(1);
  }
}

TEST_F(TowerHit, TheGodOfGoldsLootIsGrantedThenShown) {
  struct Case { std::vector<double> draws; int loottype; };
  // The first draw decides whether there is loot at all; the others go down the prizes until one
  // passes. A second draw of 0 gives the white clover, type 3. Otherwise a third draw up to 4
  // gives type 2, then a fourth up to 19 gives type 1, and anything above falls to type 0.
  for (const Case& c : {Case{{0, 0}, 3}, Case{{0, 1, 4}, 2}, Case{{0, 1, 5, 19}, 1}, Case{{0, 1, 5, 20}, 0}}) {
    SCOPED_TRACE(c.loottype);
    state.whiteclover = 0;
    for (int ore = 1; ore <= 3; ++ore) state.oreo(ore) = 0;
    tower(tower_code(kGold, 10), 1);
    enemy& e = target();
    for (double d : c.draws) t.random.push(d);
    resolve_tower_hit(e, tower_code(kGold, 10));
    EXPECT_EQ(t.random.pending(), 0u);
    EXPECT_EQ(state.unsaved.loottype, c.loottype);
    EXPECT_EQ(state.whiteclover, c.loottype == 3 ? 1 : 0);
    // Ore types count from 0 and the ore stores from 1, so loot type 2 goes to store 3. Checking
    // all three shows that just one prize is granted.
    for (int ore = 1; ore <= 3; ++ore) EXPECT_EQ(state.oreo(ore), c.loottype == ore - 1 ? 1 : 0);
    EXPECT_EQ(count("lootlist1oreobj"), 1);
    t.random.clear();
    e.destroy();
    t->each("lootlist1oreobj", [](Object& o) { o.destroy(); });
    t.steps(1);
  }
}

TEST_F(TowerHit, SlowsNeverStackAndTheLatestPoisonReplaces) {
  tower(tower_code(kIce, 1), 10);
  tower(tower_code(kIce, 3), 10);
  enemy& e = target();
  resolve_tower_hit(e, tower_code(kIce, 1));
  EXPECT_NEAR(e.path_speed, e.e1speed * 0.9, 1e-12);
  EXPECT_EQ(e.alarm[enemy::slowed], 30);
  resolve_tower_hit(e, tower_code(kIce, 3));  // stronger, yet nothing changes
  EXPECT_NEAR(e.path_speed, e.e1speed * 0.9, 1e-12);
  EXPECT_EQ(e.alarm[enemy::slowed], 30);

  enemy& poisoned = target(600, 200);
  // A cloud tinted by something else cannot be slowed, so its speed must stay at the full walking
  // speed.
  poisoned.mcolor = 2;
  resolve_tower_hit(poisoned, tower_code(kIce, 1));
  EXPECT_EQ(poisoned.path_speed, poisoned.e1speed);

  tower(tower_code(kDark, 3), 10);
  tower(tower_code(kDark, 1), 5);
  resolve_tower_hit(poisoned, tower_code(kDark, 3));
  resolve_tower_hit(poisoned, tower_code(kDark, 1));
  EXPECT_EQ(poisoned.elpoisontype, 1);
  // The second poison sets both the type and the time anew: 5 levels x 30 frames, whatever was
  // left of the first.
  EXPECT_EQ(poisoned.alarm[enemy::tower_poisoned], 150);

  // The Stunner on a cloud standing still changes nothing.
  tower(tower_code(kEarth, 4), 100);
  poisoned.path_speed = 0;
  // With the tower at level 100 a draw of 0 would pass, so it is the speed of 0 that keeps the
  // stun timer unset.
  t.random.push(0);
  resolve_tower_hit(poisoned, tower_code(kEarth, 4));
  EXPECT_EQ(poisoned.alarm[enemy::stunned], 0);
}

TEST_F(TowerHit, TheGateHealIsNotHeldAtTheMaximum) {
  state.mainlifeupgrade = 1;  // maximum 20
  tower(tower_code(kFire, 1), 1, 9);
  enemy& e = target();
  // Just below the maximum the gate still takes the whole 0.2 and ends at 20.15. At or above 20
  // there is no further heal, so the excess cannot grow. The sheep's heal talent stops at the
  // maximum instead.
  state.mainlife = 19.95;
  resolve_tower_hit(e, tower_code(kFire, 1));
  EXPECT_NEAR(state.mainlife, 20.15, 1e-12);
  resolve_tower_hit(e, tower_code(kFire, 1));
  EXPECT_NEAR(state.mainlife, 20.15, 1e-12);
}

TEST_F(TowerHit, KillsAtZeroOrBelow) {
  tower(tower_code(kFire, 1), 1);
  state.gold = 0;
  enemy& left = target();
  // What remains is 0.05, still above 0, so the cloud lives; exactly 0 is enough to kill.
  left.hitpoints = 0.55;
  resolve_tower_hit(left, tower_code(kFire, 1));
  EXPECT_TRUE(left.alive());
  enemy& exact = target(600, 200);
  exact.hitpoints = 0.5;
  resolve_tower_hit(exact, tower_code(kFire, 1));
  EXPECT_FALSE(exact.alive());
  EXPECT_EQ(count("gore1"), 4);
  EXPECT_EQ(count("blood_pool"), 4);
  // Already below 0: a missed hit kills it and pays.
  enemy& below = target(700, 200);
  below.hitpoints = -3;
  // The kill check runs after a missed hit too, though the hit takes nothing. This is what ends a
  // cloud that a World Quake left below 0.
  below.miss = 1;
  resolve_tower_hit(below, tower_code(kFire, 1));
  EXPECT_FALSE(below.alive());
  // Two kills at 2 gold each; the cloud left with 0.05 HP pays nothing.
  EXPECT_EQ(state.gold, 2 * 2);
}

TEST_F(TowerHit, AShotAlreadyGoneResolvesNothing) {
  enemy& e = target();
  tower(tower_code(kFire, 1), 1);
  towerbullet& shot = t->create<towerbullet>(400, 200, tower_code(kFire, 1));
  // A shot can touch several clouds in one frame. Once the first has used it up, the handler must
  // ignore it for the others, or one shot would hit them all.
  shot.destroy();
  hit_by_tower_shot(e, shot);
  EXPECT_EQ(e.hitpoints, 1000);
}

TEST_F(TowerHit, AShotTouchingACloudIsResolvedThroughTheFamilyHandler) {
  enemy& e = target();
  e.path_speed = 0;
  tower(tower_code(kFire, 3), 1);
  t->create<towerbullet>(400, 200, tower_code(kFire, 3));
  t.steps(3);
  // Three frames pass but the damage is taken once, because the shot is gone after its hit.
  EXPECT_NEAR(lost(e), 1.5, 1e-9);
  EXPECT_EQ(t->count("towerbullet"), 0);
}

TEST_F(TowerHit, AnEarthSplashHitsEveryCloudUnderItOnce) {
  tower(tower_code(kEarth, 2), 5, 1);  // 0.3 + 0.5, + 1 from the Blade Crystal
  state.unsaved.element_bonus(kEarth).atkup = 1;
  enemy& touched = target(400, 200);
  enemy& beside = target(405, 200);
  beside.enemyelement = kIce;
  beside.miss = 1;
  enemy& far = target(900, 500);
  // All three clouds stand still, so the far one cannot drift into the splash while the frames
  // run.
  for (enemy* c : {&touched, &beside, &far}) c->path_speed = 0;
  t->create<towerbullet>(400, 200, tower_code(kEarth, 2));
  t.steps(1);  // the shot touches two clouds, one resolves it and leaves one splash
  // The earth shot takes no HP by itself; it only leaves the splash, and the damage follows when
  // the splash hits.
  EXPECT_EQ(lost(touched), 0);
  EXPECT_EQ(count("earthsplash2obj"), 1);
  t.steps(5);
  EXPECT_EQ(count("earthsplash2obj"), 0);
  // The element bonus doubles the level's 0.8 and the crystal's 1 is added after it: 2.6, where
  // the other order would give 3.6.
  EXPECT_NEAR(lost(touched), 0.8 * 2 + 1, 1e-9);
  EXPECT_EQ(lost(beside), 0);  // it misses, and shows it
  EXPECT_EQ(count("showmissobj"), 1);
  EXPECT_EQ(lost(far), 0);
  EXPECT_EQ(state.unsaved.dmgelement, 3);

  beside.miss = 0;
  // The hit is resolved on the touched cloud only, so what the cloud beside it loses can come from
  // nothing but the new splash: 2.6 x 1.5 = 3.9 on ice.
  resolve_tower_hit(touched, tower_code(kEarth, 2));
  t.steps(5);
  EXPECT_NEAR(lost(beside), (0.8 * 2 + 1) * 1.5, 1e-9);
}

TEST_F(TowerHit, AurasBurnSlowAndRaiseOnce) {
  enemy& e = target();
  e.enemyelement = kIce;
  tower(tower_code(kFire, 8), 1);
  feel_aura(e, kFire);
  // One call stands for one frame and takes a thirtieth of the level's 1.0, halved because fire is
  // weak against ice.
  EXPECT_NEAR(lost(e), 1.0 / 30 * 0.5, 1e-12);

  tower(tower_code(kLegend, 8), 10);
  e.enemyelement = kLegend;
  e.miss = 1;  // the burns ignore it
  const double before = e.hitpoints;
  e.mcolor = 2;
  feel_aura(e, kLegend);
  EXPECT_NEAR(before - e.hitpoints, 1.9 / 30, 1e-12);  // legend on legend: the base amount
  EXPECT_EQ(e.path_speed, e.e1speed);  // tinted: not slowed, still burnt

  tower(tower_code(kDark, 8), 5);
  enemy& d = target(600, 200);
  feel_aura(d, kDark);
  // The second call must not add another 0.05, since an aura is felt again in each frame the cloud
  // stays inside.
  feel_aura(d, kDark);
  EXPECT_NEAR(d.enemyelementdef, 1.05, 1e-12);
  // A cut below the raise meanwhile: the undo stops at 0, so no tower hit heals.
  d.enemyelementdef = 0.02;
  cloud_timer_ran_out(d, enemy::tower_poisoned);
  // Taking back 0.05 from 0.02 would give -0.03, and a negative factor would turn damage into
  // healing.
  EXPECT_EQ(d.enemyelementdef, 0);
  EXPECT_EQ(d.dtower8, 0);
}

TEST_F(TowerHit, TheColdSplashSlowsAtNinePercentPlusTheLevel) {
  tower(tower_code(kIce, 10), 1);
  enemy& e = target();
  feel_cold_splash(e);
  // At level 1 the slow is 9 + 1 = 10 percent.
  EXPECT_NEAR(e.path_speed, e.e1speed * 0.9, 1e-12);
  EXPECT_EQ(e.alarm[enemy::slowed], 90);
}


TEST_F(TowerHit, AuraSlowsAndRaisesHoldWhileTheCloudStaysInside) {
  tower(tower_code(kDark, 8), 10);
  tower(tower_code(kIce, 8), 20);
  tower(tower_code(kFire, 1), 1);
  enemy& e = target();
  e.path_speed = e.e1speed;
  t->create<circleauraobj>(400, 200, kDark);
  t->create<circleauraobj>(400, 200, kIce);
  // Several frames pass inside both auras, so an effect that stacked would already show in the
  // numbers below.
  t.steps(3);
  // The timers at the start of each frame do not undo the raise before this frame's hits.
  t->create<towerbullet>(400, 200, tower_code(kFire, 1));
  t.steps(1);
  // The dark aura at level 10 raises the factor to 1.1, and the shot must meet it at that value:
  // 0.55 HP.
  EXPECT_NEAR(lost(e), 0.5 * 1.1, 1e-9);
  EXPECT_EQ(e.mcolor, 1);
  EXPECT_NEAR(e.path_speed, e.e1speed * 0.8, 1e-12);
  t->each("circleauraobj", [](Object& o) { o.destroy(); });
  // Without the auras to renew them the timers run out, and factor, tint and speed all return to
  // what they were before.
  t.steps(3);
  EXPECT_NEAR(e.enemyelementdef, 1.0, 1e-12);
  EXPECT_EQ(e.mcolor, 0);
  EXPECT_EQ(e.path_speed, e.e1speed);
}

}  // namespace
}  // namespace fg
