// The tutorial pointer: stands where it points, blinks, and rings every second. One that points
// at a button standing still on the screen (a back button, the tower picker) keeps its place in
// the view while the room scrolls under it.
#pragma once

#include "platform/object.hpp"

namespace fg {

class object_finger final : public Object {
 public:
  enum Alarm : int { ring = 0 };
  static constexpr double kRingFrames = 30;
  explicit object_finger(World& w);
  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
  // From now on it stands at (vx, vy) of the view.
  void keep_in_view(double vx, double vy);
  // From now on it keeps its room place, but never stands lower in the view than `vy`: what
  // lies below that is covered, so it points from there at the covered place.
  void keep_above(double vy);

 private:
  bool in_view_ = false;
  double view_x_ = 0, view_y_ = 0;
  double room_y_ = 0;
  double lowest_ = -1;  // the lowest view height it may stand at, none below 0
};

// Removes every pointer and puts a new one at room point (x, y).
object_finger& move_pointer(World& world, double x, double y);
// Removes every pointer and puts a new one at view point (vx, vy), to stay there.
void move_pointer_in_view(World& world, double vx, double vy);

}  // namespace fg
