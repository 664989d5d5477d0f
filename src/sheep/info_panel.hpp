// The sheep info panel's row. The panel itself (its backdrop `infoui` and its three buttons) is
// not built yet: until it is, the row only closes what exists of it, and `panel_built` is false.
#pragma once

namespace fg {

struct PanelRow;

// Opened by the nine info toggles `info1_on` .. `info9_on`; closed by a release at the top or
// bottom strip or in the top right corner, and by the back key. A closing also hides the white
// clover icon `whiteclovershowobj`.
extern const PanelRow kSheepInfoPanel;

}  // namespace fg
