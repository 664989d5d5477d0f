// The sheep talents: the talent table (each talent's name, its line in the sheep info panel and
// how often it acts on a hit of its sheep's shots), the talent roll, and the first talent a
// sheep gets at a day clear. What each talent does to the hit cloud is the clouds' own column
// of this table.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "frame/checked_values.hpp"

namespace fg {

class Random;
struct SheepVars;

// How often a talent acts on a hit at talent level T.
enum class TalentChance {
  never,         // no talent
  every_hit,
  percent,       // a percent roll of `per_level` x T
  per_thousand,  // a whole number drawn from 0..1000 is at most `per_level` x T
};

struct Talent {
  std::string_view name = {};
  // The panel's effect line: `before`, the figure `figure_per_level` x T, then `after`.
  std::string_view before = {};
  double figure_per_level = 0;
  std::string_view after = {};
  TalentChance chance = TalentChance::never;
  double per_level = 0;
};

inline constexpr int kTalentRows = kTalents + 1;  // talents 1..16 and none

// clang-format off
inline constexpr std::array<Talent, kTalentRows> kTalentTable{{
    {},
    {.name = "Damager",    .before = "Add ", .figure_per_level = 3,   .after = " DMG",                                  .chance = TalentChance::every_hit},
    {.name = "Heal",                         .figure_per_level = 3,   .after = "% chance to repair #gate by 1 hp",     .chance = TalentChance::percent,      .per_level = 3},
    {.name = "Greed",                        .figure_per_level = 3,   .after = "% chance to gain 1 #gold per hit.",    .chance = TalentChance::percent,      .per_level = 3},
    {.name = "Meteor",                       .figure_per_level = 1,   .after = "% chance to create #meteor strike.",   .chance = TalentChance::percent,      .per_level = 1},
    {.name = "DeathBlow",                    .figure_per_level = 3,   .after = "% chance to deal #extra 20 DMG.",      .chance = TalentChance::percent,      .per_level = 3},
    {.name = "Stunner",                      .figure_per_level = 3,   .after = "% chance to stun #for 3 sec.",         .chance = TalentChance::percent,      .per_level = 3},
    {.name = "Slayer",     .before = "Add ", .figure_per_level = 5,   .after = "% base damage #every hit.",            .chance = TalentChance::every_hit},
    {.name = "Balloon",                      .figure_per_level = 0.2, .after = "% chance to create #balloon per hit.", .chance = TalentChance::per_thousand, .per_level = 2},
    {.name = "Treasurer",                    .figure_per_level = 0.2, .after = "% chance to create #CHEST per hit.",   .chance = TalentChance::per_thousand, .per_level = 2},
    {.name = "Stomper",                      .figure_per_level = 1,   .after = "% chance to stun for 3 sec#with 1m AOE.", .chance = TalentChance::percent,   .per_level = 1},
    {.name = "Scholar",                      .figure_per_level = 5,   .after = "% chance to gain 1 extra #exp per hit.", .chance = TalentChance::percent,    .per_level = 5},
    {.name = "FlameBurst",                   .figure_per_level = 1,   .after = "% chance to cast duo #flame burst.",   .chance = TalentChance::percent,      .per_level = 1},
    {.name = "Freezer",                      .figure_per_level = 1,   .after = "% chance to cast #Chilling Mist.",     .chance = TalentChance::percent,      .per_level = 1},
    {.name = "BlackHeart",                   .figure_per_level = 1,   .after = "% chance to cast #Poison Pool.",       .chance = TalentChance::percent,      .per_level = 1},
    {.name = "Blessing",                     .figure_per_level = 1,   .after = "% chance to cast #GodBless.",          .chance = TalentChance::percent,      .per_level = 1},
    {.name = "Ultimate",                     .figure_per_level = 1,   .after = "% chance to cast #Legend Strike.",     .chance = TalentChance::percent,      .per_level = 1},
}};
// clang-format on

static_assert([] {
  if (kTalentTable[0].chance != TalentChance::never || !kTalentTable[0].name.empty()) return false;
  for (int i = 1; i < kTalentRows; ++i) {
    const Talent& t = kTalentTable[static_cast<std::size_t>(i)];
    if (t.name.empty() || t.chance == TalentChance::never || t.figure_per_level <= 0) return false;
    if ((t.chance == TalentChance::every_hit) != (t.per_level == 0)) return false;
  }
  return true;
}());

// The row of a talent as the save holds it; anything outside 1..16 is the row of no talent.
constexpr const Talent& talent_row(double talent) {
  return kTalentTable[static_cast<std::size_t>(talent_or_none(talent))];
}

// The panel's line for no talent.
inline constexpr std::string_view kNoTalentText = "Requires Lv 5 Sheep to#unlock random talent#with random skill Lv.";

// The sheep info panel's talent line: "Name: Level T / 5#" and the effect line with its figure;
// the fixed line for a sheep without a talent.
std::string talent_text(double talent, double talent_level);

// Whether a talent at a talent level acts on one hit; draws at most one number.
bool talent_acts(const Talent& talent, double talent_level, Random& random);

// A talent and its level drawn by the talent roll: 1 in 11 a talent of 1..16, otherwise one of
// 1..11, evenly; then the level 5, 4, 3 or 2 by a chain of draws 0..100 below 5, 10, 20 or 30,
// each a fresh draw, else 1.
struct TalentDraw {
  int talent;
  int level;
};
TalentDraw roll_talent(Random& random);

// Gives a sheep a new talent and level by the roll, whatever it had.
void give_rolled_talent(SheepVars& sheep, Random& random);

// The first talent: a sheep at exactly level 5 without a talent gets one by the roll. False
// when the sheep is not touched.
bool roll_first_talent(SheepVars& sheep, Random& random);

}  // namespace fg
