// The spell panel's row. The panel itself (its backdrop `spellui` and its six spell buttons) is
// not built yet: until it is, the row only closes what exists of it, and `panel_built` is false.
#pragma once

namespace fg {

struct PanelRow;

// Opened by the SPELL button `spell_on`; closed by a release above y 280 and by the back key.
extern const PanelRow kSpellPanel;

}  // namespace fg
