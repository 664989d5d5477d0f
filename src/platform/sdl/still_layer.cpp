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
  ++frame_;
  matching_ = true;
  parted_ = 0;
  holding_ = false;
  for (Copy& c : copies_) {
    c.alive = c.point != 0;
    holding_ = holding_ || c.alive;
  }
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

bool StillLayer::same(const Record& record, std::size_t i) const {
  const Command& c = now_.commands[i];
  if (!(c == record.commands[i])) return false;
  // Equal words put the text at the same place in both.
  return c.kind() != Kind::text || std::string_view(now_.texts).substr(c.words[10], c.words[11]) ==
                                       std::string_view(record.texts).substr(c.words[10], c.words[11]);
}

void StillLayer::add(const Command& command) {
  if (!keeping()) {
    draw(command);
    return;
  }
  const std::size_t i = now_.commands.size();
  now_.commands.push_back(command);
  if (matching_ && !(i < last_.commands.size() && same(last_, i))) {
    matching_ = false;
    parted_ = i;
  }
  bool deeper = false;  // a copy still fits that lies past this command
  for (Copy& c : copies_) {
    if (!c.alive || c.point <= i) continue;
    c.alive = same(c.prefix, i);
    deeper = deeper || (c.alive && c.point > i + 1);
  }
  if (holding_) {
    if (!deeper) resolve(i + 1);
    return;
  }
  draw(now_.commands[i]);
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
    draw(now_.commands[j]);
    keep_copy(j + 1);
  }
}

void StillLayer::restore(Copy& copy) {
  SDL_RenderFlush(renderer_);  // nothing queued may land over it
  std::memcpy(surface_->pixels, copy.pixels.data(), copy.pixels.size());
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
  const auto bytes = static_cast<std::size_t>(surface_->h) * static_cast<std::size_t>(surface_->pitch);
  slot->pixels.resize(bytes);
  std::memcpy(slot->pixels.data(), surface_->pixels, bytes);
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
  recent_.push_back(matching_ ? now_.commands.size() : parted_);
  if (recent_.size() > kRecent) recent_.erase(recent_.begin());
  choose_points();
  std::swap(now_, last_);
  now_.commands.clear();
  now_.texts.clear();
}

void StillLayer::choose_points() {
  // The points where frames parted more than once lately, the newest first: a point met once
  // (a tower placed, a screen changed) would cost a copy for nothing.
  points_.fill(0);
  std::size_t n = 0;
  for (auto p = recent_.rbegin(); p != recent_.rend() && n < kCopies; ++p) {
    if (*p < kShallowest || std::count(recent_.begin(), recent_.end(), *p) < 2 ||
        std::find(points_.begin(), points_.end(), *p) != points_.end()) {
      continue;
    }
    points_[n++] = *p;
  }
  // Copies at a point no longer chosen are let go (their buffers stay for the next).
  for (Copy& c : copies_) {
    if (c.point != 0 && std::find(points_.begin(), points_.end(), c.point) == points_.end()) {
      c.point = 0;
      c.alive = false;
    }
  }
}

}  // namespace fg
