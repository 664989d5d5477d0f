// The ancient totems `ancientpower1` (Ancient Speed), `ancientpower2` (Ancient Poison) and
// `ancientpower3` (Ancient Shield): field objects with hit points that work against the player
// while they stand. Speed makes every cloud walk at one shared, slowly rising speed, Poison
// drains the gate, Shield makes every hit on a cloud miss. Only the cannon destroys one; shown or
// hidden, a totem still catches shots and does what it does. Its opacity only says how much
// smoke it gives off and whether its health bar shows; it has no picture on screen.
#pragma once

#include <array>
#include <string_view>

#include "clouds/cannon_target.hpp"
#include "platform/object.hpp"

namespace fg {

struct TotemRow {
  double hp;
  Colour colour;          // of its smoke
  std::string_view destroyed_message;
};
inline constexpr std::array<TotemRow, 3> kTotemRows{{
    {.hp = 50, .colour = 255, .destroyed_message = "Ancient Speed is destroyed."},
    {.hp = 70, .colour = 0, .destroyed_message = "Ancient Poison is destroyed."},
    {.hp = 100, .colour = 128, .destroyed_message = "Ancient Shield is destroyed."},
}};

class ancientpower final : public CannonTarget {
 public:
  enum Member : int { speed = 1, poison = 2, shield = 3 };
  static constexpr double kSpeedUp = 0.00001;  // the shared speed's rise a frame
  static constexpr double kDrain = 0.003;      // gate HP a frame
  static constexpr double kFullSmokeAbove = 0.2;
  ancientpower(World& w, int number);  // 1..3
  int number() const { return number_; }
  const TotemRow& row() const;

  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;
  void on_destroy() override;

 private:
  void smoke();
  void act();
  int number_;
};

}  // namespace fg
