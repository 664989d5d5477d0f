// The crystal slot family, the equipped marker and the crystal tab's picture.
#include "crystals/crystal_slot.hpp"

#include <cstddef>

#include "crystals/crystal_kinds.hpp"
#include "farm/farmcontrol.hpp"
#include "frame/checked_values.hpp"
#include "frame/game.hpp"
#include "frame/savers.hpp"
#include "platform/canvas.hpp"
#include "platform/world.hpp"

namespace fg {

namespace crystals {

SlotOutcome equip_or_take_off(GameState& state, int code, int kind) {
  TowerKind& tower = state.tower(code);
  double& stock = state.crystal(kind);
  // An equipped value that names no kind (a damaged save) counts as none.
  const int carried = crystal_kind_or_none(tower.ctype);
  // The blocked flag of the tap: a carried crystal, or one taken off by this very tap, keeps the
  // equip step from running.
  const bool blocked = carried != 0;
  if (carried == kind) {
    stock += 1;
    tower.ctype = 0;
    return SlotOutcome::taken_off;
  }
  if (stock >= 1 && !blocked) {
    stock -= 1;
    tower.ctype = kind;
    return SlotOutcome::equipped;
  }
  return SlotOutcome::nothing;
}

}  // namespace crystals

crystalobj::crystalobj(World& w, int kind)
    : Object(w, KindName(std::string(crystals::kSlotKinds.at(static_cast<std::size_t>(kind - 1))),
                         std::string(crystals::kSlotFamily))),
      kind_(kind) {
  set_picture("crystalobj");
  depth = crystals::kSlotDepth;
}

void crystalobj::lock_test() {
  // The cover only ever comes off: the level never falls.
  if (crystals::unlocked(game_state(world()).crystaltownlv, kind_)) visible = false;
}

void crystalobj::on_create() {
  lock_test();
  // A fresh layout: its own rebuild places the marker again.
  world().destroy_all("equipedobj");
  alarm[marker] = kMarkerFrames;
}

void crystalobj::on_alarm(int index) {
  if (index == lock) {
    lock_test();
    return;
  }
  if (index != marker) return;
  // No test of the tower panel: in the Fusion Facility such a marker removes itself.
  const GameState& s = game_state(world());
  const int code = tower_code_or_none(s.unsaved.towertype);
  if (code != 0 && crystal_kind_or_none(s.tower(code).ctype) == kind_) world().create<equipedobj>(x, y);
}

void crystalobj::on_release() {
  World& w = world();
  GameState& s = game_state(w);
  if (crystals::unlocked(s.crystaltownlv, kind_)) s.unsaved.crystaltype = kind_;
  request_farm_refresh(w, farmcontrol::tower_texts);
  const int code = tower_code_or_none(s.unsaved.towertype);
  if (w.exists("towerinfobj") && code != 0) {
    switch (crystals::equip_or_take_off(s, code, kind_)) {
      case crystals::SlotOutcome::taken_off: w.destroy_all("equipedobj"); break;
      case crystals::SlotOutcome::equipped:
        w.destroy_all("equipedobj");
        w.create<equipedobj>(x, y);
        break;
      case crystals::SlotOutcome::nothing: break;
    }
  }
  // Every tap, whatever it did, on either screen.
  save(savers::kCrystalSlot, w.store(), s);
}

equipedobj::equipedobj(World& w) : Object(w, "equipedobj") {
  set_picture("equipedobj");
  depth = crystals::kMarkerDepth;
}

void equipedobj::on_step() {
  if (game_state(world()).unsaved.crytalbtnon == 0) destroy();
}

crystalicononlyobj::crystalicononlyobj(World& w) : Object(w, "crystalicononlyobj") { depth = crystals::kArtDepth; }

void crystalicononlyobj::on_draw(Canvas& canvas) { draw_crystal_art(world(), canvas); }

void draw_crystal_art(World& world, Canvas& canvas) {
  const PictureId art = world.catalog().picture("crystalart");
  if (art == kNone) return;
  for (int k = 1; k <= kCrystalKinds; ++k) {
    canvas.picture(art, k - 1, crystals::slot_x(k), crystals::slot_y(k), 1, 1, 0,
                   crystals::family_row(crystals::family_of(k)).tint, 1);
  }
}

}  // namespace fg
