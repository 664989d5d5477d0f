// The essences' object kinds: the Essence Vault screen's and the six essence slots.
#pragma once

#include "platform/kinds.hpp"

namespace fg {

void add_essences_kinds(KindRegistry& kinds);

}  // namespace fg
