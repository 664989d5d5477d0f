// The heaviest battle in a test world of its own, the gate held at 100 HP: drawing tests play two
// of them alike, one for each canvas they compare (drawing may change what is drawn next, as
// the reload spinner turns a step each time it is drawn).
#pragma once

#include "frame/game_state.hpp"
#include "support/heaviest_battle.hpp"
#include "support/test_world.hpp"

namespace fg::testing {

struct HeaviestBattleWorld {
  explicit HeaviestBattleWorld(bool towers) : battle(t.world(), state, towers) { state.mainlife = 100; }
  TestWorld t{TestWorld::Kinds::any};
  GameState state;
  HeaviestBattle battle;
};

}  // namespace fg::testing
