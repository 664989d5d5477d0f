// The totems' smoke, their effect on the field, the cannon's hits and their end.
#include "clouds/totems.hpp"

#include <algorithm>
#include <cstddef>
#include <string>

#include "clouds/cloud_field.hpp"
#include "clouds/cloud_pictures.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {
constexpr Colour kOlive = 4227200;
constexpr double kSparkSpread = 50;
constexpr double kPuffSpread = 15;
constexpr double kSparkOneIn = 6, kPuffOneIn = 101, kFaintSparkOneIn = 31;
}  // namespace

ancientpower::ancientpower(World& w, int number)
    : CannonTarget(w, member("ancientpower", number)), number_(std::clamp(number, 1, 3)) {
  set_picture("ancientpower" + std::to_string(number_));
}

const TotemRow& ancientpower::row() const { return kTotemRows[static_cast<std::size_t>(number_ - 1)]; }

void ancientpower::on_create() { set_full_hp(row().hp); }

void ancientpower::on_step() {
  smoke();
  act();
}

// Shown or hidden, the same smoke: much of it above the faint opacity, else a spark now and then.
void ancientpower::smoke() {
  World& w = world();
  Random& r = w.random();
  const Colour colour = row().colour;
  auto spark = [&] {
    const double px = x + r.random(2 * kSparkSpread) - kSparkSpread;
    const double py = y + r.random(2 * kSparkSpread) - kSparkSpread;
    w.effects().create(EffectKind::spark, px, py, EffectSize::small, colour, false, r);
  };
  if (image_alpha > kFullSmokeAbove) {
    if (r.chance(kSparkOneIn)) spark();
    if (r.chance(kPuffOneIn)) {
      w.effects().create(EffectKind::cloud, x, y + r.random(2 * kPuffSpread) - kPuffSpread, EffectSize::small, colour,
                         false, r);
    }
  } else if (r.chance(kFaintSparkOneIn)) {
    spark();
  }
}

void ancientpower::act() {
  World& w = world();
  switch (number_) {
    case speed:
      // Every cloud walks at the first cloud's speed, whatever slowed or stopped it.
      if (const enemy* first = first_cloud(w)) {
        const double shared = first->e1speed + kSpeedUp;
        each_cloud(w, [&](enemy& e) {
          e.e1speed = shared;
          e.path_speed = shared;
        });
      }
      break;
    case poison:
      hit_gate(w, kDrain);
      break;
    case shield:
      each_cloud(w, [](enemy& e) { e.miss = 1; });
      break;
    default:
      break;
  }
}

void ancientpower::on_destroy() {
  World& w = world();
  w.effects().create(EffectKind::explosion, x, y, EffectSize::small, kOlive, true, w.random());
  if (number_ == shield) each_cloud(w, [](enemy& e) { e.miss = 0; });
  show_cloud_message(w, row().destroyed_message);
}

// The health bar only, and only while the totem is not wholly clear; hidden, nothing at all.
void ancientpower::on_draw(Canvas& canvas) {
  if (image_alpha > 0) draw_bar(canvas);
}

}  // namespace fg
