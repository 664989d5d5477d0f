// The order in which overlap handlers run in a busy scene is part of what the game sees: a
// shot that kills a cloud before another shot reaches it decides which one hits. This scene
// mixes every case the overlap phase has (partners found by the grid and by a plain walk,
// masks of boxes and ellipses, wide members over several cells, objects outside the room,
// handlers that move, rescale, destroy and make objects, kinds seen for the first time during
// the phase, kinds without handlers) and records every handler call of 60 frames. The record
// is held against the one the engine made before its overlap phase was made faster: any
// change of order, of a pair found or missed, changes it.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "platform/world.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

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
  t.catalog.add_pictures(kPictures);
  RoomDef room;
  room.name = "r";
  t->add_room(room);
  t->start("r");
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

}  // namespace
}  // namespace fg
