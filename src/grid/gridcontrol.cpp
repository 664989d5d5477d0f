// The grid controller's set-up.
#include "grid/gridcontrol.hpp"

#include "frame/fades.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/loaders.hpp"
#include "platform/world.hpp"

namespace fg {

gridcontrol::gridcontrol(World& w) : Object(w, "gridcontrol") {}

void gridcontrol::on_create() {
  World& w = world();
  if (w.room_name() == "gridroom") w.create<darkoffobj>(kFadeX, kFadeY);
  set_up_grid_state(w, game_state(w));
}

void set_up_grid_state(World& world, GameState& state) {
  // Every stored value over its default, the element bonuses and speed-area values back at
  // theirs: raises of the last room never carry into this one.
  load(loaders::kGridcontrol, world.store(), state, world.clock().now());
  Unsaved& u = state.unsaved;
  u.esstype = 0;
  u.gridno = 0;
  u.screenmovegrid = 0;
}

}  // namespace fg
