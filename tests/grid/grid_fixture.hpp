// The game's real rooms with a saved grid: enter the grid room or the battle room, look at the
// cells, move the finger, and put still clouds where a test wants them.
#pragma once

#include <string>
#include <string_view>

#include "battle/battle_room.hpp"
#include "clouds/enemy.hpp"
#include "grid/grid_layout.hpp"
#include "grid/grid_picker.hpp"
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

// The grid room entered with a view that shows the first two rows of cells clear of the
// picker, the back button and the status bar.
class GridPicker : public GridRoom {
 protected:
  static constexpr double kTop = 200;  // the picker covers 200 .. 350, row 1 stands at 466
  // How far below the view's top a cell stands that lies under the picker's backdrop, between
  // the tower buttons' bottom edge and the backdrop's.
  static constexpr double kUnderBackdrop = 137;

  // Enters the grid room with the view's top at `top`.
  void enter_grid(double top = kTop) {
    enter_room("gridroom");
    this->top() = top;
  }
  // A tap on cell n where it stands on the screen.
  void tap_cell(int n) {
    const towers::Point at = grid_layout::cell_position(n);
    t.tap(at.x, at.y - top());
  }
  // A drag sideways onto cell n, released over it: the view stays, the touch is a drag.
  void drag_onto(int n) {
    const towers::Point at = grid_layout::cell_position(n);
    press(at.x - 40, at.y - top());
    move(at.x, at.y - top());
    release(at.x, at.y - top());
  }
  // A tap at a room position.
  void tap_room(double x, double y) { t.tap(x - t->view().left, y - top()); }
  // Opens the picker with a tap on empty cell n and waits until its backdrop is armed.
  void open_picker(int n) {
    tap_cell(n);
    t.steps(static_cast<int>(gridtowerbackobj::kArmFrames));
  }
  gridtowerbackobj* backdrop() { return t->first_as<gridtowerbackobj>("gridtowerbackobj"); }
  Unsaved& u() { return state.unsaved; }
};

}  // namespace fg::testing
