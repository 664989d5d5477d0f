// The grid controller `gridcontrol`: in the farm, the grid room and the battle room it gives the
// towers' state its defaults and loads it from the save store, before anything in its room can
// read or save that state. It must stand before every grid cell of its room. In the grid room it
// also draws the tower picker's spare counts.
#pragma once

#include "platform/object.hpp"

namespace fg {

class GameState;

class gridcontrol final : public Object {
 public:
  explicit gridcontrol(World& w);
  void on_create() override;  // the set-up, once per entry of its room
  // While the tower picker is open: "x" and the spare copies of each tier of the selected
  // element under the picker's tower buttons.
  void on_draw(Canvas& canvas) override;
};

// The controller's set-up without the object: the defaults and the load of the stored grid,
// tower, material and essence values, then the values of a visit that are never stored.
void set_up_grid_state(World& world, GameState& state);

}  // namespace fg
