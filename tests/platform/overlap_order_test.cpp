// The order in which overlap handlers run in a busy scene is part of what the game sees: a
// shot that kills a cloud before another shot reaches it decides which one hits. This scene
// mixes every case the overlap phase has (partners found by the grid and by a plain walk,
// masks of boxes and ellipses, wide members over several cells, objects outside the room,
// handlers that move, rescale, destroy and make objects, kinds seen for the first time during
// the phase, kinds without handlers) and records every handler call of 60 frames. The record
// is held against the one the engine made before its overlap phase was made faster: any
// change of order, of a pair found or missed, changes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/world.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

// One room started, its objects drawn from `pictures`.
void start_room(testing::TestWorld& t, std::span<const PictureDef> pictures) {
  t.catalog.add_pictures(pictures);
  RoomDef room;
  room.name = "r";
  t->add_room(room);
  t->start("r");
}

constexpr std::array<PictureDef, 5> kPictures{{
    {.name = "oval", .width = 40, .height = 30, .origin_x = 20, .origin_y = 15, .mask = Mask::ellipse},
    {.name = "chip", .width = 8, .height = 8, .origin_x = 4, .origin_y = 4, .mask = Mask::box},
    {.name = "disc", .width = 96, .height = 96, .origin_x = 48, .origin_y = 48, .mask = Mask::ellipse},
    {.name = "plank", .width = 150, .height = 10, .origin_x = 75, .origin_y = 5, .mask = Mask::box},
    {.name = "ring", .width = 30, .height = 30, .origin_x = 15, .origin_y = 15, .mask = Mask::ellipse},
}};

// Every handler call, folded as it happens (FNV-1a over frame, self, handler and partner).
struct Record {
  std::uint64_t digest = 1469598103934665603ull;
  long calls = 0;
  void add(long v) {
    for (int i = 0; i < 8; ++i) {
      digest ^= static_cast<std::uint64_t>(v >> (8 * i)) & 0xff;
      digest *= 1099511628211ull;
    }
  }
  void call(long frame, const Object& self, int handler, const Object& other) {
    ++calls;
    add(frame);
    add(self.creation_seq());
    add(handler);
    add(other.creation_seq());
  }
};

// Drifts by a fixed step each frame and turns back at the room's edges (or a little past
// them, so some stand outside the room at times).
class drifter : public Object {
 public:
  drifter(World& w, KindName kind, const char* picture, Record& record)
      : Object(w, std::move(kind)), record_(record) {
    set_picture(picture);
  }
  void on_create() override {
    const long s = creation_seq();
    dx_ = static_cast<double>(s * 7 % 9 - 4) * 0.75;
    dy_ = static_cast<double>(s * 5 % 7 - 3) * 0.5;
  }
  void on_step() override {
    if ((x < -30 && dx_ < 0) || (x > 830 && dx_ > 0)) dx_ = -dx_;
    if ((y < -20 && dy_ < 0) || (y > 500 && dy_ > 0)) dy_ = -dy_;
    x += dx_;
    y += dy_;
  }
  // A deterministic choice for this frame and pair.
  bool pick(const Object& other, long every) const {
    return (world().frame() * 31 + creation_seq() * 17 + other.creation_seq()) % every == 0;
  }

 protected:
  template <class Self>
  void handle(std::string_view partner, int number, void (Self::*reaction)(Object&)) {
    add_overlap(partner, [this, number, reaction](Object& other) {
      record_.call(world().frame(), *this, number, other);
      (static_cast<Self*>(this)->*reaction)(other);
    });
  }
  Record& record_;
  double dx_ = 0, dy_ = 0;
};

class rock final : public drifter {  // a partner with no handlers of its own
 public:
  rock(World& w, Record& r) : drifter(w, "rock", "chip", r) {}
};

class late final : public drifter {  // a kind first made during the overlap phase
 public:
  late(World& w, Record& r) : drifter(w, "late", "ring", r) { handle("alpha", 40, &late::nothing); }
  void nothing(Object&) {}
};

