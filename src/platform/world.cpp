// The world: object storage and queries, rooms, input dispatch and the frame order (its drawing
// is in world_drawing.cpp).
#include "platform/world.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/masks.hpp"
#include "platform/world_overlays.hpp"

namespace fg {

using namespace overlays;

namespace {
// The walks over every object read a line or two of each, found through a pointer; the lines
// of the object a few places ahead are asked for while this one is handled.
constexpr std::size_t kFetchAhead = 6;
// `n` is the walk's count, taken at its start (the list only grows during a walk).
template <std::size_t... Lines>
void fetch_ahead(const std::vector<std::unique_ptr<Object>>& objects, std::size_t i, std::size_t n) {
  if (i + kFetchAhead >= n) return;
  const char* o = reinterpret_cast<const char*>(objects[i + kFetchAhead].get());
  (__builtin_prefetch(o + Lines * 64), ...);
}

// The save notice is shown for five seconds.
constexpr int kSaveNoticeFrames = 150;
constexpr std::string_view kSavingFails = "Saving failed: the game keeps trying";
constexpr std::string_view kSavingWorks = "Saving works again";
constexpr std::string_view kSavingOff = "The save cannot be read: this game is not saved";
}  // namespace

World::World(Platform platform) : p_(platform) {}

World::~World() {
  // Objects end with the world; their destroy handlers do not run.
  objects_.clear();
}

// --- kinds -----------------------------------------------------------------------------------

KindId World::kind_id(std::string_view name) const {
  auto it = kind_ids_.find(name);
  return it == kind_ids_.end() ? kNone : it->second;
}

KindId World::intern(std::string_view name) {
  if (auto it = kind_ids_.find(name); it != kind_ids_.end()) return it->second;
  const auto id = static_cast<KindId>(by_kind_.size());
  kind_ids_.emplace(std::string(name), id);
  by_kind_.emplace_back();
  alive_count_.push_back(0);
  kind_has_dead_.push_back(false);
  return id;
}

// --- rooms -----------------------------------------------------------------------------------

void World::add_room(RoomDef room) {
  for (auto& r : rooms_) {
    if (r.name == room.name) { r = std::move(room); return; }
  }
  rooms_.push_back(std::move(room));
}

bool World::has_room(std::string_view name) const {
  return std::any_of(rooms_.begin(), rooms_.end(), [&](const RoomDef& r) { return r.name == name; });
}

std::vector<std::string> World::room_names() const {
  std::vector<std::string> out;
  for (const RoomDef& r : rooms_) out.push_back(r.name);
  return out;
}

void World::start(std::string_view first_room) {
  pending_room_ = std::string(first_room);
  room_change_ = true;
  change_room(true);
}

void World::goto_room(std::string_view name) {
  pending_room_ = std::string(name);
  room_change_ = true;
}

void World::restart_room() { goto_room(room_.name); }

void World::change_room(bool game_start) {
  room_change_ = false;
  auto it = std::find_if(rooms_.begin(), rooms_.end(),
                         [&](const RoomDef& r) { return r.name == pending_room_; });
  if (it == rooms_.end()) return;  // an unknown room leaves the world where it is
  // Every object that is not persistent ends, without its destroy handler.
  for (auto& o : objects_) {
    if (o->alive_ && !o->persistent) unlink(*o);
  }
  free_dead();
  effects_.clear();
  events_.clear();
  finger_down_ = false;
  room_ = *it;
  speed_ = room_.speed;
  background_ = room_.background;
  view_ = View{};
  for (const auto& placement : room_.objects) create_from(placement);
  if (game_start) each_snapshot([](Object& o) { o.on_game_start(); });
  each_snapshot([](Object& o) { o.on_room_start(); });
}

// --- paths -----------------------------------------------------------------------------------

PathId World::add_path(std::string_view name, Path path) {
  std::vector<double> cumulative{0};
  for (std::size_t i = 1; i < path.points.size(); ++i) {
    const auto [x1, y1] = path.points[i - 1];
    const auto [x2, y2] = path.points[i];
    cumulative.push_back(cumulative.back() + std::hypot(x2 - x1, y2 - y1));
  }
  for (std::size_t i = 0; i < paths_.size(); ++i) {
    if (paths_[i].first == name) {
      paths_[i].second = std::move(path);
      path_cumulative_[i] = std::move(cumulative);
      return static_cast<PathId>(i);
    }
  }
  paths_.emplace_back(std::string(name), std::move(path));
  path_cumulative_.push_back(std::move(cumulative));
  return static_cast<PathId>(paths_.size() - 1);
}

PathId World::path(std::string_view name) const {
  for (std::size_t i = 0; i < paths_.size(); ++i) {
    if (paths_[i].first == name) return static_cast<PathId>(i);
  }
  return kNone;
}

double World::path_length(PathId id) const {
  return path_cumulative_[static_cast<std::size_t>(id)].back();
}

std::pair<double, double> World::path_point(PathId id, double position) const {
  const auto& points = paths_[static_cast<std::size_t>(id)].second.points;
  const auto& cumulative = path_cumulative_[static_cast<std::size_t>(id)];
  if (points.empty()) return {0, 0};
  const double x0 = points.front().first, y0 = points.front().second;
  const double total = cumulative.back();
  if (points.size() == 1 || total <= 0) return {0, 0};
  const double at = std::clamp(position, 0.0, 1.0) * total;
  auto it = std::upper_bound(cumulative.begin(), cumulative.end(), at);
  std::size_t seg = static_cast<std::size_t>(it - cumulative.begin());
  if (seg >= points.size()) seg = points.size() - 1;
  if (seg == 0) seg = 1;
  const double len = cumulative[seg] - cumulative[seg - 1];
  const double t = len > 0 ? (at - cumulative[seg - 1]) / len : 0;
  const auto [ax, ay] = points[seg - 1];
  const auto [bx, by] = points[seg];
  return {ax + (bx - ax) * t - x0, ay + (by - ay) * t - y0};
}

double World::path_nearest_position(PathId id, double px, double py) const {
  const auto& points = paths_[static_cast<std::size_t>(id)].second.points;
  const auto& cumulative = path_cumulative_[static_cast<std::size_t>(id)];
  const double total = cumulative.back();
  if (points.size() < 2 || total <= 0) return 0;
  const double x0 = points.front().first, y0 = points.front().second;
  double best_d = std::numeric_limits<double>::infinity(), best_at = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const double ax = points[i - 1].first - x0, ay = points[i - 1].second - y0;
    const double bx = points[i].first - x0, by = points[i].second - y0;
    const double len2 = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
    double t = len2 > 0 ? ((px - ax) * (bx - ax) + (py - ay) * (by - ay)) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double qx = ax + (bx - ax) * t, qy = ay + (by - ay) * t;
    const double d = (qx - px) * (qx - px) + (qy - py) * (qy - py);
    if (d < best_d) {
      best_d = d;
      best_at = cumulative[i - 1] + t * (cumulative[i] - cumulative[i - 1]);
    }
  }
  return best_at / total;
}

