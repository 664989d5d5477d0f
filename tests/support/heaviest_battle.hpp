// The heaviest battle the game can show, built through the game's own registration: the battle
// room on the hardest day with 100 of its clouds spread along the road, nine armed sheep, all 56
// grid cells holding tier-10 towers (or none), a round running and the cannon firing at the
// clouds. For the benchmarks and for the tests that compare ways of drawing it.
#pragma once

#include <algorithm>
#include <string>

#include "battle/day_rosters.hpp"
#include "clouds/cloud_path.hpp"
#include "clouds/enemy.hpp"
#include "frame/game_state.hpp"
#include "game/game.hpp"
#include "platform/kinds.hpp"
#include "platform/world.hpp"
#include "sheep/sheep_rules.hpp"

namespace fg::testing {

class HeaviestBattle {
 public:
  static constexpr int kClouds = 100;
  static constexpr int kHardestDay = 99;  // the last day whose clouds walk the road
  static constexpr double kUnbreakableGate = 1e12;

  // Registers the game in `world` (with `state`), writes the save of the battle and starts it.
  HeaviestBattle(World& world, GameState& state, bool towers) : world_(world), state_(state) {
    register_game(world_, state_);
    IniStore& store = world_.store();
    store.open("datacs.ini");
    const auto put = [&](const std::string& key, double value) { store.write("Section", key, value); };
    for (const char* done : {"newtutorial", "tutorialintro", "tutorialupgrade", "tutorialelement",
                             "tutorialsheep", "tutorialspell", "tutorialsheep2"}) {
      put(done, 9);
    }
    put("level", kHardestDay);
    put("latestlevel", kHardestDay);
    for (const char* element : {"firesheep", "icesheep", "earthsheep", "darksheep", "goldsheep", "legendsheep"}) {
      put(element, 5);
    }
    for (int base = 1; base <= kSheepBases; ++base) {
      put("sheepbase" + std::to_string(base), (base - 1) % kElementCount + 1);
    }
    for (int n = 1; n <= kGridCells; ++n) {
      put("grid" + std::to_string(n), towers ? tower_code((n - 1) % kElementCount + 1, kTowerTiers) : 0);
    }
    store.close();
    world_.start("stage1");
    // A round runs while the wave controller exists; this one spawns nothing, top_up() does.
    world_.create<StandIn>(0, 0, "enemycreator1");
    top_up();
  }

  // Clouds of the day's kinds, spread along the road, too strong to fall; the gate never falls.
  void top_up() {
    const DayRoster& roster = day_roster(kHardestDay);
    const auto kinds = roster.named();
    for (int i = world_.count("enemy"); i < kClouds; ++i) {
      state_.unsaved.mobtype = kinds[static_cast<std::size_t>(i) % kinds.size()].kind;
      state_.unsaved.hpup = 1e12;
      enemy& cloud = world_.create<enemy>(kCloudSpawn.x, kCloudSpawn.y);
      cloud.path_position = static_cast<double>(i % kClouds) / kClouds * 0.9;
    }
    state_.mainlife = kUnbreakableGate;
  }

  // One frame of play: every fourth frame the finger taps the oldest cloud (press, then release
  // the next frame), so the cannon keeps firing.
  void step() {
    const long f = world_.frame();
    if (f % 4 == 0) {
      if (const Object* cloud = world_.first("enemy")) {
        tap_x_ = std::clamp(cloud->x - world_.view().left, 60.0, View::kWidth - 10);
        tap_y_ = std::clamp(cloud->y - world_.view().top, 60.0, View::kHeight - 10);
      }
      world_.push_event({InputEvent::Type::press, tap_x_, tap_y_, 0});
    } else if (f % 4 == 1) {
      world_.push_event({InputEvent::Type::release, tap_x_, tap_y_, 0});
    }
    world_.step();
  }

 private:
  World& world_;
  GameState& state_;
  double tap_x_ = 400, tap_y_ = 240;
};

}  // namespace fg::testing