class alpha final : public drifter {
 public:
  alpha(World& w, Record& r) : drifter(w, "alpha", "oval", r) {
    handle("beta", 1, &alpha::nothing);
    handle("gamma", 2, &alpha::nudged_by);
    handle("plank", 3, &alpha::nothing);  // the family of planks
  }
  void nothing(Object&) {}
  void nudged_by(Object& other) {
    if (pick(other, 5)) x += 6;  // moves itself between two partners
  }
};

class beta final : public drifter {
 public:
  beta(World& w, Record& r) : drifter(w, "beta", "chip", r) { handle("alpha", 10, &beta::hit); }
  void hit(Object& other) {
    if (pick(other, 19)) { other.destroy(); return; }
    if (pick(other, 23) && world().count("beta") < 90) world().create<beta>(x, y, record_);
    if (pick(other, 29) && !world().exists("late")) world().create<late>(x, y, record_);
    if (pick(other, 13)) other.x -= 9;  // moves its partner after the partner was found
    if (pick(other, 37)) destroy();
  }
};

class gamma final : public drifter {
 public:
  gamma(World& w, Record& r) : drifter(w, "gamma", "disc", r) {
    handle("alpha", 20, &gamma::pull);
    handle("rock", 21, &gamma::nothing);
    handle("beta", 22, &gamma::nothing);
  }
  void pull(Object& other) {
    if (pick(other, 7)) image_xscale = image_xscale == 1 ? 1.5 : 1;  // grows between partners
    if (pick(other, 11)) other.y += 4;
  }
  void nothing(Object&) {}
};

class plank final : public drifter {
 public:
  plank(World& w, int number, Record& r) : drifter(w, member("plank", number), "plank", r) {
    handle("beta", 30, &plank::nothing);
    if (number % 4 == 0) image_yscale = -2;  // mirrored and taller: over two rows of cells
  }
  void nothing(Object&) {}
};

TEST(OverlapOrder, ABusySceneRunsItsHandlersInTheSameOrderAsBefore) {
  testing::TestWorld t{testing::TestWorld::Kinds::any};
  start_room(t, kPictures);
  Record record;
  // Spread by fixed steps, so the scene does not depend on the random source.
  auto at = [](int i, int kx, int ky) {
    return std::pair<double, double>{static_cast<double>(i * kx % 860) - 30, static_cast<double>(i * ky % 520) - 20};
  };
  for (int i = 0; i < 200; ++i) {
    const int kind = i % 5;
    const auto [x, y] = at(i, 113, 71);
    switch (kind) {
      case 0:
      case 1: t->create<alpha>(x, y, record); break;   // 80: the grid
      case 2: t->create<beta>(x, y, record); break;    // 40: the grid
      case 3: if (i % 4 == 3) t->create<gamma>(x, y, record); else t->create<rock>(x, y, record); break;
      default: t->create<plank>(x, y, i / 5, record); break;  // 40 members of one family
    }
  }
  t.steps(60);
  // Each frame has its crowds, its moves and its deaths, and the kinds first made mid-phase
  // take part: the figures below are the engine's record of this scene before the change.
  EXPECT_TRUE(t->exists("late"));
  EXPECT_EQ(record.calls, 7243);
  EXPECT_EQ(record.digest, 2195488213669734696u);
}


// Masks of every shape against every other (circles, ellipses long and flat, boxes, a tiny
// disc, an off-centre picture; mirrored and scaled), each pair approaching until it touches and
// then further, many along an axis so that they touch exactly; anchors stand on cell borders.
// Movers and anchors find each other from both sides through the grid, strays by a plain walk.
constexpr std::array<PictureDef, 9> kShapes{{
    {.name = "round", .width = 30, .height = 30, .origin_x = 15, .origin_y = 15, .mask = Mask::ellipse},
    {.name = "wide", .width = 40, .height = 30, .origin_x = 20, .origin_y = 15, .mask = Mask::ellipse},
    {.name = "needle", .width = 64, .height = 6, .origin_x = 32, .origin_y = 3, .mask = Mask::ellipse},
    {.name = "pole", .width = 6, .height = 64, .origin_x = 3, .origin_y = 32, .mask = Mask::ellipse},
    {.name = "big", .width = 96, .height = 96, .origin_x = 48, .origin_y = 48, .mask = Mask::ellipse},
    {.name = "dot", .width = 3, .height = 3, .origin_x = 1, .origin_y = 1, .mask = Mask::ellipse},
    {.name = "odd", .width = 33, .height = 21, .origin_x = 5, .origin_y = 17, .mask = Mask::ellipse},
    {.name = "tile", .width = 8, .height = 8, .origin_x = 4, .origin_y = 4, .mask = Mask::box},
    {.name = "slab", .width = 150, .height = 10, .origin_x = 75, .origin_y = 5, .mask = Mask::box},
}};
constexpr std::array<double, 5> kShapeScales{1, 1.5, -1, 0.75, 1.0 / 3};

