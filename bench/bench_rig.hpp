// What the benchmarks share: a save folder of their own, removed afterwards, and a world with
// the engine's services (seeded random, fixed clock, silent audio).
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/audio.hpp"
#include "platform/catalog.hpp"
#include "platform/datetime.hpp"
#include "platform/ini_store.hpp"
#include "platform/random.hpp"
#include "platform/services.hpp"
#include "platform/world.hpp"

namespace fg::bench {

// A fresh folder named after the benchmark under `base`; removed with the object.
class BenchDir {
 public:
  BenchDir(const std::filesystem::path& base, std::string_view name)
      : path_(base / (std::string(name) + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~BenchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  BenchDir(const BenchDir&) = delete;
  BenchDir& operator=(const BenchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A world and everything it reaches; the caller adds catalogue rows before the rooms start.
struct BenchWorld {
  explicit BenchWorld(std::string_view name)
      : dir(std::filesystem::temp_directory_path(), name),
        random(7),
        clock(datetime_from_civil(2026, 1, 1, 12)),
        store(dir.path()),
        world(Platform{catalog, random, clock, store, audio, web, log, social, ads, settings}) {}

  BenchDir dir;
  Catalog catalog;
  SeededRandom random;
  ManualClock clock;
  IniStore store;
  SilentAudio audio;
  LoggingWebOpener web;
  DebugLog log;
  SocialService social;
  AdsService ads;
  Settings settings;
  World world;
};

}  // namespace fg::bench
