// What a killed cloud leaves behind: gore pieces that fly off and fall, and a blood pool that
// spreads and fades.
#pragma once

#include "platform/object.hpp"

namespace fg {

// Flies off in a random direction at speed 2 under a small random gravity, showing one random
// frame of its picture, until it has left the room.
class gore1 final : public Object {
 public:
  explicit gore1(World& w);
  void on_create() override;
  void on_outside_room() override { destroy(); }
};

// Plays its picture once at half speed and holds the last frame while it fades out over 50
// frames.
class blood_pool final : public Object {
 public:
  static constexpr int kLifeFrames = 50;
  explicit blood_pool(World& w);
  void on_create() override;
  void on_step() override { image_alpha -= 0.02; }
  void on_alarm(int index) override;
  void on_animation_end() override;
};

}  // namespace fg
