// Opening and closing the tower picker in the grid room.
#include "grid/grid_picker.hpp"

#include <string>

#include "frame/game.hpp"
#include "grid/grid_catalog.hpp"
#include "picker/picker_layout.hpp"
#include "platform/world.hpp"

namespace fg {

namespace at = picker_frame;

// The backdrop first, so fire is selected before the strip and the buttons read the element
// for their tint, locks and counts: the picker always opens on fire.
void gridelementopenobj::on_create() {
  World& w = world();
  const double left = w.view().left, top = w.view().top;
  w.create<gridtowerbackobj>(left, top);
  w.make_by_name(at::kStrip, left + at::kStripX, top + at::kStripY);
  for (int n = 1; n <= kElementCount; ++n) {
    w.make_by_name(picker::tab_kind(n), left + picker::tab_row(n).x, top + picker::kTabY);
  }
  for (int k = 1; k <= kTowerTiers; ++k) {
    w.make_by_name(picker::button_kind(k), left + picker::button_row(k).x, top + picker::kButtonY);
  }
}

gridtowerbackobj::gridtowerbackobj(World& w) : Object(w, "gridtowerbackobj") {
  set_picture("gridtowerbackspr");
  depth = grid_depths::kPickerBack;
}

void gridtowerbackobj::on_create() {
  Unsaved& u = game_state(world()).unsaved;
  u.screenmovegrid = 1;
  u.elementselect = 1;
  canclick = 0;
  alarm[arm] = kArmFrames;
}

void gridtowerbackobj::on_alarm(int index) {
  if (index == arm) canclick = 1;
}

// The tabs and the tower buttons lie over the backdrop and act without closing the picker.
void gridtowerbackobj::on_release() {
  if (canclick != 1) return;
  World& w = world();
  const double fx = w.finger_x(), fy = w.finger_y();
  for (const std::string_view family : {at::kTabs, at::kButtons}) {
    for (const Object* part : w.all(family)) {
      if (part->contains_point(fx, fy)) return;
    }
  }
  closing_ = true;
}

// The close waits until every object under the finger has had the release, so a grid cell under
// the backdrop sees it standing, whichever of the two handles the release first: the release
// that closes the picker never chooses a cell nor takes a tower back.
void gridtowerbackobj::on_global_release() {
  if (!closing_) return;
  closing_ = false;
  World& w = world();
  Unsaved& u = game_state(w).unsaved;
  u.screenmovegrid = 0;
  u.menuopen = 0;
  for (const std::string_view kind : at::kClosingRemoves) w.destroy_all(kind);
}

bool picker_open(const World& world) { return world.exists("gridtowerbackobj"); }

}  // namespace fg
