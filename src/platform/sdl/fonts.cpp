// Fonts from the DejaVu files; a font's size is chosen so its lines are the asked height.
#include "platform/sdl/fonts.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <new>
#include <string>
#include <vector>

namespace fg {

namespace {

#ifndef FLOCKGATE_FONT_DIR
#define FLOCKGATE_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

std::string font_path(bool bold) {
  return std::string(FLOCKGATE_FONT_DIR) + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
}

}  // namespace

FontSet::FontSet(const Catalog& catalog) : catalog_(catalog) {
  // SDL_ttf counts its users, so the window and the screenshots may each hold it.
  ready_ = TTF_Init() == 0;
  if (!ready_) std::fprintf(stderr, "flockgate: fonts unavailable: %s\n", TTF_GetError());
}

FontSet::~FontSet() {
  // Every font is closed before the library.
  open_.clear();
  for (FontPtr& font : labels_) font.reset();
  if (ready_) TTF_Quit();
  // The sizes before their faces, the faces before the library; all before the files.
  glyph_faces_.clear();
  for (auto& sizes : sizes_) sizes.reset();
  if (buffer_ != nullptr) hb_buffer_destroy(buffer_);
  if (funcs_ != nullptr) hb_font_funcs_destroy(funcs_);
  for (hb_face_t* face : shaping_) {
    if (face != nullptr) hb_face_destroy(face);
  }
  for (FT_Face face : faces_) {
    if (face != nullptr) FT_Done_Face(face);
  }
  if (library_ != nullptr) FT_Done_FreeType(library_);
}

FontSet::Mapped::~Mapped() {
  if (size > 0) ::munmap(data, size);
}

const FontSet::Mapped& FontSet::file(bool bold) {
  Mapped& file = files_[bold ? 1 : 0];
  if (read_[bold ? 1 : 0]) return file;
  read_[bold ? 1 : 0] = true;
  const int fd = ::open(font_path(bold).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return file;
  struct stat about {};
  if (::fstat(fd, &about) == 0 && S_ISREG(about.st_mode) && about.st_size > 0 && about.st_size < (off_t{1} << 30)) {
    void* at = ::mmap(nullptr, static_cast<std::size_t>(about.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (at != MAP_FAILED) {
      file.data = at;
      file.size = static_cast<std::size_t>(about.st_size);
    }
  }
  ::close(fd);
  return file;
}

namespace {

// The point size that makes the font's lines `line_px` high, the font being set to `line_px`
// points (as it is opened).
int points_for(TTF_Font* font, int line_px) {
  const int height = TTF_FontHeight(font);
  if (height > 0 && height != line_px) {
    return std::max(1, static_cast<int>(std::lround(double(line_px) * line_px / height)));
  }
  return line_px;
}

}  // namespace

FontPtr FontSet::load(int line_px, bool bold, int* set_to) {
  const Mapped& data = file(bold);
  SDL_RWops* in = data.size == 0 ? nullptr : SDL_RWFromConstMem(data.data, static_cast<int>(data.size));
  // The font closes `in` itself, even when it cannot be opened.
  FontPtr font(in == nullptr ? nullptr : TTF_OpenFontRW(in, 1, line_px));
  if (!font) {
    if (!warned_) {
      std::fprintf(stderr, "flockgate: cannot open %s: %s\n", font_path(bold).c_str(), TTF_GetError());
    }
    warned_ = true;
    return nullptr;
  }
  const int points = points_for(font.get(), line_px);
  if (points != line_px) TTF_SetFontSize(font.get(), points);
  if (set_to != nullptr) *set_to = points;
  return font;
}

TTF_Font* FontSet::open(int line_px, bool bold) {
  if (!ready_) return nullptr;
  line_px = std::clamp(line_px, 4, 400);
  const auto key = std::make_pair(line_px, bold);
  if (auto it = open_.find(key); it != open_.end()) return it->second.get();
  return (open_[key] = load(line_px, bold)).get();
}

namespace {

// The entry of `table` for the catalogue's font `id` (the default font for an unknown id), made
// by `make` from the font's row the first time.
template <class T, class Make>
T* of_font(const Catalog& catalog, std::vector<T*>& table, FontId id, Make make) {
  if (id < 0 || id >= catalog.font_count()) id = 0;
  const auto i = static_cast<std::size_t>(id);
  if (table.size() < static_cast<std::size_t>(catalog.font_count())) {
    table.resize(static_cast<std::size_t>(catalog.font_count()), nullptr);
  }
  if (table[i] == nullptr) table[i] = make(catalog.font_def(id));
  return table[i];
}

}  // namespace

TTF_Font* FontSet::font(FontId id) {
  return of_font(catalog_, by_id_, id, [&](const FontDef& def) { return open(def.size_px, def.bold); });
}

TTF_Font* FontSet::sized(int line_px, bool bold, bool fresh) {
  if (fresh) return open(line_px, bold);
  if (!ready_) return nullptr;
  line_px = std::clamp(line_px, 4, 400);
  const int b = bold ? 1 : 0;
  FontPtr& font = labels_[b];
  auto [points, first] = points_.try_emplace(std::make_pair(line_px, bold), 0);
  if (!font) {
    font = load(line_px, bold, &label_points_[b]);
    if (!font) {
      points_.erase(points);
      return nullptr;
    }
    if (first) points->second = label_points_[b];
  } else if (first) {
    // Found as a font opened at `line_px` finds it.
    if (TTF_SetFontSize(font.get(), line_px) != 0) {
      points_.erase(points);
      label_points_[b] = 0;  // not known: set again next time
      return nullptr;
    }
    label_points_[b] = line_px;
    points->second = points_for(font.get(), line_px);
  }
  if (label_points_[b] != points->second) {
    const bool set = TTF_SetFontSize(font.get(), points->second) == 0;
    label_points_[b] = set ? points->second : 0;
    if (!set) return nullptr;
  }
  return font.get();
}

// --- texts made from faces of our own --------------------------------------------------------

namespace {

// 26.6 fixed point to whole pixels, rounded as SDL_ttf rounds them.
constexpr int ft_floor(long x) { return static_cast<int>((x & -64) / 64); }
constexpr int ft_ceil(long x) { return ft_floor(x + 63); }

// SDL_ttf loads a glyph with its normal hinting, and with colour for its blended rendering.
constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL | FT_LOAD_COLOR;
// HarfBuzz's FreeType functions load glyphs with the same hinting, without colour.
constexpr FT_Int32 kShapingFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL;

// The charmap SDL_ttf chooses: UCS-4 first, then the other Unicode and symbol maps.
void choose_charmap(FT_Face face) {
  FT_CharMap found = nullptr;
  for (int i = 0; i < face->num_charmaps && found == nullptr; ++i) {
    const FT_CharMap map = face->charmaps[i];
    if (map->platform_id == 3 && map->encoding_id == 10) found = map;
  }
  for (int i = 0; i < face->num_charmaps && found == nullptr; ++i) {
    const FT_CharMap map = face->charmaps[i];
    if ((map->platform_id == 3 && (map->encoding_id == 1 || map->encoding_id == 0)) ||
        (map->platform_id == 2 && map->encoding_id == 1) || map->platform_id == 0) {
      found = map;
    }
  }
  if (found != nullptr) FT_Set_Charmap(face, found);
}

}  // namespace

// The FreeType sizes of one face, each set to a point size, one of them the face's active size.
// A size set to another point size runs the font's size program (about 290 k instructions) at
// its next glyph; the texts and labels of a frame go back and forth between a few sizes, so the
// two used last stay set. (A size of its own for every point size would run the program twice
// before its first glyph, and the font program once.)
class FaceSizes {
 public:
  explicit FaceSizes(FT_Face face) : face_(face) { slots_[0].size = face->size; }
  // A size set to `points` made the active one: one already so, else the one used longest ago,
  // set now. False when FreeType cannot (nothing is then known to be set).
  bool activate(int points) {
    ++clock_;
    Slot* pick = nullptr;
    for (Slot& slot : slots_) {
      if (slot.size != nullptr && slot.points == points) pick = &slot;
    }
    if (pick == nullptr) {
      pick = &slots_[0];
      for (Slot& slot : slots_) {
        if (slot.used < pick->used) pick = &slot;
      }
      if (pick->size == nullptr && FT_New_Size(face_, &pick->size) != 0) {
        pick->size = nullptr;
        pick = &slots_[0];
      }
      if (!make_active(*pick)) return false;
      if (!set(points)) return false;
    } else if (!make_active(*pick)) {
      return false;
    }
    pick->used = clock_;
    return true;
  }
  // Sets the active size (the last activated) to `points` instead; false when FreeType cannot.
  bool set(int points) {
    active_->points = 0;
    if (FT_Set_Char_Size(face_, 0, FT_F26Dot6{points} * 64, 0, 0) != 0) return false;
    active_->points = points;
    return true;
  }

 private:
  static constexpr int kSlots = 2;
  struct Slot {
    FT_Size size = nullptr;  // freed with the face
    int points = 0;          // 0: not known
    unsigned used = 0;
  };
  bool make_active(Slot& slot) {
    active_ = &slot;
    if (face_->size == slot.size) return true;
    if (FT_Activate_Size(slot.size) == 0) return true;
    slot.points = 0;
    return false;
  }
  FT_Face face_;
  Slot slots_[kSlots];
  Slot* active_ = &slots_[0];
  unsigned clock_ = 0;
};

// One line's picture as TTF_RenderUTF8_Blended makes it, its alpha only (w == 0: none made).
struct LineCoverage {
  int w = 0, h = 0;
  std::vector<std::uint8_t> alpha;  // w * h
};

class GlyphFace {
 public:
  struct Glyph {
    bool loaded = false;  // false: FreeType could not load it
    bool drawn = false;   // its bitmap was made
    bool other = false;   // not an outline rendered in grey: left to SDL_ttf
    long advance = 0;     // 26.6
    long bearing_x = 0, bearing_y = 0, width = 0, height = 0;  // its metrics, 26.6
    int sz_left = 0, sz_top = 0, sz_width = 0, sz_rows = 0;    // the box a line is sized by
    int left = 0, top = 0, cols = 0, rows = 0;                 // the bitmap's place and size
    std::vector<std::uint8_t> bits;                            // cols * rows
  };

  // `sizes`: the face's FreeType sizes, shared by every line height made of it.
  GlyphFace(FT_Face face, FaceSizes& sizes) : face_(face), sizes_(sizes) {
    symbol_ = face->charmap != nullptr && face->charmap->encoding == FT_ENCODING_MS_SYMBOL;
    glyph_count_ = static_cast<std::size_t>(std::max<FT_Long>(face->num_glyphs, 0));
    slots_.resize((glyph_count_ + kSlotBlock - 1) / kSlotBlock);
  }
  ~GlyphFace() {
    if (font_ != nullptr) hb_font_destroy(font_);
  }
  GlyphFace(const GlyphFace&) = delete;
  GlyphFace& operator=(const GlyphFace&) = delete;

  // The face at the point size whose lines are `line_px` high, as FontSet::load sets SDL_ttf's
  // font; null when FreeType cannot make the size.
  static std::unique_ptr<GlyphFace> open(FT_Face face, FaceSizes& sizes, hb_face_t* shaping, hb_font_funcs_t* funcs,
                                         int line_px);

  int step() const { return std::max(lineskip_, height_); }
  // The glyph, loaded, hinted and rendered the first time it is asked for.
  const Glyph& glyph(hb_codepoint_t index);
  // One line of text (no "#"), as SDL_ttf lays it out and renders it.
  FontSet::Made line(std::string_view text, hb_buffer_t* buffer, LineCoverage& out);

  // HarfBuzz's questions, answered as its FreeType functions answer them.
  static hb_font_funcs_t* make_funcs();

 private:
  struct Place {
    const Glyph* glyph;
    int x, y;  // 26.6
  };

  // Makes the face's active size one set to this point size (see FaceSizes).
  bool at_size();

  FT_Face face_;
  FaceSizes& sizes_;
  int points_ = 0;
  bool unset_ = false;  // the face could not be set to this size: SDL_ttf makes its texts
  hb_font_t* font_ = nullptr;
  bool symbol_ = false;
  int ascent_ = 0, height_ = 0, lineskip_ = 0;
  // By glyph index: its place in glyphs_, -1 until loaded; in blocks of kSlotBlock indices, a
  // block made when one of its glyphs is first asked for (a face has thousands of glyphs, a
  // size's texts use a few dozen, mostly from one or two blocks).
  static constexpr std::size_t kSlotBlock = 256;
  std::size_t glyph_count_ = 0;
  std::vector<std::unique_ptr<int[]>> slots_;
  std::deque<Glyph> glyphs_;  // stay where they are as more are loaded
  std::vector<Place> places_;
};

std::unique_ptr<GlyphFace> GlyphFace::open(FT_Face face, FaceSizes& sizes, hb_face_t* shaping, hb_font_funcs_t* funcs,
                                           int line_px) {
  if (!FT_IS_SCALABLE(face)) return nullptr;
  auto made = std::make_unique<GlyphFace>(face, sizes);
  // Setting a size only works out its metrics; the font's size program runs at the next glyph.
  auto set = [&](int points) {
    if (!sizes.set(points)) return false;
    made->points_ = points;
    return true;
  };
  auto metric = [&](FT_Long value) { return ft_ceil(FT_MulFix(value, face->size->metrics.y_scale)); };
  // As FontSet::load: opened at `line_px` points, then set so its lines are `line_px` high (a
  // size that cannot be set leaves the first, as TTF_SetFontSize's failure does).
  if (!sizes.activate(line_px)) return nullptr;
  made->points_ = line_px;
  const int first_height = metric(face->ascender - face->descender);
  if (first_height > 0 && first_height != line_px) {
    const int points = std::max(1, static_cast<int>(std::lround(double(line_px) * line_px / first_height)));
    if (points != line_px && !set(points) && !set(line_px)) return nullptr;
  }
  made->ascent_ = metric(face->ascender);
  made->height_ = metric(face->ascender - face->descender);
  made->lineskip_ = metric(face->height);
  made->font_ = hb_font_create(shaping);
  const auto scale = [&](FT_Fixed s) {
    return static_cast<int>((static_cast<std::uint64_t>(s) * static_cast<std::uint64_t>(face->units_per_EM) + (1u << 15)) >> 16);
  };
  hb_font_set_scale(made->font_, scale(face->size->metrics.x_scale), scale(face->size->metrics.y_scale));
  hb_font_set_funcs(made->font_, funcs, made.get(), nullptr);  // the font holds a reference of its own
  return made;
}

bool GlyphFace::at_size() {
  if (sizes_.activate(points_)) return true;
  unset_ = true;
  return false;
}

const GlyphFace::Glyph& GlyphFace::glyph(hb_codepoint_t index) {
  static const Glyph kMissing{};
  if (index >= glyph_count_) return kMissing;
  std::unique_ptr<int[]>& block = slots_[index / kSlotBlock];
  if (!block) {
    block = std::make_unique_for_overwrite<int[]>(kSlotBlock);
    std::fill_n(block.get(), kSlotBlock, -1);
  }
  int& slot = block[index % kSlotBlock];
  if (slot >= 0) return glyphs_[static_cast<std::size_t>(slot)];
  if (!at_size()) return kMissing;
  slot = static_cast<int>(glyphs_.size());
  Glyph& g = glyphs_.emplace_back();
  if (FT_Load_Glyph(face_, index, kLoadFlags) != 0) return g;
  const FT_GlyphSlot s = face_->glyph;
  g.loaded = true;
  g.advance = s->advance.x;
  g.bearing_x = s->metrics.horiBearingX;
  g.bearing_y = s->metrics.horiBearingY;
  g.width = s->metrics.width;
  g.height = s->metrics.height;
  g.sz_left = s->bitmap_left;
  g.sz_top = s->bitmap_top;
  g.sz_rows = static_cast<int>(s->bitmap.rows);
  g.sz_width = static_cast<int>(s->bitmap.width);
  if (g.sz_left == 0 && g.sz_top == 0 && g.sz_rows == 0 && g.sz_width == 0) {
    // An older FreeType leaves the box empty until rendering: SDL_ttf then takes the metrics.
    const int minx = ft_floor(g.bearing_x), maxx = ft_ceil(g.bearing_x + g.width);
    const int maxy = ft_floor(g.bearing_y), miny = maxy - ft_ceil(g.height);
    g.sz_left = minx;
    g.sz_top = maxy;
    g.sz_rows = maxy - miny;
    g.sz_width = maxx - minx;
  }
  if (s->format != FT_GLYPH_FORMAT_OUTLINE) {
    g.other = true;
    return g;
  }
  if (FT_Render_Glyph(s, FT_RENDER_MODE_NORMAL) != 0) return g;
  const FT_Bitmap& b = s->bitmap;
  g.left = s->bitmap_left;
  g.top = s->bitmap_top;
  g.cols = static_cast<int>(b.width);
  g.rows = g.cols == 0 ? 0 : static_cast<int>(b.rows);
  if (g.rows > 0 && b.pixel_mode != FT_PIXEL_MODE_GRAY) {
    g.other = true;
    return g;
  }
  g.bits.resize(static_cast<std::size_t>(g.cols) * static_cast<std::size_t>(g.rows));
  for (int r = 0; r < g.rows; ++r) {
    std::memcpy(g.bits.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(g.cols),
                b.buffer + static_cast<std::ptrdiff_t>(r) * b.pitch, static_cast<std::size_t>(g.cols));
  }
  g.drawn = true;
  return g;
}

FontSet::Made GlyphFace::line(std::string_view text, hb_buffer_t* buffer, LineCoverage& out) {
  out.w = out.h = 0;
  out.alpha.clear();
  // SDL_ttf reads the line as a C string.
  text = text.substr(0, text.find('\0'));
  if (text.empty()) return FontSet::Made::none;
  hb_buffer_clear_contents(buffer);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, HB_SCRIPT_UNKNOWN);
  const int length = static_cast<int>(std::min<std::size_t>(text.size(), 0x7FFFFFFF));
  hb_buffer_add_utf8(buffer, text.data(), length, 0, length);
  hb_shape(font_, buffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
  // Each glyph's place and the line's bounds, as TTF_SizeUTF8 finds them.
  places_.clear();
  int x = 0, y = 0;
  int minx = 0, maxx = 0, miny = 0, maxy = height_;
  for (unsigned i = 0; i < count; ++i) {
    const Glyph& g = glyph(info[i].codepoint);
    if (unset_) return FontSet::Made::not_here;
    if (!g.loaded) return FontSet::Made::none;
    if (g.other) return FontSet::Made::not_here;
    const int px = x + pos[i].x_offset, py = y + ascent_ * 64 - pos[i].y_offset;
    x += pos[i].x_advance;
    y += pos[i].y_advance;
    places_.push_back({&g, px, py});
    const int bx = ft_floor(px) + g.sz_left, by = ft_floor(py) - g.sz_top;
    minx = std::min(minx, bx);
    maxx = std::max(maxx, bx + g.sz_width);
    miny = std::min(miny, by);
    maxy = std::max(maxy, by + g.sz_rows);
  }
  maxx = std::max(maxx, ft_floor(x));
  const int w = maxx - minx, h = maxy - miny;
  if (w <= 0 || h <= 0) return FontSet::Made::none;
  // SDL_ttf's surface, its rows padded, must stay under 2 GB.
  const std::int64_t pitch = ((std::int64_t{w} + 15) * 4 + 15) & ~std::int64_t{15};
  if (std::int64_t{h} * pitch + 23 > std::int64_t{0x7FFFFFFF}) return FontSet::Made::none;
  const int xstart = minx < 0 ? -minx : 0, ystart = miny < 0 ? -miny : 0;
  out.w = w;
  out.h = h;
  out.alpha.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  // The glyphs' coverage laid over each other by OR, each cut to the line, as SDL_ttf's blit does.
  for (const Place& p : places_) {
    const Glyph& g = *p.glyph;
    if (!g.drawn) {
      out = LineCoverage{};
      return FontSet::Made::none;
    }
    const int gx = xstart + ft_floor(p.x) + g.left, gy = ystart + ft_floor(p.y) - g.top;
    const int c0 = std::max(0, -gx), c1 = std::min(g.cols, w - gx);
    const int r0 = std::max(0, -gy), r1 = std::min(g.rows, h - gy);
    for (int r = r0; r < r1; ++r) {
      const std::uint8_t* from = g.bits.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(g.cols);
      std::uint8_t* to = out.alpha.data() + static_cast<std::size_t>(gy + r) * static_cast<std::size_t>(w) + gx;
      for (int c = c0; c < c1; ++c) to[c] |= from[c];
    }
  }
  return FontSet::Made::picture;
}

namespace {

GlyphFace& face_of(void* data) { return *static_cast<GlyphFace*>(data); }

}  // namespace

hb_font_funcs_t* GlyphFace::make_funcs() {
  hb_font_funcs_t* funcs = hb_font_funcs_create();
  hb_font_funcs_set_font_h_extents_func(
      funcs,
      [](hb_font_t*, void* data, hb_font_extents_t* extents, void*) -> hb_bool_t {
        GlyphFace& f = face_of(data);
        const FT_Face face = f.face_;
        if (!f.at_size()) return false;
        const FT_Fixed scale = face->size->metrics.y_scale;
        extents->ascender = static_cast<hb_position_t>(FT_MulFix(face->ascender, scale));
        extents->descender = static_cast<hb_position_t>(FT_MulFix(face->descender, scale));
        extents->line_gap = static_cast<hb_position_t>(FT_MulFix(face->height, scale)) -
                            (extents->ascender - extents->descender);
        return true;
      },
      nullptr, nullptr);
  hb_font_funcs_set_nominal_glyph_func(
      funcs,
      [](hb_font_t*, void* data, hb_codepoint_t unicode, hb_codepoint_t* glyph, void*) -> hb_bool_t {
        const GlyphFace& f = face_of(data);
        FT_UInt g = FT_Get_Char_Index(f.face_, unicode);
        // A symbol font's U+F000..F0FF stand for U+0000..00FF.
        if (g == 0 && f.symbol_ && unicode <= 0xFFu) g = FT_Get_Char_Index(f.face_, 0xF000u + unicode);
        if (g == 0) return false;
        *glyph = g;
        return true;
      },
      nullptr, nullptr);
  hb_font_funcs_set_variation_glyph_func(
      funcs,
      [](hb_font_t*, void* data, hb_codepoint_t unicode, hb_codepoint_t selector, hb_codepoint_t* glyph,
         void*) -> hb_bool_t {
        const FT_UInt g = FT_Face_GetCharVariantIndex(face_of(data).face_, unicode, selector);
        if (g == 0) return false;
        *glyph = g;
        return true;
      },
      nullptr, nullptr);
  hb_font_funcs_set_glyph_h_advances_func(
      funcs,
      [](hb_font_t*, void* data, unsigned count, const hb_codepoint_t* glyph, unsigned glyph_stride,
         hb_position_t* advance, unsigned advance_stride, void*) {
        GlyphFace& f = face_of(data);
        for (unsigned i = 0; i < count; ++i) {
          // FreeType's hinted advance in 16.16, rounded back to 26.6 (0 for a glyph it cannot load).
          const Glyph& g = f.glyph(*glyph);
          const FT_Fixed v = g.loaded ? g.advance * 1024 : 0;
          *advance = static_cast<hb_position_t>((v + (1 << 9)) >> 10);
          glyph = reinterpret_cast<const hb_codepoint_t*>(reinterpret_cast<const char*>(glyph) + glyph_stride);
          advance = reinterpret_cast<hb_position_t*>(reinterpret_cast<char*>(advance) + advance_stride);
        }
      },
      nullptr, nullptr);
  hb_font_funcs_set_glyph_h_kerning_func(
      funcs,
      [](hb_font_t*, void* data, hb_codepoint_t left, hb_codepoint_t right, void*) -> hb_position_t {
        GlyphFace& f = face_of(data);
        FT_Vector kerning{};
        if (!f.at_size() || FT_Get_Kerning(f.face_, left, right, FT_KERNING_UNFITTED, &kerning) != 0) return 0;
        return static_cast<hb_position_t>(kerning.x);
      },
      nullptr, nullptr);
  hb_font_funcs_set_glyph_extents_func(
      funcs,
      [](hb_font_t*, void* data, hb_codepoint_t index, hb_glyph_extents_t* extents, void*) -> hb_bool_t {
        const Glyph& g = face_of(data).glyph(index);
        if (!g.loaded) return false;
        extents->x_bearing = static_cast<hb_position_t>(g.bearing_x);
        extents->y_bearing = static_cast<hb_position_t>(g.bearing_y);
        extents->width = static_cast<hb_position_t>(g.width);
        extents->height = static_cast<hb_position_t>(-g.height);
        return true;
      },
      nullptr, nullptr);
  hb_font_funcs_set_glyph_contour_point_func(
      funcs,
      [](hb_font_t*, void* data, hb_codepoint_t index, unsigned point, hb_position_t* x, hb_position_t* y,
         void*) -> hb_bool_t {
        // Rare (an anchor on an outline's point): the glyph is loaded again for its points.
        GlyphFace& f = face_of(data);
        const FT_Face face = f.face_;
        if (!f.at_size() || FT_Load_Glyph(face, index, kShapingFlags) != 0) return false;
        if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return false;
        if (point >= static_cast<unsigned>(face->glyph->outline.n_points)) return false;
        *x = static_cast<hb_position_t>(face->glyph->outline.points[point].x);
        *y = static_cast<hb_position_t>(face->glyph->outline.points[point].y);
        return true;
      },
      nullptr, nullptr);
  hb_font_funcs_make_immutable(funcs);
  return funcs;
}

namespace {

// Lays the lines one under the other, each placed by `align` inside the widest, as render_block
// blits them: a later line's rectangle replaces what an earlier one left there.
bool lay_out(const std::vector<LineCoverage>& lines, int step, HAlign align, TextMask& out) {
  out = TextMask{};
  int width = 0;
  for (const LineCoverage& line : lines) width = std::max(width, line.w);
  if (width == 0 || step <= 0) return false;
  const std::int64_t height = std::int64_t{step} * static_cast<std::int64_t>(lines.size());
  // A block past what a surface's size holds makes no picture (render_block's would fail).
  if (height * width > std::int64_t{0x7FFFFFFF} / 4) return false;
  out.width = width;
  out.height = static_cast<int>(height);
  out.coverage.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const LineCoverage& line = lines[i];
    if (line.w == 0) continue;
    const int x = align == HAlign::left ? 0 : align == HAlign::center ? (width - line.w) / 2 : width - line.w;
    const int y0 = step * static_cast<int>(i), y1 = std::min(y0 + line.h, out.height);
    if (y1 <= y0) continue;
    out.lines.push_back(SDL_Rect{x, y0, line.w, y1 - y0});
    for (int y = y0; y < y1; ++y) {
      std::memcpy(out.coverage.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x,
                  line.alpha.data() + static_cast<std::size_t>(y - y0) * static_cast<std::size_t>(line.w),
                  static_cast<std::size_t>(line.w));
    }
  }
  return true;
}

// The text's lines ("#" breaks a line), each as `make` makes it.
template <class Make>
bool each_line(std::string_view text, Make make) {
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('#', start);
    const std::size_t count = end == std::string_view::npos ? std::string_view::npos : end - start;
    if (!make(text.substr(start, count))) return false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

}  // namespace

bool FontSet::open_faces() {
  if (!faces_tried_) {
    faces_tried_ = true;
    if (FT_Init_FreeType(&library_) != 0) {
      library_ = nullptr;
    } else {
      funcs_ = GlyphFace::make_funcs();
      buffer_ = hb_buffer_create();
    }
  }
  return library_ != nullptr && buffer_ != nullptr && hb_buffer_allocation_successful(buffer_);
}

GlyphFace* FontSet::glyph_face(int line_px, bool bold) {
  if (!ready_) return nullptr;
  line_px = std::clamp(line_px, 4, 400);
  const auto key = std::make_pair(line_px, bold);
  if (auto it = glyph_faces_.find(key); it != glyph_faces_.end()) return it->second.get();
  std::unique_ptr<GlyphFace>& made = glyph_faces_[key];  // a size that cannot be made is remembered too
  if (!open_faces()) return nullptr;
  const int b = bold ? 1 : 0;
  if (faces_[b] == nullptr && !face_tried_[b]) {
    face_tried_[b] = true;
    const Mapped& data = file(bold);
    FT_Face face = nullptr;
    if (data.size > 0 && FT_New_Memory_Face(library_, static_cast<const FT_Byte*>(data.data),
                                            static_cast<FT_Long>(data.size), 0, &face) == 0) {
      choose_charmap(face);
      faces_[b] = face;
      sizes_[b] = std::make_unique<FaceSizes>(face);
      shaping_[b] = hb_ft_face_create_referenced(face);
    }
  }
  if (faces_[b] == nullptr) return nullptr;
  made = GlyphFace::open(faces_[b], *sizes_[b], shaping_[b], funcs_, line_px);
  return made.get();
}

FontSet::Made FontSet::face_mask(GlyphFace* face, std::string_view text, HAlign align, TextMask& out) {
  out = TextMask{};
  if (face == nullptr) return Made::not_here;
  std::vector<LineCoverage> lines;
  bool elsewhere = false;
  each_line(text, [&](std::string_view line) {
    LineCoverage& made = lines.emplace_back();
    if (line.empty()) return true;
    elsewhere = face->line(line, buffer_, made) == Made::not_here;
    return !elsewhere;
  });
  if (elsewhere) return Made::not_here;
  return lay_out(lines, face->step(), align, out) ? Made::picture : Made::none;
}

bool FontSet::mask(FontId id, std::string_view text, HAlign align, TextMask& out) {
  GlyphFace* face =
      of_font(catalog_, glyph_by_id_, id, [&](const FontDef& def) { return glyph_face(def.size_px, def.bold); });
  switch (face_mask(face, text, align, out)) {
    case Made::picture: return true;
    case Made::none: return false;
    case Made::not_here: break;
  }
  return ttf_mask(font(id), text, align, out);
}

bool FontSet::mask_sized(int line_px, bool bold, std::string_view text, HAlign align, TextMask& out) {
  switch (face_mask(glyph_face(line_px, bold), text, align, out)) {
    case Made::picture: return true;
    case Made::none: return false;
    case Made::not_here: break;
  }
  return ttf_mask(sized(line_px, bold), text, align, out);
}

bool ttf_mask(TTF_Font* font, std::string_view text, HAlign align, TextMask& out) {
  out = TextMask{};
  if (font == nullptr || text.empty()) return false;
  std::vector<LineCoverage> lines;
  each_line(text, [&](std::string_view part) {
    LineCoverage& made = lines.emplace_back();
    const std::string line(part);
    SurfacePtr s(line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!s || s->format->format != SDL_PIXELFORMAT_ARGB8888) return true;
    made.w = s->w;
    made.h = s->h;
    made.alpha.resize(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
    for (int y = 0; y < s->h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < s->w; ++x) made.alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(s->w) + x] = static_cast<std::uint8_t>(row[x] >> 24);
    }
    return true;
  });
  return lay_out(lines, std::max(TTF_FontLineSkip(font), TTF_FontHeight(font)), align, out);
}

}  // namespace fg
