// The object base: motion, path following, masks and the picture it shows.
#include "platform/object.hpp"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/numbers.hpp"
#include "platform/world.hpp"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define FG_SHELVED(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define FG_UNSHELVED(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define FG_SHELVED(block, size) ((void)(block), (void)(size))
#define FG_UNSHELVED(block, size) ((void)(block), (void)(size))
#endif

namespace fg {

namespace {

// The blocks of ended objects, kept by size in whole cache lines and handed to the next
// object of that size, newest first (its lines are the likeliest still in the caches). Each
// thread keeps its own (no lock), and a block may end on another thread than it was made on:
// it joins that thread's shelf. A shelf keeps at most kKeep blocks of a size; the rest, and the
// blocks of objects larger than the largest size kept, go back to the heap at once. A kept
// block is poisoned for the address sanitiser, so an object used after its end is still caught.
class Shelf {
 public:
  static constexpr std::size_t kLine = 64;
  static constexpr std::size_t kSizes = 32;  // blocks of 64 bytes to 2 KB
  static constexpr int kKeep = 4096;

  static std::size_t size_class(std::size_t size) { return (size + kLine - 1) / kLine; }

  void* take(std::size_t size) {
    const std::size_t c = size_class(size);
    if (c < kSizes && heads_[c] != nullptr) {
      Kept* block = heads_[c];
      FG_UNSHELVED(block, c * kLine);
      heads_[c] = block->next;
      --counts_[c];
      return block;
    }
    // A fresh block, rounded to its whole size so any object of its class may have it later.
    if (!armed_) arm();
    return ::operator new(c < kSizes ? c * kLine : size, std::align_val_t{kLine});
  }

  void give(void* block, std::size_t size) noexcept {
    const std::size_t c = size_class(size);
    if (c >= kSizes || closed_ || counts_[c] >= kKeep) {
      ::operator delete(block, std::align_val_t{kLine});
      return;
    }
    if (!armed_) arm();  // a block made on another thread is kept here: freed at this one's end
    Kept* kept = static_cast<Kept*>(block);
    kept->next = heads_[c];
    heads_[c] = kept;
    ++counts_[c];
    FG_SHELVED(block, c * kLine);
  }

  // At the thread's end its kept blocks go back to the heap; an object ended after that (by
  // a world that outlives the thread's own objects) gives its block straight back.
  void close() noexcept {
    closed_ = true;
    for (std::size_t c = 0; c < kSizes; ++c) {
      while (heads_[c] != nullptr) {
        Kept* block = heads_[c];
        FG_UNSHELVED(block, c * kLine);
        heads_[c] = block->next;
        ::operator delete(block, std::align_val_t{kLine});
      }
      counts_[c] = 0;
    }
  }

 private:
  struct Kept {
    Kept* next;
  };
  void arm();  // with the thread's first fresh block: closes the shelf at the thread's end

