// The farm gate `lifebox`, which is also the battle room's set-up object: the set-up on every
// entry and restart, the Angel regeneration, the defeat sequence to the fail page, the back key
// and key 77, the outside tap that closes panels, and the gate with its HP bar.
#pragma once

#include "platform/object.hpp"

namespace fg {

class lifebox final : public Object {
 public:
  enum Alarm : int {
    defeat = 0,          // set to 1 by whatever takes `mainlife` to 0 or below
    defeat_second = 1,   // 20 frames after the first step
    to_fail_page = 2,    // 20 frames after the second step
    to_main_page = 3,    // set to 1 by Yes to the back key's question
    regenerate = 4,      // the Angel Essence's tick; 1 starts it, 0 stops it
  };
  static constexpr double kDefeatStepFrames = 20;
  static constexpr double kRegenerateFrames = 30;

  explicit lifebox(World& w);
  void on_create() override;  // the battle set-up
  void on_alarm(int index) override;
  void on_back_key() override;
  void on_key_press(int key) override;  // 77: the settings dialog
  void on_global_release() override;
  void on_draw(Canvas& canvas) override;

  double max_mainlife = 20;
  double gameover = 0;  // 1 once the defeat sequence has started; never cleared in a visit

 private:
  void set_up();
  void start_defeat();
  void second_defeat_step();
  void regenerate_tick();
  ObjectId spark_spawner_ = 0;  // the defeat's own, removed at its second step
};

}  // namespace fg
