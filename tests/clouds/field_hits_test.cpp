// A cloud's hits by the objects on the field: the spell effects, the field objects of element
// hits, the element stones and the path markers, each with its numbers; with a scripted random
// source, the singletons that the cannon's element hits make.
#include <functional>
#include <string>

#include "cloud_fixture.hpp"
#include "battle/battle_catalog.hpp"
#include "clouds/cannon_hit.hpp"
#include "clouds/field_hits.hpp"
#include "sheep/element_field.hpp"
#include "sheep/element_stones.hpp"
#include "sheep/sheep_catalog.hpp"
#include "sheep/spell_catalog.hpp"
#include "sheep/spell_effects.hpp"

namespace fg {
namespace {

using testing::CloudField;

// A partner of the kind a row names, with no behaviour of its own.
class Partner final : public Object {
 public:
  // Takes its kind at run time, so one class can stand in for any partner a row names, without
  // that partner's timers or movement.
  Partner(World& w, std::string kind) : Object(w, KindName(std::move(kind))) {}
};

class FieldHits : public CloudField {
 protected:
  // The catalogues and the base damage of 10 are in place before a test makes its first object.
  // Most of the HP numbers below are multiples of that 10.
  FieldHits() {
    add_sheep_catalog(t.catalog);
    add_spell_catalog(t.catalog);
    add_battle_catalog(t.catalog);
    state.damage = 10;
  }
  // A cloud of 1000 HP at (400, 200), off the road, walking at 2 px a frame.
  enemy& target() {
    enemy& e = make(1, 400, 200);
    e.path_end();
    // Put back after the path ends, so that the cloud stands exactly where the tests place its
    // partners.
    e.jump_to(400, 200);
    e.hitpoints = e.max_hitpoints = 1000;
    e.e1speed = 2;
    e.path_speed = 2;
    return e;
  }
  // Calls the row's function itself, with no collision check and no frame, so exactly one touch is
  // measured. A kind without a row fails the test instead of passing unnoticed.
  void hit(std::string_view kind, enemy& e, Object& partner) {
    for (const FieldHit& row : field_hits()) {
      if (row.kind == kind) return row.hit(e, partner);
    }
    ADD_FAILURE() << "no hit for " << kind;
  }
};

TEST_F(FieldHits, EachKindHitsWithItsNumbers) {
  struct Case {
    const char* kind;
    std::function<void(GameState&, enemy&, Object&)> set = [](GameState&, enemy&, Object&) {};
    // A row that names no loss still checks one: the hit must leave the HP at 1000.
    double hp_lost = 0;
    std::function<void(const enemy&)> then = [](const enemy&) {};
  };
  const auto slowed_to = [](double speed, double mcolor) {
    // Captured by copy, since the returned check runs long after this call has ended.
    return [=](const enemy& e) {
      EXPECT_DOUBLE_EQ(e.path_speed, speed);
      EXPECT_EQ(e.mcolor, mcolor);
    };
  };
  // The rows run in order on one state, and what a row sets stays for those after it:
  // "splashstun1" runs with the `earthsheep` of 3 set for "splashaoe1". Some traces: the fire
  // spell takes its cost / 500, so 500 gives 1 and 999 gives 1.998; "splashaoe1" takes 10 x 3 x
  // 0.2 = 6.
  const std::vector<Case> cases{
      {.kind = "firespell2", .set = [](GameState& s, enemy&, Object&) { s.spellcost(1) = 500; }, .hp_lost = 1},
      {.kind = "firespell22", .set = [](GameState& s, enemy&, Object&) { s.spellcost(1) = 999; }, .hp_lost = 1.998},
      {.kind = "waterspell2",
       .set = [](GameState& s, enemy&, Object&) { s.spellcost(2) = 100; s.icesheep = 3; },
       .then = [](const enemy& e) {
         EXPECT_DOUBLE_EQ(e.path_speed, 2 * 0.6);
         EXPECT_EQ(e.mcolor, 1);
         EXPECT_EQ(e.alarm[enemy::poisoned], 10);
         // 270 frames are nine seconds at thirty a second.
         EXPECT_EQ(e.alarm[enemy::stunned], 270);
         EXPECT_EQ(e.wspellstatus, 1);
       }},
      {.kind = "waterspell2",  // at 999 the mist slows to 0.1505; the quake's stun holds
       .set = [](GameState& s, enemy& e, Object&) { s.spellcost(2) = 999; e.espellstatus = 1; },
       .then = slowed_to(0, 0)},
      {.kind = "earthspell2",
       .set = [](GameState& s, enemy&, Object&) { s.spellcost(3) = 330; },
       .then = [](const enemy& e) {
         EXPECT_EQ(e.espellstatus, 1);
         EXPECT_EQ(e.path_speed, 0);
         EXPECT_DOUBLE_EQ(e.alarm[enemy::quaked], 160);
       }},
      {.kind = "darkspell2", .set = [](GameState& s, enemy&, Object&) { s.spellcost(4) = 200; }, .hp_lost = 0.2},
      {.kind = "goldspell2", .then = [](const enemy& e) { EXPECT_EQ(e.gspellstatus, 1); }},
      {.kind = "legendspell22", .set = [](GameState& s, enemy&, Object&) { s.spellcost(6) = 300; }, .hp_lost = 50},
      {.kind = "fireground", .set = [](GameState& s, enemy&, Object&) { s.unsaved.fire.firedmg = 400; }, .hp_lost = 0.025},
      {.kind = "poisonstorm", .set = [](GameState& s, enemy&, Object&) { s.darksheep = 5; }, .hp_lost = 0.05,
       .then = [](const enemy& e) { EXPECT_EQ(e.mcolor, 2); }},
      {.kind = "splashaoe1", .set = [](GameState& s, enemy&, Object&) { s.earthsheep = 3; }, .hp_lost = 6},
      {.kind = "splashaoe2",  // base 1's level, whichever base fired
       .set = [](GameState& s, enemy&, Object&) { s.sheep(1).level = 9; s.sheep(2).level = 30; }, .hp_lost = 1},
      {.kind = "splashstun1",
       .then = [](const enemy& e) { EXPECT_EQ(e.path_speed, 0); EXPECT_EQ(e.alarm[enemy::stunned], 90); }},
      {.kind = "splashstomp1", .hp_lost = 10,
       .then = [](const enemy& e) { EXPECT_EQ(e.path_speed, 0); EXPECT_EQ(e.alarm[enemy::stunned], 100); }},
      {.kind = "pathmarker1", .then = [](const enemy& e) { EXPECT_EQ(e.dir, 2); }},
      {.kind = "pathmarker2", .then = [](const enemy& e) { EXPECT_EQ(e.dir, 2); }},
      {.kind = "pathmarker3", .then = [](const enemy& e) { EXPECT_EQ(e.dir, 3); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    enemy& e = target();
    Object& partner = t->create<Partner>(400, 200, std::string(c.kind));
    // Runs after the cloud and its partner are made, so a row can change them as well as the
    // state.
    c.set(state, e, partner);
    hit(c.kind, e, partner);
    EXPECT_NEAR(1000 - e.hitpoints, c.hp_lost, 1e-9);
    c.then(e);
    e.destroy();
    partner.destroy();
    // Both objects are gone before the next row makes its own at the same place.
    t.steps(1);
  }
}

// One object first slows and then thaws, chosen by `slowstart`. A moving cloud drops from 2 to
// 0.4. A stopped one stays at 0 and is only tinted, so the slow cannot set it moving.
TEST_F(FieldHits, TheBlizzardSlowsMovingCloudsThenThawsEveryCloudInIt) {
  blizzardstart& b = t->create<blizzardstart>(0, 0);
  enemy& moving = target();
  enemy& stopped = target();
  stopped.path_speed = 0;
  hit("blizzardstart", moving, b);
  hit("blizzardstart", stopped, b);
  EXPECT_DOUBLE_EQ(moving.path_speed, 0.4);
  EXPECT_EQ(stopped.path_speed, 0);
  EXPECT_EQ(stopped.mcolor, 1);
  // Switches the same blizzard to its thaw, which gives the stopped cloud its base speed of 2 and
  // removes the tint.
  b.slowstart = 0;
  hit("blizzardstart", stopped, b);
  EXPECT_EQ(stopped.path_speed, 2);
  EXPECT_EQ(stopped.mcolor, 0);
}

TEST_F(FieldHits, AMeteorHitsOneCloudOnceAndTheDamageKills) {
  state.spellcost(6) = 100;
  state.gold = 0;
  legendspell22& meteor = t->create<legendspell22>(400, 200);
  // Keeps the meteor over the two clouds for the frame that is run.
  meteor.set_speed(0);
  // Ids are kept because the meteor and the first cloud are gone after the frame, and only a
  // lookup can then tell that.
  const ObjectId meteor_id = meteor.id();
  enemy& first = target();
  enemy& second = target();
  // The factor is 2 plus a hundredth of the cost, so a cost of 100 gives 30 damage and leaves 20 -
  // 30 = -10.
  first.hitpoints = 20;  // 10 x (2 + 1) takes it below 1
  const ObjectId first_id = first.id();
  t.steps(1);
  EXPECT_EQ(t->find(meteor_id), nullptr);
  EXPECT_EQ(t->find(first_id), nullptr);
  // It stands in the same place and loses nothing, because the meteor is spent on the first cloud
  // it meets.
  EXPECT_EQ(second.hitpoints, 1000);
  EXPECT_GT(state.gold, 0);
  EXPECT_EQ(count("showdamageobj"), 1);
}

TEST_F(FieldHits, AStunSplashStopsTheCloudsUnderItAndGoesAtItsFirstTouch) {
  state.earthsheep = 5;
  enemy& e = target();
  t->create<splashstun1>(400, 200);
  t.steps(1);
  EXPECT_EQ(e.path_speed, 0);
  EXPECT_EQ(count("splashstun1"), 0);
}

TEST_F(FieldHits, ASplashMadeByAHitTouchesEachCloudUnderItOnce) {
  state.earthsheep = 5;
  enemy& e = target();
  t->create<splashaoe1>(400, 200);
  t.steps(3);
  // One touch is worth 10. Three frames ran, so a hit in each of them would have taken 30.
  EXPECT_NEAR(1000 - e.hitpoints, 10 * 5 * 0.2, 1e-9);
  EXPECT_EQ(count("splashaoe1"), 0);
}

// A charge is spent only on a cloud that does not yet carry the stone's mark, `icharge`. Of the
// two charges the first goes to `a` and the second to `slowed`, although `a` still stands there;
// `late` finds none left.
TEST_F(FieldHits, AStoneSpendsOneChargeOnEachPassingCloudOnce) {
  state.icharges = 2;
  t->create<icestoneobj>(400, 200);
  enemy& a = target();
  t.steps(2);  // staying on the stone spends no more
  EXPECT_EQ(state.icharges, 1);
  EXPECT_EQ(a.icharge, 1);
  // The stone takes a fifth of the base speed: 2 x 0.8 = 1.6.
  EXPECT_DOUBLE_EQ(a.e1speed, 1.6);
  EXPECT_DOUBLE_EQ(a.path_speed, 1.6);  // moving and untinted: the cut shows at once
  EXPECT_EQ(a.mcolor, 1);
  // The new count is stored when the charge is spent, and not only when the last one goes.
  EXPECT_EQ(t.stored("icharges"), 1);

  enemy& slowed = target();
  // A cloud already tinted and slowed gets the lower base speed but keeps its present walk.
  slowed.mcolor = 2;
  slowed.path_speed = 0.5;
  t.steps(1);
  EXPECT_EQ(state.icharges, 0);
  EXPECT_DOUBLE_EQ(slowed.e1speed, 1.6);
  EXPECT_DOUBLE_EQ(slowed.path_speed, 0.5);  // keeps its slow until that ends

  enemy& late = target();
  t.steps(1);
  EXPECT_EQ(late.icharge, 0);
  EXPECT_EQ(late.e1speed, 2);
  EXPECT_EQ(t.stored("icharges"), 0);
}

TEST_F(FieldHits, EachStoneHasItsEffect) {
  state.lcharges = state.echarges = state.fcharges = state.dcharges = 1;
  // Unlike `target()`, this cloud stays on its path, because the legend stone's effect is to send
  // it back to the start.
  enemy& e = make(1);  // on the road
  t.steps(30);
  e.dmg = 10;
  e.defense = 5;
  const double walked = e.path_position;
  // Without some distance walked, the check for position 0 at the end would pass with no effect at
  // all.
  ASSERT_GT(walked, 0);
  for (const char* kind : {"earthstoneobj", "firestoneobj", "darkstoneobj", "legendstoneobj"}) {
    Partner& stone = t->create<Partner>(e.x, e.y, kind);
    hit(kind, e, stone);
    stone.destroy();
  }
  // The earth and fire stones' cuts leave 0.7 of each value: 10 becomes 7 and 5 becomes 3.5.
  EXPECT_DOUBLE_EQ(e.dmg, 7);
  EXPECT_DOUBLE_EQ(e.defense, 3.5);
  EXPECT_EQ(e.fcharge, 1);
  EXPECT_EQ(e.poison3, 1);
  EXPECT_EQ(e.mcolor, 2);
  EXPECT_EQ(e.path_position, 0);  // back to the start of its path
  EXPECT_EQ(count("teleporteffect"), 1);
  EXPECT_EQ(state.lcharges + state.echarges + state.fcharges + state.dcharges, 0);
  for (const char* key : {"lcharges", "echarges", "fcharges", "dcharges"}) EXPECT_EQ(t.stored(key), 0) << key;
}

TEST_F(FieldHits, TheCannonsTopElementsMakeOneBlizzardStormAndFlyingSheepAtATime) {
  struct Case {
    const char* kind;
    std::function<void(GameState&)> set;
  };
  for (const Case& c : {Case{"blizzardstart", [](GameState& s) { s.icesheep = 5; s.unsaved.shot.addielement = 1; }},
                        Case{"poisonstorm", [](GameState& s) { s.darksheep = 5; s.unsaved.shot.adddelement = 1; }},
                        Case{"flyingsheep1", [](GameState& s) { s.legendsheep = 5; s.unsaved.shot.addlelement = 1; }}}) {
    SCOPED_TRACE(c.kind);
    state.level = 10;  // no instant kill on a tenth day
    enemy& e = target();
    // Enough HP to outlive both shots, so the second one meets the same cloud.
    e.hitpoints = e.max_hitpoints = 1e9;
    for (int shot = 0; shot < 2; ++shot) {
      // Set again before each shot, so the second has the same element and the same chance to make
      // another object.
      c.set(state);
      for (int i = 0; i < 40; ++i) t.random.push(0);  // every roll succeeds
      resolve_cannon_hit(e);
      // Drops the rolls the shot did not use, so each shot starts from the same forty zeros.
      t.random.clear();
    }
    EXPECT_EQ(count(c.kind), 1);
    e.destroy();
    // Clears the field object too; the cases share one world, and the count of 1 is meant for this
    // case alone.
    t->each(c.kind, [](Object& o) { o.destroy(); });
    t.steps(1);
  }
}

TEST_F(FieldHits, TheStormsEndClearsEveryTint) {
  // Stands away from the storm at (0, 0), so losing its tint shows that the storm's end reaches
  // clouds it does not touch.
  enemy& far = make(1);
  far.mcolor = 1;
  poisonstorm& storm = t->create<poisonstorm>(0, 0);
  storm.alarm[0] = 1;
  t.steps(1);
  EXPECT_EQ(far.mcolor, 0);
  EXPECT_EQ(count("poisonstorm"), 0);
}

}  // namespace
}  // namespace fg
