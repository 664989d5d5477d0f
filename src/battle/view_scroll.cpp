// Dragging the battle view during a round, scrolling it back to the top, and the bottom bar.
#include "battle/view_scroll.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "battle/cursor.hpp"
#include "frame/modal_guard.hpp"
#include "battle/stage1_layout.hpp"
#include "platform/numbers.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

void clamp_view_top(World& w) {
  View& view = w.view();
  view.top = std::clamp(view.top, 0.0, std::max(0.0, w.room_height() - View::kHeight));
}

}  // namespace

void objmovescreen::track_finger() {
  const World& w = world();
  if (w.finger_x() != seen_room_x_ || w.finger_y() != seen_room_y_) {
    // A new finger event this frame: the world turned it into a room position with the view
    // as it stands now.
    finger_screen_x_ = w.finger_x() - w.view().left;
    finger_screen_y_ = w.finger_y() - w.view().top;
    seen_room_x_ = w.finger_x();
    seen_room_y_ = w.finger_y();
  }
}

void objmovescreen::on_global_press() {
  seen_room_x_ = std::nan("");  // always take the press as new
  track_finger();
  currentx = world().finger_x();
  currenty = world().finger_y();
  moving = 1;
}

void objmovescreen::on_global_hold() {
  World& w = world();
  track_finger();
  if (moving == 0 || !w.exists("enemycreator1") || dialog_open(w)) return;
  const double fx = finger_screen_x_ + w.view().left;
  const double fy = finger_screen_y_ + w.view().top;
  if (point_distance(currentx, currenty, fx, fy) <= kDeadZone) return;
  screenmoving = 1;
  // A finger below where it went down shows more of the room above.
  w.view().top -= (fy - currenty) / kDragShare;
  clamp_view_top(w);
}

void objmovescreen::on_global_release() {
  screenmoving = 0;
  moving = 0;
}

void viewmoveup::on_create() { alarm[end] = world().view().top / 10 + 12; }

void viewmoveup::on_step() {
  View& view = world().view();
  // A tenth of the way and one unit more each frame, never above the room's top.
  view.top = view.top > 0 ? std::max(0.0, view.top - view.top / 10 - 1) : 0;
}

void viewmoveup::on_alarm(int index) {
  if (index == end) destroy();
}

void viewmoveup::on_destroy() { world().view().top = 0; }

main_ui1::main_ui1(World& w) : Object(w, "main_ui1") {
  set_picture("main_ui1spr");
  depth = stage1::depth::kBottomBar;
}

void main_ui1::on_step() {
  if (world().exists("viewmoveup")) y = world().view().top + kBelowViewTop;
}

void main_ui1::on_draw(Canvas& canvas) {
  draw_self(canvas);
  // A mark left of each figure the battle HUD writes on the bar, so a player can tell them apart.
  struct Mark {
    std::string_view picture;
    double x;  // the mark's centre, left of its figure
  };
  static constexpr std::array<Mark, 3> kMarks{{
      {"baricon_gate", kWalletGateX - 12}, {"baricon_gold", kWalletGoldX - 12},
      {"baricon_whiteclover", kWalletCloverX - 12}}};
  if (world().exists("enemycreator1")) return;  // the figures are hidden during a round
  const Catalog& catalog = world().catalog();
  for (const Mark& m : kMarks) {
    const PictureId pic = catalog.picture(m.picture);
    if (pic != kNone) canvas.picture(pic, 0, x + m.x, y + 16, 1, 1, 0, colours::white, 1);
  }
}

}  // namespace fg
