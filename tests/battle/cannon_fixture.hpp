// A field for the cannon tests: the clouds' field with the view drag, the cannon and its
// crosshair, range circles where a test puts them, and a stand-in wave controller for a round.
#pragma once

#include "../clouds/cloud_fixture.hpp"
#include "battle/battle_catalog.hpp"
#include "battle/cannon_catalog.hpp"
#include "battle/field_objects.hpp"
#include "battle/player.hpp"
#include "battle/view_scroll.hpp"
#include "platform/kinds.hpp"

namespace fg::testing {

class CannonField : public CloudField {
 protected:
  CannonField() {
    add_cannon_catalog(t.catalog);
    add_battle_catalog(t.catalog);
    t->create<objmovescreen>(0, 0);
    cannon = &t->create<player>(cannon::kPlace.x, cannon::kPlace.y);
    crosshair = &t->create<crosshairobj>(0, 0);
  }

  // A round runs while the wave controller exists.
  void round_runs() { t->create<StandIn>(0, 0, "enemycreator1"); }
  // A range circle of base `n` whose sheep holds `element`.
  circleobj& circle(int n, double element, double x, double y) {
    state.sheepbase(n) = element;
    return t->create<circleobj>(x, y, n);
  }
  void finger(InputEvent::Type type, double vx, double vy) {
    t->push_event({type, vx, vy, 0});
    t.steps(1);
  }
  // A press and, in the next frame, its release at a view position.
  void tap(double vx, double vy) { t.tap(vx, vy); }
  int shots() { return t->count("bullet"); }
  int reload_sounds() { return t.audio.plays(t.catalog.sound(cannon_sounds::kReload)); }

  player* cannon = nullptr;
  crosshairobj* crosshair = nullptr;
};

}  // namespace fg::testing
