// The world of one run: the objects in creation order with an index per kind, the rooms, the
// view, input, the frame order, questions, effects, and the services the game reaches through it.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/audio.hpp"
#include "platform/canvas.hpp"
#include "platform/catalog.hpp"
#include "platform/datetime.hpp"
#include "platform/effects.hpp"
#include "platform/ini_store.hpp"
#include "platform/input.hpp"
#include "platform/kinds.hpp"
#include "platform/masks.hpp"
#include "platform/object.hpp"
#include "platform/random.hpp"
#include "platform/services.hpp"

namespace fg {

// Everything outside the world that the game may use. The owner keeps them alive.
struct Platform {
  Catalog& catalog;
  Random& random;
  Clock& clock;
  IniStore& store;
  Audio& audio;
  WebOpener& web;
  DebugLog& log;
  SocialService& social;
  AdsService& ads;
  Settings& settings;
};

// A room is data: its size, speed, background and the objects placed in it, in order.
struct RoomDef {
  struct Placement {
    std::function<std::unique_ptr<Object>(World&)> make;
    double x = 0, y = 0;
  };
  std::string name;
  double width = View::kWidth;
  double height = View::kHeight;
  int speed = 30;          // frames a second
  int background = 0;      // the room's background by number (see World::set_backgrounds)
  Colour clear = colours::black;
  std::vector<Placement> objects;

  template <class T, class... Args>
  RoomDef& place(double px, double py, Args... args) {
    objects.push_back({[=](World& w) {
                         auto made = std::unique_ptr<Object>(new T(w, args...));
                         note_handlers<T>(*made);
                         return made;
                       },
                       px, py});
    return *this;
  }
};

// A polyline of points; a path is placed relative to where an object starts it.
struct Path {
  std::vector<std::pair<double, double>> points;
};

class World {
 public:
  explicit World(Platform platform);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Services.
  Catalog& catalog() { return p_.catalog; }
  Random& random() { return p_.random; }
  Clock& clock() { return p_.clock; }
  IniStore& store() { return p_.store; }
  Audio& audio() { return p_.audio; }
  WebOpener& web() { return p_.web; }
  DebugLog& log() { return p_.log; }
  SocialService& social() { return p_.social; }
  AdsService& ads() { return p_.ads; }
  Settings& settings() { return p_.settings; }
  Effects& effects() { return effects_; }
  // The kinds every folder registers (see platform/kinds.hpp).
  KindRegistry& kinds() { return kinds_; }
  const KindRegistry& kinds() const { return kinds_; }

  // State the game keeps beside the world, found by its type (the game's shared values).
  // A few types are attached, and per-frame handlers ask for them: a short list beats a hash.
  template <class T> void attach(T& value) {
    const std::type_index type(typeid(T));
    for (auto& [t, p] : attached_) {
      if (t == type) { p = &value; return; }
    }
    attached_.emplace_back(type, &value);
  }
  template <class T> T& get() const {
    const std::type_index type(typeid(T));
    for (const auto& [t, p] : attached_) {
      if (t == type) return *static_cast<T*>(p);
    }
    throw std::out_of_range("nothing of this type is attached to the world");
  }
  template <class T> bool has() const {
    const std::type_index type(typeid(T));
    for (const auto& [t, p] : attached_) {
      if (t == type) return true;
    }
    return false;
  }

  // Rooms.
  void add_room(RoomDef room);
  bool has_room(std::string_view name) const;
  std::vector<std::string> room_names() const;  // every room added, in order
  // Enters the first room; its objects' game-start handlers run before their room-start ones.
  void start(std::string_view first_room);
  void goto_room(std::string_view name);  // at the end of the frame
  void restart_room();                    // at the end of the frame
  void end_game() { quit_ = true; }
  bool quit_requested() const { return quit_; }
  const std::string& room_name() const { return room_.name; }
  double room_width() const { return room_.width; }
  double room_height() const { return room_.height; }
  int room_speed() const { return speed_; }
  void set_room_speed(int frames_per_second) { speed_ = frames_per_second; }
  int background() const { return background_; }
  void set_background(int number) { background_ = number; }
  void set_backgrounds(std::vector<PictureId> by_number) { backgrounds_ = std::move(by_number); }
  View& view() { return view_; }
  const View& view() const { return view_; }

