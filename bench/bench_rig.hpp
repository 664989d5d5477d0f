// What the benchmarks share: a save folder of their own, removed afterwards, and a world with
// the engine's services (seeded random, fixed clock, silent audio).
#pragma once

#include <filesystem>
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

namespace fg::bench {

// A world and everything it reaches; the caller adds catalogue rows before the rooms start.
struct BenchWorld {
  explicit BenchWorld(std::string_view name)
      : dir(name),
        random(7),
        clock(datetime_from_civil(2026, 1, 1, 12)),
        store(dir.path()),
        world(Platform{catalog, random, clock, store, audio, web, log, social, ads, settings}) {}

  testing::TempDir dir;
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
