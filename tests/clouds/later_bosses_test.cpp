// The skills of the bosses of worlds 6 to 10 and of the final boss: the Alien Core's skins, the
// Great Ancestor's totems, the re-charges, the Professor-Y's Destroyer guns, the Blood Demon's
// demonic link and the God of Cloud's orbs. Chances are answered by scripted values, and the
// bound each value was drawn for is checked.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "clouds/cannon_hit.hpp"
#include "clouds/cloud_field.hpp"
#include "clouds/demon_objects.hpp"
#include "clouds/destroyer.hpp"
#include "clouds/god_objects.hpp"
#include "clouds/lasers.hpp"
#include "clouds/totems.hpp"
#include "later_field.hpp"

namespace fg {
namespace {

using testing::GateStandIn;
using testing::kHit;
using testing::kMiss;
using testing::LaterField;

class LaterBosses : public LaterField {};

// --- the Alien Core and the Great Ancestor ----------------------------------------------------

TEST_F(LaterBosses, AlienCoreSpawnsSkinsTheFasterTheLowerItsHpAndNeverFromANegativeBound) {
  struct Case { double hp, day; std::vector<double> bounds; };
  for (const Case& c : {Case{5000, 60, {1300, 1900}}, Case{1000, 60, {500, 1100}}, Case{0, 60, {300, 900}},
                        Case{-20000, 60, {300, 900}}, Case{5000, 96, {1300, 1900, 300, 900}}}) {
    SCOPED_TRACE(::testing::Message() << "HP " << c.hp << " day " << c.day);
    t->each("enemy", [](Object& o) { o.destroy(); });
    state.level = c.day;
    enemy& boss = standing(30, c.hp);
    boss.bossatk = 1;
    EXPECT_EQ(frame({kMiss, kMiss, kMiss, kMiss}), c.bounds);
    EXPECT_EQ(count("hardenskin") + count("reflectiveskin"), 0);
  }
  // A skin met takes two reals for its place (its puff then draws more).
  state.level = 60;
  frame({kHit, 100, 300});
  EXPECT_EQ(count("hardenskin"), 1);
  frame({kMiss, kHit, 100, 300});
  EXPECT_EQ(count("reflectiveskin"), 1);
}

TEST_F(LaterBosses, AlienCoreStartsItsCoreByItsHpWindowOrItsChanceWhileNoCoreStands) {
  enemy& boss = standing(30, 2800);
  EXPECT_EQ(frame({}), std::vector<double>{});
  EXPECT_EQ(boss.bossatk, 1);
  EXPECT_EQ(message(), "Alien is spawning...");
  ASSERT_EQ(count("aliencoreobj"), 1);
  EXPECT_EQ(t->first("aliencoreobj")->y, 700);
  boss.bossatk = 0;
  frame({kHit});
  EXPECT_EQ(boss.bossatk, 0);  // a core stands: no new start
  t->each("aliencoreobj", [](Object& o) { o.destroy(); });
  boss.hitpoints = 4000;
  EXPECT_EQ(frame({kHit}), std::vector<double>{1000});
  EXPECT_EQ(boss.bossatk, 1);
}

TEST_F(LaterBosses, GreatAncestorRaisesFaintShownTotemsByItsWindowAndHiddenOnesByItsChance) {
  struct Case { double hp; std::vector<double> draws; int second; double alpha; bool visible; };
  // The draws: the chance (not after the window), the shield's place, the second's kind.
  for (const Case& c : {Case{2600, {100, 300, 0}, 1, 0.1, true}, Case{2600, {100, 300, 1}, 2, 0.1, true},
                        Case{5000, {kHit, 100, 300, 0}, 1, 0, false}, Case{5000, {kHit, 100, 300, 1}, 2, 0, false}}) {
    SCOPED_TRACE(::testing::Message() << "HP " << c.hp << " second " << c.second);
    t->each("enemy", [](Object& o) { o.destroy(); });
    t->each("ancientpower", [](Object& o) { o.destroy(); });
    enemy& boss = standing(35, c.hp);
    // A shield of an earlier force takes the new look too (made after the boss, it draws its
    // smoke after the boss's frame).
    Object& old_shield = t->create<ancientpower>(100, 300, 3);
    t.random.clear();
    for (double d : c.draws) t.random.push(d);
    t.steps(1);
    EXPECT_EQ(boss.bossatk, 1);
    EXPECT_EQ(message(), "Ancient Force is Created...");
    EXPECT_EQ(count("ancientpower3"), 2);
    EXPECT_EQ(count("ancientpower"), 3);
    ASSERT_EQ(count("ancientpower" + std::to_string(c.second)), 1);
    EXPECT_EQ(t->all("ancientpower3")[1]->x, 150);  // the scripted place
    EXPECT_EQ(t->all("ancientpower3")[1]->y, 500);
    for (Object* o : {t->first("ancientpower" + std::to_string(c.second)), t->all("ancientpower3")[1], &old_shield}) {
      EXPECT_EQ(o->image_alpha, c.alpha);
      EXPECT_EQ(o->visible, c.visible);
      EXPECT_TRUE(o->y >= 200 && o->y < 900 && o->x >= 50 && o->x < 750);
    }
    EXPECT_EQ(old_shield.y, 300);
  }
}

TEST_F(LaterBosses, AndroidticonsAndGrimReaperChargeAgainOnceTheirArmourIsWornAway) {
  struct Case { int kind; const char* message; };
  for (const Case& c : {Case{39, "Androidticons charging Laser."}, Case{44, "Grim Reaper capturing soul."}}) {
    SCOPED_TRACE(c.kind);
    enemy& e = standing(c.kind, 500);
    e.superarmor = 1;
    e.alarm[enemy::charging] = 0;
    EXPECT_EQ(frame({kHit}), std::vector<double>{});  // armour left: no draw
    e.superarmor = 0;
    EXPECT_EQ(frame({kMiss}), std::vector<double>{1000});
    EXPECT_EQ(frame({kHit}), std::vector<double>{1000});
    EXPECT_EQ(message(), c.message);
    EXPECT_EQ(e.superarmor, 3);
    EXPECT_EQ(e.maxsuperarmor, 3);
    EXPECT_EQ(e.alarm[enemy::charging], 300);
    e.destroy();
  }
  // A captured soul makes every hit on every cloud miss.
  enemy& other = standing(41, 90, 100, 100);
  enemy& reaper = standing(44, 500);
  reaper.superarmor = 5;
  reaper.soullose = 1;
  t.steps(1);
  EXPECT_EQ(other.miss, 1);
}

// --- the Destroyer ----------------------------------------------------------------------------

class Destroyer : public LaterBosses {
 protected:
  // The Professor-Y with its guns held still apart from each other, so a shot touches one.
  enemy& professor(double hp) {
    enemy& boss = standing(40, hp);
    for (int n = 1; n <= 4; ++n) {
      Object& g = gun(n);
      g.set_speed(0);
      g.jump_to(150 + 150 * n, 400);
    }
    return boss;
  }
  gunobj& gun(int n) { return *t->first_as<gunobj>("gun" + std::to_string(n) + "obj"); }
  // The Professor-Y with gun `n` activated.
  enemy& firing(int n) {
    enemy& boss = professor(10000);
    boss.bossatk = 1;
    boss.gunattack = n;
    activate_gun(t.world(), n);
    return boss;
  }
};

TEST_F(Destroyer, EachGunIsActivatedByTheBossAndDeactivatedByThreeCannonHitsOnIt) {
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    t->each("enemy", [](Object& o) { o.destroy(); });
    for (const char* kind : {"gunobj", "redline2obj"}) t->each(kind, [](Object& o) { o.destroy(); });
    enemy& boss = professor(10000);
    // The cue, the chance, then the gun.
    EXPECT_EQ(frame({kMiss, kHit, n - 1.0}), (std::vector<double>{15, 400, 3}));
    EXPECT_EQ(boss.bossatk, 1);
    EXPECT_EQ(boss.gunattack, n);
    EXPECT_EQ(message(), "Boss activates Destroyer...");
    for (int other = 1; other <= 4; ++other) EXPECT_EQ(gun(other).alarm[gunobj::firing], other == n ? 300 : 0);

    // Hits on another gun and on the boss itself change nothing.
    shoot(gun(n % 4 + 1));
    resolve_cannon_hit(boss);
    EXPECT_EQ(boss.superarmor, 3);
    state.unsaved.ginfotext.clear();
    shoot(gun(n));
    shoot(gun(n));
    EXPECT_EQ(boss.superarmor, 1);
    EXPECT_EQ(message(), "");
    shoot(gun(n));
    EXPECT_EQ(message(), "Destroyer is De-activated.");
    EXPECT_EQ(boss.bossatk, 0);
    EXPECT_EQ(boss.gunattack, 0);
    EXPECT_EQ(boss.superarmor, 3);
    EXPECT_EQ(gun(n).alarm[gunobj::firing], 0);
    // An idle gun takes shots without effect.
    shoot(gun(n));
    EXPECT_EQ(boss.superarmor, 3);
  }
}

TEST_F(Destroyer, AtFiveHundredHpOrLessTheDestroyerStartsAgainAfterEveryBreak) {
  enemy& boss = professor(500);
  EXPECT_EQ(frame({kMiss, 1}), (std::vector<double>{15, 3}));  // no chance drawn
  EXPECT_EQ(boss.gunattack, 2);
  for (int i = 0; i < 3; ++i) shoot(gun(2));
  EXPECT_EQ(message(), "Destroyer is De-activated.");
  EXPECT_EQ(frame({kMiss, 0}), (std::vector<double>{15, 3}));
  EXPECT_EQ(message(), "Boss activates Destroyer...");  // in the frame after the break
  EXPECT_EQ(boss.bossatk, 1);
}

TEST_F(Destroyer, AnActiveGunWarnsThreeHundredFramesThenFiresEveryFifty) {
  enemy& boss = firing(1);
  t.steps(299);
  EXPECT_EQ(count("laserbeamobj"), 0);
  t.steps(1);
  EXPECT_EQ(count("laserbeamobj"), 1);  // no gate here: it stays where it was made
  t.steps(49);
  EXPECT_EQ(count("laserbeamobj"), 1);
  t.steps(1);
  EXPECT_EQ(count("laserbeamobj"), 2);

  // Guns 2 to 4 fire the boss beam.
  stop_every_gun(t.world());
  boss.gunattack = 3;
  activate_gun(t.world(), 3);
  t.steps(300);
  EXPECT_EQ(count("laserbeam2obj"), 1);
}

// Mended: the boss's death stops an active gun; the guns stay and keep riding their edges.
TEST_F(Destroyer, AnActiveGunStopsWhenItsBossIsGone) {
  enemy& boss = firing(1);
  t.steps(10);
  boss.destroy();
  EXPECT_EQ(count("gunobj"), 4);
  EXPECT_EQ(gun(1).alarm[gunobj::firing], 0);
  gun(1).alarm[gunobj::firing] = 1;  // even a timer set from outside finds no boss to fire for
  t.steps(400);
  EXPECT_EQ(count("laserbeamobj"), 0);
}

TEST_F(Destroyer, GunsRideTheirEdgeUpAndDownForGood) {
  standing(40, 10000);
  gunobj& up = gun(1);
  gunobj& down = gun(2);
  EXPECT_EQ(up.vspeed(), -1);
  EXPECT_EQ(down.vspeed(), 1);
  double lowest = up.y;
  int turns = 0;
  for (int f = 0; f < 2000; ++f) {
    const double was = up.vspeed();
    t.steps(1);
    lowest = std::min(lowest, up.y);
    if (up.vspeed() != was) ++turns;
    EXPECT_EQ(std::abs(up.vspeed()), 1);
  }
  EXPECT_LT(lowest, 30);  // up to the top edge
  EXPECT_GE(turns, 3);    // and down and up again, turning once at each edge
}

// --- the demonic link -------------------------------------------------------------------------

struct Order {
  int order;
  double boss_spark, lucifer_spark, dracula_spark;
  std::array<const char*, 3> casters;  // in the order they cast
};
constexpr std::array<Order, 4> kOrders{{
    {1, 100, 200, 300, {"enemy", "luciferobj", "draculaobj"}},
    {2, 300, 100, 200, {"luciferobj", "draculaobj", "enemy"}},
    {3, 200, 300, 100, {"draculaobj", "enemy", "luciferobj"}},
    {4, 100, 300, 200, {"enemy", "draculaobj", "luciferobj"}},
}};

class DemonicLink : public LaterBosses {
 protected:
  enemy& demon() {
    enemy& boss = standing(45, 200000);
    boss.max_hitpoints = 200000;
    return boss;
  }
  // The link started in the order `order`: the chance met, then the order drawn.
  void start(int order) { EXPECT_EQ(frame({kHit, order - 1.0}), (std::vector<double>{400, 3})); }
  Object& actor(const char* kind) { return *t->first(kind); }
};

TEST_F(DemonicLink, NineHitsInTheCastersOrderBreakTheLinkInEachOfTheFourOrders) {
  for (const Order& o : kOrders) {
    SCOPED_TRACE(o.order);
    for (const char* kind : {"enemy", "draculaobj", "luciferobj", "followobj", "demonatkobj"}) {
      t->each(kind, [](Object& ob) { ob.destroy(); });
    }
    state.unsaved.ginfotext.clear();
    enemy& boss = demon();
    start(o.order);
    EXPECT_EQ(message(), "Bosses creating Demonic link!");
    EXPECT_EQ(boss.bossatk, 1);
    EXPECT_EQ(boss.gunattack, o.order);
    EXPECT_EQ(boss.alarm[enemy::charging], 1200);
    EXPECT_EQ(boss.alarm[enemy::demon_spark], o.boss_spark);
    EXPECT_EQ(actor("luciferobj").alarm[DemonCompanion::cast], o.lucifer_spark);
    EXPECT_EQ(actor("draculaobj").alarm[DemonCompanion::cast], o.dracula_spark);
    // The first caster's window is 6, the second's 3, the last's 0.
    auto window_of = [&](const char* kind) {
      return std::string(kind) == "enemy" ? boss.bdemonhit
                                          : std::string(kind) == "luciferobj" ? boss.luciferhit : boss.draculahit;
    };
    EXPECT_EQ(window_of(o.casters[0]), 6);
    EXPECT_EQ(window_of(o.casters[1]), 3);
    EXPECT_EQ(window_of(o.casters[2]), 0);

    cast_demon_spark(t.world(), 400, 300, colours::red);
    double armour = 9;
    for (const char* caster : o.casters) {
      for (int hit = 0; hit < 3; ++hit) {
        if (armour == 1) break;
        shoot(actor(caster));
        EXPECT_EQ(boss.superarmor, --armour) << caster;
      }
    }
    EXPECT_EQ(message(), "Bosses creating Demonic link!");
    shoot(actor(o.casters[2]));
    EXPECT_EQ(message(), "You break Demonic link.");
    EXPECT_EQ(boss.bossatk, 0);
    EXPECT_EQ(boss.superarmor, 9);
    EXPECT_EQ(boss.alarm[enemy::charging], 0);
    EXPECT_EQ(count("demonatkobj"), 0);
    EXPECT_EQ(count("laserbeamobj"), 0);
  }
}

TEST_F(DemonicLink, AHitOutOfTurnLetsTheArmourClimbBack) {
  enemy& boss = demon();
  start(1);
  shoot(actor("luciferobj"));  // out of turn at full armour
  EXPECT_EQ(boss.superarmor, 9);
  for (int i = 0; i < 3; ++i) shoot(boss);
  EXPECT_EQ(boss.superarmor, 6);
  shoot(boss);  // a fourth on the first caster
  EXPECT_EQ(boss.superarmor, 7);
  shoot(actor("luciferobj"));  // not yet Lucifer's turn
  EXPECT_EQ(boss.superarmor, 8);
}

TEST_F(DemonicLink, ALinkLeftAloneFormsAfterTwelveHundredFramesAndFiresAtTheGate) {
  enemy& boss = demon();
  start(1);
  int frames = 0;
  while (message() != "Demonic Link is formed!" && frames < 1300) {
    t.steps(1);
    ++frames;
    if (frames == 300) {
      EXPECT_EQ(count("demonatkobj"), 3);  // the boss's, Lucifer's, Dracula's
    }
  }
  EXPECT_EQ(frames, 1200);
  EXPECT_EQ(boss.bossatk, 0);
  EXPECT_EQ(boss.superarmor, 9);
  EXPECT_EQ(count("demonatkobj"), 0);
  EXPECT_EQ(count("laserbeamobj"), 1);
}

TEST_F(DemonicLink, SparksTakeTheirCastersColourFromTheirNextFrame) {
  demon();
  start(2);  // Lucifer first, at 100 frames
  t.steps(100);
  ASSERT_EQ(count("demonatkobj"), 1);
  EXPECT_EQ(t->first("demonatkobj")->image_blend, colours::white);
  t.steps(1);
  EXPECT_EQ(t->first("demonatkobj")->image_blend, colours::green);
  // Dracula's spark gives every spark its colour to take; the first has taken its own already.
  t.steps(101);
  ASSERT_EQ(count("demonatkobj"), 2);
  const auto sparks = t->all("demonatkobj");
  EXPECT_EQ(sparks[0]->image_blend, colours::green);
  EXPECT_EQ(static_cast<demonatkobj*>(sparks[0])->ccolor, colours::black);
  EXPECT_EQ(sparks[1]->image_blend, colours::black);
}

TEST_F(DemonicLink, CompanionHitsTakeTheCannonsDamageFromTheBossFiveTimesInTheFirstWindow) {
  enemy& boss = demon();
  start(3);  // Dracula 6, Blood Demon 3, Lucifer 0
  struct Case { const char* kind; double lost; };
  for (const Case& c : {Case{"draculaobj", 50}, Case{"luciferobj", 10}}) {
    SCOPED_TRACE(c.kind);
    const double before = boss.hitpoints;
    shoot(actor(c.kind));
    EXPECT_EQ(before - boss.hitpoints, c.lost);
  }
  // With no boss a hit on a companion changes nothing, and the companion stays.
  boss.destroy();
  EXPECT_EQ(count("draculaobj") + count("luciferobj"), 0);  // the boss takes them with it
  EXPECT_EQ(count("follow1obj") + count("follow2obj"), 0);
  EXPECT_EQ(count("follow3obj"), 1);
}

TEST_F(DemonicLink, AimPointsJumpAboutTheirAreasEveryPeriod) {
  demon();
  Object& left = actor("follow1obj");
  Object& right = actor("follow2obj");
  for (int period = 0; period < 20; ++period) {
    t.steps(100);
    EXPECT_TRUE(left.x >= 50 && left.x < 350 && left.y >= 200 && left.y < 350) << left.x << "," << left.y;
    EXPECT_TRUE(right.x >= 400 && right.x < 700 && right.y >= 200 && right.y < 350) << right.x << "," << right.y;
  }
}

// Many companions share a spot (those made in one frame never part), and each still takes the
// step worked out from its own place: one a hair's breadth away takes its own, not its
// neighbour's.
TEST_F(DemonicLink, EachCompanionDriftsTowardsItsAimFromWhereItStandsThoughOthersShareItsSpot) {
  demon();
  const double across = std::nextafter(300.0, 400.0), down = std::nextafter(250.0, 300.0);
  struct Case { const char* kind; double x, y; };
  const std::array<Case, 8> cases{{{"draculaobj", 300, 250}, {"draculaobj", 300, 250},
                                   {"draculaobj", 300, down}, {"draculaobj", across, 250},
                                   {"draculaobj", 300, 250}, {"luciferobj", 300, 250},
                                   {"luciferobj", 120, 330}, {"luciferobj", 300, down}}};
  for (const Case& c : cases) {
    const auto wanted = std::ranges::count_if(cases, [&](const Case& o) { return std::string(o.kind) == c.kind; });
    while (t->count(c.kind) < wanted) t->make_by_name(c.kind, 0, 0);
  }
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    const auto draculas = t->all("draculaobj"), lucifers = t->all("luciferobj");
    ASSERT_EQ(draculas.size() + lucifers.size(), cases.size());
    std::vector<Object*> companions;
    std::size_t d = 0, l = 0;
    for (const Case& c : cases) {
      Object* o = std::string(c.kind) == "draculaobj" ? draculas[d++] : lucifers[l++];
      o->jump_to(c.x, c.y);
      companions.push_back(o);
    }
    t.steps(1);
    for (std::size_t i = 0; i < cases.size(); ++i) {
      SCOPED_TRACE(i);
      const Object& aim = *t->first(std::string(cases[i].kind) == "draculaobj" ? "follow1obj" : "follow2obj");
      StandIn plain(t.world(), "plain");
      plain.jump_to(cases[i].x, cases[i].y);
      plain.move_towards_point(aim.x, aim.y, DemonCompanion::kSpeed);
      const Object& o = *companions[i];
      EXPECT_EQ(std::bit_cast<std::uint64_t>(o.direction()), std::bit_cast<std::uint64_t>(plain.direction()));
      EXPECT_EQ(std::bit_cast<std::uint64_t>(o.hspeed()), std::bit_cast<std::uint64_t>(plain.hspeed()));
      EXPECT_EQ(std::bit_cast<std::uint64_t>(o.vspeed()), std::bit_cast<std::uint64_t>(plain.vspeed()));
      EXPECT_EQ(o.speed(), DemonCompanion::kSpeed);
      EXPECT_EQ(o.x, cases[i].x + plain.hspeed());
      EXPECT_EQ(o.y, cases[i].y + plain.vspeed());
    }
  }
}

