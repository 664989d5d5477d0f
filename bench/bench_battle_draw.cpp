// The heaviest battle frame as the player sees it, drawn by the software renderer: the real
// battle room (see battle_rig.hpp) with its road, sheep, towers, clouds, shots, effects and HUD.
// Each frame is played headless and then drawn; only the drawing is timed. The first frame,
// which makes every picture and text texture, is timed on its own. Counters give the median,
// the 90th and the 99th percentile of the frames, in milliseconds, and the page faults the timed
// frames took (fresh memory brought in: most of what made the slowest frames slow).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "battle_rig.hpp"
#include "platform/sdl/software_canvas.hpp"

namespace {

using namespace fg;
using bench::BattleRig;
using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The minor page faults this thread has taken so far.
long page_faults() {
  rusage usage{};
  return getrusage(RUSAGE_THREAD, &usage) == 0 ? usage.ru_minflt : 0;
}

double percentile(std::vector<double> samples, double p) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  const auto at = static_cast<std::size_t>(p * static_cast<double>(samples.size() - 1) + 0.5);
  return samples[std::min(at, samples.size() - 1)];
}

// `gate`: the gate's HP; far above its maximum it is the value a hostile save can hold.
// `drawing`: the canvas's own fast drawing, the same with every frame drawn whole (no still
// layer), or everything through the renderer (as before the fast ways were added: the same
// frames, side by side).
void battle_frame_drawn(benchmark::State& st, double gate, SoftwareCanvas::Drawing drawing = SoftwareCanvas::Drawing::fast) {
  BattleRig rig(true, "bench-battle-drawn");
  for (int i = 0; i < 60; ++i) rig.step();  // every cell and sheep past its first shot
  SoftwareCanvas canvas(rig.catalog, drawing);
  if (!canvas.ok()) {
    st.SkipWithError("no software renderer");
    return;
  }
  rig.state.mainlife = gate;
  const Clock::time_point first = Clock::now();
  rig.world.draw(canvas.canvas());
  canvas.finish();
  const double first_ms = ms_since(first);

  std::vector<double> samples;
  long frames = 0, faults = 0;
  for (auto _ : st) {
    rig.step();
    if (++frames % 32 == 0) rig.top_up();
    rig.state.mainlife = gate;
    const long faults_before = page_faults();
    const Clock::time_point start = Clock::now();
    rig.world.draw(canvas.canvas());
    canvas.finish();
    const double ms = ms_since(start);
    faults += page_faults() - faults_before;
    samples.push_back(ms);
    st.SetIterationTime(ms / 1000);
  }
  st.counters["first_ms"] = first_ms;
  st.counters["faults"] = static_cast<double>(faults);
  st.counters["put_back"] = static_cast<double>(canvas.frames_put_back());
  st.counters["copies"] = static_cast<double>(canvas.copies_kept());
  st.counters["median_ms"] = percentile(samples, 0.5);
  st.counters["p90_ms"] = percentile(samples, 0.9);
  st.counters["p99_ms"] = percentile(samples, 0.99);
  st.counters["clouds"] = rig.world.count("enemy");
  st.counters["objects"] = rig.world.object_count();
  st.counters["particles"] = rig.world.effects().count();
}

// A gate at 100 HP, and one a hostile save left at 1e12.
void BM_BattleFrameSoftware(benchmark::State& st) { battle_frame_drawn(st, 100); }
void BM_BattleFrameSoftwarePlain(benchmark::State& st) { battle_frame_drawn(st, 100, SoftwareCanvas::Drawing::plain); }
void BM_BattleFrameSoftwareRedrawn(benchmark::State& st) { battle_frame_drawn(st, 100, SoftwareCanvas::Drawing::redrawn); }
void BM_BattleFrameSoftwareHostileGate(benchmark::State& st) { battle_frame_drawn(st, BattleRig::kUnbreakableGate); }
BENCHMARK(BM_BattleFrameSoftware)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1000);
BENCHMARK(BM_BattleFrameSoftwarePlain)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1000);
BENCHMARK(BM_BattleFrameSoftwareRedrawn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1000);
BENCHMARK(BM_BattleFrameSoftwareHostileGate)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The first frame alone, each time on a new canvas (made outside the timing): the making of
// every picture and text the battle shows.
void BM_BattleFirstFrameSoftware(benchmark::State& st) {
  BattleRig rig(true, "bench-battle-first");
  for (int i = 0; i < 60; ++i) rig.step();
  for (auto _ : st) {
    SoftwareCanvas canvas(rig.catalog);
    if (!canvas.ok()) {
      st.SkipWithError("no software renderer");
      return;
    }
    const Clock::time_point start = Clock::now();
    rig.world.draw(canvas.canvas());
    canvas.finish();
    st.SetIterationTime(ms_since(start) / 1000);
  }
}
BENCHMARK(BM_BattleFirstFrameSoftware)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly();

}  // namespace
