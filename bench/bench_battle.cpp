// The heaviest battle frame, side by side with the same frame without towers: the battle room
// on the hardest day with 100 of its clouds spread along the road, nine armed sheep, and all
// 56 grid cells holding tier-10 towers (or none) firing their shots.
#include <benchmark/benchmark.h>

#include <string>

#include "battle/day_rosters.hpp"
#include "bench_rig.hpp"
#include "clouds/cloud_path.hpp"
#include "clouds/enemy.hpp"
#include "frame/game_state.hpp"
#include "game/game.hpp"
#include "sheep/sheep_rules.hpp"

namespace {

using namespace fg;

constexpr int kClouds = 100;
constexpr int kHardestDay = 99;  // the last day whose clouds walk the road
constexpr double kUnbreakableGate = 1e12;

struct BattleRig : bench::BenchWorld {
  explicit BattleRig(bool towers) : BenchWorld(towers ? "bench-battle-towers" : "bench-battle") {
    register_game(world, state);
    store.open("datacs.ini");
    const auto put = [&](const std::string& key, double value) { store.write("Section", key, value); };
    for (const char* done : {"newtutorial", "tutorialintro", "tutorialupgrade", "tutorialelement",
                             "tutorialsheep", "tutorialspell", "tutorialsheep2"}) {
      put(done, 9);
    }
    put("level", kHardestDay);
    put("latestlevel", kHardestDay);
    for (const char* element : {"firesheep", "icesheep", "earthsheep", "darksheep", "goldsheep", "legendsheep"}) {
      put(element, 5);
    }
    for (int base = 1; base <= kSheepBases; ++base) {
      put("sheepbase" + std::to_string(base), (base - 1) % kElementCount + 1);
    }
    for (int n = 1; n <= kGridCells; ++n) {
      put("grid" + std::to_string(n), towers ? tower_code((n - 1) % kElementCount + 1, kTowerTiers) : 0);
    }
    store.close();
    world.start("stage1");
    top_up();
  }

  // Clouds of the day's kinds, spread along the road, too strong to fall; the gate never falls.
  void top_up() {
    const DayRoster& roster = day_roster(kHardestDay);
    const auto kinds = roster.named();
    for (int i = world.count("enemy"); i < kClouds; ++i) {
      state.unsaved.mobtype = kinds[static_cast<std::size_t>(i) % kinds.size()].kind;
      state.unsaved.hpup = 1e12;
      enemy& cloud = world.create<enemy>(kCloudSpawn.x, kCloudSpawn.y);
      cloud.path_position = static_cast<double>(i % kClouds) / kClouds * 0.9;
    }
    state.mainlife = kUnbreakableGate;
  }

  GameState state;
};

void battle_frame(benchmark::State& st, bool towers) {
  BattleRig rig(towers);
  for (int i = 0; i < 60; ++i) rig.world.step();  // every cell and sheep past its first shot
  long shots = 0;
  long frames = 0;
  for (auto _ : st) {
    rig.world.step();
    ++frames;
    if (frames % 32 == 0) {
      st.PauseTiming();
      shots += rig.world.count("towerbullet") + rig.world.count(kSheepShotFamily);
      rig.top_up();
      st.ResumeTiming();
    }
  }
  st.counters["clouds"] = rig.world.count("enemy");
  st.counters["shots_in_flight"] = frames >= 32 ? static_cast<double>(shots) / static_cast<double>(frames / 32) : 0;
  st.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}

void BM_BattleFrameWithoutTowers(benchmark::State& st) { battle_frame(st, false); }
void BM_BattleFrameAll56TowersTier10(benchmark::State& st) { battle_frame(st, true); }
BENCHMARK(BM_BattleFrameWithoutTowers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFrameAll56TowersTier10)->Unit(benchmark::kMicrosecond);

}  // namespace
