// SDL's blend of a 32-bit ARGB picture onto a 32-bit ARGB surface (SDL_BLENDMODE_BLEND, no colour
// or alpha modulation), the same arithmetic as the blitter SDL picks for it, four pixels at a
// time (eight with AVX2): a clear source pixel leaves the pixel, an opaque one replaces it, and
// otherwise each channel becomes (source * a >> 8) + (pixel * (255 - a) >> 8), the alpha
// (a * 255 >> 8) + (pixel alpha * (255 - a) >> 8).
#pragma once

#include <cstdint>

namespace fg {

void blend_pixels(const std::uint32_t* source, std::uint32_t* target, int count);

// SDL's blend of the same picture faded by `fade` (0 to 255), as its general blitter does it, in
// integers: the source alpha becomes sa = a * fade / 255, each colour c * sa / 255, and each
// channel of the pixel that source plus pixel * (255 - sa) / 255; sa = 0 leaves the pixel.
void blend_faded_pixels(const std::uint32_t* source, std::uint32_t* target, int count, std::uint32_t fade);

}  // namespace fg
