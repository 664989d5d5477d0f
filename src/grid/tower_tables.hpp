// The towers' numbers as data: what a cell's value gives (tier, range, range-circle scale, tint,
// support effect, firing delay), the lead aim, and the sixty tower shots' lifetimes, tints,
// sounds and puffs. Only frame/ is needed, so the clouds can read the shots for their hits.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <string_view>

#include "frame/checked_values.hpp"
#include "frame/game_state.hpp"
#include "platform/geometry.hpp"

namespace fg::towers {

// --- the cell's value ----------------------------------------------------------------------

// The tower type code a cell's value holds, or 0 for an empty cell. A damaged value (outside
// 0..60, fractional, NaN) counts as an empty cell.
constexpr int cell_code(double value) { return tower_code_or_none(value); }
// The cell tier: the tier of the tower on the cell, 0 for an empty cell. Worked out by formula,
// so no stored number can keep it counting.
constexpr int cell_tier(double value) {
  const int code = cell_code(value);
  return code == 0 ? 0 : tower_tier(code);
}

// What a tower of a tier gives its cell besides its shots.
enum class Support { none, speed_area, damage_bonus, speed_bonus, aura };

struct TierRow {
  double gridrange;    // room units: a cloud whose box gap is below it is fired at
  double rangecircle;  // scale of the range circle the cell shows
  double base_delay;   // frames between shots before the speed bonuses
  Support support;
};
// By cell tier, 0 (empty) to 10.
// clang-format off
inline constexpr std::array<TierRow, kTowerTiers + 1> kTierRows{{
    {.gridrange =  50, .rangecircle = 1.0, .base_delay =  0, .support = Support::none},  // empty
    {.gridrange =  50, .rangecircle = 1.0, .base_delay = 60, .support = Support::none},
    {.gridrange =  50, .rangecircle = 1.0, .base_delay = 60, .support = Support::none},
    {.gridrange =  80, .rangecircle = 1.4, .base_delay = 50, .support = Support::none},
    {.gridrange =  80, .rangecircle = 1.4, .base_delay = 50, .support = Support::none},
    {.gridrange = 110, .rangecircle = 1.8, .base_delay = 40, .support = Support::speed_area},
    {.gridrange = 110, .rangecircle = 1.8, .base_delay = 40, .support = Support::damage_bonus},
    {.gridrange = 140, .rangecircle = 2.2, .base_delay = 30, .support = Support::speed_bonus},
    {.gridrange = 140, .rangecircle = 2.2, .base_delay = 30, .support = Support::aura},
    {.gridrange = 190, .rangecircle = 2.6, .base_delay = 20, .support = Support::none},
    {.gridrange = 190, .rangecircle = 2.6, .base_delay = 20, .support = Support::none},
}};
// clang-format on
constexpr const TierRow& tier_row(double value) {
  return kTierRows[static_cast<std::size_t>(cell_tier(value))];
}

// The fire tier-10 tower alone fires faster than its tier.
inline constexpr int kRapidCode = tower_code(1, 10);
inline constexpr double kRapidDelay = 5;

// Per-kind level shares of the support towers.
inline constexpr double kSpeedAreaPerLevel = 0.01;   // tier 5: the speed area value
inline constexpr double kDamageBonusPerLevel = 0.001;  // tier 6: the element damage bonus
inline constexpr double kSpeedBonusPerLevel = 0.001;   // tier 7: the element speed bonus

// The tower element colours, by element: the tint of cells and tower pictures.
inline constexpr std::array<Colour, kElementCount> kElementTints{
    colours::red, colours::cyan, colours::orange, colours::dark_grey, colours::yellow, colours::green};
// A cell's tint by its value; an empty cell is red.
constexpr Colour cell_tint(double value) {
  const int code = cell_code(value);
  return code == 0 ? colours::red : kElementTints[static_cast<std::size_t>(tower_element(code) - 1)];
}

// --- firing --------------------------------------------------------------------------------

inline constexpr double kShotSpeed = 10;    // room units a frame
inline constexpr double kLeadDivisor = 24;  // the aim's lead: distance over this, not the shot speed
inline constexpr double kPulseScale = 1.1;
inline constexpr double kPulseFrames = 4;

// Frames until the next check after a shot of tower `code` (1..60): the tier's base, shortened
// by the cell's area speed bonus `area` and the element speed bonus `element` of its element.
constexpr double firing_delay(int code, double area, double element) {
  const double base = code == kRapidCode ? kRapidDelay : kTierRows[static_cast<std::size_t>(tower_tier(code))].base_delay;
  return base * (1 - area) * (1 - element);
}
// The timer a delay sets: a delay of 0 or below (bonuses of 1 or more) still fires again in the
// next frame, never more than once a frame, and never stops the firing.
constexpr double firing_timer(double delay) { return delay > 0 ? delay : 1; }

struct Point {
  double x = 0, y = 0;
};
// Where a cell at `from` aims at a cloud at `at` walking `path_speed` units a frame towards
// `direction` degrees (counter-clockwise, y growing downward).
inline Point lead_point(Point from, Point at, double path_speed, double direction) {
  const double d = std::hypot(at.x - from.x, at.y - from.y) / kLeadDivisor;
  const double rad = direction * std::numbers::pi / 180;
  return {at.x + path_speed * d * std::cos(rad), at.y - path_speed * d * std::sin(rad)};
}

// --- the support objects -------------------------------------------------------------------

// Kind names by element: the tier-5 speed areas and the tier-8 auras.
inline constexpr std::array<std::string_view, kElementCount> kSpeedAreaKinds{
    "circlefspeedupobj", "circlewspeedupobj", "circleespeedupobj",
    "circledspeedupobj", "circlegspeedupobj", "circlelspeedupobj"};
inline constexpr std::array<std::string_view, kElementCount> kAuraKinds{
    "circlefauraobj", "circlewauraobj", "circleeauraobj",
    "circledauraobj", "circlegauraobj", "circlelauraobj"};
inline constexpr std::string_view kSpeedAreaFamily = "circlespeedupobj";
inline constexpr std::string_view kAuraFamily = "circleauraobj";
inline constexpr std::string_view kEarthSplashFamily = "earthsplashobj";
// The splashes of the earth tiers 1 to 3, by tier.
inline constexpr std::array<std::string_view, 3> kEarthSplashKinds{"earthsplash1obj", "earthsplash2obj",
                                                                   "earthsplash3obj"};
// A speed area's tint outside the grid room; dark's is black, not the dark cells' grey.
inline constexpr std::array<Colour, kElementCount> kSpeedAreaTints{
    colours::red, colours::cyan, colours::orange, colours::black, colours::yellow, colours::green};
inline constexpr double kAreaAlpha = 0.2;  // speed areas and splashes, outside the grid room

// --- the sixty tower shots -----------------------------------------------------------------

inline constexpr std::string_view kShotFamily = "towerbullet";

enum class PuffSize { small, medium };

// One shot kind's values.
struct ShotRow {
  double lifetime;         // frames
  Colour tint;
  std::string_view sound;  // played once when fired
  Colour puff;             // both puffs
  PuffSize expiry_puff;    // when its lifetime runs out
  PuffSize contact_puff;   // when it touches a cloud
};

struct ShotElement {
  Colour tint;
  std::string_view sound;
  Colour puff;
};
// By element. Earth shots are maroon, not the orange of earth cells.
inline constexpr std::array<ShotElement, kElementCount> kShotElements{{
    {.tint = colours::red,       .sound = "sound_fireshot",   .puff = 8421631},
    {.tint = colours::cyan,      .sound = "sound_watershot",  .puff = colours::cyan},
    {.tint = colours::maroon,    .sound = "sound_earthshot",  .puff = 4227327},
    {.tint = colours::dark_grey, .sound = "sound_darkshot",   .puff = colours::black},
    {.tint = colours::yellow,    .sound = "sound_goldshot",   .puff = colours::yellow},
    {.tint = colours::green,     .sound = "sound_legendshot", .puff = colours::green},
}};
// Lifetime by tier: each pair of tiers shares one, the farm's "Range" figures.
inline constexpr std::array<double, kTowerTiers> kShotLifetimes{12, 12, 16, 16, 20, 20, 24, 24, 28, 28};

namespace detail {
constexpr std::array<ShotRow, kTowerKinds> shot_rows() {
  std::array<ShotRow, kTowerKinds> rows{};
  for (int e = 1; e <= kElementCount; ++e) {
    const ShotElement& el = kShotElements[static_cast<std::size_t>(e - 1)];
    for (int tier = 1; tier <= kTowerTiers; ++tier) {
      ShotRow& r = rows[static_cast<std::size_t>(tower_code(e, tier) - 1)];
      r = {.lifetime = kShotLifetimes[static_cast<std::size_t>(tier - 1)], .tint = el.tint,
           .sound = el.sound, .puff = el.puff, .expiry_puff = PuffSize::small,
           .contact_puff = PuffSize::small};
    }
  }
  // The three marks of their own: the blue ice tier-4 shot (its puffs stay cyan), and the
  // medium expiry puffs of the fire and ice tier-10 shots.
  rows[tower_code(2, 4) - 1].tint = colours::blue;
  rows[tower_code(1, 10) - 1].expiry_puff = PuffSize::medium;
  rows[tower_code(2, 10) - 1].expiry_puff = PuffSize::medium;
  return rows;
}
}  // namespace detail
// By tower type code - 1.
inline constexpr std::array<ShotRow, kTowerKinds> kShotRows = detail::shot_rows();
constexpr const ShotRow& shot_row(int code) { return kShotRows.at(static_cast<std::size_t>(code - 1)); }

// The shot kind of tower `code` (1..60): element letter, "towerbullet", tier ("etowerbullet7").
inline std::string shot_kind(int code) {
  std::string name(1, kElementLetters.at(static_cast<std::size_t>(tower_element(code) - 1)));
  name += kShotFamily;
  name += std::to_string(tower_tier(code));
  return name;
}


// --- the sixty tower kinds' damage ---------------------------------------------------------

// One tower kind's shown name and the damage of its hit, base + step x level.
struct TowerKindRow {
  std::string_view name;
  double base;
  double step;
};
// By tower type code - 1. The earth tiers 1 to 3 deal theirs through their splashes.
// clang-format off
inline constexpr std::array<TowerKindRow, kTowerKinds> kTowerKindRows{{
    {.name = "Fire Shooter", .base = 0.4, .step = 0.1},  // 1
    {.name = "Flame Shooter", .base = 0.9, .step = 0.1},  // 2
    {.name = "Hot Shooter", .base = 1.4, .step = 0.1},  // 3
    {.name = "Burner",    .base = 1.9, .step = 0.1},  // 4
    {.name = "Heat Booster", .base = 2.4, .step = 0.1},  // 5
    {.name = "Blaze Stacker", .base = 2.9, .step = 0.1},  // 6
    {.name = "Scorching Flare", .base = 3.4, .step = 0.1},  // 7
    {.name = "Volcano",   .base = 3.9, .step = 0.1},  // 8
    {.name = "Inferno",   .base = 4.8, .step = 0.2},  // 9
    {.name = "God of Flame", .base = 0.8, .step = 0.2},  // 10
    {.name = "Ice Shooter", .base = 0, .step = 0.1},  // 11
    {.name = "Cold Tower", .base = 0.3, .step = 0.1},  // 12
    {.name = "Frosty Bite", .base = 0.6, .step = 0.1},  // 13
    {.name = "Cure Tower", .base = 0.9, .step = 0.1},  // 14
    {.name = "Glaciator", .base = 2.4, .step = 0.1},  // 15
    {.name = "Freezer",   .base = 2.9, .step = 0.1},  // 16
    {.name = "Snowy Storm", .base = 3.4, .step = 0.1},  // 17
    {.name = "Chilly Wave", .base = 3.9, .step = 0.1},  // 18
    {.name = "Winter Striker", .base = 4.8, .step = 0.2},  // 19
    {.name = "Ice Goddess", .base = 0.8, .step = 0.2},  // 20
    {.name = "Earth Shooter", .base = 0, .step = 0.1},  // 21
    {.name = "Nature Tower", .base = 0.3, .step = 0.1},  // 22
    {.name = "Earth Shake", .base = 0.6, .step = 0.1},  // 23
    {.name = "Stunner",   .base = 0.9, .step = 0.1},  // 24
    {.name = "Trembler",  .base = 2.4, .step = 0.1},  // 25
    {.name = "Havoc Heave", .base = 2.9, .step = 0.1},  // 26
    {.name = "Sand Storm", .base = 3.4, .step = 0.1},  // 27
    {.name = "Earth Quake", .base = 3.9, .step = 0.1},  // 28
    {.name = "Upheaval",  .base = 4.8, .step = 0.2},  // 29
    {.name = "God of Earth", .base = 0.8, .step = 0.2},  // 30
    {.name = "Dark Shooter", .base = 0.4, .step = 0.1},  // 31
    {.name = "Posion Tower", .base = 0.9, .step = 0.1},  // 32
    {.name = "Venom Injector", .base = 1.4, .step = 0.1},  // 33
    {.name = "Corrosive Smite", .base = 1.9, .step = 0.1},  // 34
    {.name = "Toxin Mist", .base = 2.4, .step = 0.1},  // 35
    {.name = "Gloomy",    .base = 2.9, .step = 0.1},  // 36
    {.name = "Black Star", .base = 3.4, .step = 0.1},  // 37
    {.name = "Black Hole", .base = 3.9, .step = 0.1},  // 38
    {.name = "Deadly Smash", .base = 5.7, .step = 0.3},  // 39
    {.name = "God of Darkness", .base = 0.7, .step = 0.3},  // 40
    {.name = "Gold Shooter", .base = 0.4, .step = 0.1},  // 41
    {.name = "Rich Tower", .base = 0.9, .step = 0.1},  // 42
    {.name = "Wealthy Party", .base = 1.4, .step = 0.1},  // 43
    {.name = "Windfall",  .base = 1.9, .step = 0.1},  // 44
    {.name = "Prosperous Shine", .base = 2.4, .step = 0.1},  // 45
    {.name = "Luxurious Lust", .base = 2.9, .step = 0.1},  // 46
    {.name = "Economy Riser", .base = 3.4, .step = 0.1},  // 47
    {.name = "Greedy Trap", .base = 3.9, .step = 0.1},  // 48
    {.name = "Generous Boss", .base = 5.7, .step = 0.3},  // 49
    {.name = "God of Gold", .base = 0.7, .step = 0.3},  // 50
    {.name = "Legend Shooter", .base = 0.8, .step = 0.2},  // 51
    {.name = "Fable Weapon", .base = 1.8, .step = 0.2},  // 52
    {.name = "Epic Judge", .base = 2.8, .step = 0.2},  // 53
    {.name = "Mythical Tower", .base = 3.8, .step = 0.2},  // 54
    {.name = "Legendary Force", .base = 4.8, .step = 0.2},  // 55
    {.name = "Miracle Booster", .base = 5.8, .step = 0.2},  // 56
    {.name = "Immortality Agent", .base = 6.8, .step = 0.2},  // 57
    {.name = "Celestial Relic", .base = 7.8, .step = 0.2},  // 58
    {.name = "Divine Rapier", .base = 9.5, .step = 0.5},  // 59
    {.name = "Be YOnd God", .base = 1.5, .step = 0.5},  // 60
}};
// clang-format on
constexpr const TowerKindRow& tower_kind_row(int code) {
  return kTowerKindRows.at(static_cast<std::size_t>(code - 1));
}

// The bands the damage numbers follow, to keep the table honest: fire, dark and gold tiers 1 to
// 8 and ice and earth tiers 5 to 8 have 0.5 x tier - 0.1; ice and earth tiers 1 to 4 have
// 0.3 x (tier - 1); legend tiers 1 to 8 have tier - 0.2; tiers 9 and 10 pairs of their own.
namespace detail {
struct Band {
  double base, step;
};
constexpr Band damage_band(int code) {
  const int e = tower_element(code), tier = tower_tier(code);
  const bool ice_or_earth = e == 2 || e == 3;
  const bool dark_or_gold = e == 4 || e == 5;
  if (e == 6) {
    if (tier == 9) return {9.5, 0.5};
    if (tier == 10) return {1.5, 0.5};
    return {tier - 0.2, 0.2};
  }
  const double step9 = dark_or_gold ? 0.3 : 0.2;
  if (tier == 9) return {dark_or_gold ? 5.7 : 4.8, step9};
  if (tier == 10) return {dark_or_gold ? 0.7 : 0.8, step9};
  if (ice_or_earth && tier <= 4) return {0.3 * (tier - 1), 0.1};
  return {0.5 * tier - 0.1, 0.1};
}
constexpr bool near(double a, double b) { return a - b < 1e-9 && b - a < 1e-9; }
constexpr bool rows_follow_bands() {
  for (int code = 1; code <= kTowerKinds; ++code) {
    const Band b = damage_band(code);
    if (!near(b.base, tower_kind_row(code).base) || !near(b.step, tower_kind_row(code).step)) return false;
  }
  return true;
}
}  // namespace detail
static_assert(detail::rows_follow_bands());

}  // namespace fg::towers
