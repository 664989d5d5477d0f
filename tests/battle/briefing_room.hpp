// A small battle room holding only the briefing and its DAY selector, over a game state of its
// own, with helpers to tap, hold and read what the briefing draws.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "battle/day_selector.hpp"
#include "battle/enemytext.hpp"
#include "frame/game_state.hpp"
#include "platform/headless/recording_canvas.hpp"
#include "platform/world.hpp"
#include "support/test_world.hpp"

namespace fg::testing {

class BriefingRoom : public ::testing::Test {
 protected:
  BriefingRoom() {
    t->attach(state);
    add_briefing_catalog(t.catalog);
    state.level = 5;
    state.latestlevel = 40;
  }

  // Starts the room as the start button would leave it when the battle room opens.
  void enter() {
    RoomDef r;
    r.name = "stage1";
    r.place<closeenemybtnobj>(kCloseButtonX, kCloseButtonY);
    r.place<dayselectobj>(kDayLabelX, kDaySelectorY);
    r.place<selectleftobj>(kDayLeftArrowX, kDaySelectorY);
    r.place<selectrightobj>(kDayRightArrowX, kDaySelectorY);
    t->add_room(std::move(r));
    t->start("stage1");
    set_up_briefing(t.world());
  }

  void press(double x, double y) { t->push_event({InputEvent::Type::press, x, y, 0}); }
  void release(double x, double y) { t->push_event({InputEvent::Type::release, x, y, 0}); }
  void move(double x, double y) { t->push_event({InputEvent::Type::move, x, y, 0}); }
  void tap_close() { t.tap(kCloseButtonX, kCloseButtonY); }
  void tap_left() { t.tap(kDayLeftArrowX, kDaySelectorY); }
  void tap_right() { t.tap(kDayRightArrowX, kDaySelectorY); }

  bool briefing() { return t->exists("Enemytext"); }
  closeenemybtnobj& close_button() { return *t->first_as<closeenemybtnobj>("closeenemybtnobj"); }
  Object& backdrop() { return *t->first("mobtextobj"); }
  DayArrow& right_arrow() { return *t->first_as<DayArrow>("selectrightobj"); }
  DayArrow& left_arrow() { return *t->first_as<DayArrow>("selectleftobj"); }
  std::optional<double> stored(std::string_view key) { return t.stored(key); }
  // The texts drawn in the next drawing of the world.
  RecordingCanvas drawn() {
    RecordingCanvas canvas;
    t->draw(canvas);
    return canvas;
  }

  GameState state;
  TestWorld t;
};

}  // namespace fg::testing
