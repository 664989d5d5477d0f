// A cloud's resolution of a cannon hit: base and critical damage, the kind reactions and
// super-armour breaks, the six element effects in their order, the damage number, the cannon
// kill step and the flags left at 0.
#include <cmath>
#include <vector>

#include "battle/cannon_catalog.hpp"
#include "battle/player.hpp"
#include "cloud_fixture.hpp"
#include "clouds/cannon_hit.hpp"
#include "clouds/hit_objects.hpp"

namespace fg {
namespace {

using testing::CloudField;

constexpr double kNever = -1;    // a percent chance no draw meets
constexpr double kAlways = 100;  // one every draw meets

class CannonHit : public CloudField {
 protected:
  CannonHit() {
    state.crirate = kNever;
    state.unsaved.showdmgon = 1;
  }
  // A cloud standing still at (400, 200).
  enemy& cloud(double kind = 21) {
    enemy& e = make(kind, 400, 200);
    e.path_end();
    return e;
  }
  ShotFlags& flags() { return state.unsaved.shot; }
  void hit(enemy& e) { resolve_cannon_hit(e); }
  // The HP one hit takes off a fresh cloud of `kind`.
  double lost_by_hit(enemy& e) {
    const double before = e.hitpoints;
    hit(e);
    return before - e.hitpoints;
  }
  const std::string& message() { return state.unsaved.ginfotext; }
};

TEST_F(CannonHit, BaseDamageAboveDefenceAndTheCriticalTakesTheWholeHit) {
  struct Case { double damage, defense, fcharge; bool crit; double lost; };
  for (const Case& c : {Case{10, 0, 0, false, 12}, Case{10, 5, 0, false, 7}, Case{10, 12, 0, false, 0},
                        Case{10, 12, 0, true, 12}, Case{10, 30, 0, true, 12}, Case{10, 0, 1, false, 22},
                        Case{10, 0, 0, true, 24}, Case{20, 4, 1, true, 84}}) {
    SCOPED_TRACE(::testing::Message() << "damage " << c.damage << " defense " << c.defense << " fcharge "
                                      << c.fcharge << (c.crit ? " crit" : ""));
    enemy& e = cloud(45);  // plenty of HP
    e.bossatk = 0;
    e.superarmor = e.maxsuperarmor = 9;
    state.damage = c.damage;
    state.crirate = 10;
    e.defense = c.defense;
    e.fcharge = c.fcharge;
    t.random.push(c.crit ? 10 : 11);
    const int crits = count("showcriobj");
    EXPECT_DOUBLE_EQ(lost_by_hit(e), c.lost);
    EXPECT_EQ(count("showcriobj") - crits, c.crit ? 1 : 0);
    e.destroy();
  }
}

TEST_F(CannonHit, PercentRollIsPPlusOneChancesIn101) {
  state.crirate = 5;
  enemy& e = cloud(45);
  int crits = 0;
  for (int draw = 0; draw <= 100; ++draw) {
    t.random.push(draw);
    if (lost_by_hit(e) == 24) ++crits;
  }
  EXPECT_EQ(crits, 6);
}

TEST_F(CannonHit, DamageNumberShowsTheHpLostAndEveryResolutionClearsTheFlags) {
  for (bool misses : {false, true}) {
    SCOPED_TRACE(misses ? "miss" : "hit");
    enemy& e = cloud(45);
    e.miss = misses ? 1 : 0;
    flags() = ShotFlags{1, 1, 1, 1, 1, 1};
    const int numbers = count("showdmgobj");
    hit(e);
    EXPECT_EQ(flags().addelement + flags().addielement + flags().addeelement + flags().adddelement +
                  flags().addgelement + flags().addlelement, 0);
    EXPECT_EQ(e.miss, 0);
    EXPECT_EQ(count("showdmgobj"), numbers + 1);
    EXPECT_EQ(count("showmissobj"), misses ? 1 : 0);
    EXPECT_EQ(e.currenthitpoint - e.hitpoints > 0, !misses);
    e.destroy();
  }
}

TEST_F(CannonHit, KindReactionComesBeforeTheMissTest) {
  // A summoning Giant Baby under the Dojo Master's smoke: the hit misses, the armour falls.
  enemy& baby = cloud(5);
  baby.bossatk = 1;
  baby.miss = 1;
  EXPECT_EQ(lost_by_hit(baby), 0);
  EXPECT_EQ(baby.superarmor, 4);
  EXPECT_EQ(count("showmissobj"), 1);

  // The eclipse makes the hit miss while it wears the Moon Rider's armour down.
  enemy& rider = cloud(20);
  rider.bossatk = 1;
  EXPECT_EQ(lost_by_hit(rider), 0);
  EXPECT_EQ(rider.superarmor, 9);
  EXPECT_EQ(rider.miss, 0);
}

TEST_F(CannonHit, BreaksShowTheirMessageWithARingAndEndTheSkillOrCharge) {
  struct Case { int kind; bool charge; const char* text; double armour_after; bool lands; };
  for (const Case& c : {
           Case{5, false, "You break boss SuperArmor#& stop boss summoning.", 5, true},
           Case{15, false, "You break boss SuperArmor#& stop boss summoning.", 5, true},
           Case{20, false, "You destroyed Eclipse.", 10, false},
           Case{25, false, "You stop his charge,#typhoon is released.", 10, true},
           Case{30, false, "You stop alien spawning.", 10, true},
           Case{35, false, "Ancient Force is revealed.", 50, true},
           Case{37, true, "You stop cyborg power charge.", 0, true},
           Case{38, true, "You break divine shield.", 0, true},
           Case{39, true, "Laser beam is discharged.", 0, true},
           Case{42, true, "You stop Blood Thirst.", 0, true},
           Case{43, true, "You stop Life Steal.", 0, true},
           Case{44, true, "You stop Soul Steal.", 0, true},
       }) {
    SCOPED_TRACE(c.kind);
    enemy& e = cloud(c.kind);
    e.bossatk = c.charge ? 0 : 1;
    e.superarmor = 1;
    e.maxsuperarmor = 5;
    e.alarm[enemy::charging] = 300;
    e.miss = 1;  // the Hell Lord's break lands even so
    if (c.kind != 15) e.miss = 0;
    state.unsaved.ginfotext.clear();
    t->effects().clear();
    const double lost = lost_by_hit(e);
    EXPECT_EQ(message(), c.text);
    EXPECT_TRUE(t->exists("textbox2"));
    EXPECT_GT(t->effects().count(), 0);
    EXPECT_EQ(e.bossatk, 0);
    EXPECT_EQ(e.superarmor, c.armour_after);
    EXPECT_EQ(e.alarm[enemy::charging], c.charge ? 0 : 300);
    EXPECT_EQ(lost > 0, c.lands);
    e.destroy();
  }
}

TEST_F(CannonHit, ArmourBreaksDoWhatTheSkillLeft) {
  // Eclipse: every eclipse goes.
  make_hit_object(t.world(), "eclipseobj", 0, 0, 0);
  enemy& rider = cloud(20);
  rider.bossatk = 1;
  rider.superarmor = 1;
  hit(rider);
  EXPECT_EQ(count("eclipseobj"), 0);

  // Typhoons: the still one at the boss and one moving, one more for each HP mark passed.
  struct Case { double hp; int moving; };
  for (const Case& c : {Case{2500, 1}, Case{1800, 2}, Case{1000, 3}, Case{300, 4}}) {
    SCOPED_TRACE(c.hp);
    t->each("typhoonobj", [](Object& o) { o.destroy(); });
    t->each("typhoonobj2", [](Object& o) { o.destroy(); });
    enemy& boss = cloud(25);
    boss.bossatk = 1;
    boss.superarmor = 1;
    boss.hitpoints = c.hp;  // as the break finds it, before the hit's own damage
    hit(boss);
    ASSERT_EQ(count("typhoonobj"), 1);
    EXPECT_EQ(t->first("typhoonobj")->x, boss.x);
    EXPECT_EQ(count("typhoonobj2"), c.moving);
    t->each("typhoonobj2", [](Object& o) {
      EXPECT_TRUE(o.x >= 100 && o.x < 600 && o.y >= 100 && o.y < 200);
    });
    boss.destroy();
  }

  // The Great Ancestor: the shield and the force the roll names come into the open.
  for (int type : {0, 1, 2}) {
    SCOPED_TRACE(type);
    Object& speed = make_hit_object(t.world(), "ancientpower1", 100, 100, 0);
    Object& poison = make_hit_object(t.world(), "ancientpower2", 100, 100, 0);
    Object& shield = make_hit_object(t.world(), "ancientpower3", 100, 100, 0);
    for (Object* o : {&speed, &poison, &shield}) {
      o->image_alpha = 0;
      o->visible = false;
    }
    enemy& ancestor = cloud(35);
    ancestor.bossatk = 1;
    ancestor.superarmor = 1;
    t.random.push(type);
    hit(ancestor);
    EXPECT_EQ(ancestor.ancienttype, type);
    EXPECT_EQ(shield.image_alpha, 1);
    EXPECT_FALSE(shield.visible);  // the reveal gives the full smoke; a hidden totem stays hidden
    EXPECT_EQ(speed.image_alpha, type == 0 ? 1 : 0);
    EXPECT_EQ(poison.image_alpha, type == 1 ? 1 : 0);
    for (Object* o : {&speed, &poison, &shield, static_cast<Object*>(&ancestor)}) o->destroy();
  }
}

// Mended: a charge that has gone off has nothing to break; its armour wears away silently.
TEST_F(CannonHit, AChargeAlreadyCastIsNotBrokenAfterwards) {
  enemy& cyborg = cloud(37);
  cyborg.superarmor = cyborg.maxsuperarmor = 3;
  cyborg.alarm[enemy::charging] = 1;
  t.steps(1);  // the charge goes off
  ASSERT_EQ(message(), "Cyborg Fully Charge!");
  const int boxes = count("textbox2");
  for (int i = 0; i < 3; ++i) hit(cyborg);
  EXPECT_EQ(cyborg.superarmor, 0);
  EXPECT_EQ(message(), "Cyborg Fully Charge!");
  EXPECT_EQ(count("textbox2"), boxes);

  // While it charges, the same three hits break it.
  enemy& charging = cloud(37);
  charging.superarmor = charging.maxsuperarmor = 3;
  charging.alarm[enemy::charging] = 300;
  for (int i = 0; i < 3; ++i) hit(charging);
  EXPECT_EQ(message(), "You stop cyborg power charge.");
  EXPECT_EQ(charging.alarm[enemy::charging], 0);
}

TEST_F(CannonHit, BloodDemonCountsHitsInsideItsWindowAndTheArmourClimbsBackOutside) {
  struct Case { double bossatk, armour, window, after; bool breaks; double extra; };
  for (const Case& c : {Case{1, 9, 6, 8, false, 30}, Case{1, 7, 6, 6, false, 30}, Case{1, 6, 6, 7, false, 30},
                        Case{1, 9, 3, 9, false, 0}, Case{1, 5, 3, 4, false, 0}, Case{0, 5, 6, 6, false, 30},
                        Case{1, 1, 0, 9, true, 0}}) {
    SCOPED_TRACE(::testing::Message() << "armour " << c.armour << " window " << c.window);
    enemy& demon = cloud(45);
    demon.bossatk = c.bossatk;
    demon.superarmor = c.armour;
    demon.maxsuperarmor = 9;
    demon.bdemonhit = c.window;
    demon.alarm[enemy::charging] = 1200;
    make_hit_object(t.world(), "demonatkobj", 0, 0, 0);
    state.unsaved.ginfotext.clear();
    EXPECT_DOUBLE_EQ(lost_by_hit(demon), 12 + c.extra);  // 3 x damage more in the first window
    EXPECT_EQ(demon.superarmor, c.after);
    EXPECT_EQ(message(), c.breaks ? "You break Demonic link." : "");
    EXPECT_EQ(count("demonatkobj") == 0, c.breaks);
    EXPECT_EQ(demon.alarm[enemy::charging], c.breaks ? 0 : 1200);
    if (c.breaks) {
      EXPECT_EQ(demon.bossatk, 0);
    }
    demon.destroy();
    t->each("demonatkobj", [](Object& o) { o.destroy(); });
  }
}

TEST_F(CannonHit, DojoMasterTakesExactlyTheDamageWithoutMissAndEveryOtherCloudMisses) {
  enemy& other = cloud(21);
  enemy& master = cloud(9);
  EXPECT_EQ(lost_by_hit(master), 10);
  EXPECT_EQ(count("showmissobj"), 0);
  EXPECT_EQ(other.miss, 1);
  EXPECT_EQ(lost_by_hit(other), 0);
  EXPECT_EQ(count("showmissobj"), 1);
}

TEST_F(CannonHit, DodgesAndFadesOfAssassinNinjaGhostAndSensei) {
  struct Case { const char* name; int kind; double alpha; double draw; bool missed; double alpha_after; };
  for (const Case& c : {Case{"assassin dodges on 1", 7, 1, 1, true, 1},
                        Case{"assassin hit on 0", 7, 1, 0, false, 1},
                        Case{"ninja fades, misses on 2", 8, 1, 2, true, 0.8},
                        Case{"ninja fades, hit on 3", 8, 1, 3, false, 0.8},
                        Case{"ninja at 0.2 always misses", 8, 0.2, 1000, true, 0.2},
                        Case{"ninja at 0.4 after two hits", 8, 0.6, 4, false, 0.4},
                        Case{"ghost shows itself", 12, 0.1, 0, false, 0.2}}) {
    SCOPED_TRACE(c.name);
    enemy& e = cloud(c.kind);
    e.image_alpha = c.alpha;
    t.random.push(c.draw);
    EXPECT_EQ(lost_by_hit(e) == 0, c.missed);
    EXPECT_NEAR(e.image_alpha, c.alpha_after, 1e-9);
    e.destroy();
  }

  // The sensei's illusion: every hit misses, until the real one has broken the armour.
  enemy& sensei = cloud(10);
  sensei.bossatk = 1;
  EXPECT_EQ(lost_by_hit(sensei), 0);
  EXPECT_EQ(sensei.superarmor, 5);
  sensei.superarmor = 0;
  EXPECT_EQ(lost_by_hit(sensei), 12);
  EXPECT_EQ(sensei.bossatk, 0);
  EXPECT_EQ(sensei.superarmor, 5);
}

TEST_F(CannonHit, AlienCoreTakesTheDamageMoreWhileItsCoreStands) {
  enemy& core = cloud(30);
  EXPECT_EQ(lost_by_hit(core), 12);
  make_hit_object(t.world(), "aliencoreobj", 400, 600, 0);
  EXPECT_EQ(lost_by_hit(core), 22);
}

TEST_F(CannonHit, FireStartsRapidFireAtLevelFiveAndLaysBurningGround) {
  add_cannon_catalog(t.catalog);
  player& cannon = t->create<player>(cannon::kPlace.x, cannon::kPlace.y);
  struct Case { double firesize; std::vector<double> dx; };
  for (const Case& c : {Case{1, {0}}, Case{2, {-18, 18}}, Case{3, {-36, 36, 0}}}) {
    SCOPED_TRACE(c.firesize);
    t->each("fireground", [](Object& o) { o.destroy(); });
    state.unsaved.fire.firesize = c.firesize;
    enemy& e = cloud();
    flags().addelement = 1;
    hit(e);
    std::vector<double> dx;
    t->each("fireground", [&](Object& o) { dx.push_back(o.x - e.x); });
    EXPECT_EQ(dx, c.dx);
    e.destroy();
  }
  EXPECT_EQ(cannon.rapidfire, 0);  // not at fire level 5

  state.unsaved.fire.fireulti = 1;
  struct Roll { double draw; bool starts; };
  for (const Roll& r : {Roll{6, false}, Roll{5, true}}) {
    enemy& e = cloud();
    flags().addelement = 1;
    t.random.push(r.draw);
    hit(e);
    EXPECT_EQ(cannon.rapidfire, r.starts ? 1 : 0);
    EXPECT_EQ(cannon.alarm[player::rapid], r.starts ? 33 : 0);
  }
  // While it runs no roll is made and its timer is left alone.
  cannon.alarm[player::rapid] = 10;
  enemy& e = cloud();
  flags().addelement = 1;
  t.random.push(0);
  hit(e);
  EXPECT_EQ(cannon.alarm[player::rapid], 10);
}

TEST(ColdFactor, EveryIceLevelSlowsAndTheHigherTheMore) {
  double previous = 1;
  for (int level = 1; level <= 5; ++level) {
    SCOPED_TRACE(level);
    EXPECT_LT(cold_factor(level), previous);
    EXPECT_GT(cold_factor(level), 0);
    previous = cold_factor(level);
  }
  EXPECT_EQ(cold_factor(9), cold_factor(5));
  EXPECT_EQ(cold_factor(NAN), cold_factor(1));
}

TEST_F(CannonHit, IceSlowsOrFreezesAMovingCloudAndNeverRestartsAFrozenOne) {
  // Draws: at level 5 the blizzard's roll, then the freeze roll.
  struct Case {
    const char* name;
    double level, speed;
    std::vector<double> draws;
    double speed_after, timer0;
  };
  for (const Case& c : {Case{"slowed at 1", 1, 2.5, {2}, 2.5 * 0.7, 32},
                        Case{"frozen at 1", 1, 2.5, {1}, 0, 0},
                        Case{"slowed at 5", 5, 2.5, {6, 6}, 2.5 * 0.3, 96},
                        Case{"frozen at 5", 5, 2.5, {6, 5}, 0, 0},
                        Case{"level 0 by legend, slowed", 0, 2.5, {1}, 2.5 * 0.7, 16},
                        Case{"frozen stays frozen", 3, 0, {99}, 0, 0}}) {
    SCOPED_TRACE(c.name);
    t.random.clear();
    state.icesheep = c.level;
    enemy& e = cloud();
    e.e1speed = 2.5;
    e.path_speed = c.speed;
    flags().addielement = 1;
    for (double d : c.draws) t.random.push(d);
    hit(e);
    EXPECT_EQ(e.mcolor, 1);
    EXPECT_EQ(count("blizzardstart"), 0);
    EXPECT_NEAR(e.path_speed, c.speed_after, 1e-9);
    EXPECT_EQ(e.alarm[enemy::slowed], c.timer0);
    e.destroy();
  }

  // At level 5 one blizzard at a time.
  state.icesheep = 5;
  for (int i = 0; i < 2; ++i) {
    t.random.clear();
    enemy& e = cloud();
    flags().addielement = 1;
    t.random.push(5);
    hit(e);
    EXPECT_EQ(count("blizzardstart"), 1);
    EXPECT_EQ(t->first("blizzardstart")->x, 0);
  }
}

TEST_F(CannonHit, EarthSplashesByLevel) {
  struct Case { double level; std::vector<double> draws; int aoe, stun, stomp; };
  for (const Case& c : {Case{1, {1}, 1, 1, 0}, Case{1, {2}, 1, 0, 0}, Case{5, {6, 5}, 1, 0, 1},
                        Case{5, {5, 6}, 1, 1, 0}, Case{4, {0}, 1, 1, 0}}) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level << " first draw " << c.draws[0]);
    t->each("splashaoe1", [](Object& o) { o.destroy(); });
    t->each("splashstun1", [](Object& o) { o.destroy(); });
    t->each("splashstomp1", [](Object& o) { o.destroy(); });
    state.earthsheep = c.level;
    enemy& e = cloud();
    flags().addeelement = 1;
    for (double d : c.draws) t.random.push(d);
    hit(e);
    EXPECT_EQ(count("splashaoe1"), c.aoe);
    EXPECT_EQ(count("splashstun1"), c.stun);
    EXPECT_EQ(count("splashstomp1"), c.stomp);
    e.destroy();
  }
  t.steps(2);  // the splashes live one frame
  EXPECT_EQ(count("splashaoe1"), 0);
}

