// The spell bar: the cast buttons' taps, markers, casts and price decay.
#include "sheep/spell_bar.hpp"

#include <string>

#include "battle/player.hpp"
#include "battle/startbtnobj.hpp"
#include "clouds/cloud_effects.hpp"
#include "frame/checked_values.hpp"
#include "frame/game.hpp"
#include "frame/key_group.hpp"
#include "frame/messages.hpp"
#include "frame/savers.hpp"
#include "platform/world.hpp"
#include "sheep/spell_catalog.hpp"
#include "sheep/spell_effects.hpp"

namespace fg {

using namespace spell_bar;

namespace {

// Gives each effect kind a plain function with the one SpellMaker signature, so the spell table
// can hold its address; the new object comes back as a reference to its Object base.
template <class Kind>
Object& make_effect(World& w, double x, double y) {
  return w.create<Kind>(x, y);
}

// Indexed from 0 in element order, so a button reaches its own key with element_ - 1.
constexpr KeyRange kPriceKeys = keys_of(Family::spell_prices);
constexpr KeyId kGoldKey = key("gold");

bool bar_follows_view(World& w) { return game_state(w).unsaved.spellview == 1; }

}  // namespace

// clang-format off
const std::array<SpellRow, kElementCount> kSpells{{
    {.name = "Duo FlameBurst", .cast_button = "firespellobj", .marker = "spelltopobj",
     .once_per_round = &startbtnobj::fspell, .locked = "Build FireSheep to unlock",
     .effect = {make_effect<firespell2>, make_effect<firespell22>}},
    {.name = "Chilling Mist", .cast_button = "waterspellobj", .marker = "wspelltop",
     .once_per_round = &startbtnobj::wspell, .locked = "Build IceSheep to unlock",
     .effect = {make_effect<waterspell2>, nullptr}},
    {.name = "EarthQuake", .cast_button = "earthspellobj", .marker = "espelltop",
     .once_per_round = &startbtnobj::espell, .locked = "Build EarthSheep to unlock",
     .effect = {make_effect<earthspell2>, nullptr}},
    {.name = "Poison Pool", .cast_button = "darkspellobj", .marker = "dspelltop",
     .once_per_round = &startbtnobj::dspell, .locked = "Build DarkSheep to unlock",
     .effect = {make_effect<darkspell2>, nullptr}},
    {.name = "God Bless", .cast_button = "goldspellobj", .marker = "gspelltop",
     .once_per_round = &startbtnobj::gspell, .locked = "Build GoldSheep to unlock",
     .effect = {make_effect<goldspell2>, nullptr}},
    {.name = "Apocalypse", .cast_button = "legendspellobj", .marker = "lspelltop",
     .once_per_round = &startbtnobj::lspell, .locked = "Build LegendSheep to unlock",
     .effect = {make_effect<legendspell2>, nullptr}},
}};
// clang-format on

static_assert(spell_price_after_cast(100) == 200 && spell_price_after_cast(900) == 999 &&
              spell_price_after_cast(999) == 999);
// 999 - 20 = 979; 110 - 20 = 90 is lifted to the floor of 100; a price already at the floor comes
// back unchanged.
static_assert(spell_price_after_decay(999) == 979 && spell_price_after_decay(110) == 100 &&
              spell_price_after_decay(100) == 100);

// --- the cast buttons ----------------------------------------------------------------------------

SpellCastButton::SpellCastButton(World& w, int element)
    : Object(w, KindName(std::string(kSpells.at(static_cast<std::size_t>(element - 1)).cast_button),
                         std::string(kCastButtonFamily))),
      element_(element) {
  // The picture is looked up by the button's kind name, so the catalog needs one picture for each
  // cast_button in the table.
  set_picture(row().cast_button);
  depth = spell_depths::kCastButton;
}

void SpellCastButton::on_create() { alarm[decay] = kDecayFrames; }

void SpellCastButton::on_step() {
  // Only y follows: with the view's top at 100 the button stands at 542, and x stays where it was
  // placed.
  if (bar_follows_view(world())) y = world().view().top + kButtonsBelowTop;
}

Object* SpellCastButton::own_marker() const { return world().first(row().marker); }

void SpellCastButton::on_release() { pay_for_cast(); }

// The tests run in order and the first that fails gives the message: element level, the round's
// single use, then gold. A marker already showing ends the tap without a message or a charge.
void SpellCastButton::pay_for_cast() {
  World& w = world();
  GameState& s = game_state(w);
  if (!(s.element_level(element_) >= 1)) {
    show_ginfo_short(w, std::string(row().locked));
    return;
  }
  auto* start = w.first_as<startbtnobj>("startbtnobj");
  // A reference into the game state: assigning to it below changes the price that the save then
  // writes.
  double& price = s.spellcost(element_);
  if (start == nullptr || start->*row().once_per_round != 1) {
    show_ginfo_short(w, "Only can use once per round");
  } else if (!can_pay(s.gold, price)) {
    show_ginfo_short(w, "NOT ENOUGH GOLD.");
  } else if (Object* marker = own_marker(); marker == nullptr || !marker->visible) {
    pay(s.gold, price);
    // The class name is needed here, because the pointer declared in the condition above hides the
    // alarm's name `marker`.
    alarm[SpellCastButton::marker] = kMarkerFrames;
    start->*row().once_per_round = 0;
    // Raised only after paying, so this cast costs the old price: at 100 the player pays 100 and
    // the next cast costs 200.
    price = spell_price_after_cast(price);
  }
  // Saved whether or not anything changed.
  save(KeyGroup{kGoldKey, member_of(kPriceKeys, element_ - 1)}, w.store(), s);
}

// Every cast button hears a release, but only one whose marker is showing acts on it. The marker
// appears some frames after the paying tap, so that tap cannot serve as its own target.
void SpellCastButton::on_global_release() {
  World& w = world();
  Object* m = own_marker();
  if (m == nullptr || !m->visible) return;
  // A tap on an essence slot, a cast button or the pause and speed corner is meant for that
  // button: the spell keeps waiting for the field.
  if (on_battle_button(w, w.finger_x(), w.finger_y())) return;
  put_darkscreen(w, -50, -50);
  // Kept in the button because the effect is made only when the cast alarm ends, when the finger
  // may be elsewhere.
  cast_x_ = w.finger_x();
  cast_y_ = w.finger_y();
  w.create<effectspawn>(cast_x_, cast_y_);
  alarm[cast] = kCastFrames;
  // Hiding the marker ends the targeting, so a further release during the wait neither moves the
  // cast point nor restarts the alarm.
  m->visible = false;
}

void SpellCastButton::cast_now() {
  World& w = world();
  // At this cast's own release point: another cast or a cloud may have removed every cast
  // point since.
  for (SpellMaker make : row().effect) {
    // Only the fire row fills both places; the other rows leave the second one null.
    if (make != nullptr) make(w, cast_x_, cast_y_);
  }
  remove_darkscreens(w);
  w.destroy_all("effectspawn");
  image_blend = colours::black;
  image_alpha = 1;
}

void SpellCastButton::on_alarm(int index) {
  World& w = world();
  GameState& s = game_state(w);
  switch (index) {
    case marker:
      if (Object* m = own_marker()) m->visible = true;
      break;
    case decay:
      s.spellcost(element_) = spell_price_after_decay(s.spellcost(element_));
      save(KeyGroup{member_of(kPriceKeys, element_ - 1)}, w.store(), s);
      // Set again each time to keep the decay going; on_create starts the first countdown.
      alarm[decay] = kDecayFrames;
      break;
    case cast:
      cast_now();
      break;
    default:
      break;
  }
}

// --- the markers and the anchor ------------------------------------------------------------------

SpellMarker::SpellMarker(World& w, int element)
    : Object(w, KindName(std::string(kSpells.at(static_cast<std::size_t>(element - 1)).marker), "spellmarker")) {
  // All six markers share this picture; their kind names tell them apart, and own_marker finds
  // them by those.
  set_picture("spellmarker");
  depth = spell_depths::kMarker;
  visible = false;
}

void SpellMarker::on_step() {
  // The same offset as the cast buttons use, so frame and button stay aligned as the view moves.
  if (bar_follows_view(world())) y = world().view().top + kButtonsBelowTop;
}

void spellpriceobj::on_step() {
  if (bar_follows_view(world())) y = world().view().top + kAnchorBelowTop;
}

}  // namespace fg
