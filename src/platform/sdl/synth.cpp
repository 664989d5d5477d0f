// Tones, glides, noise bursts, chords and a short generated tune, all from a sound's few numbers.
#include "platform/sdl/synth.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace fg {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kEdgeSeconds = 0.005;  // attack and release ramps that keep clicks away

// Up from 0 over the attack, an exponential fall of `decay` (e-folds over the whole sound), and
// down to exactly 0 over the release, so the sound starts and ends silent.
double envelope(std::size_t i, std::size_t n, int rate, double decay) {
  const double edge = std::max(1.0, kEdgeSeconds * rate);
  const double t = static_cast<double>(i) / static_cast<double>(n);
  const double in = std::min(1.0, static_cast<double>(i) / edge);
  const double out = std::min(1.0, static_cast<double>(n - 1 - i) / edge);
  return in * out * std::exp(-decay * t);
}

void normalise(std::vector<float>& s, double volume) {
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::abs(v));
  if (peak <= 0) return;
  const float k = static_cast<float>(volume) / peak;
  for (float& v : s) v *= k;
}

std::vector<float> tones(std::size_t n, int rate, std::initializer_list<double> hz, double decay) {
  std::vector<float> s(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    double v = 0;
    for (double f : hz) v += std::sin(kTwoPi * f * t);
    s[i] = static_cast<float>(v * envelope(i, n, rate, decay));
  }
  return s;
}

std::vector<float> sweep(std::size_t n, int rate, double from_hz, double to_hz) {
  std::vector<float> s(n);
  double phase = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / static_cast<double>(n);
    phase += kTwoPi * from_hz * std::pow(to_hz / from_hz, t) / rate;  // an even glide in pitch
    s[i] = static_cast<float>(std::sin(phase) * envelope(i, n, rate, 1.5));
  }
  return s;
}

std::vector<float> noise(std::size_t n, int rate, double cutoff_hz) {
  std::vector<float> s(n);
  std::uint32_t state = 0x9e3779b9u;  // fixed, so a sound is the same on every run
  const double a = 1 - std::exp(-kTwoPi * cutoff_hz / rate);
  double low = 0;
  for (std::size_t i = 0; i < n; ++i) {
    state ^= state << 13, state ^= state >> 17, state ^= state << 5;
    const double white = static_cast<double>(state) / 2147483648.0 - 1;
    low += a * (white - low);
    s[i] = static_cast<float>(low * envelope(i, n, rate, 4));
  }
  return s;
}

// Four bars of four beats over I, V, vi, IV of the key: a bass note each half bar and a
// pentatonic tune. Every note ends inside its beat, so the loop joins itself cleanly.
constexpr std::array<int, 4> kBarChords{0, 7, 9, 5};                        // semitones from the key
constexpr std::array<int, 16> kTune{4, 7, 9, 7, 2, 7, 4, -1, 0, 4, 9, 12, 9, 7, 4, -1};  // -1: rest

double semitones(double key_hz, int steps) { return key_hz * std::pow(2.0, steps / 12.0); }

std::vector<float> music(std::size_t n, int rate, double key_hz) {
  std::vector<float> s(n, 0.0f);
  const std::size_t beat = n / kTune.size();
  auto note = [&](std::size_t start, std::size_t len, double hz, double level, bool soft) {
    for (std::size_t i = 0; i < len && start + i < n; ++i) {
      const double t = static_cast<double>(i) / rate;
      double v = std::sin(kTwoPi * hz * t);
      if (!soft) v += std::sin(3 * kTwoPi * hz * t) / 9;  // a little edge for the tune
      s[start + i] += static_cast<float>(level * v * envelope(i, len, rate, 2.5));
    }
  };
  for (std::size_t b = 0; b < kTune.size(); ++b) {
    if (kTune[b] >= 0) note(b * beat, beat, semitones(key_hz, kTune[b]), 0.6, false);
    if (b % 2 == 0) note(b * beat, 2 * beat, semitones(key_hz / 2, kBarChords[b / 4]), 0.5, true);
  }
  return s;
}

}  // namespace

std::vector<float> synthesise(const SoundDef& def, int sample_rate) {
  const int rate = std::clamp(sample_rate, 8000, 192000);
  const double top_hz = rate / 2.5;
  const double f0 = std::clamp(def.frequency_hz, 20.0, top_hz);
  const double f1 = std::clamp(def.end_hz, 20.0, top_hz);
  const double min_seconds = def.shape == SoundShape::music ? 1.0 : 0.01;
  const double seconds = std::isfinite(def.seconds) ? std::clamp(def.seconds, min_seconds, 60.0) : 1.0;
  const double volume = std::isfinite(def.volume) ? std::clamp(def.volume, 0.0, 1.0) : 0.5;
  const auto n = static_cast<std::size_t>(seconds * rate);
  std::vector<float> s;
  switch (def.shape) {
    case SoundShape::tone: s = tones(n, rate, {f0}, 3); break;
    case SoundShape::sweep: s = sweep(n, rate, f0, f1); break;
    case SoundShape::noise: s = noise(n, rate, f0); break;
    case SoundShape::chord: s = tones(n, rate, {f0, f0 * 5 / 4, f0 * 3 / 2}, 2); break;
    case SoundShape::music: s = music(n, rate, f0); break;
  }
  normalise(s, volume);
  return s;
}

}  // namespace fg
