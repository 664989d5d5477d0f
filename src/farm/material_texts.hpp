// The material texts of the tower panel: what the level-up, evolve and smash tabs take or give
// for the selected kind, as four columns (names, amounts, owned or rate, gold price) whose
// entries are separated by "##".
#pragma once

#include <optional>
#include <string>

namespace fg {

class GameState;
class World;

struct MaterialTexts {
  std::string upgradematerial;      // the names
  std::string useupgradematerial;   // what the action takes, or a smash gives
  std::string ownupgradematerial;   // what the player holds, or the chance of a smash yield
  std::string costupgradematerial;  // the gold price
};

// The texts of tab 1 (level-up) or 2 (evolve) for kind `code`; nothing for any other tab, a
// code outside 1..60, or an evolve tab at the last stage.
std::optional<MaterialTexts> upgrade_material_texts(const GameState& state, int tab, int code);
// The smash preview of kind `code` (1..60); it depends on the kind's element and tier alone.
std::optional<MaterialTexts> smash_material_texts(int code);

// The farm controller's timer 1: the level-up or evolve texts, only in the farm, only while the
// tower panel's action button exists and is shown, only on tab 1 or 2.
void rebuild_upgrade_material_texts(World& world, GameState& state);
// Its timer 2: the smash preview, only on tab 3.
void rebuild_smash_preview(GameState& state);

}  // namespace fg