// The companions' and guns' boss: the oldest living cloud of its kind, whatever stands before it.
TEST_F(LaterBosses, TheBossIsTheOldestLivingCloudOfItsKind) {
  enemy& other = standing(12, 100);
  enemy& first = standing(10, 100);
  standing(12, 100);
  enemy& second = standing(10, 100);
  EXPECT_EQ(boss_of(t.world(), 10), &first);
  EXPECT_EQ(boss_of(t.world(), 12), &other);
  first.destroy();  // gone at once, though its place is swept only at the frame's end
  EXPECT_EQ(boss_of(t.world(), 10), &second);
  second.destroy();
  EXPECT_EQ(boss_of(t.world(), 10), nullptr);
  EXPECT_EQ(boss_of(t.world(), 11), nullptr);
}

// --- the God of Cloud -------------------------------------------------------------------------

TEST(GodOfCloud, AFurtherOrbsChanceGrowsAsTheHpFallsAndStaysInsideZeroToOne) {
  struct Case { double hp, chance; };
  for (const Case& c : {Case{2000000, 0.5 / 2200}, Case{1000000, 0.5 / 1200}, Case{100000, 0.5 / 300},
                        Case{0, 0.5 / 200}, Case{-199999, 0.5 / 200}, Case{-1e9, 0.5 / 200},
                        Case{std::nan(""), 0.5 / 200}}) {
    SCOPED_TRACE(c.hp);
    EXPECT_DOUBLE_EQ(further_orb_chance(c.hp), c.chance);
  }
}

