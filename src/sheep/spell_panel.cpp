// The spell panel's row, the SPELL button and the entries.
#include "sheep/spell_panel.hpp"

#include <string>

#include "frame/game.hpp"
#include "frame/modal_guard.hpp"
#include "frame/panels.hpp"
#include "platform/world.hpp"
#include "sheep/sheep_catalog.hpp"

namespace fg {

namespace {

// A release on the SPELL button hands the row below to the shared panel code, which takes from it
// the backdrop, the six entries and the conditions for opening and closing. The entries keep the
// selection in their own visible flag, with at most one shown after a tap, and the backdrop paints
// the faces beneath them. Names, x positions and element numbers share one order, so element n
// sits at index n - 1 in each list.
constexpr std::array<std::string_view, kElementCount> kEntries{
    "firespellbtn", "icespellbtn", "earthspellbtn", "darkspellbtn", "goldspellbtn", "legendspellbtn"};
constexpr double kFaceDepth = sheep_depths::kBottomBarIcon;

// A part's maker is given just the world and a place, so the element number is fixed as a template
// argument, one function for each entry.
template <int element>
Object& make_entry(World& w, double x, double y) {
  return w.create<SpellEntry>(x, y, element);
}

constexpr std::array<std::string_view, 1> kOpeners{"spell_on"};
// Unlike the CLOVER button it does not wait for the settings dialog.
constexpr std::array<std::string_view, 4> kWaitsFor{"tutorialelementobj", "tutorialupgradeobj", "infoui", "dialogobj"};
// clang-format off
constexpr std::array<PanelPart, kElementCount> kParts{{
    {kEntries[0], kSpellEntryX[0], kSpellEntryY, make_entry<1>},
    {kEntries[1], kSpellEntryX[1], kSpellEntryY, make_entry<2>},
    {kEntries[2], kSpellEntryX[2], kSpellEntryY, make_entry<3>},
    {kEntries[3], kSpellEntryX[3], kSpellEntryY, make_entry<4>},
    {kEntries[4], kSpellEntryX[4], kSpellEntryY, make_entry<5>},
    {kEntries[5], kSpellEntryX[5], kSpellEntryY, make_entry<6>},
}};
// clang-format on

}  // namespace

// A release at y 279 falls in the closing region, one at 280 does not; x plays no part.
constinit const PanelRow kSpellPanel{
    .name = "spell panel",
    .openers = kOpeners,
    .backdrop = {"spellui", kSpellPanelX, kSpellPanelY, make_part<spellui>},
    .parts = kParts,
    .waits_for = kWaitsFor,
    .steps_let_open = [](const GameState& s) { return s.tutorialintro >= 9; },
    .in_closing_region = [](double, double y) { return y < 280; },
};

spell_on::spell_on(World& w) : Object(w, "spell_on") {
  set_picture("spell_on");
  // Smaller depths are drawn over larger ones, so the shown button covers its face.
  depth = kFaceDepth - 1;
  visible = false;
}

void spell_on::on_release() { toggle_panel(world(), kSpellPanel, *this); }

spell_on_face::spell_on_face(World& w) : Object(w, "spell_on_face") { depth = kFaceDepth; }

void spell_on_face::on_draw(Canvas& canvas) {
  const Object* button = world().first("spell_on");
  // Without a button there is no place to draw at, so the face is left out.
  if (button == nullptr) return;
  canvas.picture(world().catalog().picture("spell_on_face"), 0, button->x, button->y, 1, 1, 0, colours::white, 1);
}

spellui::spellui(World& w) : Object(w, "spellui") {
  set_picture("spellui");
  depth = sheep_depths::kPanel;
}

void spellui::on_draw(Canvas& canvas) {
  // The backdrop goes first, or it would cover the faces; they take its alpha and so fade with it.
  draw_self(canvas);
  const Catalog& catalog = world().catalog();
  for (std::size_t i = 0; i < kEntries.size(); ++i) {
    canvas.picture(catalog.picture(std::string(kEntries[i]) + "_face"), 0, kSpellEntryX[i], kSpellEntryY, 1, 1,
                   0, colours::white, image_alpha);
  }
}

SpellEntry::SpellEntry(World& w, int element)
    : Object(w, std::string(kEntries.at(static_cast<std::size_t>(element - 1)))) {
  set_picture(kind());
  depth = sheep_depths::kPanelButton;
  visible = false;
}

void SpellEntry::on_release() {
  World& w = world();
  if (timed_action_running(game_state(w))) return;
  // Read before the loop, which hides this entry as well; read after it, a second tap would select
  // the entry again instead of clearing it.
  const bool was_selected = visible;
  for (std::string_view entry : kEntries) w.hide_all(entry);
  visible = !was_selected;
}

}  // namespace fg
