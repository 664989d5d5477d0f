// Objects of the battle field that only stand there: the road the clouds walk, the sheep
// bases' range circles `circle1obj` .. `circle9obj` and the path markers that turn a cloud's
// picture. (The element stones are the sheep's, sheep/element_stones.hpp.)
#pragma once

#include <array>
#include <string>

#include "clouds/cloud_path.hpp"

#include "platform/object.hpp"

namespace fg {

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

// A path marker `pathmarker1` .. `pathmarker3` at a bend of the road: it has no picture of its
// own to show and does nothing itself; a cloud that touches it turns its picture (markers 1
// and 2 to its own facing, 3 mirrored).
class pathmarker final : public Object {
 public:
  pathmarker(World& w, int number);
};

// Where the markers stand: at the bends where the road turns from one way of walking to the
// other, a cloud's width past the corner.
inline constexpr std::array<PathPoint, 3> kPathMarkers{{{730, 90}, {740, 280}, {70, 400}}};

}  // namespace fg
