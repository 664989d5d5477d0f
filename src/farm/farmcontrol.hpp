// The farm controller `farmcontrol`: the set-up of the farm and the grid room (fade-in, status
// bar, the farm's defaults, the room's first-run hint, the load of the tower collection, crystal
// stocks, materials and wallet), the four refresh requests of the farm's texts, and the only
// drawer of the farm's message line and panel texts in both rooms.
#pragma once

#include <array>
#include <string_view>

#include "grid/grid_layout.hpp"
#include "platform/object.hpp"

namespace fg {

class GameState;

// Where a hint's pointer stays as the grid room scrolls: at its room point; at its view point
// (what it points at stands still on the screen); or on the grid, at its room point but never
// under the status bar, which covers the grid's top row until the view is dragged down.
enum class HintAnchor { room, view, grid };

// The first-run hint a room shows by the guidance step: at most one row applies.
struct FarmHintRow {
  int step;               // `newtutorial`
  std::string_view room;  // empty: either room
  double x, y;            // the pointer
  HintAnchor anchor;
  std::string_view message;
};
// The grid's pointer stands on the middle of the grid's top edge; the way back stands still on
// the screen.
inline constexpr double kGridTopEdge = grid_layout::kFirstY - grid_layout::kCellSize / 2;
inline constexpr std::array<FarmHintRow, 3> kFarmHints{{
    {.step = 0, .room = "farmroom", .x = 289, .y = 304, .anchor = HintAnchor::room, .message = "Summon Some Towers."},
    {.step = 1, .room = {}, .x = 75, .y = 396, .anchor = HintAnchor::view, .message = "Back to Menu once ready."},
    {.step = 0, .room = "gridroom", .x = 396, .y = kGridTopEdge, .anchor = HintAnchor::grid, .message = "Tap on the grid."},
}};
// The row for a step in a room, or null.
const FarmHintRow* farm_hint(double newtutorial, std::string_view room);

class farmcontrol final : public Object {
 public:
  // The refresh requests: another object sets one of these to 1 and the texts are rebuilt in
  // the next frame, from the values as they then stand; several requests give one rebuild.
  enum Alarm : int { tower_texts = 0, material_texts = 1, smash_preview = 2, essence_texts = 3 };
  explicit farmcontrol(World& w);
  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
  void on_draw(Canvas& canvas) override;
};

// Sets timer `timer` of the room's farm controller to 1 (nothing without one).
void request_farm_refresh(World& world, farmcontrol::Alarm timer);

// The controller's set-up of the values, without the objects it creates: the defaults and the
// panel state, then the load of its 210 keys.
void set_up_farm_state(World& world, GameState& state);

// The texts the refreshes build. The tower half is built here, the crystal half by the
// crystals; the material and essence texts come with the tower panel and essence screens.
void rebuild_tower_texts(GameState& state);

}  // namespace fg
