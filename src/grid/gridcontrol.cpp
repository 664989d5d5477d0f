// The grid controller's set-up.
#include "grid/gridcontrol.hpp"

#include <optional>

#include "frame/checked_values.hpp"
#include "frame/fades.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/loaders.hpp"
#include "grid/grid_catalog.hpp"
#include "grid/grid_picker.hpp"
#include "platform/numbers.hpp"
#include "platform/world.hpp"

namespace fg {

gridcontrol::gridcontrol(World& w) : Object(w, "gridcontrol") { depth = grid_depths::kSpareCounts; }

void gridcontrol::on_create() {
  World& w = world();
  if (w.room_name() == "gridroom") w.create<darkoffobj>(kFadeX, kFadeY);
  set_up_grid_state(w, game_state(w));
}

// The counts are read afresh each frame and drawn for every tier, locked or not; an element
// outside 1..6 draws none.
void gridcontrol::on_draw(Canvas& canvas) {
  World& w = world();
  if (!picker_open(w)) return;
  const GameState& s = game_state(w);
  const std::optional<int> element = whole_in(s.unsaved.elementselect, 1, kElementCount);
  if (!element) return;
  const TextStyle style{.font = w.catalog().font("bigtxtbg"), .colour = colours::white, .halign = HAlign::center};
  const double y = w.view().top + picker_frame::kCountY;
  for (int k = 1; k <= kTowerTiers; ++k) {
    const double spare = s.tower(tower_code(*element, k)).p;
    canvas.text(picker_frame::kCountX[static_cast<std::size_t>(k - 1)], y, "x" + fixed_text(spare, 0, 0), style);
  }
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
