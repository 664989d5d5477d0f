// The base of every object kind: position, picture, motion, path, twelve timers and empty
// handlers that kinds override. It knows no game kind.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/canvas.hpp"
#include "platform/catalog.hpp"
#include "platform/geometry.hpp"
#include "platform/masks.hpp"

namespace fg {

class World;
using KindId = int;
using ObjectId = long;
using PathId = int;

// The name an object registers under, and the family it belongs to (empty for none): the grid
// cell twelve is {"gridobj12", "gridobj"}, so a query for either finds it.
struct KindName {
  KindName(const char* n) : name(n) {}  // NOLINT: a plain kind is named by its string
  KindName(std::string n) : name(std::move(n)) {}  // NOLINT
  KindName(std::string n, std::string f) : name(std::move(n)), family(std::move(f)) {}
  std::string name;
  std::string family;
};
// A member of a numbered family: member("gridobj", 12) is {"gridobj12", "gridobj"}.
KindName member(std::string_view family, int number);

// Twelve frame-counting timers holding reals. A timer above 0 loses 1 each frame and its
// handler runs when it reaches 0 or below; a timer set during a frame starts counting the next
// frame; 0 stops it.
class Alarms {
 public:
  static constexpr int kCount = 12;
  class Ref {
   public:
    Ref& operator=(double v) { owner_.set(index_, v); return *this; }
    Ref& operator+=(double v) { owner_.set(index_, owner_.slots_[index_].value + v); return *this; }
    Ref& operator-=(double v) { owner_.set(index_, owner_.slots_[index_].value - v); return *this; }
    operator double() const { return owner_.slots_[index_].value; }  // NOLINT: reads as a number
   private:
    friend class Alarms;
    Ref(Alarms& owner, int index) : owner_(owner), index_(index) {}
    Alarms& owner_;
    int index_;
  };
  // `running` holds a bit for each timer above 0; the object keeps it with its first fields.
  Alarms(const long* frame, unsigned& running) : running_(running), frame_(frame) {}
  Ref operator[](int i) { return Ref(*this, checked(i)); }
  double operator[](int i) const { return slots_[checked(i)].value; }

 private:
  friend class World;
  static int checked(int i) { return i < 0 ? 0 : (i >= kCount ? kCount - 1 : i); }
  void set(int i, double v) {
    slots_[i].value = v;
    slots_[i].set_frame = *frame_;
    if (v > 0) running_ |= 1u << i;
    else running_ &= ~(1u << i);
  }
  // A timer's value beside the frame it was last set in: a running timer's turn reads both.
  struct Slot {
    double value = 0;
    long set_frame = 0;
  };
  unsigned& running_;  // a bit for each timer above 0, so idle objects cost nothing
  const long* frame_;
  std::array<Slot, kCount> slots_{};
};

// What the world's walks over every object read each frame comes first, and an object starts
// on a cache line of its own: the first line holds whether it lives, its creation number, its
// place, scales and pictures; the second its animation and motion; the third its running
// timers and overlap handlers, then the mask it was last given (its keys and box first).
// Hundreds of objects are walked several times a frame, so each walk touches a line or two of
// each, the same lines.
class alignas(64) Object {
  friend class World;
  // How far the mask's box reaches from the object's place, each a product of the picture's
  // size and a scale (a negative scale mirrors the box).
  struct Reach {
    double left = 0, right = 0, up = 0, down = 0;
  };
  // The mask where it stood when last asked (see current_mask), and what it was made from.
  struct MaskMemo {
    std::uint64_t x = 0, y = 0, xscale = 0, yscale = 0;  // their bits
    PictureId mask = kNone, sprite = kNone;
    bool made = false;
    // What the box takes from the picture and the scales while they stay the same, so a mask
    // that only moved is made without the catalogue.
    bool takes_part = false, ellipse = false;
    MaskShape shape;  // its box first, beside the keys: the outside check reads only those
    Reach reach;
  };
  bool alive_ = true;
  bool outside_ = false;
  std::uint16_t handlers_ = 0xFFFF;  // the handlers it answers (see note_handlers)
  PathId path_ = kNone;
  long seq_ = 0;  // creation order

 public:
  Object(World& world, KindName kind);
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  // An object's block comes from the blocks of its size that ended objects left (see
  // object.cpp): a battle makes and ends hundreds of shots and damage numbers a second, and
  // each aligned block from the heap costs a search of its own.
  static void* operator new(std::size_t size, std::align_val_t align);
  static void operator delete(void* block, std::size_t size, std::align_val_t align) noexcept;

  // Identity.
  World& world() const { return world_; }
  const std::string& kind() const { return kind_.name; }
  const std::string& family() const { return kind_.family; }
  ObjectId id() const { return id_; }
  bool alive() const { return alive_; }
  long creation_seq() const { return seq_; }  // creation order across the run
  bool is(std::string_view name) const;  // this kind or its family
  void destroy();  // its destroy handler runs at once; it leaves every query at once

