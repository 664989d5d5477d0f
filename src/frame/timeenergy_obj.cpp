// The energy timer's start-up catch-up, its per-second count, its clock saves and the rate
// question's answer.
#include "frame/timeenergy_obj.hpp"

#include <algorithm>
#include <cmath>

#include "frame/checked_values.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/key_group.hpp"
#include "frame/loaders.hpp"
#include "frame/save_keys.hpp"
#include "frame/savers.hpp"
#include "platform/datetime.hpp"
#include "platform/world.hpp"

namespace fg {
namespace {

// A yes to the rate question marks the save as rated.
constexpr KeyGroup kRateSaver{key("rate")};

// The loaded stamp and "mysec" are untrusted: a span past a few thousand years is held there,
// so the catch-up stays plain arithmetic on ordinary numbers.
constexpr double kLongestSpanMinutes = 1e9;

}  // namespace

timeenergy_obj::timeenergy_obj(World& w) : Object(w, "timeenergy_obj") {
  persistent = true;  // one timer for the whole run, in every room
}

int timeenergy_obj::frames_per_second() const { return std::max(1, world().room_speed()); }

void timeenergy_obj::on_create() {
  GameState& s = game_state(world());
  const double now = world().clock().now();
  s.unsaved.drawsec = 59;
  s.unsaved.drawmin = 9;
  s.unsaved.diffsave = 0;
  load(loaders::kTimeenergyObj, world().store(), s, now);

  // The seconds already counted towards the next point count as time passed.
  const double until = datetime_add_seconds(now, s.mysec);
  double minutes = datetime_minute_span(s.currentdatetimesave, until);
  minutes = std::isnan(minutes) ? 0 : std::clamp(minutes, -kLongestSpanMinutes, kLongestSpanMinutes);
  if (minutes >= kMinutesPerPoint) {
    const double points = std::floor(minutes / kMinutesPerPoint);
    minutes -= points * kMinutesPerPoint;
    add_amount(s.playerenergy, points);
  }
  s.unsaved.diffsave = minutes;
  // A clock set back leaves a negative span: no energy, and a countdown above ten minutes.
  s.unsaved.drawmin = kMinutesPerPoint - minutes;
  if (s.playerenergy > held_amount(s.playerenergymax)) s.playerenergy = held_amount(s.playerenergymax);

  s.currentdatetimesave = now;
  save(savers::kEnergyStart, world().store(), s);
  alarm[second] = frames_per_second();
  alarm[clock] = frames_per_second();
}

void timeenergy_obj::on_alarm(int index) {
  if (index == second) tick_second();
  if (index == clock) save_clock();
}

void timeenergy_obj::tick_second() {
  GameState& s = game_state(world());
  s.mysec += 1;
  s.unsaved.drawsec -= 1;
  if (s.unsaved.drawsec < 0) {
    s.unsaved.drawsec = 59;
    s.unsaved.drawmin -= 1;
    if (s.unsaved.drawmin < 0) s.unsaved.drawmin = 9;
  }
  // Counted in frames of the current speed, so the battle's speed button keeps real seconds.
  alarm[second] = frames_per_second();
  // "Reached" rather than "equals": a loaded count past 600 still comes round.
  if (s.mysec >= kSecondsPerPoint) {
    s.mysec = 0;
    s.playerenergy = std::min(held_amount(s.playerenergy) + 1, held_amount(s.playerenergymax));
    save(savers::kEnergyPoint, world().store(), s);
  }
  if (s.mysec >= kSecondsSavedFrom) save(savers::kEnergySeconds, world().store(), s);
}

void timeenergy_obj::save_clock() {
  GameState& s = game_state(world());
  alarm[clock] = kClockSaveSeconds * frames_per_second();
  s.currentdatetimesave = world().clock().now();
  save(savers::kEnergyClock, world().store(), s);
}

void timeenergy_obj::on_question_answer(int question, bool yes) {
  GameState& s = game_state(world());
  // Only the rate question's own yes, and only while no promotion question is waiting.
  if (s.unsaved.msg2 != 0 || question != s.unsaved.ratemsg || !yes) return;
  world().web().open(world().settings().store_page_url);
  s.rate = 1;
  save(kRateSaver, world().store(), s);
}

}  // namespace fg
