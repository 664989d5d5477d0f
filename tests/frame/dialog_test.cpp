// The yes/no dialog and its function table: the question texts, each code's Yes reaching its
// asker in the next frame, the energy refill, No, the settings dialog's parts, the sheep
// tutorial and the farm's closing of a lapsed question.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "frame/dialog.hpp"
#include "frame/game_state.hpp"
#include "frame/messages.hpp"
#include "frame/yesno_table.hpp"
#include "platform/world.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

// Stands in for an asker, or any other kind the dialog looks at: it notes when its timers run
// and whether a dialog was open then.
class probe final : public Object {
 public:
  // The kind is passed at run time, so this one class can stand in for whichever object a test
  // needs the dialog to find by kind.
  probe(World& w, std::string kind) : Object(w, KindName(std::move(kind))) {}
  void on_alarm(int index) override {
    // Frame and dialog presence are noted at the moment the timer runs, because the test looks
    // only after the step has finished.
    fired.push_back({index, world().frame(), world().exists("dialogobj")});
  }
  struct Fired {
    int alarm;
    long frame;
    bool dialog_open;
  };
  std::vector<Fired> fired;
};

// Each test starts in an empty mainpage with the dialog's kinds in the catalog and a fresh
// GameState attached to the world. Askers don't exist until a test makes a probe of the right
// kind. The farmroom is there for the lapse test.
class Dialog : public ::testing::Test {
 protected:
  Dialog() {
    t->attach(state);
    add_dialog_catalog(t.catalog);
    for (const char* name : {"mainpage", "farmroom"}) {
      RoomDef room;
      room.name = name;
      t->add_room(room);
    }
    t->start("mainpage");
  }
  probe& make(std::string kind) { return t->create<probe>(0, 0, std::move(kind)); }
  void ask(int code) { ask_yesno(t.world(), code); }
  // The middle of each button as the dialog places and scales it.
  void tap_yes() { t.tap(kYesX + 40 * kDialogButtonXscale, kDialogButtonY + 20 * kDialogButtonYscale); }
  // With No at 435, 220 and scales of 1.4 and 1.3, the tap lands at 435 + 56 = 491 and 220 + 26 =
  // 246.
  void tap_no() { t.tap(kNoX + 40 * kDialogButtonXscale, kDialogButtonY + 20 * kDialogButtonYscale); }
  // A single open dialog gives 4, one of each kind, and a closed one gives 0. Overlays put up by
  // other objects are counted too.
  int dialog_parts() {
    return t->count("dialogobj") + t->count("yesobj") + t->count("noobj") + t->count("darkscreenobj");
  }

  testing::TestWorld t;
  GameState state;
};

