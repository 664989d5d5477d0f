// The still layer: a frame's commands held back while they repeat the last frame's, then a kept
// copy of the pixels put back in their place.
#include "platform/sdl/still_layer.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>

#include <immintrin.h>

namespace fg {

namespace {

std::uint64_t bits(double value) { return std::bit_cast<std::uint64_t>(value); }
double real(std::uint64_t word) { return std::bit_cast<double>(word); }
std::uint64_t whole(long long value) { return static_cast<std::uint64_t>(value); }
int integer(std::uint64_t word) { return static_cast<int>(static_cast<std::int64_t>(word)); }
std::uint64_t halves(int low, int high) {
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(low)) |
         static_cast<std::uint64_t>(static_cast<std::uint32_t>(high)) << 32;
}
int low_half(std::uint64_t word) { return static_cast<int>(static_cast<std::uint32_t>(word)); }
int high_half(std::uint64_t word) { return static_cast<int>(static_cast<std::uint32_t>(word >> 32)); }

// A command's digest: the sum of its words each times a number of its own, and of its
// characters' hash, mixed. A word's change shows in the sum's bits from its lowest changed one
// up; the mix spreads those over the digest.
constexpr std::array<std::uint64_t, 12> kWeights{
    0x9e3779b97f4a7c15u, 0xc2b2ae3d27d4eb4fu, 0x165667b19e3779f9u, 0xd6e8feb86659fd93u,
    0xff51afd7ed558ccdu, 0xc4ceb9fe1a85ec53u, 0xa0761d6478bd642fu, 0xe7037ed1a0b428dbu,
    0x8ebc6af09c88c6e3u, 0x589965cc75374cc3u, 0x1d8e4e27c47d124fu, 0x94d049bb133111ebu};

std::uint64_t mixed(std::uint64_t sum, std::string_view text) {
  if (!text.empty()) sum += std::hash<std::string_view>{}(text) * 0xbf58476d1ce4e5b9u;
  sum = (sum ^ sum >> 31) * 0x94d049bb133111ebu;
  return sum ^ sum >> 29;
}

std::uint64_t digest(const std::array<std::uint64_t, 12>& words, std::string_view text) {
  std::uint64_t sum = 0;
  for (std::size_t k = 0; k < words.size(); ++k) sum += words[k] * kWeights[k];
  return mixed(sum, text);
}

// The same digest of a command given word by word (the words not given are 0).
template <class... W>
std::uint64_t digest_of(std::string_view text, W... words) {
  static_assert(sizeof...(W) <= kWeights.size());
  std::uint64_t sum = 0;
  std::size_t k = 0;
  ((sum += static_cast<std::uint64_t>(words) * kWeights[k++]), ...);
  return mixed(sum, text);
}

// A kept run (at least PixelCopy::kLongRun pixels) written back: eight pixels a store, four
// stores a turn, the last store overlapping the one before.
__attribute__((target("avx2"))) void fill_run_wide(std::uint32_t* row, std::uint32_t length, std::uint32_t value) {
  const __m256i v = _mm256_set1_epi32(static_cast<int>(value));
  auto* out = reinterpret_cast<__m256i*>(row);
  std::uint32_t x = 0;
  for (; x + 32 <= length; x += 32, out += 4) {
    _mm256_storeu_si256(out, v);
    _mm256_storeu_si256(out + 1, v);
    _mm256_storeu_si256(out + 2, v);
    _mm256_storeu_si256(out + 3, v);
  }
  for (; x + 8 <= length; x += 8) _mm256_storeu_si256(out++, v);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + length - 8), v);
}

const bool kWide = __builtin_cpu_supports("avx2");

}  // namespace

// --- kept pixels -----------------------------------------------------------------------------

