// Sound through an SDL audio device: the mixer runs in the device's callback, each sound is
// made the first time it plays. Without a device every call is quietly ignored.
#pragma once

#include <SDL.h>

#include "platform/audio.hpp"
#include "platform/catalog.hpp"
#include "platform/sdl/mixer.hpp"
#include "platform/sdl/synth.hpp"

namespace fg {

class SdlAudio final : public Audio {
 public:
  // Opens the default device; the audio subsystem must be initialised. Carries on silently
  // when there is none.
  explicit SdlAudio(const Catalog& catalog);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void play(SoundId sound, bool loop) override;
  void stop(SoundId sound) override;
  void stop_all() override;
  bool playing(SoundId sound) const override;
  void set_master(double volume) override;
  double master() const override { return master_; }
  void fade(SoundId sound, double volume, double milliseconds) override;

 private:
  static void callback(void* self, Uint8* stream, int bytes);

  // Holds the device's lock, so the mixer is never read and changed at once.
  class Lock {
   public:
    explicit Lock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~Lock() { SDL_UnlockAudioDevice(device_); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

   private:
    SDL_AudioDeviceID device_;
  };

  const Catalog& catalog_;
  Mixer mixer_{kSampleRate};
  SDL_AudioDeviceID device_ = 0;
  double master_ = 1;
};

}  // namespace fg
