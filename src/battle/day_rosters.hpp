// The day rosters of the campaign's 100 days and the five waves of a vortex run: what the wave
// controller loads when a round starts, and what the day briefing lists.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace fg {

inline constexpr int kRosterDays = 100;
inline constexpr int kMaxRosterKinds = 4;  // a Guardian day fields four kinds

// One starting counter: `count` clouds of enemy kind `kind` still to spawn.
struct KindCount {
  int kind = 0;   // enemy kind number, 0 for an unused entry
  int count = 0;  // clouds
};

// A campaign day's start: every counter not named starts at 0.
struct DayRoster {
  int day = 0;
  std::array<KindCount, kMaxRosterKinds> counts{};  // strongest kind first, unused entries last
  int first_tick_frames = 30;  // the spawn tick's timer when the round starts
  bool boss_warning = false;   // the warning `dangerobj` is made at kBossWarningPlace
  double hpup = 0;             // HP raise set once when the round starts

  // The named entries.
  constexpr int kinds() const {
    int n = 0;
    while (n < kMaxRosterKinds && counts[static_cast<std::size_t>(n)].kind != 0) ++n;
    return n;
  }
  constexpr std::span<const KindCount> named() const {
    return std::span<const KindCount>(counts).first(static_cast<std::size_t>(kinds()));
  }
  // The starting counter of one enemy kind, 0 when the day names it not.
  constexpr int count_of(int kind) const {
    for (const KindCount& c : named()) {
      if (c.kind == kind) return c.count;
    }
    return 0;
  }
  // Clouds the roster spawns, before any summon refills a counter.
  constexpr int clouds() const {
    int sum = 0;
    for (const KindCount& c : named()) sum += c.count;
    return sum;
  }
};

struct RosterPoint {
  double x;
  double y;
};
inline constexpr RosterPoint kBossWarningPlace{400, 220};

// Every day's roster, days 1 to 100 in order.
std::span<const DayRoster> day_rosters();
// The roster of a day 1..100; any other day is a fault of the caller (std::out_of_range).
const DayRoster& day_roster(int day);
// The roster of `level` as the game holds it, or null when it names no day 1..100 (a
// fraction, NaN, 0, 101 after the campaign is won): such a day has no roster.
const DayRoster* find_day_roster(double level);

// A vortex run: five waves of world `dunlevel`'s kinds, held in the counters of world 1's
// kinds, tried in this order on every spawn tick.
struct VortexWave {
  int counter_kind;          // the world-1 kind (1..5) whose counter (`mob` .. `boss1`) holds the
                             // wave; the wave spawns the kind in the same place of world L
  int start;                 // counter at the run's start: start + per_level x L
  int per_level;
  bool spawns_at_zero;       // spawns while the counter is 0 or more, so one cloud past `start`
  double hpup;               // set just before each cloud of the wave
  int interval_frames;       // spawn tick after each cloud
  bool boss_warning;         // the warning comes just before the wave's cloud
};

inline constexpr int kVortexWaves = 5;
inline constexpr int kVortexLevels = 7;
// clang-format off
inline constexpr std::array<VortexWave, kVortexWaves> kVortexWaveRows{{
    {.counter_kind = 1, .start = 10, .per_level = 4, .spawns_at_zero = true,  .hpup = -9,   .interval_frames = 60,  .boss_warning = false},
    {.counter_kind = 2, .start = 10, .per_level = 3, .spawns_at_zero = true,  .hpup = -18,  .interval_frames = 120, .boss_warning = false},
    {.counter_kind = 3, .start = 10, .per_level = 2, .spawns_at_zero = true,  .hpup = -17,  .interval_frames = 90,  .boss_warning = false},
    {.counter_kind = 4, .start = 5,  .per_level = 1, .spawns_at_zero = true,  .hpup = -25,  .interval_frames = 180, .boss_warning = false},
    {.counter_kind = 5, .start = 1,  .per_level = 0, .spawns_at_zero = false, .hpup = -400, .interval_frames = 180, .boss_warning = true},
}};
// clang-format on

// The vortex run's timings and notices.
inline constexpr int kVortexFirstTickFrames = 30;
inline constexpr int kVortexNoticeFrames = 300;  // after a wave's counter reaches exactly 0
inline constexpr int kVortexPauseFrames = 180;   // the notice's spawn tick, replacing the pending one
inline constexpr std::string_view kFirstWaveMessage = "First Wave is Coming...";
inline constexpr std::string_view kNextWaveMessage = "Next Wave is Coming...";

// A wave's counter at the start of a run of level 1..7.
constexpr int vortex_wave_start(const VortexWave& wave, int level) {
  return wave.start + wave.per_level * level;
}
// The enemy kind a wave spawns at level 1..7: world L's kinds 5L - 4 .. 5L.
constexpr int vortex_wave_kind(const VortexWave& wave, int level) {
  return 5 * (level - 1) + wave.counter_kind;
}
// Clouds a wave spawns, and a whole run: 40 + 10 L.
constexpr int vortex_wave_clouds(const VortexWave& wave, int level) {
  return vortex_wave_start(wave, level) + (wave.spawns_at_zero ? 1 : 0);
}
constexpr int vortex_run_clouds(int level) {
  int sum = 0;
  for (const VortexWave& w : kVortexWaveRows) sum += vortex_wave_clouds(w, level);
  return sum;
}

static_assert(vortex_run_clouds(1) == 50 && vortex_run_clouds(7) == 110);
static_assert(vortex_wave_kind(kVortexWaveRows[0], 3) == 11 && vortex_wave_kind(kVortexWaveRows[4], 7) == 35);

}  // namespace fg
