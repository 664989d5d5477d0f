// A cloud's hit by a sheep shot: the element effect of the shot's tint scaled by the level of
// the sheep on the shot's base, then that sheep's talent at its talent level, then the damage
// number and the kill step. No defence, element defence or cannon critical applies.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "clouds/enemy.hpp"
#include "platform/geometry.hpp"
#include "sheep/sheep_rules.hpp"

namespace fg {

// The element effect of each shot tint; any other tint (a shot still white) has none.
struct SheepShotElement {
  Colour tint;
  void (*apply)(enemy& cloud, double sheep_level);
};
std::span<const SheepShotElement> sheep_shot_elements();

// The talent step: what each talent of the talent table does once its test on the hit has
// passed, row by row beside that table. A row that makes objects names them; they are made at
// the cloud.
struct TalentEffect {
  bool (*may_act)(const enemy& cloud) = nullptr;  // tested before the talent's draw; null: always
  void (*effect)(enemy& cloud, int base, double talent_level) = nullptr;
  std::array<std::string_view, 2> makes = {};
};
std::span<const TalentEffect> talent_effects();

// Resolves one hit of a shot of base 1..9 on the cloud.
void resolve_sheep_shot_hit(enemy& cloud, int base);

// The cloud's handler for every sheep shot kind (the family `kSheepShotFamily`): the hit, then
// the shot's own end.
void hit_by_sheep_shot(enemy& cloud, Object& shot);

// Heals the gate by `amount`, never above its maximum; false when it was already full.
bool heal_gate(World& world, double amount);
// The green smoke rising at the gate when a hit heals it.
void show_gate_heal(World& world);

}  // namespace fg
