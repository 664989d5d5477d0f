// The essence kinds' numbers: the prices of the level-ups, the amounts a use adds and the
// texts of the Essence Vault screen, against the values the game lists.
#include <cmath>

#include <gtest/gtest.h>

#include "essences/essence_table.hpp"
#include "essences/essence_texts.hpp"
#include "frame/game_state.hpp"

namespace fg {
namespace {

using namespace essences;

// Checks the essence number functions against fixed tables of inputs and results, then the strings
// shown for a chosen kind. The price, amount and level tests call free functions and need no game
// state. The EssenceTexts tests write a kind and a level into a GameState, run rebuild_texts and
// read the strings it leaves in the unsaved part. Those rows spell out prices and durations that
// agree with the number tables, so a balance change has to be made in both places.
TEST(EssencePrices, KindsCostFiftyOrAHundredPerLevel) {
  struct Case { int kind; int level; double price; };
  for (const Case& c : {Case{1, 1, 50}, Case{1, 10, 500}, Case{1, 50, 2500}, Case{12, 1, 50}, Case{12, 7, 350},
                        Case{13, 1, 100}, Case{13, 10, 1000}, Case{14, 10, 1000}, Case{15, 4, 400},
                        Case{5, 10, 500}}) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " level " << c.level);
    EXPECT_EQ(kind_price(c.kind, c.level), c.price);
  }
}

TEST(EssencePrices, TheVaultCostsThreeHundredPerLevelUpToSix) {
  struct Case { int level; double price; };
  double all = 0;
  for (const Case& c : {Case{1, 300}, Case{2, 600}, Case{3, 900}, Case{4, 1200}, Case{5, 1500}, Case{6, 1800}}) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(vault_price(c.level), c.price);
    // The price at a level pays for leaving it, so the top level adds nothing: 300 + 600 + 900 +
    // 1200 + 1500 = 4500, without level 6's 1800.
    if (c.level < kTopVaultLevel) all += vault_price(c.level);
  }
  EXPECT_EQ(all, 4500);
}

TEST(EssenceAmounts, ByLevel) {
  EXPECT_DOUBLE_EQ(damage_amount(1), 1.0);
  EXPECT_DOUBLE_EQ(damage_amount(10), 1.9);
  // The rush values fit d / (1 + d), with d the damage amount of the same level: 1 / 2 = 0.5, and
  // at level 2, 1.1 / 2.1 = 0.5238.
  EXPECT_DOUBLE_EQ(rush_amount(1), 0.5);
  EXPECT_NEAR(rush_amount(2), 0.5238, 1e-4);
  EXPECT_NEAR(rush_amount(10), 0.6551, 1e-4);
  EXPECT_DOUBLE_EQ(heal_amount(1), 1.0);
  EXPECT_DOUBLE_EQ(heal_amount(10), 2.8);
  // Each level adds 30 frames: 300 + 9 * 30 = 570 at level 10.
  EXPECT_EQ(active_frames(1), 300);
  EXPECT_EQ(active_frames(10), 570);
  EXPECT_EQ(kCooldownFrames, 1800);
}

TEST(EssenceLevels, SavedValuesBecomeUsableLevels) {
  struct Case { double saved; int level; };
  // NaN and values below 1 fall back to level 1. 1e300 doesn't fit an int, so the cap has to apply
  // before the conversion.
  for (const Case& c : {Case{1, 1}, Case{7, 7}, Case{0, 1}, Case{-4, 1}, Case{std::nan(""), 1}, Case{1e300, kMostLevel}}) {
    SCOPED_TRACE(c.saved);
    EXPECT_EQ(level_of(c.saved), c.level);
  }
  for (const Case& c : {Case{1, 1}, Case{6, 6}, Case{9, 6}, Case{0, 1}, Case{std::nan(""), 1}}) {
    SCOPED_TRACE(c.saved);
    EXPECT_EQ(vault_level_of(c.saved), c.level);
  }
}

class EssenceTexts : public ::testing::Test {
 protected:
  // The texts for kind `k` at `level`.
  Unsaved& build(double k, double level = 1) {
    s.unsaved.esstype = k;
    // NaN fails both comparisons, so it never reaches the cast. 2.5 passes and sets the level of
    // kind 2, yet must still count as no kind chosen.
    if (k >= 1 && k <= kEssenceKinds) s.esslistlv(static_cast<int>(k)) = level;
    rebuild_texts(s);
    return s.unsaved;
  }
  GameState s;
};

TEST_F(EssenceTexts, NoKindChosenShowsTheHint) {
  for (double k : {0.0, 16.0, -1.0, 2.5, std::nan("")}) {
    SCOPED_TRACE(k);
    const Unsaved& u = build(k);
    EXPECT_EQ(u.essname, "Essence can be looted.");
    EXPECT_EQ(u.essdescription, "Tap on empty slot above,#then tap on essence below#to enable battle use.");
    EXPECT_EQ(u.essitemupgradecost, "");
  }
}

TEST_F(EssenceTexts, EachGroupWithItsNumbers) {
  struct Case { int kind; double level; const char* name; const char* description; const char* cost; };
  for (const Case& c : {
           // Level 20 shows 100 + 19 * 10 = 290%, 10 + 19 = 29 seconds and a price of 20 * 50 =
           // 1000.
           Case{1, 1, "Fire Essence Lv.1", "Amplify All Fire Damage.##Damage Increase: 100%#Duration: 10 sec#Cool Down: 60 sec",
                "Upgrade Cost:#50 White-Clover"},
           Case{1, 20, "Fire Essence Lv.20", "Amplify All Fire Damage.##Damage Increase: 290%#Duration: 29 sec#Cool Down: 60 sec",
                "Upgrade Cost:#1000 White-Clover"},
           Case{7, 2, "Cold Rush Lv.2", "Boost Ice Attack Speed.##Speed Increase: 110%#Duration: 11 sec#Cool Down: 60 sec",
                "Upgrade Cost:#100 White-Clover"},
           Case{15, 4, "God Essence Lv.4", "Boost ALL Attack Speed.##Speed Increase: 130%#Duration: 13 sec#Cool Down: 60 sec",
                "Upgrade Cost:#400 White-Clover"},
           Case{14, 10, "Devil Essence Lv.10", "Amplify ALL Damage.##Damage Increase: 190%#Duration: 19 sec#Cool Down: 60 sec",
                "Upgrade Cost:#1000 White-Clover"},
           Case{13, 2, "Angel Essence Lv.2", "Heal Gate Hp over time.##Heal Amount: 1.2 per sec#Duration: 11 sec#Cool Down: 60 sec",
                "Upgrade Cost:#200 White-Clover"},
       }) {
    SCOPED_TRACE(c.name);
    const Unsaved& u = build(c.kind, c.level);
    EXPECT_EQ(u.essname, c.name);
    EXPECT_EQ(u.essdescription, c.description);
    EXPECT_EQ(u.essitemupgradecost, c.cost);
  }
}

TEST(EssenceHealText, WholeAmountsHaveNoDecimals) {
  struct Case { int level; const char* text; };
  // Level 6 heals 1 + 5 * 0.2 = 2, written without a decimal point, while level 12 keeps its one
  // decimal as 3.2.
  for (const Case& c : {Case{1, "1"}, Case{2, "1.2"}, Case{3, "1.4"}, Case{6, "2"}, Case{11, "3"}, Case{12, "3.2"}}) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(heal_text(heal_amount(c.level)), c.text);
  }
}

}  // namespace
}  // namespace fg
