// The grid room's view dragger `gridmovescreen`: a finger dragged anywhere on the screen scrolls
// the room's view up and down, except while the tower picker or a dialog holds it, and marks the
// touch as a drag (`screenmoving`) until two frames after its release, so the release that ends
// a drag is never a tap on a grid cell.
#pragma once

#include "platform/object.hpp"

namespace fg {

class gridmovescreen final : public Object {
 public:
  enum Alarm : int { drag_end = 0 };
  static constexpr double kDeadZone = 5;   // room units a finger may wander and still tap
  static constexpr double kDragShare = 4;  // each frame the view closes a quarter of the gap
  static constexpr double kEndFrames = 2;  // frames from a release to the clearing of the mark

  explicit gridmovescreen(World& w) : Object(w, "gridmovescreen") {}
  void on_create() override;
  void on_global_press() override;
  void on_global_hold() override;  // the scroll step
  void on_global_release() override;
  void on_alarm(int index) override;

  double moving = 0;        // 1 from a press anywhere to the next release
  double currentx = 0;      // the room point where the finger last went down
  double currenty = 0;
  double screenmoving = 0;  // 1 while the touch counts as a drag, and two frames after it
};

// Whether the grid room's view is being dragged, or a drag ended less than two frames ago: false
// in a room without a dragger.
bool grid_view_dragged(const World& world);

}  // namespace fg
