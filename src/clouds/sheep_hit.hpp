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

// The talent step: one row per talent 0..16, with how often it acts at talent level T and what
// it does. A row that makes objects names them; they are made at the cloud.
enum class TalentChance {
  never,       // no talent
  every_hit,
  percent,     // a percent roll of `per_level` x T
  per_thousand,  // a whole number from 0 to 1000 at most `per_level` x T
};
struct TalentRow {
  std::string_view name;
  TalentChance chance = TalentChance::never;
  double per_level = 0;
  bool (*may_act)(const enemy& cloud) = nullptr;  // tested before the roll; null: always
  void (*effect)(enemy& cloud, int base, double talent_level) = nullptr;
  std::array<std::string_view, 2> makes = {};
};
inline constexpr int kTalentRows = 17;  // talents 1..16 and none
std::span<const TalentRow> talent_rows();

// Resolves one hit of a shot of base 1..9 on the cloud.
void resolve_sheep_shot_hit(enemy& cloud, int base);

// The cloud's handler for every sheep shot kind (the family `kSheepShotFamily`): the hit, then
// the shot's own end.
void hit_by_sheep_shot(enemy& cloud, Object& shot);

// Heals the gate by `amount`, never above its maximum; false when it was already full.
bool heal_gate(World& world, double amount);

}  // namespace fg
