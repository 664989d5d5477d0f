// The tower picker's two pictures: the strip `towericonshowobj` of the ten tower icons behind
// the tower buttons, tinted in the selected element's colour, and the big tower picture
// `towertypeobj`, which shows the selected kind `towertype` every frame and flashes random
// kinds while it is 0 (a summon rolling). Neither takes taps, writes a value or saves.
#pragma once

#include <optional>

#include "platform/geometry.hpp"
#include "platform/object.hpp"

namespace fg {

// The tower element colour of element 1..6; nullopt for any other value.
std::optional<Colour> element_tint(double element);
// The tower element colour of a tower type code 1..60 by its band; nullopt for 0 and for any
// value that is no code.
std::optional<Colour> code_tint(double code);

class towericonshowobj final : public Object {
 public:
  enum Alarm : int { retint = 0 };
  explicit towericonshowobj(World& w);
  void on_create() override { tint(); }
  void on_alarm(int index) override;
  void on_draw(Canvas& canvas) override;

 private:
  void tint();
};

class towertypeobj final : public Object {
 public:
  explicit towertypeobj(World& w);
  void on_create() override;
  void on_step() override;
};

}  // namespace fg
