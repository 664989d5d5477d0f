// The element texts of a sheep by its element value, one row per value.
#include "sheep/element_texts.hpp"

#include <array>

#include "frame/game_state.hpp"
#include "platform/numbers.hpp"

namespace fg {

namespace {

using Text = std::string (*)(double level, const GameState& s);

struct ElementTextRow {
  const char* etype;
  Text dmg;      // the damage figure, with one decimal where it is a number of damage
  Text ability;  // level-built figures print as whole numbers
};

std::string one_decimal(double value) { return fixed_text(value, 0, 1); }
std::string whole(double value) { return num_text(value); }
std::string zero(double, const GameState&) { return "0"; }

// clang-format off
const std::array<ElementTextRow, 7> kRows{{
    {"Fire",
     [](double l, const GameState& s) { return one_decimal(s.damage * (9 + l) / 100); },
     [](double l, const GameState&) { return "Gain " + whole(9 + l) + "% of Main Cannon stats:#fire rate, cri, speed, damage."; }},
    {"Ice", zero,
     [](double l, const GameState&) { return "Slow enemy unit by " + whole(9 + l) + "%#for 3 sec."; }},
    {"Earth",
     [](double l, const GameState& s) { return one_decimal(s.damage * (1 + l) / 100); },
     [](double l, const GameState&) { return "Deal " + whole(1 + l) + "% Splash damage #with 1m AOE."; }},
    {"Dark", zero,
     [](double l, const GameState& s) { return "Deal " + whole(l) + "% Poison Damage #per sec, last " + whole(s.darksheep) + " sec"; }},
    {"Gold", zero,
     [](double l, const GameState&) { return whole(l + 9) + "% chance to gain 1 additional #gold per hit."; }},
    // Legend shows its damage only once the legend sheep can attack, at legend level 5.
    {"Legend",
     [](double l, const GameState& s) { return s.legendsheep == 5 ? one_decimal(s.damage * (0.48 + l / 50)) : std::string("Unknown"); },
     [](double l, const GameState& s) {
       return s.legendsheep == 5 ? "Deal " + whole(2 * l + 48) + "% damage, double fire#rate, bullet speed and range."
                                 : std::string("Legendary attack will be unlock#when legend element reach LV 5.");
     }},
    {"Basic",
     [](double, const GameState&) { return std::string("0, Sheep gain 1 exp per hit."); },
     [](double, const GameState&) { return std::string("Sheep gain random 1-5 level cap #per upgrade, max Grade 10."); }},
}};
// clang-format on

}  // namespace

std::optional<SheepElementTexts> sheep_element_texts(int element_value, double level, const GameState& state) {
  if (element_value < 1 || element_value > static_cast<int>(kRows.size())) return std::nullopt;
  const ElementTextRow& row = kRows[static_cast<std::size_t>(element_value - 1)];
  return SheepElementTexts{row.etype, row.dmg(level, state), row.ability(level, state)};
}

}  // namespace fg
