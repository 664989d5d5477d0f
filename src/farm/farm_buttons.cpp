// The farm hub's buttons and its back buttons.
#include "farm/farm_buttons.hpp"

#include <array>
#include <cmath>
#include <string>

#include "clouds/tower_hit.hpp"
#include "crystals/crystal_texts.hpp"
#include "crystals/fusion_panel.hpp"
#include "farm/farm_layout.hpp"
#include "farm/tower_names.hpp"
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

constexpr Colour kChartStrong = rgb(30, 140, 40);
constexpr Colour kChartWeak = rgb(200, 40, 30);

// Null means no refusal. grid_back moves newtutorial from 0 to 1 and farm_back from 1 to 2, so the
// vortex button refuses until the player has gone back from the grid and then pressed back in the
// farm.
const char* tutorial_unfinished(const GameState& s) {
  return s.newtutorial < 2 ? "Complete Tutorial First." : nullptr;
}

// Writes the value now in the state, so set newtutorial before the call.
void save_newtutorial(World& world) {
  save(KeyGroup{key("newtutorial")}, world.store(), game_state(world));
}

}  // namespace

const FarmRoomRow kGridEnterRow{"gridenterbtn", "gridroom"};
const FarmRoomRow kVortexEnterRow{"vortexenterbtn", "vortexroom", tutorial_unfinished};
const FarmRoomRow kWikiFarmRow{"wikifarmbtnobj", "wikiroom"};

// Keeps a reference to the row, which must outlive the button, as the constants above do. The
// row's kind serves as both object name and picture name.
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

// Rounds to tenths first, then splits the whole number: 1.5 gives 15 and "x1.5", 1 gives 10 and
// "x1" with no decimal, 0.75 gives 8 and "x0.8". The split expects a factor of 0 or more.
std::string elementcorrelationobj::factor_text(double factor) {
  const long tenths = std::lround(factor * 10);
  std::string t = "x" + std::to_string(tenths / 10);
  if (tenths % 10 != 0) t += "." + std::to_string(tenths % 10);
  return t;
}

void elementcorrelationobj::on_draw(Canvas& canvas) {
  draw_self(canvas);
  const Catalog& cat = world().catalog();
  TextStyle style{.font = cat.font("farmlarge"), .colour = colours::black, .halign = HAlign::center,
                  .valign = VAlign::middle};
  canvas.text(View::kWidth / 2, kTitleY, "ELEMENT CHART", style);
  style.font = cat.font("farmmedium");
  canvas.text(View::kWidth / 2, kTitleY + 24, "Tower damage against each cloud element", style);
  style.font = cat.font("farmsmall");
  canvas.text(kLabelX, kHeaderY, "Tower / Cloud", style);
  // Column 0 is a cloud without an element; the words start at element 1, hence the index one
  // lower.
  for (int cloud = 0; cloud <= kElementCount; ++cloud) {
    canvas.text(column_x(cloud), kHeaderY,
                cloud == 0 ? std::string_view("None") : towers::kElementWords[static_cast<std::size_t>(cloud - 1)], style);
  }
  for (int tower = 1; tower <= kElementCount; ++tower) {
    // Set again for each row, because the factors of the row before leave their colour in the
    // shared style.
    style.font = cat.font("farmmedium");
    style.colour = colours::black;
    canvas.text(kLabelX, row_y(tower), towers::kElementWords[static_cast<std::size_t>(tower - 1)], style);
    for (int cloud = 0; cloud <= kElementCount; ++cloud) {
      const double f = element_advantage(tower, cloud);
      // Strong in green, weak in red.
      style.colour = f > 1 ? kChartStrong : f < 1 ? kChartWeak : colours::black;
      canvas.text(column_x(cloud), row_y(tower), factor_text(f), style);
    }
  }
}

namespace {

void fusion_opens(World& world) {
  GameState& s = game_state(world);
  // Both are cleared before the texts are rebuilt, because the rebuild goes by the selection in
  // the state.
  s.unsaved.crytalbtnon = 0;
  s.unsaved.crystaltype = 0;
  rebuild_crystal_texts(s);  // with no kind selected: all five empty
}

}  // namespace

// `holds` is what farm_back looks for when it closes the farm's panels, so a row without it would
// stay open there.
constinit const PanelRow kElementChartPanel{
    .name = "element chart",
    .openers = {},
    .backdrop = {"elementcorrelationobj", 0, 0, make_part<elementcorrelationobj>},
    .parts = {},
    .holds = &Unsaved::menuopen,
};

// Unlike the chart, this panel has state to look after: fusion_opens resets the selection when it
// opens, and fusion_closes runs when it closes.
constinit const PanelRow kFusionFacilityPanel{
    .name = "Fusion Facility",
    .openers = {},
    .backdrop = crystals::kFusionBackdrop,
    .parts = crystals::kFusionParts,
    .holds = &Unsaved::menuopen,
    .on_open = fusion_opens,
    .on_close = crystals::fusion_closes,
};

// Both panels above share menuopen, so one open panel keeps the other shut. A FarmRoomButton's
// fade-out sets it to 1 and blocks them too.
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

// Computed from starty each step rather than added to y, so the drop does not pile up: a button
// placed at 400 stands at 470 while menuopen is set and returns to 400 after.
void farmbackobj::on_step() { y = starty + (game_state(world()).unsaved.menuopen != 0 ? kOpenDrop : 0); }

void farmbackobj::on_release() { farm_back(world()); }
void farmbackobj::on_back_key() { farm_back(world()); }

// After the guidance, which does not end the call, the first case that applies decides: nothing
// while something holds the farm, closing the panels, or leaving for the main page. The button and
// the back key both come here, so they act alike.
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
  // With a panel open, this press only closes it; leaving the farm takes another.
  if (u.menuopen != 0) {
    // Every farm panel closes at once; the selections and the panel texts stay.
    for (const PanelRow* row : panel_rows()) {
      // Compares which Unsaved field each row holds, so panels that hold another one are left
      // alone.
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

// Follows the view every step: with the view's top at 200 the button stands at 600.
void gridback_obj::on_step() { y = world().view().top + kViewOffset; }

void gridback_obj::on_release() { grid_back(world()); }
void gridback_obj::on_back_key() { grid_back(world()); }

void grid_back(World& world) {
  GameState& s = game_state(world);
  // Only the first return counts: later ones find 1 or 2 and leave it. The new value is saved
  // before the room changes.
  if (s.newtutorial == 0) {
    s.newtutorial = 1;
    save_newtutorial(world);
  }
  // Also while the tower picker is open: the farm controller clears `menuopen` on arrival.
  world.goto_room("farmroom");
}

}  // namespace fg
