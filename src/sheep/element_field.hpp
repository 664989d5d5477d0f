// The field objects that element hits leave: the burning ground, the blizzard, the dark storm,
// the earth splashes, the stun splash, the stomp and the flying legend sheep. They live, move,
// show their effects and (the flying sheep) fire; what they do to a cloud the cloud works out
// in its own handler for their kind (clouds/field_hits.hpp).
#pragma once

#include <string_view>

#include "platform/object.hpp"

namespace fg {

// Lives, and their numbers.
namespace field_objects {
inline constexpr double kBlizzardColdFrames = 133;
inline constexpr double kBlizzardThawFrames = 10;
inline constexpr double kPoisonStormFrames = 133;
inline constexpr double kFlyingSheepFrames = 1000;
inline constexpr double kFlyingSheepSpeed = 1.1;     // px a frame, leftwards
inline constexpr double kFlyingSheepX = 1000, kFlyingSheepY = 220;
// A splash is made while the clouds resolve their hits, after the overlaps of that frame have
// begun; it stays through the next frame's overlaps, so every cloud it covers takes it once.
inline constexpr double kSplashFrames = 2;
}  // namespace field_objects

// The reach of an earth splash, the stun splash and the stomp: 0.9 + 0.1 x `earthsheep`.
double earth_splash_scale(double earthsheep);

// Burning ground: a third of `firetime` frames, smoking.
class fireground final : public Object {
 public:
  explicit fireground(World& w);
  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
};

// The blizzard over the whole field: 133 frames of cold (`slowstart` 1), then 10 of thaw.
class blizzardstart final : public Object {
 public:
  enum Alarm : int { cold = 0, thaw = 1 };
  explicit blizzardstart(World& w);
  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
  double slowstart = 1;
};

// The dark storm over the whole field; at its end every cloud loses its status tint.
class poisonstorm final : public Object {
 public:
  explicit poisonstorm(World& w);
  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
};

// What the four splashes share: a reach (1, or by the earth level) and a life of one frame's
// overlaps.
class EarthSplash : public Object {
 public:
  EarthSplash(World& w, std::string_view kind, bool scaled_by_earth);
  void on_create() override;
  void on_alarm(int index) override;

 private:
  bool scaled_by_earth_;
};

class splashaoe1 final : public EarthSplash {
 public:
  explicit splashaoe1(World& w) : EarthSplash(w, "splashaoe1", true) {}
};
class splashaoe2 final : public EarthSplash {
 public:
  explicit splashaoe2(World& w) : EarthSplash(w, "splashaoe2", false) {}
};
// Also goes at its first touch of a cloud.
class splashstun1 final : public EarthSplash {
 public:
  explicit splashstun1(World& w);
};
// Shows a maroon ellipse where it lands.
class splashstomp1 final : public EarthSplash {
 public:
  explicit splashstomp1(World& w) : EarthSplash(w, "splashstomp1", true) {}
  void on_create() override;
};

// The flying legend sheep: crosses the field leftwards for 1000 frames and fires base 1's
// shots at the nearest cloud, with no range limit.
class flyingsheep1 final : public Object {
 public:
  enum Alarm : int { reload = 0, life = 1 };
  explicit flyingsheep1(World& w);
  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
  double firing = 0;

 private:
  double reload_carry_ = 0;
};

}  // namespace fg
