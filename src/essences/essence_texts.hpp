// The Essence Vault screen's three texts about the chosen kind (its name and level, its effect
// with the numbers of that level, the price of its next level), which the farm controller
// rebuilds on its essence text refresh and draws while the screen is open.
#pragma once

#include <string>

namespace fg {

class GameState;

namespace essences {

inline constexpr const char* kNoKindName = "Essence can be looted.";
inline constexpr const char* kNoKindHint = "Tap on empty slot above,#then tap on essence below#to enable battle use.";

// The heal per second as shown: whole amounts without decimals, others with one (1, 1.2, 1.4).
std::string heal_text(double amount);

// `essname`, `essdescription` and `essitemupgradecost` for `esstype` and its kind's level; the
// texts of no kind for 0 or anything that names no kind.
void rebuild_texts(GameState& state);

}  // namespace essences
}  // namespace fg
