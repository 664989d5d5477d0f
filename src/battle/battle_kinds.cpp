// The battle room's kinds. The loot and the element stones are made by name (the clouds leave
// loot, the set-up places the stones from its table); the rest by their own code.
#include "battle/battle_kinds.hpp"

#include <array>

#include "battle/battle_setup.hpp"
#include "battle/cannon_upgrade_stats.hpp"
#include "battle/loot.hpp"
#include "battle/shop.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

// clang-format off
constexpr auto kBattleKinds = std::to_array<KindDef>({
    // The field, the gate and the cannon.
    {"battlefield"}, {"lifebox"}, {"player"}, {"crosshairobj"}, {"reloadobj"}, {"bullet"},
    {"cursor"}, {"main_ui1"}, {"objmovescreen"}, {"viewmoveup"},
    // The side buttons and the start button.
    {"pausebtnobj"}, {"speedbtnobj"}, {"repairbtn"}, {"gateupgradebtn"}, {"startbtnobj"},
    // The rounds, the briefing, the day selector and the day's end.
    {"enemycreator1"}, {"dangerobj"}, {"Enemytext"}, {"mobtextobj"}, {"closeenemybtnobj"},
    {"dayselectobj"}, {"selectleftobj"}, {"selectrightobj"}, {"winpagecontrol"},
    // The cannon upgrade panel (its stat buttons come from the stat table).
    {"button_on1"}, {"button_on1_face"}, {"upgrade1"}, {"jelly1"}, {"upgradebtn"},
    {"jellytxtbg1"}, {"upgradebar1"},
    // The shop (its buy and chest buttons come from their tables).
    {"ingameshop_btn"}, {"ingameshop_face"}, {"ingameshop1"}, {"upgradebar2"},
    // Loot.
    {"bagobj", &made<bagobj>}, {"stoneloot1", &made<stoneloot1>},
    {"soullootobj", &made<soullootobj>}, {"lootlist1oreobj", &made<lootlist1oreobj>},
});

constexpr auto kBattleFamilies = std::to_array<FamilyDef>({
    // The range circles of the nine sheep bases.
    {.family = "circleobj", .before = "circle", .after = "obj", .first = 1, .last = 9},
    // The markers at the road's bends.
    {.family = "pathmarker", .before = "pathmarker", .after = "", .first = 1, .last = 3},
});
// clang-format on

}  // namespace

void add_battle_kinds(KindRegistry& kinds) {
  kinds.add(kBattleKinds);
  kinds.add(kBattleFamilies);
  for (const CannonStat& stat : kCannonStats) kinds.add(KindDef{stat.button});
  for (const Purchase& p : kPurchases) kinds.add(KindDef{p.kind});
  for (const ChestOpening& c : kChestOpenings) kinds.add(KindDef{c.kind});
  for (const StoneRow& stone : kStoneRows) kinds.add(KindDef{stone.kind, stone.make});
}

}  // namespace fg
