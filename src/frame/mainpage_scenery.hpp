// The main page's scenery: the big sheep `mainsheep` breathing a coloured aura, the clouds
// `maincloud` drifting in from the right, and now and then the flying sheep `mainflysheep`,
// which crosses from the left and shoots the clouds down with `mainfirebullet`.
#pragma once

#include <array>

#include "platform/object.hpp"

namespace fg {

class Catalog;
class Random;

// The scenery's two chance forms, each one draw.
// "2 in 101": a whole number drawn from 0 to 100 is at most 1.
bool chance_2_in_101(Random& random);
// "1 in 51": a whole number drawn from 0 to 50 equals 1.
bool chance_1_in_51(Random& random);

// The aura's colour by `mainsheepeffect` 1..6: red, cyan, maroon, grey, yellow, green.
inline constexpr std::array<Colour, 6> kAuraColours{colours::red,  colours::cyan,   colours::maroon,
                                                    colours::grey, colours::yellow, colours::green};

// Plays its animation, rests 60 frames, plays again; every frame it may send a cloud or a
// flying sheep and may breathe a puff of its aura.
class mainsheep final : public Object {
 public:
  enum Alarm : int { rest = 0 };
  static constexpr double kAnimationSpeed = 0.5;
  static constexpr double kRestFrames = 60;
  static constexpr double kCloudX = 900;       // clouds come in from beyond the right edge
  static constexpr double kFlySheepX = -100;   // flying sheep from beyond the left edge

  explicit mainsheep(World& w);
  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
  void on_animation_end() override;
  void on_draw(Canvas& canvas) override;

  double mainsheepeffect = 1;  // aura colour 1..6
};

// Drifts left for 300 frames, or until a shot touches it, and goes up in smoke.
class maincloud final : public Object {
 public:
  enum Alarm : int { life = 0 };
  static constexpr double kLifeFrames = 300;

  explicit maincloud(World& w);
  void on_create() override;
  void on_alarm(int index) override;
  void on_destroy() override;

 private:
  void shot_down(Object& shot);
};

// Flies right for 300 frames, sinking to y 200 and then rising, and shoots the nearest cloud
// once it is closer than 100, at most once every 30 frames.
class mainflysheep final : public Object {
 public:
  enum Alarm : int { reload = 0, life = 1 };
  static constexpr double kReloadFrames = 30;
  static constexpr double kLifeFrames = 300;
  static constexpr double kRangePx = 100;   // the gap to a cloud under which it shoots
  static constexpr double kTurnY = 200;     // where it stops sinking and starts rising
  static constexpr double kShotSpeed = 15;  // pixels per frame

  explicit mainflysheep(World& w);
  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;

  double firing = 0;  // 1 while the gun reloads
  double touch = 0;   // 1 once it has reached y 200
};

// The flying sheep's shot: leaves a trail of flares and ends on the cloud it touches. A shot
// that missed is removed once it is wholly outside the room and flying away from it, so missed
// shots do not pile up while the page stays open.
class mainfirebullet final : public Object {
 public:
  explicit mainfirebullet(World& w);
  void on_step() override;

 private:
  bool gone_for_good() const;
};

// The pictures of the scenery, the sound switch and the first-run gift's notice.
void add_scenery_catalog(Catalog& catalog);

}  // namespace fg
