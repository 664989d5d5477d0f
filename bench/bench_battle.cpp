// The heaviest battle frame without drawing, side by side with the same frame without towers
// (see battle_rig.hpp).
#include <benchmark/benchmark.h>

#include "battle_rig.hpp"

namespace {

using namespace fg;
using bench::BattleRig;

void battle_frame(benchmark::State& st, bool towers) {
  BattleRig rig(towers, towers ? "bench-battle-towers" : "bench-battle");
  for (int i = 0; i < 60; ++i) rig.step();  // every cell and sheep past its first shot
  long shots = 0;
  long frames = 0;
  for (auto _ : st) {
    rig.step();
    ++frames;
    if (frames % 32 == 0) {
      st.PauseTiming();
      shots += rig.world.count("towerbullet") + rig.world.count(kSheepShotFamily) + rig.world.count("bullet");
      rig.top_up();
      st.ResumeTiming();
    }
  }
  st.counters["clouds"] = rig.world.count("enemy");
  st.counters["objects"] = rig.world.object_count();
  st.counters["shots_in_flight"] = frames >= 32 ? static_cast<double>(shots) / static_cast<double>(frames / 32) : 0;
  st.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}

void BM_BattleFrameWithoutTowers(benchmark::State& st) { battle_frame(st, false); }
void BM_BattleFrameAll56TowersTier10(benchmark::State& st) { battle_frame(st, true); }
BENCHMARK(BM_BattleFrameWithoutTowers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFrameAll56TowersTier10)->Unit(benchmark::kMicrosecond);

}  // namespace