TEST_F(CannonHit, DarkPoisonsAndBitesAtEveryHitWhileItRuns) {
  state.darksheep = 3;
  state.damage = 10;
  enemy& e = cloud();
  e.defense = 2;
  flags().adddelement = 1;
  EXPECT_NEAR(lost_by_hit(e), (10 - 2) * 3 * 0.1 + 10, 1e-9);
  EXPECT_EQ(e.mcolor, 2);
  EXPECT_EQ(e.poison, 1);
  EXPECT_EQ(e.alarm[enemy::poisoned], 90);
  // A later plain hit still bites while timer 2 runs.
  EXPECT_NEAR(lost_by_hit(e), 2.4 + 10, 1e-9);

  // Ice and dark together: the tint ends poisoned.
  enemy& both = cloud();
  flags().addielement = 1;
  flags().adddelement = 1;
  hit(both);
  EXPECT_EQ(both.mcolor, 2);

  // Raised by the legend sheep at dark level 0: poisoned for good, harmlessly.
  state.darksheep = 0;
  enemy& harmless = cloud();
  harmless.alarm[enemy::poisoned] = 50;
  flags().adddelement = 1;
  EXPECT_EQ(lost_by_hit(harmless), 12);
  EXPECT_EQ(harmless.poison, 1);
  EXPECT_EQ(harmless.mcolor, 2);
  EXPECT_EQ(harmless.alarm[enemy::poisoned], 0);
}

