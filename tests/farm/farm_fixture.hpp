// The game's real farm, grid and vortex rooms over a save of the test's own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "frame/game_state.hpp"
#include "game/game.hpp"
#include "platform/headless/recording_canvas.hpp"
#include "platform/world.hpp"
#include "support/test_world.hpp"

namespace fg::testing {

class FarmRooms : public ::testing::Test {
 protected:
  FarmRooms() { register_game(t.world(), state); }

  // Enters `room` (again) and runs its first frame.
  void enter(std::string_view room) { t.enter(room); }
  void put(std::string_view key, double value) { t.put(key, value); }
  std::optional<double> stored(std::string_view key) { return t.stored(key); }
  void release_on(std::string_view kind) { t->first(kind)->on_release(); }
  void key_back() {
    t->push_event({InputEvent::Type::back, 0, 0, 0});
    t.steps(1);
  }
  // The text drawn at (x, y) this frame, or "(none)".
  std::string drawn_at(double x, double y) { return t.text_at(x, y); }
  double alpha_at(double x, double y) {
    RecordingCanvas canvas;
    t->draw(canvas);
    for (const DrawnText& d : canvas.texts()) {
      if (d.x == x && d.y == y) return d.alpha;
    }
    return -1;
  }
  Unsaved& u() { return state.unsaved; }

  GameState state;
  TestWorld t;
};

}  // namespace fg::testing
