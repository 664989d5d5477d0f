// The battle set-up's tables and its reset of the values kept in memory only.
#include "battle/battle_setup.hpp"

#include "sheep/element_stones.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

// Gives each stone class a plain function of one shared signature, so its address fits the `make`
// pointer in `StoneRow`, which `add_battle_kinds` also hands to the registry.
template <class Stone>
Object& make_stone(World& world, double x, double y) {
  return world.create<Stone>(x, y);
}

// Checked at compile time: ten days share a world, so day 10 reads index 0 and day 11 index 1,
// giving 5. Days past 100 keep the last world's background, and negative days take the first.
static_assert(campaign_background(10) == 0 && campaign_background(11) == 5 &&
              campaign_background(100) == 13 && campaign_background(101) == 13 &&
              campaign_background(-5) == 0);
// Dungeon types count from 1, so type 4 reads index 3. Unlike days, they are not clamped: callers
// must pass a type within the table.
static_assert(dungeon_background(4) == 13 && dungeon_background(7) == 10);

}  // namespace

// clang-format off
const std::array<StoneRow, 5> kStoneRows{{
    {.kind = "icestoneobj",    .unlocked_after = 1,  .place = {70, 90},   .tint = colours::cyan,      .charged_after = 10, .make = &make_stone<icestoneobj>},
    {.kind = "darkstoneobj",   .unlocked_after = 11, .place = {60, 390},  .tint = colours::dark_grey, .charged_after = 20, .make = &make_stone<darkstoneobj>},
    {.kind = "firestoneobj",   .unlocked_after = 21, .place = {400, 300}, .tint = colours::red,       .charged_after = 30, .make = &make_stone<firestoneobj>},
    {.kind = "earthstoneobj",  .unlocked_after = 31, .place = {740, 390}, .tint = colours::maroon,    .charged_after = 40, .make = &make_stone<earthstoneobj>},
    {.kind = "legendstoneobj", .unlocked_after = 41, .place = {730, 90},  .tint = colours::green,     .charged_after = 50, .make = &make_stone<legendstoneobj>},
}};
// clang-format on

void reset_battle_transients(GameState& state) {
  // `showdmgon`, `selectedbase` and `mobtype` restart at 1, so zeroing everything would not be
  // equivalent.
  Unsaved& u = state.unsaved;
  u.soulloottype = 0;
  u.loottype = 0;
  u.showdmgon = 1;
  u.dmgelement = 0;
  for (ElementBonus& b : u.bonus) {
    b.atkup = 0;
    b.atkspeedup = 0;
  }
  u.finfotext.clear();
  u.ginfotext.clear();
  u.infotext.clear();
  u.dinfotext.clear();
  u.spellview = 0;
  u.selectedbase = 1;
  u.btnactivate = 0;
  u.upgrading = 0;
  u.upgrading2 = 0;
  u.mobtype = 1;
  u.hpup = 0;
  // `take_element` only raises flags, so one left standing would count for the next shot.
  u.shot = ShotFlags{};
  u.legendon = 0;
  u.fire = FireTable{};
}

}  // namespace fg
