// Panels: a screen's panel (the battle's shop, cannon upgrade, CLOVER, sheep info and spell
// panels; the farm's panels and the tower picker as they come) is one row of data, written once
// by the folder that owns the panel. The row says
//   - which openers mark it: objects shown exactly while the panel is open (a button on the bar,
//     or the members of a family such as the nine info toggles); a panel opened by something that
//     is not its mark (a grid cell, a farm button) has none;
//   - what it is made of: its backdrop and its parts, each a kind, a place and a maker, made in
//     the row's order when it opens and removed, all of them, when it closes; the places are in
//     the room, or from the view's top left corner at the opening (`anchor`);
//   - which flag it holds while open: `btnactivate` in the battle room, `menuopen` in the farm's
//     rooms;
//   - when its opener may act: the kinds it waits for (tutorial overlays, dialogs) and the
//     tutorial steps under which it opens; no opener acts while a timed action runs or while
//     another panel of the table is open;
//   - how it closes besides its opener: the region where a release closes it, and the tutorial
//     steps that keep it open against a release or the back key.
//
// Opening a panel shows its opener, makes the backdrop and the parts and sets its flag to 1;
// closing hides the openers, removes the backdrop and the parts and sets the flag to 0.
// "Another panel is open" is read from the rows, so a new panel is one more row in the table and
// every opener waits for it.
//
// The table (`panel_rows()`) is put together by the game's assembly (game/panels.cpp) from the
// rows the folders export. Panels of different rooms never stand at the same time, so one table
// serves every room. A part whose maker is null is of a kind not built yet: its row can close
// what others made, and `panel_built` says it cannot open yet.
#pragma once

#include <span>
#include <string_view>

#include "frame/game_state.hpp"
#include "platform/world.hpp"

namespace fg {

using PartMaker = Object& (*)(World& world, double x, double y);

// The maker of a part of kind `Kind` (its class), for a row's parts.
template <class Kind>
Object& make_part(World& world, double x, double y) {
  return world.create<Kind>(x, y);
}
// The maker of member `number` of a numbered family.
template <class Kind, int number>
Object& make_member(World& world, double x, double y) {
  return world.create<Kind>(x, y, number);
}

struct PanelPart {
  std::string_view kind;
  double x = 0, y = 0;       // where it is made
  PartMaker make = nullptr;  // null: the kind is not built yet
};

using StateRule = bool (*)(const GameState&);

enum class PanelAnchor { room, view };  // what the parts' places are measured from

struct PanelRow {
  std::string_view name;  // as a player would call it, for messages and tests

  // What the panel is.
  std::span<const std::string_view> openers;  // shown while it is open, hidden on closing
  PanelPart backdrop;                          // the panel is open while it exists
  std::span<const PanelPart> parts;            // made after the backdrop, in this order
  std::span<const std::string_view> also_hidden{};  // more kinds a closing hides
  PanelAnchor anchor = PanelAnchor::room;
  double Unsaved::*holds = &Unsaved::btnactivate;  // 1 while it is open

  // When its opener acts.
  std::span<const std::string_view> waits_for{};  // kinds whose presence keeps the opener shut
  StateRule steps_let_open = nullptr;             // null: any tutorial step
  void (*on_open)(World&) = nullptr;              // runs first when it opens (tutorial steps)

  // How it closes besides its opener.
  bool (*in_closing_region)(double x, double y) = nullptr;  // room position; null: no region
  StateRule tap_may_close = nullptr;   // null: always
  StateRule back_may_close = nullptr;  // null: always
  void (*on_close)(World&) = nullptr;  // anything more a closing does
  void (*on_release_close)(World&) = nullptr;  // what a closing by a release does first
};

// Every panel, in the order the closings test them. Put together by the game's assembly.
std::span<const PanelRow* const> panel_rows();

// Every part of the row has its maker: the panel can open.
bool panel_built(const PanelRow& panel);
// Its backdrop exists or one of its openers is shown.
bool panel_open(const World& world, const PanelRow& panel);
// A panel of the table other than `own` is open ("another panel holds the bar").
bool other_panel_open(const World& world, const PanelRow& own);
bool any_panel_open(const World& world);

// The opener may act: nothing it waits for exists, the tutorial steps let it, no timed action
// runs and no other panel is open.
bool panel_may_toggle(World& world, const PanelRow& panel);
// Runs the row's `on_open`, sets its flag, shows `opener` and makes the backdrop and the parts.
void open_panel(World& world, const PanelRow& panel, Object& opener);
// The same for a panel opened by something that is not its mark.
void open_panel(World& world, const PanelRow& panel);
// Hides the openers (and `also_hidden`), removes the backdrop and the parts, runs the row's
// `on_close` and clears its flag.
void close_panel(World& world, const PanelRow& panel);
// What a bar button does with a release: when it may act, closes its panel if it is shown,
// else opens it.
void toggle_panel(World& world, const PanelRow& panel, Object& opener);

// The two ways the battle's gate closes panels; both do nothing while a timed action runs. Each
// returns how many panels it closed.
int close_panels_by_release(World& world, double x, double y);
int close_panels_by_back_key(World& world);

}  // namespace fg