TEST_F(CannonHit, GoldKillBonusReadsTheHpAfterThePoisonStep) {
  struct Case { const char* name; double hp; double gold_after; };
  // goldsheep 4: 4 for the hit, 2 x 4 x 0.1 = 0.8 bonus, 2 kill gold.
  for (const Case& c : {Case{"poisoned to 0 first", 2.4, 1000 + 4 + 0.8 + 2},
                        Case{"killed by the base damage only", 5, 1000 + 4 + 2},
                        Case{"survives", 50, 1000 + 4}}) {
    SCOPED_TRACE(c.name);
    state.gold = 1000;
    state.goldsheep = 4;
    state.darksheep = 3;  // the poison takes (10 - 2) x 3 x 0.1 = 2.4
    enemy& e = cloud();
    e.defense = 2;
    e.poison = 1;
    e.hitpoints = c.hp;
    flags().addgelement = 1;
    t.random.push(0);     // the critical roll
    t.random.push(1000);  // no chest
    hit(e);
    t.random.clear();
    EXPECT_NEAR(state.gold, c.gold_after, 1e-9);
    e.destroy();
  }
}

TEST_F(CannonHit, GoldShotDropsAChestAtTheKillByItsLevel) {
  struct Case { double draw; int chests; };
  for (const Case& c : {Case{12, 1}, Case{13, 0}}) {
    SCOPED_TRACE(c.draw);
    t->each("stoneloot1", [](Object& o) { o.destroy(); });
    state.goldsheep = 3;
    enemy& e = cloud();
    e.hitpoints = 5;
    flags().addgelement = 1;
    t.random.push(0);       // the critical roll, which never succeeds here
    t.random.push(c.draw);  // at most 4 x goldsheep drops it
    // Then the top of every range: the puff's particles anywhere, no drop at the removal.
    for (int i = 0; i < 300; ++i) t.random.push(1e9);
    hit(e);
    t.random.clear();
    EXPECT_FALSE(e.alive());
    EXPECT_EQ(count("stoneloot1"), c.chests);
  }
}

