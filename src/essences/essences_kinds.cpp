// The essences' kinds. None is made by name: the farm room places the Essence button, the
// button makes the screen, and the battle room places the slots.
#include "essences/essences_kinds.hpp"

#include <array>

#include "frame/game_state.hpp"

namespace fg {

namespace {

constexpr auto kEssenceKindDefs = std::to_array<KindDef>({
    {"essbtnobj"}, {"essbgobj"}, {"essupgradebtn"}, {"essvaultupgradebtn"},
});

constexpr auto kEssenceFamilies = std::to_array<FamilyDef>({
    {.family = "essitemobj", .before = "essitem", .after = "obj", .first = 1, .last = kEssenceSlots},
    {.family = "esslistobj", .before = "esslist", .after = "obj", .first = 1, .last = kEssenceKinds},
});

}  // namespace

void add_essences_kinds(KindRegistry& kinds) {
  kinds.add(kEssenceKindDefs);
  kinds.add(kEssenceFamilies);
}

}  // namespace fg
