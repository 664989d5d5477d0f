// The object kinds of the side screens: the wiki and the spin room.
#pragma once

#include "platform/kinds.hpp"

namespace fg {

void add_screens_kinds(KindRegistry& kinds);

}  // namespace fg
