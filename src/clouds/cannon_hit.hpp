// A cloud's resolution of a cannon shot: its kind's reaction (its `cannon_hit` hook, then the
// wear of its super armour) first, then, unless the hit misses, the element effects of the shot
// flags, the base damage and the critical roll; then the damage number and the cannon kill step. Every resolution, hit or miss, clears the six shot flags.
#pragma once

#include <array>
#include <string_view>

#include "frame/checked_values.hpp"

namespace fg {

class enemy;

// The share of its base speed that the cannon's ice leaves a moving cloud, by ice level 1..5:
// every level slows, the higher the more.
inline constexpr std::array<double, 5> kColdFactors{0.7, 0.6, 0.5, 0.4, 0.3};
constexpr double cold_factor(double ice_level) {
  return kColdFactors[static_cast<std::size_t>(clamp_whole(ice_level, 1, 5) - 1)];
}

// A super-armour break: its message, and a white ring at the cloud.
void show_armour_break(enemy& cloud, std::string_view text);

// Resolves one cannon hit on `cloud` from the shot flags and the cannon's stats of this moment.
void resolve_cannon_hit(enemy& cloud);

}  // namespace fg
