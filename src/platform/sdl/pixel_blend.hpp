// SDL's blend of a 32-bit ARGB picture onto a 32-bit ARGB surface (SDL_BLENDMODE_BLEND, no colour
// or alpha modulation), the same arithmetic as the blitter SDL picks for it, four pixels at a
// time (eight with AVX2): a clear source pixel leaves the pixel, an opaque one replaces it, and
// otherwise each channel becomes (source * a >> 8) + (pixel * (255 - a) >> 8), the alpha
// (a * 255 >> 8) + (pixel alpha * (255 - a) >> 8).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "platform/sdl/picture_pool.hpp"

namespace fg {

// A vector's allocator whose elements made by a resize start unset, for tables written whole
// straight after (a zeroing first would go over them once more).
template <class T>
struct UnsetAllocator : std::allocator<T> {
  UnsetAllocator() = default;
  template <class U>
  UnsetAllocator(const UnsetAllocator<U>&) noexcept {}
  template <class U>
  struct rebind {
    using other = UnsetAllocator<U>;
  };
  template <class U>
  void construct(U* at) noexcept {
    ::new (static_cast<void*>(at)) U;
  }
  template <class U, class... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }
};

void blend_pixels(const std::uint32_t* source, std::uint32_t* target, int count);

// SDL's blend of the same picture faded by `fade` (0 to 255), as its general blitter does it, in
// integers: the source alpha becomes sa = a * fade / 255, each colour c * sa / 255, and each
// channel of the pixel that source plus pixel * (255 - sa) / 255; sa = 0 leaves the pixel.
void blend_faded_pixels(const std::uint32_t* source, std::uint32_t* target, int count, std::uint32_t fade);

// Fills `height` rows of `width` pixels, `pitch` pixels apart, with `pixel`: what SDL_FillRect
// writes, with ordinary stores. SDL's own fill of rows of 16 pixels or more uses stores that pass
// the cache by, so whatever is drawn over the filled pixels next (a cloud over its health bar, the
// whole frame over its clear) reads them back from memory.
void fill_rows(std::uint32_t* target, std::ptrdiff_t pitch, int width, int height, std::uint32_t pixel);

// SDL's colour and alpha modulation of 32-bit ARGB pixels, in place: each channel c becomes
// c * mod / 255 (`alpha` for the alpha channel, `red`, `green`, `blue` for the colours).
void modulate_pixels(std::uint32_t* pixels, std::size_t count, std::uint32_t alpha, std::uint32_t red,
                     std::uint32_t green, std::uint32_t blue);

// Where a picture's pixels are clear, opaque or in between, row by row, found once per picture:
// a blend through it skips the clear runs, copies the opaque ones and blends only the rest, with
// the same result as `blend_pixels` over the whole row. The pixels of the runs to blend are kept
// premultiplied as the blend takes them (each channel c * a >> 8, the alpha a * 255 >> 8, an
// opaque pixel as it is, a clear one 0) with what each keeps of the pixel under it (255 - a,
// 256 for a clear pixel: all of it), so a pixel is blended as premultiplied + (under * keep >> 8)
// in every channel, with no test of its alpha.
class BlendRuns {
 public:
  BlendRuns() = default;
  // `pool`: where its premultiplied pixels and keeps are made (the heap without one).
  BlendRuns(const std::uint32_t* pixels, int width, int height, int pitch, PicturePool* pool = nullptr);
  int width() const { return width_; }
  int height() const { return height_; }
  // Lays columns [from, to) of row `y` (`row`: that row's pixels) over `target`, which holds the
  // place of column `from`. `mirrored`: the row is laid reversed, so that target's first pixel
  // takes column width - 1 - from.
  void blend_row(const std::uint32_t* row, int y, int from, int to, std::uint32_t* target, bool mirrored) const;
  // Lays columns [from, to) of rows [first, first + count) unmirrored and faded by `fade`, as
  // `blend_faded_pixels` over each row's stretch (`pixels`: the picture's pixels, `pitch` a row),
  // over as many rows of the target, `target_pitch` pixels apart. A fade leaves the pixels under
  // clear ones, so only the runs are blended.
  void blend_rows_faded(const std::uint32_t* pixels, int pitch, int first, int count, int from, int to,
                        std::uint32_t* target, std::ptrdiff_t target_pitch, std::uint32_t fade) const;
  // Lays columns [from, to) of `count` rows over as many rows of the target, `target_pitch`
  // pixels apart: target row i takes picture row first + i, or first - i when `upwards`
  // (`pixels`: the picture's pixels, `pitch` a row). The target's rows two on are fetched into
  // the cache while one is blended: under a picture they are seldom near.
  void blend_rows(const std::uint32_t* pixels, int pitch, int first, int count, bool upwards, int from, int to,
                  std::uint32_t* target, std::ptrdiff_t target_pitch) const;

  // Lays the same rows as `blend_rows` (unmirrored) with each of the picture's pixels first
  // modulated as `modulate_pixels` modulates it (`alpha`, `red`, `green`, `blue`): what a blend of
  // a modulated copy of the picture lays, without making the copy.
  void blend_rows_modulated(const std::uint32_t* pixels, int pitch, int first, int count, bool upwards, int from,
                            int to, std::uint32_t* target, std::ptrdiff_t target_pitch, std::uint32_t alpha,
                            std::uint32_t red, std::uint32_t green, std::uint32_t blue) const;

  struct Run {
    int start, end;      // columns
    std::uint32_t data;  // kOpaque: copied; else where its premultiplied pixels and keeps begin
  };
  static constexpr std::uint32_t kOpaque = 0xffffffffu;

 private:
  int width_ = 0, height_ = 0;
  std::vector<int> rows_;  // where each row's runs begin in runs_, and one past the last
  std::vector<Run> runs_;  // clear stretches are left out
  // Of the runs to blend, one after the other, and the same pixels' shares of what lies under
  // them.
  PoolArray<std::uint32_t> premultiplied_;
  PoolArray<std::uint16_t> keeps_;
};

}  // namespace fg
