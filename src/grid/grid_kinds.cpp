// The grid's kinds. The cells are placed by their rooms, the shots and areas made by the cells;
// none is made by name.
#include "grid/grid_kinds.hpp"

#include <array>
#include <string>

#include "frame/game_state.hpp"
#include "grid/tower_tables.hpp"

namespace fg {

namespace {

constexpr auto kGridKinds = std::to_array<KindDef>({
    {"gridcontrol"}, {"circletowerobj"}, {"coldsplashobj"}, {"gridglowobj"},
});

constexpr auto kGridFamilies = std::to_array<FamilyDef>({
    {.family = "gridobj", .before = "gridobj", .after = "", .first = 1, .last = kGridCells},
    {.family = "earthsplashobj", .before = "earthsplash", .after = "obj", .first = 1, .last = 3},
});

}  // namespace

void add_grid_kinds(KindRegistry& kinds) {
  kinds.add(kGridKinds);
  kinds.add(kGridFamilies);
  for (int e = 0; e < kElementCount; ++e) {
    const auto i = static_cast<std::size_t>(e);
    kinds.add_member(towers::kSpeedAreaKinds[i], towers::kSpeedAreaFamily, e + 1);
    kinds.add_member(towers::kAuraKinds[i], towers::kAuraFamily, e + 1);
  }
  for (int code = 1; code <= kTowerKinds; ++code) {
    kinds.add_member(towers::shot_kind(code), towers::kShotFamily, code);
  }
}

}  // namespace fg
