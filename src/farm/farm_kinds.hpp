// The object kinds of the farm hub and the vortex room, and the farm panels' kinds that later
// screens build.
#pragma once

#include "platform/kinds.hpp"

namespace fg {

void add_farm_kinds(KindRegistry& kinds);

}  // namespace fg
