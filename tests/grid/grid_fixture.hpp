// The game's real rooms with a saved grid: enter the grid room or the battle room, look at the
// cells, move the finger, and put still clouds where a test wants them.
#pragma once

#include <string>
#include <string_view>

#include "battle/battle_room.hpp"
#include "clouds/enemy.hpp"
#include "grid/gridmovescreen.hpp"
#include "grid/gridobj.hpp"

namespace fg::testing {

class GridRoom : public BattleRoom {
 protected:
  // Enters `room` (again) and runs its first frame.
  void enter_room(std::string_view room) { t.enter(room); }
  gridobj& cell(int n) { return *t->first_as<gridobj>("gridobj" + std::to_string(n)); }
  // A cloud standing still where it is put.
  enemy& still_cloud(double x, double y) {
    enemy& c = t->create<enemy>(x, y);
    c.path_end();
    c.path_speed = 0;
    c.hitpoints = c.max_hitpoints = 1e9;
    return c;
  }
  int shots() { return t->count("towerbullet"); }

  // The finger, one event a frame, at a view position.
  void finger(InputEvent::Type type, double vx, double vy) {
    t->push_event({type, vx, vy, 0});
    t.steps(1);
  }
  void press(double vx, double vy) { finger(InputEvent::Type::press, vx, vy); }
  void move(double vx, double vy) { finger(InputEvent::Type::move, vx, vy); }
  void release(double vx, double vy) { finger(InputEvent::Type::release, vx, vy); }
  double& top() { return t->view().top; }
  gridmovescreen& dragger() { return *t->first_as<gridmovescreen>("gridmovescreen"); }
};

}  // namespace fg::testing
