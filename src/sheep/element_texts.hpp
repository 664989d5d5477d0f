// The element texts a sheep base keeps for the sheep info panel: the element's name, a damage
// figure and the element's ability, built from the element value, the sheep's level and the
// current cannon damage and element levels.
#pragma once

#include <optional>
#include <string>

namespace fg {

class GameState;

struct SheepElementTexts {
  std::string etype;
  std::string dmg;
  std::string ability;
};

// The texts of element value 1..7 at sheep level `level`; nullopt for an empty base (value 0 or
// anything out of range), whose texts stay as they were.
std::optional<SheepElementTexts> sheep_element_texts(int element_value, double level, const GameState& state);

}  // namespace fg
