// A world for tests: a scripted random source, a fixed clock, silent audio and a save folder of
// its own that is removed afterwards.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio.hpp"
#include "platform/catalog.hpp"
#include "platform/datetime.hpp"
#include "platform/ini_store.hpp"
#include "platform/random.hpp"
#include "platform/services.hpp"
#include "platform/world.hpp"
#include "support/temp_dir.hpp"

namespace fg::testing {

class TestWorld {
 public:
  // Which kind names the world accepts: the game's registered kinds, where any other name
  // used by a query, an overlap, a maker by name or a new object fails the test; or any name,
  // for tests of the engine's own workings.
  enum class Kinds { game, any };
  // The clock stands at 2026-01-01 12:00 unless set otherwise. `sink`, when given, takes the
  // store's writes in place of the disk (to make saves fail).
  explicit TestWorld(Kinds kinds = Kinds::game) : TestWorld(nullptr, kinds) {}
  explicit TestWorld(std::unique_ptr<FileSink> sink, Kinds kinds = Kinds::game);
  ~TestWorld();

  World& world() { return *world_; }
  World* operator->() { return world_.get(); }
  Catalog catalog;
  ScriptedRandom random;
  ManualClock clock;
  SilentAudio audio;
  LoggingWebOpener web;
  DebugLog log;
  SocialService social;
  AdsService ads;
  Settings settings;
  const std::filesystem::path& save_dir() const { return dir_.path(); }
  IniStore& store() { return *store_; }

  void steps(int frames) {
    for (int i = 0; i < frames; ++i) world_->step();
  }
  // A press at a view position in one frame and its release in the next.
  void tap(double vx, double vy);
  // Starts in `room`, or goes there (again) and runs its first frame; fails unless it is there.
  void enter(std::string_view room);
  // The text drawn at exactly (x, y) in a frame drawn now, or "(none)".
  std::string text_at(double x, double y);

  // Save keys of "datacs.ini" ("Section"), written and read as the game would.
  void put(std::string_view key, double value);
  std::optional<double> stored(std::string_view key);

 private:
  TempDir dir_;
  std::unique_ptr<IniStore> store_;
  std::unique_ptr<World> world_;
};

}  // namespace fg::testing