// --- objects ---------------------------------------------------------------------------------

void World::adopt(std::unique_ptr<Object> object, double px, double py) {
  Object& o = *object;
  if (kinds_.checking()) {
    kinds_.check(o.kind_.name);
    if (!o.kind_.family.empty()) kinds_.check(o.kind_.family);
  }
  o.id_ = next_id_++;
  o.seq_ = next_seq_++;
  o.kind_id_ = intern(o.kind_.name);
  o.family_id_ = o.kind_.family.empty() ? kNone : intern(o.kind_.family);
  o.x = o.xstart = o.xprevious = px;
  o.y = o.ystart = o.yprevious = py;
  by_kind_[static_cast<std::size_t>(o.kind_id_)].push_back(&o);
  ++alive_count_[static_cast<std::size_t>(o.kind_id_)];
  if (o.family_id_ != kNone && o.family_id_ != o.kind_id_) {
    by_kind_[static_cast<std::size_t>(o.family_id_)].push_back(&o);
    ++alive_count_[static_cast<std::size_t>(o.family_id_)];
  }
  by_id_[o.id_] = &o;
  if ((o.handlers_ & Object::kFinger) != 0) fingered_.push_back(&o);
  objects_.push_back(std::move(object));
  o.on_create();
}

Object& World::create_from(const RoomDef::Placement& placement) {
  auto made = placement.make(*this);
  Object& ref = *made;
  adopt(std::move(made), placement.x, placement.y);
  return ref;
}

