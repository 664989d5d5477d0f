// The test world's set-up.
#include "support/test_world.hpp"

#include <atomic>
#include <unistd.h>

namespace fg::testing {

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          ("flockgate-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

TestWorld::TestWorld() : clock(datetime_from_civil(2026, 1, 1, 12, 0, 0)) {
  store_ = std::make_unique<IniStore>(dir_.path());
  world_ = std::make_unique<World>(Platform{catalog, random, clock, *store_, audio, web, log,
                                            social, ads, settings});
}

TestWorld::~TestWorld() {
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

}  // namespace fg::testing