class FinalBoss : public LaterBosses {
 protected:
  enemy& god() {
    state.level = 100;
    return standing(50, 2000000, 300, 240);
  }
};

TEST_F(FinalBoss, ReleasesAnOrbNowAndThenWhileNoneStandsAndFurtherOnesByItsHp) {
  enemy& boss = god();
  // The cloud cue, the lone orb's chance, then the further orb's real below 1.
  const double p = further_orb_chance(boss.hitpoints);
  EXPECT_EQ(frame({kMiss, kMiss, p * 1.01}), (std::vector<double>{60, 500}));
  EXPECT_EQ(count("godatk1"), 0);
  frame({kMiss, kMiss, p * 0.99});
  EXPECT_EQ(count("godatk1"), 1);
  // With an orb standing only the further chance is drawn.
  EXPECT_EQ(frame({kMiss, p * 0.99}), std::vector<double>{60});
  EXPECT_EQ(count("godatk1"), 2);
  boss.hitpoints = -5e6;  // below 0 the chance stays the one of 0 HP
  frame({kMiss, 0.5 / 200 * 1.01});
  EXPECT_EQ(count("godatk1"), 2);
}

TEST_F(FinalBoss, GlidesATenthOfTheWayToItsRoamingPointEachFrameAndNeverTouchesTheGate) {
  enemy& boss = god();
  Object& aim = *t->first("follow4obj");
  aim.jump_to(400, 340);
  Object& gate = t->create<GateStandIn>(350, 290);
  state.mainlife = 20;
  t.steps(1);
  EXPECT_NEAR(boss.x, 310, 1e-9);
  EXPECT_NEAR(boss.y, 250, 1e-9);
  t.steps(80);
  EXPECT_NEAR(boss.x, 400, 0.1);
  EXPECT_EQ(state.mainlife, 20);
  EXPECT_EQ(count("enemy"), 1);
  EXPECT_EQ(gate.alarm[0], 0);
}