  // Paths.
  PathId add_path(std::string_view name, Path path);
  PathId path(std::string_view name) const;  // kNone when unknown
  const Path& path_def(PathId id) const { return paths_[static_cast<std::size_t>(id)].second; }
  double path_length(PathId id) const;
  std::pair<double, double> path_point(PathId id, double position) const;  // relative to point 0
  // The position (0..1) of the path's point nearest to (px, py), given relative to point 0.
  double path_nearest_position(PathId id, double px, double py) const;

  // Objects. create() runs the new object's create handler at once.
  template <class T, class... Args>
  T& create(double px, double py, Args&&... args) {
    auto made = std::make_unique<T>(*this, std::forward<Args>(args)...);
    note_handlers<T>(*made);
    T& ref = *made;
    adopt(std::move(made), px, py);
    return ref;
  }
  Object& create_from(const RoomDef::Placement& placement);
  // Makes an object of a registered kind by its name: null for a kind left for later or one
  // not made by name.
  Object* make_by_name(std::string_view kind, double px, double py) { return kinds_.make(*this, kind, px, py); }
  void destroy(Object& object);
  // Destroys, or hides, every living object of a kind or family, in creation order.
  void destroy_all(std::string_view kind);
  void hide_all(std::string_view kind);
  bool exists(std::string_view kind) const;
  int count(std::string_view kind) const;
  Object* first(std::string_view kind) const;  // the oldest living one
  // A kind (or family) found once for a handler that asks about it every frame; the queries by
  // it answer as those by its name, without looking the name up each time.
  KindId query_kind(std::string_view kind) {
    kinds_.check(kind);
    return intern(kind);
  }
  bool exists(KindId kind) const { return count(kind) > 0; }
  int count(KindId kind) const { return alive_count_[static_cast<std::size_t>(kind)]; }
  Object* first(KindId kind) const;
  template <class T> T* first_as(std::string_view kind) const { return dynamic_cast<T*>(first(kind)); }
  Object* find(ObjectId id) const;             // null once destroyed
  // Runs `fn` as every living object of a kind, in creation order. Objects destroyed during
  // the walk are skipped; objects created during it are not visited.
  template <class F> void each(std::string_view kind, F&& fn) {
    const KindId k = query_id(kind);
    if (k == kNone) return;
    const auto kk = static_cast<std::size_t>(k);
    ++walking_;
    const std::size_t n = by_kind_[kk].size();
    for (std::size_t i = 0; i < n; ++i) {
      // Looked up anew each time: an object of a kind never seen before, made during the walk,
      // grows the table of kinds and moves every list in it.
      Object* o = by_kind_[kk][i];
      if (o->alive()) fn(*o);
    }
    --walking_;
  }
  // The oldest living object of a kind for which `pred` holds, null when none; the walk stops
  // there. `pred` makes and destroys nothing.
  template <class P> Object* first_where(std::string_view kind, P&& pred) const {
    const KindId k = query_id(kind);
    if (k == kNone) return nullptr;
    for (Object* o : by_kind_[static_cast<std::size_t>(k)]) {
      if (o->alive() && pred(*o)) return o;
    }
    return nullptr;
  }
  std::vector<Object*> all(std::string_view kind) const;  // a snapshot, in creation order
  Object* nearest(std::string_view kind, double px, double py) const;
  Object* nearest(KindId kind, double px, double py) const;
  double gap_to_nearest(const Object& from, std::string_view kind) const;  // large when none
  static double gap(const Object& a, const Object& b);  // between bounding boxes, 0 overlapping
  Object* overlapping_at(const Object& self, double px, double py, std::string_view kind) const;
  bool would_overlap(const Object& self, double px, double py, std::string_view kind) const {
    return overlapping_at(self, px, py, kind) != nullptr;
  }
  static bool overlaps(const Object& a, const Object& b);
  int object_count() const;  // every living object

  // Input, as delivered by a back end in view positions; handled in the next frame's input phase.
  void push_event(const InputEvent& event) { events_.push_back(event); }
  // The finger's room position: where it is on the screen, through the view as it stands now,
  // so a still finger over a scrolling view moves through the room.
  double finger_x() const { return view_.left + finger_x_; }
  double finger_y() const { return view_.top + finger_y_; }
  bool finger_down() const { return finger_down_; }
  void set_double_tap(bool on) { double_tap_ = on; }
  bool double_tap() const { return double_tap_; }

  // Questions. A message blocks the world until dismissed; a yes/no question is answered later
  // as an event with its identifier. Both are drawn as overlays above everything.
  void show_message(std::string text);
  int ask_question(std::string text);
  bool message_pending() const { return !message_.empty(); }
  bool question_pending() const { return question_id_ != 0; }
  const std::string& message_text() const { return message_; }
  const std::string& question_text() const { return question_; }
  void dismiss_message() { message_.clear(); }
  void answer_question(bool yes);  // delivered in the next input phase

