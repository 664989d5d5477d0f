// The spell bar: six cast buttons, their target markers and the price row's anchor
// `spellpriceobj`. A cast pays with a tap on a button (once per round, at the spell's price),
// shows the button's marker 5 frames later, takes the next release on the field (anywhere but
// on one of the battle's buttons) as its cast point and, 20 frames after it, makes the spell's
// effect there. Each price rises by 100 a cast, to 999, and falls by 20 every 1000 frames, to
// 100; it is saved under "fspell" .. "lspell".
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "frame/game_state.hpp"
#include "platform/object.hpp"

namespace fg {

class startbtnobj;

using SpellMaker = Object& (*)(World& world, double x, double y);

// One spell; the cast buttons differ only in these columns.
struct SpellRow {
  std::string_view name;           // as the player knows it
  std::string_view cast_button;    // `firespellobj` ..
  std::string_view marker;         // `spelltopobj` ..
  double startbtnobj::*once_per_round;  // 1 while it may still be cast this round
  std::string_view locked;         // the message while its element is at level 0
  std::array<SpellMaker, 2> effect;  // what the cast makes (null: nothing more)
};
// In element order, fire first.
extern const std::array<SpellRow, kElementCount> kSpells;
// The family of the six cast buttons, by element number.
inline constexpr std::string_view kCastButtonFamily = "spellcastobj";

// The price arithmetic.
inline constexpr double kSpellPriceFloor = 100, kSpellPriceTop = 999;
inline constexpr double kSpellPriceStep = 100, kSpellPriceDecay = 20;
constexpr double spell_price_after_cast(double price) {
  return price + kSpellPriceStep > kSpellPriceTop ? kSpellPriceTop : price + kSpellPriceStep;
}
constexpr double spell_price_after_decay(double price) {
  if (!(price > kSpellPriceFloor)) return price;
  return price - kSpellPriceDecay < kSpellPriceFloor ? kSpellPriceFloor : price - kSpellPriceDecay;
}

namespace spell_bar {
inline constexpr double kMarkerFrames = 5;     // from the paying tap to the marker
inline constexpr double kDecayFrames = 1000;
inline constexpr double kCastFrames = 20;      // from the target release to the effect
inline constexpr double kButtonsBelowTop = 442;  // while the bar follows the view
inline constexpr double kAnchorBelowTop = 470;
// Its places in the build layout: across the bottom of the screen, but a screen lower, out of
// view; the first round of a visit brings it up by keeping it at the view's bottom.
inline constexpr double kAnchorX = 60;
inline constexpr double kButtonGap = 64;         // between two buttons' centres
inline constexpr double kFirstButtonX = kAnchorX + 10;
inline constexpr double kButtonY = View::kHeight + kButtonsBelowTop;
inline constexpr double kAnchorY = View::kHeight + kAnchorBelowTop;
constexpr double button_x(int element) { return kFirstButtonX + kButtonGap * (element - 1); }
}  // namespace spell_bar

// A cast button of spell `element` (1..6).
class SpellCastButton final : public Object {
 public:
  enum Alarm : int { marker = 0, decay = 1, cast = 2 };
  SpellCastButton(World& w, int element);
  int element() const { return element_; }

  void on_create() override;
  void on_step() override;
  void on_release() override;
  void on_global_release() override;
  void on_alarm(int index) override;

 private:
  const SpellRow& row() const { return kSpells[static_cast<std::size_t>(element_ - 1)]; }
  Object* own_marker() const;
  void pay_for_cast();
  void cast_now();
  int element_;
  double cast_x_ = 0, cast_y_ = 0;  // where the target release landed
};

// A target marker: shown while the next release on the field casts its spell. It frames its
// button and keeps to the view's bottom with it.
class SpellMarker final : public Object {
 public:
  SpellMarker(World& w, int element);
  void on_step() override;
};

// The anchor of the price row that the battle HUD writes.
class spellpriceobj final : public Object {
 public:
  explicit spellpriceobj(World& w) : Object(w, "spellpriceobj") {}
  void on_step() override;
};

}  // namespace fg