TEST_F(FinalBoss, AnOrbsHitsBringItDownToThreeThenUpAgainAndItBurstsIntoOneShotMoreThanItsHp) {
  struct Case { int hits; int shots; };
  for (const Case& c : {Case{0, 16}, Case{12, 4}, Case{13, 5}, Case{24, 16}, Case{30, 16}}) {
    SCOPED_TRACE(c.hits);
    t->each("godatk2", [](Object& o) { o.destroy(); });
    auto& orb = t->create<godatk1>(400, 300);
    EXPECT_EQ(orb.alarm[godatk1::burst], 1000);
    for (int i = 0; i < c.hits; ++i) shoot(orb);
    EXPECT_EQ(orb.reversed, c.hits > 12);
    orb.alarm[godatk1::burst] = 1;
    t.steps(1);
    EXPECT_EQ(count("godatk1"), 0);
    EXPECT_EQ(count("godatk2"), c.shots);
  }
}

TEST_F(FinalBoss, AnOrbShotOfItsOrbsColourTakesElevenAtTheGateAnyOtherOne) {
  auto& orb = t->create<godatk1>(100, 100);
  orb.colour = colours::red;
  struct Case { double colour_draw; double damage; };
  for (const Case& c : {Case{1, 11}, Case{0, 1}, Case{2, 1}}) {
    t.random.clear();
    t.random.push(c.colour_draw);
    auto& shot = t->create<godatk2>(100, 100);
    EXPECT_EQ(shot.colour, kGodColours[static_cast<std::size_t>(c.colour_draw)]);
    EXPECT_EQ(shot.gate_damage, c.damage);
    shot.destroy();
  }

  // A matching shot at a gate of 5 starts the defeat.
  state.mainlife = 5;
  Object& gate = t->create<GateStandIn>(400, 400);
  t.random.push(1);
  t->create<godatk2>(400, 400);
  t.steps(1);
  EXPECT_EQ(state.mainlife, -6);
  EXPECT_EQ(gate.alarm[0], 1);
  EXPECT_EQ(count("godatk2"), 0);

  // A shot hit by the cannon is gone and takes nothing.
  state.mainlife = 20;
  auto& shot = t->create<godatk2>(600, 600);
  shot.set_speed(0);
  shoot(shot);
  EXPECT_EQ(count("godatk2"), 0);
  EXPECT_EQ(state.mainlife, 20);
}

TEST_F(FinalBoss, AnOrbShotTurnsAtTheFieldBorderTowardsTheGate) {
  t->create<GateStandIn>(400, 400);
  auto& shot = t->create<godatk2>(5, 300);
  t.steps(1);
  EXPECT_DOUBLE_EQ(shot.speed(), godatk2::kToGateSpeed);
  // From where it touched the border, (5, 300), to the gate at (400, 400).
  EXPECT_NEAR(shot.direction(), 360 - std::atan2(100, 395) * 180 / std::acos(-1.0), 1e-6);
}

}  // namespace
}  // namespace fg
