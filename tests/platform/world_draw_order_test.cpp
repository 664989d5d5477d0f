// The order objects draw in: deepest first, ties in creation order, hidden ones left out, as
// depths change, objects come and go between frames and handlers change things while drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless/recording_canvas.hpp"
#include "platform/world.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

using Log = std::vector<std::string>;

class drawn final : public Object {
 public:
  drawn(World& w, Log* log, std::string name, double d) : Object(w, "drawn"), log_(log), name_(std::move(name)) {
    depth = d;
  }
  void on_draw(Canvas&) override {
    log_->push_back(name_);
    if (on_draw_do) on_draw_do();
  }
  std::function<void()> on_draw_do;

 private:
  Log* log_;
  std::string name_;
};

struct DrawOrder : ::testing::Test {
  DrawOrder() {
    RoomDef room;
    room.name = "room";
    room.place<drawn>(0, 0, &log, std::string("placed"), 5.0);
    t->add_room(room);
    t->start("room");
  }
  drawn& make(const char* name, double depth) { return t->create<drawn>(0, 0, &log, std::string(name), depth); }
  // One frame played and drawn; what drew, in order.
  Log frame() {
    t.steps(1);
    return drawing();
  }
  Log drawing() {
    log.clear();
    t->draw(canvas);
    return log;
  }
  Log log;
  RecordingCanvas canvas;
  testing::TestWorld t{testing::TestWorld::Kinds::any};
};

TEST_F(DrawOrder, DeepestFirstWithTiesInCreationOrder) {
  make("a", 0);
  make("b", 10);
  auto& c = make("c", 5);
  make("d", -3);
  make("e", 10);
  auto& hidden = make("hidden", 7);
  hidden.visible = false;
  EXPECT_EQ(frame(), (Log{"b", "e", "placed", "c", "a", "d"}));
  // A depth changed between frames, to a tie and past others; a hidden object shown again.
  c.depth = 10;
  hidden.visible = true;
  EXPECT_EQ(frame(), (Log{"b", "c", "e", "hidden", "placed", "a", "d"}));
  c.depth = -100;
  EXPECT_EQ(drawing(), (Log{"b", "e", "hidden", "placed", "a", "d", "c"}));  // drawn again, no step
}

TEST_F(DrawOrder, ObjectsMadeAndDestroyedDuringTheFrameTakeTheirPlaces) {
  auto& a = make("a", 1);
  auto& b = make("b", 2);
  make("c", 1);
  EXPECT_EQ(frame(), (Log{"placed", "b", "a", "c"}));
  // Made and destroyed between drawings, some in the step.
  b.destroy();
  make("late", 1);  // ties with a and c, made after both
  make("deep", 9);
  auto& gone = make("gone", 3);
  gone.destroy();
  a.depth = 9;  // now ties with `deep`, made earlier
  EXPECT_EQ(frame(), (Log{"a", "deep", "placed", "c", "late"}));
}

// While drawing, the order stands as it was when drawing began: a depth changed by a handler
// counts from the next drawing, an object destroyed by one is not drawn, one made by one waits.
TEST_F(DrawOrder, ChangesMadeWhileDrawingCountFromTheNextDrawing) {
  auto& first = make("first", 8);
  auto& later = make("later", 2);
  auto& doomed = make("doomed", 1);
  first.on_draw_do = [&] {
    later.depth = 20;
    doomed.destroy();
    make("made", 30);
    first.on_draw_do = nullptr;
  };
  EXPECT_EQ(drawing(), (Log{"first", "placed", "later"}));
  EXPECT_EQ(drawing(), (Log{"made", "later", "first", "placed"}));
  EXPECT_EQ(frame(), (Log{"made", "later", "first", "placed"}));
}

// Crowds made between drawings (each would move past much of the list if inserted alone),
// among kept objects whose depths change a little or a lot, some destroyed: every drawing is
// the stable sort of the living by depth, in creation order.
TEST_F(DrawOrder, CrowdsJoinAmongChangingDepthsInTheirPlaces) {
  struct Made { drawn* object; std::string name; };
  std::vector<Made> living{{static_cast<drawn*>(t->first("drawn")), "placed"}};
  std::uint32_t seed = 12345;
  const auto next = [&](std::uint32_t bound) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % bound;
  };
  int names = 0;
  for (const int crowd : {400, 3, 0, 250, 1, 600}) {
    SCOPED_TRACE(crowd);
    for (Made& m : living) {
      if (next(10) == 0) m.object->depth += static_cast<double>(next(5)) - 2;  // a step up or down
      if (next(50) == 0) m.object->depth = static_cast<double>(next(40)) - 20;  // far away
    }
    for (std::size_t i = 1; i < living.size();) {
      if (next(20) == 0) {
        living[i].object->destroy();
        living.erase(living.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        ++i;
      }
    }
    for (int i = 0; i < crowd; ++i) {
      const std::string name = "n" + std::to_string(names++);
      living.push_back({&make(name.c_str(), static_cast<double>(next(21)) - 10), name});
    }
    std::vector<Made> expected = living;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const Made& a, const Made& b) { return a.object->depth > b.object->depth; });
    Log want;
    for (const Made& m : expected) want.push_back(m.name);
    EXPECT_EQ(frame(), want);
  }
}

// A depth that is not a number (only a damaged value makes one) orders nothing: every object
// still draws once, and those around it keep their places as before.
TEST_F(DrawOrder, ADepthThatIsNotANumberLosesNoObject) {
  make("a", 1);
  make("nan", std::nan(""));
  make("b", 2);
  EXPECT_EQ(frame(), (Log{"placed", "a", "nan", "b"}));
}

}  // namespace
}  // namespace fg
