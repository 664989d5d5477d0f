// The test world's set-up.
#include "support/test_world.hpp"

#include <gtest/gtest.h>

#include <string>

#include "game/game.hpp"
#include "platform/headless/recording_canvas.hpp"

namespace fg::testing {

// Builds a world on test services and a store in its own folder, and gives tests short ways to
// tap, change rooms, reach save values and read drawn text. The store is made before the world,
// which is handed it, and the destructor takes them down in reverse.
TestWorld::TestWorld(std::unique_ptr<FileSink> sink, Kinds kinds)
    : clock(datetime_from_civil(2026, 1, 1, 12, 0, 0)) {
  store_ = std::make_unique<IniStore>(dir_.path(), std::move(sink));
  world_ = std::make_unique<World>(Platform{catalog, random, clock, *store_, audio, web, log,
                                            social, ads, settings});
  if (kinds == Kinds::game) {
    register_kinds(world_->kinds());
    world_->kinds().check_names([](std::string_view name) {
      ADD_FAILURE() << "the kind \"" << name << "\" is not registered";
    });
  }
}

TestWorld::~TestWorld() {
  // The world goes first, so the sync comes after its last use of the store and while the folder
  // still exists.
  world_.reset();
  store_->sync();
}

void TestWorld::tap(double vx, double vy) {
  world_->push_event({InputEvent::Type::press, vx, vy, 0});
  world_->step();
  world_->push_event({InputEvent::Type::release, vx, vy, 0});
  world_->step();
}

void TestWorld::put(std::string_view key, double value) {
  store_->open("datacs.ini");
  store_->write("Section", key, value);
  store_->close();
}

std::optional<double> TestWorld::stored(std::string_view key) {
  return store_->peek("datacs.ini", "Section", key);
}

void TestWorld::enter(std::string_view room) {
  if (world_->room_name().empty()) {
    world_->start(room);
  } else {
    world_->goto_room(room);
    steps(1);
  }
  // A failed ASSERT leaves only this function; the calling test runs on.
  ASSERT_EQ(world_->room_name(), room);
}

std::string TestWorld::text_at(double x, double y) {
  // This draws a whole frame, so anything that changes when drawn moves on. The first text at the
  // exact position wins.
  RecordingCanvas canvas;
  world_->draw(canvas);
  for (const DrawnText& d : canvas.texts()) {
    if (d.x == x && d.y == y) return d.text;
  }
  return "(none)";
}

}  // namespace fg::testing
