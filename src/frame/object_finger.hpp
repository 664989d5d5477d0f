// The tutorial pointer: stands where it points, blinks, and rings every second.
#pragma once

#include "platform/object.hpp"

namespace fg {

class object_finger final : public Object {
 public:
  enum Alarm : int { ring = 0 };
  static constexpr double kRingFrames = 30;
  explicit object_finger(World& w);
  void on_create() override;
  void on_alarm(int index) override;
};

// Removes every pointer and puts a new one at (x, y).
void move_pointer(World& world, double x, double y);

}  // namespace fg
