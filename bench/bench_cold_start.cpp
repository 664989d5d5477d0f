// The player's start: a fresh process from its start to its first drawn frame of the heaviest
// battle (the program in cold/first_frame.cpp, started once for each iteration). A new canvas in
// a warm process (BM_BattleFirstFrameSoftware) finds its pages, its symbols bound and its caches
// ready; a fresh process pays for all of them, in the loader, in its set-up and in the frame.
// Counters are medians over the runs: `start_ms` from the spawn to main (loading, binding and
// static set-up), `setup_ms` the battle made and played 60 frames, `canvas_ms` the canvas made,
// `first_ms` the first frame (the time reported), `total_ms` from the spawn to the frame drawn,
// the main thread's processor time in the first frame (`first_cpu_ms`) and from its start to the
// frame drawn (`total_cpu_ms`: the figures least moved by other work on the machine), and its
// minor page faults in the first frame and on the whole way.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cold/cold_points.hpp"

extern char** environ;

namespace {

using namespace fg::bench;

// Starts the program once and reads its points; false when it could not be run or said nothing.
bool run_cold(long long& spawned_at, ColdPoint (&at)[kColdPoints]) {
  int out[2];
  if (pipe(out) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  // FLOCKGATE_FIRST_FRAME names another build's program, to time two builds side by side.
  const char* named = std::getenv("FLOCKGATE_FIRST_FRAME");
  std::string program = named != nullptr && *named != '\0' ? named : FLOCKGATE_FIRST_FRAME_PROGRAM;
  char* args[] = {program.data(), nullptr};
  pid_t pid = 0;
  spawned_at = monotonic_ns();
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, args, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return false;
  }
  bool read = false;
  if (FILE* in = fdopen(out[0], "r")) {
    read = read_cold_points(at, in);
    std::fclose(in);
  } else {
    close(out[0]);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double ms(long long from, long long to) { return static_cast<double>(to - from) / 1e6; }

void BM_BattleFirstFrameColdProcess(benchmark::State& st) {
  std::vector<double> start, setup, canvas, first, total, first_cpu, total_cpu, first_faults, total_faults;
  for (auto _ : st) {
    long long spawned = 0;
    ColdPoint at[kColdPoints];
    if (!run_cold(spawned, at)) {
      st.SkipWithError("the first-frame program did not run");
      return;
    }
    start.push_back(ms(spawned, at[kAtMain].clock_ns));
    setup.push_back(ms(at[kAtMain].clock_ns, at[kBattleReady].clock_ns));
    canvas.push_back(ms(at[kBattleReady].clock_ns, at[kCanvasMade].clock_ns));
    first.push_back(ms(at[kCanvasMade].clock_ns, at[kFirstDrawn].clock_ns));
    total.push_back(ms(spawned, at[kFirstDrawn].clock_ns));
    first_cpu.push_back(ms(at[kCanvasMade].cpu_ns, at[kFirstDrawn].cpu_ns));
    total_cpu.push_back(ms(0, at[kFirstDrawn].cpu_ns));
    first_faults.push_back(static_cast<double>(at[kFirstDrawn].faults - at[kCanvasMade].faults));
    total_faults.push_back(static_cast<double>(at[kFirstDrawn].faults));
    st.SetIterationTime(first.back() / 1000);
  }
  st.counters["start_ms"] = median(start);
  st.counters["setup_ms"] = median(setup);
  st.counters["canvas_ms"] = median(canvas);
  st.counters["first_ms"] = median(first);
  st.counters["total_ms"] = median(total);
  st.counters["first_cpu_ms"] = median(first_cpu);
  st.counters["total_cpu_ms"] = median(total_cpu);
  st.counters["first_faults"] = median(first_faults);
  st.counters["total_faults"] = median(total_faults);
}
BENCHMARK(BM_BattleFirstFrameColdProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace
