// The still layer: a frame's commands held back while they repeat the last frame's, then a kept
// copy of the pixels put back in their place.
#include "platform/sdl/still_layer.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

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

}  // namespace

StillLayer::StillLayer(SdlCanvas& canvas, SDL_Renderer* renderer, SDL_Surface* surface, const Catalog& catalog)
    : canvas_(canvas), renderer_(renderer), surface_(surface), catalog_(catalog) {}

// --- the commands ----------------------------------------------------------------------------

void StillLayer::begin_frame(const View& view, Colour clear) {
  if (in_frame_) close_frame();  // the last frame was left without its end
  in_frame_ = true;
  matching_ = true;
  parted_ = 0;
  hold_to_ = 0;
  for (const Copy& c : copies_) {
    if (c.valid) hold_to_ = std::max(hold_to_, c.point);
  }
  holding_ = hold_to_ > 0;
  add(Command{{static_cast<std::uint64_t>(Kind::begin), bits(view.left), bits(view.top), bits(view.angle), clear,
               whole(catalog_.picture_count()), whole(catalog_.font_count())}});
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
  add(Command{{static_cast<std::uint64_t>(Kind::picture), whole(pic), whole(frame), bits(x), bits(y), bits(xscale),
               bits(yscale), bits(angle), blend, bits(alpha)}});
}

void StillLayer::picture_stretched(PictureId pic, int frame, double x, double y, double width, double height,
                                   Colour blend, double alpha) {
  add(Command{{static_cast<std::uint64_t>(Kind::stretched), whole(pic), whole(frame), bits(x), bits(y), bits(width),
               bits(height), blend, bits(alpha)}});
}

void StillLayer::rectangle(double x1, double y1, double x2, double y2, Colour colour, double alpha, bool outline) {
  add(Command{{static_cast<std::uint64_t>(Kind::rectangle), bits(x1), bits(y1), bits(x2), bits(y2), colour,
               bits(alpha), outline ? 1u : 0u}});
}

void StillLayer::circle(double x, double y, double radius, Colour colour, double alpha, bool outline) {
  add(Command{{static_cast<std::uint64_t>(Kind::circle), bits(x), bits(y), bits(radius), colour, bits(alpha),
               outline ? 1u : 0u}});
}

void StillLayer::line(double x1, double y1, double x2, double y2, Colour colour, double alpha, double width) {
  add(Command{{static_cast<std::uint64_t>(Kind::line), bits(x1), bits(y1), bits(x2), bits(y2), colour, bits(alpha),
               bits(width)}});
}

void StillLayer::text(double x, double y, std::string_view text, const TextStyle& style) {
  if (!keeping()) {
    canvas_.text(x, y, text, style);
    return;
  }
  const std::size_t at = now_.texts.size();
  now_.texts.append(text);
  add(Command{{static_cast<std::uint64_t>(Kind::text), bits(x), bits(y), whole(style.font), style.colour,
               bits(style.alpha), halves(static_cast<int>(style.halign), static_cast<int>(style.valign)),
               bits(style.xscale), bits(style.yscale), bits(style.angle), at, text.size()}});
}

void StillLayer::draw(const Command& command) {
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
      canvas_.text(real(w[1]), real(w[2]), std::string_view(now_.texts).substr(w[10], w[11]), style);
      break;
    }
  }
}

// --- holding back and putting back -----------------------------------------------------------

bool StillLayer::keeping() {
  if (!in_frame_) return false;  // drawn outside a frame: passed on as it comes
  const std::size_t count = now_.commands.size();
  if (count < kMaxKept) return true;
  settle();
  if (matching_) {
    matching_ = false;
    parted_ = count;
  }
  return false;
}

bool StillLayer::same_as_last(std::size_t i) const {
  if (i >= last_.commands.size() || !(now_.commands[i] == last_.commands[i])) return false;
  const Command& c = now_.commands[i];
  // Equal words put the text at the same place in both frames.
  return c.kind() != Kind::text ||
         std::string_view(now_.texts).substr(c.words[10], c.words[11]) ==
             std::string_view(last_.texts).substr(c.words[10], c.words[11]);
}

void StillLayer::add(const Command& command) {
  if (!keeping()) {
    draw(command);
    return;
  }
  const std::size_t i = now_.commands.size();
  now_.commands.push_back(command);
  if (matching_ && !same_as_last(i)) {
    matching_ = false;
    parted_ = i;
  }
  if (holding_) {
    if (matching_) {
      if (i + 1 == hold_to_) {
        holding_ = false;
        for (const Copy& c : copies_) {
          if (c.valid && c.point == hold_to_) restore(c);
        }
      }
      return;
    }
    resolve(i);
  }
  draw(now_.commands[i]);
  keep_copies(i + 1);
}

void StillLayer::settle() {
  if (in_frame_ && holding_) resolve(now_.commands.size());
}

void StillLayer::resolve(std::size_t count) {
  // Every command before `count` is the last frame's, so each valid copy up to it shows this
  // frame's pixels too.
  holding_ = false;
  const Copy* best = nullptr;
  for (const Copy& c : copies_) {
    if (c.valid && c.point <= count && (best == nullptr || c.point > best->point)) best = &c;
  }
  std::size_t from = 0;
  if (best != nullptr) {
    restore(*best);
    from = best->point;
  }
  for (std::size_t j = from; j < count; ++j) {
    draw(now_.commands[j]);
    keep_copies(j + 1);
  }
}

void StillLayer::restore(const Copy& copy) {
  SDL_RenderFlush(renderer_);  // nothing queued may land over it
  std::memcpy(surface_->pixels, copy.pixels.data(), copy.pixels.size());
  const auto& w = now_.commands.front().words;
  canvas_.resume_frame(View{.left = real(w[1]), .top = real(w[2]), .angle = real(w[3])}, static_cast<Colour>(w[4]));
  ++restored_;
}

void StillLayer::keep_copies(std::size_t count) {
  const bool repeated = matching_ || parted_ >= count;  // the first `count` commands are the last frame's
  for (Copy& c : copies_) {
    if (c.point != count || c.fresh || (c.valid && repeated)) continue;
    SDL_RenderFlush(renderer_);
    const auto bytes = static_cast<std::size_t>(surface_->h) * static_cast<std::size_t>(surface_->pitch);
    c.pixels.resize(bytes);
    std::memcpy(c.pixels.data(), surface_->pixels, bytes);
    c.fresh = true;
    ++copies_made_;
  }
}

void StillLayer::close_frame() {
  settle();
  in_frame_ = false;
  const std::size_t common = matching_ ? now_.commands.size() : parted_;
  for (Copy& c : copies_) {
    c.valid = c.point != 0 && (c.fresh || (c.valid && c.point <= common));
    c.fresh = false;
  }
  recent_.push_back(common);
  if (recent_.size() > kRecent) recent_.erase(recent_.begin());
  choose_points();
  std::swap(now_, last_);
  now_.commands.clear();
  now_.texts.clear();
}

void StillLayer::choose_points() {
  // The points where frames parted more than once lately, the newest first: a point met once
  // (a tower placed, a screen changed) would cost a copy for nothing.
  std::array<std::size_t, kCopies> wanted{};
  std::size_t n = 0;
  for (auto p = recent_.rbegin(); p != recent_.rend() && n < kCopies; ++p) {
    if (*p < kShallowest || std::count(recent_.begin(), recent_.end(), *p) < 2 ||
        std::find(wanted.begin(), wanted.begin() + static_cast<std::ptrdiff_t>(n), *p) !=
            wanted.begin() + static_cast<std::ptrdiff_t>(n)) {
      continue;
    }
    wanted[n++] = *p;
  }
  const auto chosen = [&](std::size_t point) {
    return std::find(wanted.begin(), wanted.begin() + static_cast<std::ptrdiff_t>(n), point) !=
           wanted.begin() + static_cast<std::ptrdiff_t>(n);
  };
  for (Copy& c : copies_) {
    if (c.point != 0 && !chosen(c.point)) c = Copy{.pixels = std::move(c.pixels)};
  }
  for (std::size_t k = 0; k < n; ++k) {
    if (std::any_of(copies_.begin(), copies_.end(), [&](const Copy& c) { return c.point == wanted[k]; })) continue;
    for (Copy& c : copies_) {
      if (c.point == 0) {
        c.point = wanted[k];
        c.valid = false;
        break;
      }
    }
  }
}

}  // namespace fg
