// A picture's look as the back ends show it: its shape painted in code, and its label, if it has
// one, in bold across it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/catalog.hpp"
#include "platform/sdl/shape_art.hpp"

namespace fg {

class FontSet;

inline constexpr int kMaxPictureSide = 4096;  // a picture's side in pixels is cut to this

// A label's "{n}" is the frame number counted from 1.
std::string label_for(std::string_view label, int frame);

// Paints the catalogue's pictures, with the fonts of their labels opened as they are needed
// (shared with the canvas's texts).
class PictureArt {
 public:
  // `pool`: where the pictures' pixels are made (the heap without one).
  explicit PictureArt(const Catalog& catalog, PicturePool* pool = nullptr);
  ~PictureArt();
  PictureArt(const PictureArt&) = delete;
  PictureArt& operator=(const PictureArt&) = delete;

  // The pixels of one frame of the picture (its size cut to 1 .. kMaxPictureSide); null for a
  // blank picture without a label, which shows nothing.
  std::unique_ptr<ArgbImage> paint(const PictureDef& def, int frame, Painting painting = Painting::fast);
  FontSet& fonts() { return *fonts_; }

 private:
  std::unique_ptr<FontSet> fonts_;
  PicturePool* pool_;
};

}  // namespace fg
