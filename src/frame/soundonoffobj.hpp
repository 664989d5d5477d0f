// The sound switch `soundonoffobj`: two frames after its room starts it starts the main page's
// music and applies the stored "sound"; a tap turns all sound on or off and saves the choice.
#pragma once

#include "platform/object.hpp"

namespace fg {

class soundonoffobj final : public Object {
 public:
  enum Alarm : int { apply = 0 };
  static constexpr double kApplyFrames = 2;
  static constexpr double kOffAlpha = 0.5;  // how the switch shows that all sound is off

  explicit soundonoffobj(World& w);
  void on_create() override;
  void on_alarm(int index) override;
  void on_release() override;

 private:
  void show_state();
};

// Turns all sound off when `sound` is 1 and on otherwise, and writes "sound" at once. The
// settings dialog switches the same way.
void switch_sound(World& world);

}  // namespace fg
