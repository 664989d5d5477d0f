// Checks for loaded values that pick a table row, an object or a count. The save files are
// untrusted, so such a value is checked where it is used: a code out of range counts as none,
// and where none has no meaning the nearest valid value stands.
#pragma once

#include <optional>

#include "frame/game_state.hpp"

namespace fg {

// The whole number `value` when it lies in lo..hi; nullopt for fractions, NaN and infinities.
constexpr std::optional<int> whole_in(double value, int lo, int hi) {
  if (!(value >= lo && value <= hi)) return std::nullopt;
  const int whole = static_cast<int>(value);
  if (whole != value) return std::nullopt;
  return whole;
}

// `value` rounded (halves away from zero) and held inside lo..hi; NaN gives lo.
constexpr int clamp_whole(double value, int lo, int hi) {
  if (!(value > lo)) return lo;  // NaN too
  if (!(value < hi)) return hi;
  return static_cast<int>(value >= 0 ? value + 0.5 : value - 0.5);
}

// A code in 1..hi, or 0 (none) for anything else.
constexpr int code_or_none(double value, int hi) { return whole_in(value, 1, hi).value_or(0); }

// Tower type code 1..60 (`towertype`, `grid1` .. `grid56`), 0 none.
constexpr int tower_code_or_none(double value) { return code_or_none(value, kTowerKinds); }
// Crystal kind 1..15 equipped on a tower kind (`ftower1ctype` ..), 0 none.
constexpr int crystal_kind_or_none(double value) { return code_or_none(value, kCrystalKinds); }
// Essence kind 1..15 in a slot (`essitem1` .. `essitem6`), 0 empty.
constexpr int essence_kind_or_none(double value) { return code_or_none(value, kEssenceKinds); }
// Talent table row 1..16 (`s1talent` ..), 0 none; talent level 1..5, 0 without talent.
inline constexpr int kTalents = 16;
inline constexpr int kTalentLevels = 5;
constexpr int talent_or_none(double value) { return code_or_none(value, kTalents); }
constexpr int talent_level_or_none(double value) { return code_or_none(value, kTalentLevels); }
// A base's element number (`sheepbase1` ..): 1..6 an element, 7 hired without element, 0 not
// hired (also for anything out of range).
inline constexpr int kHiredWithoutElement = 7;
constexpr int base_element_or_none(double value) { return code_or_none(value, kHiredWithoutElement); }
// Dungeon type 1..7 of a vortex run (`duntype`), 0 a campaign day.
inline constexpr int kDungeonTypes = 7;
inline constexpr int kDungeonLevels = 7;
constexpr int dungeon_type_or_none(double value) { return code_or_none(value, kDungeonTypes); }
// A vortex run's level always names a world, so it is held to 1..7.
constexpr int dungeon_level(double value) { return clamp_whole(value, 1, kDungeonLevels); }

// Days: a day to play is held to 1..100; its world is 1..10.
inline constexpr int kLastDay = 100;
constexpr int play_day(double value) { return clamp_whole(value, 1, kLastDay); }
constexpr int world_of_day(int day) { return (clamp_whole(day, 1, kLastDay) + 9) / 10; }

// Rows picked by a level or stage, held to the table.
constexpr int element_level_row(double value) { return clamp_whole(value, 0, 5); }
constexpr int tower_stage(double value) { return clamp_whole(value, 1, 5); }

// A count that drives a loop or a repeat, held to 0..limit so a huge number cannot hang.
constexpr int checked_count(double value, int limit) { return clamp_whole(value, 0, limit); }

// Amounts the game pays with, gains and shows: the wallet (gold, white clovers, stones, ores,
// chests, jelly) and the energy with its maximum. Where the game does arithmetic with one it
// takes the amount held to 0..kAmountCap (NaN counts as 0), so no edited value can make another
// one non-finite or negative. The stored value stays as it was until the game changes it.
inline constexpr double kAmountCap = 1e15;
constexpr double held_amount(double value) {
  if (!(value > 0)) return 0;
  return value < kAmountCap ? value : kAmountCap;
}
// A price the game can charge: from 0 to the cap. A negative or non-finite price would pay the
// player or empty the wallet, so it is never charged.
constexpr bool chargeable(double price) { return price >= 0 && price <= kAmountCap; }
constexpr bool can_pay(double amount, double price) {
  return chargeable(price) && held_amount(amount) >= price;
}
// Takes `price` from `amount` when it holds that much; false (and nothing taken) otherwise.
constexpr bool pay(double& amount, double price) {
  if (!can_pay(amount, price)) return false;
  amount = held_amount(amount) - price;
  return true;
}
// Adds a positive `gain` to `amount`, held to the cap; anything else adds nothing.
constexpr void add_amount(double& amount, double gain) {
  if (!(gain > 0)) return;
  const double sum = held_amount(amount) + gain;
  amount = sum < kAmountCap ? sum : kAmountCap;
}

// The hire counter `sheepbasecost` as the hire uses it: 1 for the first hire (free on the
// bases that give it), one more for each hire since; held to 1..kMostHireCount, so its price
// 1000 x counter is always a real, positive price.
inline constexpr double kMostHireCount = 1e6;
constexpr double hire_count(double value) {
  if (!(value > 1)) return 1;
  return value < kMostHireCount ? value : kMostHireCount;
}

}  // namespace fg
