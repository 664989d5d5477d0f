// What the clouds do to the field as a whole: walks over every cloud, raises and cuts written
// into every cloud, their messages, and the start of a defeat when the gate falls.
#pragma once

#include <string_view>

#include "clouds/cloud_kinds.hpp"
#include "clouds/enemy.hpp"
#include "platform/world.hpp"

namespace fg {

// Runs `fn` as every cloud, in creation order (clouds removed during the walk are skipped).
template <class F>
void each_cloud(World& world, F&& fn) {
  world.each("enemy", [&](Object& o) { fn(static_cast<enemy&>(o)); });
}
// The oldest living cloud, or null.
inline enemy* first_cloud(World& world) { return static_cast<enemy*>(world.first("enemy")); }

// Adds `by` to a field of every cloud. A cut never takes the field below 0: a cloud must not
// heal the gate, walk backwards or be healed by its defence.
void add_in_every_cloud(World& world, Broadcast field, double by);

// Shows a cloud's message on the long message box channel (`ginfotext`).
void show_cloud_message(World& world, std::string_view text);

// Starts the defeat: a half-dark overlay at half opacity over the screen and the gate's timer 0
// set to 1. The Suicide Bomb makes a new overlay even where one is shown already.
enum class Overlay { unless_one_exists, always };
void start_defeat(World& world, Overlay overlay);
// Starts the defeat when the gate stands at 0 or below.
void defeat_if_fallen(World& world);

}  // namespace fg
