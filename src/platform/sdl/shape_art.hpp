// The looks of pictures drawn in code: each Shape painted, with smooth edges, into an image.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/catalog.hpp"
#include "platform/geometry.hpp"
#include "platform/sdl/picture_pool.hpp"

namespace fg {

// How a picture is painted. `fast` finds a pixel's coverage once for all the colours laid over
// it and, where a shape's distance is exact, skips along each row over the runs of pixels it
// shows to be wholly inside or outside, and measures a label before drawing it with the labels'
// shared font; `plain` looks at every pixel for every colour and draws a label with a font of
// its own size, again when too wide (the reference the fast way is checked against). Both give
// the same pixels.
enum class Painting { fast, plain };

// Pixels as 0xAARRGGBB, not premultiplied, rows top to bottom; starts fully transparent. Its
// pixels lie in `pool` when one is given (a copy in the same pool), else on the heap.
class ArgbImage {
 public:
  ArgbImage(int width, int height, PicturePool* pool = nullptr);
  int width() const { return width_; }
  int height() const { return height_; }
  std::uint32_t at(int x, int y) const { return pixels_[index(x, y)]; }
  std::uint32_t* data() { return pixels_.data(); }
  const std::uint32_t* data() const { return pixels_.data(); }
  // Lays `colour` over the pixel with an opacity from 0 to 1; outside the image does nothing.
  void blend(int x, int y, Colour colour, double opacity, Painting painting = Painting::fast);

 private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
  }
  int width_, height_;
  PoolArray<std::uint32_t> pixels_;
};

// Paints the shape over the whole image in the picture's own colours: `fill` inside, `line` for
// outlines and dark details. The image is clear, as an ArgbImage starts (the fast painting
// copies the mirror images of symmetric shapes rather than laying them over what is there).
void paint_shape(ArgbImage& image, Shape shape, Colour fill, Colour line, Painting painting = Painting::fast);

}  // namespace fg
