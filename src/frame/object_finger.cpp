// The tutorial pointer `object_finger`.
#include "frame/object_finger.hpp"

#include <algorithm>

#include "frame/depths.hpp"
#include "platform/world.hpp"

namespace fg {

// Places the tutorial pointer and recomputes its position from the view every step. By default it
// stays at its room point; `keep_in_view` ties it to a view point, which takes precedence over the
// height limit set by `keep_above`. Both apply their rule at once by calling `on_step`.
object_finger::object_finger(World& w) : Object(w, "object_finger") {
  set_picture("object_finger");
  depth = depths::kGuidancePointer;
  image_speed = 0.5;
  image_angle = 270;  // pointing down at its position
}

void object_finger::on_create() { alarm[ring] = kRingFrames; }

void object_finger::keep_in_view(double vx, double vy) {
  in_view_ = true;
  view_x_ = vx;
  view_y_ = vy;
  on_step();
}

void object_finger::keep_above(double vy) {
  room_y_ = y;
  lowest_ = vy;
  on_step();
}

void object_finger::on_step() {
  const View& view = world().view();
  if (in_view_) {
    x = view.left + view_x_;
    y = view.top + view_y_;
  } else if (lowest_ >= 0) {
    // Starts from the saved `room_y_`, so the pointer can come back down. With `room_y_` 500 and
    // `lowest_` 300, a view top of 100 gives 400, and 250 gives 500.
    y = std::min(room_y_, view.top + lowest_);
  }
}

void object_finger::on_alarm(int index) {
  if (index != ring) return;
  world().effects().create(EffectKind::ring, x, y, EffectSize::large, colours::white, true,
                           world().random());
  alarm[ring] = kRingFrames;
}

object_finger& move_pointer(World& world, double x, double y) {
  world.destroy_all("object_finger");
  return world.create<object_finger>(x, y);
}

void move_pointer_in_view(World& world, double vx, double vy) {
  world.destroy_all("object_finger");
  world.create<object_finger>(world.view().left + vx, world.view().top + vy).keep_in_view(vx, vy);
}

}  // namespace fg
