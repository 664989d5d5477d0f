// Three objects that no other object creates or names and that no room holds: test tools kept
// as the game has them. `resetbtn` hands out test riches, so it must stay out of every room.
#pragma once

#include <array>

#include "platform/catalog.hpp"
#include "platform/object.hpp"

namespace fg {

// On a tap released over it: test values in the wallet, the gate, the cannon, the element
// levels and the first two sheep bases at their defaults, all saved; the transient battle
// flags cleared.
class resetbtn final : public Object {
 public:
  explicit resetbtn(World& w);
  void on_release() override;
};

// Keeps where the last press anywhere came down; nothing reads it.
class positiontrack final : public Object {
 public:
  explicit positiontrack(World& w) : Object(w, "positiontrack") {}
  void on_global_press() override;
  double posx = 0;
  double posy = 0;
};

// Gains 100 `ammo` in every frame it touches the cannon `player`; nothing reads it.
class crate final : public Object {
 public:
  explicit crate(World& w);
  double ammo = 0;

 private:
  void touch_player(Object& player);
};

// The pictures of the three, for the catalogue.
extern const std::array<PictureDef, 2> kStrayObjectPictures;

}  // namespace fg
