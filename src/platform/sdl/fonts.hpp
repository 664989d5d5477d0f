// The DejaVu fonts, opened once at the sizes the catalogue names, and text laid out in blocks.
// Each font file is mapped into memory once, the first time one of its sizes is opened: the
// fonts then read their glyphs from there, not through the file a few bytes at a time, and only
// the parts of the file they read are brought in (no copy of the whole file is made).
#pragma once

#include <cstddef>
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
  // A font whose lines are `line_px` high, for picture labels: one font of each weight, set to
  // that size until the next call (opening a font, and shaping its first text, costs far more
  // than setting its size). `fresh`: a font of its own for each size, kept open, as the
  // catalogue's fonts are (the same glyphs: the reference the shared one is checked against).
  TTF_Font* sized(int line_px, bool bold, bool fresh = false);

 private:
  TTF_Font* open(int line_px, bool bold);
  // A new font from the file, set so its lines are `line_px` high (`set_to`: the point size it
  // was set to); null when it cannot be opened.
  FontPtr load(int line_px, bool bold, int* set_to = nullptr);
  // A font file mapped read-only (size 0: it could not be).
  struct Mapped {
    Mapped() = default;
    Mapped(const Mapped&) = delete;
    Mapped& operator=(const Mapped&) = delete;
    ~Mapped();
    void* data = nullptr;
    std::size_t size = 0;
  };
  // The whole file of the regular or bold face.
  const Mapped& file(bool bold);

  const Catalog& catalog_;
  bool ready_ = false;
  bool warned_ = false;
  Mapped files_[2];                                // regular, bold; outlive the fonts below
  bool read_[2] = {false, false};
  std::vector<TTF_Font*> by_id_;                   // null until first used
  std::map<std::pair<int, bool>, FontPtr> open_;   // by line height and boldness
  FontPtr labels_[2];                              // the labels' regular and bold font
  std::map<std::pair<int, bool>, int> points_;     // a label line height's point size, by boldness
  int label_points_[2] = {0, 0};                   // each label font's size now
};

// The width of the picture render_block makes of the text (0 when it makes none), found
// without drawing a glyph.
int block_width(TTF_Font* font, std::string_view text);

// The text's lines ("#" breaks a line) in one transparent picture, each line placed by `align`
// inside the widest; null for an empty text.
SurfacePtr render_block(TTF_Font* font, std::string_view text, Colour colour, HAlign align);

}  // namespace fg
