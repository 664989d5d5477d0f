// The sheep field with the sheep info panel's objects: the white clover icon, and hired sheep
// each with its info toggle made before its base, as the battle room makes them.
#pragma once

#include <string>

#include "frame/dialog.hpp"
#include "frame/messages.hpp"
#include "frame/yesno_table.hpp"
#include "sheep/info_panel.hpp"
#include "sheep/sheep_buttons.hpp"
#include "sheep/sheep_rules.hpp"
#include "sheep_field.hpp"

namespace fg::testing {

class InfoPanelField : public SheepField {
 protected:
  InfoPanelField() {
    state.tutorialintro = 9;
    state.damage = 10;
    t->create<whiteclovershowobj>(kWhiteCloverIconX, kWhiteCloverIconY);
  }

  // A sheep of element value `element` on base `base`, loaded from the save as the room does.
  sheepbase& hire(int base, SheepVars sheep = {.level = 1, .levelmax = 5, .expmax = 5, .grade = 1},
                  int element = kBasic) {
    const std::string n = std::to_string(base);
    t.put("sheepbase" + n, element);
    t.put("s" + n + "level", sheep.level);
    t.put("s" + n + "levelmax", sheep.levelmax);
    t.put("s" + n + "exp", sheep.exp);
    t.put("s" + n + "expmax", sheep.expmax);
    t.put("s" + n + "grade", sheep.grade);
    t.put("s" + n + "talent", sheep.talent);
    t.put("s" + n + "talentlevel", sheep.talentlevel);
    return place(base);
  }
  // An empty base with its toggle.
  sheepbase& place(int base) {
    const double x = 100.0 + 70 * base, y = 250;
    t->create<info_on>(x + kToggleDx, y + kToggleDy, base);
    return make_base(base, x, y);
  }

  info_on& toggle(int base) { return *t->first_as<info_on>(info_on::kind_name(base)); }
  void tap_toggle(int base) { release_over(toggle(base)); }
  bool icon_shown() { return t->first("whiteclovershowobj")->visible; }
  int count(std::string_view kind) { return t->count(kind); }

  // The dialog's answers, as its buttons give them.
  void answer_yes() { release_over(*t->first("yesobj")); }
  void answer_no() { release_over(*t->first("noobj")); }
};

}  // namespace fg::testing
