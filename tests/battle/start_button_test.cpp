// The start button: the energy a round costs, the refill offer, the guards that refuse a round,
// the round start's steps, and the two layouts over several rounds.
#include "battle/startbtnobj.hpp"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/round_layout.hpp"
#include "battle/player.hpp"
#include "frame/game_state.hpp"
#include "frame/yesno_table.hpp"
#include "round_room.hpp"
#include "sheep/spell_bar.hpp"

namespace fg {
namespace {

using testing::RoundRoom;

TEST(StartButton, ARoundCostsTheDaysWorldOrTheDungeonsLevel) {
  struct Case {
    double level, duntype, dunlevel;
    double cost;
  };
  for (const Case& c : {Case{1, 0, 0, 1}, Case{10, 0, 0, 1}, Case{11, 0, 0, 2}, Case{55, 0, 3, 6},
                        Case{100, 0, 0, 10}, Case{1, 1, 7, 7}, Case{60, 4, 7, 7}, Case{1, 2, 1, 1},
                        // A damaged dungeon level counts as the nearest level; a damaged dungeon
                        // type as a campaign day.
                        Case{1, 5, 12, 7}, Case{20, 9, 3, 2}}) {
    SCOPED_TRACE(::testing::Message() << c.level << " " << c.duntype << " " << c.dunlevel);
    GameState s;
    s.level = c.level;
    s.duntype = c.duntype;
    s.dunlevel = c.dunlevel;
    EXPECT_EQ(day_energy_cost(s), c.cost);
  }
}

TEST_F(RoundRoom, EnergyEqualToTheCostStartsTheRoundAndIsSaved) {
  enter_day(15, 15, 2);
  ASSERT_TRUE(t->exists("Enemytext"));
  tap_start();
  EXPECT_NE(controller(), nullptr);
  EXPECT_EQ(state.playerenergy, 0);
  EXPECT_EQ(stored("playerenergy"), 0);
  EXPECT_EQ(state.unsaved.ginfotext, "0 Energy Remaining.");
  EXPECT_TRUE(t->exists("textbox2"));
  // The briefing goes for the round; its backdrop moves out of view.
  EXPECT_FALSE(t->exists("Enemytext"));
  EXPECT_FALSE(t->first("closeenemybtnobj")->visible);
  EXPECT_EQ(start_button().fspell + start_button().lspell, 2);
}

TEST_F(RoundRoom, TooLittleEnergyOffersTheRefillUnlessAPanelHoldsTheScreen) {
  enter_day(11, 11, 1);
  put("whiteclover", 25);
  state.whiteclover = 25;

  state.unsaved.btnactivate = 1;  // the CLOVER panel is open
  tap_start();
  EXPECT_FALSE(t->exists("dialogobj"));
  state.unsaved.btnactivate = 0;

  tap_start();
  ASSERT_TRUE(t->exists("dialogobj"));
  EXPECT_EQ(state.unsaved.yesnofunction, kEnergyRefillCode);
  EXPECT_EQ(state.unsaved.dinfotext, "Not enough Energy.#Refill Energy with#20 White-Clovers?");
  EXPECT_EQ(controller(), nullptr);
  EXPECT_EQ(state.playerenergy, 1);

  tap_start();  // a second tap while the question is open asks nothing more
  EXPECT_EQ(t->count("dialogobj"), 1);

  const Object& yes = *t->first("yesobj");
  t.tap(yes.bbox().left + 5, yes.bbox().top + 5);
  EXPECT_EQ(state.playerenergy, state.playerenergymax);
  EXPECT_EQ(state.whiteclover, 5);
  tap_start();
  EXPECT_NE(controller(), nullptr);
  EXPECT_EQ(state.playerenergy, state.playerenergymax - 2);
}

TEST_F(RoundRoom, TwoFramesAfterAnyTapTheCannonHasAFullVolley) {
  enter_day(11, 11, 1);  // the tap only asks the refill question
  player& cannon = *t->first_as<player>("player");
  cannon.bulletcount = 2;
  t->push_event({InputEvent::Type::press, kStartButtonX, kStartButtonY, 0});
  t.steps(1);
  t->push_event({InputEvent::Type::release, kStartButtonX, kStartButtonY, 0});
  t.steps(2);
  EXPECT_EQ(cannon.bulletcount, 2);
  t.steps(1);
  EXPECT_EQ(cannon.bulletcount, 0);
}

TEST_F(RoundRoom, WhileSomethingHoldsTheScreenTheTapStartsNothingAndPaysNothing) {
  enter_day(3, 3, 5);
  struct Case {
    const char* name;
    std::string kind;  // made for the case, or shown when it is in the room
    double upgrading = 0;
    double tutorialintro = 9;
  };
  const std::vector<Case> cases{
      {"yes/no dialog", "dialogobj"},
      {"settings dialog", "settingdialogobi"},
      {"sheep info panel", "infoui"},
      {"timed action", "", 1},
      {"cannon upgrade panel", "button_on1"},
      {"CLOVER panel", "button_on_element"},
      {"spell panel", "spell_on"},
      {"shop", "ingameshop_btn"},
      {"upgrade tutorial", "tutorialupgradeobj"},
      {"element tutorial", "tutorialelementobj"},
      {"sheep tutorial", "tutorialsheepobj"},
      {"sheep info tutorial", "tutorialsheep2obj"},
      {"intro tutorial before its step 7", "tutorialintroobj", 0, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ObjectId held = 0;
    if (!c.kind.empty()) {
      Object* o = t->first(c.kind);
      if (o == nullptr) o = &make(c.kind);
      o->visible = true;
      held = o->id();
    }
    state.unsaved.upgrading = c.upgrading;
    state.tutorialintro = c.tutorialintro;
    tap_start();
    EXPECT_EQ(controller(), nullptr);
    EXPECT_EQ(state.playerenergy, 5);
    EXPECT_FALSE(t->exists("textbox2"));
    // Closed again (a release on the bar may have closed it already).
    if (Object* o = t->find(held)) o->visible = false;
    t->each("yesobj", [](Object& o) { o.destroy(); });
    for (const char* kind : {"dialogobj", "settingdialogobi", "infoui", "tutorialupgradeobj", "tutorialelementobj",
                             "tutorialsheepobj", "tutorialsheep2obj", "tutorialintroobj"}) {
      t->each(kind, [](Object& o) { o.destroy(); });
    }
  }
  // A panel's hold alone does not stop this path.
  state.unsaved.upgrading = 0;
  state.tutorialintro = 9;
  state.unsaved.btnactivate = 1;
  tap_start();
  EXPECT_NE(controller(), nullptr);
}

TEST_F(RoundRoom, TheIntrosStepSevenIsTheFirstRound) {
  enter_day(1, 1, 5);
  make("tutorialintroobj");
  state.tutorialintro = 7;
  state.unsaved.btnactivate = 1;
  tap_start();
  ASSERT_NE(controller(), nullptr);
  EXPECT_EQ(state.tutorialintro, 8);
  EXPECT_EQ(state.unsaved.btnactivate, 0);
}

TEST_F(RoundRoom, NoRoundStartsAfterDayHundredTheTapLeadsToTheCampaignsEnd) {
  enter_day(101, 101, 5);
  tap_start();
  t.steps(1);
  EXPECT_EQ(t->room_name(), "winroom");
  EXPECT_EQ(state.playerenergy, 5);
  EXPECT_EQ(stored("playerenergy"), std::nullopt);
}

TEST_F(RoundRoom, BasesWithoutASheepSitOutTheRoundAndSpellsShowWhetherTheirElementIsBuilt) {
  put("sheepbase1", 3);
  put("sheepbase4", 7);  // hired, no element
  put("sheepbase6", 0);
  put("firesheep", 2);
  enter_day(4, 4);
  for (std::string_view kind : kSpellCastButtons) make(std::string(kind));
  tap_start();
  ASSERT_NE(controller(), nullptr);
  const std::map<std::string, bool> shown{
      {"sheepbase", true}, {"sheepbase22", false}, {"sheepbase44", true}, {"sheepbase66", false}, {"sheepbase99", false}};
  for (const auto& [kind, visible] : shown) EXPECT_EQ(t->first(kind)->visible, visible) << kind;
  EXPECT_EQ(t->first("firespellobj")->image_alpha, 1);
  EXPECT_EQ(t->first("waterspellobj")->image_alpha, 0.4);
  EXPECT_EQ(t->first("legendspellobj")->image_alpha, 0.4);
  // The range circles are hidden for the round.
  t->each("circleobj", [](Object& o) { EXPECT_FALSE(o.visible) << o.kind(); });

  clear_now();
  for (const auto& [kind, visible] : shown) EXPECT_TRUE(t->first(kind)->visible) << kind;
}

TEST_F(RoundRoom, AfterRoundsAndClearsEveryObjectStandsWhereTheSetUpLeftIt) {
  enter_day(1, 30);
  // Objects of the layout that other screens bring, stood in at their room places.
  for (const LayoutMove& m : kRoundLayout) {
    if (!t->exists(m.kind)) make(std::string(m.kind), 500, 300);
  }
  t->first("spell_on")->visible = false;  // the spell panel is closed
  std::map<std::string, std::pair<double, double>> set_up;
  for (const LayoutMove& m : kRoundLayout) set_up[std::string(m.kind)] = {t->first(m.kind)->x, t->first(m.kind)->y};
  const auto at = [&](std::string_view kind) { return std::pair{t->first(kind)->x, t->first(kind)->y}; };
  // From the first round start of a visit the spell bar keeps to the view's bottom.
  bool bar_follows = false;
  const auto placed = [&](const LayoutMove& m, double shift) {
    const auto [x, y] = set_up[std::string(m.kind)];
    if (m.spell_bar && bar_follows) {
      const double below_top = m.kind == "spellpriceobj" ? spell_bar::kAnchorBelowTop : spell_bar::kButtonsBelowTop;
      return std::pair{x + shift * m.dx, t->view().top + below_top};
    }
    return std::pair{x + shift * m.dx, y + shift * m.dy};
  };

  // The first round of a visit leaves the spell bar where the room placed it, at the view's
  // bottom.
  tap_start();
  bar_follows = true;
  for (const LayoutMove& m : kRoundLayout) EXPECT_EQ(at(m.kind), placed(m, m.spell_bar ? 0 : 1)) << m.kind;
  EXPECT_EQ(t->first("pausebtnobj")->x, 30);  // in view for the round
  clear_now();
  // Every clear moves the spell bar 1000 right, out of view between rounds.
  for (const LayoutMove& m : kRoundLayout) EXPECT_EQ(at(m.kind), placed(m, m.spell_bar ? -1 : 0)) << m.kind;

  for (int round = 2; round <= 3; ++round) {
    SCOPED_TRACE(round);
    for (std::string_view kind : kSpellCastButtons) t->first(kind)->image_blend = colours::black;  // cast
    t.steps(5);
    tap_start();
    for (const LayoutMove& m : kRoundLayout) EXPECT_EQ(at(m.kind), placed(m, m.spell_bar ? 0 : 1)) << m.kind;
    for (std::string_view kind : kSpellCastButtons) EXPECT_EQ(t->first(kind)->image_blend, colours::white) << kind;
    clear_now();
    for (const LayoutMove& m : kRoundLayout) EXPECT_EQ(at(m.kind), placed(m, m.spell_bar ? -1 : 0)) << m.kind;
  }
  // The shop button's closed face is drawn where the button stands.
  EXPECT_EQ(at("ingameshop_btn"), set_up["ingameshop_btn"]);
}

}  // namespace
}  // namespace fg
