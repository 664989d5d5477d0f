// The first-run gift `object_event`, made once per run at game start: pays a new installation
// 5000 gold and 100 white clovers once, counts the days since the first run and shows its notice
// until it is tapped, unless the player is past day 1.
#pragma once

#include "platform/object.hpp"

namespace fg {

class object_event final : public Object {
 public:
  static constexpr double kNoticeGoneFromLevel = 2;  // a stored `level` from here on hides it

  explicit object_event(World& w);
  void on_create() override;
  void on_release() override;
};

}  // namespace fg
