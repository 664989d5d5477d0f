// What a back end gives the main loop: input, a canvas, audio, the web opener and frame pacing.
#pragma once

#include <filesystem>

#include "platform/audio.hpp"
#include "platform/canvas.hpp"
#include "platform/services.hpp"

namespace fg {

class World;

class Backend {
 public:
  virtual ~Backend() = default;
  // Hands pending input to the world (World::push_event); a window close ends the game.
  virtual void poll(World& world) = 0;
  virtual Canvas& canvas() = 0;
  virtual void present() = 0;
  virtual Audio& audio() = 0;
  virtual WebOpener& web() = 0;
  // Real-time pacing; a no-op for fast headless runs.
  virtual void sleep_until_next_frame(int frames_per_second) = 0;
};

// Draws one frame of a world into an 800 x 480 picture and writes it as a PNG.
class Screenshooter {
 public:
  virtual ~Screenshooter() = default;
  virtual bool shoot(World& world, const std::filesystem::path& png) = 0;
};

}  // namespace fg