TEST_F(CannonHit, LegendInstantKillOnlyOnOrdinaryDaysAndTheHitGoesOnSafely) {
  struct Case { double day; bool kills; };
  for (const Case& c : {Case{1, true}, Case{19, true}, Case{89, true}, Case{10, false}, Case{80, false},
                        Case{90, false}, Case{95, false}, Case{100, false}}) {
    SCOPED_TRACE(c.day);
    t.random.clear();
    state.level = c.day;
    state.legendsheep = 1;
    state.gold = 0;
    enemy& e = cloud(45);
    flags().addlelement = 1;
    t.random.push(0);  // the instant kill's roll, where the day allows one
    const int texts = count("showgold1obj");
    const int numbers = count("showdmgobj");
    hit(e);
    EXPECT_EQ(e.alive(), !c.kills);
    EXPECT_EQ(count("showgold1obj") - texts, c.kills ? 1 : 0);  // removed once
    EXPECT_EQ(count("showdmgobj"), numbers + 1);                 // the hit went on to its number
    EXPECT_EQ(state.gold, 0);  // far above 1 HP: no kill gold
    EXPECT_EQ(flags().addlelement, 0);
    e.destroy();
  }

  // Killed and below 1 HP by the same hit: the kill pays once, with no second removal.
  state.level = 1;
  state.gold = 0;
  enemy& weak = cloud();
  weak.hitpoints = 5;
  flags().addlelement = 1;
  t.random.push(0);
  const int texts = count("showgold1obj");
  hit(weak);
  EXPECT_EQ(count("showgold1obj") - texts, 1);
  EXPECT_EQ(state.gold, 2);
}