  // Plain values only: the shelf is never destroyed, so it stays usable after close().
  Kept* heads_[kSizes];
  int counts_[kSizes];
  bool closed_;
  bool armed_;
};

thread_local Shelf shelf{};  // zeroed: nothing kept, open
struct ShelfCloser {
  ~ShelfCloser() {
    if (armed) shelf.close();
  }
  bool armed = false;
};
thread_local ShelfCloser shelf_closer;

void Shelf::arm() {
  armed_ = true;
  shelf_closer.armed = true;
}

}  // namespace

void* Object::operator new(std::size_t size, std::align_val_t align) {
  if (static_cast<std::size_t>(align) > Shelf::kLine) return ::operator new(size, align);
  return shelf.take(size);
}

void Object::operator delete(void* block, std::size_t size, std::align_val_t align) noexcept {
  if (block == nullptr) return;
  if (static_cast<std::size_t>(align) > Shelf::kLine) {
    ::operator delete(block, align);
    return;
  }
  shelf.give(block, size);
}

KindName member(std::string_view family, int number) {
  std::string name(family);
  name += std::to_string(number);
  return KindName(std::move(name), std::string(family));
}

Object::Object(World& world, KindName kind)
    : catalog_(world.catalog()), alarm(world.frame_counter(), timers_running_), world_(world), kind_(std::move(kind)) {}

Object::~Object() = default;

void Object::destroy() { world_.destroy(*this); }

bool Object::is(std::string_view name) const {
  world_.kinds().check(name);
  return kind_.name == name || (!kind_.family.empty() && kind_.family == name);
}

void Object::add_overlap(std::string_view partner, std::function<void(Object&)> handler) {
  world_.kinds().check(partner);
  overlap_partners_.push_back(world_.intern(partner));
  overlap_handlers_.push_back(std::move(handler));
}

void Object::set_picture(std::string_view name) { sprite_index = world_.catalog().picture(name); }


void Object::draw_self(Canvas& canvas) const {
  if (sprite_index == kNone) return;
  const int frames = image_number();
  int frame = static_cast<int>(std::floor(image_index)) % frames;
  if (frame < 0) frame += frames;
  canvas.picture(sprite_index, frame, x, y, image_xscale, image_yscale, image_angle, image_blend,
                 image_alpha);
}

bool Object::contains_point(double px, double py) const {
  const Box b = bbox();
  if (b.empty() || px < b.left || px > b.right || py < b.top || py > b.bottom) return false;
  const PictureId mask = mask_index != kNone ? mask_index : sprite_index;
  if (catalog_.picture_def(mask).mask != Mask::ellipse) return true;
  const double rx = (b.right - b.left) / 2, ry = (b.bottom - b.top) / 2;
  if (rx <= 0 || ry <= 0) return false;
  const double dx = (px - (b.left + rx)) / rx, dy = (py - (b.top + ry)) / ry;
  return dx * dx + dy * dy <= 1;
}

// --- motion --------------------------------------------------------------------------------

namespace {

// A direction and speed as motion_set leaves them: the direction turned into 0..360, and the
// speed split along it.
struct Heading {
  double direction, hspeed, vspeed;
};

Heading heading_of(double degrees, double speed) {
  // A turn within one revolution is its own remainder (fmod is exact), so it skips the call.
  double direction = degrees >= 0 && degrees < 360 ? degrees : std::fmod(degrees, 360.0);
  if (direction < 0) direction += 360;
  const LengthDir d = lengthdir(speed, direction);
  return {direction, d.x, d.y};
}

// move_towards_point's heading by the rise, the run and the speed it was asked with, each
// kept bit for bit: a crowd that chases one point from a few places asks for the same few
// headings hundreds of times a frame, and each costs an atan2 and a sine and cosine. A
// heading is a function of those three alone, so a kept one is the one computed afresh.
class HeadingMemo {
 public:
  const Heading& towards(double dy, double dx, double speed) {
    const std::uint64_t y = std::bit_cast<std::uint64_t>(dy), x = std::bit_cast<std::uint64_t>(dx),
                        s = std::bit_cast<std::uint64_t>(speed);
    Slot& slot = slots_[(y * 0x9E3779B97F4A7C15u ^ x * 0xC2B2AE3D27D4EB4Fu ^ s * 0x165667B19E3779F9u) >> kShift];
    if (!slot.filled || slot.dy != y || slot.dx != x || slot.speed != s) {
      slot = {y, x, s, true, heading_of(direction_of(dy, dx), speed)};
    }
    return slot.heading;
  }

