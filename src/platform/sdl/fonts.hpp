// The DejaVu fonts, opened once at the sizes the catalogue names, and text laid out in blocks.
// Each font file is mapped into memory once, the first time one of its sizes is opened: the
// fonts then read their glyphs from there, not through the file a few bytes at a time, and only
// the parts of the file they read are brought in (no copy of the whole file is made).
//
// Texts are made as masks (`FontSet::mask`): each weight's face is opened once, each size of it
// keeps the glyphs it has hinted and rendered, and a text is shaped once, its glyphs' coverage
// laid out exactly as SDL_ttf's blended rendering lays it (the same shaping, positions, bounds
// and glyph bitmaps), whatever colour it is then given. SDL_ttf's own fonts stay as the
// reference and for what the masks do not make themselves (a glyph that is not a grey outline).
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/catalog.hpp"
#include "platform/geometry.hpp"
#include "platform/sdl/picture_pool.hpp"
#include "platform/sdl/sdl_handles.hpp"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_face_t;
struct hb_buffer_t;
struct hb_font_funcs_t;

namespace fg {

// A text's picture as render_block makes it, apart from its colour: the coverage of its glyphs
// (the alpha of every pixel) and the rectangles of its lines (their pixels carry the colour, the
// rest of the block is clear black).
struct TextMask {
  int width = 0, height = 0;
  std::vector<std::uint8_t> coverage;  // width * height, row after row
  std::vector<SDL_Rect> lines;         // inside the block
};

// One size of a face, with the glyphs it has loaded, and a face's FreeType sizes (fonts.cpp).
class GlyphFace;
class FaceSizes;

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

  // The text as render_block makes it with the catalogue's font (`font(id)`), as a mask; false
  // (and `out` empty) when that makes no picture.
  bool mask(FontId id, std::string_view text, HAlign align, TextMask& out);
  // The same in the labels' face whose lines are `line_px` high (`sized(line_px, bold)`).
  bool mask_sized(int line_px, bool bold, std::string_view text, HAlign align, TextMask& out);

  // What a face of our own made of a text: its picture, none, or nothing, as it is not made
  // the same way there (SDL_ttf makes it).
  enum class Made { picture, none, not_here };

 private:
  // The face of that weight and line height; null when the fonts cannot be opened this way.
  GlyphFace* glyph_face(int line_px, bool bold);
  // `text` made in `face`; not_here when the face cannot make it the same way (SDL_ttf must).
  Made face_mask(GlyphFace* face, std::string_view text, HAlign align, TextMask& out);
  bool open_faces();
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

  bool faces_tried_ = false;
  bool face_tried_[2] = {false, false};
  std::unique_ptr<FaceSizes> sizes_[2];            // each face's FreeType sizes
  FT_LibraryRec_* library_ = nullptr;
  FT_FaceRec_* faces_[2] = {nullptr, nullptr};     // regular, bold, over files_
  hb_face_t* shaping_[2] = {nullptr, nullptr};     // their tables, shared by every size
  hb_font_funcs_t* funcs_ = nullptr;               // glyphs and advances from a GlyphFace
  hb_buffer_t* buffer_ = nullptr;                  // reused for every line
  std::map<std::pair<int, bool>, std::unique_ptr<GlyphFace>> glyph_faces_;  // by line height, boldness
  std::vector<GlyphFace*> glyph_by_id_;            // the catalogue's fonts; null until first used
};

// The mask of what render_block makes with SDL_ttf's `font`; false when it makes no picture.
bool ttf_mask(TTF_Font* font, std::string_view text, HAlign align, TextMask& out);

// The pixels render_block makes of the text the mask was made from, in `colour`. With `memory`,
// they are made there (reset to the block's size in its pool) and the surface only points at
// them: `memory` must then outlive it.
SurfacePtr coloured(const TextMask& mask, Colour colour, PoolArray<std::uint32_t>* memory = nullptr);

// The text's lines ("#" breaks a line) in one transparent picture, each line placed by `align`
// inside the widest; null for an empty text.
SurfacePtr render_block(TTF_Font* font, std::string_view text, Colour colour, HAlign align);

}  // namespace fg
