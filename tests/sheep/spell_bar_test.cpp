// The spell bar in the battle room: the price arithmetic, the cast button's tap by state, the
// cast from the paying tap to the effect at the release point, the price decay; and each spell
// effect's life, speed and reach by its element level.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../battle/round_room.hpp"
#include "battle/player.hpp"
#include "battle/side_buttons.hpp"
#include "essences/essitemobj.hpp"
#include "platform/kinds.hpp"
#include "sheep/element_field.hpp"
#include "sheep/spell_bar.hpp"
#include "sheep/spell_effects.hpp"

namespace fg {
namespace {

using testing::RoundRoom;

TEST(SpellPrice, RisesByAHundredToTheTopAndDecaysByTwentyToTheFloor) {
  struct Case { double price, after_cast, after_decay; };
  for (const Case& c : {Case{100, 200, 100}, Case{110, 210, 100}, Case{120, 220, 100}, Case{500, 600, 480},
                        Case{899, 999, 879}, Case{900, 999, 880}, Case{999, 999, 979}}) {
    SCOPED_TRACE(c.price);
    EXPECT_EQ(spell_price_after_cast(c.price), c.after_cast);
    EXPECT_EQ(spell_price_after_decay(c.price), c.after_decay);
  }
}

class SpellBar : public RoundRoom {
 protected:
  SpellBar() {
    put("firesheep", 1);
    put("gold", 1000);
    enter_day(4, 4);
  }
  SpellCastButton& button(int element) {
    return *t->first_as<SpellCastButton>(kSpells[static_cast<std::size_t>(element - 1)].cast_button);
  }
  Object& marker(int element) { return *t->first(kSpells[static_cast<std::size_t>(element - 1)].marker); }
  // An effect as a cast, a hit or a talent makes it.
  Object& made(std::string_view kind) { return *t->make_by_name(kind, 400, 200); }
};

TEST_F(SpellBar, ACastTapSaysWhyItDoesNotPay) {
  struct Case {
    const char* what;
    double level, flag, gold, price;
    bool marker_shown;
    std::string message;  // "" when it pays
    double gold_after, price_after, flag_after;
  };
  for (const Case& c : {
           Case{"element not built", 0, 1, 1000, 100, false, "Build FireSheep to unlock", 1000, 100, 1},
           Case{"cast this round", 1, 0, 1000, 100, false, "Only can use once per round", 1000, 100, 0},
           Case{"too little gold", 1, 1, 99, 100, false, "NOT ENOUGH GOLD.", 99, 100, 1},
           Case{"exactly the price", 1, 1, 900, 900, false, "", 0, 999, 0},
           Case{"marker already shown", 1, 1, 1000, 100, true, "", 1000, 100, 1},
           // An edited save's price is never charged: it would pay the player.
           Case{"a price below 0", 1, 1, 1000, -500, false, "NOT ENOUGH GOLD.", 1000, -500, 1},
       }) {
    SCOPED_TRACE(c.what);
    state.firesheep = c.level;
    start_button().fspell = c.flag;
    state.gold = c.gold;
    state.spellcost(1) = c.price;
    state.unsaved.ginfotext.clear();
    marker(1).visible = c.marker_shown;
    button(1).on_release();
    EXPECT_EQ(state.unsaved.ginfotext, c.message);
    EXPECT_EQ(state.gold, c.gold_after);
    EXPECT_EQ(state.spellcost(1), c.price_after);
    EXPECT_EQ(start_button().fspell, c.flag_after);
    if (c.level >= 1) {
      // Saved whether or not it paid.
      EXPECT_EQ(stored("gold"), c.gold_after);
      EXPECT_EQ(stored("fspell"), c.price_after);
    } else {
      EXPECT_EQ(stored("fspell"), std::nullopt);
    }
    marker(1).visible = false;
    button(1).alarm[SpellCastButton::marker] = 0;
  }
}

TEST_F(SpellBar, APaidCastAimsAtTheNextReleaseAndCastsThereTwentyFramesLater) {
  start_button().fspell = 1;
  button(1).on_release();
  t.tap(400, 200);  // within 5 frames: no cast yet
  EXPECT_FALSE(t->exists("effectspawn"));
  t.steps(4);
  EXPECT_TRUE(marker(1).visible);
  t.tap(300, 150);
  EXPECT_FALSE(marker(1).visible);
  EXPECT_EQ(t->count("effectspawn"), 1);
  EXPECT_EQ(t->count("darkscreenobj"), 1);
  // Something else removes every cast point meanwhile: the spell still lands where the player
  // released.
  t->each("effectspawn", [](Object& o) { o.destroy(); });
  t.steps(20);
  ASSERT_EQ(t->count("firespell2"), 1);
  ASSERT_EQ(t->count("firespell22"), 1);
  const Object& left = *t->first("firespell2");
  EXPECT_NEAR(left.y, 150, 1e-9);
  EXPECT_EQ(left.direction(), 180);
  EXPECT_EQ(left.speed(), 9);  // fire level 1
  EXPECT_EQ(t->first("firespell22")->direction(), 0);
  EXPECT_FALSE(t->exists("darkscreenobj"));
  EXPECT_EQ(button(1).image_blend, colours::black);
}

TEST_F(SpellBar, TwoMarkersShownCastBothAtOneRelease) {
  put("icesheep", 2);
  state.icesheep = 2;
  start_button().fspell = start_button().wspell = 1;
  button(1).on_release();
  button(2).on_release();
  t.steps(5);
  t.tap(500, 250);
  t.steps(20);
  EXPECT_EQ(t->count("firespell2"), 1);
  ASSERT_EQ(t->count("waterspell2"), 1);
  EXPECT_EQ(t->first("waterspell2")->x, 500);
}

// The cast buttons are buttons: a tap on one during a round, whether it pays, is refused or its
// spell is locked, and wherever the view stands, fires no cannon shot; a tap just above the bar
// still does.
TEST_F(SpellBar, ATapOnACastButtonFiresNoCannonShot) {
  std::vector<PathPoint> buttons;
  for (int e = 1; e <= kElementCount; ++e) buttons.push_back({spell_bar::button_x(e), spell_bar::kButtonsBelowTop});
  const player& cannon = tap_round_buttons(buttons);
  EXPECT_EQ(state.gold, 900);  // the fire spell was paid all the same, once
  EXPECT_EQ(state.unsaved.ginfotext, "Build LegendSheep to unlock");
  t.tap(button(1).x, spell_bar::kButtonsBelowTop - 40);
  EXPECT_EQ(cannon.bulletcount, 1);
}

// A spell waiting for its target takes no release on one of the battle's buttons: the button
// acts as ever and the spell still lands where the next tap on the field is released.
TEST_F(SpellBar, AWaitingSpellIgnoresTapsOnTheBattlesButtons) {
  put("essitem1", 1);  // three Fire Essences in slot 1
  enter_day(4, 4);
  tap_start();
  t.steps(3);
  t.tap(button(1).x, button(1).y);
  t.steps(5);
  ASSERT_TRUE(marker(1).visible);
  const player& cannon = *t->first_as<player>("player");
  struct Case {
    const char* what;
    double x, y;  // in the view
    std::function<bool()> acted;
  };
  for (const Case& c : {
           Case{"a filled essence slot", essences::slot_row(1).battle_x, essences::kBattleBelowTop + 21,
                [&] { return state.esslist(1) == 2; }},
           Case{"a locked spell's cast button", button(2).x, button(2).y,
                [&] { return state.unsaved.ginfotext == "Build IceSheep to unlock"; }},
           Case{"its own cast button", button(1).x, button(1).y, [&] { return state.gold == 900; }},
           Case{"the speed button", 80, 24, [&] { return t->first_as<speedbtnobj>("speedbtnobj")->speedstatus == 1; }},
       }) {
    SCOPED_TRACE(c.what);
    t.tap(c.x, c.y);
    t.steps(1);
    EXPECT_TRUE(c.acted());
    EXPECT_TRUE(marker(1).visible);
    EXPECT_FALSE(t->exists("effectspawn"));
    EXPECT_FALSE(t->exists("darkscreenobj"));
    EXPECT_EQ(cannon.bulletcount, 0);
  }
  t.tap(300, 150);
  EXPECT_FALSE(marker(1).visible);
  EXPECT_EQ(t->count("effectspawn"), 1);
  t.steps(20);
  ASSERT_EQ(t->count("firespell2"), 1);
  EXPECT_EQ(t->first("firespell2")->y, 150);
}

TEST_F(SpellBar, EachPriceDecaysEveryThousandFramesAndIsSaved) {
  state.spellcost(1) = 300;
  state.spellcost(2) = 100;
  for (int e : {1, 2}) button(e).alarm[SpellCastButton::decay] = 1;
  t.steps(1);
  EXPECT_EQ(state.spellcost(1), 280);
  EXPECT_EQ(state.spellcost(2), 100);
  EXPECT_EQ(stored("fspell"), 280);
  EXPECT_EQ(stored("wspell"), 100);
  EXPECT_EQ(button(1).alarm[SpellCastButton::decay], 1000);
}

TEST_F(SpellBar, TheBarKeepsToTheViewsBottomFromTheFirstRound) {
  const double built_y = button(3).y;
  EXPECT_GT(built_y, View::kHeight);  // out of view between rounds before the first
  tap_start();
  t->view().top = 200;
  t.steps(1);
  EXPECT_EQ(button(3).y, 642);
  EXPECT_EQ(marker(3).y, 642);
  EXPECT_EQ(t->first("spellpriceobj")->y, 670);
}

// --- the effects by level --------------------------------------------------------------------

TEST_F(SpellBar, EachEffectTakesItsLifeSpeedAndReachFromTheLevelWhenMade) {
  for (int level = 0; level <= 5; ++level) {
    SCOPED_TRACE(level);
    for (int e = 1; e <= kElementCount; ++e) state.element_level(e) = level;
    const double life = 30 + 90 * level;  // 30, 120, ..., 480
    for (const char* kind : {"waterspell2", "darkspell2", "goldspell2", "legendspell2"}) {
      Object& o = made(kind);
      EXPECT_EQ(o.alarm[0], life) << kind;
    }
    Object* quake = &made("earthspell2");
    EXPECT_EQ(quake->image_xscale, 0.5 + 0.5 * level);
    EXPECT_EQ(made("firespell2").speed(), 10 - level);
    EXPECT_DOUBLE_EQ(made("splashaoe1").image_xscale, 0.9 + 0.1 * level);
    EXPECT_DOUBLE_EQ(made("splashstomp1").image_yscale, 0.9 + 0.1 * level);
    EXPECT_EQ(made("splashaoe2").image_xscale, 1);
  }
}

// --- the spell panel -------------------------------------------------------------------------

TEST_F(SpellBar, TheSpellButtonOpensThePanelOnlyWhenNothingHoldsIt) {
  struct Case {
    const char* what;
    std::string holder;   // a kind whose presence holds the button ("" for none)
    double tutorialintro;
    bool opens;
  };
  for (const Case& c : {Case{"free", "", 9, true}, Case{"under the settings dialog", "settingdialogobi", 9, true},
                        Case{"intro tutorial", "", 8, false}, Case{"element tutorial", "tutorialelementobj", 9, false},
                        Case{"upgrade tutorial", "tutorialupgradeobj", 9, false}, Case{"yes/no dialog", "dialogobj", 9, false},
                        Case{"sheep info panel", "infoui", 9, false}}) {
    SCOPED_TRACE(c.what);
    state.tutorialintro = c.tutorialintro;
    Object* holder = c.holder.empty() ? nullptr : &make(c.holder);
    Object& button = *t->first("spell_on");
    button.on_release();
    EXPECT_EQ(t->exists("spellui"), c.opens);
    EXPECT_EQ(button.visible, c.opens);
    EXPECT_EQ(state.unsaved.btnactivate, c.opens ? 1 : 0);
    if (holder != nullptr) holder->destroy();
    if (c.opens) {
      button.on_release();  // closes it again
      EXPECT_FALSE(t->exists("spellui"));
      EXPECT_FALSE(t->exists("firespellbtn"));
      EXPECT_EQ(state.unsaved.btnactivate, 0);
    }
    t.steps(1);
  }
}

TEST_F(SpellBar, AnEntrySelectsItsSpellAndClearsTheOthers) {
  t->first("spell_on")->on_release();
  Object& fire = *t->first("firespellbtn");
  Object& gold = *t->first("goldspellbtn");
  fire.on_release();
  EXPECT_TRUE(fire.visible);
  gold.on_release();
  EXPECT_FALSE(fire.visible);
  EXPECT_TRUE(gold.visible);
  gold.on_release();
  EXPECT_FALSE(gold.visible);
  state.unsaved.upgrading = 1;  // a timed action holds the entries
  fire.on_release();
  EXPECT_FALSE(fire.visible);
}

}  // namespace
}  // namespace fg