 private:
  static constexpr int kBits = 8;
  static constexpr int kShift = 64 - kBits;
  struct Slot {
    std::uint64_t dy = 0, dx = 0, speed = 0;
    bool filled = false;
    Heading heading{};
  };
  std::array<Slot, std::size_t{1} << kBits> slots_{};
};

thread_local HeadingMemo heading_memo;  // worlds on other threads keep their own

}  // namespace

void Object::set_speed(double s) {
  speed_ = s;
  const LengthDir d = lengthdir(s, direction_);
  hspeed_ = d.x;
  vspeed_ = d.y;
}

void Object::set_direction(double degrees) {
  const Heading h = heading_of(degrees, speed_);
  direction_ = h.direction;
  hspeed_ = h.hspeed;
  vspeed_ = h.vspeed;
}

void Object::set_hspeed(double h) {
  hspeed_ = h;
  speed_ = std::sqrt(hspeed_ * hspeed_ + vspeed_ * vspeed_);
  if (speed_ > 0) direction_ = point_direction(0, 0, hspeed_, vspeed_);
}

void Object::set_vspeed(double v) {
  vspeed_ = v;
  speed_ = std::sqrt(hspeed_ * hspeed_ + vspeed_ * vspeed_);
  if (speed_ > 0) direction_ = point_direction(0, 0, hspeed_, vspeed_);
}

void Object::motion_set(double degrees, double s) {
  speed_ = s;
  set_direction(degrees);
}

void Object::motion_add(double degrees, double s) {
  const LengthDir d = lengthdir(s, degrees);
  hspeed_ += d.x;
  vspeed_ += d.y;
  set_vspeed(vspeed_);
}

void Object::move_towards_point(double tx, double ty, double s) {
  // motion_set(point_direction(x, y, tx, ty), s), its heading remembered.
  const Heading& h = heading_memo.towards(y - ty, tx - x, s);
  speed_ = s;
  direction_ = h.direction;
  hspeed_ = h.hspeed;
  vspeed_ = h.vspeed;
}

void Object::move_fixed(int eight_direction, double s) {
  const int d = ((eight_direction % 8) + 8) % 8;
  motion_set(d * 45.0, s);
}

void Object::move_random_from(std::initializer_list<int> eight_directions, double s) {
  if (eight_directions.size() == 0) return;
  const auto pick = static_cast<std::size_t>(
      world_.random().irandom(static_cast<double>(eight_directions.size() - 1)));
  move_fixed(*(eight_directions.begin() + pick), s);
}

void Object::path_start(PathId path, double path_pixels_per_frame, PathEnd end) {
  if (path == kNone || world_.path_def(path).points.empty()) {
    path_end();
    return;
  }
  path_ = path;
  path_speed = path_pixels_per_frame;
  path_position = 0;
  path_end_action_ = end;
  // The path's first point is placed where the object stands.
  path_x0_ = x;
  path_y0_ = y;
}

void Object::path_join_nearest(PathId path, double path_pixels_per_frame, PathEnd end) {
  if (path == kNone || world_.path_def(path).points.empty()) {
    path_end();
    return;
  }
  path_ = path;
  path_speed = path_pixels_per_frame;
  path_end_action_ = end;
  const auto& first = world_.path_def(path).points.front();
  path_x0_ = first.first;
  path_y0_ = first.second;
  path_position = world_.path_nearest_position(path, x - path_x0_, y - path_y0_);
}

void Object::path_end() {
  path_ = kNone;
  path_speed = 0;
}

void Object::step_motion() {
  xprevious = x;
  yprevious = y;
  if (friction != 0 && speed_ != 0) {
    const double s = std::abs(speed_) <= friction ? 0 : speed_ - std::copysign(friction, speed_);
    set_speed(s);
  }
  if (gravity != 0) {
    const LengthDir g = lengthdir(gravity, gravity_direction);
    hspeed_ += g.x;
    vspeed_ += g.y;
    set_vspeed(vspeed_);
  }
  x += hspeed_;
  y += vspeed_;
  if (path_ != kNone) {
    const double length = world_.path_length(path_);
    if (length > 0) path_position += path_speed / length;
    bool ended = false;
    if (path_position >= 1) {
      if (path_end_action_ == PathEnd::restart) path_position -= std::floor(path_position);
      else { path_position = 1; ended = true; }
    } else if (path_position < 0) {
      path_position = 0;
    }
    const auto [px, py] = world_.path_point(path_, path_position);
    const double nx = path_x0_ + px, ny = path_y0_ + py;
    // The walker faces its way of travel along the path.
    if (nx != x || ny != y) {
      direction_ = point_direction(x, y, nx, ny);
      if (speed_ != 0) set_direction(direction_);
    }
    x = nx;
    y = ny;
    if (ended) path_end();
  }
}

bool Object::place_meeting(double at_x, double at_y, std::string_view kind) const {
  return world_.would_overlap(*this, at_x, at_y, kind);
}

double Object::distance_to_object(std::string_view kind) const {
  return world_.gap_to_nearest(*this, kind);
}

}  // namespace fg
