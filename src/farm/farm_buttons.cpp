// The farm hub's buttons and its back buttons.
#include "farm/farm_buttons.hpp"

#include <array>
#include <string>

#include "crystals/crystal_texts.hpp"
#include "crystals/fusion_panel.hpp"
#include "farm/farm_layout.hpp"
#include "frame/fades.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/messages.hpp"
#include "frame/modal_guard.hpp"
#include "frame/object_finger.hpp"
#include "frame/save_keys.hpp"
#include "frame/savers.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

const char* tutorial_unfinished(const GameState& s) {
  return s.newtutorial < 2 ? "Complete Tutorial First." : nullptr;
}

void save_newtutorial(World& world) {
  save(KeyGroup{key("newtutorial")}, world.store(), game_state(world));
}

}  // namespace

const FarmRoomRow kGridEnterRow{"gridenterbtn", "gridroom"};
const FarmRoomRow kVortexEnterRow{"vortexenterbtn", "vortexroom", tutorial_unfinished};
const FarmRoomRow kWikiFarmRow{"wikifarmbtnobj", "wikiroom"};

FarmRoomButton::FarmRoomButton(World& w, const FarmRoomRow& row) : Object(w, row.kind), row_(row) {
  set_picture(row.kind);
  depth = farm_layout::kButtonDepth;
}

void FarmRoomButton::on_release() {
  World& w = world();
  Unsaved& u = game_state(w).unsaved;
  if (row_.refusal != nullptr) {
    if (const char* refusal = row_.refusal(game_state(w))) {
      show_finfo(w, refusal);
      return;
    }
  }
  // `menuopen` stays 1 through the fade-out, so a second tap does nothing.
  if (u.menuopen != 0) return;
  u.menuopen = 1;
  w.create<darkonobj>(kFadeX, kFadeY);
  alarm[leave] = kFadeOutFrames;
}

void FarmRoomButton::on_alarm(int index) {
  if (index == leave) world().goto_room(row_.room);
}

// --- the panels ------------------------------------------------------------------------------

elementcorrelationobj::elementcorrelationobj(World& w) : Object(w, "elementcorrelationobj") {
  set_picture("elementcorrelationobj");
  depth = farm_layout::kChartDepth;
}

namespace {

void fusion_opens(World& world) {
  GameState& s = game_state(world);
  s.unsaved.crytalbtnon = 0;
  s.unsaved.crystaltype = 0;
  rebuild_crystal_texts(s);  // with no kind selected: all five empty
}

}  // namespace

constinit const PanelRow kElementChartPanel{
    .name = "element chart",
    .openers = {},
    .backdrop = {"elementcorrelationobj", 0, 0, make_part<elementcorrelationobj>},
    .parts = {},
    .holds = &Unsaved::menuopen,
};

constinit const PanelRow kFusionFacilityPanel{
    .name = "Fusion Facility",
    .openers = {},
    .backdrop = crystals::kFusionBackdrop,
    .parts = crystals::kFusionParts,
    .holds = &Unsaved::menuopen,
    .on_open = fusion_opens,
    .on_close = crystals::fusion_closes,
};

bool farm_panel_may_open(World& world, const PanelRow& panel) {
  return panel_built(panel) && game_state(world).unsaved.menuopen == 0 && !dialog_open(world) &&
         panel_may_toggle(world, panel);
}

elementcorrelationbtnobj::elementcorrelationbtnobj(World& w) : Object(w, "elementcorrelationbtnobj") {
  set_picture("elementcorrelationbtnobj");
  depth = farm_layout::kButtonDepth;
}

void elementcorrelationbtnobj::on_release() {
  if (farm_panel_may_open(world(), kElementChartPanel)) open_panel(world(), kElementChartPanel);
}

crystalbtnobj::crystalbtnobj(World& w) : Object(w, "crystalbtnobj") {
  set_picture("crystalbtnobj");
  depth = farm_layout::kButtonDepth;
}

void crystalbtnobj::on_release() {
  if (farm_panel_may_open(world(), kFusionFacilityPanel)) open_panel(world(), kFusionFacilityPanel);
}

// --- the back buttons ------------------------------------------------------------------------

farmbackobj::farmbackobj(World& w) : Object(w, "farmbackobj") {
  set_picture("farmbackobj");
  depth = farm_layout::kBackDepth;
}

void farmbackobj::on_create() { starty = y; }

void farmbackobj::on_step() { y = starty + (game_state(world()).unsaved.menuopen != 0 ? kOpenDrop : 0); }

void farmbackobj::on_release() { farm_back(world()); }
void farmbackobj::on_back_key() { farm_back(world()); }

void farm_back(World& world) {
  GameState& s = game_state(world);
  Unsaved& u = s.unsaved;
  // The first-run guidance, whatever the rest does.
  if (s.newtutorial == 0) {
    move_pointer(world, 308, 236);
    show_finfo(world, "Plan your Towers.");
  } else if (s.newtutorial == 1) {
    s.newtutorial = 2;
    save_newtutorial(world);
  }
  // A summon rolling, its rarity banner or the yes/no dialog hold the farm.
  if (u.running != 0 || world.exists("dialogobj") || world.exists("raretextobj")) return;
  if (u.menuopen != 0) {
    // Every farm panel closes at once; the selections and the panel texts stay.
    for (const PanelRow* row : panel_rows()) {
      if (row->holds == &Unsaved::menuopen) close_panel(world, *row);
    }
    u.menuopen = 0;
    u.currenttoweroption = 0;
    return;
  }
  world.goto_room("mainpage");
}

gridback_obj::gridback_obj(World& w) : Object(w, "gridback_obj") {
  set_picture("gridback_obj");
  depth = farm_layout::kButtonDepth;
}

void gridback_obj::on_step() { y = world().view().top + kViewOffset; }

void gridback_obj::on_release() { grid_back(world()); }
void gridback_obj::on_back_key() { grid_back(world()); }

void grid_back(World& world) {
  GameState& s = game_state(world);
  if (s.newtutorial == 0) {
    s.newtutorial = 1;
    save_newtutorial(world);
  }
  // Also while the tower picker is open: the farm controller clears `menuopen` on arrival.
  world.goto_room("farmroom");
}

}  // namespace fg
