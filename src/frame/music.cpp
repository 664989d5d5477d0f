// The tunes side by side, so they stay easy to tell apart: the same generated loop played in a
// different register and at a different pace (16 beats a loop).
#include "frame/music.hpp"

#include <array>

#include "platform/catalog.hpp"

namespace fg {
namespace {

// clang-format off
constexpr std::array<SoundDef, 3> kMusic{{
    // An easy stroll around middle C: 0.6 seconds a beat.
    {.name = kMainStartSound, .shape = SoundShape::music, .frequency_hz = 262, .seconds = 9.6, .volume = 0.45},
    // A brisk tune a fifth higher: 0.4 seconds a beat.
    {.name = kStageSound,     .shape = SoundShape::music, .frequency_hz = 392, .seconds = 6.4, .volume = 0.45},
    // Low and driving, an octave under the stage tune's key: 0.25 seconds a beat.
    {.name = kBossSound,      .shape = SoundShape::music, .frequency_hz = 147, .seconds = 4.0, .volume = 0.55},
}};
// clang-format on

// Any two tunes lie at least three semitones apart and differ in pace by a fifth or more.
constexpr bool apart(const SoundDef& a, const SoundDef& b) {
  const double pitch = a.frequency_hz > b.frequency_hz ? a.frequency_hz / b.frequency_hz
                                                       : b.frequency_hz / a.frequency_hz;
  const double pace = a.seconds > b.seconds ? a.seconds / b.seconds : b.seconds / a.seconds;
  return pitch >= 1.189 && pace >= 1.2;  // 2^(3/12) ~ 1.189
}
static_assert(apart(kMusic[0], kMusic[1]) && apart(kMusic[0], kMusic[2]) &&
              apart(kMusic[1], kMusic[2]));

}  // namespace

void add_music_catalog(Catalog& catalog) { catalog.add_sounds(kMusic); }

}  // namespace fg
