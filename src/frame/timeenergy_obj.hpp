// The energy timer: one per run from game start, kept across rooms. It catches up the energy
// earned while the game was closed, adds a point every 600 seconds, keeps the countdown the farm
// shows, saves its clock, and takes the answer of the rate question.
#pragma once

#include "platform/object.hpp"

namespace fg {

class timeenergy_obj final : public Object {
 public:
  enum Alarm : int { clock = 0, second = 1 };
  static constexpr double kSecondsPerPoint = 600;
  static constexpr double kMinutesPerPoint = 10;
  static constexpr double kClockSaveSeconds = 60;
  static constexpr double kSecondsSavedFrom = 60;  // "mysec" is only saved from here on

  explicit timeenergy_obj(World& w);
  void on_create() override;
  void on_alarm(int index) override;
  void on_question_answer(int question, bool yes) override;

 private:
  void tick_second();
  void save_clock();
  int frames_per_second() const;
};

}  // namespace fg
