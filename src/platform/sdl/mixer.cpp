// The mixer: voices read their sound's samples, scaled by the sound's volume and the master.
#include "platform/sdl/mixer.hpp"

#include <algorithm>
#include <cmath>

namespace fg {

// Sounds are kept as sample arrays indexed by sound id, and each playing voice walks one of them
// with its own position. Playing adds a voice only for a sound that has samples, which lets the
// mix dereference a voice's samples unchecked. Volume belongs to the sound, not the voice, so its
// voices share one gain and a fade moves on even while none plays.
const std::vector<float>* Mixer::samples(SoundId sound) const {
  if (sound < 0 || static_cast<std::size_t>(sound) >= samples_.size()) return nullptr;
  return samples_[static_cast<std::size_t>(sound)].get();
}

bool Mixer::has_samples(SoundId sound) const { return samples(sound) != nullptr; }

void Mixer::set_samples(SoundId sound, std::vector<float> samples) {
  if (sound < 0) return;
  const auto i = static_cast<std::size_t>(sound);
  if (i >= samples_.size()) samples_.resize(i + 1);
  samples_[i] = std::make_unique<const std::vector<float>>(std::move(samples));
}

// The caller must have refused a negative id. The reference lasts only until a higher id makes the
// table grow.
Mixer::Gain& Mixer::gain(SoundId sound) {
  const auto i = static_cast<std::size_t>(sound);
  if (i >= gains_.size()) gains_.resize(i + 1);
  return gains_[i];
}

void Mixer::play(SoundId sound, bool loop) {
  const std::vector<float>* s = samples(sound);
  if (s == nullptr || s->empty()) return;
  if (voices_.size() >= static_cast<std::size_t>(kVoices)) {
    // Voices are appended in order, so the first match is the oldest.
    auto once = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.loop; });
    if (once == voices_.end()) return;
    voices_.erase(once);
  }
  voices_.push_back({sound, 0, loop});
}

void Mixer::stop(SoundId sound) {
  std::erase_if(voices_, [sound](const Voice& v) { return v.sound == sound; });
}

bool Mixer::playing(SoundId sound) const {
  return std::any_of(voices_.begin(), voices_.end(), [sound](const Voice& v) { return v.sound == sound; });
}

void Mixer::fade(SoundId sound, double volume, double milliseconds) {
  if (sound < 0) return;
  Gain& g = gain(sound);
  g.target = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 1.0;
  const double samples_left = std::isfinite(milliseconds) ? milliseconds * rate_ / 1000.0 : 0.0;
  if (samples_left < 1) {
    g.value = g.target;
    g.step = 0;
    std::erase(fading_, sound);
    return;
  }
  // Starts from the present value, so a fade begun during another makes no jump. At a rate of
  // 48000, going from 1 to 0 in 10 ms takes 480 samples, a step of -1/480.
  g.step = (g.target - g.value) / samples_left;
  if (std::find(fading_.begin(), fading_.end(), sound) == fading_.end()) fading_.push_back(sound);
}

double Mixer::volume(SoundId sound) const {
  if (sound < 0 || static_cast<std::size_t>(sound) >= gains_.size()) return 1;
  return gains_[static_cast<std::size_t>(sound)].value;
}

void Mixer::mix(float* out, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    double sum = 0;
    for (Voice& v : voices_) {
      const std::vector<float>& s = *samples_[static_cast<std::size_t>(v.sound)];
      if (v.position >= s.size()) continue;
      sum += s[v.position] * volume(v.sound);
      // A looping voice wraps at once, so its position never rests at the end, where the final
      // sweep would drop it.
      if (++v.position >= s.size() && v.loop) v.position = 0;
    }
    out[i] = static_cast<float>(std::clamp(sum * master_, -1.0, 1.0));
    for (SoundId f : fading_) {
      Gain& g = gains_[static_cast<std::size_t>(f)];
      g.value += g.step;
      // Rounded steps may miss the target exactly, so passing it in the step's direction ends the
      // fade. A zero step is a fade to the volume already held.
      if ((g.step > 0 && g.value >= g.target) || (g.step < 0 && g.value <= g.target) || g.step == 0) {
        g.value = g.target;
        g.step = 0;
      }
    }
    std::erase_if(fading_, [this](SoundId f) { return gains_[static_cast<std::size_t>(f)].step == 0; });
  }
  std::erase_if(voices_, [this](const Voice& v) {
    return v.position >= samples_[static_cast<std::size_t>(v.sound)]->size();
  });
}

}  // namespace fg
