// The wave controller: every cloud a round spawns (frame, kind, place, HP raise) for chosen days
// and vortex levels, the boss music cue and warning, the vortex notices, and the Giant Baby's end
// of its summons.
#include "battle/enemycreator1.hpp"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "clouds/cloud_path.hpp"
#include "battle/day_rosters.hpp"
#include "battle/round_catalog.hpp"
#include "clouds/cloud_kinds.hpp"
#include "clouds/cloud_pictures.hpp"
#include "clouds/enemy.hpp"
#include "frame/game_state.hpp"
#include "frame/settings_dialog.hpp"
#include "platform/world.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

// An object of a kind the controller talks to, with no behaviour.
class StandIn final : public Object {
 public:
  StandIn(World& w, const char* kind) : Object(w, kind) {}
};

// A field with the clouds' road and nothing for the clouds to reach: every cloud the controller
// makes stays, so the clouds counted are exactly the ones it spawned.
struct WaveField {
  WaveField() {
    add_clouds_catalog(t.catalog);
    add_round_catalog(t.catalog);
    t->attach(state);
    cloud_path(t.world());
    state.mainlife = 20;
    state.mainlifeupgrade = 1;
  }

  struct Spawn {
    long frame;
    double kind;
    double x, y;
    double hpup;  // the raise the cloud was made with
  };

  // Starts a round and runs it until spawning is spent (or `frames` have passed), recording
  // every cloud as it is made and the frame `countcheck` became 1.
  enemycreator1& run(double level, double duntype, double dunlevel, long frames) {
    state.level = level;
    state.duntype = duntype;
    state.dunlevel = dunlevel;
    enemycreator1& controller = t->create<enemycreator1>(0, 0);
    long seen = 0;
    for (long frame = 1; frame <= frames && spent_frame < 0; ++frame) {
      t.steps(1);
      for (Object* o : t->all("enemy")) {
        if (o->creation_seq() < seen) continue;
        seen = o->creation_seq() + 1;
        auto& cloud = static_cast<enemy&>(*o);
        // A skill flag neither idle nor running: a boss here summons nothing, so every cloud
        // counted is the roster's.
        cloud.bossatk = 2;
        // The cloud has added its own share to the raise since it read it.
        const double own = cloud.row() ? cloud.row()->hpup_on_create : 0;
        spawns.push_back({frame, cloud.mobtype2, o->xstart, o->ystart, state.unsaved.hpup - own});
      }
      if (controller.countcheck == 1) spent_frame = frame;
    }
    return controller;
  }

  testing::TestWorld t;
  GameState state;
  std::vector<Spawn> spawns;
  long spent_frame = -1;
};

