// Objects of the battle field that only stand there for now: the road the clouds walk, the
// sheep bases' range circles `circle1obj` .. `circle9obj` and the five element stones. The
// sheep give the circles and stones their behaviour.
#pragma once

#include <string>

#include "platform/object.hpp"

namespace fg {

struct StoneRow;

// Draws the clouds' road and the worn patches of the nine sheep bases, under everything else.
class battlefield final : public Object {
 public:
  explicit battlefield(World& w);
  void on_draw(Canvas& canvas) override;
};

// The range circle of a sheep base (1..9); its area is also where the cannon shot picks up
// that base's element.
class circleobj final : public Object {
 public:
  circleobj(World& w, int number);
  int number() const { return number_; }
  static std::string kind_name(int number);  // "circle1obj" .. "circle9obj"

 private:
  int number_;
};

// What the five stones share: their picture, and a tint and opacity set from the latest day
// when they are created.
class ElementStone : public Object {
 public:
  ElementStone(World& w, const StoneRow& row);
  void on_create() override;

 private:
  const StoneRow& row_;
};

class icestoneobj final : public ElementStone {
 public:
  explicit icestoneobj(World& w);
};
class darkstoneobj final : public ElementStone {
 public:
  explicit darkstoneobj(World& w);
};
class firestoneobj final : public ElementStone {
 public:
  explicit firestoneobj(World& w);
};
class earthstoneobj final : public ElementStone {
 public:
  explicit earthstoneobj(World& w);
};
class legendstoneobj final : public ElementStone {
 public:
  explicit legendstoneobj(World& w);
};

}  // namespace fg
