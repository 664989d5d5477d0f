// The battle room's panels as the gate closes them, by the back key or by a release outside
// them: which object marks each panel open, its closing region, its further conditions, and what
// a closing hides and removes. The panels themselves belong to their own screens; a closing
// finds their objects by kind name, so it closes whichever of them exist.
#pragma once

#include <span>
#include <string_view>

namespace fg {

class GameState;
class World;

struct PanelRow {
  std::string_view backdrop;                   // the panel is open while this exists
  std::span<const std::string_view> openers;  // hidden on closing (shown means open)
  std::span<const std::string_view> parts;    // removed on closing
  bool (*in_closing_region)(double x, double y);  // room position of a release
  bool (*tap_may_close)(const GameState&);        // null: always
  bool (*back_may_close)(const GameState&);       // null: always
  void (*also)(World&) = nullptr;                 // anything more a closing does
};

// In the order the panels are tested: cannon upgrade, CLOVER, sheep info, shop, spell.
std::span<const PanelRow> panel_rows();

bool panel_open(const World& world, const PanelRow& panel);
// Hides the openers, removes the parts and lets go of the screen (`btnactivate` 0).
void close_panel(World& world, const PanelRow& panel);

// The two ways the gate closes panels; both do nothing while a timed action runs. Each returns
// how many panels it closed.
int close_panels_by_release(World& world, double x, double y);
int close_panels_by_back_key(World& world);

}  // namespace fg
