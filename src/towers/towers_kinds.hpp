// The tower panel's action button as a kind and a picture.
#pragma once

#include "platform/kinds.hpp"

namespace fg {

class Catalog;

void add_towers_kinds(KindRegistry& kinds);
void add_towers_catalog(Catalog& catalog);

}  // namespace fg
