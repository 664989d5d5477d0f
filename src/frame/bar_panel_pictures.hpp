// The look shared by the panels that open over the battle's bottom bar (the cannon upgrade panel,
// the CLOVER panel): rounded parts 46 units high hanging from their top left corner.
#pragma once

#include <string_view>

#include "platform/catalog.hpp"

namespace fg::bar_panel {

inline constexpr Colour kLine = rgb(70, 50, 25);
inline constexpr Colour kSelected = rgb(255, 214, 60);  // the selected choice

// A part that takes taps.
constexpr PictureDef part(std::string_view name, int width, Colour fill, std::string_view label,
                          Mask mask = Mask::box) {
  return {.name = name, .width = width, .height = 46, .origin_x = 0, .origin_y = 0, .mask = mask,
          .shape = Shape::rounded, .fill = fill, .line = kLine, .label = label};
}
// A face: the same look, taking no taps.
constexpr PictureDef face(std::string_view name, int width, Colour fill, std::string_view label) {
  return part(name, width, fill, label, Mask::none);
}

}  // namespace fg::bar_panel
