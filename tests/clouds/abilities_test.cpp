// The abilities of worlds 1 to 5, frame by frame: the bosses' trigger windows and chances, a
// skill broken by hits and started again, the Giant Baby's summons, the Sensei's illusions, and
// the healers', protectors' and throwers' casts. Chances are answered by scripted values, and
// the bound each value was drawn for is checked.
#include <string>
#include <vector>

#include "battle/enemycreator1.hpp"
#include "cloud_fixture.hpp"
#include "clouds/cannon_hit.hpp"
#include "clouds/dojo_objects.hpp"
#include "clouds/elf_objects.hpp"
#include "clouds/typhoons.hpp"

namespace fg {
namespace {

using testing::CloudField;
using testing::kHit;
using testing::kMiss;

class Abilities : public CloudField {
 protected:
  Abilities() {
    state.damage = 1;
    state.crirate = -1;
  }
  // A cloud of `kind` standing still at (400, 200) with `hp`.
  enemy& standing(int kind, double hp) {
    enemy& e = make(kind, 400, 200);
    e.path_end();
    e.hitpoints = hp;
    return e;
  }
  void shoot_at(const Object& o) { CloudField::shoot_at(o.x, o.y); }
  // Every cloud and every object the skills leave, gone.
  void clear_field() {
    t->each("enemy", [](Object& o) { o.destroy(); });
    for (const char* kind : {"tombobj", "tombobj2", "tombbossobj", "senseiillusionobj", "senseifakerillusionobj",
                             "eclipseobj", "elfcrescent2", "typhoonobj", "typhoonobj2",
                             // what removals leave that draws chances of its own
                             "soullootobj", "bagobj", "stoneloot1", "shakingscreenobj"}) {
      t->each(kind, [](Object& o) { o.destroy(); });
    }
    state.unsaved.ginfotext.clear();
  }
  const std::string& message() const { return state.unsaved.ginfotext; }
};

struct Skill {
  int kind;
  double low, high;   // trigger A, both bounds included
  double one_in;      // trigger B
  const char* message;
};
constexpr Skill kSkills[] = {
    {5, 270, 300, 401, "Boss is summoning cloud..."},
    {10, 500, 600, 401, "Boss casting illusion..."},
    {15, 300, 450, 2001, "Boss summoning tomb..."},
    {20, 1100, 1200, 501, "Boss creating Eclipse..."},
    {25, 1400, 1600, 501, "Boss charging typhoon..."},
};
constexpr double kCueBound = 15;  // each boss's cue first: 1 in 16

TEST_F(Abilities, EachBossStartsItsSkillInsideItsHpWindowBothBoundsIncludedOrByItsChance) {
  for (const Skill& s : kSkills) {
    SCOPED_TRACE(s.kind);
    for (double hp : {s.low, s.high}) {
      SCOPED_TRACE(hp);
      clear_field();
      enemy& boss = standing(s.kind, hp);
      // The window starts it without a chance drawn for the trigger.
      EXPECT_EQ(frame({kMiss}), std::vector<double>{kCueBound});
      EXPECT_EQ(boss.bossatk, 1);
      EXPECT_EQ(message(), s.message);
    }
    for (double hp : {s.low - 0.01, s.high + 0.01}) {
      SCOPED_TRACE(hp);
      clear_field();
      enemy& boss = standing(s.kind, hp);
      EXPECT_EQ(frame({kMiss, kMiss}), (std::vector<double>{kCueBound, s.one_in - 1}));
      EXPECT_EQ(boss.bossatk, 0);
      EXPECT_EQ(message(), "");
      // Trigger B: the chance met.
      EXPECT_EQ(frame({kMiss, kHit}), (std::vector<double>{kCueBound, s.one_in - 1}));
      EXPECT_EQ(boss.bossatk, 1);
      EXPECT_EQ(message(), s.message);
    }
  }
}

TEST_F(Abilities, ARunningSkillOrAStandingBladeOrTyphoonHoldsBothTriggers) {
  enemy& rider = standing(20, 1150);
  rider.bossatk = 1;
  rider.superarmor = 10;
  t->create<elfcrescent2>(100, 300);
  frame({kMiss, kMiss, kMiss});
  EXPECT_EQ(count("eclipseobj"), 0);  // no new eclipse while the skill runs
  rider.bossatk = 0;
  // A blade stands: neither the window nor the chance calls an eclipse, and the hits miss.
  EXPECT_EQ(frame({kMiss, kHit}), std::vector<double>{kCueBound});
  EXPECT_EQ(rider.bossatk, 0);
  EXPECT_EQ(rider.miss, 1);

  clear_field();
  // The typhoon draws its smoke first, then the boss its cue; no trigger draws.
  t->create<typhoonobj>(300, 300, 100.0);
  enemy& zorrik = standing(25, 1500);
  EXPECT_EQ(frame({kMiss, kMiss, kHit}), (std::vector<double>{29, kCueBound}));
  EXPECT_EQ(zorrik.bossatk, 0);
}

// A big hit from above the window to below it never fires trigger A; the chance still can.
TEST_F(Abilities, AnHpJumpPastTheWindowLeavesOnlyTheChance) {
  enemy& lord = standing(15, 460);
  frame({kMiss, kMiss});
  lord.hitpoints = 290;
  EXPECT_EQ(frame({kMiss, kMiss}).size(), 2u);
  EXPECT_EQ(lord.bossatk, 0);
}

TEST_F(Abilities, AHellLordSkillBrokenByFiveCannonHitsStartsAgainInTheNextFrame) {
  enemy& lord = standing(15, 400);
  // The cue, the summoned tomb's place, and no skeleton tomb in this frame.
  frame({kMiss, 300, 300, kMiss});
  ASSERT_EQ(lord.bossatk, 1);
  EXPECT_EQ(t->first("tombobj2")->x, 350);
  EXPECT_EQ(count("tombobj2"), 1);
  for (int hit = 1; hit <= 5; ++hit) {
    SCOPED_TRACE(hit);
    EXPECT_EQ(lord.bossatk, 1);
    const double before = lord.hitpoints;
    resolve_cannon_hit(lord);
    EXPECT_LT(lord.hitpoints, before);  // every hit lands, the breaking one too
  }
  EXPECT_EQ(lord.bossatk, 0);
  EXPECT_EQ(lord.superarmor, 5);
  EXPECT_EQ(message(), "You break boss SuperArmor#& stop boss summoning.");
  // Still inside its window: the skill and a new summoned tomb come back at once.
  frame({kMiss, 300, 300, kMiss});
  EXPECT_EQ(lord.bossatk, 1);
  EXPECT_EQ(count("tombobj2"), 2);
  EXPECT_EQ(message(), "Boss summoning tomb...");
  // While it runs, one in 2001 a frame raises a skeleton tomb.
  EXPECT_EQ(frame({kMiss, kHit}), (std::vector<double>{kCueBound, 2000}));
  EXPECT_EQ(count("tombobj"), 1);
}

TEST_F(Abilities, ASummoningGiantBabyKeepsItsChosenBabyCounterAtTwoUntilFiveHitsBreakIt) {
  state.level = 91;  // a day with a roster of one Giant Baby
  enemycreator1& controller = t->create<enemycreator1>(0, 0);
  controller.counter(5) = 0;
  controller.alarm[enemycreator1::spawn] = 0;
  enemy& baby = standing(5, 280);
  // bosssummon 2: the Crying Babies' counter.
  frame({kMiss, 2});
  ASSERT_EQ(baby.bossatk, 1);
  EXPECT_EQ(baby.bosssummon, 2);
  EXPECT_EQ(controller.alarm[enemycreator1::spawn], 30);
  EXPECT_EQ(controller.counter(2), 2);
  controller.counter(2) = 0;
  frame({kMiss});
  EXPECT_EQ(controller.counter(2), 2);
  for (int counter : {1, 3, 4}) EXPECT_EQ(controller.counter(counter), 0) << counter;

  baby.hitpoints = 400;  // out of its window, so it does not start again
  for (int hit = 0; hit < 5; ++hit) resolve_cannon_hit(baby);
  EXPECT_EQ(baby.bossatk, 0);
  controller.counter(2) = 0;
  frame({kMiss, kMiss});
  EXPECT_EQ(controller.counter(2), 0);
}

TEST_F(Abilities, TheSenseiIllusionsBreakOnTheFifthShotAtTheRealOneAndFakesHealTheSensei) {
  enemy& other = make(6, 700, 300);  // an older cloud: the illusions still belong to the Sensei
  other.path_end();
  enemycreator1& controller = t->create<enemycreator1>(0, 0);
  controller.alarm[enemycreator1::spawn] = 0;
  enemy& sensei = standing(10, 700);
  frame({kMiss, kHit});
  ASSERT_EQ(sensei.bossatk, 1);
  EXPECT_EQ(controller.alarm[enemycreator1::spawn], 30);  // trigger B also hurries the spawns
  EXPECT_EQ(count("senseiillusionobj"), 1);
  ASSERT_EQ(count("senseifakerillusionobj"), 5);
  EXPECT_EQ(sensei.miss, 1);
  double spread = 80;
  for (Object* o : t->all("senseifakerillusionobj")) {
    const double a = o->image_alpha;
    EXPECT_TRUE(a > 0.29 && a < 0.81) << a;
    EXPECT_TRUE(o->x >= 50 && o->x < 750 && o->y >= 200 && o->y < 900);
    o->jump_to(spread, 850);  // apart from each other and from the clouds
    spread += 100;
  }
  t->first("senseiillusionobj")->jump_to(700, 600);

  // A fake heals its Sensei by a half while below its maximum, and lets the shot pass.
  Object& fake = *t->first("senseifakerillusionobj");
  shoot_at(fake);
  EXPECT_DOUBLE_EQ(sensei.hitpoints, 700.5);
  EXPECT_EQ(other.hitpoints, 20);
  EXPECT_EQ(count("senseifakerillusionobj"), 5);

  Object& real = *t->first("senseiillusionobj");
  for (int shot = 1; shot <= 4; ++shot) shoot_at(real);
  EXPECT_EQ(sensei.superarmor, 1);
  EXPECT_EQ(other.superarmor, 0);
  EXPECT_EQ(count("senseiillusionobj"), 1);
  shoot_at(real);
  EXPECT_EQ(count("senseiillusionobj"), 0);
  EXPECT_EQ(count("senseifakerillusionobj"), 0);
  EXPECT_EQ(message(), "You broke boss SuperArmor#& stop boss illusion.");

  // The Sensei's next cannon hit ends the skill and lands; then it may cast again.
  sensei.hitpoints = 700;
  resolve_cannon_hit(sensei);
  EXPECT_LT(sensei.hitpoints, 700);
  EXPECT_EQ(sensei.bossatk, 0);
  EXPECT_EQ(sensei.superarmor, 5);
  frame({kMiss, kHit});
  EXPECT_EQ(sensei.bossatk, 1);
  EXPECT_EQ(count("senseiillusionobj"), 1);
}

TEST_F(Abilities, TheMoonRiderCallsTheEclipseThenBladesTheFasterTheLowerItsHp) {
  enemy& rider = standing(20, 1150);
  frame({kMiss, kMiss});  // the cue, and no blade in the start frame
  ASSERT_EQ(count("eclipseobj"), 1);
  EXPECT_EQ(count("elfcrescent2"), 0);
  EXPECT_EQ(t->first("eclipseobj")->y, t->view().top);
  // The blade draw: a whole number from 0 to 30 + HP / 33.
  rider.hitpoints = 1155;
  std::vector<double> asked = frame({kMiss, kHit});
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_DOUBLE_EQ(asked[1], 30 + 1155.0 / 33);
  EXPECT_EQ(count("elfcrescent2"), 1);
  // Day 94 adds a blade one in 91.
  state.level = 94;
  asked = frame({kMiss, kMiss, kHit});
  EXPECT_EQ(asked.back(), 90);
  EXPECT_EQ(count("elfcrescent2"), 2);
}

TEST_F(Abilities, TyphoonZorrikChargesTwoAFrameFromZero) {
  enemy& zorrik = standing(25, 1500);
  zorrik.typhoontime = 77;
  frame({kMiss});
  EXPECT_EQ(zorrik.typhoontime, 2);  // its start frame charges too
  frame({kMiss});
  EXPECT_EQ(zorrik.typhoontime, 4);
}

TEST_F(Abilities, TheBabiesShowTheirCuesAndTheCryingBabyHealsItself) {
  // A Baby Clouds below 11 HP shows no puff and draws nothing.
  standing(1, 10);
  EXPECT_TRUE(frame({kHit}).empty());
  clear_field();
  standing(1, 11).max_hitpoints = 11;  // a day's raise lifts it over the mark
  EXPECT_EQ(frame({kHit}), std::vector<double>{15});
  clear_field();

  // The Crying Baby: its heal's chance first, then its puff while at 21 or more.
  enemy& crying = standing(2, 15);
  crying.max_hitpoints = 20;
  EXPECT_EQ(frame({kHit}).front(), 25);
  EXPECT_DOUBLE_EQ(crying.hitpoints, 15.5);
  frame({kMiss});
  EXPECT_DOUBLE_EQ(crying.hitpoints, 15.5);
  crying.hitpoints = 20;
  frame({kHit});
  EXPECT_DOUBLE_EQ(crying.hitpoints, 20);  // at its maximum it heals no more
  clear_field();

  // The Angry Baby always draws its red puff, and its yellow one from 21 HP.
  standing(3, 20);
  EXPECT_EQ(frame({kMiss, kMiss}).size(), 1u);
}

TEST_F(Abilities, TheNinjaComesBackAndTheGhostFadesAway) {
  enemy& ninja = standing(8, 50);
  ninja.image_alpha = 0.5;
  t.steps(10);
  EXPECT_NEAR(ninja.image_alpha, 0.53, 1e-9);
  ninja.image_alpha = 1;
  t.steps(1);
  EXPECT_EQ(ninja.image_alpha, 1);

  enemy& ghost = standing(12, 40);
  EXPECT_DOUBLE_EQ(ghost.image_alpha, 0.4);
  t.steps(100);
  EXPECT_LE(ghost.image_alpha, 0.1 + 1e-9);
  EXPECT_GT(ghost.image_alpha, 0.09 - 1e-9);
}

TEST_F(Abilities, TheDojoMastersSmokeMakesEveryCloudMissEveryFrame) {
  enemy& student = standing(6, 20);
  standing(9, 100);
  student.miss = 0;
  t.steps(1);
  EXPECT_EQ(student.miss, 1);
  EXPECT_EQ(count("smokescreeneffect"), 1);
}

TEST_F(Abilities, TheElvesCastTheirAreasAndSabres) {
  struct Case {
    int kind;
    double one_in;
    const char* object;
    int made;
    const char* message;
  };
  for (const Case& c : {Case{17, 1501, "healingeffect", 2, "Druid form healing wave..."},
                        Case{18, 1501, "defenseeffect", 2, "Treant creates protector..."},
                        Case{19, 301, "elfcrescent", 1, ""}}) {
    SCOPED_TRACE(c.kind);
    clear_field();
    for (const char* kind : {"healingeffect", "defenseeffect", "elfcrescent"}) {
      t->each(kind, [](Object& o) { o.destroy(); });
    }
    enemy& caster = standing(c.kind, 50);
    EXPECT_EQ(frame({kMiss}), std::vector<double>{c.one_in - 1});
    EXPECT_EQ(count(c.object), 0);
    frame({kHit});
    EXPECT_EQ(count(c.object), c.made);
    EXPECT_EQ(message(), c.message);
    // One of them at the caster, the other at a random point of the field.
    bool at_caster = false;
    for (Object* o : t->all(c.object)) at_caster = at_caster || (o->xstart == caster.x && o->ystart == caster.y);
    EXPECT_TRUE(at_caster);
  }
}

}  // namespace
}  // namespace fg
