// The tower panel's action button in the farm: its face, what a release does on each tab, the
// destroy question and the smash after Yes, and what every release and smash saves.
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../farm/farm_fixture.hpp"
#include "farm/farmcontrol.hpp"
#include "farm/tower_panel.hpp"
#include "frame/save_keys.hpp"
#include "frame/savers.hpp"
#include "growth_fixture.hpp"
#include "platform/kinds.hpp"
#include "platform/world.hpp"
#include "towers/upgradenowbtnobj.hpp"

namespace fg {
namespace {

class ActionButton : public testing::FarmRooms {
 protected:
  // The farm as the tower panel leaves it: the button on tab 0, with no kind selected.
  void SetUp() override {
    enter("farmroom");
    // A new player's first hint is not what these tests read.
    t->destroy_all("ftextbox");
    u().finfotext.clear();
    button = &t->create<upgradenowbtnobj>(kUpgradeNowX, kUpgradeNowY);
    evolve_tab = &t->create<towerevolvebtnobj>(413, 160);
    t.steps(1);
  }
  void select(double towertype, double tab) {
    u().towertype = towertype;
    u().currenttoweroption = tab;
    t.steps(1);
  }
  void tap_button() { t.tap(kUpgradeNowX, kUpgradeNowY); }
  // The refresh requests the last release or smash left for the next frame.
  std::vector<double> requests() {
    Object* fc = t->first("farmcontrol");
    return {fc->alarm[farmcontrol::tower_texts], fc->alarm[farmcontrol::material_texts],
            fc->alarm[farmcontrol::smash_preview], evolve_tab->alarm[towerevolvebtnobj::icons]};
  }
  void clear_requests() {
    Object* fc = t->first("farmcontrol");
    for (int i : {0, 1, 2}) fc->alarm[i] = 0;
    evolve_tab->alarm[towerevolvebtnobj::icons] = 0;
  }
  // Releases over the button in the same frame as a check of what it left.
  void release_now() {
    clear_requests();
    button->on_release();
  }

