// The farm's kinds. None is made by name: the rooms place the controllers and buttons, the
// controllers and panels make the rest.
#include "farm/farm_kinds.hpp"

#include <array>

namespace fg {

namespace {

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
});
// clang-format on

}  // namespace

void add_farm_kinds(KindRegistry& kinds) { kinds.add(kFarmKinds); }

}  // namespace fg
