// The grid's kinds. The cells are placed by their rooms, the shots and areas made by the cells;
// the splashes are made by name, by the clouds that the ice and earth shots touch.
#include "grid/grid_kinds.hpp"

#include <array>
#include <string>

#include "frame/game_state.hpp"
#include "grid/grid_areas.hpp"
#include "grid/tower_tables.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

constexpr auto kGridKinds = std::to_array<KindDef>({
    {"gridcontrol"}, {"circletowerobj"}, {"coldsplashobj", &made<coldsplashobj>}, {"gridglowobj"},
    {"gridmovescreen"}, {"gridelementopenobj"}, {"gridtowerbackobj"},
});

constexpr auto kGridFamilies = std::to_array<FamilyDef>({
    {.family = "gridobj", .before = "gridobj", .after = "", .first = 1, .last = kGridCells},
    {.family = towers::kEarthSplashFamily, .before = "earthsplash", .after = "obj", .first = 1, .last = 3,
     .make = &made_member<earthsplashobj>},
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
