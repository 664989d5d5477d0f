// The spell effects: the two fireballs of Duo FlameBurst, the Chilling Mist, the EarthQuake, the
// Poison Pool, God Bless, the Apocalypse and its meteors. A cast makes them at its cast point,
// the spell talents at a hit cloud. Each sets its life, motion and reach from the element level
// when it is made and shows its particles; what it does to a cloud the cloud works out in its
// handler for its kind (clouds/field_hits.hpp).
#pragma once

#include <string_view>

#include "platform/effects.hpp"
#include "platform/object.hpp"
#include "platform/random.hpp"

namespace fg {

// A lingering spell lives 30 + 90 x its element's level frames (1 + 3 x level seconds).
constexpr double spell_life_frames(int level) { return 30.0 + 90.0 * level; }
// A fireball flies 10 - `firesheep` px a frame; the EarthQuake reaches 0.5 + 0.5 x `earthsheep`.
constexpr double fireball_speed(int level) { return 10.0 - level; }
constexpr double earthquake_scale(int level) { return 0.5 + 0.5 * level; }

namespace spell_effects {
inline constexpr double kMeteorFrames = 100;
inline constexpr double kMeteorDirection = 225;  // down and to the left
inline constexpr double kMeteorSpeedMin = 10, kMeteorSpeedSpread = 10;
inline constexpr double kMeteorOneIn = 21;       // an Apocalypse drops another meteor 1 in 21 frames
}  // namespace spell_effects

// Where a meteor starts: above the room's top edge, x from 200 up to 1000, wherever the spell
// was cast.
struct MeteorStart {
  double x, y;
};
MeteorStart meteor_start(Random& random);

// The two fireballs: one flies left, one right, until wholly outside the room.
class Fireball : public Object {
 public:
  Fireball(World& w, std::string_view kind, double direction);
  void on_create() override;
  void on_step() override;
  void on_outside_room() override { destroy(); }

 private:
  double direction_;
};
class firespell2 final : public Fireball {
 public:
  explicit firespell2(World& w) : Fireball(w, "firespell2", 180) {}
};
class firespell22 final : public Fireball {
 public:
  explicit firespell22(World& w) : Fireball(w, "firespell22", 0) {}
};

// What the Mist, the Pool, God Bless and the Apocalypse share: a life by their element's level,
// read when they are made.
class LingeringSpell : public Object {
 public:
  LingeringSpell(World& w, std::string_view kind, int element);
  void on_create() override;
  void on_alarm(int index) override;

 protected:
  // A point within 90 px of the spell in x and in y, drawn anew for each particle.
  void particle(EffectKind kind, EffectSize size, Colour colour);

 private:
  int element_;
};

class waterspell2 final : public LingeringSpell {
 public:
  explicit waterspell2(World& w) : LingeringSpell(w, "waterspell2", 2) {}
  void on_step() override;
};
class darkspell2 final : public LingeringSpell {
 public:
  explicit darkspell2(World& w) : LingeringSpell(w, "darkspell2", 4) {}
  void on_step() override;
};
class goldspell2 final : public LingeringSpell {
 public:
  explicit goldspell2(World& w) : LingeringSpell(w, "goldspell2", 5) {}
  void on_step() override;
};
// Drops meteors on the field while it lasts; it touches nothing itself.
class legendspell2 final : public LingeringSpell {
 public:
  explicit legendspell2(World& w) : LingeringSpell(w, "legendspell2", 6) {}
  void on_create() override;
  void on_step() override;
};

// A meteor: falls down-left for at most 100 frames. The first cloud that takes its hit removes
// it, so it hits once.
class legendspell22 final : public Object {
 public:
  explicit legendspell22(World& w);
  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
};

// The EarthQuake: one frame on the field, its reach scaled by the earth level.
class earthspell2 final : public Object {
 public:
  explicit earthspell2(World& w);
  void on_create() override;
  void on_alarm(int index) override;
};

}  // namespace fg
