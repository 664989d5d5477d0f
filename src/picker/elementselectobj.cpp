// The element tabs: the press that keeps the target cell and the release that selects.
#include "picker/elementselectobj.hpp"

#include "farm/farmcontrol.hpp"
#include "farm/tower_panel.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "picker/picker_layout.hpp"
#include "picker/towericonbtnobj.hpp"
#include "picker/tower_pictures.hpp"
#include "platform/world.hpp"

namespace fg {

elementselectobj::elementselectobj(World& w, int element)
    : Object(w, member("elementselectobj", element)), element_(element) {
  set_picture("elementselectobj");
  image_speed = 0;
  image_index = element - 1;
  depth = picker::kTabDepth;
}

void elementselectobj::on_create() {
  // `elementselect` is the opener's to set, before it makes the tabs.
  visible = picker::tab_row(element_).highlighted;
}

void elementselectobj::on_alarm(int index) {
  // Undoes a cell chosen within the five frames after the press; the cell marker stays moved.
  if (index == put_back_gridno) game_state(world()).unsaved.gridno = selectedgrid;
}

void elementselectobj::on_press() {
  remove_crystal_subview(world());
  selectedgrid = game_state(world()).unsaved.gridno;
  alarm[put_back_gridno] = kKeepFrames;
}

void elementselectobj::on_release() {
  World& w = world();
  Unsaved& u = game_state(w).unsaved;
  u.currenttoweroption = 0;
  request_farm_refresh(w, farmcontrol::material_texts);
  u.elementselect = element_;
  w.hide_all("elementselectobj");
  visible = true;
  // The strip re-tints and every button runs its lock check in the next frame, when all of
  // this is done; the lock check also takes the farm's selection highlight away.
  w.each("towericonshowobj", [](Object& o) { o.alarm[towericonshowobj::retint] = 1; });
  w.each("towericonbtnobj", [](Object& o) { o.alarm[towericonbtnobj::lock_check] = 1; });
  // The kind's name and description are drawn only while a big picture stands.
  w.destroy_all("towertypeobj");
  u.towertype = 0;
}

}  // namespace fg