void World::unlink(Object& o) {
  if (!o.alive_) return;
  o.alive_ = false;
  by_id_.erase(o.id_);
  --alive_count_[static_cast<std::size_t>(o.kind_id_)];
  mark_dead_in(o.kind_id_);
  if (o.family_id_ != kNone && o.family_id_ != o.kind_id_) {
    --alive_count_[static_cast<std::size_t>(o.family_id_)];
    mark_dead_in(o.family_id_);
  }
  if (!any_dead_ || o.seq_ < first_dead_seq_) first_dead_seq_ = o.seq_;
  any_dead_ = true;
}

void World::mark_dead_in(KindId kind) {
  if (kind_has_dead_[static_cast<std::size_t>(kind)]) return;
  kind_has_dead_[static_cast<std::size_t>(kind)] = true;
  dead_kinds_.push_back(kind);
}

void World::destroy(Object& object) {
  if (!object.alive_) return;
  // It leaves every query before its destroy handler runs, so the handler sees the world
  // without it.
  unlink(object);
  object.on_destroy();
}

void World::destroy_all(std::string_view kind) {
  each(kind, [](Object& o) { o.destroy(); });
}

void World::hide_all(std::string_view kind) {
  each(kind, [](Object& o) { o.visible = false; });
}

bool World::exists(std::string_view kind) const { return count(kind) > 0; }

int World::count(std::string_view kind) const {
  const KindId k = query_id(kind);
  return k == kNone ? 0 : alive_count_[static_cast<std::size_t>(k)];
}

Object* World::first(std::string_view kind) const {
  const KindId k = query_id(kind);
  return k == kNone ? nullptr : first(k);
}

Object* World::first(KindId kind) const {
  for (Object* o : by_kind_[static_cast<std::size_t>(kind)]) {
    if (o->alive_) return o;
  }
  return nullptr;
}

Object* World::find(ObjectId id) const {
  auto it = by_id_.find(id);
  return it == by_id_.end() ? nullptr : it->second;
}

std::vector<Object*> World::all(std::string_view kind) const {
  std::vector<Object*> out;
  const KindId k = query_id(kind);
  if (k == kNone) return out;
  for (Object* o : by_kind_[static_cast<std::size_t>(k)]) {
    if (o->alive_) out.push_back(o);
  }
  return out;
}

Object* World::nearest(std::string_view kind, double px, double py) const {
  const KindId k = query_id(kind);
  return k == kNone ? nullptr : nearest(k, px, py);
}

Object* World::nearest(KindId kind, double px, double py) const {
  Object* best = nullptr;
  double best_d = std::numeric_limits<double>::infinity();
  for (Object* o : by_kind_[static_cast<std::size_t>(kind)]) {
    if (!o->alive_) continue;
    const double d = (o->x - px) * (o->x - px) + (o->y - py) * (o->y - py);
    if (d < best_d) { best_d = d; best = o; }
  }
  return best;
}

double World::gap(const Object& a, const Object& b) {
  const Box p = a.bbox(), q = b.bbox();
  if (p.empty() || q.empty()) return std::hypot(a.x - b.x, a.y - b.y);
  const double dx = std::max({0.0, p.left - q.right, q.left - p.right});
  const double dy = std::max({0.0, p.top - q.bottom, q.top - p.bottom});
  return std::sqrt(dx * dx + dy * dy);
}

double World::gap_to_nearest(const Object& from, std::string_view kind) const {
  constexpr double kFar = 1e6;
  const KindId k = query_id(kind);
  if (k == kNone) return kFar;
  double best = kFar;
  for (Object* o : by_kind_[static_cast<std::size_t>(k)]) {
    if (o->alive_ && o != &from) best = std::min(best, gap(from, *o));
  }
  return best;
}

bool World::overlaps(const Object& a, const Object& b) {
  return masks_overlap(current_mask(a), current_mask(b));
}

Object* World::overlapping_at(const Object& self, double px, double py,
                              std::string_view kind) const {
  const KindId k = query_id(kind);
  if (k == kNone) return nullptr;
  const MaskShape mine = mask_of(self, px, py);
  if (mine.box.empty()) return nullptr;
  for (Object* o : by_kind_[static_cast<std::size_t>(k)]) {
    if (o->alive_ && o != &self && masks_overlap(mine, current_mask(*o))) return o;
  }
  return nullptr;
}

int World::object_count() const {
  int n = 0;
  for (const auto& o : objects_) n += o->alive_ ? 1 : 0;
  return n;
}

