// The grid cells `gridobj1` .. `gridobj56`: one class with its cell number. A cell shows the
// tower its value `gridN` holds, applies that tower's support effect once at its set-up, takes
// the bonus of the speed areas it overlaps and, in the battle room, fires at the clouds.
#pragma once

#include <array>

#include "frame/game_state.hpp"
#include "platform/object.hpp"

namespace fg {

class gridobj final : public Object {
 public:
  enum Alarm : int { refresh = 0, fire = 1, pulse_end = 2 };
  gridobj(World& w, int number);  // 1..56
  int number() const { return number_; }

  void on_create() override;  // the set-up
  void on_alarm(int index) override;
  void on_release() override;
  void on_draw(Canvas& canvas) override;

  // The cell's own fields.
  double grid = 0;         // the cell tier, 0 empty
  double gridrange = 0;    // room units
  double rangecircle = 1;  // scale of the range circle
  // The area speed bonus per element (fire .. legend), copied from the speed areas the cell
  // overlaps; apart from the shared element speed bonuses of the same names.
  std::array<double, kElementCount> atkspeedup{};
  double area_bonus(int element) const { return atkspeedup.at(static_cast<std::size_t>(element - 1)); }

 private:
  void apply_support(GameState& state, int code);
  void show_value(double value);  // tier, frame and tint
  void fire_check();
  void in_speed_area(Object& area);
  int number_;
  PictureId tower_picture_ = kNone;
  PictureId pad_picture_ = kNone;
};

}  // namespace fg
