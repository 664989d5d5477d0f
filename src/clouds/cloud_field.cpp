// Walks and writes over every cloud, the clouds' messages and the start of a defeat.
#include "clouds/cloud_field.hpp"

#include <algorithm>
#include <string>

#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/messages.hpp"

namespace fg {

namespace {
// Acts on the battlefield as a whole: it writes a change into one chosen field of every cloud,
// wears down the gate and steers objects at the border. Gate damage and the fallen check end in
// the same defeat start, differing in the overlay they ask for. The border tests and the new
// direction share one reading of the touched edges.
double* field_of(enemy& e, Broadcast field) {
  switch (field) {
    case Broadcast::e1speed: return &e.e1speed;
    case Broadcast::dmg: return &e.dmg;
    case Broadcast::defense: return &e.defense;
    case Broadcast::none: break;
  }
  return nullptr;
}
}  // namespace

enemy* boss_of(World& world, int kind) {
  return static_cast<enemy*>(
      world.first_where("enemy", [kind](const Object& o) { return static_cast<const enemy&>(o).mobtype2 == kind; }));
}

// A cut of 5 on a field at 3 leaves 0, while a raise has no upper limit; Broadcast::none changes
// nothing.
void add_in_every_cloud(World& world, Broadcast field, double by) {
  each_cloud(world, [&](enemy& e) {
    double* v = field_of(e, field);
    if (!v) return;
    *v = by < 0 ? std::max(0.0, *v + by) : *v + by;
  });
}

void show_cloud_message(World& world, std::string_view text) { show_ginfo_long(world, std::string(text)); }

void start_defeat(World& world, Overlay overlay) {
  if (overlay == Overlay::always || !world.exists("darkscreenobj")) {
    world.create<darkscreenobj>(-50, -50);
  }
  // Overlays that stood before are included, so an older one also goes back to half opacity.
  world.each("darkscreenobj", [](Object& o) { o.image_alpha = 0.5; });
  if (Object* gate = world.first("lifebox")) gate->alarm[0] = 1;
}

void defeat_if_fallen(World& world) {
  if (game_state(world).mainlife <= 0) start_defeat(world, Overlay::unless_one_exists);
}

void hit_gate(World& world, double damage) {
  GameState& state = game_state(world);
  // A gate at 2 hit for 5 falls to -3; a further hit takes nothing more but still starts the
  // defeat again.
  if (state.mainlife >= 0) state.mainlife -= damage;
  if (state.mainlife <= 0) start_defeat(world, Overlay::always);
}

FieldPoint random_field_point(Random& random) {
  const double x = 50 + random.random(700);
  return {x, 200 + random.random(700)};
}

namespace {
struct BorderTouch {
  bool left, right, top, bottom;
  bool any() const { return left || right || top || bottom; }
};
BorderTouch border_touch(const Object& o) {
  const World& w = o.world();
  // Without a sprite, the object counts as a single point at its position.
  const Box b = o.sprite_index == kNone ? Box{o.x, o.y, o.x, o.y} : o.bbox();
  return {b.left < kFieldBorderPx, b.right > w.room_width() - kFieldBorderPx, b.top < kFieldBorderPx,
          b.bottom > w.room_height() - kFieldBorderPx};
}
}  // namespace

bool touches_field_border(const Object& object) { return border_touch(object).any(); }

bool heads_out_sideways(const Object& object) {
  const BorderTouch t = border_touch(object);
  return (t.left && object.hspeed() < 0) || (t.right && object.hspeed() > 0);
}

bool heads_out_up_or_down(const Object& object) {
  const BorderTouch t = border_touch(object);
  return (t.top && object.vspeed() < 0) || (t.bottom && object.vspeed() > 0);
}

void take_random_direction(Object& object, double speed) {
  const BorderTouch t = border_touch(object);
  // The eight directions by index, 0 right, 2 up, 4 left, 6 down (y grows downward).
  std::array<int, 8> allowed{};
  int n = 0;
  for (int d = 0; d < 8; ++d) {
    const bool rightwards = d == 0 || d == 1 || d == 7;
    const bool leftwards = d == 3 || d == 4 || d == 5;
    const bool upwards = d == 1 || d == 2 || d == 3;
    const bool downwards = d == 5 || d == 6 || d == 7;
    // A diagonal belongs to two groups, so either edge rules it out: touching left and top drops 1
    // to 5 and leaves 0, 6 and 7.
    if ((t.left && leftwards) || (t.right && rightwards) || (t.top && upwards) || (t.bottom && downwards)) continue;
    allowed[static_cast<std::size_t>(n++)] = d;
  }
  // Only an object touching all four edges has no direction left; it keeps its motion.
  if (n == 0) return;
  // The bound is inclusive, so n - 1 is the last filled entry.
  const auto pick = static_cast<std::size_t>(object.world().random().irandom(n - 1));
  object.move_fixed(allowed[pick], speed);
}

}  // namespace fg
