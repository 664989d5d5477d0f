// Who hears the finger, and in what order: kinds that answer a press, hold or release (also
// through a base class), objects moved, destroyed or made by a handler in the middle of it.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/world.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

constexpr std::array<PictureDef, 1> kPictures{{
    {.name = "pad", .width = 40, .height = 40, .origin_x = 20, .origin_y = 20, .mask = Mask::box},
}};

using Log = std::vector<std::string>;

// Answers every finger handler by writing its name and what it heard into the log.
class listener : public Object {
 public:
  listener(World& w, Log* log, std::string name) : Object(w, "listener"), log_(log), name_(std::move(name)) {
    set_picture("pad");
  }
  void on_press() override { note("press"); }
  void on_hold() override { note("hold"); }
  void on_release() override { note("release"); }
  void on_global_press() override { note("global press"); }
  void on_global_hold() override { note("global hold"); }
  void on_global_release() override { note("global release"); }
  std::function<void()> on_press_do;

 private:
  void note(const char* what) {
    log_->push_back(name_ + " " + what);
    if (std::string(what) == "press" && on_press_do) on_press_do();
  }
  Log* log_;
  std::string name_;
};

// Answers through its base only.
class quiet_listener final : public listener {
 public:
  using listener::listener;
};

// Answers nothing of the finger; it lies under it all the same.
class deaf final : public Object {
 public:
  explicit deaf(World& w) : Object(w, "deaf") { set_picture("pad"); }
};

struct Taps : ::testing::Test {
  Taps() {
    t.catalog.add_pictures(kPictures);
    RoomDef room;
    room.name = "room";
    room.place<deaf>(100, 100);
    room.place<quiet_listener>(100, 100, &log, std::string("placed"));
    t->add_room(room);
    t->start("room");
  }
  Log log;
  testing::TestWorld t{testing::TestWorld::Kinds::any};
};

TEST_F(Taps, EachHandlerReachesItsObjectsInCreationOrder) {
  t->create<listener>(110, 100, &log, std::string("a"));
  t->create<deaf>(100, 100);
  t->create<quiet_listener>(90, 110, &log, std::string("b"));
  t->create<listener>(300, 300, &log, std::string("far"));  // away from the finger
  t->push_event({InputEvent::Type::press, 100, 100, 0});
  t.steps(2);  // the press with its first hold, then a hold
  t->push_event({InputEvent::Type::release, 100, 100, 0});
  t.steps(1);
  EXPECT_EQ(log, (Log{"placed press", "a press", "b press",
                      "placed global press", "a global press", "b global press", "far global press",
                      "placed hold", "a hold", "b hold",
                      "placed global hold", "a global hold", "b global hold", "far global hold",
                      "placed hold", "a hold", "b hold",
                      "placed global hold", "a global hold", "b global hold", "far global hold",
                      "placed release", "a release", "b release",
                      "placed global release", "a global release", "b global release", "far global release"}));
}

// A handler that moves a later object under the finger, destroys another, or makes a new one
// changes who hears the rest of the same press, as it would object by object.
TEST_F(Taps, AHandlerChangesWhoHearsTheRestOfThePress) {
  auto& first = t->create<listener>(100, 100, &log, std::string("first"));
  auto& moved = t->create<quiet_listener>(500, 400, &log, std::string("moved"));
  auto& doomed = t->create<listener>(100, 100, &log, std::string("doomed"));
  first.on_press_do = [&] {
    moved.x = 95;
    moved.y = 105;
    doomed.destroy();
    t->create<listener>(100, 100, &log, std::string("new"));
    first.on_press_do = nullptr;
  };
  t->push_event({InputEvent::Type::press, 100, 100, 0});
  t.steps(1);
  EXPECT_EQ(log, (Log{"placed press", "first press", "moved press",
                      "placed global press", "first global press", "moved global press", "new global press",
                      "placed hold", "first hold", "moved hold", "new hold",
                      "placed global hold", "first global hold", "moved global hold", "new global hold"}));
}

}  // namespace
}  // namespace fg
