// The object kinds of the sheep: the nine bases and their shots, the base panel and the
// CLOVER panel, and the objects the sheep talents and element hits make.
#pragma once

#include "platform/kinds.hpp"

namespace fg {

void add_sheep_kinds(KindRegistry& kinds);

}  // namespace fg