template <class F>
void World::each_snapshot(F&& fn) {
  const std::size_t n = objects_.size();
  for (std::size_t i = 0; i < n; ++i) {
    fetch_ahead<0>(objects_, i, n);
    Object* o = objects_[i].get();
    if (o->alive_) fn(*o);
  }
}

// --- questions -------------------------------------------------------------------------------

void World::show_message(std::string text) {
  message_ = text.empty() ? std::string(" ") : std::move(text);
}

int World::ask_question(std::string text) {
  question_ = std::move(text);
  question_id_ = next_question_id_++;
  return question_id_;
}

void World::answer_question(bool yes) {
  if (question_id_ == 0) return;
  answers_.emplace_back(question_id_, yes);
  question_id_ = 0;
  question_.clear();
}

// --- the frame -------------------------------------------------------------------------------

void World::step() {
  if (message_pending()) {
    // A message holds the whole world still; only its own button takes taps.
    for (const InputEvent& e : events_) {
      if (e.type == InputEvent::Type::press && inside(kOkButton, e.x, e.y)) dismiss_message();
      if (e.type == InputEvent::Type::quit) quit_ = true;
    }
    events_.clear();
    p_.store.end_frame();
    watch_saves();
    return;
  }
  ++frame_;
  run_timers();
  run_input();
  each_snapshot([](Object& o) {
    if (o.handlers_ & Object::kStep) o.on_step();
  });
  const std::size_t n = objects_.size();
  for (std::size_t i = 0; i < n; ++i) {
    fetch_ahead<0, 1>(objects_, i, n);
    Object& o = *objects_[i];
    if (o.alive_) o.step_motion();
  }
  effects_.step();
  run_overlaps();
  run_outside_and_animation();
  end_frame();
  watch_saves();
}

void World::watch_saves() {
  const SaveHealth health = p_.store.health();
  if (health.changes != save_changes_seen_) {
    save_changes_seen_ = health.changes;
    save_notice_ = health.failing ? kSavingFails : health.off ? kSavingOff : kSavingWorks;
    save_notice_frames_ = kSaveNoticeFrames;
  } else if (save_notice_frames_ > 0 && --save_notice_frames_ == 0) {
    save_notice_.clear();
  }
}

void World::run_timers() {
  const std::size_t n = objects_.size();
  for (std::size_t i = 0; i < n; ++i) {
    fetch_ahead<2>(objects_, i, n);
    Object& o = *objects_[i];
    if (o.timers_running_ == 0) continue;  // idle: not even whether it lives is read
    for (int a = 0; a < Alarms::kCount && o.alive_; ++a) {
      // On to the next running timer as they stand now (a handler may start or stop others).
      const unsigned ahead = o.timers_running_ >> a;
      if (ahead == 0) break;
      a += std::countr_zero(ahead);
      Alarms::Slot& slot = o.alarm.slots_[static_cast<std::size_t>(a)];
      double& value = slot.value;
      // A timer set earlier in this frame (even by another object's timer) waits a frame.
      if (slot.set_frame == frame_) continue;
      value -= 1;
      if (value <= 0) {
        value = 0;
        o.timers_running_ &= ~(1u << a);
        o.on_alarm(a);
      }
    }
  }
}

// Runs `local` as each living object that answers it and lies under (rx, ry), then `global` as
// each that answers that, both in creation order. Each walk takes the objects as they stand at
// its start: those made by a local handler get the global one. Only the objects that answer
// some finger handler are walked (the others' are empty); the list is looked up anew each time,
// as a handler's new object may move it.
template <class Local, class Global>
void World::dispatch_finger(unsigned local_bit, Local local, unsigned global_bit, Global global,
                            double rx, double ry) {
  std::size_t n = fingered_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Object& o = *fingered_[i];
    if (o.alive_ && (o.handlers_ & local_bit) && o.contains_point(rx, ry)) (o.*local)();
  }
  n = fingered_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Object& o = *fingered_[i];
    if (o.alive_ && (o.handlers_ & global_bit)) (o.*global)();
  }
}

void World::dispatch_press(double rx, double ry) {
  dispatch_finger(Object::kPress, &Object::on_press, Object::kGlobalPress, &Object::on_global_press, rx, ry);
}

void World::dispatch_release(double rx, double ry) {
  dispatch_finger(Object::kRelease, &Object::on_release, Object::kGlobalRelease,
                  &Object::on_global_release, rx, ry);
}

