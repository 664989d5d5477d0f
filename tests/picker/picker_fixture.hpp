// The game's farm and grid rooms with the tower picker laid out as its openers lay it out: the
// strip at the view's top-left corner, the six tabs and the ten buttons over it, after
// `elementselect` has been set to 1.
#pragma once

#include <filesystem>
#include <string>

#include "farm/farm_fixture.hpp"
#include "picker/elementselectobj.hpp"
#include "picker/picker_layout.hpp"
#include "picker/tower_pictures.hpp"
#include "picker/towericonbtnobj.hpp"
#include "platform/kinds.hpp"

namespace fg::testing {

class Picker : public FarmRooms {
 protected:
  void open_picker() {
    const double top = t->view().top;
    u().elementselect = 1;
    t->make_by_name("towericonshowobj", 0, top);
    for (int e = 1; e <= kElementCount; ++e) t->make_by_name(picker::tab_kind(e), picker::tab_row(e).x, top + picker::kTabY);
    for (int k = 1; k <= kTowerTiers; ++k) {
      t->make_by_name(picker::button_kind(k), picker::button_row(k).x, top + picker::kButtonY);
    }
  }
  towericonbtnobj& button(int tier) { return *t->first_as<towericonbtnobj>(picker::button_kind(tier)); }
  elementselectobj& tab(int element) { return *t->first_as<elementselectobj>(picker::tab_kind(element)); }
  // View positions of the middle of a button and of a tab.
  static double button_x(int tier) { return picker::button_row(tier).x + picker::kButtonWidth / 2; }
  static constexpr double kButtonMidY = picker::kButtonY + picker::kButtonHeight / 2;
  static double tab_x(int element) { return picker::tab_row(element).x + picker::kTabWidth / 2; }
  static constexpr double kTabMidY = picker::kTabY + picker::kTabHeight / 2;

  // The finger goes down in one frame and comes up in the next, at view positions.
  void press(double vx, double vy) {
    t->push_event({InputEvent::Type::press, vx, vy, 0});
    t.steps(1);
  }
  void release(double vx, double vy) {
    t->push_event({InputEvent::Type::release, vx, vy, 0});
    t.steps(1);
  }
  void press_button(int tier) { press(button_x(tier), kButtonMidY); }
  void tap_button(int tier) {
    press_button(tier);
    release(button_x(tier), kButtonMidY);
  }
  void tap_tab(int element) { t.tap(tab_x(element), kTabMidY); }

  // Starts the next case from an empty save: no file, no backup, nothing held in memory.
  void fresh_save() {
    t.store().sync();
    std::filesystem::remove(t.save_dir() / "datacs.ini");
    std::filesystem::remove(t.save_dir() / "datacs.ini.bak");
    t.store().forget();
  }

  // A crystal sub-view as the tower panel's crystal tab lays it out.
  void put_crystal_subview() {
    t->create<StandIn>(0, 0, "crystalicononlyobj");
    t->create<StandIn>(333, 221, "equipedobj");
    for (int k = 1; k <= kCrystalKinds; ++k) t->create<StandIn>(333, 221, "crystal" + std::to_string(k) + "obj");
  }
  int crystal_subview_count() {
    int n = t->count("crystalicononlyobj") + t->count("equipedobj");
    for (int k = 1; k <= kCrystalKinds; ++k) n += t->count("crystal" + std::to_string(k) + "obj");
    return n;
  }
};

}  // namespace fg::testing
