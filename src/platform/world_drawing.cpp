// The world's drawing: the draw list kept in depth order, each object drawn, then the world's own
// overlays (messages, questions and the save notice) over the game.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "platform/world.hpp"
#include "platform/world_overlays.hpp"

namespace fg {

using namespace overlays;

void World::draw(Canvas& canvas) {
  canvas.begin_frame(view_, room_.clear);
  if (background_ >= 0 && background_ < static_cast<int>(backgrounds_.size()) &&
      backgrounds_[static_cast<std::size_t>(background_)] != kNone) {
    canvas.picture_stretched(backgrounds_[static_cast<std::size_t>(background_)], 0, 0, 0,
                             room_.width, room_.height, colours::white, 1);
  }
  effects_.draw(canvas, false);
  draw_order_.clear();
  if (sort_depth_order()) {
    for (Object* o : depth_order_) {
      if (o->alive_ && o->visible) draw_order_.push_back(o);
    }
  } else {
    for (const auto& o : objects_) {
      if (o->alive_ && o->visible) draw_order_.push_back(o.get());
    }
    std::stable_sort(draw_order_.begin(), draw_order_.end(),
                     [](const Object* a, const Object* b) { return a->depth > b->depth; });
  }
  // An object's drawing pushes the next one's fields out of the near caches (the screen's
  // pixels pass through them): they are asked for before it draws.
  const std::size_t n = draw_order_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i + 1 < n) {
      const auto* next = reinterpret_cast<const char*>(draw_order_[i + 1]);
      __builtin_prefetch(next);
      __builtin_prefetch(next + 64);
      __builtin_prefetch(next + 128);
    }
    Object* o = draw_order_[i];
    if (o->alive_) o->on_draw(canvas);
  }
  effects_.draw(canvas, true);
  draw_overlays(canvas);
  draw_save_notice(canvas);
  canvas.end_frame();
}

// Puts the kept list back in order: deepest first, ties in creation order, which is what a
// stable sort by depth of the objects in creation order gives. From one drawing to the next few
// kept objects change depth, so an insertion sort moves little; a list far out of order takes
// the general sort. The objects new since the last drawing are sorted among themselves and
// merged in (inserted one by one, each would move past half the list). The order is total (a
// depth, then the creation number), so every way of sorting gives the same list. A depth that
// is not a number orders nothing: then it answers false and the drawing stable-sorts its
// objects by depth as it always did.
bool World::sort_depth_order() {
  const std::size_t kept = depth_order_.size();
  std::size_t first_new = objects_.size();
  while (first_new > 0 && objects_[first_new - 1]->seq_ >= depth_order_from_) --first_new;
  for (std::size_t i = first_new; i < objects_.size(); ++i) {
    if (objects_[i]->alive_) depth_order_.push_back(objects_[i].get());
  }
  depth_order_from_ = next_seq_;
  const bool any_nan = std::any_of(depth_order_.begin(), depth_order_.end(),
                                   [](const Object* o) { return std::isnan(o->depth); });
  if (any_nan) return false;
  const auto before = [](const Object* a, const Object* b) {
    return a->depth > b->depth || (a->depth == b->depth && a->seq_ < b->seq_);
  };
  const auto sort = [&](std::vector<Object*>::iterator from, std::vector<Object*>::iterator to) {
    const auto n = static_cast<std::size_t>(to - from);
    const std::size_t budget = 8 * n + 64;  // moves before the general sort is cheaper
    std::size_t moves = 0;
    for (auto i = from + (n > 0 ? 1 : 0); i < to; ++i) {
      Object* o = *i;
      auto j = i;
      while (j > from && before(o, *(j - 1))) {
        *j = *(j - 1);
        --j;
      }
      *j = o;
      moves += static_cast<std::size_t>(i - j);
      if (moves > budget) {
        std::sort(from, to, before);
        return;
      }
    }
  };
  const auto split = depth_order_.begin() + static_cast<std::ptrdiff_t>(kept);
  sort(depth_order_.begin(), split);
  sort(split, depth_order_.end());
  if (kept > 0 && split != depth_order_.end() && before(*split, *(split - 1))) {
    depth_merged_.clear();
    depth_merged_.reserve(depth_order_.size());
    std::merge(depth_order_.begin(), split, split, depth_order_.end(), std::back_inserter(depth_merged_), before);
    depth_order_.swap(depth_merged_);
  }
  return true;
}

namespace {
// A long message is broken at blanks into lines that fit the overlay's panel; the text's own
// "#" breaks stay.
std::string wrap_for_panel(const std::string& text) {
  constexpr std::size_t kLineChars = 60;
  std::string out;
  std::size_t line = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t blank = text.find_first_of(" #", i);
    const std::size_t end = blank == std::string::npos ? text.size() : blank;
    const std::size_t word = end - i;
    if (line > 0 && line + 1 + word > kLineChars) {
      out += '#';
      line = 0;
    } else if (line > 0) {
      out += ' ';
      ++line;
    }
    out.append(text, i, word);
    line += word;
    if (end < text.size() && text[end] == '#') {
      out += '#';
      line = 0;
    }
    i = end + 1;
  }
  return out;
}
}  // namespace

void World::draw_overlays(Canvas& canvas) {
  if (!message_pending() && !question_pending()) return;
  const double ox = view_.left, oy = view_.top;
  auto box = [&](const Box& b, Colour c, double alpha, bool outline) {
    canvas.rectangle(ox + b.left, oy + b.top, ox + b.right, oy + b.bottom, c, alpha, outline);
  };
  TextStyle style;
  style.font = p_.catalog.font("default");
  style.halign = HAlign::center;
  style.valign = VAlign::middle;
  box(Box{0, 0, View::kWidth, View::kHeight}, colours::black, 0.5, false);
  box(kOverlayPanel, colours::dark_grey, 0.95, false);
  box(kOverlayPanel, colours::white, 1, true);
  const std::string text = wrap_for_panel(message_pending() ? message_ : question_);
  canvas.text(ox + 400, oy + 205, text, style);
  auto button = [&](const Box& b, std::string_view label) {
    box(b, colours::grey, 1, false);
    box(b, colours::white, 1, true);
    canvas.text(ox + (b.left + b.right) / 2, oy + (b.top + b.bottom) / 2, label, style);
  };
  if (message_pending()) {
    button(kOkButton, "OK");
  } else {
    button(kYesButton, "Yes");
    button(kNoButton, "No");
  }
}

void World::draw_save_notice(Canvas& canvas) {
  if (save_notice_.empty()) return;
  const Box& b = kSaveNoticeBand;
  const double ox = view_.left, oy = view_.top;
  canvas.rectangle(ox + b.left, oy + b.top, ox + b.right, oy + b.bottom, colours::dark_grey, 0.9,
                   false);
  canvas.rectangle(ox + b.left, oy + b.top, ox + b.right, oy + b.bottom, colours::white, 1, true);
  TextStyle style;
  style.font = p_.catalog.font("default");
  style.halign = HAlign::center;
  style.valign = VAlign::middle;
  canvas.text(ox + (b.left + b.right) / 2, oy + (b.top + b.bottom) / 2, save_notice_, style);
}

}  // namespace fg