  upgradenowbtnobj* button = nullptr;
  Object* evolve_tab = nullptr;
};

TEST_F(ActionButton, ItsFaceFollowsTheOpenTab) {
  struct Case {
    double tab;
    bool shown;
    double frame;
  };
  // Hidden, the frame stays what it was.
  const Case cases[] = {{1, true, 0}, {2, true, 1}, {3, true, 2}, {4, false, 2}, {0, false, 2}, {2, true, 1}};
  EXPECT_FALSE(button->visible);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    select(12, c.tab);
    EXPECT_EQ(button->visible, c.shown);
    EXPECT_EQ(button->image_index, c.frame);
  }
}

TEST_F(ActionButton, AHiddenButtonStillTakesTheTapAndSavesEverything) {
  for (const double tab : {0.0, 4.0}) {
    SCOPED_TRACE(tab);
    select(12, tab);
    GameState before = state;
    const auto values = testing::snapshot(before);
    clear_requests();
    t->push_event({InputEvent::Type::press, kUpgradeNowX, kUpgradeNowY, 0});
    t.steps(1);
    t->push_event({InputEvent::Type::release, kUpgradeNowX, kUpgradeNowY, 0});
    t.steps(1);
    EXPECT_EQ(requests(), (std::vector<double>{1, 1, 1, 1}));
    testing::expect_only(state, values, {});
    EXPECT_EQ(u().finfotext, "");
    EXPECT_EQ(t->count("dialogobj"), 0);
    // The 228 keys and the ten wallet keys, from memory.
    savers::kUpgradenowbtnobj.each([&](KeyId k) {
      EXPECT_EQ(stored(key_name(k)), slot_of(state, k)) << key_name(k);
    });
    savers::kWallet.each([&](KeyId k) { EXPECT_EQ(stored(key_name(k)), slot_of(state, k)) << key_name(k); });
  }
}

TEST_F(ActionButton, LevelUpAndEvolutionShowTheirTextAndAreSavedAtOnce) {
  state.tower(23).lv = 9;
  state.oreo(1) = 90;
  state.gold = 1000;
  state.towersm(3, 1) = 5;
  state.bossdrop(1) = 5;
  state.firestone = 1;
  select(23, 1);
  release_now();
  EXPECT_EQ(u().finfotext, "Upgrade Successful.");
  EXPECT_EQ(t->count("ftextbox"), 1);
  EXPECT_EQ(requests(), (std::vector<double>{1, 1, 1, 1}));
  EXPECT_EQ(stored("etower3lv"), 10);
  EXPECT_EQ(stored("oreo1"), 0);
  EXPECT_EQ(stored("gold"), 550);
  // At the cap the same tab refuses, shows the refusal anew, and still saves.
  release_now();
  EXPECT_EQ(u().finfotext, "Evolve tower for more upgrade.");
  EXPECT_EQ(t->count("ftextbox"), 2);
  select(23, 2);
  release_now();
  EXPECT_EQ(u().finfotext, "Evolution Completed.");
  EXPECT_EQ(stored("etower3lvlimit"), 2);
  EXPECT_EQ(stored("etower3lv"), 10);
  EXPECT_EQ(stored("etowersm1"), 0);
  EXPECT_EQ(stored("bossdrop1"), 0);
  EXPECT_EQ(stored("firestone"), 0);
  EXPECT_EQ(stored("gold"), 50);
  release_now();
  EXPECT_EQ(u().finfotext, "Only able to Evolve at Max Lv.");
}

TEST_F(ActionButton, ARefusalWritesTheUnchangedValuesOverTheStore) {
  put("gold", 7777);
  put("dtower2lv", 4);
  state.gold = 30;
  state.tower(32).lv = 2;
  state.oreo(2) = 500;
  select(32, 1);
  release_now();
  EXPECT_EQ(u().finfotext, "Not enough materials or gold.");
  EXPECT_EQ(state.tower(32).lv, 2);
  EXPECT_EQ(stored("gold"), 30);
  EXPECT_EQ(stored("dtower2lv"), 2);
}

TEST_F(ActionButton, SmashAsksFirstAndRunsTheFrameAfterYes) {
  state.tower(3).p = 2;
  state.tower(3).lv = 7;
  state.gold = 1500;
  select(3, 3);
  release_now();
  EXPECT_EQ(t->count("dialogobj"), 1);
  EXPECT_EQ(u().yesnofunction, 11111);
  EXPECT_EQ(u().dinfotext, "#Are you sure you want to#destroy this tower?");
  EXPECT_EQ(requests(), (std::vector<double>{1, 1, 1, 1}));
  EXPECT_EQ(state.tower(3).p, 2);
  // Asked again while it is open: no second dialog.
  release_now();
  EXPECT_EQ(t->count("dialogobj"), 1);

  // No: nothing, and the next release asks again.
  release_on("noobj");
  t.steps(1);
  EXPECT_EQ(t->count("dialogobj"), 0);
  EXPECT_EQ(state.tower(3).p, 2);
  EXPECT_TRUE(button->visible);
  release_now();
  EXPECT_EQ(t->count("dialogobj"), 1);

  // Yes: the smash waits for the next frame.
  for (double v : {1, 9, 9}) t.random.push(v);  // 6 ore, no item, no crystal
  clear_requests();
  release_on("yesobj");
  EXPECT_EQ(state.tower(3).p, 2);
  EXPECT_EQ(button->alarm[upgradenowbtnobj::smash_pending], 1);
  t.steps(1);
  EXPECT_EQ(t->count("dialogobj"), 0);
  EXPECT_EQ(requests(), (std::vector<double>{1, 1, 1, 1}));
  EXPECT_EQ(u().finfotext, "You gain 6 Iron Ore,#");
  EXPECT_EQ(button->currentore, 6);
  EXPECT_EQ(button->currentspirit, "");
  EXPECT_EQ(stored("ftower3p"), 1);
  EXPECT_EQ(stored("gold"), 0);
  EXPECT_EQ(stored("oreo1"), state.oreo(1));
  EXPECT_EQ(stored("ftower3lv"), 7);
}

TEST_F(ActionButton, TheSmashTakesTheKindSelectedWhenItRunsAndReportsAShortage) {
  state.tower(3).p = 0;
  state.gold = 90000;
  select(3, 3);
  release_now();
  release_on("yesobj");
  t.steps(1);
  EXPECT_EQ(u().finfotext, "Insufficient tower or gold.");
  EXPECT_EQ(stored("ftower3p"), 0);
  EXPECT_EQ(stored("gold"), 90000);
}

TEST_F(ActionButton, NoQuestionWhileAnotherDialogIsOpen) {
  select(3, 3);
  t->create<StandIn>(400, 200, "settingdialogobi");
  release_now();
  EXPECT_EQ(t->count("dialogobj"), 0);
  EXPECT_EQ(u().yesnofunction, 0);
  EXPECT_EQ(requests(), (std::vector<double>{1, 1, 1, 1}));
}

TEST_F(ActionButton, AChangedKindOrTabWhileAskedSmashesNothing) {
  state.tower(3).p = 2;
  state.tower(4).p = 2;
  state.gold = 90000;
  select(3, 3);
  release_now();
  select(4, 3);  // a tower button chose another kind
  t.steps(1);
  EXPECT_EQ(t->count("dialogobj"), 0);
  EXPECT_EQ(button->alarm[upgradenowbtnobj::smash_pending], 0);
  EXPECT_EQ(state.tower(3).p, 2);
  EXPECT_EQ(state.tower(4).p, 2);
}

// The 228 keys each hold the value of their own name, in the order of their families, and are
// read back by the farm's two loaders; the ten wallet keys follow in a burst of their own.
TEST_F(ActionButton, TheSaveSetRoundTripsDistinctValuesInItsOrder) {
  testing::fill_distinct(state);
  u().towertype = 0;
  u().currenttoweroption = 0;
  GameState written = state;
  release_now();
  t.steps(1);
  t.store().sync();

  // The order in the file is the order of the first writes, as the file was empty.
  std::vector<std::string> expected{"gold", "firestone", "yellowstone", "greenstone", "whiteclover"};
  auto per_kind = [&](const std::string& ending) {
    for (char e : {'f', 'w', 'e', 'd', 'g', 'l'}) {
      for (int tier = 1; tier <= 10; ++tier) expected.push_back(std::string(1, e) + "tower" + std::to_string(tier) + ending);
    }
  };
  for (int n = 1; n <= 3; ++n) expected.push_back("oreo" + std::to_string(n));
  per_kind("lv");
  for (char e : {'f', 'w', 'e', 'd', 'g', 'l'}) {
    for (int r = 1; r <= 4; ++r) expected.push_back(std::string(1, e) + "towersm" + std::to_string(r));
  }
  for (int n = 1; n <= 10; ++n) expected.push_back("bossdrop" + std::to_string(n));
  per_kind("lvlimit");
  for (int n = 0; n <= 5; ++n) expected.push_back("crystalm" + std::to_string(n));
  per_kind("p");
  ASSERT_EQ(expected.size(), 228U);
  for (const char* k : {"upgradestone", "jelly", "goldchest", "silverchest", "bronzechest"}) expected.push_back(k);

  std::ifstream in(t.save_dir() / "datacs.ini");
  ASSERT_TRUE(in);
  std::vector<std::string> in_file;
  for (std::string line; std::getline(in, line);) {
    const std::size_t eq = line.find('=');
    if (eq != std::string::npos) in_file.push_back(line.substr(0, eq));
  }
  EXPECT_EQ(in_file, expected);

  // A new visit reads every key back into the value of its own name.
  state = GameState();
  enter("farmroom");
  savers::kUpgradenowbtnobj.each([&](KeyId k) {
    EXPECT_EQ(slot_of(state, k), slot_of(written, k)) << key_name(k);
  });
}

}  // namespace
}  // namespace fg

