// The tower grid's passive objects: the range circle, the six speed areas, the six element
// auras, the Cold Splash and the three earth splashes, and the cell marker. None decides
// anything; cells and clouds know them by their kind.
#pragma once

#include "platform/object.hpp"

namespace fg {

// Shows for 30 frames how far a cell's tower reaches, fading.
class circletowerobj final : public Object {
 public:
  enum Alarm : int { end = 0 };
  static constexpr double kFrames = 30;
  static constexpr double kFade = 0.033;  // opacity a frame
  explicit circletowerobj(World& w);
  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
};

// A tier-5 tower's speed area, `circlefspeedupobj` .. `circlelspeedupobj` (family
// `circlespeedupobj`): cells of its element that it covers fire faster.
class circlespeedupobj final : public Object {
 public:
  circlespeedupobj(World& w, int element);  // 1..6
  int element() const { return element_; }
  void on_create() override;

 private:
  int element_;
};

// A tier-8 tower's element aura, `circlefauraobj` .. `circlelauraobj` (family `circleauraobj`):
// what it does to a cloud is the cloud's.
class circleauraobj final : public Object {
 public:
  circleauraobj(World& w, int element);
  int element() const { return element_; }

 private:
  int element_;
};

// The splashes that a cloud makes where an ice tier-10 or an earth tier-1..3 shot touches it.
// Each lives one frame: made in one frame's overlaps, it meets the clouds under it in the
// next frame's overlaps and is gone at the end of that frame.
class OneFrameSplash : public Object {
 public:
  OneFrameSplash(World& w, KindName kind, Colour tint);
  void on_create() override;
  void on_step() override;

 private:
  Colour tint_;
  long made_frame_ = 0;
};

class coldsplashobj final : public OneFrameSplash {
 public:
  explicit coldsplashobj(World& w);
};

// `earthsplash1obj` .. `earthsplash3obj`, by the tier of the earth shot.
class earthsplashobj final : public OneFrameSplash {
 public:
  earthsplashobj(World& w, int tier);  // 1..3
  int tier() const { return tier_; }

 private:
  int tier_;
};

// Marks the empty cell chosen for the next placement in the grid room.
class gridglowobj final : public Object {
 public:
  explicit gridglowobj(World& w);
};

}  // namespace fg
