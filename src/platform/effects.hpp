// One-shot particle effects: twelve kinds in three sizes and a colour, drawn above or below the
// objects. The engine moves them each frame and draws them with plain canvas shapes.
#pragma once

#include <cstddef>
#include <cstdint>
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
  void clear() {  // a room change ends every effect
    particles_.clear();
    live_ = 0;
  }
  int count() const { return static_cast<int>(live_); }

 private:
  struct Particle {
    double x, y, hspeed, vspeed, gravity;
    double size, grow;     // radius in view units, and its change per frame
    int life, life_max;    // frames left (0 or less: dead), frames in all
    Colour colour;
    std::uint8_t kind;     // an EffectKind, checked against the recipes when made
    bool above;
  };
  // In the order they were made. A particle that dies stays in its place, skipped, until the
  // dead are half of the list: closing the gaps every frame moved nearly every particle.
  std::vector<Particle> particles_;
  std::size_t live_ = 0;
};

}  // namespace fg