namespace fg {
namespace {

// The button as the tower panel makes it, with the panel's own tabs.
class ThroughThePanel : public testing::FarmRooms {
 protected:
  void SetUp() override {
    state.newtutorial = 3;  // no first-run hint
    enter("farmroom");
    release_on("towerinfobtnobj");
    t.steps(1);
  }
  bool button_shown() { return t->first("upgradenowbtnobj")->visible; }
};

TEST_F(ThroughThePanel, AnEvolutionToTheLastStageClosesTheTabTheFrameAfter) {
  ASSERT_EQ(t->count("upgradenowbtnobj"), 1);
  EXPECT_FALSE(button_shown());
  TowerKind& kind = state.tower(59);
  kind.obtained = 1;
  kind.lv = 40;
  kind.lvlimit = 4;
  state.towersm(6, 4) = 5;
  state.bossdrop(9) = 5;
  state.greenstone = 4;
  state.gold = 20001;
  u().towertype = 59;
  release_on("towerevolvebtnobj");
  t.steps(1);
  EXPECT_TRUE(button_shown());
  release_on("upgradenowbtnobj");
  EXPECT_EQ(u().finfotext, "Evolution Completed.");
  EXPECT_EQ(stored("ltower9lvlimit"), 5);
  t.steps(1);
  EXPECT_EQ(u().currenttoweroption, 0);
  EXPECT_EQ(u().finfotext, "Max Evolution Attained.");
  t.steps(1);
  EXPECT_FALSE(button_shown());
  // Hidden on no tab, a further release changes nothing.
  release_on("upgradenowbtnobj");
  EXPECT_EQ(kind.lvlimit, 5);
  EXPECT_EQ(state.gold, 1);
}

TEST_F(ThroughThePanel, TheQuestionHoldsThePanelOpenAndAReopenedPanelStartsAfresh) {
  state.tower(1).obtained = 1;
  state.tower(1).p = 1;
  u().towertype = 1;
  release_on("towersmashbtnobj");
  t.steps(1);
  release_on("upgradenowbtnobj");
  ASSERT_EQ(t->count("dialogobj"), 1);
  key_back();
  release_on("farmbackobj");
  t.steps(1);
  EXPECT_EQ(t->count("dialogobj"), 1);
  EXPECT_EQ(t->count("upgradenowbtnobj"), 1);
  EXPECT_EQ(u().currenttoweroption, 3);
  release_on("noobj");
  t.steps(1);
  release_on("farmbackobj");
  t.steps(1);
  EXPECT_EQ(t->count("upgradenowbtnobj"), 0);
  release_on("towerinfobtnobj");
  t.steps(1);
  ASSERT_EQ(t->count("upgradenowbtnobj"), 1);
  EXPECT_FALSE(button_shown());
  EXPECT_EQ(u().currenttoweroption, 0);
  EXPECT_EQ(state.tower(1).p, 1);
}

TEST_F(ThroughThePanel, TheLevelUpTabShowsTheButtonBeforeItsTextsAreBuilt) {
  state.tower(1).obtained = 1;
  u().towertype = 1;
  // A real tap: the tab acts in the input phase, the button's face follows in the same frame's
  // step, and the material texts are built in the next frame's timers.
  const Box tab = t->first("towerupgradeslotobj")->bbox();
  t.tap((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
  EXPECT_TRUE(button_shown());
  EXPECT_EQ(u().upgradematerial, "");
  t.steps(1);
  EXPECT_EQ(u().upgradematerial, "Iron Ore");
  release_on("upgradenowbtnobj");
  t.steps(1);
  EXPECT_EQ(state.tower(1).lv, 2);
  EXPECT_EQ(u().costupgradematerial, "100");
}

}  // namespace
}  // namespace fg
