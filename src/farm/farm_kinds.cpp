// The farm's kinds. None is made by name: the rooms place the controllers and buttons, the
// controllers and panels make the rest.
#include "farm/farm_kinds.hpp"

#include <array>

#include "frame/game_state.hpp"

namespace fg {

namespace {

constexpr KindState kLater = KindState::later;

// clang-format off
constexpr auto kFarmKinds = std::to_array<KindDef>({
    {"farmcontrol"}, {"farminfoobj"},
    {"gridenterbtn"}, {"vortexenterbtn"}, {"wikifarmbtnobj"},
    {"elementcorrelationbtnobj"}, {"elementcorrelationobj"}, {"crystalbtnobj"},
    {"farmbackobj"}, {"gridback_obj"},
    {"object_vortexcontrol"}, {"object_vortexbtn"},
    // The summon panel.
    {"summonbtnobj"}, {"summontowerinfoobj"}, {"summongoldbtn"}, {"summoncloverbtn"}, {"raretextobj"},
    // The tower panel.
    {"towerinfobtnobj"}, {"towerinfobj"},
    {"towerupgradeslotobj"}, {"towerevolvebtnobj"}, {"towersmashbtnobj"}, {"towercrystalbtnobj"},
    {"oreobj"}, {"spiritobj"}, {"soulobj"}, {"clovertowershowobj"}, {"spiritobjsmash"}, {"smashcrystalobj"},
    // What the tower panel makes by name, built with the crystals.
    {"crystalicononlyobj", nullptr, kLater}, {"equipedobj", nullptr, kLater},
    // What the farm's drawing and back button look for, built with the Fusion Facility.
    {"crystalbackobj", nullptr, kLater}, {"fusebtnobj", nullptr, kLater},
    {"crystalupgradebtnobj", nullptr, kLater}, {"crystaldebrisobj", nullptr, kLater},
    {"crystaliconobj", nullptr, kLater},
});
// clang-format on

// The Fusion Facility's fifteen slots, by number alone.
constexpr auto kFarmFamilies = std::to_array<FamilyDef>({
    {.family = "", .before = "crystal", .after = "obj", .first = 1, .last = kCrystalKinds, .state = kLater},
});

}  // namespace

void add_farm_kinds(KindRegistry& kinds) {
  kinds.add(kFarmKinds);
  kinds.add(kFarmFamilies);
}

}  // namespace fg
