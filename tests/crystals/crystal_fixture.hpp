// The farm with the crystal screens: the Fusion Facility opened by its button, or the fifteen
// slots laid out as the tower panel's crystal tab lays them out, by name, over a stand-in panel.
#pragma once

#include <cstddef>
#include <string>

#include "crystals/crystal_kinds.hpp"
#include "crystals/crystal_slot.hpp"
#include "farm/farm_fixture.hpp"

namespace fg::testing {

// The tower panel's backdrop, whose presence alone tells a slot that it may equip.
class TowerPanelStandIn final : public Object {
 public:
  explicit TowerPanelStandIn(World& w) : Object(w, "towerinfobj") {}
};

class CrystalScreens : public FarmRooms {
 protected:
  void open_fusion_facility() {
    enter("farmroom");
    release_on("crystalbtnobj");
    ASSERT_TRUE(t->exists("crystalbackobj"));
  }
  // The crystal tab with tower kind `code` selected: the panel, the flag and the slots.
  void open_crystal_tab(int code) {
    enter("farmroom");
    t->create<TowerPanelStandIn>(0, 0);
    u().menuopen = 1;
    u().towertype = code;
    u().crytalbtnon = 1;
    lay_out_slots();
  }
  // The slots and the tab's picture, made by name as the crystal tab makes them.
  void lay_out_slots() {
    for (int k = 1; k <= kCrystalKinds; ++k) {
      ASSERT_NE(t->make_by_name(slot(k), crystals::slot_x(k), crystals::slot_y(k)), nullptr);
    }
    ASSERT_NE(t->make_by_name("crystalicononlyobj", 0, 0), nullptr);
  }
  static std::string slot(int k) { return std::string(crystals::kSlotKinds.at(static_cast<std::size_t>(k - 1))); }
  void tap_slot(int k) { release_on(slot(k)); }
  bool covered(int k) { return t->first(slot(k))->visible; }
  // Keys of the equipped crystal of a tower kind, as saved.
  static std::string ctype_key(int code) {
    return std::string(1, kElementLetters.at(static_cast<std::size_t>(tower_element(code) - 1))) + "tower" +
           std::to_string(tower_tier(code)) + "ctype";
  }
};

}  // namespace fg::testing
