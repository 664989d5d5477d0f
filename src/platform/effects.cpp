// One-shot particle effects: a recipe per kind spawns a few particles that move, grow and fade.
#include "platform/effects.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/numbers.hpp"
#include "platform/random.hpp"

namespace fg {
namespace {

// How a particle is drawn.
enum class Look {
  disc,          // filled circle
  outline,       // circle outline
  flat_outline,  // outline of an ellipse three times wider than tall
  streak,        // a line along the particle's motion
  sparkle,       // a small cross with a bright centre
};

struct Recipe {
  std::array<int, 3> count;  // particles spawned, by size small, medium, large
  int life_min, life_max;    // frames
  double speed_min, speed_max;  // view units per frame
  double heading;            // degrees, the middle of the directions particles fly in
  double spread;             // degrees, the width of that fan (360: every way)
  double scatter;            // view units, how far from the point a particle may start
  double radius;             // view units at the start
  double grow;               // view units per frame
  double gravity;            // view units per frame per frame, downward
  bool view_area;            // spread over a view-sized area around the point (weather)
  Look look;
};

// Sizes scale speed, scatter, radius and growth; for weather they only change the count.
constexpr std::array<double, 3> kSizeScale{1, 2, 3};

// Rows in the order of EffectKind.
constexpr std::array<Recipe, 12> kRecipes{{
    // explosion: a burst of circles
    {.count = {8, 12, 16}, .life_min = 10, .life_max = 20, .speed_min = 1, .speed_max = 3,
     .heading = 0, .spread = 360, .scatter = 2, .radius = 4, .grow = 0.2, .gravity = 0,
     .view_area = false, .look = Look::disc},
    // ring: one growing outline circle
    {.count = {1, 1, 1}, .life_min = 15, .life_max = 15, .speed_min = 0, .speed_max = 0,
     .heading = 0, .spread = 0, .scatter = 0, .radius = 2, .grow = 1.5, .gravity = 0,
     .view_area = false, .look = Look::outline},
    // ellipse: one growing flat outline
    {.count = {1, 1, 1}, .life_min = 15, .life_max = 15, .speed_min = 0, .speed_max = 0,
     .heading = 0, .spread = 0, .scatter = 0, .radius = 2, .grow = 1.5, .gravity = 0,
     .view_area = false, .look = Look::flat_outline},
    // firework: sparks flying out and falling
    {.count = {12, 18, 24}, .life_min = 20, .life_max = 35, .speed_min = 2, .speed_max = 4,
     .heading = 0, .spread = 360, .scatter = 0, .radius = 1.5, .grow = 0, .gravity = 0.15,
     .view_area = false, .look = Look::disc},
    // smoke: puffs that spread slowly and fade
    {.count = {4, 6, 8}, .life_min = 25, .life_max = 40, .speed_min = 0, .speed_max = 0.5,
     .heading = 0, .spread = 360, .scatter = 3, .radius = 5, .grow = 0.3, .gravity = 0,
     .view_area = false, .look = Look::disc},
    // smokeup: puffs that rise
    {.count = {4, 6, 8}, .life_min = 25, .life_max = 40, .speed_min = 0.5, .speed_max = 1.5,
     .heading = 90, .spread = 40, .scatter = 3, .radius = 4, .grow = 0.25, .gravity = 0,
     .view_area = false, .look = Look::disc},
    // star: a few sparkles drifting apart
    {.count = {3, 4, 5}, .life_min = 15, .life_max = 25, .speed_min = 0, .speed_max = 1,
     .heading = 0, .spread = 360, .scatter = 4, .radius = 4, .grow = 0, .gravity = 0,
     .view_area = false, .look = Look::sparkle},
    // spark: short fast dots
    {.count = {6, 9, 12}, .life_min = 10, .life_max = 15, .speed_min = 3, .speed_max = 6,
     .heading = 0, .spread = 360, .scatter = 0, .radius = 1, .grow = 0, .gravity = 0,
     .view_area = false, .look = Look::disc},
    // flare: one bright growing disc
    {.count = {1, 1, 1}, .life_min = 15, .life_max = 15, .speed_min = 0, .speed_max = 0,
     .heading = 0, .spread = 0, .scatter = 0, .radius = 6, .grow = 1, .gravity = 0,
     .view_area = false, .look = Look::disc},
    // cloud: big soft puffs
    {.count = {3, 5, 7}, .life_min = 30, .life_max = 40, .speed_min = 0, .speed_max = 0.3,
     .heading = 0, .spread = 360, .scatter = 10, .radius = 12, .grow = 0.2, .gravity = 0,
     .view_area = false, .look = Look::disc},
    // rain: falling streaks over the view
    {.count = {15, 25, 40}, .life_min = 20, .life_max = 30, .speed_min = 10, .speed_max = 14,
     .heading = 260, .spread = 4, .scatter = 0, .radius = 1, .grow = 0, .gravity = 0,
     .view_area = true, .look = Look::streak},
    // snow: slow falling flakes over the view
    {.count = {15, 25, 40}, .life_min = 30, .life_max = 40, .speed_min = 0.5, .speed_max = 1.5,
     .heading = 270, .spread = 60, .scatter = 0, .radius = 2, .grow = 0, .gravity = 0,
     .view_area = true, .look = Look::disc},
}};

static_assert(std::ranges::all_of(kRecipes, [](const Recipe& r) {
  return r.life_min >= 1 && r.life_min <= r.life_max && r.life_max <= 40 && r.count[2] <= 40;
}));

// Effects made every frame (weather) could otherwise pile up without end.
constexpr std::size_t kMaxParticles = 2000;

const Recipe& recipe(EffectKind kind) { return kRecipes[static_cast<std::size_t>(kind)]; }

// An outline of an ellipse as a ring of short lines.
void flat_ellipse(Canvas& canvas, double x, double y, double radius, Colour colour,
                  double alpha) {
  constexpr int kSegments = 16;
  const double rx = radius, ry = radius / 3;
  for (int i = 0; i < kSegments; ++i) {
    const double a0 = 360.0 * i / kSegments, a1 = 360.0 * (i + 1) / kSegments;
    canvas.line(x + rx * dcos(a0), y + ry * dsin(a0), x + rx * dcos(a1), y + ry * dsin(a1),
                colour, alpha, 1);
  }
}

}  // namespace

void Effects::create(EffectKind kind, double x, double y, EffectSize size, Colour colour,
                     bool above, Random& random) {
  // A kind or size made from a bad number draws nothing rather than reading past a table.
  const auto size_index = static_cast<std::size_t>(size);
  if (static_cast<std::size_t>(kind) >= kRecipes.size() || size_index >= kSizeScale.size()) return;
  const Recipe& r = recipe(kind);
  const double scale = r.view_area ? 1 : kSizeScale[size_index];
  for (int i = 0; i < r.count[size_index] && live_ < kMaxParticles; ++i) {
    Particle p{};
    p.kind = static_cast<std::uint8_t>(kind);
    p.above = above;
    if (r.view_area) {
      p.x = x - View::kWidth / 2 + random.random(View::kWidth);
      p.y = y - View::kHeight / 2 + random.random(View::kHeight);
    } else {
      const double offset = random.random(r.scatter * scale);
      const double offset_direction = random.random(360);
      const LengthDir at = lengthdir(offset, offset_direction);
      p.x = x + at.x;
      p.y = y + at.y;
    }
    const double speed = (r.speed_min + random.random(r.speed_max - r.speed_min)) * scale;
    const double direction = r.heading - r.spread / 2 + random.random(r.spread);
    const LengthDir v = lengthdir(speed, direction);
    p.hspeed = v.x;
    p.vspeed = v.y;
    p.gravity = r.gravity * scale;
    p.size = r.radius * scale;
    p.grow = r.grow * scale;
    p.life_max = r.life_min + static_cast<int>(random.irandom(r.life_max - r.life_min));
    p.life = p.life_max;
    p.colour = colour;
    particles_.push_back(p);
    ++live_;
  }
}

void Effects::step() {
  for (Particle& p : particles_) {
    if (p.life <= 0) continue;
    p.x += p.hspeed;
    p.y += p.vspeed;
    p.vspeed += p.gravity;
    p.size = std::max(0.0, p.size + p.grow);
    if (--p.life <= 0) --live_;
  }
  if (2 * live_ < particles_.size()) {
    std::erase_if(particles_, [](const Particle& p) { return p.life <= 0; });
  }
}

void Effects::draw(Canvas& canvas, bool above) const {
  for (const Particle& p : particles_) {
    if (p.above != above || p.life <= 0) continue;
    const double alpha = static_cast<double>(p.life) / p.life_max;
    switch (recipe(static_cast<EffectKind>(p.kind)).look) {
      case Look::disc:
        canvas.circle(p.x, p.y, p.size, p.colour, alpha, false);
        break;
      case Look::outline:
        canvas.circle(p.x, p.y, p.size, p.colour, alpha, true);
        break;
      case Look::flat_outline:
        flat_ellipse(canvas, p.x, p.y, p.size, p.colour, alpha);
        break;
      case Look::streak:
        canvas.line(p.x, p.y, p.x - p.hspeed, p.y - p.vspeed, p.colour, alpha, p.size);
        break;
      case Look::sparkle:
        canvas.line(p.x - p.size, p.y, p.x + p.size, p.y, p.colour, alpha, 1);
        canvas.line(p.x, p.y - p.size, p.x, p.y + p.size, p.colour, alpha, 1);
        canvas.circle(p.x, p.y, p.size / 4, colours::white, alpha, false);
        break;
    }
  }
}

}  // namespace fg
