// The spell panel: the SPELL button `spell_on` of the bottom bar opens it between rounds; its
// backdrop `spellui` and six entries `firespellbtn` .. `legendspellbtn` only choose which
// spell the battle HUD describes.
#pragma once

#include <array>
#include <string_view>

#include "frame/game_state.hpp"
#include "platform/object.hpp"

namespace fg {

struct PanelRow;

// Opened by the SPELL button `spell_on`; closed by a release above y 280 and by the back key.
extern const PanelRow kSpellPanel;

// The SPELL button's place on the bottom bar (its centre), between the gold and the LEAF button.
inline constexpr double kSpellButtonX = 266, kSpellButtonY = 456;
inline constexpr double kSpellPanelX = 0, kSpellPanelY = 335;
inline constexpr std::array<double, kElementCount> kSpellEntryX{31, 76, 121, 166, 211, 256};
inline constexpr double kSpellEntryY = 405;

// The SPELL button: shown while the panel is open.
class spell_on final : public Object {
 public:
  explicit spell_on(World& w);
  void on_release() override;
};

// The SPELL button's face while the panel is closed, drawn where the button stands.
class spell_on_face final : public Object {
 public:
  explicit spell_on_face(World& w);
  void on_draw(Canvas& canvas) override;
};

// The backdrop; it draws the faces of the entries, whose own picture shows only while selected.
class spellui final : public Object {
 public:
  explicit spellui(World& w);
  void on_draw(Canvas& canvas) override;
};

// An entry of spell `element` (1..6): a tap selects it, or clears the selection on the
// selected one.
class SpellEntry final : public Object {
 public:
  SpellEntry(World& w, int element);
  void on_release() override;
};

}  // namespace fg
