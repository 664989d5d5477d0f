// Orc Burrow's typhoons and the reflected shots. A cannon shot that touches a typhoon is turned
// into a shot at the gate; the reflective skin turns shots at the clouds as well.
#pragma once

#include "platform/object.hpp"

namespace fg {

// What both typhoons share: a life set when made, silver rising smoke, and a shot at the gate
// for every cannon shot that touches them.
class Typhoon : public Object {
 public:
  enum Alarm : int { life = 0 };
  void on_create() override;
  void on_alarm(int index) override;
  void on_destroy() override;

 protected:
  Typhoon(World& w, const char* kind, double life_frames);

 private:
  void shot(Object& bullet);
  double life_frames_;
};

// The still typhoon at the boss whose charge was broken; it lives the boss's `typhoontime`.
class typhoonobj final : public Typhoon {
 public:
  static constexpr double kSmokeOneIn = 30;
  typhoonobj(World& w, double life_frames) : Typhoon(w, "typhoonobj", life_frames) {}
  void on_step() override;
};

// A moving typhoon: 3 a frame in one of the eight directions, a new one at the field border;
// it lives twice the boss's `typhoontime`.
class typhoonobj2 final : public Typhoon {
 public:
  static constexpr double kSpeed = 3;
  typhoonobj2(World& w, double life_frames) : Typhoon(w, "typhoonobj2", life_frames) {}
  void on_create() override;
  void on_step() override;
};

// What both reflected shots share: 15 a frame in the direction fixed when made, with a trail of
// white sparks. They have no timer.
class ReflectedShot : public Object {
 public:
  static constexpr double kSpeed = 15;
  static constexpr double kSparkPercent = 20;  // a whole number 0..99 at most this: 21 in 100
  void on_step() override;

  double xxx = 0, yyy = 0;  // this frame's spark offset

 protected:
  ReflectedShot(World& w, const char* kind);
};

// At the gate: 10 from it.
class reflectedbullet final : public ReflectedShot {
 public:
  static constexpr double kGateDamage = 10;
  explicit reflectedbullet(World& w);
  void on_create() override;

 private:
  void at_gate(Object& gate);
};

// At the first cloud: the cloud it touches loses the cannon's damage.
class reflectedbullet2 final : public ReflectedShot {
 public:
  explicit reflectedbullet2(World& w);
  void on_create() override;

 private:
  void at_cloud(Object& cloud);
};

}  // namespace fg
