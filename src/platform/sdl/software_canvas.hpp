// An 800 x 480 canvas drawn by SDL's software renderer into memory: for screenshots and for
// timing a frame's drawing. Needs no display.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/canvas.hpp"
#include "platform/catalog.hpp"

namespace fg {

class SoftwareCanvas {
 public:
  explicit SoftwareCanvas(const Catalog& catalog);
  ~SoftwareCanvas();
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  bool ok() const;   // false when the renderer could not be made; drawing then does nothing
  Canvas& canvas();
  void finish();     // runs every queued drawing command, so the pixels are complete
  bool save_png(const std::filesystem::path& png);  // finishes first

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace fg
