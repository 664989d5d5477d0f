// The wave controller's load of a round, its spawn ticks by world and for the last ten days and
// vortex runs, the next-wave notice, and the boss warning.
#include "battle/enemycreator1.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "clouds/cloud_path.hpp"
#include "battle/day_clear.hpp"
#include "battle/day_rosters.hpp"
#include "battle/round_catalog.hpp"
#include "clouds/enemy.hpp"
#include "frame/checked_values.hpp"
#include "frame/game.hpp"
#include "frame/messages.hpp"
#include "frame/settings_dialog.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

// How a world's day spawns its five kinds, named by their place in the world: 0 is kind
// 5w - 4 (A) .. 3 kind 5w - 1 (D), 4 the boss 5w.
constexpr int kBossPlace = 4;
struct WorldSpawning {
  std::array<int, 5> order;                // places tried, strongest first; the first with clouds left spawns
  std::array<double, 5> interval_frames;   // the next tick after a cloud, by place A, B, C, D, boss
};
// World 1 tries its B kind before its C kind.
// clang-format off
constexpr std::array<WorldSpawning, 9> kWorldSpawning{{
    {.order = {4, 3, 1, 2, 0}, .interval_frames = { 60, 120,  90, 180, 180}},
    {.order = {4, 3, 2, 1, 0}, .interval_frames = { 60,  90, 120, 180, 180}},
    {.order = {4, 3, 2, 1, 0}, .interval_frames = { 60,  90, 180, 360, 180}},
    {.order = {4, 3, 2, 1, 0}, .interval_frames = {120, 300, 360, 420, 180}},
    {.order = {4, 3, 2, 1, 0}, .interval_frames = {120, 180, 300, 420, 180}},
    {.order = {4, 3, 2, 1, 0}, .interval_frames = {120, 180, 300, 420, 180}},
    {.order = {4, 3, 2, 1, 0}, .interval_frames = {120, 180, 300, 420, 180}},
    {.order = {4, 3, 2, 1, 0}, .interval_frames = {120, 180, 300, 420, 180}},
    {.order = {4, 3, 2, 1, 0}, .interval_frames = {120, 180, 300, 420, 180}},
}};
// clang-format on

// The last ten days: the stronger bosses are each tried on their own, then the chain's first
// counter with clouds left spawns.
struct FinalSpawn {
  int kind;
  double interval_frames;
};
constexpr std::array<FinalSpawn, 5> kFinalBosses{{{50, 300}, {45, 180}, {40, 180}, {35, 180}, {30, 180}}};
constexpr std::array<FinalSpawn, 9> kFinalChain{
    {{25, 180}, {20, 180}, {15, 180}, {10, 180}, {5, 180}, {4, 180}, {2, 120}, {3, 90}, {1, 60}}};

constexpr double kFirstTickFrames = 30;  // a day's roster may set its own
constexpr int kLastWorldDay = 90;
constexpr int kAlienWorld = 6;           // its boss comes from below the view on its boss day
constexpr RosterPoint kAlienBossPoint{400, 800};
constexpr std::array<int, 4> kBabyKinds{1, 2, 3, 4};  // the Giant Baby's summons

}  // namespace

enemycreator1::enemycreator1(World& w) : Object(w, "enemycreator1") {}

double& enemycreator1::counter(int kind) {
  if (kind < 1) throw std::out_of_range("no counter for kind " + std::to_string(kind));
  return counters_.at(static_cast<std::size_t>(kind));
}
double enemycreator1::counter(int kind) const { return const_cast<enemycreator1*>(this)->counter(kind); }

void enemycreator1::on_create() {
  World& w = world();
  GameState& s = game_state(w);
  alarm[clear_check] = kFirstCheckFrames;
  alarm[spawn] = kFirstTickFrames;
  if (std::fmod(s.level, 10) == 0) switch_battle_music_soon(w);
  s.unsaved.spellview = 1;
  countcheck = 0;
  s.unsaved.hpup = 0;
  counters_.fill(0);

  if (dungeon_type_or_none(s.duntype) != 0) {
    const int level = dungeon_level(s.dunlevel);
    show_ginfo_long(w, std::string(kFirstWaveMessage));
    for (const VortexWave& wave : kVortexWaveRows) counter(wave.counter_kind) = vortex_wave_start(wave, level);
    return;
  }
  // A day without roster (101 after the campaign) fields nothing.
  const DayRoster* roster = find_day_roster(s.level);
  if (roster == nullptr) return;
  for (const KindCount& c : roster->named()) counter(c.kind) = c.count;
  alarm[spawn] = roster->first_tick_frames;
  s.unsaved.hpup = roster->hpup;
  if (roster->boss_warning) w.create<dangerobj>(kBossWarningPlace.x, kBossWarningPlace.y);
}