TEST(WaveController, EachDayAndVortexLevelSpawnsItsCloudsInOrderAtTheirIntervals) {
  // A run of clouds of one kind, `gap` frames apart. Each Naughty Baby made raises `hpup` by 5
  // for the clouds after it (`hpup_step`), as a campaign day sets the raise only once.
  struct Run {
    int kind;
    int clouds;
    long first;
    long gap;
    double hpup = 0;
    double hpup_step = 0;
    RosterPoint at = {850, 45};
  };
  struct Case {
    const char* name;
    double level, duntype, dunlevel;
    std::vector<Run> runs;
    long spent;  // the tick that finds nothing left
  };
  const std::vector<Case> cases{
      {"day 1", 1, 0, 0, {{1, 10, 30, 60}}, 630},
      // World 1 tries its B kind before its C kind.
      {"day 6", 6, 0, 0, {{2, 3, 30, 120}, {3, 3, 390, 90}}, 660},
      {"day 9", 9, 0, 0,
       {{4, 5, 30, 180, 0, 5}, {2, 5, 930, 120, 25}, {3, 5, 1530, 90, 25}, {1, 10, 1980, 60, 25}}, 2580},
      {"day 10", 10, 0, 0, {{5, 1, 120, 0}}, 300},
      {"day 17", 17, 0, 0, {{9, 1, 30, 0}, {6, 20, 210, 60}}, 1410},
      {"day 47", 47, 0, 0, {{24, 5, 30, 420}}, 2130},
      // The world-6 boss comes from below the view on its own day.
      {"day 60", 60, 0, 0, {{30, 1, 120, 0, 0, 0, {400, 800}}}, 300},
      {"day 79", 79, 0, 0, {{39, 6, 30, 420}, {38, 12, 2550, 300}, {37, 20, 6150, 180}, {36, 40, 9750, 120}}, 14550},
      {"day 91", 91, 0, 0, {{5, 1, 30, 0, 50000}}, 210},
      // Days 96 to 100 spend their roster in the tick that makes the boss; day 96's comes by road.
      {"day 96", 96, 0, 0, {{30, 1, 30, 0, 450000}}, 30},
      {"day 100", 100, 0, 0, {{50, 1, 180, 0}}, 180},
      // Each wave spawns one cloud past its counter; the notice after a wave's counter reaches 0
      // puts a pause of 180 frames into the next wave.
      {"vortex 1", 1, 3, 1,
       {{1, 15, 30, 60, -9}, {2, 2, 930, 120, -18}, {2, 12, 1290, 120, -18}, {3, 1, 2730, 0, -17},
        {3, 12, 2970, 90, -17}, {4, 1, 4050, 0, -25}, {4, 6, 4350, 180, -25}, {5, 1, 5550, 0, -400}},
       5730},
      {"vortex 3", 1, 1, 3,
       {{11, 23, 30, 60, -9}, {12, 2, 1410, 120, -18}, {12, 18, 1770, 120, -18}, {13, 1, 3930, 0, -17},
        {13, 16, 4170, 90, -17}, {14, 1, 5610, 0, -25}, {14, 8, 5910, 180, -25}, {15, 1, 7470, 0, -400}},
       7650},
      // The dungeon type plays no part in the spawning.
      {"vortex 3 of another dungeon", 1, 6, 3,
       {{11, 23, 30, 60, -9}, {12, 2, 1410, 120, -18}, {12, 18, 1770, 120, -18}, {13, 1, 3930, 0, -17},
        {13, 16, 4170, 90, -17}, {14, 1, 5610, 0, -25}, {14, 8, 5910, 180, -25}, {15, 1, 7470, 0, -400}},
       7650},
      {"vortex 7", 1, 7, 7,
       {{31, 39, 30, 60, -9}, {32, 2, 2370, 120, -18}, {32, 30, 2730, 120, -18}, {33, 1, 6330, 0, -17},
        {33, 24, 6570, 90, -17}, {34, 1, 8730, 0, -25}, {34, 12, 9030, 180, -25}, {35, 1, 11310, 0, -400}},
       11490},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WaveField f;  // each case in a field of its own
    f.run(c.level, c.duntype, c.dunlevel, c.spent + 10);
    const std::vector<WaveField::Spawn>& spawns = f.spawns;

    std::vector<WaveField::Spawn> expected;
    for (const Run& r : c.runs) {
      for (int i = 0; i < r.clouds; ++i) {
        expected.push_back({r.first + i * r.gap, static_cast<double>(r.kind), r.at.x, r.at.y, r.hpup + i * r.hpup_step});
      }
    }
    ASSERT_EQ(spawns.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      SCOPED_TRACE("cloud " + std::to_string(i + 1));
      EXPECT_EQ(spawns[i].frame, expected[i].frame);
      EXPECT_EQ(spawns[i].kind, expected[i].kind);
      EXPECT_EQ(spawns[i].x, expected[i].x);
      EXPECT_EQ(spawns[i].y, expected[i].y);
      EXPECT_EQ(spawns[i].hpup, expected[i].hpup);
    }
    EXPECT_EQ(f.spent_frame, c.spent);
    // The clouds spawned are the roster's, and a vortex wave's one more.
    const auto clouds = static_cast<int>(spawns.size());
    if (c.duntype == 0) {
      EXPECT_EQ(clouds, day_roster(static_cast<int>(c.level)).clouds());
    } else {
      EXPECT_EQ(clouds, vortex_run_clouds(static_cast<int>(c.dunlevel)));
    }
  }
}

TEST(WaveController, ADayWithoutRosterSpawnsNothingAndIsNeverSpent) {
  WaveField f;
  f.run(101, 0, 0, 700);
  EXPECT_TRUE(f.spawns.empty());
  EXPECT_EQ(f.spent_frame, -1);
  EXPECT_FALSE(f.t->exists("dangerobj"));
}

// The other tests share one field.
class WaveFieldTest : public ::testing::Test, protected WaveField {};

