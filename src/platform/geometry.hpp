// Colours, alignment and the view: small value types shared by the engine and its back ends.
#pragma once

#include <cstdint>

namespace fg {

// Colours as the game states them: blue * 65536 + green * 256 + red.
using Colour = std::uint32_t;

constexpr Colour rgb(int r, int g, int b) {
  return static_cast<Colour>((b & 255) << 16 | (g & 255) << 8 | (r & 255));
}
constexpr int colour_red(Colour c) { return static_cast<int>(c & 255); }
constexpr int colour_green(Colour c) { return static_cast<int>((c >> 8) & 255); }
constexpr int colour_blue(Colour c) { return static_cast<int>((c >> 16) & 255); }

namespace colours {
inline constexpr Colour red = 255;
inline constexpr Colour green = 65280;
inline constexpr Colour blue = 16711680;
inline constexpr Colour yellow = 65535;
inline constexpr Colour cyan = 16776960;
inline constexpr Colour orange = 4235519;
inline constexpr Colour maroon = 128;
inline constexpr Colour dark_grey = 4210752;
inline constexpr Colour grey = 8421504;
inline constexpr Colour black = 0;
inline constexpr Colour white = 16777215;
}  // namespace colours

enum class HAlign { left, center, right };
enum class VAlign { top, middle, bottom };

// The part of the room shown on the screen, in room units. The game moves its top (scrolling
// rooms) and its angle (screen shake); the window scales it to fit, letterboxed.
struct View {
  static constexpr double kWidth = 800;
  static constexpr double kHeight = 480;
  double left = 0;
  double top = 0;
  double angle = 0;  // degrees counterclockwise, turned about the view's centre
};

struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return right < left || bottom < top; }
};

}  // namespace fg
