// A picture's look: the shape, then the label's glyphs laid over it by their coverage.
#include "platform/sdl/picture_art.hpp"

#include <algorithm>

#include "platform/sdl/fonts.hpp"

namespace fg {

std::string label_for(std::string_view label, int frame) {
  std::string out(label);
  for (std::size_t at = out.find("{n}"); at != std::string::npos; at = out.find("{n}", at)) {
    const std::string n = std::to_string(frame + 1);
    out.replace(at, 3, n);
    at += n.size();
  }
  return out;
}

PictureArt::PictureArt(const Catalog& catalog, PicturePool* pool)
    : fonts_(std::make_unique<FontSet>(catalog)), pool_(pool) {}

PictureArt::~PictureArt() = default;

std::unique_ptr<ArgbImage> PictureArt::paint(const PictureDef& def, int frame, Painting painting) {
  const std::string label = label_for(def.label, frame);
  if (def.shape == Shape::blank && label.empty()) return nullptr;
  const int w = std::clamp(def.width, 1, kMaxPictureSide), h = std::clamp(def.height, 1, kMaxPictureSide);
  auto image = std::make_unique<ArgbImage>(w, h, pool_);
  paint_shape(*image, def.shape, def.fill, def.line, painting);
  if (label.empty()) return image;
  // Bold, about half the picture's height, narrowed until it fits across.
  const auto lines = static_cast<double>(std::count(label.begin(), label.end(), '#') + 1);
  int px = std::clamp(static_cast<int>(std::min(h * 0.5, h * 0.85 / lines)), 6, 64);
  const Colour colour = def.shape == Shape::blank ? def.fill : def.line;
  if (painting == Painting::fast) {
    // The label is made once at its size, and once more, narrower, only when too wide; the
    // labels' faces keep the glyphs of every size they were made at.
    TextMask mask;
    fonts_->mask_sized(px, true, label, HAlign::center, mask);
    if (mask.width > w * 0.92) {
      px = std::max(6, static_cast<int>(px * w * 0.92 / mask.width));
      fonts_->mask_sized(px, true, label, HAlign::center, mask);
    }
    const int ox = (w - mask.width) / 2, oy = (h - mask.height) / 2;
    for (int y = 0; y < mask.height; ++y) {
      const std::uint8_t* row = mask.coverage.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(mask.width);
      for (int x = 0; x < mask.width; ++x) {
        // No coverage lays nothing (most of a label's block), so its blend is not called for.
        if (row[x] != 0) image->blend(ox + x, oy + y, colour, row[x] / 255.0, painting);
      }
    }
    return image;
  }
  // As first written: drawn, and drawn again narrower when too wide, with a font per size.
  SurfacePtr block = render_block(fonts_->sized(px, true, true), label, colour, HAlign::center);
  if (block && block->w > w * 0.92) {
    px = std::max(6, static_cast<int>(px * w * 0.92 / block->w));
    block = render_block(fonts_->sized(px, true, true), label, colour, HAlign::center);
  }
  if (block && block->format->format == SDL_PIXELFORMAT_ARGB8888) {
    const int ox = (w - block->w) / 2, oy = (h - block->h) / 2;
    for (int y = 0; y < block->h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(block->pixels) + y * block->pitch);
      for (int x = 0; x < block->w; ++x) image->blend(ox + x, oy + y, colour, (row[x] >> 24) / 255.0, painting);
    }
  }
  return image;
}

}  // namespace fg
