// The calendar marker and the prev and next buttons.
#include "frame/mainpage_calendar.hpp"

#include <algorithm>

#include "frame/checked_values.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/save_keys.hpp"
#include "frame/savers.hpp"
#include "frame/world_table.hpp"
#include "platform/numbers.hpp"
#include "platform/world.hpp"

namespace fg {

double marker_x(double day) { return round_whole(kMarkerStep * day) + 33; }

// Undoes marker_x: its offset of 33 is about 4.58 steps, which rounding lifts to 5. Day 50 stands
// at 393, and 393 / 7.2 = 54.58 rounds to 55, giving 50 again.
double marker_day(double x) { return round_whole(x / kMarkerStep) - 5; }

int calendar_last_day(const GameState& state) { return play_day(state.latestlevel); }

void show_world_of_level(World& world) {
  world.set_background(world_row(game_state(world).level).background);
}

void save_level(World& world) { save(KeyGroup{key("level")}, world.store(), game_state(world)); }

checkptbtn::checkptbtn(World& w) : Object(w, "checkptbtn") { set_picture("checkptbtn"); }

void checkptbtn::on_press() { drag = 1; }

// Dragging changes the day only in memory; the release writes it to the store.
void checkptbtn::on_global_release() {
  drag = 0;
  save_level(world());
}

void checkptbtn::on_step() {
  GameState& s = game_state(world());
  const double right = marker_x(calendar_last_day(s));
  // Taking off the view's top turns the finger's height into a screen height, which is what the
  // calendar band is measured in.
  const double finger_y = world().finger_y() - world().view().top;
  if (world().finger_down() && finger_y > kCalendarTop && finger_y < kCalendarBottom &&
      drag == 1 && x >= kMarkerLeft && x <= right) {
    // The marker stays under the finger and does not snap to a day's place: at x 100 it selects
    // day 9, whose own place is 98.
    x = std::clamp(world().finger_x(), kMarkerLeft, right);
    s.level = marker_day(x);
    show_world_of_level(world());
  }
  // Runs on every step, dragged or not, so the level never stays above the last open day.
  if (s.level > calendar_last_day(s)) s.level = calendar_last_day(s);
}

DayStepButton::DayStepButton(World& w, const char* kind, int step) : Object(w, kind), step_(step) {
  set_picture(kind);
  visible = false;
}

// The flash comes before the range check, so a tap at either end of the calendar still flashes but
// changes and saves nothing.
void DayStepButton::on_release() {
  visible = true;
  image_alpha = 0.5;
  alarm[flash] = kFlashFrames;
  GameState& s = game_state(world());
  const int last = calendar_last_day(s);
  const bool can = step_ < 0 ? s.level > 1 : s.level < last;
  if (!can) return;
  s.level += step_;
  if (auto* marker = world().first_as<checkptbtn>("checkptbtn")) {
    // Held inside the drag bounds, so that the marker can still be dragged afterwards.
    marker->x = std::clamp(marker->x + step_ * kMarkerStep, kMarkerLeft, marker_x(last));
  }
  save_level(world());
  // Must follow the change of level, since the background is looked up from it.
  show_world_of_level(world());
}

void DayStepButton::on_alarm(int index) {
  if (index == flash) visible = false;
}

}  // namespace fg
