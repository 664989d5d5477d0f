// Sounds made in code: each catalogue sound turned once into mono samples.
#pragma once

#include <vector>

#include "platform/catalog.hpp"

namespace fg {

inline constexpr int kSampleRate = 44100;

// Samples from -volume to volume. One play of the sound; for music, one loop that joins its own
// start without a click.
std::vector<float> synthesise(const SoundDef& def, int sample_rate = kSampleRate);

}  // namespace fg
