// One-shot particle effects: twelve kinds in three sizes and a colour, drawn above or below the
// objects. The engine moves them each frame and draws them with plain canvas shapes.
#pragma once

#include <vector>

#include "platform/canvas.hpp"

namespace fg {

class Random;

enum class EffectKind {
  explosion, ring, ellipse, firework, smoke, smokeup, star, spark, flare, cloud, rain, snow
};
enum class EffectSize { small, medium, large };

class Effects {
 public:
  void create(EffectKind kind, double x, double y, EffectSize size, Colour colour, bool above,
              Random& random);
  void step();                          // one frame of motion and fading
  void draw(Canvas& canvas, bool above) const;
  void clear() { particles_.clear(); }  // a room change ends every effect
  int count() const { return static_cast<int>(particles_.size()); }

 private:
  struct Particle {
    EffectKind kind;
    bool above;
    double x, y, hspeed, vspeed, gravity;
    double size, grow;     // radius in view units, and its change per frame
    int life, life_max;    // frames left, frames in all
    Colour colour;
  };
  std::vector<Particle> particles_;
};

}  // namespace fg
