// A text's pixels as a block: the coverage mask coloured, or SDL_ttf's own blended lines.
#include <algorithm>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "platform/sdl/fonts.hpp"

namespace fg {

SurfacePtr coloured(const TextMask& mask, Colour colour, PoolArray<std::uint32_t>* memory) {
  if (mask.width <= 0 || mask.height <= 0) return nullptr;
  SurfacePtr block;
  if (memory != nullptr) {
    // A block that cannot be had makes no picture, as SDL's own surface does.
    try {
      memory->reset(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height));
    } catch (const std::bad_alloc&) {
      return nullptr;
    }
    block.reset(SDL_CreateRGBSurfaceWithFormatFrom(memory->data(), mask.width, mask.height, 32, mask.width * 4,
                                                   SDL_PIXELFORMAT_ARGB8888));
  } else {
    block.reset(SDL_CreateRGBSurfaceWithFormat(0, mask.width, mask.height, 32, SDL_PIXELFORMAT_ARGB8888));
  }
  if (!block) return nullptr;
  // The lines' pixels carry the colour at every alpha, the rest of the block none. Filled by
  // ordinary stores (SDL's fill of long rows passes the cache by, and the alphas are laid next).
  const Uint32 rgb = (static_cast<Uint32>(colour_red(colour)) << 16) | (static_cast<Uint32>(colour_green(colour)) << 8) |
                     static_cast<Uint32>(colour_blue(colour));
  auto row_of = [&](int y) { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(block->pixels) + y * block->pitch); };
  for (int y = 0; y < mask.height; ++y) std::fill_n(row_of(y), mask.width, Uint32{0});
  for (const SDL_Rect& line : mask.lines) {
    // Inside the block, as SDL_FillRect cuts it.
    const int x0 = std::max(line.x, 0), x1 = std::min(line.x + line.w, mask.width);
    const int y0 = std::max(line.y, 0), y1 = std::min(line.y + line.h, mask.height);
    for (int y = y0; y < y1 && x0 < x1; ++y) std::fill(row_of(y) + x0, row_of(y) + x1, rgb);
  }
  for (int y = 0; y < mask.height; ++y) {
    Uint32* row = row_of(y);
    const std::uint8_t* alpha = mask.coverage.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(mask.width);
    for (int x = 0; x < mask.width; ++x) row[x] |= static_cast<Uint32>(alpha[x]) << 24;
  }
  return block;
}

SurfacePtr render_block(TTF_Font* font, std::string_view text, Colour colour, HAlign align) {
  if (font == nullptr || text.empty()) return nullptr;
  const SDL_Color c{static_cast<Uint8>(colour_red(colour)), static_cast<Uint8>(colour_green(colour)),
                    static_cast<Uint8>(colour_blue(colour)), 255};
  std::vector<SurfacePtr> lines;
  int width = 0;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('#', start);
    const std::size_t count = end == std::string_view::npos ? std::string_view::npos : end - start;
    const std::string line(text.substr(start, count));
    SurfacePtr s(line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), c));
    if (s) width = std::max(width, s->w);
    lines.push_back(std::move(s));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (width == 0) return nullptr;
  const int step = std::max(TTF_FontLineSkip(font), TTF_FontHeight(font));
  const int height = step * static_cast<int>(lines.size());
  SurfacePtr block(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!block) return nullptr;
  SDL_FillRect(block.get(), nullptr, 0);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SDL_Surface* s = lines[i].get();
    if (s == nullptr) continue;
    const int x = align == HAlign::left ? 0 : align == HAlign::center ? (width - s->w) / 2 : width - s->w;
    SDL_Rect dst{x, step * static_cast<int>(i), s->w, s->h};
    // The lines do not overlap, so their pixels are copied as they are, edges and all.
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(s, nullptr, block.get(), &dst);
  }
  return block;
}

}  // namespace fg
