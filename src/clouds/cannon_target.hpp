// A field object with hit points that only the cannon lowers (tombs, splits, the offensive core,
// totems): each shot that touches it takes the cannon's damage of that moment, with no defence,
// element or critical part, and at 0 or below it goes. It draws its health bar where it likes.
#pragma once

#include "clouds/health_bar.hpp"
#include "platform/object.hpp"

namespace fg {

class CannonTarget : public Object {
 public:
  double hitpoints = 0, max_hitpoints = 0;

 protected:
  CannonTarget(World& w, KindName kind);
  // Full HP of `hp`; also looks the bar's pictures up, so it is called when made.
  void set_full_hp(double hp);
  void draw_bar(Canvas& canvas) const { bar_.draw(canvas, x, y, hitpoints, max_hitpoints); }

 private:
  void shot(Object& bullet);
  HealthBar bar_;
};

}  // namespace fg
