// The object kinds of the farm hub, its summon and tower panels, and the vortex room.
#pragma once

#include "platform/kinds.hpp"

namespace fg {

void add_farm_kinds(KindRegistry& kinds);

}  // namespace fg
