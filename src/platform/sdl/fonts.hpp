// The DejaVu fonts, opened once at the sizes the catalogue names, and text laid out in blocks.
// Each font file is read into memory once, the first time one of its sizes is opened: the
// fonts then read their glyphs from there, not through the file a few bytes at a time.
#pragma once

#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/catalog.hpp"
#include "platform/geometry.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace fg {

class FontSet {
 public:
  explicit FontSet(const Catalog& catalog);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // The catalogue's font; null when the font files cannot be opened (texts are then not drawn).
  TTF_Font* font(FontId id);
  // A font whose lines are `line_px` high, for picture labels.
  TTF_Font* sized(int line_px, bool bold);

 private:
  TTF_Font* open(int line_px, bool bold);
  // The whole file of the regular or bold face; empty when it cannot be read.
  const std::vector<unsigned char>& file(bool bold);

  const Catalog& catalog_;
  bool ready_ = false;
  bool warned_ = false;
  std::vector<unsigned char> files_[2];            // regular, bold; outlive the fonts below
  bool read_[2] = {false, false};
  std::vector<TTF_Font*> by_id_;                   // null until first used
  std::map<std::pair<int, bool>, FontPtr> open_;   // by line height and boldness
};

// The text's lines ("#" breaks a line) in one transparent picture, each line placed by `align`
// inside the widest; null for an empty text.
SurfacePtr render_block(TTF_Font* font, std::string_view text, Colour colour, HAlign align);

}  // namespace fg
