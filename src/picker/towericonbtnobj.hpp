// The tower buttons `towericonbtnobj1` .. `towericonbtnobj10`: one class with its tier K. Button
// K stands for the selected element's tier-K kind. It shows a lock while that kind was never
// obtained and acts when pressed: in the grid room it places a spare copy on the chosen cell
// `gridno` within the grid space; in the farm it selects an obtained kind for the tower panel.
// Every press saves the grid, the grid space and the tier's six spare-copy keys.
#pragma once

#include "platform/object.hpp"

namespace fg {

class GameState;

class towericonbtnobj final : public Object {
 public:
  enum Alarm : int { lock_check = 0 };
  static constexpr double kHighlightFrame = 0, kLockFrame = 1;  // of its two frames
  towericonbtnobj(World& w, int tier);  // 1..10
  int tier() const { return tier_; }

  void on_create() override { check_lock(); }
  void on_alarm(int index) override;
  void on_press() override;
  void on_draw(Canvas& canvas) override;

 private:
  void check_lock();
  void place(GameState& state);
  void select(GameState& state);
  int tier_;
};

}  // namespace fg
