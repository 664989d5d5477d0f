// The fifteen crystal kinds in five families of three, the six crystal materials, the fusion
// price of a kind, the lock by the Fusion Facility level and the price of its level-up.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "frame/checked_values.hpp"
#include "frame/game_state.hpp"
#include "platform/geometry.hpp"

namespace fg::crystals {

inline constexpr int kFamilies = 5;          // three kinds each
inline constexpr int kKindsPerFamily = 3;
inline constexpr int kTopLevel = 15;         // the Fusion Facility's last level
inline constexpr double kLevelPricePerLevel = 2000;  // gold per level of the facility

struct CrystalKind {
  std::string_view name;    // shown in the Fusion Facility
  std::string_view effect;  // the effect line shown under the name
};

// clang-format off
inline constexpr std::array<CrystalKind, kCrystalKinds> kKinds{{
    {.name = "Blade Crystal",     .effect = "Addition 1 Damage per hit."},
    {.name = "Gun Crystal",       .effect = "Increase damage by 50%."},
    {.name = "Corrupted Crystal", .effect = "Reduce enemy element defense by 1% (stackable)"},
    {.name = "Cure Crystal",      .effect = "Heal gate HP by 0.1 per hit."},
    {.name = "Greed Crystal",     .effect = "Gain 1 gold per hit."},
    {.name = "Holy Blade",        .effect = "Addition 2 Damage per hit."},
    {.name = "Deadly Gun",        .effect = "Increase damage by 100%."},
    {.name = "Corrosive Strike",  .effect = "Reduce enemy element defense by 2% (stackable)"},
    {.name = "Guardian Angel",    .effect = "Heal gate HP by 0.2 per hit."},
    {.name = "God of Wealth",     .effect = "Gain 2 gold per hit."},
    {.name = "Chaos Devil",       .effect = "Grant Chaos Damage that ignore enemy element defense."},
    {.name = "Sniper Spirit",     .effect = "Grant 100% accuracy that ignore enemy evasion."},
    {.name = "Queen of Pain",     .effect = "Addition 10 Damage per hit."},
    {.name = "God Strength",      .effect = "Increase damage by 200%."},
    {.name = "ByoGod",            .effect = "Addition 10 Damage per hit AND increase damage by 200%."},
}};

// Family f owns kinds 3f - 2 .. 3f and crystal material f (`crystalm1` .. `crystalm5`).
struct CrystalFamily {
  std::string_view material;  // the family crystal's shown name
  Colour tint;                // of the family material icon: its element's tower colour
};
inline constexpr std::array<CrystalFamily, kFamilies> kFamilyRows{{
    {.material = "Flame Crystal", .tint = 255},       // red, fire
    {.material = "Aqua Crystal",  .tint = 16776960},  // cyan, ice
    {.material = "Earth Crystal", .tint = 4235519},   // orange, earth
    {.material = "Gold Crystal",  .tint = 65535},     // yellow, gold
    {.material = "Pure Crystal",  .tint = 65280},     // green, legend
}};
// clang-format on

inline constexpr std::string_view kDebrisName = "Crystal Debris";  // material 0, every fusion

static_assert(kFamilies * kKindsPerFamily == kCrystalKinds);
static_assert(kFamilies + 1 == kCrystalMaterials);
static_assert(std::ranges::none_of(kKinds, [](const CrystalKind& k) { return k.name.empty() || k.effect.empty(); }));

// Kind k (1..15): its family 1..5 and its rank 1..3 within the family.
constexpr int family_of(int kind) { return (kind - 1) / kKindsPerFamily + 1; }
constexpr int rank_of(int kind) { return (kind - 1) % kKindsPerFamily + 1; }

constexpr const CrystalKind& kind_row(int kind) { return kKinds[static_cast<std::size_t>(kind - 1)]; }
constexpr const CrystalFamily& family_row(int family) { return kFamilyRows[static_cast<std::size_t>(family - 1)]; }

// The fusion price of one crystal of kind k: 20 x k Crystal Debris and 10 x rank of the
// family's material.
constexpr double fusion_debris(int kind) { return 20.0 * kind; }
constexpr double fusion_family(int kind) { return 10.0 * rank_of(kind); }

// Kind k is unlocked from facility level k on. A level read as NaN unlocks nothing beyond what
// the comparison gives, which is nothing.
constexpr bool unlocked(double crystaltownlv, int kind) { return crystaltownlv >= kind; }

// The gold one level-up costs from `level`.
constexpr double level_price(double level) { return kLevelPricePerLevel * level; }

// Where slot k stands on both crystal screens: five columns, three rows.
constexpr double slot_x(int kind) { return 333 + 80 * ((kind - 1) % 5); }
constexpr double slot_y(int kind) { return 221 + 76 * ((kind - 1) / 5); }

// The kind the Fuse button, the texts and the icons act on: `crystaltype`, 0 for none.
constexpr int selected_kind(const GameState& s) { return crystal_kind_or_none(s.unsaved.crystaltype); }

}  // namespace fg::crystals
