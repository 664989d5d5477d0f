// The grid cells `gridobj1` .. `gridobj56`: one class with its cell number. A cell shows the
// tower its value `gridN` holds, applies that tower's support effect once at its set-up, takes
// the bonus of the speed areas it overlaps and, in the battle room, fires at the clouds.
#pragma once

#include <array>
#include <string_view>

#include "frame/game_state.hpp"
#include "grid/towerbullet.hpp"
#include "platform/object.hpp"

namespace fg {

// A cell's first-run hint: at that guidance step every release over the cell shows it first,
// whatever the tap then does.
struct CellHintRow {
  int cell;
  double newtutorial;
  double x, y;  // the pointer, from the view's top-left corner, kept there as the view scrolls
  std::string_view message;
};
// Cell 11 points at the first tower button of the picker its tap opens, wherever the view stands.
inline constexpr std::array<CellHintRow, 1> kCellHints{{
    {.cell = 11, .newtutorial = 0, .x = 63, .y = 102, .message = "Tap on Tower to build."},
}};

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
  bool under_room_controls() const;  // the release is the grid room's bar's or back button's
  bool grid_tap() const;  // a tap that may choose or take back, not only show the range
  void choose();
  void take_back();
  void show_range();
  int number_;
  PictureId tower_picture_ = kNone;
  PictureId pad_picture_ = kNone;
  KindId clouds_ = kNone;  // `enemy`, found once for the aim of every firing check
  towerbullet::Look shot_look_;  // of the code fired last
};

}  // namespace fg