bool PixelCopy::keep(const SDL_Surface& surface) {
  pieces_.clear();
  pixels_.clear();
  width_ = height_ = 0;
  if (surface.format == nullptr || surface.format->BytesPerPixel != 4) return false;
  width_ = surface.w;
  height_ = surface.h;
  const auto width = static_cast<std::uint32_t>(surface.w);
  // Room for every pixel at once: grown step by step, the copy would be moved and its fresh
  // memory faulted in about twice over in the frame that keeps it. Only what is written is
  // brought in.
  pixels_.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(std::max(surface.h, 0)));
  pieces_.reserve(static_cast<std::size_t>(std::max(surface.h, 0)) * 4);
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface.pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * surface.pitch);
    std::uint32_t x = 0, loose = 0;  // the pixels from `loose` to `x` belong to no run yet
    const auto flush = [&](std::uint32_t to) {
      if (loose == to) return;
      pieces_.push_back(Piece{.length = to - loose});
      pixels_.insert(pixels_.end(), row + loose, row + to);
    };
    while (x < width) {
      std::uint32_t end = x + 1;
      while (end < width && row[end] == row[x]) ++end;
      if (end - x >= static_cast<std::uint32_t>(kLongRun)) {
        flush(x);
        pieces_.push_back(Piece{.length = end - x, .value = row[x], .run = true});
        loose = end;
      }
      x = end;
    }
    flush(width);
  }
  return true;
}

void PixelCopy::put_back(SDL_Surface& surface) const {
  if (surface.w != width_ || surface.h != height_ || surface.format->BytesPerPixel != 4) return;
  const std::uint32_t* from = pixels_.data();
  auto piece = pieces_.begin();
  for (int y = 0; y < surface.h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * surface.pitch);
    for (std::uint32_t x = 0; x < static_cast<std::uint32_t>(surface.w); ++piece) {
      if (piece->run) {
        static_assert(kLongRun >= 8);
        if (kWide) {
          fill_run_wide(row + x, piece->length, piece->value);
        } else {
          std::fill_n(row + x, piece->length, piece->value);
        }
      } else {
        std::memcpy(row + x, from, std::size_t{piece->length} * 4);
        from += piece->length;
      }
      x += piece->length;
    }
  }
}

// --- the layer -------------------------------------------------------------------------------

StillLayer::StillLayer(SdlCanvas& canvas, SDL_Renderer* renderer, SDL_Surface* surface, const Catalog& catalog)
    : canvas_(canvas), renderer_(renderer), surface_(surface), catalog_(catalog) {}

// --- the commands ----------------------------------------------------------------------------

// Inlined where a command is given: a call costs as much as its work.
[[gnu::always_inline]] inline void StillLayer::see(std::uint64_t digest) {
  const std::size_t i = seen_.size();
  seen_.push_back(digest);
  if (matching_ && !(i < last_seen_.size() && digest == last_seen_[i])) {
    matching_ = false;
    parted_ = i;
  }
}

template <class... W>
bool StillLayer::pass(std::string_view text, Kind kind, W... words) {
  if (!in_frame_) return true;
  const std::size_t i = seen_.size();
  if (i >= deepest_) {
    // Past every point no copy holds a command and none is kept after it, so it is only seen;
    // past the commands kept, not even that. (Nothing is held back here: every copy lies at a
    // point; settling is only the guard of that.)
    if (holding_) settle();
    if (i < kMaxKept) {
      see(digest_of(text, kind, words...));
    } else if (matching_) {
      matching_ = false;
      parted_ = i;
    }
    return true;
  }
  add(Command{{static_cast<std::uint64_t>(kind), static_cast<std::uint64_t>(words)...}}, text);
  return false;
}

void StillLayer::begin_frame(const View& view, Colour clear) {
  if (in_frame_) close_frame();  // the last frame was left without its end
  in_frame_ = true;
  ++frame_;
  matching_ = true;
  parted_ = 0;
  holding_ = false;
  for (Copy& c : copies_) {
    c.alive = c.point != 0;
    holding_ = holding_ || c.alive;
  }
  if (pass({}, Kind::begin, bits(view.left), bits(view.top), bits(view.angle), clear,
           whole(catalog_.picture_count()), whole(catalog_.font_count()))) {
    canvas_.begin_frame(view, clear);
  }
}

void StillLayer::end_frame() {
  if (in_frame_) {
    settle();
    close_frame();
  }
  canvas_.end_frame();
}

void StillLayer::picture(PictureId pic, int frame, double x, double y, double xscale, double yscale, double angle,
                         Colour blend, double alpha) {
  if (pass({}, Kind::picture, whole(pic), whole(frame), bits(x), bits(y), bits(xscale), bits(yscale), bits(angle),
           blend, bits(alpha))) {
    canvas_.picture(pic, frame, x, y, xscale, yscale, angle, blend, alpha);
  }
}

