// The DAY selector's label and arrows.
#include "battle/day_selector.hpp"

#include "battle/battle_setup.hpp"
#include "battle/enemytext.hpp"
#include "frame/checked_values.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/mainpage_calendar.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

constexpr double kSelectorDepth = 30;
constexpr double kFlashAlpha = 0.5;

bool vortex_run(World& world) { return dungeon_type_or_none(game_state(world).duntype) != 0; }

bool briefing_shown(const World& world) { return world.exists("Enemytext"); }

}  // namespace

dayselectobj::dayselectobj(World& w) : Object(w, "dayselectobj") {
  set_picture("dayselectobj");
  depth = kSelectorDepth;
}

void dayselectobj::on_create() {
  if (!vortex_run(world())) return;
  x += kVortexShift;
  visible = false;
}

DayArrow::DayArrow(World& w, const char* kind, int step) : Object(w, kind), step_(step) {
  set_picture(kind);
  depth = kSelectorDepth;
  image_alpha = kFlashAlpha;
}

void DayArrow::on_create() {
  visible = false;
  if (vortex_run(world())) x += kVortexShift;
}

void DayArrow::step_day() {
  GameState& s = game_state(world());
  // The latest day is held to 1..100: after the campaign is won it names no day to play.
  const bool can = step_ < 0 ? s.level > 1 : s.level < calendar_last_day(s);
  if (can) s.level += step_;
}

void DayArrow::show_flash() {
  visible = true;
  alarm[flash] = kFlashFrames;
}

// The release over the arrow comes before the release anywhere (the engine gives the objects
// under the finger their release first), so the release that ends a repeat still sees `auto`
// and makes no saved step.
void DayArrow::on_release() {
  if (auto_ == 0 && briefing_shown(world())) {
    step_day();
    save_level(world());
  }
  show_flash();
  if (!briefing_shown(world())) show_briefing(world());
  world().set_background(campaign_background(game_state(world()).level));
}

void DayArrow::on_hold() {
  if (autoon == 0 && auto_ == 0) {
    alarm[hold] = kHoldFrames;
    autoon = 1;
  }
  if (auto_ == 0) return;
  // The repeat neither saves the day nor changes the background.
  if (briefing_shown(world())) step_day();
  show_flash();
  if (!briefing_shown(world())) show_briefing(world());
}

void DayArrow::on_global_release() {
  auto_ = 0;
  autoon = 0;
  alarm[hold] = 0;
}

void DayArrow::on_alarm(int index) {
  if (index == flash) visible = false;
  if (index == hold) auto_ = 1;
}

}  // namespace fg