TEST(YesnoTable, QuestionTexts) {
  struct Case {
    double code;
    double mainlifeupgrade = 1, sheepbasecost = 1, latestwiki = 1;
    const char* text;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Prices scale with the saved values: upgrade 3 makes the repair 3 * 10 = 30 and the upgrade 3 *
  // 100 = 300, base cost 4 makes a hire 4000, and wiki 9 costs 90. A field left out of a case
  // keeps its default of 1, which is why code 11 asks for 1000.
  const Case cases[] = {
      {.code = 0, .text = "#Are you sure you want to #exit game?"},
      {.code = 1, .mainlifeupgrade = 3, .text = "#Repair Gate for 30 gold?"},
      {.code = 2, .mainlifeupgrade = 3, .text = "#Upgrade Gate HP +1 for 300 gold?"},
      {.code = 3, .text = "Need 50 white clover to reset.#This sheep will lose talent,#grade & level. Confirm reset?"},
      {.code = 6, .text = "You gain new random talent#with random skill level 1-5.#Final confirmation of swap?"},
      {.code = 11, .text = "#Hire this sheep for 1000 Gold?"},
      {.code = 33, .sheepbasecost = 4, .text = "#Hire this sheep for 4000 Gold?"},
      {.code = 99, .sheepbasecost = 2, .text = "#Hire this sheep for 2000 Gold?"},
      {.code = 100, .latestwiki = 1, .text = "#Unlock Baby Town Wiki #for 10 White Clovers?"},
      {.code = 108, .latestwiki = 9, .text = "#Unlock Demon World Wiki #for 90 White Clovers?"},
      {.code = 444, .text = "Buy 1 charge for 1 GoldClover?#1 charge reduces enemy #DMG & DEF by 30%."},
      {.code = 666, .text = "#Are you sure you want to #back to Menu?"},
      {.code = 1111, .text = "#Buy 1 Spin Coin for #50 WhiteClover?"},
      {.code = 1112, .text = "Not enough Energy.#Refill Energy with#20 White-Clovers?"},
      {.code = 11111, .text = "#Are you sure you want to#destroy this tower?"},
      // Codes the table lacks ask nothing.
      {.code = 7, .text = ""},
      {.code = 12, .text = ""},
      {.code = 109, .text = ""},
      {.code = 1.5, .text = ""},
      {.code = -1, .text = ""},
      {.code = nan, .text = ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    GameState s;
    s.mainlifeupgrade = c.mainlifeupgrade;
    s.sheepbasecost = c.sheepbasecost;
    s.latestwiki = c.latestwiki;
    EXPECT_EQ(yesno_question(c.code, s), c.text);
  }
}

TEST(YesnoTable, PricesAreWrittenWhole) {
  GameState s;
  // 2.46 * 10 is 24.6 and must read 25, so the price is rounded rather than cut off.
  s.mainlifeupgrade = 2.46;  // an edited save
  EXPECT_EQ(yesno_question(1, s), "#Repair Gate for 25 gold?");
  // A price of 1e9 must show all its digits, not an exponent form.
  s.sheepbasecost = 1e6;
  EXPECT_EQ(yesno_question(11, s), "#Hire this sheep for 1000000000 Gold?");
}

TEST_F(Dialog, OpensWithItsButtonsAndOverlay) {
  put_darkscreen(t.world(), 0, 0);  // another object's overlay, left at another opacity
  t->first("darkscreenobj")->image_alpha = 0.2;
  ask(666);
  EXPECT_EQ(state.unsaved.yesnofunction, 666);
  EXPECT_EQ(state.unsaved.dinfotext, "#Are you sure you want to #back to Menu?");
  const Object* dialog = t->first("dialogobj");
  const Object* yes = t->first("yesobj");
  const Object* no = t->first("noobj");
  ASSERT_TRUE(dialog && yes && no);
  EXPECT_EQ(dialog->x, 400);
  EXPECT_EQ(dialog->y, 200);
  EXPECT_EQ(yes->x, 250);
  EXPECT_EQ(yes->y, 220);
  EXPECT_EQ(no->x, 435);
  EXPECT_EQ(no->y, 220);
  for (const Object* button : {yes, no}) {
    EXPECT_EQ(button->image_xscale, 1.4);
    EXPECT_EQ(button->image_yscale, 1.3);
  }
  // Opening adds its own overlay beside the one already there and then sets both to 0.5, so the
  // earlier 0.2 doesn't survive.
  EXPECT_EQ(t->count("darkscreenobj"), 2);
  t->each("darkscreenobj", [](Object& o) { EXPECT_EQ(o.image_alpha, 0.5); });
}

// A sweep over every code of the table: Yes sets the asker's timer, closes the dialog, and the
// asker acts in the next frame with the dialog gone.
TEST_F(Dialog, EveryCodesYesReachesItsAskerNextFrame) {
  int checked = 0;
  for (const YesnoEntry& entry : yesno_table()) {
    // Entries with a negative alarm set no timer, so a probe would have nothing to record.
    if (entry.alarm < 0) continue;
    for (int member = 0; member < entry.members; ++member) {
      // One entry covers a family of codes. An entry starting at 11 with a step of 11, for
      // example, gives 33 for member 2.
      const int code = entry.code + member * entry.code_step;
      SCOPED_TRACE(code);
      probe& asker = make(std::string(yesno_asker(entry, member)));
      ask(code);
      tap_yes();
      // Read after the tap, when the dialog is already gone but the asker has not yet run; the
      // single step below must then fire it at exactly yes_frame + 1.
      const long yes_frame = t->frame();
      EXPECT_TRUE(asker.fired.empty());
      EXPECT_EQ(dialog_parts(), 0);
      EXPECT_EQ(state.unsaved.dinfotext, "");
      t.steps(1);
      ASSERT_EQ(asker.fired.size(), 1U);
      EXPECT_EQ(asker.fired[0].alarm, entry.alarm);
      EXPECT_EQ(asker.fired[0].frame, yes_frame + 1);
      EXPECT_FALSE(asker.fired[0].dialog_open);
      asker.destroy();
      ++checked;
    }
  }
  // The sum is 33, one term per family. It catches a loop that skips entries, and it has to change
  // whenever a code with an asker is added to or removed from the table.
  EXPECT_EQ(checked, 1 + 2 + 4 + 9 + 9 + 5 + 1 + 1 + 1);
}

TEST_F(Dialog, YesReachesOnlyTheAskedMemberOfAFamily) {
  probe& base2 = make("sheepbase22");
  probe& base3 = make("sheepbase33");
  probe& tab4 = make("left4btnobj");
  // Code 33 belongs to sheepbase33. A timer set on the whole hire family would also show up in
  // sheepbase22.
  ask(33);
  tap_yes();
  t.steps(1);
  EXPECT_TRUE(base2.fired.empty());
  EXPECT_EQ(base3.fired.size(), 1U);
  EXPECT_TRUE(tab4.fired.empty());
}

TEST_F(Dialog, EnergyRefill) {
  struct Case {
    double whiteclover;
    double clover_after, energy_after;
    bool refused;
  };
  // The refill costs 20: 19 is refused with nothing changed, exactly 20 is enough and leaves 0,
  // and 75 leaves 55. A paid refill lifts energy from 1 to the maximum of 5.
  for (const Case& c : {Case{19, 19, 1, true}, Case{20, 0, 5, false}, Case{75, 55, 5, false}}) {
    SCOPED_TRACE(c.whiteclover);
    state.whiteclover = c.whiteclover;
    state.playerenergy = 1;
    state.playerenergymax = 5;
    // The refused first case leaves its message here, and the paid cases expect the text to be
    // empty.
    state.unsaved.ginfotext.clear();
    t.store().forget();
    ask(kEnergyRefillCode);
    tap_yes();
    EXPECT_EQ(state.whiteclover, c.clover_after);
    EXPECT_EQ(state.playerenergy, c.energy_after);
    EXPECT_EQ(dialog_parts(), 0);
    // The store is read before any further step, so a paid refill must have been saved by the Yes
    // itself. A missing key gives an empty optional, which fails the comparison.
    const auto stored_clover = t.store().peek("datacs.ini", "Section", "whiteclover");
    const auto stored_energy = t.store().peek("datacs.ini", "Section", "playerenergy");
    if (c.refused) {
      EXPECT_EQ(state.unsaved.ginfotext, "Insufficient White-Clover.");
      EXPECT_EQ(t->count("textbox1"), 1);
    } else {
      EXPECT_EQ(state.unsaved.ginfotext, "");
      EXPECT_EQ(stored_clover, c.clover_after);
      EXPECT_EQ(stored_energy, c.energy_after);
    }
    t->each("textbox1", [](Object& o) { o.destroy(); });
    t.steps(1);
  }
}

TEST_F(Dialog, UnknownCodeOnlyCloses) {
  probe& asker = make("repairbtn");
  for (double code : {7.0, 1.5, -3.0}) {
    SCOPED_TRACE(code);
    ask(1);
    // The dialog opens with the valid code 1 and the code is swapped underneath it. 1.5 must not
    // be cut down to 1, or it would count as the question first asked.
    state.unsaved.yesnofunction = code;
    tap_yes();
    t.steps(2);
    EXPECT_EQ(dialog_parts(), 0);
    EXPECT_EQ(state.unsaved.dinfotext, "");
  }
  EXPECT_TRUE(asker.fired.empty());
}

TEST_F(Dialog, YesAndNoLiftEveryOverlay) {
  for (bool yes : {true, false}) {
    SCOPED_TRACE(yes);
    ask(666);
    put_darkscreen(t.world(), 0, 0);  // a spell cast or stone reveal put up its own
    ASSERT_EQ(t->count("darkscreenobj"), 2);
    yes ? tap_yes() : tap_no();
    EXPECT_EQ(dialog_parts(), 0);
    EXPECT_EQ(state.unsaved.dinfotext, "");
  }
}

TEST_F(Dialog, NoRunsNothing) {
  probe& asker = make("lifebox");
  ask(666);
  tap_no();
  // Waits well past the next frame, when a Yes would have run its asker's timer.
  t.steps(3);
  EXPECT_TRUE(asker.fired.empty());
  EXPECT_EQ(dialog_parts(), 0);
}

TEST_F(Dialog, NoClosesTheSettingsDialog) {
  const std::vector<std::string> parts{"settingdialogobi", "settingyesobj", "settingretrybtn",
                                       "settinghomebtn",   "settingsoundbtn", "settingexitbtn"};
  for (const std::string& kind : parts) make(kind);
  // Only the No button is the real object, as its tap is what is tested. The other parts are
  // probes that merely have to exist under their kinds, and no dialogobj is open.
  t->create<noobj>(kNoX, kDialogButtonY);
  put_darkscreen(t.world(), 0, 0);
  state.unsaved.dinfotext = "###Sound Off?";
  tap_no();
  for (const std::string& kind : parts) EXPECT_EQ(t->count(kind), 0) << kind;
  EXPECT_EQ(t->count("noobj"), 0);
  EXPECT_EQ(t->count("darkscreenobj"), 0);
  EXPECT_EQ(state.unsaved.dinfotext, "");
}

TEST_F(Dialog, SheepTutorialHoldsTheHireQuestionUntilYes) {
  state.tutorialsheep = 1;
  probe& overlay = make("tutorialsheepobj");
  probe& base = make("sheepbase");
  ask(11);
  // At tutorial step 1 the No tap is ignored: dialog and question both stay, and only Yes gets
  // out. That Yes sets alarm 1 on both the sheep base and the tutorial overlay.
  tap_no();
  EXPECT_EQ(t->count("dialogobj"), 1);
  EXPECT_EQ(state.unsaved.dinfotext, "#Hire this sheep for 1000 Gold?");
  tap_yes();
  t.steps(1);
  ASSERT_EQ(base.fired.size(), 1U);
  EXPECT_EQ(base.fired[0].alarm, 1);
  ASSERT_EQ(overlay.fired.size(), 1U);
  EXPECT_EQ(overlay.fired[0].alarm, 1);
}

TEST_F(Dialog, HireAdvancesTheTutorialOnlyAtItsHireStep) {
  struct Case {
    double code, tutorialsheep;
    bool advances;
  };
  // Both conditions must hold, code 11 and step 1. No sheepbase exists here, so the overlay's
  // timer comes from the Yes itself and doesn't depend on the asker.
  for (const Case& c : {Case{11, 1, true}, Case{11, 0, false}, Case{11, 4, false}, Case{22, 1, false}}) {
    SCOPED_TRACE(::testing::Message() << c.code << " at step " << c.tutorialsheep);
    state.tutorialsheep = c.tutorialsheep;
    probe& watched = make("tutorialsheepobj");
    ask(static_cast<int>(c.code));
    tap_yes();
    t.steps(1);
    EXPECT_EQ(watched.fired.size(), c.advances ? 1U : 0U);
    watched.destroy();
  }
}

// The question belongs to the tower kind and tab current when it was asked. A change in either one
// closes it.
TEST_F(Dialog, FarmQuestionLapsesWhenTheTowerOrTabChanges) {
  struct Case {
    const char* what;
    double towertype, currenttoweroption;
    bool lapses;
  };
  const Case cases[] = {
      {"nothing changes", 12, 3, false},
      {"another tower kind", 13, 3, true},
      {"another tab", 12, 1, true},
  };
  // The check applies in the farm only, and the step lets the room change take effect before
  // anything is asked.
  t->goto_room("farmroom");
  t.steps(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    probe& asker = make("upgradenowbtnobj");
    state.unsaved.towertype = 12;
    state.unsaved.currenttoweroption = 3;
    ask(11111);
    // Changed after asking, so the dialog has already opened with tower 12 and tab 3.
    state.unsaved.towertype = c.towertype;
    state.unsaved.currenttoweroption = c.currenttoweroption;
    t.steps(2);
    EXPECT_EQ(dialog_parts(), c.lapses ? 0 : 4);
    // Closing by itself keeps the question text and does nothing.
    EXPECT_EQ(state.unsaved.dinfotext, "#Are you sure you want to#destroy this tower?");
    EXPECT_TRUE(asker.fired.empty());
    // The first case leaves its dialog open, and it must not carry over into the next one.
    close_yesno_dialog(t.world());
    asker.destroy();
  }
}

TEST_F(Dialog, OutsideTheFarmAChangedTowerKeepsTheQuestion) {
  state.unsaved.towertype = 12;
  ask(1);
  // The same kind of change would close the question in the farm; here in mainpage it must outlast
  // the same two frames.
  state.unsaved.towertype = 40;
  t.steps(2);
  EXPECT_EQ(t->count("dialogobj"), 1);
}

}  // namespace
}  // namespace fg
