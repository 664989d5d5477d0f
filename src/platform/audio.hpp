// Sound: named sounds played once or looping, a master volume of 0 or 1 and fades.
#pragma once

#include <vector>

#include "platform/catalog.hpp"

namespace fg {

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void play(SoundId sound, bool loop) = 0;
  virtual void stop(SoundId sound) = 0;
  virtual void stop_all() = 0;
  virtual bool playing(SoundId sound) const = 0;
  virtual void set_master(double volume) = 0;  // 0 or 1
  virtual double master() const = 0;
  // Moves the sound's own volume to `volume` (0..1) over `milliseconds`.
  virtual void fade(SoundId sound, double volume, double milliseconds) = 0;
};

// The silent audio of headless runs: remembers what plays so tests can look, and costs nothing.
class SilentAudio final : public Audio {
 public:
  void play(SoundId sound, bool loop) override;
  void stop(SoundId sound) override;
  void stop_all() override;
  bool playing(SoundId sound) const override;
  void set_master(double volume) override { master_ = volume; }
  double master() const override { return master_; }
  void fade(SoundId sound, double volume, double milliseconds) override {}
  int plays(SoundId sound) const;  // how many times the sound was started

 private:
  struct Entry { SoundId sound; bool loop; int plays; bool on; };
  Entry* entry(SoundId sound);
  const Entry* entry(SoundId sound) const;
  std::vector<Entry> entries_;
  double master_ = 1;
};

}  // namespace fg