TEST_F(WaveFieldTest, BossDaysCueTheBossMusicAndWarnAtOnce) {
  struct Case {
    double level, duntype;
    bool music;
    bool warning;
  };
  for (const Case& c : {Case{10, 0, true, true}, Case{60, 0, true, true}, Case{90, 0, true, true},
                        Case{91, 0, false, false}, Case{99, 0, false, false}, Case{100, 0, true, true},
                        Case{9, 0, false, false}, Case{1, 4, false, false}}) {
    SCOPED_TRACE(c.level);
    t->each("enemycreator1", [](Object& o) { o.destroy(); });
    t->each("dangerobj", [](Object& o) { o.destroy(); });
    t->each("object_soundcontrol", [](Object& o) { o.destroy(); });
    Object& music = t->create<StandIn>(0, 0, "object_soundcontrol");
    state.level = c.level;
    state.duntype = c.duntype;
    state.dunlevel = 2;
    t->create<enemycreator1>(0, 0);
    EXPECT_EQ(music.alarm[object_soundcontrol::switch_music] == object_soundcontrol::kSwitchFrames, c.music);
    ASSERT_EQ(t->exists("dangerobj"), c.warning);
    if (c.warning) {
      EXPECT_EQ(t->first("dangerobj")->x, 400);
      EXPECT_EQ(t->first("dangerobj")->y, 220);
    }
  }
}

TEST_F(WaveFieldTest, AVortexRunAnnouncesItsWavesAndWarnsOfItsBoss) {
  std::vector<std::pair<long, std::string>> messages;
  std::vector<long> warnings;
  state.duntype = 2;
  state.dunlevel = 1;
  state.level = 1;
  enemycreator1& controller = t->create<enemycreator1>(0, 0);
  long seen_box = 0, seen_warning = 0;
  // Frames run since the round started, and what was made by then.
  for (long frame = 0; frame <= 5800; t.steps(1), ++frame) {
    for (Object* box : t->all("textbox2")) {
      if (box->creation_seq() < seen_box) continue;
      seen_box = box->creation_seq() + 1;
      messages.emplace_back(frame, state.unsaved.ginfotext);
    }
    for (Object* w : t->all("dangerobj")) {
      if (w->creation_seq() < seen_warning) continue;
      seen_warning = w->creation_seq() + 1;
      warnings.push_back(frame);
    }
  }
  // Each notice 300 frames after the cloud that emptied a wave's counter.
  const std::vector<std::pair<long, std::string>> expected{
      {0, "First Wave is Coming..."},   {1110, "Next Wave is Coming..."}, {2790, "Next Wave is Coming..."},
      {4170, "Next Wave is Coming..."}, {5370, "Next Wave is Coming..."}};
  EXPECT_EQ(messages, expected);
  // Just before the boss, in the same tick.
  EXPECT_EQ(warnings, std::vector<long>{5550});
  EXPECT_EQ(controller.countcheck, 1);
}

TEST_F(WaveFieldTest, TheBossWarningFlashesThreeTimesWithItsSoundAndGoes) {
  Object& warning = t->create<dangerobj>(400, 220);
  const ObjectId id = warning.id();
  const SoundId sound = t.catalog.sound(round_sounds::kWarning);
  std::vector<bool> shown;
  for (int frame = 0; frame < 200 && t->find(id) != nullptr; ++frame) {
    shown.push_back(t->find(id)->visible);
    t.steps(1);
  }
  ASSERT_EQ(shown.size(), 150u);
  for (std::size_t f = 0; f < shown.size(); ++f) {
    SCOPED_TRACE(f);
    EXPECT_EQ(shown[f], (f / 30) % 2 == 0);
  }
  EXPECT_EQ(t.audio.plays(sound), 3);
}

TEST_F(WaveFieldTest, ARemovedGiantBabyEndsItsSummons) {
  state.level = 91;
  enemycreator1& controller = t->create<enemycreator1>(0, 0);
  for (int kind : {1, 2, 3, 4}) controller.counter(kind) = 2;
  controller.counter(5) = 1;
  state.unsaved.mobtype = 5;
  t->create<enemy>(850, 45).destroy();
  for (int kind : {1, 2, 3, 4}) EXPECT_EQ(controller.counter(kind), 0) << kind;
  EXPECT_EQ(controller.counter(5), 1);
}

}  // namespace
}  // namespace fg
