// Undead Land's tombs and the two trails that fly to the revival point. A tomb counts down and,
// unless the cannon breaks it first, makes its cloud anew at (200, -50); the three tombs differ
// only in the numbers of their row.
#pragma once

#include <array>
#include <string_view>

#include "clouds/cannon_target.hpp"
#include "platform/effects.hpp"
#include "platform/object.hpp"

namespace fg {

struct TombRow {
  std::string_view kind;
  double hp;               // HP when made, before the share of `hpup`
  double hpup_share;       // of `hpup` at that moment
  double countdown_frames; // until the revival
  int revives;             // the enemy kind made anew
  std::string_view message;
  double scale;            // of its own picture, and so of where a cannon shot touches it
  bool enchanted;          // navy puffs while it stands, a screen shake when it goes
};
inline constexpr std::array<TombRow, 3> kTombRows{{
    {.kind = "tombobj", .hp = 400, .hpup_share = 1.0 / 20, .countdown_frames = 3000, .revives = 14,
     .message = "Skeleton is reviving...", .scale = 0.3, .enchanted = false},
    {.kind = "tombobj2", .hp = 400, .hpup_share = 1, .countdown_frames = 300, .revives = 14,
     .message = "Skeleton is reviving...", .scale = 0.3, .enchanted = false},
    {.kind = "tombbossobj", .hp = 1000, .hpup_share = 1, .countdown_frames = 500, .revives = 15,
     .message = "Hell Lord is reviving...", .scale = 0.5, .enchanted = true},
}};

inline constexpr double kRevivalX = 200;
inline constexpr double kRevivalY = -50;

// What the three tombs share: HP from `hpup` when made, the countdown on timer 0, the cannon's
// damage, the revival, and the countdown and HP bar drawn over the tomb.
class Tomb : public CannonTarget {
 public:
  enum Alarm : int { countdown = 0 };
  static constexpr double kPuffOneIn = 100;  // the enchanted tomb's navy puffs

  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
  void on_draw(Canvas& canvas) override;
  void on_destroy() override;
  const TombRow& row() const { return row_; }

 protected:
  Tomb(World& w, const TombRow& row);

 private:
  const TombRow& row_;
  PictureId drawn_ = kNone;
  FontId font_ = 0;
};

// The tomb a removed Skeleton leaves, or the Hell Lord's skill raises while it runs.
class tombobj final : public Tomb {
 public:
  explicit tombobj(World& w) : Tomb(w, kTombRows[0]) {}
};
// The tomb the start of the Hell Lord's skill raises.
class tombobj2 final : public Tomb {
 public:
  explicit tombobj2(World& w) : Tomb(w, kTombRows[1]) {}
};
// The enchanted tomb a removed Hell Lord leaves.
class tombbossobj final : public Tomb {
 public:
  explicit tombbossobj(World& w) : Tomb(w, kTombRows[2]) {}
};

// A trail flying from where it is made towards the revival point at 30 a frame, gone once it is
// wholly outside the room. It does nothing to play.
struct TrailRow {
  std::string_view kind;
  EffectKind effect;  // left every frame, small, above the objects
  Colour colour;
};
class Trail : public Object {
 public:
  static constexpr double kSpeed = 30;
  void on_create() override;
  void on_step() override;
  void on_outside_room() override { destroy(); }

 protected:
  Trail(World& w, const TrailRow& row);

 private:
  const TrailRow& row_;
};

inline constexpr TrailRow kTombTrail{.kind = "tombeffect", .effect = EffectKind::smoke, .colour = 8388608};
inline constexpr TrailRow kTeleportTrail{.kind = "teleporteffect", .effect = EffectKind::ring, .colour = 8454016};

// From a reviving tomb.
class tombeffect final : public Trail {
 public:
  explicit tombeffect(World& w) : Trail(w, kTombTrail) {}
};
// From a cloud a legend stone charge sends back to the start of its path.
class teleporteffect final : public Trail {
 public:
  explicit teleporteffect(World& w) : Trail(w, kTeleportTrail) {}
};

}  // namespace fg
