// A cloud's hit by a sheep shot: the element effect by the shot's tint and the sheep's level,
// the talent step, the miss, the damage number and the kill, with a scripted random source.
#include <functional>
#include <string>
#include <vector>

#include "cloud_fixture.hpp"
#include "clouds/sheep_hit.hpp"
#include "sheep/firebullet.hpp"
#include "sheep/sheep_catalog.hpp"
#include "sheep/sheepbase.hpp"

namespace fg {
namespace {

using testing::CloudField;
using testing::GateStandIn;

// Each test sets a sheep's level or talent in the state, puts a cloud and a shot of that sheep's
// base on the field, queues the random draws and resolves the hit. Most tests call
// resolve_sheep_shot_hit directly, so no frame runs before the checks; the last two let frames
// run, so that the touch itself brings the hit about. Draws are taken in the order queued, the
// element's before the talent's. The state outlives a table row, so rows set again what they
// depend on.
class SheepHit : public CloudField {
 protected:
  // The expected losses are worked from these two numbers: a legend shot at level 1 takes 10 x 0.5
  // = 5 HP, and a fire draw of 10 still counts as critical because it does not exceed crirate.
  SheepHit() {
    add_sheep_catalog(t.catalog);
    state.damage = 10;
    state.crirate = 10;
  }
  // A cloud of 1000 HP at (400, 200), off the road so that it stays there, with a path speed of
  // its own walking speed; and a shot of base `base` in `tint` on it.
  enemy& target() {
    enemy& e = make(1, 400, 200);
    e.path_end();
    e.jump_to(400, 200);
    // Enough HP that no row kills the cloud by accident, so 1000 minus what is left is the damage
    // of the hit.
    e.hitpoints = e.max_hitpoints = 1000;
    // The speed must not be 0: ice leaves a standing cloud alone, and the Stunner rows tell their
    // result by whether the speed became 0.
    e.path_speed = e.e1speed;
    return e;
  }
  firebullet& shot(int base, Colour tint, double x = 400, double y = 200) {
    firebullet& s = t->create<firebullet>(x, y, base);
    // The element is read from the tint, so it is written by hand; a directly resolved hit gives
    // the shot no frame in which to take its own colour.
    s.image_blend = tint;
    return s;
  }
};

TEST_F(SheepHit, ElementEffectsByTintAndLevel) {
  struct Case {
    const char* what;
    Colour tint;
    double level;
    std::vector<double> draws;
    double hp_lost;
    double gold_gained;
  };
  // A critical adds (9 + L) percent of the damage to fire's 1 HP: at level 1 that is 1 + 1 = 2, at
  // level 6 it is 1 + 1.5 = 2.5. Legend takes 0.48 + L / 50 of the damage, which gives 0.5 at
  // level 1 and 0.68 at level 10. Gold takes no HP and pays 1 when the draw is at most 9 + L, so
  // at level 3 a draw of 12 pays and 13 does not.
  for (const Case& c : {
           Case{"fire, no critical", colours::red, 1, {11}, 1, 0},
           Case{"fire, critical at crirate", colours::red, 1, {10}, 1 + 10 * 10.0 / 100, 0},
           Case{"fire, critical at level 6", colours::red, 6, {0}, 1 + 10 * 15.0 / 100, 0},
           Case{"legend level 1", colours::green, 1, {}, 10 * 0.5, 0},
           Case{"legend level 10", colours::green, 10, {}, 10 * 0.68, 0},
           Case{"gold at 9 + L", colours::yellow, 3, {12}, 0, 1},
           Case{"gold above", colours::yellow, 3, {13}, 0, 0},
           Case{"white: no element", colours::white, 5, {}, 0, 0},
           Case{"grey: no element", colours::grey, 5, {}, 0, 0},
       }) {
    SCOPED_TRACE(c.what);
    state.sheep(2).level = c.level;
    state.gold = 0;
    enemy& e = target();
    shot(2, c.tint);
    for (double d : c.draws) t.random.push(d);
    resolve_sheep_shot_hit(e, 2);
    EXPECT_NEAR(1000 - e.hitpoints, c.hp_lost, 1e-9);
    EXPECT_EQ(state.gold, c.gold_gained);
    // A draw still waiting would mean that a roll the row counts on was never made.
    EXPECT_EQ(t.random.pending(), 0u);
    e.destroy();
    // A shot left here would be the first of its kind in the next row and would lend that row its
    // tint.
    t->each("firebullet2", [](Object& o) { o.destroy(); });
    t.steps(1);
  }
}

TEST_F(SheepHit, IceSlowsAMovingUntintedCloudUnlessTheCannonsIceIsUp) {
  struct Case { const char* what; double level; double mcolor; bool moving; double cannon_ice; bool slowed; };
  for (const Case& c : {Case{"level 1", 1, 0, true, 0, true}, Case{"level 5", 5, 0, true, 0, true},
                        Case{"already tinted", 1, 2, true, 0, false}, Case{"standing still", 1, 0, false, 0, false},
                        Case{"cannon ice", 1, 0, true, 1, false}, Case{"a level no grade reaches", 100, 0, true, 0, true}}) {
    SCOPED_TRACE(c.what);
    state.sheep(4).level = c.level;
    // Written for every row, because the last row needs the cannon's ice switched off again after
    // the row that turns it on.
    state.unsaved.shot.addielement = c.cannon_ice;
    enemy& e = target();
    e.mcolor = c.mcolor;
    if (!c.moving) e.path_speed = 0;
    // Taken after the standing-still row has zeroed the speed, so the check for an unslowed cloud
    // holds for 0 as well.
    const double before = e.path_speed;
    shot(4, colours::blue);
    resolve_sheep_shot_hit(e, 4);
    if (c.slowed) {
      EXPECT_EQ(e.mcolor, 1);
      // Level 1 leaves 0.90 of the walking speed and level 5 leaves 0.86. At level 100 the sum is
      // 0.91 - 1 = -0.09, which the floor turns into 0; without it the cloud would walk backwards.
      EXPECT_DOUBLE_EQ(e.path_speed, e.e1speed * std::max(0.0, 0.91 - c.level / 100));
      EXPECT_GE(e.path_speed, 0);
      EXPECT_EQ(e.alarm[enemy::slowed], 90);
    } else {
      EXPECT_EQ(e.mcolor, c.mcolor);
      EXPECT_EQ(e.path_speed, before);
    }
    e.destroy();
    t->each("firebullet4", [](Object& o) { o.destroy(); });
  }
}

TEST_F(SheepHit, DarkPoisonsForThirtyFramesPerDarkLevel) {
  state.darksheep = 3;
  enemy& e = target();
  shot(7, colours::black);
  resolve_sheep_shot_hit(e, 7);
  EXPECT_EQ(e.poison2, 1);
  // This is the same tint that keeps ice from slowing a cloud in the test above.
  EXPECT_EQ(e.mcolor, 2);
  // Three dark levels at 30 frames each.
  EXPECT_EQ(e.alarm[enemy::poisoned], 90);
  EXPECT_EQ(e.hitpoints, 1000);  // the poison's damage comes frame by frame
}

TEST_F(SheepHit, TheFirstShotOfTheKindGivesTheElement) {
  state.sheep(1).level = 1;
  enemy& e = target();
  shot(1, colours::green, 100, 100);  // passed the flying sheep
  shot(1, colours::red);
  t.random.push(100);  // no talent roll is drawn; a critical roll would take this
  resolve_sheep_shot_hit(e, 1);
  // Legend takes 10 x 0.5 = 5. Fire with this draw would take only 1, so the loss tells which of
  // the two shots gave the element.
  EXPECT_NEAR(1000 - e.hitpoints, 5, 1e-9);  // legend, not fire
}

TEST_F(SheepHit, AMissAppliesNothingAndRecordsNoLoss) {
  state.sheep(3).talent = 1;  // Damager, which never needs a roll
  // Damager would take 3 x 5 = 15 HP here, so the miss has to drop the talent's damage as well as
  // the element's.
  state.sheep(3).talentlevel = 5;
  enemy& e = target();
  e.miss = 1;
  shot(3, colours::green);
  resolve_sheep_shot_hit(e, 3);
  EXPECT_EQ(e.hitpoints, 1000);
  // The miss is not used up by the hit; the cloud stays able to miss the next one.
  EXPECT_EQ(e.miss, 1);
  EXPECT_EQ(count("showmissobj"), 1);
  ASSERT_EQ(count("showdmgobj"), 1);
  // The damage number is still made on a miss, but it shows 0.
  EXPECT_EQ(t->first_as<showdmgobj>("showdmgobj")->newhitpoint, 0);
}

TEST_F(SheepHit, OneDamageNumberAndAKillBelowOneHP) {
  enemy& e = target();
  e.hitpoints = 5.5;
  shot(5, colours::green);  // 10 x 0.5 = 5: leaves 0.5
  state.gold = 0;
  resolve_sheep_shot_hit(e, 5);
  // A sheep shot kills a cloud left with less than 1 HP, although 0.5 is still above 0. A tower
  // hit leaves such a cloud alive.
  EXPECT_FALSE(e.alive());
  EXPECT_EQ(count("gore1"), 4);
  EXPECT_EQ(count("blood_pool"), 1);
  EXPECT_EQ(state.gold, 2);
  ASSERT_EQ(count("showdmgobj"), 1);
  // The number shows the damage dealt, 5, and not the 5.5 HP the cloud had.
  EXPECT_DOUBLE_EQ(t->first_as<showdmgobj>("showdmgobj")->newhitpoint, 5);
  EXPECT_EQ(state.unsaved.dmgelement, 0);
}

TEST_F(SheepHit, TalentStep) {
  struct Case {
    const char* what;
    double talent, talentlevel;
    std::vector<double> draws;
    std::function<void(enemy&)> before;
    std::function<void(enemy&)> expect;
  };
  const auto no_change = [](enemy& e) { EXPECT_EQ(e.hitpoints, 1000); };
  // Rolls succeed up to and including their limit. DeathBlow's is 3T, so at talent level 2 a draw
  // of 6 takes 20 HP and 7 takes nothing; the balloon's is 4 at the same level, so 5 brings none.
  // Damager needs no roll and takes 3 HP a level, 9 at level 3.
  for (const Case& c : std::vector<Case>{
           {"none", 0, 0, {}, nullptr, no_change},
           {"Damager", 1, 3, {}, nullptr, [](enemy& e) { EXPECT_EQ(e.hitpoints, 991); }},
           {"Slayer", 7, 2, {}, nullptr, [](enemy& e) { EXPECT_DOUBLE_EQ(e.hitpoints, 999); }},
           {"DeathBlow at 3T", 5, 2, {6}, nullptr, [](enemy& e) { EXPECT_EQ(e.hitpoints, 980); }},
           {"DeathBlow above", 5, 2, {7}, nullptr, no_change},
           {"Greed", 3, 1, {3}, nullptr, [this](enemy&) { EXPECT_EQ(state.gold, 1); }},
           {"Stunner", 6, 1, {0}, nullptr,
            [](enemy& e) { EXPECT_EQ(e.path_speed, 0); EXPECT_EQ(e.alarm[enemy::stunned], 90); }},
           {"Stunner under the earthquake draws nothing", 6, 5, {}, [](enemy& e) { e.espellstatus = 1; },
            [](enemy& e) { EXPECT_NE(e.path_speed, 0); }},
           {"Scholar", 11, 1, {5}, nullptr, [this](enemy&) { EXPECT_EQ(state.sheep(6).exp, 1); }},
           {"Balloon per thousand", 8, 2, {4}, nullptr, [this](enemy&) { EXPECT_EQ(count("bagobj"), 1); }},
           {"Balloon above", 8, 2, {5}, nullptr, [this](enemy&) { EXPECT_EQ(count("bagobj"), 0); }},
           {"a talent out of the table is none", 40, 3, {}, nullptr, no_change},
       }) {
    SCOPED_TRACE(c.what);
    state.gold = 0;
    // The whole record is replaced, so that the Scholar row counts its 1 experience from 0 and no
    // talent carries over.
    state.sheep(6) = SheepVars{.level = 1, .levelmax = 5, .exp = 0, .expmax = 5, .grade = 1,
                               .talent = c.talent, .talentlevel = c.talentlevel};
    enemy& e = target();
    if (c.before) c.before(e);
    shot(6, colours::white);  // no element, so only the talent draws
    for (double d : c.draws) t.random.push(d);
    resolve_sheep_shot_hit(e, 6);
    c.expect(e);
    EXPECT_EQ(t.random.pending(), 0u);
    e.destroy();
    t->each("firebullet6", [](Object& o) { o.destroy(); });
    // The row after a balloon expects a count of 0, so the balloon has to go.
    t->each("bagobj", [](Object& o) { o.destroy(); });
  }
}

TEST_F(SheepHit, TalentsThatMakeObjectsMakeThemAtTheCloudForNothing) {
  struct Case { double talent, talentlevel, draw; std::vector<std::string> kinds; };
  for (const Case& c : {Case{9, 1, 2, {"stoneloot1"}},
                        Case{10, 1, 1, {"splashstomp1"}},
                        Case{12, 5, 5, {"firespell2", "firespell22"}},
                        Case{13, 1, 0, {"waterspell2"}},
                        Case{14, 1, 0, {"darkspell2"}},
                        Case{15, 1, 0, {"goldspell2"}},
                        Case{16, 1, 0, {"legendspell2"}}}) {
    SCOPED_TRACE(c.kinds.front());
    state.sheep(3).talent = c.talent;
    state.sheep(3).talentlevel = c.talentlevel;
    state.gold = 100;
    // Gold and price are both compared afterwards: an effect brought by a talent must neither
    // charge the player nor make the next cast dearer.
    const double price = state.spellcost(1);
    enemy& e = target();
    shot(3, colours::white);
    t.random.push(c.draw);
    resolve_sheep_shot_hit(e, 3);
    for (const std::string& kind : c.kinds) {
      ASSERT_EQ(count(kind), 1) << kind;
      EXPECT_EQ(t->first(kind)->xstart, 400) << kind;
      EXPECT_EQ(t->first(kind)->ystart, 200) << kind;
      t->each(kind, [](Object& o) { o.destroy(); });
    }
    EXPECT_EQ(state.gold, 100);
    EXPECT_EQ(state.spellcost(1), price);
    e.destroy();
    t->each("firebullet3", [](Object& o) { o.destroy(); });
    t.steps(1);
  }
}

// Unlike the talents above, this one does not start its object at the cloud: a draw of 799 puts it
// at x 999, and a draw of 0 at y -150, above the top edge.
TEST_F(SheepHit, TheMeteorFallsFromAboveTheField) {
  state.sheep(4).talent = 4;
  state.sheep(4).talentlevel = 2;
  enemy& e = target();
  shot(4, colours::white);
  for (double d : {2.0, 799.0, 0.0}) t.random.push(d);  // the roll, then x and y
  resolve_sheep_shot_hit(e, 4);
  ASSERT_EQ(count("legendspell22"), 1);
  EXPECT_NEAR(t->first("legendspell22")->xstart, 999, 1e-9);
  EXPECT_NEAR(t->first("legendspell22")->ystart, -150, 1e-9);
}

TEST_F(SheepHit, HealNeverRaisesTheGateAboveItsMaximum) {
  state.mainlifeupgrade = 1;  // a maximum of 20
  state.sheep(2).talent = 2;
  state.sheep(2).talentlevel = 5;
  struct Case { double before, after; };
  // Talent level 5 heals 1: 18 becomes 19, and 19.5 stops at 20. A gate already at 23 stays there,
  // so the limit holds back the heal but never lowers the gate.
  for (const Case& c : {Case{18, 19}, Case{19.5, 20}, Case{20, 20}, Case{23, 23}}) {
    SCOPED_TRACE(c.before);
    state.mainlife = c.before;
    enemy& e = target();
    shot(2, colours::white);
    t.random.push(0);
    resolve_sheep_shot_hit(e, 2);
    EXPECT_EQ(state.mainlife, c.after);
    e.destroy();
    t->each("firebullet2", [](Object& o) { o.destroy(); });
  }
}

TEST_F(SheepHit, InTheFrameAShotTouchesACloudItHitsOnceAndGoes) {
  state.sheep(8).level = 1;
  enemy& first = target();
  enemy& second = target();  // both under the shot
  firebullet& s = shot(8, colours::green);
  // The id is kept because the shot is gone after the step, when the reference may no longer be
  // used.
  const ObjectId id = s.id();
  t.steps(1);
  // Which of the two clouds takes the hit is left open, so the test checks their sum: one loss of
  // 5, not two.
  EXPECT_NEAR(first.hitpoints + second.hitpoints, 2000 - 5, 1e-9);
  EXPECT_EQ(t->find(id), nullptr);
}

TEST_F(SheepHit, ALegendSheepsShotTakesItsColourFliesAndHitsTheCloud) {
  state.legendsheep = 5;
  state.bspeed = 2;
  state.frate = 300;  // one shot in the test's 22 frames
  t.put("sheepbase9", 6);
  t.put("s9level", 1);
  // The sheep stands 120 below the cloud, so the shot has to fly before it can touch it.
  t->create<sheepbase>(400, 320, 9);
  enemy& e = target();
  t.steps(1);
  ASSERT_EQ(count("firebullet9"), 1);
  const ObjectId id = t->first("firebullet9")->id();
  t.steps(1);
  // The colour is checked one frame after the shot appears, while it is still on its way.
  EXPECT_EQ(t->find(id)->image_blend, colours::green);
  t.steps(20);
  EXPECT_EQ(t->find(id), nullptr);
  EXPECT_NEAR(e.hitpoints, 1000 - 5, 1e-9);  // 10 x (0.48 + 1 / 50)
  EXPECT_EQ(state.sheep(9).exp, 2);
}

}  // namespace
}  // namespace fg
