// The frame that every hit handler of a cloud shares: the damage number, the miss text and the
// three kill steps that pay the kill gold and remove the cloud.
#pragma once

#include "clouds/enemy.hpp"

namespace fg {

// Colour codes of a damage number: 0 for the cannon and the sheep, else the tower's element.
inline constexpr int kHitColourWhite = 0;
inline constexpr int kHitColourEarthSplash = 3;

// The damage number step, after the damage: the HP lost since `currenthitpoint` (which the
// handler set just before the damage) floats up in the colour of `colour_code` while damage
// numbers are on.
void record_hit(enemy& cloud, int colour_code);

// "MISS" at the cloud, except on a Dojo Master.
void show_miss(enemy& cloud);

// The kill steps; each removes the cloud and returns true when its HP is low enough. A cloud
// already removed earlier in the same hit (an instant kill) is left alone and pays nothing.
bool tower_kill_step(enemy& cloud);   // at 0 or below: gold, four gore pieces and four pools
bool gore_kill_step(enemy& cloud);    // below 1: four gore pieces and a pool, then gold
bool cannon_kill_step(enemy& cloud);  // below 1: a white puff, then gold

// Four gore pieces and `pools` blood pools at a point.
void leave_gore(World& world, double x, double y, int pools);

}  // namespace fg
