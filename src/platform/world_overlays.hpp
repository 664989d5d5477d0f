// Where the world's own overlays stand, in view units: the modal panel of messages and questions
// with its buttons, and the band of the save notice. Both the drawing and the taps read them.
#pragma once

#include "platform/geometry.hpp"

namespace fg::overlays {

constexpr Box kOverlayPanel{160, 150, 640, 330};
constexpr Box kYesButton{230, 270, 370, 315};
constexpr Box kNoButton{430, 270, 570, 315};
constexpr Box kOkButton{330, 270, 470, 315};
constexpr Box kSaveNoticeBand{150, 6, 650, 38};

inline bool inside(const Box& b, double px, double py) {
  return px >= b.left && px <= b.right && py >= b.top && py <= b.bottom;
}

}  // namespace fg::overlays
