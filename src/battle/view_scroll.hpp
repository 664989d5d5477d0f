// The battle view's scrolling: the drag `objmovescreen`, which scrolls only during a round, the
// scroll back to the top `viewmoveup`, and the bottom bar `main_ui1`, which follows the view
// while it scrolls back.
#pragma once

#include "platform/object.hpp"

namespace fg {

class objmovescreen final : public Object {
 public:
  static constexpr double kDeadZone = 5;  // units a finger may wander before it drags
  static constexpr double kDragShare = 4;  // the view closes 1/4 of the gap each frame

  explicit objmovescreen(World& w) : Object(w, "objmovescreen") {}
  void on_global_press() override;
  void on_global_hold() override;
  void on_global_release() override;

  double moving = 0;        // 1 while a finger that went down in this room is held
  double currentx = 0;      // the room position where that finger went down
  double currenty = 0;
  double screenmoving = 0;  // 1 from the first frame the drag moved the view until release

 private:
  // Where the finger is on the screen. The world gives the finger's room position as of its
  // last event; while the view scrolls under a still finger its room position moves with the
  // view, so the drag keeps the screen position itself.
  void track_finger();
  double finger_screen_x_ = 0, finger_screen_y_ = 0;
  double seen_room_x_ = 0, seen_room_y_ = 0;  // the world's room position when last looked at
};

class viewmoveup final : public Object {
 public:
  enum Alarm : int { end = 0 };
  explicit viewmoveup(World& w) : Object(w, "viewmoveup") {}
  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
  void on_destroy() override;
};

class main_ui1 final : public Object {
 public:
  static constexpr double kBelowViewTop = 433;
  explicit main_ui1(World& w);
  void on_step() override;
  void on_draw(Canvas& canvas) override;
};

}  // namespace fg
