// SDL's blend of a 32-bit ARGB picture onto a 32-bit ARGB surface (SDL_BLENDMODE_BLEND, no colour
// or alpha modulation), the same arithmetic as the blitter SDL picks for it, four pixels at a
// time (eight with AVX2): a clear source pixel leaves the pixel, an opaque one replaces it, and
// otherwise each channel becomes (source * a >> 8) + (pixel * (255 - a) >> 8), the alpha
// (a * 255 >> 8) + (pixel alpha * (255 - a) >> 8).
#pragma once

#include <cstdint>

namespace fg {

void blend_pixels(const std::uint32_t* source, std::uint32_t* target, int count);

}  // namespace fg
