// Silent audio remembers what plays: loops until stopped, one-shots over at once.
#include "platform/audio.hpp"

#include <gtest/gtest.h>

namespace fg {
namespace {

TEST(SilentAudio, LoopsPlayUntilStoppedAndOneShotsEndAtOnce) {
  SilentAudio audio;
  constexpr SoundId kMusic = 3, kClick = 7;
  audio.play(kMusic, true);
  audio.play(kClick, false);
  audio.play(kClick, false);
  EXPECT_TRUE(audio.playing(kMusic));
  EXPECT_FALSE(audio.playing(kClick));
  EXPECT_EQ(audio.plays(kClick), 2);
  EXPECT_EQ(audio.plays(kMusic), 1);
  // An id that was never played has a count of 0.
  EXPECT_EQ(audio.plays(99), 0);

  audio.stop(kMusic);
  EXPECT_FALSE(audio.playing(kMusic));
  audio.play(kMusic, true);
  // Started as a loop this time, the click keeps running, so stop_all has two sounds to end and
  // not just the music.
  audio.play(kClick, true);
  audio.stop_all();
  EXPECT_FALSE(audio.playing(kMusic));
  EXPECT_FALSE(audio.playing(kClick));
  // Stopping leaves the count alone: the two play calls for the music add up to 2.
  EXPECT_EQ(audio.plays(kMusic), 2);
}

TEST(SilentAudio, UnknownSoundPlaysNothing) {
  SilentAudio audio;
  // Asking for a loop makes this the stricter case, since a loop would still be playing at the
  // check below.
  audio.play(kNone, true);
  EXPECT_FALSE(audio.playing(kNone));
  EXPECT_EQ(audio.plays(kNone), 0);
  audio.stop(kNone);  // harmless
  audio.set_master(0);
  EXPECT_EQ(audio.master(), 0);
}

}  // namespace
}  // namespace fg