void World::run_input() {
  std::vector<std::pair<int, bool>> answers;
  answers.swap(answers_);
  for (const auto& [question, yes] : answers) {
    each_snapshot([&, q = question, y = yes](Object& o) { o.on_question_answer(q, y); });
  }
  std::vector<InputEvent> events;
  events.swap(events_);
  for (const InputEvent& e : events) {
    const double rx = view_.left + e.x, ry = view_.top + e.y;
    switch (e.type) {
      case InputEvent::Type::press:
        if (question_pending()) {
          // The question's overlay is modal: taps answer it or go nowhere.
          if (inside(kYesButton, e.x, e.y)) answer_question(true);
          else if (inside(kNoButton, e.x, e.y)) answer_question(false);
          swallow_release_ = true;
          break;
        }
        finger_down_ = true;
        finger_x_ = e.x;
        finger_y_ = e.y;
        dispatch_press(rx, ry);
        break;
      case InputEvent::Type::move:
        finger_x_ = e.x;
        finger_y_ = e.y;
        break;
      case InputEvent::Type::release:
        if (swallow_release_ || !finger_down_) {
          swallow_release_ = false;
          break;
        }
        finger_down_ = false;
        finger_x_ = e.x;
        finger_y_ = e.y;
        dispatch_release(rx, ry);
        break;
      case InputEvent::Type::key: {
        const int key = e.key;
        each_snapshot([key](Object& o) { o.on_key_press(key); });
        break;
      }
      case InputEvent::Type::back:
        if (question_pending()) { answer_question(false); break; }
        each_snapshot([](Object& o) { o.on_back_key(); });
        break;
      case InputEvent::Type::quit:
        quit_ = true;
        break;
    }
  }
  if (finger_down_) {
    dispatch_finger(Object::kHold, &Object::on_hold, Object::kGlobalHold, &Object::on_global_hold,
                    finger_x(), finger_y());
  }
}

void World::run_overlaps() {
  const std::size_t n = objects_.size();
  const long phase_seq = next_seq_;  // objects created during this phase join next frame
  ++overlap_pass_;
  constexpr std::size_t kGridFrom = 24;  // below this a plain walk is cheaper than the grid
  for (std::size_t i = 0; i < n; ++i) {
    Object& self = *objects_[i];
    if (!self.alive_) continue;
    // Most objects' partners are mostly absent: the first handler with some to meet, before
    // the mask is taken.
    std::size_t h = 0;
    while (h < self.overlap_partners_.size() &&
           alive_count_[static_cast<std::size_t>(self.overlap_partners_[h])] == 0) {
      ++h;
    }
    if (h == self.overlap_partners_.size()) continue;
    MaskShape mine = current_mask(self);  // a copy: it changes only when this object moves
    if (mine.box.empty()) continue;
    for (; h < self.overlap_partners_.size() && self.alive_; ++h) {
      const auto partner = static_cast<std::size_t>(self.overlap_partners_[h]);
      if (alive_count_[partner] == 0) continue;  // none to meet
      bool self_moved = false;
      // Runs the handler with `other` if the two overlap; `found` when the grid found them as
      // they stand. A handler may have moved either object since the candidates were found.
      const auto meet = [&](Object& other, bool found) {
        if (&other == &self || !other.alive_) return;
        if ((self_moved || !found) && !masks_overlap(mine, current_mask(other))) return;
        const Stance before = stance_of(self);
        self.overlap_handlers_[h](other);
        if (!same_stance(stance_of(self), before)) {
          mine = current_mask(self);
          self_moved = true;
        }
      };
      if (by_kind_[partner].size() < kGridFrom) {
        // A few partners, each tested as it stands when its turn comes. The list only grows
        // during the phase (what joins it joins next frame), and it is looked up anew each
        // time: a kind first made by a handler moves every list.
        const std::size_t count = by_kind_[partner].size();
        for (std::size_t j = 0; j < count && self.alive_; ++j) {
          Object& other = *by_kind_[partner][j];
          if (other.seq_ < phase_seq) meet(other, false);
        }
        continue;
      }
      // The grid's answer stands through the handlers: none of them builds or asks a grid.
      const SpatialGrid& grid = partner_grid(static_cast<KindId>(partner), phase_seq);
      for (const int entry : grid.query(mine)) {
        if (!self.alive_) break;
        meet(grid.member(entry), grid.unchanged(entry));
      }
    }
  }
}

