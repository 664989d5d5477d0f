// A world running the game's real rooms, entered at the battle room, with a few helpers to
// write the save store, read it back and look at the battle's objects.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "battle/lifebox.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "game/game.hpp"
#include "platform/world.hpp"
#include "support/test_world.hpp"

namespace fg::testing {

class BattleRoom : public ::testing::Test {
 protected:
  // A player past the battle tutorials, so that no overlay holds the room; the tutorials' own
  // tests write their steps over these.
  BattleRoom() {
    register_game(t.world(), state);
    for (const auto& [key, done] : {std::pair{"tutorialintro", 9}, {"tutorialupgrade", 5},
                                    {"tutorialelement", 6}, {"tutorialsheep", 4},
                                    {"tutorialspell", 1}, {"tutorialsheep2", 2}}) {
      put(key, done);
    }
  }

  void put(std::string_view key, double value) { t.put(key, value); }
  std::optional<double> stored(std::string_view key) { return t.stored(key); }
  // Writes "datacs.ini" as the given text, as a damaged or hand-edited save would be.
  void write_save_file(const std::string& text) {
    t.store().forget();  // no earlier save may land over it
    std::ofstream(t.save_dir() / "datacs.ini") << text;
    t.store().forget();
  }
  // Enters the battle room (or enters it again) and runs its first frame.
  void enter() { t.enter("stage1"); }
  lifebox& gate() { return *t->first_as<lifebox>("lifebox"); }
  void key_back() {
    t->push_event({InputEvent::Type::back, 0, 0, 0});
    t.steps(1);
  }

  GameState state;
  TestWorld t;
};

}  // namespace fg::testing
