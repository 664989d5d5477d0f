// The tutorial pointer `object_finger`.
#include "frame/object_finger.hpp"

#include "frame/depths.hpp"
#include "platform/world.hpp"

namespace fg {

object_finger::object_finger(World& w) : Object(w, "object_finger") {
  set_picture("object_finger");
  depth = depths::kPointer;
  image_speed = 0.5;
  image_angle = 270;  // pointing down at its position
}

void object_finger::on_create() { alarm[ring] = kRingFrames; }

void object_finger::on_alarm(int index) {
  if (index != ring) return;
  world().effects().create(EffectKind::ring, x, y, EffectSize::large, colours::white, true,
                           world().random());
  alarm[ring] = kRingFrames;
}

void move_pointer(World& world, double x, double y) {
  world.destroy_all("object_finger");
  world.create<object_finger>(x, y);
}

}  // namespace fg
