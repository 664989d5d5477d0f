// The dropped chest, the balloon and the two pop-ups: their chains, collection, motion and saves.
#include <map>
#include <vector>

#include "battle/loot.hpp"
#include "frame/messages.hpp"
#include "loot_fixture.hpp"
#include "platform/random.hpp"

namespace fg {
namespace {

using testing::LootField;

// --- the chains, draw by draw ------------------------------------------------------------------

TEST_F(LootField, ChestGradeChainTakesAFreshDrawPerStep) {
  // Draws are listed in the order the chain takes them. A first draw of 10 or less ends in silver.
  // From 11 on the gold roll follows, which wins on 0 and misses on 1, then bronze wins up to 80.
  // At level 5 a second gold roll sits before the bronze one, hence the extra 1 in those rows.
  struct Case { double goldsheep; std::vector<double> draws; const ChestGrade* grade; };
  for (const Case& c : {
           Case{0, {10}, &kSilverGrade},
           Case{0, {11, 0}, &kGoldGrade},  // level below 5: the extra gold roll is skipped
           Case{0, {11, 1, 80}, &kBronzeGrade},
           Case{0, {11, 1, 81}, &kSilverGrade},  // every roll failed: untinted, a silver
           Case{5, {11, 0}, &kGoldGrade},
           Case{5, {11, 1, 0}, &kGoldGrade},
           Case{5, {11, 1, 1, 80}, &kBronzeGrade},
           Case{5, {11, 1, 1, 81}, &kSilverGrade},
       }) {
    SCOPED_TRACE(::testing::Message() << "goldsheep " << c.goldsheep << ", " << c.draws.size() << " draws");
    // Values left by a case that failed would otherwise feed the next one and make it fail too.
    t.random.clear();
    for (double d : c.draws) t.random.push(d);
    // Grades are compared by address, so the roll has to return one of the shared grade objects
    // and not a copy.
    EXPECT_EQ(&roll_chest_grade(c.goldsheep, t.random), c.grade);
    // An empty queue shows that the chain took every scripted draw. Without this check, a roll
    // skipped by mistake could still land on the expected grade.
    EXPECT_EQ(t.random.pending(), 0u);
  }
}

TEST_F(LootField, BalloonChainPaysOneRewardPerOutcome) {
  // A reward's draws come first and, for gold, the amount comes last: 75 still wins the gold row
  // and 64 is then the sum paid. A 76 misses gold and moves on to the white clover roll, where 10
  // wins and 11 goes further down.
  struct Case { std::vector<double> draws; const char* key; double raise; const char* text; };
  for (const Case& c : {
           Case{{75, 64}, "gold", 64, "64 GOLD GAINED."},
           Case{{0, 0}, "gold", 0, "0 GOLD GAINED."},
           Case{{76, 10}, "whiteclover", 1, "1 WHITE CLOVER GAINED."},
           Case{{76, 11, 5}, "upgradestone", 1, "1 LEAF GAINED."},
           Case{{76, 11, 6, 1}, "jelly", 1, "1 JELLY GAINED."},
           Case{{76, 11, 6, 2, 1}, "firestone", 1, "1 SPICY CLOVER GAINED."},
           Case{{76, 11, 6, 2, 2, 0}, "yellowstone", 1, "1 GOLD CLOVER GAINED."},
           Case{{76, 11, 6, 2, 2, 1, 10}, "oreo2", 1, "1 GOLD ORE GAINED."},
           Case{{76, 11, 6, 2, 2, 1, 11}, "oreo1", 1, "1 IRON ORE GAINED."},
       }) {
    SCOPED_TRACE(c.text);
    GameState s;
    // A new state does not start every key at zero (white clovers start at 10), so the test
    // compares the raise and not the total.
    const double before = slot_of(s, testing::key_named(c.key));
    t.random.clear();
    for (double d : c.draws) t.random.push(d);
    EXPECT_EQ(pay_row(roll_chain(kBalloonRows, t.random), s, t.random), c.text);
    EXPECT_EQ(slot_of(s, testing::key_named(c.key)), before + c.raise);
    EXPECT_EQ(t.random.pending(), 0u);
  }
}

// --- the chains over many seeded draws -----------------------------------------------------------

constexpr int kDraws = 200000;
// For a chance of 0.708 the standard error is sqrt(0.708 * 0.292 / 200000), about 0.001.
constexpr double kTolerance = 0.005;  // absolute, about five standard errors at these sizes

TEST(LootChances, ChestGradesMatchTheirOverallChances) {
  struct Case { double goldsheep; double bronze, silver, gold; };
  // The figures fit 101 equally likely whole values per draw. Silver wins at once in 11/101 =
  // 0.109, gold takes 1/101 of the rest, 0.009, and bronze 81/101 of what remains, 0.708. The
  // misses fall back to silver, 0.109 + 0.175 = 0.284.
  for (const Case& c : {Case{0, 0.708, 0.284, 0.009}, Case{5, 0.701, 0.282, 0.018}}) {
    SCOPED_TRACE(c.goldsheep);
    SeededRandom random(7);
    std::map<const ChestGrade*, int> seen;
    for (int i = 0; i < kDraws; ++i) ++seen[&roll_chest_grade(c.goldsheep, random)];
    EXPECT_NEAR(seen[&kBronzeGrade] / double(kDraws), c.bronze, kTolerance);
    EXPECT_NEAR(seen[&kSilverGrade] / double(kDraws), c.silver, kTolerance);
    EXPECT_NEAR(seen[&kGoldGrade] / double(kDraws), c.gold, kTolerance);
  }
}

TEST(LootChances, BalloonRewardsMatchTheirOverallChances) {
  // Given in the order of the table's rows, and each chance is conditional on the rows before it
  // missing. Gold wins in 76/101 = 0.752, so white clover gets 0.248 * 11/101 = 0.027. The last
  // row takes whatever is left.
  const std::array<double, kBalloonRows.size()> expected{0.752, 0.027, 0.013, 0.004, 0.004, 0.002, 0.021, 0.176};
  SeededRandom random(11);
  std::array<int, kBalloonRows.size()> seen{};
  // The roll returns a reference into the table itself, so subtracting the table's start gives the
  // row number. A returned copy would make this index meaningless.
  for (int i = 0; i < kDraws; ++i) ++seen[static_cast<std::size_t>(&roll_chain(kBalloonRows, random) - kBalloonRows.data())];
  for (std::size_t row = 0; row < seen.size(); ++row) {
    SCOPED_TRACE(kBalloonRows[row].text);
    EXPECT_NEAR(seen[row] / double(kDraws), expected[row], kTolerance);
  }
}

// --- the dropped chest ---------------------------------------------------------------------------

class DroppedChest : public LootField {
 protected:
  // A chest whose grade chain draws the given values.
  stoneloot1& drop(std::initializer_list<double> grade_draws, double x = 400, double y = 200) {
    // The values must be queued before the chest is created, so that they are there when it rolls
    // its grade.
    draws(grade_draws);
    return t->create<stoneloot1>(x, y);
  }
};

TEST_F(DroppedChest, IsCollectedOnFingerDownNotOnRelease) {
  drop({11, 1, 80});  // bronze
  state.bronzechest = 4;
  press(400, 200);
  EXPECT_EQ(t->count("stoneloot1"), 0);
  EXPECT_EQ(state.bronzechest, 5);
  EXPECT_EQ(stored("bronzechest"), 5);
  EXPECT_EQ(state.unsaved.ginfotext, "BRONZE CHEST GAINED.");
  EXPECT_EQ(t->count("textbox1"), 1);
  // Lifting the finger over the same spot must not pay a second time.
  release(400, 200);
  EXPECT_EQ(state.bronzechest, 5);
}

TEST_F(DroppedChest, AFingerAlreadyDownCollectsItWhenItReachesTheChest) {
  drop({10});  // silver
  // This press misses the chest. The finger then stays down, and the move alone, with no new
  // press, has to collect.
  press(100, 100);
  EXPECT_EQ(t->count("stoneloot1"), 1);
  t->push_event({InputEvent::Type::move, 402, 198, 0});
  t.steps(1);
  EXPECT_EQ(t->count("stoneloot1"), 0);
  EXPECT_EQ(state.silverchest, 2);
  EXPECT_EQ(state.unsaved.ginfotext, "SILVER CHEST GAINED.");
}

TEST_F(DroppedChest, LeftAloneItCollectsItselfAfter300FramesWithTheSameSave) {
  drop({11, 0});  // gold
  t.steps(299);
  EXPECT_EQ(t->count("stoneloot1"), 1);
  EXPECT_FALSE(stored("goldchest").has_value());
  t.steps(1);
  EXPECT_EQ(t->count("stoneloot1"), 0);
  EXPECT_EQ(state.goldchest, 2);
  EXPECT_EQ(state.unsaved.ginfotext, "GOLD CHEST GAINED.");
  // The whole wallet goes with it.
  for (const char* key : {"gold", "whiteclover", "upgradestone", "jelly", "firestone", "yellowstone",
                          "greenstone", "goldchest", "silverchest", "bronzechest"}) {
    // Only the gold chest count changed, yet every key here must be in the store with its value in
    // memory.
    EXPECT_EQ(stored(key), value(key)) << key;
  }
}

TEST_F(DroppedChest, OneWhollyOutsideTheRoomIsLostUnpaid) {
  drop({11, 1, 80}, 850, 45);  // where the clouds come in, right of the room
  t.steps(1);
  EXPECT_EQ(t->count("stoneloot1"), 0);
  // One bronze chest is the starting count, so nothing was added.
  EXPECT_EQ(state.bronzechest, 1);
  EXPECT_FALSE(stored("bronzechest").has_value());
  EXPECT_EQ(t->count("textbox1"), 0);
}

TEST_F(DroppedChest, TwoCollectedInOneFrameBothPayAndTheLaterTextShows) {
  drop({11, 1, 80});
  drop({11, 0}, 405, 200);
  // At 402 the finger touches both chests, at 400 and 405. The gold one was created second, and
  // its text is the one left showing.
  press(402, 200);
  EXPECT_EQ(state.bronzechest, 2);
  EXPECT_EQ(state.goldchest, 2);
  EXPECT_EQ(stored("bronzechest"), 2);
  EXPECT_EQ(stored("goldchest"), 2);
  EXPECT_EQ(state.unsaved.ginfotext, "GOLD CHEST GAINED.");
  EXPECT_EQ(t->count("textbox1"), 2);
}

// --- the balloon ---------------------------------------------------------------------------------

TEST_F(LootField, BalloonRisesThenSwingsOnItsTimers) {
  bagobj& b = t->create<bagobj>(400, 400);
  struct Sample { int frame; double vspeed, hspeed; };
  int at = 0;
  for (const Sample& s : {Sample{65, -1, 0}, Sample{66, -2, 0.5}, Sample{116, -2, -0.5},
                          Sample{166, -2, 0.5}, Sample{216, -2, -0.5}, Sample{266, -2, 0.5},
                          Sample{400, -2, 0.5}}) {
    SCOPED_TRACE(s.frame);
    // Put back before every stretch because leaving the room would end the balloon. The longest
    // stretch, 134 frames at 2 a frame, lifts it from 400 to 132, still inside.
    b.x = 400;  // kept in the room to watch its timers
    b.y = 400;
    // Sample frames count from the creation, so only the difference is stepped, such as 116 - 66 =
    // 50.
    t.steps(s.frame - at);
    at = s.frame;
    ASSERT_TRUE(b.alive());
    EXPECT_EQ(b.vspeed(), s.vspeed);
    EXPECT_EQ(b.hspeed(), s.hspeed);
  }
}

TEST_F(LootField, BalloonPaysOnFingerDownOnce) {
  draws({10, 20, 30});  // its tint
  t->create<bagobj>(400, 300);
  EXPECT_EQ(t->first("bagobj")->image_blend, rgb(10, 20, 30));
  // Queued after the creation, which has already used up the three tint draws. Queued earlier,
  // these would follow the tint in the same list.
  draws({76, 10});  // a white clover
  press(400, 299);
  release(400, 299);
  EXPECT_EQ(t->count("bagobj"), 0);
  EXPECT_EQ(state.whiteclover, 11);
  EXPECT_EQ(stored("whiteclover"), 11);
  // The balloon paid no ore, but its save covers the ores as well: 30 is the untouched starting
  // count.
  EXPECT_EQ(stored("oreo1"), 30);
  EXPECT_EQ(state.unsaved.ginfotext, "1 WHITE CLOVER GAINED.");
}

TEST_F(LootField, BalloonThatFloatsOutOfTheRoomPaysToo) {
  t->create<bagobj>(400, 60);
  draws({76, 11, 6, 2, 2, 1, 10});  // a gold ore
  int frames = 0;
  // The frame limit keeps a balloon that never leaves from hanging the test. The count is checked
  // again afterwards because the loop can end either way.
  while (t->count("bagobj") == 1 && frames < 200) {
    t.steps(1);
    ++frames;
  }
  EXPECT_EQ(t->count("bagobj"), 0);
  EXPECT_EQ(state.oreo(2), 1);
  EXPECT_EQ(stored("oreo2"), 1);
  EXPECT_EQ(state.unsaved.ginfotext, "1 GOLD ORE GAINED.");
  EXPECT_EQ(t.random.pending(), 0u);
}

// --- the pop-ups ---------------------------------------------------------------------------------

TEST_F(LootField, OrePopUpShowsTheLootOfItsOwnDrop) {
  struct Case { double loottype; const char* picture; Colour tint; };
  // Types 0 to 2 tint the ore picture and 3 switches to the clover. A number outside the list, or
  // a fraction such as 1.5, falls back to the white ore.
  for (const Case& c : {Case{0, "lootlist1ore", colours::white}, Case{1, "lootlist1ore", colours::yellow},
                        Case{2, "lootlist1ore", colours::green}, Case{3, "lootlist1clover", colours::white},
                        Case{7, "lootlist1ore", colours::white}, Case{1.5, "lootlist1ore", colours::white}}) {
    SCOPED_TRACE(c.loottype);
    // Set before the creation, since the pop-up picks its picture and tint as it is made.
    state.unsaved.loottype = c.loottype;
    Object& p = t->create<lootlist1oreobj>(300, 300);
    EXPECT_EQ(p.sprite_index, t.catalog.picture(c.picture));
    EXPECT_EQ(p.image_blend, c.tint);
    EXPECT_EQ(p.image_speed, 0);
  }
}

TEST_F(LootField, PopUpIsThrownStopsAfter20FramesAndGoesAt60) {
  draws({8});  // sideways speed 8 - 5 = 3
  state.unsaved.loottype = 1;
  Object& p = t->create<lootlist1oreobj>(300, 300);
  EXPECT_EQ(p.vspeed(), -10);
  EXPECT_EQ(p.hspeed(), 3);
  t.steps(19);
  EXPECT_NE(p.speed(), 0);
  // Taken after frame 19 and still valid after frame 25, so the stop in frame 20 comes before that
  // frame's movement.
  const double x = p.x, y = p.y;
  t.steps(1);
  EXPECT_EQ(p.speed(), 0);
  EXPECT_EQ(p.gravity, 0);
  t.steps(5);
  EXPECT_EQ(p.x, x);
  EXPECT_EQ(p.y, y);
  // The fade runs on after the stop: 19 + 1 + 5 = 25 frames at 0.02 each leave 0.5.
  EXPECT_NEAR(p.image_alpha, 1 - 25 * 0.02, 1e-9);
  // This reaches frame 59, the last one in which the pop-up lives.
  t.steps(34);
  EXPECT_TRUE(p.alive());
  t.steps(1);
  EXPECT_EQ(t->count("lootlist1oreobj"), 0);
}

TEST_F(LootField, SoulPopUpGrantsItsSoulAndSavesAllTenAtOnce) {
  struct Case { double soulloottype; int soul; bool shown; };
  // The soul is the type plus one, so 4 grants soul 5 with picture 4. Types 9, -1 and 2.5 match no
  // soul: the pop-up stays hidden and grants nothing, but all the keys are still written, as
  // zeros.
  for (const Case& c : {Case{4, 5, true}, Case{0, 1, true}, Case{8, 9, true}, Case{9, 0, false},
                        Case{-1, 0, false}, Case{2.5, 0, false}}) {
    SCOPED_TRACE(c.soulloottype);
    // A fresh world per case, so that keys saved by an earlier case cannot satisfy the checks.
    testing::TestWorld w;
    add_loot_catalog(w.catalog);
    GameState s;
    w->attach(s);
    s.unsaved.soulloottype = c.soulloottype;
    Object& p = w->create<soullootobj>(300, 300);
    for (int soul = 1; soul <= kBossSouls; ++soul) {
      const double expected = soul == c.soul ? 1 : 0;
      EXPECT_EQ(s.bossdrop(soul), expected) << soul;
      EXPECT_EQ(w.stored("bossdrop" + std::to_string(soul)), expected) << soul;
    }
    EXPECT_EQ(p.visible, c.shown);
    if (c.shown) {
      EXPECT_EQ(p.image_index, c.soul - 1);
    }
  }
}

// --- what a timed action took stays out of the store until its roll ----------------------------

TEST_F(DroppedChest, WhileATimedActionWaitsOnlyWhatTheLootRaisedReachesTheStore) {
  // Saved before the action: 1000 gold and two bronze chests; the action then took both in
  // memory and has not rolled yet.
  t.put("gold", 1000);
  // Memory and store now differ on purpose. The chest raises each by one from its own value:
  // memory from 1 to 2, the store from 2 to 3.
  t.put("bronzechest", 2);
  state.gold = 0;
  state.bronzechest = 1;
  state.unsaved.upgrading = state.unsaved.upgrading2 = 1;
  drop({11, 1, 80});
  press(400, 200);
  EXPECT_EQ(state.bronzechest, 2);
  EXPECT_EQ(stored("bronzechest"), 3);
  EXPECT_EQ(stored("gold"), 1000);
  // The balloon's gold goes on top of the stored gold, not of what the action left; keys it
  // did not raise are not written.
  draws({1, 1, 1, 75, 40});
  // The first three draws are the tint, 75 picks gold and 40 is the amount. Memory goes from 0 to
  // 40 and the store from 1000 to 1040.
  t->create<bagobj>(300, 300);
  press(300, 300);
  EXPECT_EQ(state.gold, 40);
  EXPECT_EQ(stored("gold"), 1040);
  EXPECT_FALSE(stored("whiteclover").has_value());
  // A key never saved counts from its default.
  state.whiteclover = 3;
  draws({1, 1, 1, 76, 10});
  // Memory goes from 3 to 4, while the store, which has no value yet, starts from the default 10
  // and gets 11.
  t->create<bagobj>(300, 300);
  press(300, 300);
  EXPECT_EQ(state.whiteclover, 4);
  EXPECT_EQ(stored("whiteclover"), 11);
  // Once the result is in, loot saves its whole group from memory again.
  state.unsaved.upgrading2 = 0;
  // Clearing the second flag is enough to bring the full save back, as the first is still set.
  // Memory then replaces the stored values, so gold drops from 1040 to 40 and bronze chests from 3
  // to 2.
  drop({10});
  press(400, 200);
  EXPECT_EQ(stored("gold"), 40);
  EXPECT_EQ(stored("whiteclover"), 4);
  EXPECT_EQ(stored("bronzechest"), 2);
  EXPECT_EQ(stored("silverchest"), 2);
}

}  // namespace
}  // namespace fg
