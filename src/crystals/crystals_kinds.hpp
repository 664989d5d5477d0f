// The crystals' kinds, for the registry of kinds.
#pragma once

#include "platform/kinds.hpp"

namespace fg {

void add_crystals_kinds(KindRegistry& kinds);

}  // namespace fg
