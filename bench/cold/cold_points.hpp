// What the first-frame program (first_frame.cpp) says of each point on its way, and what
// BM_BattleFirstFrameColdProcess reads back: one line of three numbers a point.
#pragma once

#include <sys/resource.h>

#include <cstdio>
#include <ctime>

namespace fg::bench {

enum ColdPointName { kAtMain, kBattleReady, kCanvasMade, kFirstDrawn, kColdPoints };

struct ColdPoint {
  long long clock_ns = 0;  // the monotonic clock, shared by every process of the machine
  long long cpu_ns = 0;    // the main thread's processor time so far
  long faults = 0;         // the main thread's minor page faults so far
};

inline long long monotonic_ns() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

inline ColdPoint cold_point_now() {
  ColdPoint p;
  p.clock_ns = monotonic_ns();
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  p.cpu_ns = static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
  rusage use{};
  getrusage(RUSAGE_THREAD, &use);
  p.faults = use.ru_minflt;
  return p;
}

inline void write_cold_points(const ColdPoint (&points)[kColdPoints], std::FILE* out) {
  for (const ColdPoint& p : points) std::fprintf(out, "%lld %lld %ld ", p.clock_ns, p.cpu_ns, p.faults);
  std::fprintf(out, "\n");
}

inline bool read_cold_points(ColdPoint (&points)[kColdPoints], std::FILE* in) {
  for (ColdPoint& p : points) {
    if (std::fscanf(in, "%lld %lld %ld", &p.clock_ns, &p.cpu_ns, &p.faults) != 3) return false;
  }
  return true;
}

}  // namespace fg::bench
