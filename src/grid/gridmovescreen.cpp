// Dragging the grid room's view.
#include "grid/gridmovescreen.hpp"

#include <algorithm>

#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/modal_guard.hpp"
#include "grid/grid_layout.hpp"
#include "platform/numbers.hpp"
#include "platform/world.hpp"

namespace fg {

void gridmovescreen::on_create() {
  world().view().top = grid_layout::kGridRoomEntryTop;
  game_state(world()).unsaved.screenmovegrid = 0;
  screenmoving = 0;
  moving = 0;
}

// Every press takes its point, also while scrolling is blocked, so a touch that begins under an
// open picker or dialog never jumps once it lifts.
void gridmovescreen::on_global_press() {
  currentx = world().finger_x();
  currenty = world().finger_y();
  moving = 1;
}

void gridmovescreen::on_global_hold() {
  World& w = world();
  if (game_state(w).unsaved.screenmovegrid != 0 || moving != 1 || dialog_open(w)) return;
  // The finger's room point moves with the view while the pressed point stays where it is in
  // the room, so each step also closes a quarter of the gap.
  const double dy = w.finger_y() - currenty;
  if (point_distance(currentx, currenty, w.finger_x(), w.finger_y()) <= kDeadZone) return;
  screenmoving = 1;
  // A finger below its pressed point shows more of the room above: the grid follows the finger.
  View& view = w.view();
  view.top -= dy / kDragShare;
  if (view.top < 0) view.top = 0;
  if (view.top + View::kHeight > w.room_height()) view.top = w.room_height() - View::kHeight;
}

void gridmovescreen::on_global_release() {
  moving = 0;
  alarm[drag_end] = kEndFrames;
}

void gridmovescreen::on_alarm(int index) {
  if (index == drag_end) screenmoving = 0;
}

bool grid_view_dragged(const World& world) {
  const auto* dragger = world.first_as<gridmovescreen>("gridmovescreen");
  return dragger != nullptr && dragger->screenmoving != 0;
}

}  // namespace fg
