// The five texts of the Fusion Facility that describe the selected crystal kind, rebuilt by the
// farm controller's text refresh.
#pragma once

namespace fg {

class GameState;

// Empties `crystalname`, `crystalinfo`, `crystaldetail`, `crystalneed` and `crystalown`, then,
// with a kind selected, builds them from its row, its price and the materials owned now.
void rebuild_crystal_texts(GameState& state);

}  // namespace fg
