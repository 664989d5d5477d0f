// Gore pieces and blood pools.
#include "clouds/gore.hpp"

#include "clouds/cloud_pictures.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {
enum Alarm : int { life = 0 };
constexpr int kGoreFramesShown = 11;     // a piece shows one of its first 11 frames
constexpr int kBloodPoolLastFrame = 14;  // where the pool's picture stops
}  // namespace

gore1::gore1(World& w) : Object(w, "gore1") {
  set_picture("spr_gore1");
  depth = cloud_depths::kGore;
}

void gore1::on_create() {
  Random& r = world().random();
  motion_set(r.random(360), 2);
  gravity = 0.01 + r.random(0.04);
  gravity_direction = 270;
  image_index = r.irandom(kGoreFramesShown - 1);
  image_speed = 0;
}

blood_pool::blood_pool(World& w) : Object(w, "blood_pool") {
  set_picture("spr_blood_pool");
  depth = cloud_depths::kBloodPool;
}

void blood_pool::on_create() {
  image_index = 0;
  image_speed = 0.5;
  alarm[life] = kLifeFrames;
}

void blood_pool::on_alarm(int index) {
  if (index == life) destroy();
}

void blood_pool::on_animation_end() {
  image_speed = 0;
  image_index = kBloodPoolLastFrame;
}

}  // namespace fg
