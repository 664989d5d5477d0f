// The texts of the battle room's sheep info panel, spell panel and CLOVER panel: the panels'
// words as data, and the functions that compose what a panel shows from the state. The battle
// HUD draws them, black, in its pass.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "frame/game_state.hpp"

namespace fg {

class World;

// The HUD's small base font (the CLOVER panel's figures) or `font2` (every other panel text).
enum class PanelFont { base, font2 };

struct PanelText {
  double x = 0;  // room position of the text's top left corner
  double y = 0;
  std::string text;  // "#" breaks lines
  PanelFont font = PanelFont::font2;
};

// One element's texts of the spell panel: line 1 is the name, a run of spaces, the element level
// L, a second run, "$" and the price P; line 2 the description, whose first figure grows with
// the price and whose last figure grows with the level.
struct SpellTexts {
  std::string_view name;
  int spaces_after_name;
  int spaces_before_price;
  std::string_view opening;      // the description up to its first figure
  double first_base;             // first figure: base + P x per_cost_times / per_cost_over
  double per_cost_times;
  double per_cost_over;
  int first_decimals;            // 1 ("with one decimal") or 0 ("as a whole number")
  std::string_view middle;       // between the two figures
  double last_base;              // last figure: base + per_level x L
  double last_per_level;
  std::string_view closing;      // after the last figure
};

// One element's texts of the CLOVER panel, and the element build's result line that the HUD
// shows, whose space run differs for ice.
struct ElementTexts {
  std::string_view clover_heading;  // followed by L
  std::string_view result_heading;  // followed by the level reached
  std::string_view description;
  std::array<std::string_view, 6> levels;  // the text of levels 0..5
  std::string_view last;                   // shown for the next level at level 5
  double GameState::*clover;               // the clover a build pays with
};

extern const std::array<SpellTexts, kElementCount> kSpellTexts;
extern const std::array<ElementTexts, kElementCount> kElementTexts;

inline constexpr std::string_view kNoSpellLine1 = "Click on the spell for details.";
inline constexpr std::string_view kNoSpellLine2 =
    "Build Runeflock to unlock spell of an element type.#Upgrading runeflock will also increase "
    "the level of spell.#Every use increases spell cost & effect, cost reduce over time.";

// The CLOVER panel's four help texts with no element selected, by place.
extern const std::array<PanelText, 4> kCloverHelpTexts;

// The four display texts a sheep base builds for itself.
struct SheepBaseTexts {
  std::string_view etype;       // element name
  std::string_view dmg;         // damage text
  std::string_view ability;
  std::string_view talent_txt;
};

// The white clovers of a grade-up at a base's level cap: grade x grade / 2 x 5, rounded.
double grade_up_price(double grade);

// The sheep info panel of one base (its variables and its display texts).
std::vector<PanelText> sheep_info_texts(const SheepVars& base, const SheepBaseTexts& texts);
// The spell panel with the entry of element `selected` (1..6) shown, or none (0).
std::vector<PanelText> spell_panel_texts(const GameState& state, int selected);
// The CLOVER panel with the selector of element `selected` (1..6) shown, or none (0), and the
// JELLY switch on or off.
std::vector<PanelText> clover_panel_texts(const GameState& state, int selected, bool jelly_on);

// What the panels read of the room: the element (1..6) of the first shown spell entry
// (`firespellbtn` .. `legendspellbtn`) and CLOVER selector (`firebtn1` .. `legendbtn1`), 0 for
// none; and whether the JELLY switch `jelly2` is shown.
int shown_spell_entry(const World& world);
int shown_clover_selector(const World& world);
bool jelly_switch_on(const World& world);

}  // namespace fg
