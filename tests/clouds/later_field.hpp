// The field of the later worlds' tests: the cloud field with the tower shots' and splashes'
// pictures, a cannon damage of 10 and no critical hits.
#pragma once

#include <string>

#include "cloud_fixture.hpp"
#include "grid/grid_catalog.hpp"
#include "sheep/spell_catalog.hpp"

namespace fg::testing {

class LaterField : public CloudField {
 protected:
  LaterField() {
    add_grid_catalog(t.catalog);
    add_spell_catalog(t.catalog);
    state.damage = 10;
    state.crirate = -1;
  }
  // A cloud of `kind` standing still at (x, y) with `hp`; what its making shakes or sparks goes,
  // so that the frames draw only what the test scripts.
  enemy& standing(int kind, double hp, double x = 400, double y = 200) {
    enemy& e = make(kind, x, y);
    e.path_end();
    e.path_speed = 0;
    e.hitpoints = hp;
    for (const char* kind_made : {"shakingscreenobj", "effectspawn"}) {
      t->each(kind_made, [](Object& o) { o.destroy(); });
    }
    return e;
  }
  void shoot(const Object& o) { shoot_at(o.x, o.y); }
  const std::string& message() const { return state.unsaved.ginfotext; }
};

}  // namespace fg::testing