class shape_part : public Object {
 public:
  shape_part(World& w, KindName kind, int number, Record& record) : Object(w, std::move(kind)), record_(record) {
    const auto& def = kShapes[static_cast<std::size_t>(number) % kShapes.size()];
    set_picture(def.name);
    image_xscale = kShapeScales[static_cast<std::size_t>(number) % kShapeScales.size()];
    image_yscale = kShapeScales[static_cast<std::size_t>(number / 2) % kShapeScales.size()];
  }
  void heard(std::string_view partner, int number) {
    add_overlap(partner, [this, number](Object& other) {
      record_.call(world().frame(), *this, number, other);
      if (number == 2 && (world().frame() + other.creation_seq()) % 9 == 0) other.x += 0.125;
    });
  }
  void on_step() override {
    x += dx;
    y += dy;
  }
  double dx = 0, dy = 0;

 private:
  Record& record_;
};

TEST(OverlapOrder, EveryPairOfShapesMeetsAtItsEdgeAsBefore) {
  testing::TestWorld t{testing::TestWorld::Kinds::any};
  start_room(t, kShapes);
  Record record;
  // The largest half of a part's mask, for where a mover starts.
  const auto reach = [](const Object& o) {
    const Box b = o.bbox();
    return std::max(b.right - b.left, b.bottom - b.top) / 2;
  };
  std::vector<shape_part*> anchors;
  for (int i = 0; i < 36; ++i) {
    // On a lattice of cell borders: the centre on one, or the left or top edge on one.
    auto& a = t->create<shape_part>(0, 0, "anchor", i, record);
    const Box b = a.bbox();
    a.x = 64.0 * (1 + i % 6 * 2) + (i % 3 == 1 ? a.x - b.left : 0);
    a.y = 64.0 * (1 + i / 6 % 3 * 2) + (i % 3 == 2 ? a.y - b.top : 0) + (i >= 18 ? 32 : 0);
    a.heard("mover", 1);
    a.heard("stray", 2);
    anchors.push_back(&a);
  }
  for (int i = 0; i < 36; ++i) {
    // Towards an anchor from one of twelve directions, four in five along an axis, crossing
    // the distance at which the two touch over the 100 frames.
    const shape_part& a = *anchors[static_cast<std::size_t>(i)];
    auto& m = t->create<shape_part>(a.x, a.y, "mover", (i * 5 + 3) % 45, record);
    const double turn = i % 5 == 4 ? 0.3 + i * 0.47 : (i % 4) * 1.5707963267948966;
    const double far = reach(a) + reach(m) + 2;
    const double step = i % 5 == 4 ? far / 100 : 0.125 * (1 + i % 3);
    m.x = a.x + std::round(std::cos(turn)) * far;
    m.y = a.y + std::round(std::sin(turn)) * far;
    if (i % 5 == 4) {
      m.x = a.x + std::cos(turn) * far;
      m.y = a.y + std::sin(turn) * far;
    }
    m.dx = (a.x - m.x) / far * step;
    m.dy = (a.y - m.y) / far * step;
    m.heard("anchor", 3);
  }
  for (int i = 0; i < 10; ++i) {
    auto& s = t->create<shape_part>(64.0 * (i + 1), 200 + 8.0 * i, "stray", i * 7, record);
    s.dx = 0.5 - 0.125 * i;
    s.dy = 0.25;
    s.heard("anchor", 4);
    s.heard("mover", 5);
    s.heard("stray", 6);
  }
  t.steps(100);
  EXPECT_EQ(record.calls, 7070);
  EXPECT_EQ(record.digest, 5547678357230761538u);
}

}  // namespace
}  // namespace fg
