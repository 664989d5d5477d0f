// Sounds made in code and the mixer that plays them: lengths, levels, clean ends, loops, voices,
// stops, the master volume and fades.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sdl/mixer.hpp"
#include "platform/sdl/synth.hpp"

namespace fg {
namespace {

constexpr int kRate = 8000;  // small buffers; the arithmetic is the same at any rate

float peak(const std::vector<float>& s) {
  float p = 0;
  for (float v : s) p = std::max(p, std::abs(v));
  return p;
}

TEST(Synth, EveryShapeFillsItsLengthAtItsVolumeAndEndsSilent) {
  struct Case { SoundShape shape; double seconds; std::size_t samples; };
  for (const Case& c : {Case{SoundShape::tone, 0.2, 1600}, Case{SoundShape::sweep, 0.5, 4000},
                        Case{SoundShape::noise, 0.1, 800}, Case{SoundShape::chord, 0.3, 2400},
                        Case{SoundShape::music, 4.0, 32000}}) {
    SCOPED_TRACE(static_cast<int>(c.shape));
    const SoundDef def{.name = "s", .shape = c.shape, .frequency_hz = 330, .end_hz = 660, .seconds = c.seconds,
                       .volume = 0.4};
    const std::vector<float> s = synthesise(def, kRate);
    ASSERT_EQ(s.size(), c.samples);
    EXPECT_NEAR(peak(s), 0.4f, 1e-4);
    // Starting and ending at rest, so a play or a loop's seam makes no click.
    EXPECT_LT(std::abs(s.front()), 0.01f);
    EXPECT_LT(std::abs(s.back()), 0.01f);
  }
}

TEST(Synth, DamagedNumbersStillGiveABoundedSound) {
  const SoundDef def{.name = "odd", .shape = SoundShape::sweep, .frequency_hz = -5, .end_hz = 1e9,
                     .seconds = std::nan(""), .volume = 7};
  const std::vector<float> s = synthesise(def, kRate);
  EXPECT_FALSE(s.empty());
  EXPECT_LE(peak(s), 1.0f);
  EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v); }));
}

// A mixer with sound 0 of four samples at 0.5 and sound 1 of two samples at 0.25.
class MixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mixer.set_samples(0, {0.5f, 0.5f, 0.5f, 0.5f});
    mixer.set_samples(1, {0.25f, 0.25f});
  }
  std::vector<float> mix(std::size_t n) {
    std::vector<float> out(n, -9.0f);
    mixer.mix(out.data(), n);
    return out;
  }
  Mixer mixer{1000};  // a millisecond a sample
};

TEST_F(MixerTest, OncePlaysToItsEndThenStops) {
  mixer.play(0, false);
  EXPECT_TRUE(mixer.playing(0));
  EXPECT_EQ(mix(6), (std::vector<float>{0.5f, 0.5f, 0.5f, 0.5f, 0, 0}));
  EXPECT_FALSE(mixer.playing(0));
}

TEST_F(MixerTest, LoopsWrapAndVoicesAdd) {
  mixer.play(1, true);
  mixer.play(0, false);
  EXPECT_EQ(mix(6), (std::vector<float>{0.75f, 0.75f, 0.75f, 0.75f, 0.25f, 0.25f}));
  EXPECT_TRUE(mixer.playing(1));
  EXPECT_FALSE(mixer.playing(0));
}

TEST_F(MixerTest, StopStopAllAndUnknownSounds) {
  mixer.play(0, true);
  mixer.play(1, true);
  mixer.play(7, false);  // no samples: nothing starts
  mixer.play(-1, false);
  EXPECT_EQ(mixer.voices(), 2);
  mixer.stop(0);
  EXPECT_FALSE(mixer.playing(0));
  EXPECT_TRUE(mixer.playing(1));
  mixer.stop_all();
  EXPECT_EQ(mixer.voices(), 0);
  EXPECT_EQ(mix(2), (std::vector<float>{0, 0}));
}

TEST_F(MixerTest, MasterZeroSilencesWithoutStopping) {
  mixer.play(0, true);
  mixer.set_master(0);
  EXPECT_EQ(mix(3), (std::vector<float>{0, 0, 0}));
  EXPECT_TRUE(mixer.playing(0));
  mixer.set_master(1);
  EXPECT_EQ(mix(1), (std::vector<float>{0.5f}));
}

TEST_F(MixerTest, LoudVoicesAreClipped) {
  mixer.set_samples(2, {0.9f});
  mixer.play(2, true);
  mixer.play(2, true);
  EXPECT_EQ(mix(1), (std::vector<float>{1.0f}));
}

TEST_F(MixerTest, FadeMovesTheSoundsVolumeInAStraightLineAndKeepsIt) {
  mixer.play(0, true);
  mixer.fade(0, 0, 4);  // four samples at this rate
  const std::vector<float> out = mix(6);
  for (std::size_t i = 0; i < out.size(); ++i) {
    EXPECT_NEAR(out[i], 0.5 * std::max(0.0, 1 - static_cast<double>(i) / 4), 1e-6) << i;
  }
  EXPECT_EQ(mixer.volume(0), 0);
  EXPECT_TRUE(mixer.playing(0)) << "a fade to silence does not stop the sound";
  mixer.play(0, false);
  EXPECT_EQ(mix(1), (std::vector<float>{0})) << "the volume stays with the sound";
  mixer.fade(0, 1, 0);  // at once
  EXPECT_NEAR(mix(1)[0], 1.0, 1e-6);
  EXPECT_EQ(mixer.volume(1), 1) << "other sounds are untouched";
}

TEST_F(MixerTest, AFullMixerGivesWayToNewSoundsButKeepsLoops) {
  mixer.play(1, true);
  for (int i = 1; i < Mixer::kVoices; ++i) mixer.play(0, false);
  ASSERT_EQ(mixer.voices(), Mixer::kVoices);
  mixer.play(1, false);  // replaces the oldest one-shot
  EXPECT_EQ(mixer.voices(), Mixer::kVoices);
  mixer.stop(0);
  EXPECT_EQ(mixer.voices(), 2) << "the loop and the new one-shot";
  for (int i = 2; i < Mixer::kVoices; ++i) mixer.play(1, true);
  mixer.stop(0);
  mix(2);  // the one-shot of sound 1 ends; every voice left loops
  for (int i = 0; i < 3; ++i) mixer.play(1, true);
  EXPECT_EQ(mixer.voices(), Mixer::kVoices);
  mixer.play(0, false);
  EXPECT_FALSE(mixer.playing(0)) << "with only loops playing, a new sound is dropped";
}

}  // namespace
}  // namespace fg
