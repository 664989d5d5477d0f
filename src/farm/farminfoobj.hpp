// The farm's status bar `farminfoobj`: the player's level, experience, grid space, energy with
// its refill countdown, gold and white clovers, at half opacity while a farm panel is open.
#pragma once

#include <string>

#include "platform/object.hpp"

namespace fg {

class GameState;

class farminfoobj final : public Object {
 public:
  explicit farminfoobj(World& w);
  void on_step() override;
  void on_draw(Canvas& canvas) override;
};

// The refill countdown as the bar writes it: minutes, " : " and the seconds in two digits.
std::string energy_countdown_text(double drawmin, double drawsec);

}  // namespace fg