void StillLayer::picture_stretched(PictureId pic, int frame, double x, double y, double width, double height,
                                   Colour blend, double alpha) {
  if (pass({}, Kind::stretched, whole(pic), whole(frame), bits(x), bits(y), bits(width), bits(height), blend,
           bits(alpha))) {
    canvas_.picture_stretched(pic, frame, x, y, width, height, blend, alpha);
  }
}

void StillLayer::rectangle(double x1, double y1, double x2, double y2, Colour colour, double alpha, bool outline) {
  if (pass({}, Kind::rectangle, bits(x1), bits(y1), bits(x2), bits(y2), colour, bits(alpha), outline ? 1u : 0u)) {
    canvas_.rectangle(x1, y1, x2, y2, colour, alpha, outline);
  }
}

void StillLayer::circle(double x, double y, double radius, Colour colour, double alpha, bool outline) {
  if (pass({}, Kind::circle, bits(x), bits(y), bits(radius), colour, bits(alpha), outline ? 1u : 0u)) {
    canvas_.circle(x, y, radius, colour, alpha, outline);
  }
}

void StillLayer::line(double x1, double y1, double x2, double y2, Colour colour, double alpha, double width) {
  if (pass({}, Kind::line, bits(x1), bits(y1), bits(x2), bits(y2), colour, bits(alpha), bits(width))) {
    canvas_.line(x1, y1, x2, y2, colour, alpha, width);
  }
}

void StillLayer::text(double x, double y, std::string_view text, const TextStyle& style) {
  // Its place among the frame's texts (the word before its length) is set when it is recorded.
  if (pass(text, Kind::text, bits(x), bits(y), whole(style.font), style.colour, bits(style.alpha),
           halves(static_cast<int>(style.halign), static_cast<int>(style.valign)), bits(style.xscale),
           bits(style.yscale), bits(style.angle), 0, text.size())) {
    canvas_.text(x, y, text, style);
  }
}

void StillLayer::draw(const Command& command, std::string_view text) {
  const auto& w = command.words;
  switch (command.kind()) {
    case Kind::begin:
      canvas_.begin_frame(View{.left = real(w[1]), .top = real(w[2]), .angle = real(w[3])},
                          static_cast<Colour>(w[4]));
      break;
    case Kind::picture:
      canvas_.picture(integer(w[1]), integer(w[2]), real(w[3]), real(w[4]), real(w[5]), real(w[6]), real(w[7]),
                      static_cast<Colour>(w[8]), real(w[9]));
      break;
    case Kind::stretched:
      canvas_.picture_stretched(integer(w[1]), integer(w[2]), real(w[3]), real(w[4]), real(w[5]), real(w[6]),
                                static_cast<Colour>(w[7]), real(w[8]));
      break;
    case Kind::rectangle:
      canvas_.rectangle(real(w[1]), real(w[2]), real(w[3]), real(w[4]), static_cast<Colour>(w[5]), real(w[6]),
                        w[7] != 0);
      break;
    case Kind::circle:
      canvas_.circle(real(w[1]), real(w[2]), real(w[3]), static_cast<Colour>(w[4]), real(w[5]), w[6] != 0);
      break;
    case Kind::line:
      canvas_.line(real(w[1]), real(w[2]), real(w[3]), real(w[4]), static_cast<Colour>(w[5]), real(w[6]),
                   real(w[7]));
      break;
    case Kind::text: {
      TextStyle style;
      style.font = integer(w[3]);
      style.colour = static_cast<Colour>(w[4]);
      style.alpha = real(w[5]);
      style.halign = static_cast<HAlign>(low_half(w[6]));
      style.valign = static_cast<VAlign>(high_half(w[6]));
      style.xscale = real(w[7]);
      style.yscale = real(w[8]);
      style.angle = real(w[9]);
      canvas_.text(real(w[1]), real(w[2]), text, style);
      break;
    }
  }
}

// --- holding back and putting back -----------------------------------------------------------

bool StillLayer::same(const Command& command, std::string_view text, const Record& record, std::size_t i) const {
  const Command& kept = record.commands[i];
  for (std::size_t k = 0; k < command.words.size(); ++k) {
    if (command.words[k] != kept.words[k]) return false;
  }
  // Equal words put the text at the same place in both.
  return command.kind() != Kind::text ||
         text == std::string_view(record.texts).substr(kept.words[10], kept.words[11]);
}

std::string_view StillLayer::held_text(const Command& command) const {
  return command.kind() == Kind::text ? std::string_view(now_.texts).substr(command.words[10], command.words[11])
                                      : std::string_view();
}

