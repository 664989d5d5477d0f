// Silent audio: nothing is heard, but every play and stop is remembered for tests.
#include "platform/audio.hpp"

namespace fg {

// With no sound to last, a one-shot is over as soon as it starts; a loop plays until stopped.
void SilentAudio::play(SoundId sound, bool loop) {
  if (sound < 0) return;  // an unknown sound plays nothing
  Entry* e = entry(sound);
  if (e == nullptr) {
    entries_.push_back({sound, loop, 0, false});
    e = &entries_.back();
  }
  e->loop = loop;
  ++e->plays;
  e->on = loop;
}

void SilentAudio::stop(SoundId sound) {
  if (Entry* e = entry(sound)) e->on = false;
}

void SilentAudio::stop_all() {
  for (Entry& e : entries_) e.on = false;
}

bool SilentAudio::playing(SoundId sound) const {
  const Entry* e = entry(sound);
  return e != nullptr && e->on;
}

int SilentAudio::plays(SoundId sound) const {
  const Entry* e = entry(sound);
  return e == nullptr ? 0 : e->plays;
}

SilentAudio::Entry* SilentAudio::entry(SoundId sound) {
  for (Entry& e : entries_) {
    if (e.sound == sound) return &e;
  }
  return nullptr;
}

const SilentAudio::Entry* SilentAudio::entry(SoundId sound) const {
  for (const Entry& e : entries_) {
    if (e.sound == sound) return &e;
  }
  return nullptr;
}

}  // namespace fg