void enemycreator1::on_alarm(int index) {
  World& w = world();
  const GameState& s = game_state(w);
  switch (index) {
    case clear_check:
      run_clear_check(*this);
      break;
    case spawn:
      if (dungeon_type_or_none(s.duntype) != 0) {
        vortex_tick(dungeon_level(s.dunlevel));
      } else if (const auto day = whole_in(s.level, 1, kRosterDays)) {
        campaign_tick(*day);
      }
      break;
    case next_wave:
      show_ginfo_long(w, std::string(kNextWaveMessage));
      alarm[spawn] = kVortexPauseFrames;
      break;
    default:
      break;
  }
}

void enemycreator1::spawn_cloud(int kind, double interval_frames, double x, double y) {
  World& w = world();
  game_state(w).unsaved.mobtype = kind;
  alarm[spawn] = interval_frames;
  w.create<enemy>(x, y);
}

void enemycreator1::campaign_tick(int day) {
  if (day <= kLastWorldDay) {
    const int world_number = (day + 9) / 10;
    const WorldSpawning& block = kWorldSpawning[static_cast<std::size_t>(world_number - 1)];
    for (const int place : block.order) {
      const int kind = 5 * world_number - 4 + place;
      double& left = counter(kind);
      if (!(left > 0)) continue;
      left -= 1;
      const bool from_below = world_number == kAlienWorld && place == kBossPlace;
      const RosterPoint at = from_below ? kAlienBossPoint : RosterPoint{kCloudSpawn.x, kCloudSpawn.y};
      spawn_cloud(kind, block.interval_frames[static_cast<std::size_t>(place)], at.x, at.y);
      return;
    }
    countcheck = 1;
    return;
  }
  for (const FinalSpawn& boss : kFinalBosses) {
    double& left = counter(boss.kind);
    if (!(left > 0)) continue;
    left -= 1;
    spawn_cloud(boss.kind, boss.interval_frames, kCloudSpawn.x, kCloudSpawn.y);
  }
  for (const FinalSpawn& next : kFinalChain) {
    double& left = counter(next.kind);
    if (!(left > 0)) continue;
    left -= 1;
    spawn_cloud(next.kind, next.interval_frames, kCloudSpawn.x, kCloudSpawn.y);
    return;
  }
  countcheck = 1;
}

void enemycreator1::vortex_tick(int level) {
  World& w = world();
  for (std::size_t i = 0; i < kVortexWaveRows.size(); ++i) {
    const VortexWave& wave = kVortexWaveRows[i];
    double& left = counter(wave.counter_kind);
    if (!(wave.spawns_at_zero ? left >= 0 : left > 0)) continue;
    if (wave.boss_warning) w.create<dangerobj>(kBossWarningPlace.x, kBossWarningPlace.y);
    game_state(w).unsaved.hpup = wave.hpup;
    left -= 1;
    spawn_cloud(vortex_wave_kind(wave, level), wave.interval_frames, kCloudSpawn.x, kCloudSpawn.y);
    // No notice after the last wave.
    if (i + 1 < kVortexWaveRows.size() && left == 0) alarm[next_wave] = kVortexNoticeFrames;
    return;
  }
  countcheck = 1;
}

void empty_baby_counters(World& world) {
  world.each("enemycreator1", [](Object& o) {
    if (auto* controller = dynamic_cast<enemycreator1*>(&o)) {
      for (const int kind : kBabyKinds) controller->counter(kind) = 0;
    }
  });
}

// --- the boss warning ----------------------------------------------------------------------------

dangerobj::dangerobj(World& w) : Object(w, "dangerobj") {
  set_picture(round_pictures::kWarning);
  depth = round_depths::kWarning;
}

void dangerobj::on_create() { flash(); }

void dangerobj::flash() {
  visible = true;
  ++flashes_;
  const SoundId sound = world().catalog().sound(round_sounds::kWarning);
  if (sound != kNone) world().audio().play(sound, false);
  alarm[hide] = kShownFrames;
}

// The last showing ends the warning: it is gone 150 frames after it was made.
void dangerobj::on_alarm(int index) {
  if (index == hide) {
    if (flashes_ >= kFlashes) {
      destroy();
      return;
    }
    visible = false;
    alarm[show] = kHiddenFrames;
  } else if (index == show) {
    flash();
  }
}

}  // namespace fg