  // The notice drawn above the game when saving starts failing, works again or is off (for a
  // few seconds each time); empty when none is shown.
  const std::string& save_notice() const { return save_notice_; }

  // The frame.
  void step();
  void draw(Canvas& canvas);
  long frame() const { return frame_; }
  const long* frame_counter() const { return &frame_; }

  KindId kind_id(std::string_view name) const;  // kNone when no object of it was ever made
  KindId intern(std::string_view name);

 private:
  // kind_id() for a query: a name none was made of is checked against the registry.
  KindId query_id(std::string_view name) const {
    const KindId k = kind_id(name);
    if (k == kNone) kinds_.check(name);
    return k;
  }
  void adopt(std::unique_ptr<Object> object, double px, double py);
  void run_timers();
  void run_input();
  void run_overlaps();
  void run_outside_and_animation();
  void end_frame();
  void change_room(bool game_start);
  void unlink(Object& object);
  void mark_dead_in(KindId kind);
  void free_dead();
  // The grid of a partner kind for this overlap phase, built at its first use.
  const SpatialGrid& partner_grid(KindId partner, long phase_seq);
  template <class Local, class Global>
  void dispatch_finger(unsigned local_bit, Local local, unsigned global_bit, Global global, double rx,
                       double ry);
  void dispatch_press(double rx, double ry);
  void dispatch_release(double rx, double ry);
  template <class F> void each_snapshot(F&& fn);
  bool sort_depth_order();
  void draw_overlays(Canvas& canvas);
  void watch_saves();
  void draw_save_notice(Canvas& canvas);

  Platform p_;
  Effects effects_;
  KindRegistry kinds_;
  std::vector<std::pair<std::type_index, void*>> attached_;

  std::vector<RoomDef> rooms_;
  RoomDef room_;
  std::string pending_room_;
  bool room_change_ = false;
  bool quit_ = false;
  int speed_ = 30;
  int background_ = 0;
  std::vector<PictureId> backgrounds_;
  View view_;

  std::vector<std::pair<std::string, Path>> paths_;
  std::vector<std::vector<double>> path_cumulative_;  // distance to each point

  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Object*> fingered_;  // those that answer any of the finger's handlers, in creation order
  std::vector<std::vector<Object*>> by_kind_;  // by kind and by family, in creation order
  std::vector<int> alive_count_;
  std::vector<KindId> dead_kinds_;     // the lists holding an object unlinked since the last sweep
  std::vector<bool> kind_has_dead_;  // by kind: listed in dead_kinds_
  std::vector<SpatialGrid> grids_;
  long overlap_pass_ = 0;
  std::vector<Object*> draw_order_;
  // Every living object deepest first, ties in creation order, kept between drawings; objects
  // made from creation number depth_order_from_ on join it at the next drawing.
  std::vector<Object*> depth_order_;
  std::vector<Object*> depth_merged_;  // scratch of the drawing's merge, kept between drawings
  long depth_order_from_ = 0;
  // Looked up by a view of the name, so a query makes no string.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, KindId, NameHash, std::equal_to<>> kind_ids_;
  std::unordered_map<ObjectId, Object*> by_id_;
  ObjectId next_id_ = 1;
  long next_seq_ = 0;
  long frame_ = 0;
  int walking_ = 0;
  bool any_dead_ = false;
  long first_dead_seq_ = 0;  // the oldest unlinked since the last sweep, while any_dead_

  std::vector<InputEvent> events_;
  double finger_x_ = 0, finger_y_ = 0;  // view position
  bool finger_down_ = false;
  bool double_tap_ = true;
  bool swallow_release_ = false;

  std::string message_;
  std::string question_;
  int question_id_ = 0;
  int next_question_id_ = 1;
  std::vector<std::pair<int, bool>> answers_;

  unsigned save_changes_seen_ = 0;
  std::string save_notice_;
  int save_notice_frames_ = 0;
};

// Makers for kind tables: made<T> makes T at a place, made_member<T> the member of a numbered
// family T by its number.
template <class T>
Object& made(World& w, double x, double y) { return w.create<T>(x, y); }
template <class T>
Object& made_member(World& w, int number, double x, double y) { return w.create<T>(x, y, number); }

}  // namespace fg
