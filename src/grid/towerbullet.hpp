// The sixty tower shots `ftowerbullet1` .. `ltowerbullet10`: one class with its tower type code.
// A shot flies straight as its cell aimed it and carries nothing but its kind; it ends in a puff
// when its lifetime runs out or when it touches a cloud.
#pragma once

#include <utility>

#include "platform/object.hpp"

namespace fg {

class towerbullet final : public Object {
 public:
  enum Alarm : int { life = 0, leave = 1 };
  // The picture and the firing sound of a code's shots, found by name: a cell that fires
  // every few frames finds them once (again for another code, or while a name is missing).
  struct Look {
    int code = 0;
    PictureId picture = kNone;
    SoundId sound = kNone;
    static Look of(const Catalog& catalog, int code);
    bool found_for(int c) const { return code == c && picture != kNone && sound != kNone; }
  };
  towerbullet(World& w, int code);  // code 1..60
  towerbullet(World& w, int code, const Look& look);  // `look` found for `code`
  int code() const { return code_; }
  bool spent() const { return spent_; }
  // True for the first cloud that asks, false ever after: a shot that touches several clouds
  // in one frame hits only one of them.
  bool claim_hit() { return !std::exchange(claimed_, true); }

  void on_create() override;
  void on_alarm(int index) override;

 private:
  void touch_cloud(Object& cloud);
  int code_;
  SoundId sound_ = kNone;
  bool spent_ = false;
  bool claimed_ = false;
};

}  // namespace fg
