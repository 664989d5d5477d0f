// The Alien Lair's field objects. The harden skin swallows tower shots and cannon shots; the
// reflective skin fades in and turns cannon shots back, at the first cloud while translucent, at
// the gate once opaque; a stun splash removes either. A split drifts to the gate, where it takes
// or gives 5, and leaves a stun splash wherever it goes. The offensive core drifts sideways low
// on the field releasing splits; its destruction removes every skin.
#pragma once

#include "clouds/cannon_target.hpp"
#include "platform/object.hpp"

namespace fg {

// What both skins share: scale 1.3, a navy puff when made, a life of 2000 frames, the stun
// splash that removes them and the silver smoke they leave.
class AlienSkin : public Object {
 public:
  enum Alarm : int { life = 0 };
  static constexpr double kScale = 1.3;
  static constexpr double kLifeFrames = 2000;
  void on_create() override;
  void on_alarm(int index) override;
  void on_destroy() override;

 protected:
  AlienSkin(World& w, const char* kind);

 private:
  void stunned(Object& splash);
};

// Every tower shot that touches it is removed, dealing nothing; cannon shots end on it.
class hardenskin final : public AlienSkin {
 public:
  explicit hardenskin(World& w);

 private:
  void tower_shot(Object& shot);
};

// Opacity 0.001 more each frame, full from its 1000th frame; a cannon shot that touches it is
// reflected, at the gate once the skin is full, else at the first cloud.
class reflectiveskin final : public AlienSkin {
 public:
  static constexpr double kFadeIn = 0.001;
  static constexpr int kFullFrames = 1000;
  explicit reflectiveskin(World& w);
  void on_create() override;
  void on_step() override;
  bool full() const { return frames_ >= kFullFrames; }

 private:
  void shot(Object& bullet);
  int frames_ = 0;
};

// 1 a frame at the gate as it stood when the split was made, 50 HP against the cannon; one in
// four heals the gate by 5 (up to its maximum), the others take 5.
class split final : public CannonTarget {
 public:
  static constexpr double kSpeed = 1;
  static constexpr double kHp = 50;
  static constexpr double kGateChange = 5;
  explicit split(World& w);
  void on_create() override;
  void on_draw(Canvas& canvas) override;
  void on_destroy() override;

  double heal = 0;  // 1 for a healing split

 private:
  void at_gate(Object& gate);
};

// 500 + a fifth of the HP raise against the cannon; 1 a frame left or right, turning at the field
// border; a split with chance 1 in 500 each frame.
class aliencoreobj final : public CannonTarget {
 public:
  static constexpr double kX = 400, kY = 700;  // where it goes when made
  static constexpr double kSpeed = 1;
  static constexpr double kSplitOneIn = 500;
  explicit aliencoreobj(World& w);
  void on_create() override;
  void on_step() override;
  void on_draw(Canvas& canvas) override;
  void on_destroy() override;


 private:
  PictureId drawn_ = kNone;
  double frame_ = 0;  // of its drawn picture's animation
};

}  // namespace fg
