// The tower picker's kinds, all made by name by the picker's openers in the grid room and in
// the farm.
#pragma once

#include "platform/kinds.hpp"

namespace fg {

void add_picker_kinds(KindRegistry& kinds);

}  // namespace fg
