// The sheep shots `firebullet`, `firebullet2` .. `firebullet9`: one kind per base, flying
// straight, coloured by its base's element while it passes over its base, and gone when it
// touches a cloud, leaves the room or outlives its lifetime. Its tint is all it carries.
#pragma once

#include "platform/object.hpp"

namespace fg {

class firebullet final : public Object {
 public:
  enum Alarm : int { life = 0 };
  static constexpr double kLifeFrames = 25;
  static constexpr double kLegendLifeFrames = 100;  // every base's shots at legend level 5

  firebullet(World& w, int base);
  int base() const { return base_; }

  void on_create() override;
  void on_alarm(int index) override;
  void on_outside_room() override { destroy(); }

  // The touch of a cloud, called by the cloud once it has resolved the hit: a puff, then the
  // shot leaves for far outside the room, where it touches nothing more and is removed.
  void touch_cloud();

 private:
  void over_own_base(Object& base);
  void over_flying_sheep(Object& sheep);
  int base_;
};

}  // namespace fg