  // Handlers, empty unless a kind overrides them.
  virtual void on_create() {}
  virtual void on_step() {}
  virtual void on_alarm(int index) {}
  virtual void on_draw(Canvas& canvas) { draw_self(canvas); }
  virtual void on_destroy() {}
  virtual void on_outside_room() {}
  virtual void on_animation_end() {}
  virtual void on_game_start() {}
  virtual void on_room_start() {}
  virtual void on_press() {}     // the finger went down over this object
  virtual void on_hold() {}      // each frame the finger is down over this object
  virtual void on_release() {}   // the finger came up over this object
  virtual void on_global_press() {}
  virtual void on_global_hold() {}
  virtual void on_global_release() {}
  virtual void on_key_press(int key) {}
  virtual void on_back_key() {}
  virtual void on_question_answer(int question, bool yes) {}

  // Position and look.
  double x = 0, y = 0;
  double image_xscale = 1;
  double image_yscale = 1;
  PictureId sprite_index = kNone;
  PictureId mask_index = kNone;  // kNone: the picture's own mask
  double image_index = 0;
  double image_speed = 1;
  double xprevious = 0, yprevious = 0;
  double friction = 0;  // motion (see below)
  double gravity = 0;

 private:
  double hspeed_ = 0, vspeed_ = 0;
  const Catalog& catalog_;  // the world's, kept for the boxes every phase asks for
  unsigned timers_running_ = 0;  // the timers' bits (see Alarms)
  // Each overlap handler's partner kind, and beside them the handlers: the phase reads every
  // partner of an object (most have none alive) and only a few handlers.
  std::vector<KindId> overlap_partners_;
  std::vector<std::function<void(Object&)>> overlap_handlers_;
  mutable MaskMemo mask_memo_;  // beside the overlaps, which ask for it

 public:
  Alarms alarm;
  bool visible = true;
  bool persistent = false;  // lives through room changes
  double depth = 0;         // deeper (larger) draws first
  double xstart = 0, ystart = 0;
  double image_angle = 0;
  Colour image_blend = colours::white;
  double image_alpha = 1;

  void set_picture(std::string_view name);  // by its catalogue name; unknown names show nothing
  int image_number() const;                 // frames of the picture (1 without one)
  void draw_self(Canvas& canvas) const;
  Box bbox() const;                         // the mask's bounding box in room units
  Box bbox_at(double at_x, double at_y) const;
  bool contains_point(double px, double py) const;  // by the mask; hidden objects count too

  // Motion. Speed and direction stay in step with the horizontal and vertical speeds.
  double speed() const { return speed_; }
  double direction() const { return direction_; }
  double hspeed() const { return hspeed_; }
  double vspeed() const { return vspeed_; }
  void set_speed(double s);
  void set_direction(double degrees);
  void set_hspeed(double h);
  void set_vspeed(double v);
  void motion_set(double degrees, double s);
  void motion_add(double degrees, double s);
  void move_towards_point(double tx, double ty, double s);
  // One of the eight directions by index, 0 right, 1 up-right, 2 up .. 7 down-right.
  void move_fixed(int eight_direction, double s);
  void move_random_from(std::initializer_list<int> eight_directions, double s);
  void reverse_horizontal() { set_hspeed(-hspeed_); }
  void reverse_vertical() { set_vspeed(-vspeed_); }
  void jump_to(double nx, double ny) { x = nx; y = ny; }
  double gravity_direction = 270;  // of `gravity`, kept with `friction` above

  // Path following: a polyline placed relative to where the object starts it.
  enum class PathEnd { stop, restart };
  void path_start(PathId path, double path_pixels_per_frame, PathEnd end = PathEnd::stop);
  // Joins a path where it lies in the room (not moved to the object) at the point of it nearest
  // to the object, and follows it from there; the object steps onto it in the next motion.
  void path_join_nearest(PathId path, double path_pixels_per_frame, PathEnd end = PathEnd::stop);
  void path_end();
  bool on_path() const { return path_ != kNone; }
  PathId path_index() const { return path_; }
  double path_speed = 0;     // pixels per frame along the path; may be changed or set to 0
  double path_position = 0;  // 0 at the start .. 1 at the end; may be set

  // Convenience queries through the world.
  bool place_meeting(double at_x, double at_y, std::string_view kind) const;
  double distance_to_object(std::string_view kind) const;  // gap to the nearest of a kind

 protected:
  // Registers a handler that runs each frame once for every overlapping object of the partner
  // kind (or family), with that object as the argument.
  template <class Self>
  void on_overlap(std::string_view partner, void (Self::*handler)(Object&)) {
    add_overlap(partner, [this, handler](Object& other) { (static_cast<Self*>(this)->*handler)(other); });
  }
  void add_overlap(std::string_view partner, std::function<void(Object&)> handler);

