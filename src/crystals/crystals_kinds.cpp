// The crystals' kinds. The slots, the marker and the crystal tab's picture are made by name,
// since the tower panel lays them out; the Fusion Facility's own objects come with its panel.
#include "crystals/crystals_kinds.hpp"

#include <array>

#include "crystals/crystal_slot.hpp"
#include "crystals/fusion.hpp"
#include "frame/game_state.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

template <class Kind>
Object& made(World& w, double x, double y) {
  return w.create<Kind>(x, y);
}
Object& made_slot(World& w, int kind, double x, double y) { return w.create<crystalobj>(x, y, kind); }

// clang-format off
constexpr auto kCrystalsKinds = std::to_array<KindDef>({
    {"equipedobj", &made<equipedobj>}, {"crystalicononlyobj", &made<crystalicononlyobj>},
    {"crystalbackobj"}, {"fusebtnobj"}, {"crystalupgradebtnobj"}, {"crystaldebrisobj"}, {"crystaliconobj"},
});
constexpr auto kCrystalsFamilies = std::to_array<FamilyDef>({
    {.family = crystals::kSlotFamily, .before = "crystal", .after = "obj", .first = 1, .last = kCrystalKinds,
     .make = made_slot},
});
// clang-format on

}  // namespace

void add_crystals_kinds(KindRegistry& kinds) {
  kinds.add(kCrystalsKinds);
  kinds.add(kCrystalsFamilies);
}

}  // namespace fg
