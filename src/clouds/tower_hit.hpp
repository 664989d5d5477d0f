// A cloud's hit by a tower: a tower shot, one of the six element auras, the cold splash or an
// earth splash. The shot carries nothing but its kind; the cloud works the damage out from the
// tower kind's level, its element's damage bonus, its equipped crystal, the cloud's element
// defense and the element advantage table, at the moment of the hit.
#pragma once

#include <array>
#include <cstddef>

#include "clouds/enemy.hpp"
#include "frame/game_state.hpp"
#include "platform/random.hpp"

namespace fg {

// --- the two tables ----------------------------------------------------------------------------

// The factor on a tower hit's damage, by the tower's element (row, 1..6) and the cloud's element
// (column, 0 none .. 6).
// clang-format off
inline constexpr std::array<std::array<double, kElementCount + 1>, kElementCount> kElementAdvantage{{
    //  none  fire  ice   earth dark  gold  legend
    {{1,    1,    0.5,  1.5,  0.8,  0.8,  0.5}},  // fire
    {{1,    1.5,  1,    0.5,  0.8,  0.8,  0.5}},  // ice
    {{1,    0.5,  1.5,  1,    0.8,  0.8,  0.5}},  // earth
    {{1.2,  1.2,  1.2,  1.2,  1,    1.5,  0.5}},  // dark
    {{1.2,  1.2,  1.2,  1.2,  1.5,  1,    0.5}},  // gold
    {{1.5,  1.5,  1.5,  1.5,  1.5,  1.5,  1}},    // legend
}};
// clang-format on
// The factor for a tower of `tower_element` on a cloud; a cloud element outside 0..6 counts as
// none.
double element_advantage(int tower_element, double cloud_element);

// What a tower kind's equipped crystal does in its hits: the damage so far times `times`, then
// plus `plus`; the cloud's element defense factor raised by `defense_up` or set to `defense_to`;
// the gate healed, gold paid, or the miss turned off for this hit.
struct CrystalHit {
  double times = 1;
  double plus = 0;
  double defense_up = 0;
  double defense_to = -1;  // below 0: left alone
  double gate_heal = 0;
  double gold = 0;
  bool cannot_miss = false;
};
// By crystal kind 0 (none) .. 15.
// clang-format off
inline constexpr std::array<CrystalHit, kCrystalKinds + 1> kCrystalHits{{
    {},                          // none
    {.plus = 1},                 // Blade Crystal
    {.times = 1.5},              // Gun Crystal
    {.defense_up = 0.01},        // Corrupted Crystal
    {.gate_heal = 0.1},          // Cure Crystal
    {.gold = 1},                 // Greed Crystal
    {.plus = 2},                 // Holy Blade
    {.times = 2},                // Deadly Gun
    {.defense_up = 0.02},        // Corrosive Strike
    {.gate_heal = 0.2},          // Guardian Angel
    {.gold = 2},                 // God of Wealth
    {.defense_to = 1},           // Chaos Devil
    {.cannot_miss = true},       // Sniper Spirit
    {.plus = 10},                // Queen of Pain
    {.times = 3},                // God Strength
    {.times = 3, .plus = 10},    // ByoGod
}};
// clang-format on

// --- the three forms of roll -------------------------------------------------------------------

// p in 100: a whole number from 1 to 100 at most p.
bool tower_percent_roll(Random& random, double p);
// x in 99: a real number from 0 up to 99 at most x.
bool tower_real_roll(Random& random, double x);
// The Windfall balloon: a whole number from 0 to 99 at most 10.
bool balloon_roll(Random& random);

// --- the hits ----------------------------------------------------------------------------------

// Resolves one tower hit of tower kind `code` (1..60) on the cloud, the kind's extra effect
// included: for the earth tiers 1 to 3 that is only their splash at the cloud.
void resolve_tower_hit(enemy& cloud, int code);
// The hit an earth splash of tier 1..3 deals: its kind's tower hit with no extra effect.
void resolve_earth_splash_hit(enemy& cloud, int tier);
// A frame inside an element aura of element 1..6, or inside the cold splash.
void feel_aura(enemy& cloud, int element);
void feel_cold_splash(enemy& cloud);

// Slows a moving cloud to `e1speed` x (1 - share) for `frames`, unless it is already tinted or
// moves slower: slows never stack, nor renew, nor stop a cloud that stands.
void slow_unless_slower(enemy& cloud, double share, double frames);

// The cloud's handlers, registered by family: every tower shot, every aura, every earth splash.
void hit_by_tower_shot(enemy& cloud, Object& shot);
void in_aura(enemy& cloud, Object& aura);
void hit_by_earth_splash(enemy& cloud, Object& splash);

}  // namespace fg
