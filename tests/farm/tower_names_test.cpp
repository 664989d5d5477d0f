// The tower kinds' texts: the title and the six-line description over representative kinds,
// levels and stages, with the one- and two-decimal numbers written exactly.
#include <gtest/gtest.h>

#include <string>

#include "farm/tower_names.hpp"
#include "frame/game_state.hpp"

namespace fg {
namespace {

using towers::tower_description;
using towers::tower_title;

struct TitleCase {
  int code;
  double level, stage;
  const char* title;
};

TEST(TowerNames, TitleShowsNameLevelCapAndGrade) {
  // The cap is ten times the stage and the grade rises every two tiers: tier 2 is grade 1, tier 7
  // grade 4, tier 10 grade 5. Code 27 is tier 7 of element 3, so stage 3 gives 27 / 30 and grade
  // 4.
  const TitleCase cases[] = {
      {1, 1, 1, "Fire Shooter Lv.1 / 10#Rarity: Grade 1"},
      {27, 27, 3, "Sand Storm Lv.27 / 30#Rarity: Grade 4"},
      {60, 50, 5, "Be YOnd God Lv.50 / 50#Rarity: Grade 5"},
      // Tier-10 codes are tier 10, grade 5, never tier 0.
      {10, 1, 1, "God of Flame Lv.1 / 10#Rarity: Grade 5"},
      {20, 1, 1, "Ice Goddess Lv.1 / 10#Rarity: Grade 5"},
      {40, 3, 2, "God of Darkness Lv.3 / 20#Rarity: Grade 5"},
      {32, 1, 1, "Posion Tower Lv.1 / 10#Rarity: Grade 1"},
  };
  for (const TitleCase& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(tower_title(c.code, c.level, c.stage), c.title);
  }
  // Code 0 stands for no selected kind and gives empty texts.
  EXPECT_EQ(tower_title(0, 1, 1), "");
  EXPECT_EQ(tower_description(0, 1), "");
}

struct InfoCase {
  int code;
  double level;
  // Each # starts a new line when drawn; the spaces before some of them belong to the text and are
  // compared too.
  const char* info;
};

TEST(TowerNames, DescriptionOverRepresentativeKindsAndLevels) {
  // Code 6 gains 0.1 damage a level: 3.0 at level 1, 3.0 + 9 * 0.1 = 3.9 at level 10. Code 14
  // heals 0.02 per level, so 1.00 at level 50. The speed unit is plural only above 1, and the
  // space usage equals the tier.
  const InfoCase cases[] = {
      {1, 1, "Element: Fire#Damage: 0.5#Speed: 0.5 shot/sec#Range: 12#Space Usage: 1#Ability: None"},
      {11, 1, "Element: Ice#Damage: 0.1#Speed: 0.5 shot/sec#Range: 12#Space Usage: 1#Ability: Slow Enemy by 1% #for 1 sec (Non Stackable)"},
      {21, 1, "Element: Earth#Damage: 0.1#Speed: 0.5 shot/sec#Range: 12#Space Usage: 1#Ability: Splash damage with#1m AOE."},
      {6, 10, "Element: Fire#Damage: 3.9#Speed: 0.8 shot/sec#Range: 20#Space Usage: 6#Ability: Global Damage Aura that#improve all FIRE element#damage by 1.0% #(Stackable)"},
      {6, 1, "Element: Fire#Damage: 3.0#Speed: 0.8 shot/sec#Range: 20#Space Usage: 6#Ability: Global Damage Aura that#improve all FIRE element#damage by 0.1% #(Stackable)"},
      {14, 1, "Element: Ice#Damage: 1.0#Speed: 0.6 shot/sec#Range: 16#Space Usage: 4#Ability: Heal gate by 0.02 Hp #per hit."},
      {14, 50, "Element: Ice#Damage: 5.9#Speed: 0.6 shot/sec#Range: 16#Space Usage: 4#Ability: Heal gate by 1.00 Hp #per hit."},
      {10, 1, "Element: Fire#Damage: 1.0#Speed: 6 shots/sec#Range: 28#Space Usage: 10#Ability: Rapid Fire, the fastest#tower in the whole game."},
      {19, 1, "Element: Ice#Damage: 5.0#Speed: 1.5 shots/sec#Range: 28#Space Usage: 9#Ability: Highest ice damage and#high damage growth per level."},
      {40, 10, "Element: Dark#Damage: 3.7#Speed: 1.5 shots/sec#Range: 28#Space Usage: 10#Ability: World Poison that#poison all enemy for 5 dmg/sec#last 5 sec, 2.0% chance."},
      {50, 1, "Element: Gold#Damage: 1.0#Speed: 1.5 shots/sec#Range: 28#Space Usage: 10#Ability: 0.1% chance to get#White-Clover OR random#iron/gold/legend ore per hit."},
      {60, 1, "Element: Legend#Damage: 2.0#Speed: 1.5 shots/sec#Range: 28#Space Usage: 10#Ability: God Strike, 10% Chance#to deal 2x Damage"},
      {58, 3, "Element: Legend#Damage: 8.4#Speed: 1 shot/sec#Range: 24#Space Usage: 8#Ability: Legend Aura that cause#burn and slow status#to nearby enemy units.#Burn: 1.2 Dmg/Sec, Slow: 3%"},
      {24, 7, "Element: Earth#Damage: 1.6#Speed: 0.6 shot/sec#Range: 16#Space Usage: 4#Ability: 7% chance to stun#for 1 sec."},
  };
  for (const InfoCase& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(tower_description(c.code, c.level), c.info);
  }
}

// The slows and factors that add to the level, at level 1.
TEST(TowerNames, AbilityNumbersAddToTheLevel) {
  const auto ability = [](int code) {
    const std::string d = tower_description(code, 1);
    // The label is 10 characters long, so the cut starts at the ability's first letter. If the
    // label changes, change the 10 with it.
    return d.substr(d.find("#Ability: ") + 10);
  };
  // Only level 1 is sampled here, so these lines fix the starting numbers and not how they grow.
  EXPECT_EQ(ability(12), "Slow Enemy by 10% #for 2 sec (Non Stackable)");
  EXPECT_EQ(ability(13), "Slow Enemy by 20% #for 3 sec (Non Stackable)");
  EXPECT_EQ(ability(20), "Cold Splash that slows#group of enemy by 11% #for 3 sec (Non Stackable)");
  // This aura breaks its first line before "that", while code 6 breaks after it: the line breaks
  // belong to the kind, not to the ability.
  EXPECT_EQ(ability(16), "Global Damage Aura#that improve all ICE element#damage by 0.1% #(Stackable)");
}

// The texts read the kind's own level and stage; a damaged save shows them held to range.
TEST(TowerNames, TextsReadTheKindsOwnValuesHeldToRange) {
  GameState s;
  s.tower(30).lv = 20;
  s.tower(30).lvlimit = 2;
  // A second kind at another level: reading it by mistake would show Lv.1 in the title below.
  s.tower(40).lv = 1;
  EXPECT_EQ(towers::tower_title(s, 30), "God of Earth Lv.20 / 20#Rarity: Grade 5");
  EXPECT_NE(towers::tower_description(s, 30).find("units,#4.0% chance."), std::string::npos);
  s.tower(30).lv = 1e300;
  s.tower(30).lvlimit = -4;
  // Level and stage are held separately: 1e300 becomes 50, -4 becomes stage 1 with its cap of 10,
  // and the level is not lowered to that cap.
  EXPECT_EQ(towers::tower_title(s, 30), "God of Earth Lv.50 / 10#Rarity: Grade 5");
}

TEST(TowerNames, DecimalForms) {
  // The argument is a whole count of tenths or hundredths, so 7 is 0.7 and 2 needs a padding zero
  // to read 0.02. Trailing zeros stay, as in 1.0 and 1.00.
  EXPECT_EQ(towers::tenths_text(10), "1.0");
  EXPECT_EQ(towers::tenths_text(7), "0.7");
  EXPECT_EQ(towers::hundredths_text(2), "0.02");
  EXPECT_EQ(towers::hundredths_text(100), "1.00");
}

}  // namespace
}  // namespace fg
