// The battle room's catalogue rows: its backgrounds by world, the gate, the side buttons, the
// bottom bar, the range circles and the element stones.
#pragma once

namespace fg {

class Catalog;

void add_battle_catalog(Catalog& catalog);

}  // namespace fg