TEST_F(CannonHit, LegendBonusDamageByLevelAndTheFlyingSheep) {
  state.level = 10;  // no instant kill roll
  struct Case { double level; double draw; double extra; };
  for (const Case& c : {Case{2, 0, 0}, Case{3, 10, 20}, Case{3, 11, 0}, Case{4, 20, 30}, Case{4, 21, 0},
                        Case{5, 30, 40}, Case{5, 31, 0}}) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level << " draw " << c.draw);
    t.random.clear();
    state.legendsheep = c.level;
    enemy& e = cloud(45);
    flags().addlelement = 1;
    t.random.push(c.draw);
    t.random.push(100);  // no flying sheep
    const int texts = count("showcriobj2");
    EXPECT_EQ(lost_by_hit(e), 12 + c.extra);
    EXPECT_EQ(count("showcriobj2") - texts, c.extra > 0 ? 1 : 0);
    e.destroy();
  }
  for (int i = 0; i < 2; ++i) {
    t.random.clear();
    enemy& e = cloud(45);
    flags().addlelement = 1;
    t.random.push(100);
    t.random.push(5);
    hit(e);
    ASSERT_EQ(count("flyingsheep1"), 1);  // one at a time
    EXPECT_EQ(t->first("flyingsheep1")->x, 1000);
    EXPECT_EQ(t->first("flyingsheep1")->y, 220);
  }
}

TEST_F(CannonHit, CannonKillStepBelowOneHp) {
  state.gold = 0;
  for (double hp : {12.5, 13.0}) {
    SCOPED_TRACE(hp);
    enemy& e = cloud();
    e.hitpoints = hp;  // 0.5 or 1 left after the hit
    hit(e);
    EXPECT_EQ(e.alive(), hp == 13);
    e.destroy();
  }
  EXPECT_EQ(state.gold, 2);
  EXPECT_EQ(count("gore1"), 0);
}

}  // namespace
}  // namespace fg
