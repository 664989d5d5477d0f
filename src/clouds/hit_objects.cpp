// Objects made by the clouds' hits and timers, or their timed stand-ins.
#include "clouds/hit_objects.hpp"

#include <string>

#include "platform/world.hpp"

namespace fg {

TimedStandIn::TimedStandIn(World& w, std::string_view kind, double life_frames)
    : Object(w, std::string(kind)), life_frames_(life_frames) {}

void TimedStandIn::on_create() {
  // A life below one frame still ends, one frame later.
  if (life_frames_ != 0) alarm[0] = life_frames_ >= 1 ? life_frames_ : 1;
}

void TimedStandIn::on_alarm(int index) {
  if (index == 0) destroy();
}

Object& make_hit_object(World& world, std::string_view kind, double x, double y, double life_frames) {
  if (Object* made = world.make_by_name(kind, x, y)) return *made;
  return world.create<TimedStandIn>(x, y, kind, life_frames);
}

}  // namespace fg
