// The in-game shop: its button on the bottom bar, the panel with its seven buttons, the four
// purchases and the three timed chest openings with their contents.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "battle/loot.hpp"
#include "frame/game_state.hpp"
#include "frame/timed_action.hpp"
#include "platform/object.hpp"

namespace fg {

struct PanelRow;

// The shop button's centre on the bottom bar: right of x 700, where a release on the bar does
// not close the shop again in the same tap.
inline constexpr double kShopButtonX = 752, kShopButtonY = 456;
// The panel's column of buttons, each hanging from its top left corner.
inline constexpr double kShopColumnX = 690;

inline constexpr double kPurchaseFlashFrames = 33;  // also blocks a repeat purchase

// The shop's row: opened by `ingameshop_btn`, closed by a release on the bar left of x 700 and
// by the back key.
extern const PanelRow kShopPanel;

// The shop button: shown while the shop is open.
class ingameshop_btn final : public Object {
 public:
  explicit ingameshop_btn(World& w);
  void on_release() override;
};

// The closed shop button's face, drawn where the button stands (the button itself shows only
// while the shop is open, and moves with the layouts).
class ingameshop_face final : public Object {
 public:
  explicit ingameshop_face(World& w);
  void on_draw(Canvas& canvas) override;
};

// The panel's backdrop; it also draws the faces of the buttons on it and of the chest rows whose
// counts the HUD writes, since a shop button's own picture shows only while it acts.
class ingameshop1 final : public Object {
 public:
  explicit ingameshop1(World& w);
  void on_draw(Canvas& canvas) override;
};

// --- the purchases -------------------------------------------------------------------------------

struct Purchase {
  std::string_view kind;
  double y;                       // place in the column
  double whiteclover_price;
  double gold_price;
  double GameState::*good;
  double amount;
  std::string_view text;
};
// clang-format off
inline constexpr std::array<Purchase, 4> kPurchases{{
    {.kind = "buyleafbtn",       .y = 218, .whiteclover_price = 15, .gold_price = 0,
     .good = &GameState::upgradestone, .amount = 5, .text = "5 LEAF PURCHASED."},
    {.kind = "buyjellybtn",      .y = 164, .whiteclover_price = 20, .gold_price = 0,
     .good = &GameState::jelly,        .amount = 5, .text = "5 JELLIES PURCHASED."},
    {.kind = "buyredcloverbtn",  .y = 110, .whiteclover_price = 10, .gold_price = 2000,
     .good = &GameState::firestone,    .amount = 1, .text = "1 SPICY CLOVER PURCHASED."},
    {.kind = "buygoldcloverbtn", .y = 56,  .whiteclover_price = 25, .gold_price = 0,
     .good = &GameState::yellowstone,  .amount = 1, .text = "1 GOLD CLOVER PURCHASED."},
}};
// clang-format on

// What the four buy buttons share: a purchase when the wallet holds the price, then 33 frames
// shown, in which the button takes no purchase.
class ShopBuyButton : public Object {
 public:
  enum Alarm : int { flash = 0 };
  ShopBuyButton(World& w, const Purchase& purchase);
  void on_release() override;
  void on_alarm(int index) override;
  const Purchase& purchase() const { return purchase_; }

