// The element stones: the sale of a charge between rounds and the charge count.
#include "sheep/element_stones.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "battle/battle_setup.hpp"
#include "battle/stage1_layout.hpp"
#include "frame/checked_values.hpp"
#include "frame/game.hpp"
#include "frame/key_group.hpp"
#include "frame/messages.hpp"
#include "frame/modal_guard.hpp"
#include "frame/savers.hpp"
#include "frame/yesno_table.hpp"
#include "platform/numbers.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

constexpr double kUsableAlpha = 0.8, kWeakAlpha = 0.5;
constexpr double kCountAbove = 10;  // the count is written this far above the stone's centre
constexpr const char* kNotEnoughClover = "NOT ENOUGH CLOVER.";

// Looks the kind up by exact match and throws when the table has no such row, so a misspelt kind
// fails while the stone is being built. The stone keeps the returned reference, so the row has to
// outlive it.
const StoneRow& placing_row(std::string_view kind) {
  const auto it = std::ranges::find(kStoneRows, kind, &StoneRow::kind);
  if (it == kStoneRows.end()) throw std::logic_error("no placing row for this stone");
  return *it;
}

}  // namespace

// clang-format off
const std::array<StoneSale, 5> kStoneSales{{
    {.kind = "icestoneobj", .charges = &GameState::icharges, .charges_key = key("icharges"),
     .currency = &GameState::gold, .currency_key = key("gold"), .price = 100, .code = 111,
     .count_colour = colours::blue, .refusal = "Icy element stone is unusable.#Current energy level ",
     .shortfall = "NOT ENOUGH GOLD."},
    {.kind = "darkstoneobj", .charges = &GameState::dcharges, .charges_key = key("dcharges"),
     .currency = &GameState::whiteclover, .currency_key = key("whiteclover"), .price = 1, .code = 222,
     .count_colour = colours::black, .refusal = "Dark element stone is unusable.#Current energy level ",
     .shortfall = kNotEnoughClover},
    {.kind = "firestoneobj", .charges = &GameState::fcharges, .charges_key = key("fcharges"),
     .currency = &GameState::firestone, .currency_key = key("firestone"), .price = 1, .code = 333,
     .count_colour = colours::orange, .refusal = "Flame element stone is unusable.#Current energy level ",
     .shortfall = kNotEnoughClover},
    {.kind = "earthstoneobj", .charges = &GameState::echarges, .charges_key = key("echarges"),
     .currency = &GameState::yellowstone, .currency_key = key("yellowstone"), .price = 1, .code = 444,
     .count_colour = colours::orange, .refusal = "Earth element stone is unusable.#Current energy level ",
     .shortfall = kNotEnoughClover},
    {.kind = "legendstoneobj", .charges = &GameState::lcharges, .charges_key = key("lcharges"),
     .currency = &GameState::greenstone, .currency_key = key("greenstone"), .price = 1, .code = 555,
     .count_colour = colours::green, .refusal = "Legend element stone is unusable.#Current energy level ",
     .shortfall = kNotEnoughClover},
}};
// clang-format on

const StoneSale& stone_sale(std::string_view kind) {
  const auto it = std::ranges::find(kStoneSales, kind, &StoneSale::kind);
  if (it == kStoneSales.end()) throw std::logic_error("no sale row for this stone");
  return *it;
}

// With latestlevel 13 and placed_after 10 this gives 30. Nothing clamps the result, so a value
// above 100 or below 0 comes through as it is.
double stone_energy_percent(double latestlevel, double placed_after) {
  return round_whole((latestlevel - placed_after) * 10);
}

// Both rows are references and must be bound in the initialiser list. Either lookup can throw, in
// which case no stone comes into being.
ElementStone::ElementStone(World& w, std::string_view kind)
    : Object(w, std::string(kind)), row_(placing_row(kind)), sale_(stone_sale(kind)) {
  set_picture("elementstonespr");
  depth = stage1::depth::kStone;
  image_speed = 0.5;
}

// The comparison is strict: with charged_after at 20, a latestlevel of 20 is still too low and 21
// is enough.
bool ElementStone::usable() const { return game_state(world()).latestlevel > row_.charged_after; }

void ElementStone::on_create() {
  // Tint and alpha are set once, here, while taps and drawing ask usable() afresh.
  image_blend = row_.tint;
  image_alpha = usable() ? kUsableAlpha : kWeakAlpha;
}

// Taps are dropped while a dialog, the settings, a held screen or a round stands in the way. A
// usable stone then sets the question alarm instead of opening the dialog here, and ask() checks
// once more for another dialog when the alarm fires.
void ElementStone::on_release() {
  World& w = world();
  GameState& s = game_state(w);
  if (w.exists("settingdialogobi") || dialog_open(w) || screen_held(s) || w.exists("enemycreator1")) return;
  if (usable()) {
    alarm[question] = 1;
    return;
  }
  // The refusal text ends in a space, so the figure joins on directly, as in "level 30% is weak."
  // The percentage counts from unlocked_after, whereas usable() compares with charged_after.
  show_ginfo_long(w, std::string(sale_.refusal) +
                         num_text(stone_energy_percent(s.latestlevel, row_.unlocked_after)) + "% is weak.");
}

void ElementStone::on_alarm(int index) {
  if (index == question) ask();
  if (index == purchase) buy();
}

void ElementStone::ask() {
  // The code and the question are set together, and only when no other dialog has opened
  // since the tap: another dialog's answer must never run this stone's purchase.
  if (dialog_open(world())) return;
  ask_yesno(world(), sale_.code);
}

void ElementStone::buy() {
  World& w = world();
  GameState& s = game_state(w);
  // The row's member pointers select which two counts of the state change, so one body serves the
  // five stones. The charge is added only once pay reports success; ice costs 100 gold, the others
  // 1 of their own currency.
  if (pay(s.*sale_.currency, sale_.price)) {
    add_amount(s.*sale_.charges, 1);
  } else {
    show_ginfo_short(w, std::string(sale_.shortfall));
  }
  // Currency and charge are saved as one group, so the payment is stored together with what it
  // bought.
  save(KeyGroup{sale_.currency_key, sale_.charges_key}, w.store(), s);
}

void ElementStone::on_draw(Canvas& canvas) {
  draw_self(canvas);
  if (!usable()) return;
  // The count is drawn after the stone's picture so that it lies on top; a usable stone with no
  // charges shows 0.
  const double count = round_whole(game_state(world()).*sale_.charges);
  canvas.text(x, y - kCountAbove, num_text(count),
              TextStyle{.font = world().catalog().font("font"), .colour = sale_.count_colour,
                        .halign = HAlign::center, .valign = VAlign::top});
}

}  // namespace fg