void StillLayer::add(Command command, std::string_view text) {
  const std::size_t i = seen_.size();
  see(digest(command.words, text));
  if (command.kind() == Kind::text) {
    command.words[10] = now_.texts.size();
    now_.texts.append(text);
  }
  now_.commands.push_back(command);
  bool deeper = false;  // a copy still fits that lies past this command
  for (Copy& c : copies_) {
    if (!c.alive || c.point <= i) continue;
    c.alive = same(command, text, c.prefix, i);
    deeper = deeper || (c.alive && c.point > i + 1);
  }
  if (holding_) {
    if (!deeper) resolve(i + 1);
    return;
  }
  draw(command, text);
  keep_copy(i + 1);
}

void StillLayer::settle() {
  if (in_frame_ && holding_) resolve(now_.commands.size());
}

void StillLayer::resolve(std::size_t count) {
  // A copy still alive at or before `count` has every one of its commands in this frame.
  holding_ = false;
  Copy* best = nullptr;
  for (Copy& c : copies_) {
    if (c.alive && c.point <= count && (best == nullptr || c.point > best->point)) best = &c;
  }
  std::size_t from = 0;
  if (best != nullptr) {
    restore(*best);
    from = best->point;
  }
  for (std::size_t j = from; j < count; ++j) {
    draw(now_.commands[j], held_text(now_.commands[j]));
    keep_copy(j + 1);
  }
}

void StillLayer::restore(Copy& copy) {
  SDL_RenderFlush(renderer_);  // nothing queued may land over it
  copy.pixels.put_back(*surface_);
  const auto& w = now_.commands.front().words;
  canvas_.resume_frame(View{.left = real(w[1]), .top = real(w[2]), .angle = real(w[3])}, static_cast<Colour>(w[4]));
  copy.used = frame_;
  ++restored_;
}

void StillLayer::keep_copy(std::size_t count) {
  if (std::find(points_.begin(), points_.end(), count) == points_.end()) return;
  Copy* slot = nullptr;
  for (Copy& c : copies_) {
    if (c.alive && c.point == count) return;  // kept already
    if (slot == nullptr || c.point == 0 || (slot->point != 0 && c.used < slot->used)) slot = &c;
  }
  SDL_RenderFlush(renderer_);
  if (!slot->pixels.keep(*surface_)) {
    slot->point = 0;  // the slot's old copy is gone too
    slot->alive = false;
    return;
  }
  slot->point = count;
  slot->prefix.commands.assign(now_.commands.begin(), now_.commands.begin() + static_cast<std::ptrdiff_t>(count));
  slot->prefix.texts = now_.texts;
  slot->alive = true;
  slot->used = frame_;
  ++copies_made_;
}

void StillLayer::close_frame() {
  settle();
  in_frame_ = false;
  recent_.push_back(matching_ ? seen_.size() : parted_);
  if (recent_.size() > kRecent) recent_.erase(recent_.begin());
  choose_points();
  std::swap(seen_, last_seen_);
  seen_.clear();
  now_.commands.clear();
  now_.texts.clear();
}

void StillLayer::choose_points() {
  // The points where frames parted more than once lately, the newest first; then, where a copy
  // is left over, the point where the last frame parted even if met once. That one may be a
  // point met once for good (a tower placed, a screen changed) and cost a copy for nothing, but
  // waiting for it to come again would leave the first frames of a new scene, most often the
  // slowest, drawn whole one more frame each time a point is learned.
  points_.fill(0);
  std::size_t n = 0;
  const auto take = [&](std::size_t point) {
    if (point >= kShallowest && std::find(points_.begin(), points_.end(), point) == points_.end()) {
      points_[n++] = point;
    }
  };
  for (auto p = recent_.rbegin(); p != recent_.rend() && n < kCopies; ++p) {
    if (std::count(recent_.begin(), recent_.end(), *p) >= 2) take(*p);
  }
  if (n < kCopies && !recent_.empty()) take(recent_.back());
  deepest_ = *std::max_element(points_.begin(), points_.end());
  // Copies at a point no longer chosen are let go (their buffers stay for the next).
  for (Copy& c : copies_) {
    if (c.point != 0 && std::find(points_.begin(), points_.end(), c.point) == points_.end()) {
      c.point = 0;
      c.alive = false;
    }
  }
}

}  // namespace fg
