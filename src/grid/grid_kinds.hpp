// The object kinds of the grid: its controller, the 56 cells, the sixty tower shots and the
// support towers' areas, auras and splashes.
#pragma once

#include "platform/kinds.hpp"

namespace fg {

void add_grid_kinds(KindRegistry& kinds);

}  // namespace fg
