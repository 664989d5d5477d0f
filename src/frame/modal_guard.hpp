// The battle room's modal guard, read the same way by every control: a dialog is open while the
// yes/no or the settings dialog exists; `btnactivate` 1 means a panel or a tutorial overlay holds
// the screen; `upgrading` 1 means a timed action (cannon upgrade, element build, chest opening)
// runs. The flags are only ever 0 or 1; the checks below read any other value as set.
#pragma once

#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "platform/world.hpp"

namespace fg {

inline bool dialog_open(const World& world) {
  return world.exists("dialogobj") || world.exists("settingdialogobi");
}
inline bool screen_held(const GameState& state) { return state.unsaved.btnactivate != 0; }
inline bool timed_action_running(const GameState& state) { return state.unsaved.upgrading != 0; }

// Every way of closing a panel lets go of the screen.
inline void release_screen(GameState& state) { state.unsaved.btnactivate = 0; }

}  // namespace fg
