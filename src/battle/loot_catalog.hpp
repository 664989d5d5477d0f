// The pictures of the battle field's loot and of the in-game shop, drawn in code.
#pragma once

#include <span>

#include "platform/catalog.hpp"

namespace fg {

void add_loot_catalog(Catalog& catalog);

// The rows themselves, for the checks that every shop face shows its price.
std::span<const PictureDef> loot_pictures();

}  // namespace fg
