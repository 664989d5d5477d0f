// Fonts from the DejaVu files; a font's size is chosen so its lines are the asked height.
#include "platform/sdl/fonts.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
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

TTF_Font* FontSet::font(FontId id) {
  if (id < 0 || id >= catalog_.font_count()) id = 0;
  const auto i = static_cast<std::size_t>(id);
  if (by_id_.size() < static_cast<std::size_t>(catalog_.font_count())) {
    by_id_.resize(static_cast<std::size_t>(catalog_.font_count()), nullptr);
  }
  if (by_id_[i] == nullptr) {
    const FontDef& def = catalog_.font_def(id);
    by_id_[i] = open(def.size_px, def.bold);
  }
  return by_id_[i];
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

int block_width(TTF_Font* font, std::string_view text) {
  if (font == nullptr) return 0;
  int width = 0;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('#', start);
    const std::size_t count = end == std::string_view::npos ? std::string_view::npos : end - start;
    const std::string line(text.substr(start, count));
    // The size of the line's picture, as TTF_RenderUTF8_Blended makes it.
    int w = 0, h = 0;
    if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) width = std::max(width, w);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return width;
}

SurfacePtr render_block(TTF_Font* font, std::string_view text, Colour colour, HAlign align) {
  if (font == nullptr || text.empty()) return nullptr;
  const SDL_Color c{static_cast<Uint8>(colour_red(colour)), static_cast<Uint8>(colour_green(colour)),
                    static_cast<Uint8>(colour_blue(colour)), 255};
  std::vector<SurfacePtr> lines;
  int width = 0;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('#', start);
    const std::size_t count = end == std::string_view::npos ? std::string_view::npos : end - start;
    const std::string line(text.substr(start, count));
    SurfacePtr s(line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), c));
    if (s) width = std::max(width, s->w);
    lines.push_back(std::move(s));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (width == 0) return nullptr;
  const int step = std::max(TTF_FontLineSkip(font), TTF_FontHeight(font));
  const int height = step * static_cast<int>(lines.size());
  SurfacePtr block(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!block) return nullptr;
  SDL_FillRect(block.get(), nullptr, 0);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SDL_Surface* s = lines[i].get();
    if (s == nullptr) continue;
    const int x = align == HAlign::left ? 0 : align == HAlign::center ? (width - s->w) / 2 : width - s->w;
    SDL_Rect dst{x, step * static_cast<int>(i), s->w, s->h};
    // The lines do not overlap, so their pixels are copied as they are, edges and all.
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(s, nullptr, block.get(), &dst);
  }
  return block;
}

}  // namespace fg
