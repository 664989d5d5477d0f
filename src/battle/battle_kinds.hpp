// The object kinds of the battle room: the gate, the cannon and its panel, the HUD, the start
// button and the wave controller, the briefing, the loot and the shop.
#pragma once

#include "platform/kinds.hpp"

namespace fg {

void add_battle_kinds(KindRegistry& kinds);

}  // namespace fg
