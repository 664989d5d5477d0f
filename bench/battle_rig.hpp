// The heaviest battle (see support/heaviest_battle.hpp) in a world of the benchmarks' own.
#pragma once

#include <string_view>

#include "bench_rig.hpp"
#include "frame/game_state.hpp"
#include "support/heaviest_battle.hpp"

namespace fg::bench {

struct BattleRig : BenchWorld {
  static constexpr double kUnbreakableGate = testing::HeaviestBattle::kUnbreakableGate;
  BattleRig(bool towers, std::string_view name) : BenchWorld(name), battle(world, state, towers) {}
  void step() { battle.step(); }
  void top_up() { battle.top_up(); }

  GameState state;
  testing::HeaviestBattle battle;
};

}  // namespace fg::bench
