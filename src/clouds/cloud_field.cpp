// Walks and writes over every cloud, the clouds' messages and the start of a defeat.
#include "clouds/cloud_field.hpp"

#include <algorithm>
#include <string>

#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/messages.hpp"

namespace fg {

namespace {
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
  world.each("darkscreenobj", [](Object& o) { o.image_alpha = 0.5; });
  if (Object* gate = world.first("lifebox")) gate->alarm[0] = 1;
}

void defeat_if_fallen(World& world) {
  if (game_state(world).mainlife <= 0) start_defeat(world, Overlay::unless_one_exists);
}

}  // namespace fg
