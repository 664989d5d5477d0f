// The sheep info panel: opening, switching and closing under the toggles' guard, the parts made
// with the panel, the texts built in the next frame, the tutorial steps of the first toggle and
// the gate's closing routes.
#include <functional>
#include <vector>

#include "frame/panels.hpp"
#include "info_panel_field.hpp"

namespace fg {
namespace {

using testing::InfoPanelField;
using testing::KindStandIn;

// The two helpers each describe a whole state of the panel, so a tap that does only half its work,
// such as hiding a toggle but keeping the lock, fails at the next call. They only read the world
// and the state and can be called between any two steps.
class InfoPanel : public InfoPanelField {
 protected:
  // The selected base is left out here because closing keeps it. The toggles stay in the room and
  // are only hidden, so they are checked for visibility, while the panel and its buttons must be
  // gone.
  void expect_closed() {
    EXPECT_FALSE(t->exists("infoui"));
    for (const char* part : {"upgradesheepbtn", "destroysheepbtn", "swapbtnobj"}) EXPECT_EQ(count(part), 0) << part;
    t->each(kInfoToggleFamily, [](Object& o) { EXPECT_FALSE(o.visible) << o.kind(); });
    EXPECT_FALSE(icon_shown());
    EXPECT_EQ(state.unsaved.btnactivate, 0);
  }
  // Each part must exist exactly once: a switch that built the new panel without removing the old
  // one would count two. The clover icon is not checked, since it depends on the sheep being at
  // its cap.
  void expect_open(int base) {
    EXPECT_EQ(count("infoui"), 1);
    for (const char* part : {"upgradesheepbtn", "destroysheepbtn", "swapbtnobj"}) EXPECT_EQ(count(part), 1) << part;
    // The cast relies on the toggle family holding nothing but info_on objects. Only the open
    // sheep's toggle may be visible.
    t->each(kInfoToggleFamily, [base](Object& o) {
      EXPECT_EQ(o.visible, static_cast<info_on&>(o).base() == base) << o.kind();
    });
    EXPECT_EQ(state.unsaved.selectedbase, base);
    EXPECT_EQ(state.unsaved.btnactivate, 1);
  }
};

TEST_F(InfoPanel, ATogglesOpensSwitchesAndClosesThePanelUnderOneLock) {
  // Sheep 2 stands at its cap (10 of 10) and sheep 5 below both its cap and level 5 (4 of 5), so
  // the swap button and the icon must both change when the panel switches.
  hire(2, {.level = 10, .levelmax = 10, .expmax = 500, .grade = 2});
  hire(5, {.level = 4, .levelmax = 5, .expmax = 80, .grade = 1});
  expect_closed();

  tap_toggle(2);
  expect_open(2);
  EXPECT_TRUE(t->first("swapbtnobj")->visible);  // level 10: the swap is offered
  EXPECT_TRUE(icon_shown());                     // at the cap
  EXPECT_EQ(t->first("infoui")->x, 0);
  EXPECT_EQ(t->first("infoui")->y, 335);

  // Another sheep's toggle rebuilds the panel for it at once, without letting the lock go.
  tap_toggle(5);
  expect_open(5);
  EXPECT_FALSE(t->first("swapbtnobj")->visible);
  EXPECT_FALSE(icon_shown());
  for (const char* part : {"upgradesheepbtn", "destroysheepbtn", "swapbtnobj"}) {
    const Object* o = t->first(part);
    // The grade-up button is not read as a ConfirmedSheepButton like the other two, so the kind
    // decides the cast before base() is called.
    const int base = o->kind() == "upgradesheepbtn" ? static_cast<const upgradesheepbtn*>(o)->base()
                                                     : static_cast<const ConfirmedSheepButton*>(o)->base();
    EXPECT_EQ(base, 5) << part;
  }

  tap_toggle(5);
  expect_closed();
  EXPECT_EQ(state.unsaved.selectedbase, 5);  // kept for the HUD and the buttons
}

TEST_F(InfoPanel, TheRowsOpenersAreTheNineToggles) {
  // A fatal check, because the loop below indexes the row up to 8 and would read past the end of a
  // shorter one.
  ASSERT_EQ(kSheepInfoPanel.openers.size(), 9u);
  for (int base = 1; base <= 9; ++base) {
    // The order counts as well as the number: base 1 is at index 0 and base 9 at index 8.
    EXPECT_EQ(kSheepInfoPanel.openers[static_cast<std::size_t>(base - 1)], info_on::kind_name(base));
    place(base);
  }
  EXPECT_EQ(t->count(kInfoToggleFamily), 9);
}

TEST_F(InfoPanel, TheGuardRefusesSilently) {
  struct Case {
    const char* what;
    std::function<void()> set_up;
  };
  // Each set-up breaks one condition only, and the end of the loop body undoes it. A new case
  // needs its own undoing there, or its leftover would refuse the later taps and hide what they
  // test.
  const std::vector<Case> cases{
      {"no sheep on the base", [this] { state.sheepbase(3) = 0; }},
      {"intro tutorial not done", [this] { state.tutorialintro = 8; }},
      {"a question stands", [this] { t->create<KindStandIn>(0, 0, "dialogobj"); }},
      {"the settings dialog", [this] { t->create<KindStandIn>(0, 0, "settingdialogobi"); }},
      {"a round runs", [this] { start_round(); }},
      {"a timed upgrade runs", [this] { state.unsaved.upgrading = 1; }},
      {"the spell panel", [this] { t->create<KindStandIn>(0, 0, "spell_on"); }},
      {"the LEAF panel", [this] { t->create<KindStandIn>(0, 0, "button_on1"); }},
      {"the CLOVER panel", [this] { t->create<KindStandIn>(0, 0, "button_on_element"); }},
      {"the shop", [this] { t->create<KindStandIn>(0, 0, "ingameshop_btn"); }},
  };
  hire(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.set_up();
    tap_toggle(3);
    EXPECT_FALSE(t->exists("infoui"));
    EXPECT_FALSE(toggle(3).visible);
    EXPECT_EQ(state.unsaved.btnactivate, 0);
    // Silent means that neither kind of message box appears, besides the panel staying shut.
    EXPECT_EQ(count("textbox1") + count("textbox2"), 0);
    // Back to a state in which the tap opens the panel.
    for (const char* kind : {"dialogobj", "settingdialogobi", "enemycreator1", "spell_on", "button_on1",
                             "button_on_element", "ingameshop_btn"}) {
      t->each(kind, [](Object& o) { o.destroy(); });
    }
    state.sheepbase(3) = kBasic;
    state.tutorialintro = 9;
    state.unsaved.upgrading = 0;
  }
  // The same sheep opens once everything is restored, which shows that the refusals came from the
  // cases and not from a sheep that could never open.
  tap_toggle(3);
  expect_open(3);
}

TEST_F(InfoPanel, TheTogglesIgnoreTheLockAndHiddenPanelButtons) {
  hire(3);
  state.unsaved.btnactivate = 1;  // a tutorial overlay's lock
  t->create<KindStandIn>(0, 0, "spell_on", false);
  tap_toggle(3);
  expect_open(3);
}

TEST_F(InfoPanel, AnOpenPanelRefusesToCloseOrSwitchWhileAQuestionStands) {
  hire(3);
  hire(4);
  tap_toggle(3);
  // The question is asked after the panel is open. The first tap then tries to switch to sheep 4
  // and the second to close sheep 3, and both must leave everything as it was.
  ask_yesno(t.world(), 3);
  tap_toggle(4);
  tap_toggle(3);
  expect_open(3);
}

TEST_F(InfoPanel, TheTextsAreBuiltInTheFrameAfterOpening) {
  sheepbase& fire = hire(4, {.level = 1, .levelmax = 5, .expmax = 5, .grade = 1, .talent = 3, .talentlevel = 2}, 1);
  sheepbase& plain = hire(6);
  state.firesheep = 1;
  tap_toggle(4);
  EXPECT_EQ(fire.etype, "");
  EXPECT_EQ(fire.talent_txt, "");
  t.steps(1);
  EXPECT_EQ(fire.etype, "Fire");
  // The fixture's damage is 10 and the fire level 1 gives 10%, so the figure is 1.0. Talent 3
  // gives 3% a level, hence 6% at level 2.
  EXPECT_EQ(fire.dmg, "1.0");
  EXPECT_EQ(fire.ability, "Gain 10% of Main Cannon stats:#fire rate, cri, speed, damage.");
  EXPECT_EQ(fire.talent_txt, "Greed: Level 2 / 5#6% chance to gain 1 #gold per hit.");

  // The second sheep is basic and has no talent, so its line names the requirement for one
  // instead.
  tap_toggle(6);
  t.steps(1);
  EXPECT_EQ(plain.etype, "Basic");
  EXPECT_EQ(plain.dmg, "0, Sheep gain 1 exp per hit.");
  EXPECT_EQ(plain.talent_txt, "Requires Lv 5 Sheep to#unlock random talent#with random skill Lv.");
}

TEST_F(InfoPanel, TheFirstTogglesTapEndsTheSheepTutorialWhetherOrNotThePanelOpens) {
  place(1);  // no sheep: the panel stays shut
  auto& overlay = t->create<KindStandIn>(0, 0, "tutorialsheepobj");
  auto& info_overlay = t->create<KindStandIn>(0, 0, "tutorialsheep2obj");
  state.tutorialsheep = 3;
  tap_toggle(1);
  EXPECT_EQ(state.tutorialsheep, 4);
  // The step is saved at the tap itself, before any frame has run.
  EXPECT_EQ(t.stored("tutorialsheep"), 4);
  EXPECT_FALSE(overlay.alive());
  EXPECT_EQ(info_overlay.alarm[1], 1);  // its step moves on in the next frame
  EXPECT_FALSE(t->exists("infoui"));

}

TEST_F(InfoPanel, OtherStepsAndOtherTogglesLeaveTheTutorialsAlone) {
  hire(2);
  place(1);
  auto& overlay = t->create<KindStandIn>(0, 0, "tutorialsheepobj");
  state.tutorialsheep = 3;
  tap_toggle(2);
  EXPECT_TRUE(overlay.alive());
  // This second tap closes the panel again, so the tap on base 1 below meets no open panel.
  tap_toggle(2);
  state.tutorialsheep = 2;
  tap_toggle(1);
  EXPECT_EQ(state.tutorialsheep, 2);
  EXPECT_TRUE(overlay.alive());
  // Neither tap may write the step, not even with its unchanged value.
  EXPECT_FALSE(t.stored("tutorialsheep").has_value());
}

TEST_F(InfoPanel, TheGatesRoutesCloseThePanelAndHideTheIcon) {
  // At the cap the icon shows on every opening, so each route has an icon to hide.
  hire(2, {.level = 5, .levelmax = 5, .expmax = 125, .grade = 1});
  for (const auto& close : std::vector<std::function<void()>>{
           [this] { close_panels_by_back_key(t.world()); },
           [this] { close_panels_by_release(t.world(), 400, 450); },
           [this] { close_panels_by_release(t.world(), 700, 100); },
       }) {
    tap_toggle(2);
    ASSERT_TRUE(icon_shown());
    close();
    expect_closed();
    t.steps(1);
  }
  // A release on the panel itself leaves it open.
  tap_toggle(2);
  // This point lies between the two release points above, (700, 100) and (400, 450), and is on the
  // panel.
  close_panels_by_release(t.world(), 400, 400);
  expect_open(2);
}

TEST_F(InfoPanel, EveryPartStandsClearOfTheClosingZones) {
  hire(2, {.level = 5, .levelmax = 5, .expmax = 125, .grade = 1});
  tap_toggle(2);
  // The grade-up button appears only at its periodic check, so the frames of one period are run
  // first. Level 5 of 5 lets the swap button show too.
  t.steps(upgradesheepbtn::kVisibilityFrames);
  for (const char* part : {"upgradesheepbtn", "destroysheepbtn", "swapbtnobj"}) {
    SCOPED_TRACE(part);
    const Object& o = *t->first(part);
    const Box box = o.bbox();
    ASSERT_FALSE(box.empty());
    // The right and bottom edges are exclusive, so the last pixel inside is one less. The four
    // corners are tried, and a result of 0 means that the release closed nothing.
    for (double x : {box.left, box.right - 1}) {
      for (double y : {box.top, box.bottom - 1}) {
        EXPECT_EQ(close_panels_by_release(t.world(), x, y), 0) << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace fg
