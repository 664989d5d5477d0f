// The tower buttons: the lock check, the press, the placement and the farm's selection.
#include "picker/towericonbtnobj.hpp"

#include <array>
#include <optional>
#include <string>

#include "farm/farmcontrol.hpp"
#include "farm/tower_panel.hpp"
#include "frame/checked_values.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/messages.hpp"
#include "frame/object_finger.hpp"
#include "frame/savers.hpp"
#include "grid/gridobj.hpp"
#include "picker/picker_layout.hpp"
#include "picker/tower_pictures.hpp"
#include "platform/numbers.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

// The kind of the selected element and a tier, or 0 while no element 1..6 is selected.
int selected_code(const GameState& state, int tier) {
  const std::optional<int> e = whole_in(state.unsaved.elementselect, 1, kElementCount);
  return e ? tower_code(*e, tier) : 0;
}

bool obtained(const GameState& state, int code) { return code != 0 && state.tower(code).obtained > 0; }

}  // namespace

towericonbtnobj::towericonbtnobj(World& w, int tier)
    : Object(w, member("towericonbtnobj", tier)), tier_(tier) {
  set_picture("towericonbtnobj");
  depth = picker::kButtonDepth;
}

void towericonbtnobj::on_alarm(int index) {
  if (index == lock_check) check_lock();
}

void towericonbtnobj::check_lock() {
  // Hidden over an obtained kind, so only the strip's icon shows; the lock over one never
  // obtained. A selection highlight shown before goes with it.
  image_speed = 0;
  visible = false;
  if (obtained(game_state(world()), selected_code(game_state(world()), tier_))) {
    image_index = kHighlightFrame;
  } else {
    image_index = kLockFrame;
    visible = true;
  }
}

void towericonbtnobj::on_press() {
  World& w = world();
  GameState& s = game_state(w);
  if (picker::button_row(tier_).first_run_hint && s.newtutorial == 0) {
    move_pointer_in_view(w, picker::kHintX, picker::kHintY);
    show_finfo(w, picker::kHintMessage);
  }
  remove_crystal_subview(w);
  s.unsaved.currenttoweroption = 0;
  request_farm_refresh(w, farmcontrol::material_texts);
  if (w.room_name() == "gridroom") {
    place(s);
  } else {
    select(s);
  }
  // Whatever happened, refused presses and the farm's included.
  save(savers::towericonbtnobj(tier_), w.store(), s);
}

void towericonbtnobj::place(GameState& s) {
  World& w = world();
  const int code = selected_code(s, tier_);
  // Only a tap on an empty cell opens the picker here, so `gridno` names a cell; should it not,
  // the press is refused like any other that cannot place.
  const std::optional<int> cell = whole_in(s.unsaved.gridno, 1, kGridCells);
  // A cell holding a value that is no tower counts as empty, as it does for the cell itself.
  const bool allowed = code != 0 && cell && s.spaceuse <= s.spacemax - tier_ && s.tower(code).p > 0 &&
                       tower_code_or_none(s.grid(*cell)) == 0;
  if (!allowed) {
    show_finfo(w, "Not enough space or invalid.");
    return;
  }
  s.spaceuse += tier_;
  show_finfo(w, "Space used " + num_text(s.spaceuse) + " / " + num_text(s.spacemax));
  s.grid(*cell) = code;
  s.tower(code).p -= 1;
  w.each("gridobj" + std::to_string(*cell), [](Object& o) { o.alarm[gridobj::refresh] = 1; });
}

void towericonbtnobj::select(GameState& s) {
  World& w = world();
  // Asked before `towertype` changes: the rebuild reads it in the next frame.
  request_farm_refresh(w, farmcontrol::tower_texts);
  const int code = selected_code(s, tier_);
  if (!obtained(s, code)) return;  // the earlier selection stays, without a message
  for (int t = 1; t <= kTowerTiers; ++t) {
    if (obtained(s, selected_code(s, t))) w.hide_all(picker::button_kind(t));
  }
  visible = true;  // frame 0: the highlight
  w.create<towertypeobj>(picker::kBigPictureX, picker::kBigPictureY);
  s.unsaved.towertype = code;
}

void towericonbtnobj::on_draw(Canvas& canvas) {
  // The one picture's two frames are two faces: the highlight ring and the lock.
  static constexpr std::array<const char*, 2> kFaces{"towerbtnhighlight", "towerbtnlock"};
  const PictureId face = world().catalog().picture(kFaces[image_index == kLockFrame ? 1 : 0]);
  if (face != kNone) canvas.picture(face, 0, x, y, image_xscale, image_yscale, 0, colours::white, image_alpha);
}

}  // namespace fg
