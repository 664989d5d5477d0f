// The object kinds of the frame: the main page, the dialogs and messages, the fades, the
// settings, the sound and the stray objects of the first rooms.
#pragma once

#include "platform/kinds.hpp"

namespace fg {

void add_frame_kinds(KindRegistry& kinds);

}  // namespace fg
