// The SDL audio device and the mixer behind it.
#include "platform/sdl/sdl_audio.hpp"

#include <cstdio>

#include "platform/sdl/sdl_handles.hpp"

namespace fg {

SdlAudio::SdlAudio(const Catalog& catalog) : catalog_(catalog) {
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = &SdlAudio::callback;
  want.userdata = this;
  // No changes allowed: SDL converts to whatever the device takes.
  {
    const QuietStderr quiet;  // the sound library's own lines; one line below says the outcome
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  }
  if (device_ == 0) {
    std::fprintf(stderr, "flockgate: no sound: %s\n", SDL_GetError());
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void SdlAudio::callback(void* self, Uint8* stream, int bytes) {
  // SDL holds the device's lock while it calls this.
  static_cast<SdlAudio*>(self)->mixer_.mix(reinterpret_cast<float*>(stream),
                                           static_cast<std::size_t>(bytes) / sizeof(float));
}

void SdlAudio::play(SoundId sound, bool loop) {
  if (device_ == 0 || sound < 0 || sound >= catalog_.sound_count()) return;
  bool made;
  {
    Lock lock(device_);
    made = mixer_.has_samples(sound);
  }
  if (!made) {
    // Made outside the lock, so the device never waits for the synthesis.
    std::vector<float> samples = synthesise(catalog_.sound_def(sound), kSampleRate);
    Lock lock(device_);
    if (!mixer_.has_samples(sound)) mixer_.set_samples(sound, std::move(samples));
  }
  Lock lock(device_);
  mixer_.play(sound, loop);
}

void SdlAudio::stop(SoundId sound) {
  if (device_ == 0) return;
  Lock lock(device_);
  mixer_.stop(sound);
}

void SdlAudio::stop_all() {
  if (device_ == 0) return;
  Lock lock(device_);
  mixer_.stop_all();
}

bool SdlAudio::playing(SoundId sound) const {
  if (device_ == 0) return false;
  Lock lock(device_);
  return mixer_.playing(sound);
}

void SdlAudio::set_master(double volume) {
  master_ = volume > 0 ? 1.0 : 0.0;
  if (device_ == 0) return;
  Lock lock(device_);
  mixer_.set_master(master_);
}

void SdlAudio::fade(SoundId sound, double volume, double milliseconds) {
  if (device_ == 0 || sound < 0 || sound >= catalog_.sound_count()) return;
  Lock lock(device_);
  mixer_.fade(sound, volume, milliseconds);
}

}  // namespace fg
