// Opening, closing and the guards of the panels, read from their rows.
#include "frame/panels.hpp"

#include <algorithm>

#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/modal_guard.hpp"

namespace fg {

namespace {

// Opens and closes panels from their rows, working out what is open from the objects in the world
// instead of keeping a record. An opener's release passes the guard in `panel_may_toggle` and then
// opens or closes its own panel, while releases elsewhere and the back key walk the whole table.
// Each route ends in the same opening or closing code, which keeps openers, parts and the held
// flag in step. A null rule in a row allows the action.
bool allows(StateRule rule, const GameState& s) { return rule == nullptr || rule(s); }

bool shown(const World& world, std::string_view kind) {
  const Object* o = world.first(kind);
  return o != nullptr && o->visible;
}

}  // namespace

bool panel_built(const PanelRow& panel) {
  return panel.backdrop.make != nullptr &&
         std::ranges::all_of(panel.parts, [](const PanelPart& p) { return p.make != nullptr; });
}

bool panel_open(const World& world, const PanelRow& panel) {
  return world.exists(panel.backdrop.kind) ||
         std::ranges::any_of(panel.openers, [&](std::string_view kind) { return shown(world, kind); });
}

// Rows are told apart by address, so `own` must be the table's own row; a copy would count as
// another panel.
bool other_panel_open(const World& world, const PanelRow& own) {
  return std::ranges::any_of(panel_rows(), [&](const PanelRow* row) {
    return row != &own && panel_open(world, *row);
  });
}

bool any_panel_open(const World& world) {
  return std::ranges::any_of(panel_rows(), [&](const PanelRow* row) { return panel_open(world, *row); });
}

// The panel's own open state does not block it, so the same guard serves closing by the opener.
bool panel_may_toggle(World& world, const PanelRow& panel) {
  const GameState& s = game_state(world);
  if (std::ranges::any_of(panel.waits_for, [&](std::string_view kind) { return world.exists(kind); })) {
    return false;
  }
  return allows(panel.steps_let_open, s) && !timed_action_running(s) && !other_panel_open(world, panel);
}

namespace {

// The flag is already 1 when the parts are made. The view's corner is read once: with the view's
// left at 200, a part at x 50 is made at 250 under the `view` anchor and at 50 under `room`.
void open_marked_by(World& world, const PanelRow& panel, Object* opener) {
  if (panel.on_open != nullptr) panel.on_open(world);
  game_state(world).unsaved.*panel.holds = 1;
  if (opener != nullptr) opener->visible = true;
  const bool from_view = panel.anchor == PanelAnchor::view;
  const double left = from_view ? world.view().left : 0, top = from_view ? world.view().top : 0;
  const auto make = [&](const PanelPart& part) {
    if (part.make != nullptr) part.make(world, left + part.x, top + part.y);
  };
  make(panel.backdrop);
  std::ranges::for_each(panel.parts, make);
}

}  // namespace

void open_panel(World& world, const PanelRow& panel, Object& opener) { open_marked_by(world, panel, &opener); }
void open_panel(World& world, const PanelRow& panel) { open_marked_by(world, panel, nullptr); }

void close_panel(World& world, const PanelRow& panel) {
  const auto hide = [&](std::string_view kind) { world.hide_all(kind); };
  const auto remove = [&](std::string_view kind) { world.destroy_all(kind); };
  std::ranges::for_each(panel.openers, hide);
  std::ranges::for_each(panel.also_hidden, hide);
  remove(panel.backdrop.kind);
  for (const PanelPart& part : panel.parts) remove(part.kind);
  // Runs after the parts are gone but before the flag is cleared, so a value it writes to that
  // flag does not last.
  if (panel.on_close != nullptr) panel.on_close(world);
  game_state(world).unsaved.*panel.holds = 0;
}

void toggle_panel(World& world, const PanelRow& panel, Object& opener) {
  if (!panel_may_toggle(world, panel)) return;
  if (opener.visible) {
    close_panel(world, panel);
  } else {
    open_panel(world, panel, opener);
  }
}

int close_panels_by_release(World& world, double x, double y) {
  GameState& s = game_state(world);
  if (timed_action_running(s)) return 0;
  int closed = 0;
  for (const PanelRow* panel : panel_rows()) {
    // A row without a closing region ignores releases. `s` is a reference, so later rows are
    // tested against whatever an earlier closing changed.
    if (panel->in_closing_region != nullptr && panel_open(world, *panel) && panel->in_closing_region(x, y) &&
        allows(panel->tap_may_close, s)) {
      // Runs while the panel's objects still exist and its flag is still set.
      if (panel->on_release_close != nullptr) panel->on_release_close(world);
      close_panel(world, *panel);
      ++closed;
    }
  }
  return closed;
}

int close_panels_by_back_key(World& world) {
  GameState& s = game_state(world);
  if (timed_action_running(s)) return 0;
  int closed = 0;
  for (const PanelRow* panel : panel_rows()) {
    if (panel_open(world, *panel) && allows(panel->back_may_close, s)) {
      close_panel(world, *panel);
      ++closed;
    }
  }
  return closed;
}

}  // namespace fg
