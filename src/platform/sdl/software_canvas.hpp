// An 800 x 480 canvas drawn by SDL's software renderer into memory: for screenshots and for
// timing a frame's drawing. Needs no display.
#pragma once

#include <filesystem>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/canvas.hpp"
#include "platform/catalog.hpp"

namespace fg {

class SoftwareCanvas {
 public:
  // `fast`: the canvas draws what it can itself, pixel for pixel as the renderer would, and
  // puts back the still bottom of the last frame where a frame repeats it (see still_layer.hpp);
  // `redrawn`: the same, but every frame drawn whole (the reference the still layer is checked
  // against); `plain`: everything through the renderer (the reference for the fast ways).
  enum class Drawing { fast, redrawn, plain };
  explicit SoftwareCanvas(const Catalog& catalog, Drawing drawing = Drawing::fast);
  ~SoftwareCanvas();
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  bool ok() const;   // false when the renderer could not be made; drawing then does nothing
  Canvas& canvas();
  void finish();     // runs every queued drawing command, so the pixels are complete
  bool save_png(const std::filesystem::path& png);  // finishes first
  // The finished frame's pixels, 0xAARRGGBB, row by row (empty without a renderer).
  std::vector<std::uint32_t> pixels();
  // Frames so far that got their still bottom back from a kept copy, and the copies made.
  long frames_put_back() const;
  long copies_kept() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace fg
