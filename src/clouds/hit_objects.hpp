// The objects that the clouds' hits and timers make by name: field objects, typhoons, lasers,
// demon sparks and loot. Until a kind's own code lands, a stand-in of that kind lives as long as
// the kind would and does nothing else, so counts and the "one at a time" rules already hold.
#pragma once

#include <string_view>

#include "platform/object.hpp"

namespace fg {

// Makes an object of `kind` at (x, y): the real kind when the made-by-name table knows it, else
// a stand-in that removes itself after `life_frames` (never, for 0).
Object& make_hit_object(World& world, std::string_view kind, double x, double y, double life_frames);

// A kind whose code has not been written yet, living a given number of frames.
class TimedStandIn final : public Object {
 public:
  TimedStandIn(World& w, std::string_view kind, double life_frames);
  void on_create() override;
  void on_alarm(int index) override;

 private:
  double life_frames_;
};

}  // namespace fg
