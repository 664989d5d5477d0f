// The element texts of the sheep info panel against the cannon's damage and the sheep's level:
// one decimal for the damage figures (halves away from zero), whole numbers for the level's.
#include "sheep/element_texts.hpp"

#include <gtest/gtest.h>

#include "frame/game_state.hpp"

namespace fg {
namespace {

TEST(ElementTexts, FiguresFollowTheDamageAndTheLevel) {
  struct Case { int element; double level, damage; const char* dmg; const char* ability; };
  for (const Case& c : {
           Case{1, 7, 48, "7.7", "Gain 16% of Main Cannon stats:#fire rate, cri, speed, damage."},
           Case{1, 6, 15, "2.3", "Gain 15% of Main Cannon stats:#fire rate, cri, speed, damage."},  // 2.25
           Case{1, 1, 10, "1.0", "Gain 10% of Main Cannon stats:#fire rate, cri, speed, damage."},
           Case{3, 10, 20, "2.2", "Deal 11% Splash damage #with 1m AOE."},
           Case{3, 1, 48, "1.0", "Deal 2% Splash damage #with 1m AOE."},  // 0.96
           Case{6, 10, 30, "20.4", "Deal 68% damage, double fire#rate, bullet speed and range."},
           Case{6, 1, 10, "5.0", "Deal 50% damage, double fire#rate, bullet speed and range."},
           Case{2, 10, 48, "0", "Slow enemy unit by 19%#for 3 sec."},
           Case{4, 8, 48, "0", "Deal 8% Poison Damage #per sec, last 5 sec"},
           Case{5, 12, 48, "0", "21% chance to gain 1 additional #gold per hit."},
       }) {
    SCOPED_TRACE(std::string(c.dmg) + " " + c.ability);
    GameState s;
    s.damage = c.damage;
    s.darksheep = 5;
    s.legendsheep = 5;
    const auto texts = sheep_element_texts(c.element, c.level, s);
    ASSERT_TRUE(texts.has_value());
    EXPECT_EQ(texts->dmg, c.dmg);
    EXPECT_EQ(texts->ability, c.ability);
  }
  EXPECT_FALSE(sheep_element_texts(0, 1, GameState{}).has_value());  // an empty base keeps its texts
  EXPECT_FALSE(sheep_element_texts(8, 1, GameState{}).has_value());
}

}  // namespace
}  // namespace fg
