// The headless back end: no window and no sound. Frames are recorded, not shown; input comes
// from a script through the world, and pacing is real time only when asked for.
#pragma once

#include <chrono>

#include "platform/audio.hpp"
#include "platform/backend.hpp"
#include "platform/headless/recording_canvas.hpp"
#include "platform/services.hpp"

namespace fg {

class HeadlessBackend final : public Backend {
 public:
  explicit HeadlessBackend(bool realtime) : realtime_(realtime) {}

  void poll(World& world) override {}  // no device: a script pushes its input itself
  Canvas& canvas() override { return canvas_; }
  void present() override {}
  Audio& audio() override { return audio_; }
  WebOpener& web() override { return web_; }
  void sleep_until_next_frame(int frames_per_second) override;

  RecordingCanvas& recording() { return canvas_; }
  SilentAudio& silent_audio() { return audio_; }
  LoggingWebOpener& logging_web() { return web_; }

 private:
  bool realtime_;
  bool paced_ = false;  // whether next_frame_ has been set
  std::chrono::steady_clock::time_point next_frame_;
  RecordingCanvas canvas_;
  SilentAudio audio_;
  LoggingWebOpener web_;
};

}  // namespace fg
