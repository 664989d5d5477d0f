// Mixes the playing sounds into one mono stream: a few voices, a volume per sound that fades,
// and a master volume. Holds no lock itself; the audio device's lock guards it.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/catalog.hpp"

namespace fg {

class Mixer {
 public:
  static constexpr int kVoices = 16;

  explicit Mixer(int sample_rate) : rate_(sample_rate) {}

  bool has_samples(SoundId sound) const;
  void set_samples(SoundId sound, std::vector<float> samples);

  // A new voice of the sound. With every voice busy, the oldest voice that plays once gives way;
  // when all of them loop, the new one is dropped.
  void play(SoundId sound, bool loop);
  void stop(SoundId sound);
  void stop_all() { voices_.clear(); }
  bool playing(SoundId sound) const;
  int voices() const { return static_cast<int>(voices_.size()); }

  void set_master(double volume) { master_ = volume > 0 ? 1.0 : 0.0; }
  double master() const { return master_; }
  // The sound's own volume, kept between plays, moves in a straight line to `volume` (0..1).
  void fade(SoundId sound, double volume, double milliseconds);
  double volume(SoundId sound) const;

  // Writes `count` samples of the mix, from -1 to 1.
  void mix(float* out, std::size_t count);

 private:
  struct Voice {
    SoundId sound;
    std::size_t position;
    bool loop;
  };
  struct Gain {
    double value = 1, target = 1, step = 0;  // step: change per sample while fading
  };
  const std::vector<float>* samples(SoundId sound) const;
  Gain& gain(SoundId sound);

  int rate_;
  double master_ = 1;
  std::vector<std::unique_ptr<const std::vector<float>>> samples_;  // by sound
  std::vector<Gain> gains_;                                          // by sound
  std::vector<SoundId> fading_;
  std::vector<Voice> voices_;  // oldest first
};

}  // namespace fg
