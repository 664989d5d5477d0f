// The catalogue rows of the main page, the message boxes, the fades, the pointer and the
// world backgrounds.
#pragma once

#include <vector>

#include "platform/catalog.hpp"

namespace fg {

void add_mainpage_catalog(Catalog& catalog);

// Room backgrounds are the pictures named "background" and their number; this lists them by
// number (kNone where a number has none), for World::set_backgrounds.
std::vector<PictureId> backgrounds_by_number(const Catalog& catalog);

}  // namespace fg
