// What the clouds do to the field as a whole: walks over every cloud, raises and cuts written
// into every cloud, their messages, and the start of a defeat when the gate falls.
#pragma once

#include <array>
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

// The oldest living cloud of an enemy kind, or null: the boss whose objects read and write it.
enemy* boss_of(World& world, int kind);

// An HP as the chance formulas read it: below 0 it counts as 0, so no bound drawn from it is
// negative and no chance built on it leaves 0..1 (damage over time can take HP below 0).
inline double hp_for_chances(double hp) { return hp > 0 ? hp : 0; }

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

// What an ability object does to the gate it touches: the gate loses `damage` while it stands
// at 0 or above; then, at 0 or below, the defeat starts with an overlay of its own.
void hit_gate(World& world, double damage);

// A random point of the field for the abilities' objects: (50 + a real below 700, 200 + a real
// below 700), so as far down as the grid's half of the room.
struct FieldPoint {
  double x, y;
};
FieldPoint random_field_point(Random& random);

// The field border: a band along the battle room's edges. An ability object that moves takes a
// new direction while it touches the band; the directions that lead further out across the
// edges it touches are not taken, so nothing bounces out of the field.
inline constexpr double kFieldBorderPx = 8;
bool touches_field_border(const Object& object);
// True while the object touches the band on a side it is moving towards: the moment to reverse
// that part of its motion. Reversing only then keeps an object that is already turning back from
// flipping again every frame it still lies in the band.
bool heads_out_sideways(const Object& object);
bool heads_out_up_or_down(const Object& object);
// One of the eight directions at random; at the border, among those that do not lead further out.
void take_random_direction(Object& object, double speed);

// The objects that fly at the gate or drain it between their making and their end; every clear
// removes them, so nothing takes the gate between rounds.
inline constexpr std::array<std::string_view, 6> kGateAttackerKinds{
    "elfcrescent", "elfcrescent2", "reflectedbullet", "laserbeamobj", "split", "godatk2"};

}  // namespace fg
