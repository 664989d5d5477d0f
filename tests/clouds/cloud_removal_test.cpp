// A cloud's removal, whatever removes it: the kill steps, the "+" text, the drop and soul rolls,
// the on-death effects, the gate contact and the Suicide Bomb.
#include <functional>
#include <vector>

#include "cloud_fixture.hpp"
#include "clouds/hit_frame.hpp"
#include "platform/kinds.hpp"
#include "frame/messages.hpp"
#include "frame/save_keys.hpp"

namespace fg {
namespace {

using testing::CloudField;
using testing::GateStandIn;

constexpr double kNoDrop = 100;  // a percent draw that beats every drop chance

class CloudRemoval : public CloudField {
 protected:
  // The next removal drops nothing.
  void no_drop() {
    // One draw for the balloon roll and one for the chest roll that follows when it fails.
    // Scripted draws are used in order, so these two must be pushed before any draw meant for a
    // later step of the removal.
    t.random.push(kNoDrop);
    t.random.push(kNoDrop);
  }
  // Reads what was written to the store, not the live state, so the tests can tell a saved value
  // from one that only changed in memory. An absent value compares unequal to any number.
  std::optional<double> stored(KeyId id) {
    return t.store().peek("datacs.ini", "Section", key_name(id));
  }
};

TEST_F(CloudRemoval, KillStepsRemoveAtTheirThresholds) {
  using Step = bool (*)(enemy&);
  struct Case { const char* name; Step step; double hp; bool removed; int gore; int pools; };
  for (const Case& c : {Case{"tower", tower_kill_step, 0, true, 4, 4},
                        Case{"tower", tower_kill_step, -3, true, 4, 4},
                        Case{"tower", tower_kill_step, 0.5, false, 0, 0},
                        Case{"gore", gore_kill_step, 0.99, true, 4, 1},
                        Case{"gore", gore_kill_step, 1, false, 0, 0},
                        Case{"cannon", cannon_kill_step, 0.99, true, 0, 0},
                        Case{"cannon", cannon_kill_step, 1, false, 0, 0}}) {
    SCOPED_TRACE(::testing::Message() << c.name << " at " << c.hp);
    // A world of its own for each case, so gore, pools and "+" texts left by one case cannot enter
    // the counts of the next.
    testing::TestWorld w;
    add_clouds_catalog(w.catalog);
    GameState s;
    w->attach(s);
    s.gold = 100;
    enemy& e = w->create<enemy>(400, 200);
    e.hitpoints = c.hp;
    EXPECT_EQ(c.step(e), c.removed);
    // The cloud is read after its removal: destroying it marks it as gone but leaves the object
    // readable here.
    EXPECT_EQ(e.alive(), !c.removed);
    EXPECT_EQ(s.gold, c.removed ? 102 : 100);
    EXPECT_EQ(w->count("gore1"), c.gore);
    EXPECT_EQ(w->count("blood_pool"), c.pools);
    EXPECT_EQ(w->count("showgold1obj"), c.removed ? 1 : 0);
  }
}

TEST_F(CloudRemoval, AnInstantKillInsideAHitIsRemovedOncePaysNothingMore) {
  enemy& e = make(4);
  const double gold = state.gold;
  // Taken after make(), so the check at the end sees the removal's part alone: 10 off once. A
  // second run of the removal would take 20.
  const double hpup = state.unsaved.hpup;
  e.hitpoints = 0;
  e.destroy();  // removed by the hit itself before its kill step
  // A kill step on a cloud already removed must return false, and with that pay no gold and leave
  // no second "+" text.
  EXPECT_FALSE(cannon_kill_step(e));
  EXPECT_FALSE(gore_kill_step(e));
  e.destroy();
  EXPECT_EQ(state.gold, gold);
  EXPECT_EQ(count("showgold1obj"), 1);
  EXPECT_EQ(state.unsaved.hpup, hpup - 10);
}

TEST_F(CloudRemoval, GiantBabyRemovesEveryCloudEachWithItsOwnRemoval) {
  state.unsaved.hpup = 0;
  make(1);
  make(4);
  make(4);
  make(2);
  enemy& giant = make(5);
  // Two Naughty Babies have raised it to 10, not 20. Their removals take 10 each, hence 10 - 20 =
  // -10 further down.
  EXPECT_EQ(state.unsaved.hpup, 10);
  const double gold = state.gold;
  giant.hitpoints = 0;
  EXPECT_TRUE(gore_kill_step(giant));
  EXPECT_EQ(count("enemy"), 0);
  // One text for each of the five clouds, the Giant Baby included, although gold is paid for one
  // of them only.
  EXPECT_EQ(count("showgold1obj"), 5);
  EXPECT_EQ(state.unsaved.hpup, -10);  // each Naughty Baby takes its 10
  EXPECT_EQ(state.gold, gold + 2);     // only the Giant Baby pays
  EXPECT_GE(count("shakingscreenobj"), 1);
}

TEST_F(CloudRemoval, TheDropRollGivesABalloonOrAChest) {
  // The draws sit on both sides of each limit: 10 still gives a balloon and 11 does not, then 2
  // still gives a chest and 3 does not. gspell raises the limits, and the price of spell 5 raises
  // them further.
  struct Case { double gspell; double price; std::vector<double> draws; int balloons; int chests; };
  const std::vector<Case> cases{
      {0, 100, {10}, 1, 0},      {0, 100, {11, 2}, 0, 1},   {0, 100, {11, 3}, 0, 0},
      {1, 100, {34}, 1, 0},      {1, 100, {35, 4}, 0, 1},   {1, 100, {35, 5}, 0, 0},
      {1, 999, {69}, 1, 0},      {1, 999, {70, 21}, 0, 1},  {1, 999, {70, 22}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "gspell " << c.gspell << " price " << c.price << " first draw " << c.draws[0]);
    t->each("bagobj", [](Object& o) { o.destroy(); });
    t->each("stoneloot1", [](Object& o) { o.destroy(); });
    state.spellcost(5) = c.price;
    enemy& e = make(1, 300, 120);
    e.gspellstatus = c.gspell;
    for (double d : c.draws) t.random.push(d);
    e.destroy();
    // Proves the order of the rolls: after a balloon no chest is rolled, so the one-draw cases
    // must end with nothing pending as well.
    EXPECT_EQ(t.random.pending(), 0u);
    EXPECT_EQ(count("bagobj"), c.balloons);
    EXPECT_EQ(count("stoneloot1"), c.chests);
    // When neither drop is expected the second lookup finds nothing, and the position checks are
    // skipped.
    if (Object* drop = c.balloons ? t->first("bagobj") : t->first("stoneloot1")) {
      EXPECT_EQ(drop->x, 300);
      EXPECT_EQ(drop->y, 120);
    }
  }
}

TEST_F(CloudRemoval, WorldBossesRollTheirSoul) {
  struct Case { int kind; double draw; bool soul; double soulloottype; };
  for (const Case& c : {Case{5, 0, true, 0}, Case{5, 1, false, 0}, Case{25, 0, true, 4},
                        Case{25, 5, false, 0}, Case{45, 0, true, 8}}) {
    SCOPED_TRACE(c.kind);
    t->each("soullootobj", [](Object& o) { o.destroy(); });
    // Reset because a drop writes it: a failed roll must leave the 0, and a value from the case
    // before would hide that.
    state.unsaved.soulloottype = 0;
    enemy& boss = make(c.kind);
    // Pushed after make(), so that no roll made while creating the boss can use these draws up.
    // The soul's draw comes third.
    no_drop();
    t.random.push(c.draw);
    boss.destroy();
    EXPECT_EQ(count("soullootobj"), c.soul ? 1 : 0);
    EXPECT_EQ(state.unsaved.soulloottype, c.soulloottype);
  }
  // The God of Cloud has no soul to drop: its removal draws nothing after the drop roll.
  t->each("soullootobj", [](Object& o) { o.destroy(); });
  enemy& god = make(50);
  no_drop();
  t.random.push(0);
  god.destroy();
  // Three draws were scripted and the drop rolls took two; the remaining 0, which would have met a
  // soul roll, is still waiting.
  EXPECT_EQ(t.random.pending(), 1u);
  EXPECT_EQ(count("soullootobj"), 0);
}

TEST_F(CloudRemoval, KindsLeaveWhatTheirRemovalLeaves) {
  // `draws` are those used after the two drop rolls, and a null `left` means that the removal
  // leaves none of the kinds checked below.
  struct Case { int kind; std::vector<double> draws; const char* left; const char* message; };
  const std::vector<Case> cases{
      {14, {}, "tombobj", ""},
      {15, {1}, "tombbossobj", ""},  // after a soul roll that fails
      {27, {0}, "split", ""},
      {27, {1}, nullptr, ""},
      {28, {}, "hardenskin", ""},
      {29, {}, "reflectiveskin", ""},
      {32, {0}, "ancientpower1", "Ancient Speed is dropped."},
      {32, {2}, nullptr, ""},
      {33, {0}, "ancientpower2", "Ancient Poison is dropped."},
      {34, {0}, "ancientpower3", "Ancient Shield is dropped."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    testing::TestWorld w;
    add_clouds_catalog(w.catalog);
    GameState s;
    w->attach(s);
    // Has to be set before create, since a new cloud takes its kind from here.
    s.unsaved.mobtype = c.kind;
    enemy& e = w->create<enemy>(320, 140);
    w.random.push(kNoDrop);
    w.random.push(kNoDrop);
    for (double d : c.draws) w.random.push(d);
    e.destroy();
    // Each scripted draw must have been used, so a kind that skipped its own roll fails here and
    // not only by what it leaves.
    EXPECT_EQ(w.random.pending(), 0u);
    EXPECT_EQ(s.unsaved.ginfotext, c.message);
    for (const char* kind : {"tombobj", "tombbossobj", "split", "hardenskin", "reflectiveskin",
                             "ancientpower1", "ancientpower2", "ancientpower3"}) {
      const bool expected = c.left && std::string_view(kind) == c.left;
      // Must stop the case on failure, because first() is dereferenced right after. Going through
      // the whole list also shows that a kind leaves nothing of the others.
      ASSERT_EQ(w->count(kind), expected ? 1 : 0) << kind;
      if (expected) {
        EXPECT_EQ(w->first(kind)->x, 320);
        EXPECT_EQ(w->first(kind)->y, 140);
      }
    }
  }
}

TEST_F(CloudRemoval, BossesClearTheirFieldObjects) {
  auto stand = [&](const char* kind) { t->create<StandIn>(10, 10, kind); };
  t->kinds().add(KindDef{"unrelated"});
  struct Case { int kind; std::vector<const char*> cleared; };
  for (const Case& c : {Case{20, {"eclipseobj", "elfcrescent2"}},
                        Case{25, {"typhoonobj", "typhoonobj2"}},
                        Case{45, {"luciferobj", "draculaobj"}},
                        Case{50, {"godatk1", "godatk2", "follow1obj", "follow2obj", "follow3obj", "follow4obj"}}}) {
    SCOPED_TRACE(c.kind);
    enemy& boss = make(c.kind);
    for (const char* kind : c.cleared) stand(kind);
    stand("unrelated");
    boss.destroy();
    // Zero also covers objects the boss made itself, such as the companion that comes with kind
    // 45.
    for (const char* kind : c.cleared) EXPECT_EQ(count(kind), 0) << kind;
    EXPECT_GE(count("unrelated"), 1);
  }
}

TEST_F(CloudRemoval, SenseiClearsTheIllusionsOnlyWhileTheRealOneStands) {
  enemy& first = make(10);
  t->create<StandIn>(10, 10, "senseifakerillusionobj");
  first.destroy();
  // This fake stays in the field for the second half, where a real illusion beside it makes the
  // removal clear both kinds.
  EXPECT_EQ(count("senseifakerillusionobj"), 1);  // fakes alone stay

  enemy& second = make(10);
  t->create<StandIn>(10, 10, "senseiillusionobj");
  second.destroy();
  EXPECT_EQ(count("senseifakerillusionobj"), 0);
  EXPECT_EQ(count("senseiillusionobj"), 0);
}

TEST_F(CloudRemoval, AStunnedCloudTakesEveryGiddyStarWithIt) {
  enemy& calm = make(1);
  enemy& stunned = make(1);
  // The stars are not tied to a cloud: a stunned cloud's removal clears all of them, wherever they
  // stand, while the calm one's leaves both.
  t->create<giddystarobj>(0, 0);
  t->create<giddystarobj>(50, 0);
  calm.destroy();
  EXPECT_EQ(count("giddystarobj"), 2);
  stunned.espellstatus = 1;
  stunned.destroy();
  EXPECT_EQ(count("giddystarobj"), 0);
}

// A cloud at the gate: its damage, the defeat when the gate falls, the removal without gold and
// the gore it leaves.
TEST_F(CloudRemoval, GateContact) {
  struct Case { int kind; double hp; double duntype; double mainlife; double after; bool defeat; double gold; };
  // The Giant Baby takes 50: a gate of 20 ends at -30, one of 50 at exactly 0, and both count as
  // fallen without being refilled. The Zombie is different: 100 HP / 20 = 5 empties a gate of 4,
  // which is then set back to 20 at the price of 200 of the 1000 gold.
  const Case cases[] = {
      {1, 10, 0, 20, 19, false, 1000},
      {5, 500, 0, 20, -30, true, 1000},
      {5, 500, 0, 50, 0, true, 1000},
      {13, 100, 0, 20, 15, false, 1000},   // a Zombie does its HP / 20
      {13, 0, 0, 20, 20, true, 800},       // blown up: 20 off, the gate empty, refilled, a fifth of the gold lost
      {13, 0, 1, 20, 17, false, 1000},     // in a vortex run the blast takes 3
      {13, 100, 0, 4, 20, true, 800},      // its 5 empties the gate: the blast's second step
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " hp " << c.hp << " gate " << c.mainlife);
    testing::TestWorld w;
    add_clouds_catalog(w.catalog);
    w.catalog.add_pictures(testing::kCloudFieldPictures);
    GameState s;
    w->attach(s);
    s.mainlife = c.mainlife;
    s.mainlifeupgrade = 1;
    s.duntype = c.duntype;
    s.gold = 1000;
    // At the very spot where the cloud is made, so the two touch in the first frame.
    Object& gate = w->create<GateStandIn>(400, 200);
    s.unsaved.mobtype = c.kind;
    enemy& e = w->create<enemy>(400, 200);
    e.hitpoints = c.hp;
    // Kept because the cloud may be gone after the step: from then on it is looked up by id and
    // `e` is not used.
    const ObjectId cloud = e.id();
    w.random.push(kNoDrop);
    w.random.push(kNoDrop);
    w.steps(1);
    EXPECT_EQ(w->find(cloud), nullptr);
    EXPECT_DOUBLE_EQ(s.mainlife, c.after);
    EXPECT_EQ(s.gold, c.gold);  // no kill gold at the gate
    // Alarm 0 is the gate's defeat alarm. Set to 1 in this frame, it has not run yet when it is
    // read here.
    EXPECT_EQ(gate.alarm[0], c.defeat ? 1 : 0);
    EXPECT_EQ(w->count("darkscreenobj") > 0, c.defeat);
    w->each("darkscreenobj", [](Object& o) { EXPECT_EQ(o.image_alpha, 0.5); });
    // The "+" text belongs to the removal, not to the payment, so it appears although the gate
    // contact gives no gold.
    EXPECT_EQ(w->count("showgold1obj"), 1);
    EXPECT_EQ(w->count("gore1"), 4);
    EXPECT_EQ(w->count("blood_pool"), 1);
  }
}

TEST_F(CloudRemoval, SuicideBombSavesTheGateAndGoldAndAlwaysAddsAnOverlay) {
  state.gold = 1001;
  state.mainlife = 20;
  // Away from the spawn point, so the blast reaches the gate through the removal alone and no
  // contact damage mixes in.
  t->create<GateStandIn>(600, 400);
  // An overlay that is already there: the blast must not take it as its own, hence the count of 2.
  t->create<darkscreenobj>(-50, -50);
  enemy& zombie = make(13);
  zombie.hitpoints = -4;
  zombie.destroy();
  // A fifth of 1001 is 200.2, and only the whole 200 is taken, leaving 801.
  EXPECT_EQ(state.gold, 1001 - 200);
  // The blast's 20 empties the gate, which is then refilled, so the value looks untouched.
  EXPECT_EQ(state.mainlife, 20);
  EXPECT_EQ(count("darkscreenobj"), 2);
  EXPECT_EQ(count("shakingscreenobj"), 1);
  // The value after the loss: saving before the fifth is taken would store 1001.
  EXPECT_EQ(stored(key("gold")), 801);
  EXPECT_EQ(stored(key("mainlife")), 20);
  EXPECT_EQ(t->first("lifebox")->alarm[0], 1);

  // A Zombie that dies with HP left still saves both.
  state.gold = 5;
  // At full HP there is no blast and no loss, so the 5 gold are stored as they are.
  make(13).destroy();
  EXPECT_EQ(stored(key("gold")), 5);
}

TEST_F(CloudRemoval, ASkeletonAtTheGateStillLeavesItsTomb) {
  t->create<GateStandIn>(400, 200);
  make(14, 400, 200);
  t.steps(1);
  EXPECT_EQ(count("enemy"), 0);
  // Contact with the gate goes through the same removal as a kill, so what a kind leaves behind
  // does not depend on who removed it.
  EXPECT_EQ(count("tombobj"), 1);
}

// A gate left at 0 or below (a Life Steal) loses the round once no cloud is left to reach it.
TEST_F(CloudRemoval, AFallenGateWithNoCloudLeftStartsTheDefeat) {
  Object& gate = t->create<GateStandIn>(600, 400);
  enemy& a = make(1);
  enemy& b = make(1);
  // Set directly, as no cloud touches this gate: the defeat can only come from the check made when
  // a cloud is removed.
  state.mainlife = -0.5;
  a.destroy();
  // One cloud still stands, so the round goes on even with the gate below 0; the removal of the
  // last one starts the defeat.
  EXPECT_EQ(gate.alarm[0], 0);
  b.destroy();
  EXPECT_EQ(gate.alarm[0], 1);
  EXPECT_EQ(count("darkscreenobj"), 1);
}

}  // namespace
}  // namespace fg
