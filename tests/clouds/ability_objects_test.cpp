// The objects of worlds 1 to 5 on the field: the tombs' countdown, cannon damage and revival; the
// typhoons the cannon releases and the shots they reflect at the gate; the sabres, moon blades
// and eclipse; the healing and protector areas.
#include <string>
#include <vector>

#include "cloud_fixture.hpp"
#include "clouds/cannon_hit.hpp"
#include "clouds/elf_objects.hpp"
#include "clouds/tombs.hpp"
#include "clouds/typhoons.hpp"
#include "platform/headless/recording_canvas.hpp"

namespace fg {
namespace {

using testing::CloudField;
using testing::GateStandIn;

// Each test builds its objects straight onto the field, without waiting for a boss's skill to make
// them. State set in one test does not reach the next, but the cases looped over inside a test
// share one field and must clear up after each other.
class FieldObjects : public CloudField {
 protected:
  // With damage at 100, losses can be counted by hand: a tomb of 400 HP stands at 100 after three
  // shots, and a cloud of 300 HP drops to 200 after one.
  FieldObjects() {
    state.damage = 100;
    state.crirate = -1;
  }
  // Runs frames until no object of `kind` is left, at most `limit`; returns the frames run.
  int run_while(std::string_view kind, int limit) {
    // The field is looked at before each step, so a kind that is already absent gives 0. Reaching
    // the limit ends the loop without failing, so a caller that needs the object gone has to check
    // that itself.
    int frames = 0;
    while (t->exists(kind) && frames < limit) {
      t.steps(1);
      ++frames;
    }
    return frames;
  }
  const std::string& message() const { return state.unsaved.ginfotext; }
};

// --- Tombs ----------------------------------------------------------------------------------------

TEST_F(FieldObjects, EachTombCountsDownAndRevivesItsCloudAtTheRevivalPoint) {
  struct Case {
    const char* kind;
    double hp;          // with `hpup` 100
    int frames;
    double revives;
    double revived_hp;  // the kind's HP with the same raise
    const char* message;
    int countdown_shown;
  };
  // The raise of 100 counts differently for each kind: a tombobj adds a twentieth of it, 400 + 100
  // / 20 = 405, while a tombobj2, which has 400 HP without a raise, adds all of it. The countdown
  // is the frames divided by 100, so 3000 shows as 30.
  for (const Case& c : {Case{"tombobj", 405, 3000, 14, 220, "Skeleton is reviving...", 30},
                        Case{"tombobj2", 500, 300, 14, 220, "Skeleton is reviving...", 3},
                        Case{"tombbossobj", 1100, 500, 15, 600, "Hell Lord is reviving...", 5}}) {
    SCOPED_TRACE(c.kind);
    // The cloud revived by the previous case has to go before the tombs do, because a removed
    // Skeleton or Hell Lord leaves a tomb of its own. In the other order that tomb would still
    // stand in the next case.
    t->each("enemy", [](Object& o) { o.destroy(); });
    t->each("tombobj", [](Object& o) { o.destroy(); });
    t->each("tombbossobj", [](Object& o) { o.destroy(); });
    t->each("shakingscreenobj", [](Object& o) { o.destroy(); });
    // Set again in each case and before the tomb is made: making a cloud can add to the raise, and
    // the tomb's HP is checked as soon as it exists.
    state.unsaved.hpup = 100;
    Object* made = nullptr;
    if (std::string_view(c.kind) == "tombobj") made = &t->create<tombobj>(300, 300);
    if (std::string_view(c.kind) == "tombobj2") made = &t->create<tombobj2>(300, 300);
    if (std::string_view(c.kind) == "tombbossobj") made = &t->create<tombbossobj>(300, 300);
    // A kind that matches none of the three lines above leaves the pointer null, so a new case
    // needs its own create line before this dereference.
    auto& tomb = static_cast<Tomb&>(*made);
    EXPECT_EQ(tomb.hitpoints, c.hp);
    EXPECT_EQ(tomb.max_hitpoints, c.hp);

    RecordingCanvas canvas;
    tomb.on_draw(canvas);
    ASSERT_EQ(canvas.texts().size(), 1u);
    EXPECT_EQ(canvas.texts()[0].text, std::to_string(c.countdown_shown));
    EXPECT_EQ(canvas.pictures(), 3);  // the tomb, the bar's back and its fill

    // Stopping one frame short pins the exact length: with 300 frames, the tomb still stands after
    // 299 and no cloud has come, and the 300th frame swaps one for the other.
    t.steps(c.frames - 1);
    ASSERT_TRUE(t->exists(c.kind));
    EXPECT_EQ(count("enemy"), 0);
    t.steps(1);
    EXPECT_FALSE(t->exists(c.kind));
    ASSERT_EQ(count("enemy"), 1);
    const enemy& cloud = *first_cloud(t.world());
    EXPECT_EQ(cloud.mobtype2, c.revives);
    EXPECT_EQ(cloud.hitpoints, c.revived_hp);
    EXPECT_EQ(cloud.xstart, kRevivalX);
    EXPECT_EQ(cloud.ystart, kRevivalY);
    EXPECT_TRUE(cloud.on_path());  // it joins the road rather than walk a copy of it outside the room
    EXPECT_EQ(message(), c.message);
    EXPECT_TRUE(t->exists("tombeffect"));
    // Comparing the two truth values checks both directions: the Hell Lord's return shakes the
    // screen, and a Skeleton's must not.
    EXPECT_EQ(t->exists("shakingscreenobj"), std::string_view(c.kind) == "tombbossobj");
  }
}

TEST_F(FieldObjects, TheCountdownShowsHundredsOfFramesRounded) {
  Tomb& tomb = t->create<tombobj>(300, 300);
  // This leaves 50 frames, 50 / 100 = 0.5, which shows as 1. One frame later 0.49 shows as 0,
  // although the tomb still has 49 frames to stand.
  t.steps(3000 - 50);
  RecordingCanvas canvas;
  tomb.on_draw(canvas);
  EXPECT_EQ(canvas.texts()[0].text, "1");  // 50 left: a half, rounded away from zero
  t.steps(1);
  RecordingCanvas later;
  tomb.on_draw(later);
  EXPECT_EQ(later.texts()[0].text, "0");
}

TEST_F(FieldObjects, TheCannonBreaksATombAndNothingRevives) {
  Tomb& tomb = t->create<tombobj2>(300, 300);  // 400 HP
  for (int shot = 1; shot <= 3; ++shot) shoot_at(300, 300);
  EXPECT_EQ(tomb.hitpoints, 100);
  shoot_at(300, 300);
  EXPECT_FALSE(t->exists("tombobj2"));
  // Longer than this tomb's countdown of 300 frames, so a revival that outlived the broken tomb
  // would have produced its cloud by now.
  t.steps(400);
  EXPECT_EQ(count("enemy"), 0);
}

TEST_F(FieldObjects, ATombMadeWithNoHpDrawsNoBar) {
  state.unsaved.hpup = -8000;  // a skeleton tomb's 400 + hpup / 20 comes to 0
  Tomb& tomb = t->create<tombobj>(300, 300);
  ASSERT_EQ(tomb.max_hitpoints, 0);
  RecordingCanvas canvas;
  tomb.on_draw(canvas);
  // Just the tomb's own picture: the bar's back and fill are both left out, while the countdown is
  // still drawn.
  EXPECT_EQ(canvas.pictures(), 1);
  EXPECT_EQ(canvas.texts().size(), 1u);
}

TEST_F(FieldObjects, ASkeletonLeavesATombWhereverItIsRemovedAndTheHellLordAnEnchantedOne) {
  state.mainlife = 1000;
  enemy& skeleton = make(14, 500, 300);
  skeleton.path_end();
  // Placed exactly on the standing Skeleton, so they touch in the very next frame. This covers
  // removal by the gate; the Hell Lord below is removed directly.
  t->create<GateStandIn>(500, 300);
  t.steps(1);  // it reaches the gate
  ASSERT_EQ(count("tombobj"), 1);
  EXPECT_EQ(t->first("tombobj")->x, 500);
  enemy& lord = make(15, 600, 700);
  lord.destroy();
  // No frame is run after the removal, so the tomb must be made by the removal itself and not by a
  // later step.
  EXPECT_EQ(count("tombbossobj"), 1);
}

// --- Typhoons and reflected shots ---------------------------------------------------------------

TEST_F(FieldObjects, TheCannonReleasesOneMovingTyphoonMoreForEachHpMarkTheBossHasFallenTo) {
  // An older cloud first on the field, as in a vortex run: the typhoons take their boss's charge.
  enemy& older = make(21, 700, 300);
  older.path_end();
  // A decoy charge: if the typhoons read the first cloud on the field instead of their own boss,
  // their lives would come from 7 and not from 120.
  older.typhoontime = 7;
  struct Case {
    double hp;
    int moving;
  };
  // Each pair sits on either side of a mark, and the mark itself counts as reached: 1801 gives one
  // moving typhoon, 1800 gives two. The HP is read before any damage from the breaking hit, as
  // otherwise 1801 would already have fallen past 1800.
  for (const Case& c : {Case{1801, 1}, Case{1800, 2}, Case{1201, 2}, Case{1200, 3}, Case{401, 3}, Case{400, 4}}) {
    SCOPED_TRACE(c.hp);
    t->each("typhoonobj", [](Object& o) { o.destroy(); });
    t->each("typhoonobj2", [](Object& o) { o.destroy(); });
    enemy& boss = make(25, 400, 200);
    boss.path_end();
    boss.bossatk = 1;
    // One point of armour left, so the single cannon hit below breaks the skill and releases the
    // charge.
    boss.superarmor = 1;
    boss.typhoontime = 120;  // a charge of 60 frames
    boss.hitpoints = c.hp;
    resolve_cannon_hit(boss);
    EXPECT_EQ(boss.bossatk, 0);
    ASSERT_EQ(count("typhoonobj"), 1);
    EXPECT_EQ(count("typhoonobj2"), c.moving);
    // The charge grows by 2 a frame, so 60 frames make 120. The standing typhoon lives that many
    // frames and the moving ones twice as many, 240.
    EXPECT_EQ(t->first("typhoonobj")->alarm[Typhoon::life], 120);
    for (Object* o : t->all("typhoonobj2")) EXPECT_EQ(o->alarm[Typhoon::life], 240);
    boss.destroy();
    EXPECT_EQ(count("typhoonobj") + count("typhoonobj2"), 0);  // they go with their boss
  }
}

TEST_F(FieldObjects, EveryShotAtATyphoonIsReflectedAtTheGateForTenHp) {
  t->create<GateStandIn>(100, 300);
  t->create<typhoonobj>(500, 300, 1000.0);
  state.mainlife = 25;
  shoot_at(500, 300);
  shoot_at(500, 300);
  EXPECT_EQ(count("typhoonobj"), 1);  // the typhoon stays
  EXPECT_EQ(count("reflectedbullet"), 2);
  run_while("reflectedbullet", 100);
  EXPECT_EQ(count("reflectedbullet"), 0);
  // Two reflected shots at 10 each: 25 - 20 = 5. The gate is still above 0, so no defeat begins.
  EXPECT_EQ(state.mainlife, 5);
  EXPECT_EQ(count("darkscreenobj"), 0);

  // A gate already below 0 loses nothing more, but the defeat starts.
  state.mainlife = -1;
  shoot_at(500, 300);
  run_while("reflectedbullet", 100);
  EXPECT_EQ(state.mainlife, -1);
  EXPECT_EQ(count("darkscreenobj"), 1);
  EXPECT_EQ(t->first("darkscreenobj")->image_alpha, 0.5);
  EXPECT_EQ(t->first("lifebox")->alarm[0], 1);
}

TEST_F(FieldObjects, AMovingTyphoonReflectsShotsTooAndLivesItsFramesOnTheField) {
  t->create<GateStandIn>(100, 300);
  Object& typhoon = t->create<typhoonobj2>(400, 100, 600.0);
  EXPECT_EQ(typhoon.speed(), 3);
  shoot_at(typhoon.x, typhoon.y);
  EXPECT_EQ(count("reflectedbullet"), 1);
  // It bounces off the border and never leaves the room.
  for (int frame = 0; frame < 598; ++frame) {
    t.steps(1);
    ASSERT_TRUE(typhoon.x > -30 && typhoon.x < 830 && typhoon.y > -30 && typhoon.y < 510) << frame;
  }
  EXPECT_TRUE(t->exists("typhoonobj2"));
  t.steps(1);
  EXPECT_FALSE(t->exists("typhoonobj2"));
}

TEST_F(FieldObjects, AShotReflectedAtTheCloudsTakesTheCannonsDamageFromTheCloudItTouches) {
  enemy& first = make(21, 700, 100);
  first.path_end();
  enemy& struck = make(24, 400, 300);
  struck.path_end();
  t->create<reflectedbullet2>(400, 300);  // made over the second cloud, aimed at the first
  t.steps(1);
  EXPECT_EQ(count("reflectedbullet2"), 0);
  // The two kinds start with different HP, 300 and 50, so damage worked out from the wrong cloud
  // would show in the result.
  EXPECT_EQ(struck.hitpoints, 300 - 100);
  EXPECT_EQ(first.hitpoints, 50);  // not written over from the first cloud
}

// --- Sabres, moon blades and the eclipse ---------------------------------------------------------

TEST_F(FieldObjects, SabresAndBladesTakeTheirDamageAtTheGate) {
  t->create<GateStandIn>(400, 300);
  struct Case {
    const char* what;
    Colour tint;
    double lost;
  };
  for (const Case& c : {Case{"night sabre", colours::white, 5}, Case{"moon blade", colours::white, 3},
                        Case{"red moon blade", colours::red, 23}}) {
    SCOPED_TRACE(c.what);
    state.mainlife = 50;
    Object& o = std::string_view(c.what) == "night sabre" ? static_cast<Object&>(t->create<elfcrescent>(400, 300))
                                                          : static_cast<Object&>(t->create<elfcrescent2>(400, 300));
    // The two moon blade cases differ in nothing but this tint, yet lose 3 and 23. It is set after
    // the blade is made, so the damage must follow the colour it has later, at the gate.
    o.image_blend = c.tint;
    // The object may be gone after a step, which would leave the reference dangling; looking the
    // id up gives null instead.
    const ObjectId id = o.id();
    if (std::string_view(c.what) != "night sabre") {
      // A blade made on the gate charges there first.
      static_cast<elfcrescent2&>(o).time1 = 0.3;
      t.steps(1);
      EXPECT_EQ(state.mainlife, 50);
      ASSERT_NE(t->find(id), nullptr);
      t.steps(2);
    }
    t.steps(1);
    EXPECT_EQ(t->find(id), nullptr);
    EXPECT_EQ(state.mainlife, 50 - c.lost);
  }
}

TEST_F(FieldObjects, ANightSabreFliesDownBouncesAndGoesAfterAThousandFrames) {
  elfcrescent& sabre = t->create<elfcrescent>(400, 300);
  const ObjectId id = sabre.id();
  EXPECT_EQ(sabre.speed(), 8);
  EXPECT_TRUE(sabre.direction() == 225 || sabre.direction() == 270 || sabre.direction() == 315);
  for (int frame = 0; frame < 999; ++frame) {
    t.steps(1);
    ASSERT_TRUE(sabre.x > -30 && sabre.x < 830 && sabre.y > -30 && sabre.y < 510) << frame;
  }
  ASSERT_NE(t->find(id), nullptr);
  t.steps(1);
  EXPECT_EQ(t->find(id), nullptr);
}

TEST_F(FieldObjects, TheTenthBladeIsYellowAndShootingItBreaksEveryBlade) {
  for (int i = 0; i < 9; ++i) t->create<elfcrescent2>(60 + 70 * i, 200);
  elfcrescent2& tenth = t->create<elfcrescent2>(400, 350);
  EXPECT_EQ(tenth.image_blend, colours::yellow);
  // One blade past the tenth shows that yellow belongs to the tenth alone and not to every blade
  // from there on.
  elfcrescent2& eleventh = t->create<elfcrescent2>(600, 350);
  EXPECT_NE(eleventh.image_blend, colours::yellow);
  shoot_at(400, 350);
  EXPECT_EQ(count("elfcrescent2"), 0);
}

TEST_F(FieldObjects, ABladeChargesOnlyWhileNoEclipseStandsThenFliesAtTheGate) {
  t->create<GateStandIn>(100, 300);
  elfcrescent2& blade = t->create<elfcrescent2>(600, 300);
  blade.time1 = 0.004;
  // White fixes the damage at 3, whatever tint the blade was made with, so the gate ends at 20 - 3
  // = 17.
  blade.image_blend = colours::white;
  eclipseobj& eclipse = t->create<eclipseobj>(0, 0);
  t.steps(150);
  EXPECT_EQ(blade.image_alpha, 0.1);
  EXPECT_EQ(blade.speed(), 0);
  EXPECT_GT(eclipse.image_alpha, 0.5);
  EXPECT_LT(eclipse.image_alpha, 0.51);
  eclipse.destroy();
  t.steps(225);  // 0.1 + 225 x 0.004 = 1: charged
  // Adding 0.004 over and over is not exact in floating point, so the sum may stop a hair below 1.
  EXPECT_GE(blade.image_alpha, 1 - 1e-9);
  t.steps(2);
  EXPECT_EQ(blade.speed(), 15);
  state.mainlife = 20;
  run_while("elfcrescent2", 100);
  EXPECT_EQ(state.mainlife, 17);
}

// --- Healing and protector areas -----------------------------------------------------------------

TEST_F(FieldObjects, AreasHelpTheCloudsInThemAndTheProtectorsEndTakesEveryDefence) {
  enemy& inside = make(21, 300, 300);
  inside.path_end();
  enemy& outside = make(21, 700, 100);
  outside.path_end();
  // A defence on a cloud that no area touches: it is gone at the end as well, which shows that the
  // protector's end clears the whole field and not just the clouds inside it.
  outside.defense = 4;
  inside.hitpoints = 40;
  t->create<healingeffect>(300, 300);
  t->create<defenseeffect>(300, 300);
  t.steps(10);
  // Ten frames in the area heal 1 HP, a tenth each frame. The cloud was lowered to 40 first, so
  // there is room below its 50 for the gain to show.
  EXPECT_NEAR(inside.hitpoints, 41, 1e-9);
  EXPECT_EQ(inside.defense, 10);
  EXPECT_EQ(inside.enemyelementdef, 0.1);
  EXPECT_EQ(outside.hitpoints, 50);
  t.steps(290);
  EXPECT_EQ(count("healingeffect") + count("defenseeffect"), 0);
  EXPECT_EQ(inside.defense, 0);
  EXPECT_EQ(outside.defense, 0);
  EXPECT_EQ(inside.enemyelementdef, 0.1);  // the element defense it took stays
}

}  // namespace
}  // namespace fg