 private:
  const Purchase& purchase_;
};

class buyleafbtn final : public ShopBuyButton {
 public:
  explicit buyleafbtn(World& w) : ShopBuyButton(w, kPurchases[0]) {}
};
class buyjellybtn final : public ShopBuyButton {
 public:
  explicit buyjellybtn(World& w) : ShopBuyButton(w, kPurchases[1]) {}
};
class buyredcloverbtn final : public ShopBuyButton {
 public:
  explicit buyredcloverbtn(World& w) : ShopBuyButton(w, kPurchases[2]) {}
};
class buygoldcloverbtn final : public ShopBuyButton {
 public:
  explicit buygoldcloverbtn(World& w) : ShopBuyButton(w, kPurchases[3]) {}
};

// --- the chest openings --------------------------------------------------------------------------

// clang-format off
inline constexpr auto kBronzeChestContents = std::to_array<LootRow>({
    {.p = 50, .first = {&slots::field<&GameState::gold>, 500, 1000},  .text = "{0} GOLD."},
    {.p = 5,  .first = {&slots::field<&GameState::upgradestone>, 1},  .text = "1 LEAF."},
    {.p = 5,  .first = {&slots::field<&GameState::jelly>, 1},         .text = "1 JELLY."},
    {.p = 2,  .first = {&slots::field<&GameState::firestone>, 1},     .text = "1 SPICY CLOVER."},
    {.p = 1,  .first = {&slots::field<&GameState::yellowstone>, 1},   .text = "1 GOLD CLOVER."},
    {.p = 10, .first = {&slots::ore<1>, 3},                           .text = "3 IRON ORE."},
    {.p = 10, .first = {&slots::ore<2>, 2},                           .text = "2 GOLD ORE."},
    {.p = 10, .first = {&slots::crystal_material<0>, 3},              .text = "3 CRYSTAL DEBRIS."},
    {.p = 10, .first = {&slots::crystal_material<1>, 1},              .text = "1 FLAME CRYSTAL."},
    {         .first = {&slots::field<&GameState::whiteclover>, 1, 1}, .text = "{0} WHITE CLOVER."},
});
inline constexpr auto kSilverChestContents = std::to_array<LootRow>({
    {.p = 20, .first = {&slots::field<&GameState::upgradestone>, 3},  .text = "3 LEAF."},
    {.p = 20, .first = {&slots::field<&GameState::jelly>, 3},         .text = "3 JELLY."},
    {.p = 20, .first = {&slots::field<&GameState::firestone>, 1},     .text = "1 SPICY CLOVER."},
    {.p = 20, .first = {&slots::field<&GameState::yellowstone>, 1},   .text = "1 GOLD CLOVER."},
    {.p = 3,  .first = {&slots::field<&GameState::greenstone>, 1},    .text = "1 LEGEND CLOVER."},
    {.p = 10, .first = {&slots::ore<1>, 10},                          .text = "10 IRON ORE."},
    {.p = 10, .first = {&slots::ore<2>, 6},                           .text = "6 GOLD ORE."},
    {.p = 10, .first = {&slots::crystal_material<2>, 1},              .text = "1 AQUA CRYSTAL."},
    {.p = 10, .first = {&slots::crystal_material<3>, 1},              .text = "1 EARTH CRYSTAL."},
    {         .first = {&slots::field<&GameState::whiteclover>, 5, 5}, .text = "{0} WHITE CLOVER."},
});
inline constexpr auto kGoldChestContents = std::to_array<LootRow>({
    {.p = 20, .first = {&slots::field<&GameState::upgradestone>, 5},  .text = "5 LEAF."},
    {.p = 20, .first = {&slots::field<&GameState::jelly>, 5},         .text = "5 JELLY."},
    {.p = 20, .first = {&slots::field<&GameState::firestone>, 2},     .text = "2 SPICY CLOVER."},
    {.p = 20, .first = {&slots::field<&GameState::yellowstone>, 2},   .text = "2 GOLD CLOVER."},
    {.p = 10, .first = {&slots::field<&GameState::greenstone>, 1},    .text = "1 LEGEND CLOVER."},
    {.p = 10, .first = {&slots::ore<2>, 10},                          .text = "10 GOLD ORE."},
    {.p = 10, .first = {&slots::ore<3>, 3},                           .text = "3 LEGEND ORE."},
    {.p = 10, .first = {&slots::crystal_material<4>, 1},              .text = "1 GOLD CRYSTAL."},
    {.p = 10, .first = {&slots::crystal_material<5>, 1},              .text = "1 PURE CRYSTAL."},
    {.first = {&slots::field<&GameState::whiteclover>, 10, 10},
     .second = {&slots::field<&GameState::gold>, 2000, 3000},          .text = "{1} GOLD & {0} WHITE CLOVER."},
});
// clang-format on
static_assert(std::ranges::all_of(kBronzeChestContents, text_names_amount));
static_assert(std::ranges::all_of(kSilverChestContents, text_names_amount));
static_assert(std::ranges::all_of(kGoldChestContents, text_names_amount));

struct ChestOpening {
  std::string_view kind;
  double y;                   // place in the column
  double GameState::*chests;  // one of them is opened
  double GameState::*fee;
  double fee_amount;
  std::span<const LootRow> contents;
};
// clang-format off
inline constexpr std::array<ChestOpening, 3> kChestOpenings{{
    {.kind = "bronzechestbtn1", .y = 380, .chests = &GameState::bronzechest,
     .fee = &GameState::gold, .fee_amount = 1000, .contents = kBronzeChestContents},
    {.kind = "silverchestbtn1", .y = 326, .chests = &GameState::silverchest,
     .fee = &GameState::whiteclover, .fee_amount = 5, .contents = kSilverChestContents},
    {.kind = "goldchestbtn1",   .y = 272, .chests = &GameState::goldchest,
     .fee = &GameState::whiteclover, .fee_amount = 10, .contents = kGoldChestContents},
}};
// clang-format on

// What the three chest buttons share: a tap spends a chest and the fee and starts the timed
// opening; the contents come with their save as its result. The button is shown while its chest
// opens, so the HUD can name the chest.
class ShopChestButton : public TimedActionButton {
 public:
  ShopChestButton(World& w, const ChestOpening& opening);
  void on_release() override;
  const ChestOpening& opening() const { return opening_; }

 private:
  void roll() override;
  const ChestOpening& opening_;
};

class bronzechestbtn1 final : public ShopChestButton {
 public:
  explicit bronzechestbtn1(World& w) : ShopChestButton(w, kChestOpenings[0]) {}
};
class silverchestbtn1 final : public ShopChestButton {
 public:
  explicit silverchestbtn1(World& w) : ShopChestButton(w, kChestOpenings[1]) {}
};
class goldchestbtn1 final : public ShopChestButton {
 public:
  explicit goldchestbtn1(World& w) : ShopChestButton(w, kChestOpenings[2]) {}
};

}  // namespace fg