const SpatialGrid& World::partner_grid(KindId partner, long phase_seq) {
  if (grids_.size() < by_kind_.size()) grids_.resize(by_kind_.size());
  SpatialGrid& grid = grids_[static_cast<std::size_t>(partner)];
  const auto& list = by_kind_[static_cast<std::size_t>(partner)];
  if (grid.pass != overlap_pass_) grid.build(list, phase_seq, overlap_pass_, room_.width, room_.height);
  return grid;
}

void World::run_outside_and_animation() {
  const std::size_t n = objects_.size();
  for (std::size_t i = 0; i < n; ++i) {
    fetch_ahead<0, 2, 3>(objects_, i, n);
    Object& o = *objects_[i];
    if (!o.alive_) continue;
    // The mask's box is its bounding box, kept from the overlaps where it has not moved since.
    Box b = current_mask(o).box;
    if (b.empty()) b = Box{o.x, o.y, o.x, o.y};
    const bool out = b.right < 0 || b.left > room_.width || b.bottom < 0 || b.top > room_.height;
    // Fired once as the object leaves; it fires again only after it has come back in.
    if (out && !o.outside_) {
      o.outside_ = true;
      o.on_outside_room();
    } else if (!out) {
      o.outside_ = false;
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    fetch_ahead<0, 1>(objects_, i, n);
    Object& o = *objects_[i];
    if (!o.alive_ || o.sprite_index == kNone || o.image_speed == 0) continue;
    const double frames = std::max(1, p_.catalog.picture_def(o.sprite_index).frames);  // image_number()
    o.image_index += o.image_speed;
    if (o.image_index >= frames) {
      // Whole turns of the picture. Nearly always one: a value from frames up to (not at)
      // twice as many falls short of 2 * frames by more than frames * 2^-53, so its quotient
      // rounds into [1, 2), its floor is 1 and no division is needed. Beyond,
      // a quotient below 2^52 is floored by truncation, exactly; the rest (an endless one
      // included) by the library. A picture of one frame needs no division (a value divided
      // by 1 is itself).
      if (o.image_index < 2 * frames) {
        o.image_index -= frames;
      } else {
        const double turns = frames == 1 ? o.image_index : o.image_index / frames;
        o.image_index -= frames * (turns < 0x1p52 ? static_cast<double>(static_cast<std::int64_t>(turns))
                                                  : std::floor(turns));
      }
      if (o.handlers_ & Object::kAnimationEnd) o.on_animation_end();
    } else if (o.image_index < 0) {
      o.image_index += frames * std::ceil(-o.image_index / frames);
      if (o.handlers_ & Object::kAnimationEnd) o.on_animation_end();
    }
  }
}

void World::free_dead() {
  if (!any_dead_) return;
  any_dead_ = false;
  // Only the lists of kinds that lost an object can hold the dead.
  for (const KindId k : dead_kinds_) {
    auto& list = by_kind_[static_cast<std::size_t>(k)];
    list.erase(std::remove_if(list.begin(), list.end(), [](Object* o) { return !o->alive_; }),
               list.end());
    kind_has_dead_[static_cast<std::size_t>(k)] = false;
  }
  dead_kinds_.clear();
  std::erase_if(depth_order_, [](const Object* o) { return !o->alive_; });
  std::erase_if(fingered_, [](const Object* o) { return !o->alive_; });
  // The living close up in creation order and the dead end in it, as a stable partition would
  // leave them, without the buffer it allocates each time. The objects are in creation order,
  // so those older than the oldest dead stay where they are.
  const auto oldest_dead = std::lower_bound(
      objects_.begin(), objects_.end(), first_dead_seq_,
      [](const std::unique_ptr<Object>& o, long seq) { return o->seq_ < seq; });
  std::size_t kept = static_cast<std::size_t>(oldest_dead - objects_.begin());
  for (std::size_t i = kept; i < objects_.size(); ++i) {
    if (!objects_[i]->alive_) {
      objects_[i].reset();
    } else {
      if (kept != i) objects_[kept] = std::move(objects_[i]);
      ++kept;
    }
  }
  objects_.resize(kept);
}

void World::end_frame() {
  free_dead();
  if (room_change_) change_room(false);
  p_.store.end_frame();
}

}  // namespace fg
