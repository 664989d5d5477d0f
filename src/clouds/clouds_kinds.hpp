// The object kinds of the clouds: the cloud itself, the objects its kinds make and leave, the
// hit effects and the gore. (The enemy kinds by number are the cloud table, cloud_kinds.hpp.)
#pragma once

#include "platform/kinds.hpp"

namespace fg {

void add_clouds_kinds(KindRegistry& kinds);

}  // namespace fg