 private:
  template <class T> friend void note_handlers(Object& object);
  // The finger's handlers and the per-frame ones a kind overrides, a bit each; an object of a
  // kind not noted answers them all.
  enum Handler : std::uint16_t {
    kPress = 1,
    kHold = 2,
    kRelease = 4,
    kGlobalPress = 8,
    kGlobalHold = 16,
    kGlobalRelease = 32,
    kFinger = 63,
    kStep = 64,
    kAnimationEnd = 128,
  };
  void step_motion();
  Reach reach() const;  // of a mask that takes part
  static Box box_from(double at_x, double at_y, const Reach& r);

  World& world_;
  KindName kind_;
  KindId kind_id_ = kNone;
  KindId family_id_ = kNone;
  ObjectId id_ = 0;
  double speed_ = 0, direction_ = 0;
  PathEnd path_end_action_ = PathEnd::stop;
  double path_x0_ = 0, path_y0_ = 0;  // where the path's first point was placed
  friend const MaskShape& current_mask(const Object& object);
  friend const MaskShape& remake_mask(const Object& object);
};

// Notes which of the finger's handlers and per-frame handlers kind T overrides (directly or
// through a base between), so a press, hold or release is tested only against objects that
// answer it, and a step or an animation's end is called only on them: the others' handlers
// are empty, and calling them (or testing whether the finger is over them) changes nothing.
template <class T> void note_handlers(Object& object) {
  using Empty = void (Object::*)();
  std::uint16_t h = 0;
  if constexpr (!std::is_same_v<decltype(&T::on_press), Empty>) h |= Object::kPress;
  if constexpr (!std::is_same_v<decltype(&T::on_hold), Empty>) h |= Object::kHold;
  if constexpr (!std::is_same_v<decltype(&T::on_release), Empty>) h |= Object::kRelease;
  if constexpr (!std::is_same_v<decltype(&T::on_global_press), Empty>) h |= Object::kGlobalPress;
  if constexpr (!std::is_same_v<decltype(&T::on_global_hold), Empty>) h |= Object::kGlobalHold;
  if constexpr (!std::is_same_v<decltype(&T::on_global_release), Empty>) h |= Object::kGlobalRelease;
  if constexpr (!std::is_same_v<decltype(&T::on_step), Empty>) h |= Object::kStep;
  if constexpr (!std::is_same_v<decltype(&T::on_animation_end), Empty>) h |= Object::kAnimationEnd;
  object.handlers_ = h;
}

inline int Object::image_number() const {
  if (sprite_index == kNone) return 1;
  return std::max(1, catalog_.picture_def(sprite_index).frames);
}

inline Object::Reach Object::reach() const {
  const PictureDef& def = catalog_.picture_def(mask_index != kNone ? mask_index : sprite_index);
  return Reach{def.origin_x * image_xscale, (def.width - def.origin_x) * image_xscale,
               def.origin_y * image_yscale, (def.height - def.origin_y) * image_yscale};
}

inline Box Object::box_from(double at_x, double at_y, const Reach& r) {
  // A negative scale mirrors the picture about its origin.
  double x1 = at_x - r.left;
  double x2 = at_x + r.right;
  double y1 = at_y - r.up;
  double y2 = at_y + r.down;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  return Box{x1, y1, x2, y2};
}

inline Box Object::bbox_at(double at_x, double at_y) const {
  const PictureId mask = mask_index != kNone ? mask_index : sprite_index;
  if (mask == kNone) return Box{at_x, at_y, at_x - 1, at_y - 1};  // empty: takes no part
  if (catalog_.picture_def(mask).mask == Mask::none) return Box{at_x, at_y, at_x - 1, at_y - 1};
  return box_from(at_x, at_y, reach());
}

inline Box Object::bbox() const { return bbox_at(x, y); }

// mask_of() where the object stands now. It is remembered with the place, scales and pictures
// it was made from, so an object met by many partners in a frame has it made once; a change to
// any of them makes it anew. Compared bit for bit, so whatever the values (a NaN included) a
// kept mask is the one mask_of() would make.
const MaskShape& remake_mask(const Object& object);
inline const MaskShape& current_mask(const Object& object) {
  const Object::MaskMemo& memo = object.mask_memo_;
  const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
  const std::uint64_t moved = (bits(object.x) ^ memo.x) | (bits(object.y) ^ memo.y) |
                              (bits(object.image_xscale) ^ memo.xscale) | (bits(object.image_yscale) ^ memo.yscale);
  if (moved == 0 && memo.made && memo.mask == object.mask_index && memo.sprite == object.sprite_index) {
    return memo.shape;
  }
  return remake_mask(object);
}

inline Stance stance_of(const Object& o) { return {o.x, o.y, o.image_xscale, o.image_yscale}; }

inline bool SpatialGrid::unchanged(int entry) const {
  const Stood& s = stood_[static_cast<std::size_t>(entry)];
  return same_stance(stance_of(*s.object), s.stance);
}

}  // namespace fg
