// The tower names table and the two tower info texts.
#include "farm/tower_names.hpp"

#include <cstddef>

#include "frame/checked_values.hpp"

namespace fg::towers {

namespace {

// A number an ability text inserts, worked from the level L.
enum class Num {
  none,
  level,            // L
  level_plus_1,     // L + 1
  level_plus_9,     // L + 9
  level_plus_10,    // L + 10
  level_plus_19,    // L + 19
  tenth_level,      // 0.1 x L, one decimal
  burn,             // 0.9 + 0.1 x L, one decimal
  fifth_level,      // 0.2 x L, one decimal
  fiftieth_level,   // 0.02 x L, two decimals
};

// A kind's row: its shown name and its ability text, the pieces in order with up to two
// numbers between them.
struct NameRow {
  // Also opens the title, so it carries no "#", the mark that separates lines in these texts.
  std::string_view name;
  std::string_view a;
  // A row without numbers leaves n1 at none, and number_text then adds nothing; the ability is `a`
  // alone.
  Num n1 = Num::none;
  std::string_view b = {};
  Num n2 = Num::none;
  std::string_view c = {};
};

// Starts with the percent sign because number_text returns bare digits. "Chilly Wave" shares this
// ending for its slow, so a change of wording here reaches more than the speed auras.
constexpr std::string_view kSpeedAura = "% #(Non Stackable)";
constexpr std::string_view kStackable = "% #(Stackable)";

// By tower type code - 1.
// clang-format off
constexpr std::array<NameRow, kTowerKinds> kNames{{
    {"Fire Shooter", "None"},
    {"Flame Shooter", "None"},
    {"Hot Shooter", "None"},
    {"Burner", "Cause the ground to#burn, damage base on fire#sheep levels."},
    {"Heat Booster", "Speed Aura that boost#nearby FIRE element tower#attack speed by ", Num::level, kSpeedAura},
    {"Blaze Stacker", "Global Damage Aura that#improve all FIRE element#damage by ", Num::tenth_level, kStackable},
    {"Scorching Flare", "Global Speed Aura that#improve all FIRE element#attack speed by ", Num::tenth_level, kStackable},
    {"Volcano", "Buring Aura that cause#burn damage to nearby enemy#units by ", Num::burn, " Dmg/Sec #(Stackable)"},
    {"Inferno", "Highest fire damage and#high damage growth per level."},
    {"God of Flame", "Rapid Fire, the fastest#tower in the whole game."},

    {"Ice Shooter", "Slow Enemy by ", Num::level, "% #for 1 sec (Non Stackable)"},
    {"Cold Tower", "Slow Enemy by ", Num::level_plus_9, "% #for 2 sec (Non Stackable)"},
    {"Frosty Bite", "Slow Enemy by ", Num::level_plus_19, "% #for 3 sec (Non Stackable)"},
    {"Cure Tower", "Heal gate by ", Num::fiftieth_level, " Hp #per hit."},
    {"Glaciator", "Speed Aura that boost#nearby ICE element tower#attack speed by ", Num::level, kSpeedAura},
    {"Freezer", "Global Damage Aura#that improve all ICE element#damage by ", Num::tenth_level, kStackable},
    {"Snowy Storm", "Global Speed Aura that#improve all ICE element#attack speed by ", Num::tenth_level, kStackable},
    {"Chilly Wave", "Cold Aura that slows#nearby enemy units by ", Num::level, kSpeedAura},
    {"Winter Striker", "Highest ice damage and#high damage growth per level."},
    {"Ice Goddess", "Cold Splash that slows#group of enemy by ", Num::level_plus_10, "% #for 3 sec (Non Stackable)"},

    {"Earth Shooter", "Splash damage with#1m AOE."},
    {"Nature Tower", "Splash damage with#1.5m AOE."},
    {"Earth Shake", "Splash damage with#2m AOE."},
    {"Stunner", "", Num::level, "% chance to stun#for 1 sec."},
    {"Trembler", "Speed Aura that boost#nearby EARTH element tower#attack speed by ", Num::level, kSpeedAura},
    {"Havoc Heave", "Global Damage Aura#that improve all EARTH element#damage by ", Num::tenth_level, kStackable},
    {"Sand Storm", "Global Speed Aura that#improve all EARTH element#attack speed by ", Num::tenth_level, kStackable},
    {"Earth Quake", "Stun Aura that has#", Num::level, "% chance to stun nearby#enemy for 1 sec"},
    {"Upheaval", "Highest earth damage,#high damage growth per level."},
    {"God of Earth", "World Quake that#damages all enemy units,#", Num::fifth_level, "% chance."},

    {"Dark Shooter", "Poisons enemy for#1 dmg/sec, last ", Num::level, " sec"},
    {"Posion Tower", "Poisons enemy for#1.5 dmg/sec, last ", Num::level, " sec"},
    {"Venom Injector", "Poisons enemy for#2 dmg/sec, last ", Num::level, " sec"},
    {"Corrosive Smite", "Reduces enemy defense#by 1%, Stackable#and Permanent"},
    {"Toxin Mist", "Speed Aura that boost#nearby DARK element tower#attack speed by ", Num::level, kSpeedAura},
    {"Gloomy", "Global Damage Aura that#improve all DARK element#damage by ", Num::tenth_level, kStackable},
    {"Black Star", "Global Speed Aura that#improve all DARK element#attack speed by ", Num::tenth_level, kStackable},
    {"Black Hole", "Corrosive Aura that#reduces defense of#nearby enemy units by ", Num::level, "%#(Non Stackable)"},
    {"Deadly Smash", "Highest dark damage, #high damage growth per level."},
    {"God of Darkness", "World Poison that#poison all enemy for 5 dmg/sec#last 5 sec, ", Num::fifth_level, "% chance."},

    {"Gold Shooter", "", Num::level, "% chance to get#1 Gold per hit"},
    {"Rich Tower", "", Num::level, "% chance to get#2 Gold per hit"},
    {"Wealthy Party", "", Num::level, "% chance to get#3 Gold per hit"},
    {"Windfall", "", Num::tenth_level, "% chance to get#Balloon OR 10 Gold per hit"},
    {"Prosperous Shine", "Speed Aura that boost#nearby GOLD element tower#attack speed by ", Num::level, kSpeedAura},
    {"Luxurious Lust", "Global Damage Aura that#improve all GOLD element#damage by ", Num::tenth_level, kStackable},
    {"Economy Riser", "Global Speed Aura that#improve all GOLD element#attack speed by ", Num::tenth_level, kStackable},
    {"Greedy Trap", "Gold Aura that generate#1 Gold per sec for each#nearby enemy units,#", Num::level, "% Chance (Stackable)"},
    {"Generous Boss", "Highest gold damage,#high damage growth per level."},
    {"God of Gold", "", Num::tenth_level, "% chance to get#White-Clover OR random#iron/gold/legend ore per hit."},

    {"Legend Shooter", "None"},
    {"Fable Weapon", "None"},
    {"Epic Judge", "None"},
    {"Mythical Tower", "2x Critical Damage,#", Num::level, "% Critical Rate.#(deal double damage.)"},
    {"Legendary Force", "Speed Aura that boost#nearby LEGEND element tower#attack speed by ", Num::level, kSpeedAura},
    {"Miracle Booster", "Global Damage Aura that#improve all LEGEND element#damage by ", Num::tenth_level, kStackable},
    {"Immortality Agent", "Global Speed Aura that#improve all LEGEND element#attack speed by ", Num::tenth_level, kStackable},
    {"Celestial Relic", "Legend Aura that cause#burn and slow status#to nearby enemy units.#Burn: ", Num::burn, " Dmg/Sec, Slow: ", Num::level, "%"},
    {"Divine Rapier", "Highest legend damage,#high damage growth per level."},
    {"Be YOnd God", "God Strike, 10% Chance#to deal ", Num::level_plus_1, "x Damage"},
}};
// clang-format on

// Damage = base + step x L, in tenths: by element group of the rule and tier.
struct DamageRule {
  // Kept in tenths so that the sums stay whole numbers and tenths_text can print them exactly.
  int base;  // tenths
  int step;  // tenths
};
// Tiers 9 and 10 are settled first, because they have their own rows for each element group and
// must not reach the per-tier formulas below. Legend comes next, then the lower row of ice and
// earth, then the rest. At tier 3 and level 10, ice gives 6 + 10 = 16 tenths ("1.6") and fire
// gives 14 + 10 = 24 tenths ("2.4").
constexpr DamageRule damage_rule(int element, int tier) {
  const bool legend = element == 6;
  const bool dark_or_gold = element == 4 || element == 5;
  if (tier == 9) return legend ? DamageRule{95, 5} : dark_or_gold ? DamageRule{57, 3} : DamageRule{48, 2};
  if (tier == 10) return legend ? DamageRule{15, 5} : dark_or_gold ? DamageRule{7, 3} : DamageRule{8, 2};
  if (legend) return {8 + 10 * (tier - 1), 2};
  // Applies up to tier 4; from tier 5 to 8 ice and earth fall through to the same formula as fire,
  // dark and gold.
  if ((element == 2 || element == 3) && tier <= 4) return {3 * (tier - 1), 1};
  return {4 + 5 * (tier - 1), 1};
}

// Speed text and range by grade.
constexpr std::array<std::string_view, 5> kSpeedTexts{"0.5 shot/sec", "0.6 shot/sec", "0.8 shot/sec",
                                                     "1 shot/sec", "1.5 shots/sec"};
// Indexed by grade - 1 like kSpeedTexts, so both tables need one entry for each of the five
// grades.
constexpr std::array<int, 5> kRanges{12, 16, 20, 24, 28};
constexpr std::string_view kRapidSpeedText = "6 shots/sec";  // "God of Flame" alone

// Ten levels for each of the five evolution stages, matching the cap of 10 x stage that
// tower_title prints.
constexpr int kMostLevel = 10 * 5;

std::string whole(long long n) { return std::to_string(n); }

// Turns a row's placeholder into digits without a unit; the text piece after it supplies the "%"
// or "Dmg/Sec". At level 7, burn is 9 + 7 = 16 tenths ("1.6"), fifth_level is 14 tenths ("1.4")
// and fiftieth_level is 14 hundredths ("0.14").
std::string number_text(Num n, int level) {
  switch (n) {
    case Num::none: return {};
    case Num::level: return whole(level);
    case Num::level_plus_1: return whole(level + 1);
    case Num::level_plus_9: return whole(level + 9);
    case Num::level_plus_10: return whole(level + 10);
    case Num::level_plus_19: return whole(level + 19);
    case Num::tenth_level: return tenths_text(level);
    case Num::burn: return tenths_text(9 + level);
    case Num::fifth_level: return tenths_text(2LL * level);
    case Num::fiftieth_level: return hundredths_text(2LL * level);
  }
  // Reached just for a value outside the enum. The switch has no default, so a compiler that warns
  // about unhandled enumerators can point out a new Num without a case.
  return {};
}

// Needs a code within the table. Code 0 becomes a huge index after the cast, and at() throws
// std::out_of_range instead of reading past the array.
const NameRow& row_of(int code) { return kNames.at(static_cast<std::size_t>(code - 1)); }

// Prints value / unit as a decimal without rounding or floating point. `digits` has to equal the
// number of zeros in `unit`, or the padding no longer fits the remainder.
std::string decimals(long long value, long long unit, int digits) {
  // The sign is taken off first because / and % both keep it in C++: -5 tenths would lose the
  // minus in the whole part and show it after the point. This way it prints "-0.5".
  const bool negative = value < 0;
  const long long v = negative ? -value : value;
  // The remainder loses its leading zeros, so the loop puts them back: 102 hundredths leave "2",
  // which becomes "02" and gives "1.02".
  std::string frac = std::to_string(v % unit);
  while (static_cast<int>(frac.size()) < digits) frac.insert(0, "0");
  return (negative ? "-" : "") + std::to_string(v / unit) + "." + frac;
}

}  // namespace

std::string tenths_text(long long tenths) { return decimals(tenths, 10, 1); }
std::string hundredths_text(long long hundredths) { return decimals(hundredths, 100, 2); }

// Does no check of its own, unlike the two info texts, so the caller must pass a real kind. The
// returned view points into the constant table and stays valid for the whole run.
std::string_view tower_shown_name(int code) { return row_of(code).name; }

// For code 1 at level 3 and a stage read as 2, the result is "Fire Shooter Lv.3 / 20#Rarity: Grade
// 1".
std::string tower_title(int code, double level, double stage) {
  // Has to come before row_of, whose at() would throw for code 0.
  if (tower_code_or_none(code) == 0) return {};
  const int tier = tower_tier(code);
  std::string t(row_of(code).name);
  t += " Lv.";
  t += whole(clamp_whole(level, 1, kMostLevel));
  t += " / ";
  t += whole(10LL * tower_stage(stage));
  t += "#Rarity: Grade ";
  t += whole(tower_grade(tier));
  return t;
}

// Gathers the element, the tier and the grade from the code and fills one line from each. For code
// 1 at level 5 the damage is 4 + 5 = 9 tenths, so the text reads "0.9", then "0.5 shot/sec", range
// 12, space 1 and ability "None".
std::string tower_description(int code, double level_value) {
  if (tower_code_or_none(code) == 0) return {};
  const int tier = tower_tier(code);
  const int element = tower_element(code);
  const int grade = tower_grade(tier);
  // Held to 1..50 once, so the damage line and both ability numbers work from the same level.
  const int level = clamp_whole(level_value, 1, kMostLevel);
  const DamageRule dmg = damage_rule(element, tier);
  const NameRow& row = row_of(code);
  // Grades are 1..5 and the speed and range tables start at 0.
  const auto g = static_cast<std::size_t>(grade - 1);

  std::string t = "Element: ";
  t += kElementWords[static_cast<std::size_t>(element - 1)];
  t += "#Damage: ";
  t += tenths_text(dmg.base + static_cast<long long>(dmg.step) * level);
  t += "#Speed: ";
  // The exception is tested by code, since the other grade 5 kinds keep "1.5 shots/sec".
  t += code == tower_code(1, 10) ? kRapidSpeedText : kSpeedTexts[g];
  t += "#Range: ";
  t += whole(kRanges[g]);
  t += "#Space Usage: ";
  // The space a tower takes is its tier itself, so no table is needed.
  t += whole(tier);
  t += "#Ability: ";
  // The pieces are joined in a fixed order, with empty ones adding nothing. "Stunner" has an empty
  // first piece so that its text can open with the number; "Celestial Relic" uses both numbers, at
  // level 10 "1.9" for the burn and "10" for the slow.
  t += row.a;
  t += number_text(row.n1, level);
  t += row.b;
  t += number_text(row.n2, level);
  t += row.c;
  return t;
}

// Passes `lvlimit` as the stage, not as a level cap; the overload it calls multiplies the stage by
// ten for display.
std::string tower_title(const GameState& state, int code) {
  // Checked here as well as in the overload, because the state's tower record is looked up before
  // that overload runs.
  if (tower_code_or_none(code) == 0) return {};
  const TowerKind& k = state.tower(code);
  return tower_title(code, k.lv, k.lvlimit);
}

// Uses the level alone, since no line of this text depends on the evolution stage.
std::string tower_description(const GameState& state, int code) {
  if (tower_code_or_none(code) == 0) return {};
  return tower_description(code, state.tower(code).lv);
}

}  // namespace fg::towers
