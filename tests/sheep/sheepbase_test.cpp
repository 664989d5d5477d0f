// The sheep bases: set-up from the save, hiring through the hire question, element cycling,
// the tap's guards and the sheep tutorial's steps through base 1.
#include <optional>

#include "frame/checked_values.hpp"
#include "frame/messages.hpp"
#include "frame/save_keys.hpp"
#include "sheep/sheep_rules.hpp"
#include "sheep_field.hpp"

namespace fg {
namespace {

using testing::KindStandIn;
using testing::SheepField;

class SheepBase : public SheepField {
 protected:
  std::optional<double> stored(std::string_view key) { return t.stored(key); }
  void set_levels(std::array<double, kElementCount> levels) {
    for (int e = 1; e <= kElementCount; ++e) state.element_level(e) = levels[static_cast<std::size_t>(e - 1)];
  }
  // Hires as Yes does: the base's hire timer is set to 1 and the hire runs in the next frame.
  void hire(sheepbase& b) {
    b.alarm[sheepbase::hire] = 1;
    t.steps(1);
  }
};

TEST_F(SheepBase, SetUpLoadsItsEightKeysAndShowsItsElement) {
  t.put("sheepbase3", 4);
  t.put("s3level", 7);
  t.put("s3talent", 12);
  sheepbase& dark = make_base(3, 300, 300);
  sheepbase& empty = make_base(4, 500, 300);
  EXPECT_EQ(state.sheepbase(3), 4);
  EXPECT_EQ(state.sheep(3).level, 7);
  EXPECT_EQ(state.sheep(3).levelmax, 5);  // the defaults of the keys not stored
  EXPECT_EQ(state.sheep(3).expmax, 5);
  EXPECT_EQ(state.sheep(3).talent, 12);
  EXPECT_EQ(dark.image_blend, colours::grey);  // grey on the sheep, black on its shots
  EXPECT_DOUBLE_EQ(dark.image_xscale, sheepbase::kHiredScale);
  EXPECT_DOUBLE_EQ(empty.image_xscale, sheepbase::kEmptyScale);
  EXPECT_EQ(empty.image_blend, colours::white);
  // One marker, on the hired sheep's toggle.
  ASSERT_EQ(t->count("info1obj"), 1);
  EXPECT_EQ(t->first("info1obj")->x, dark.toggle_x());
  // A member is found by its own name and by the family's; the family name is no member's.
  EXPECT_EQ(t->count(kSheepBaseFamily), 2);
  EXPECT_EQ(t->first("sheepbase33"), &dark);
  EXPECT_FALSE(t->exists("sheepbase"));
}

TEST_F(SheepBase, DamagedElementValuesCountAsAnEmptyBase) {
  for (double stored_value : {-1.0, 2.5, 8.0, 1e300}) {
    SCOPED_TRACE(stored_value);
    testing::TestWorld w;
    add_sheep_catalog(w.catalog);
    GameState s;
    w->attach(s);
    w.put("sheepbase2", stored_value);
    sheepbase& b = w->create<sheepbase>(400, 300, 2);
    EXPECT_EQ(b.image_blend, colours::white);
    EXPECT_DOUBLE_EQ(b.image_xscale, sheepbase::kEmptyScale);
    EXPECT_EQ(w->count("info1obj"), 0);
    b.on_release();  // cycling an empty base changes nothing and does not fail
    EXPECT_EQ(s.sheepbase(2), stored_value);
  }
}

TEST_F(SheepBase, HirePricesFollowTheCounterAndBaseOnesFirstHireIsFree) {
  state.gold = 10000;
  sheepbase& first = make_base(1, 200, 300);
  sheepbase& second = make_base(2, 400, 300);
  sheepbase& third = make_base(3, 600, 300);
  struct Step { sheepbase* base; double gold_after; double counter_after; };
  for (const Step& s : {Step{&first, 10000, 2}, Step{&second, 8000, 3}, Step{&third, 5000, 4}}) {
    SCOPED_TRACE(s.base->kind());
    hire(*s.base);
    EXPECT_EQ(state.sheepbase(s.base->base()), 7);
    EXPECT_EQ(state.gold, s.gold_after);
    EXPECT_EQ(state.sheepbasecost, s.counter_after);
    EXPECT_DOUBLE_EQ(s.base->image_xscale, sheepbase::kHiredScale);
    EXPECT_EQ(stored("gold"), s.gold_after);
    EXPECT_EQ(stored("sheepbasecost"), s.counter_after);
  }
  EXPECT_EQ(t->count("info1obj"), 3);
}

TEST_F(SheepBase, BaseOneIsFreeOnlyWhileTheCounterIsOne) {
  state.gold = 5000;
  sheepbase& first = make_base(1, 200, 300);
  sheepbase& second = make_base(2, 400, 300);
  hire(second);  // the counter's first hire, on another base: 1000
  EXPECT_EQ(state.gold, 4000);
  hire(first);   // base 1 now pays like the others
  EXPECT_EQ(state.gold, 2000);
  EXPECT_EQ(state.sheepbasecost, 3);
}

TEST_F(SheepBase, ARefusedHireChangesNothingAndWritesTheThreeKeys) {
  state.gold = 1999;
  state.sheepbasecost = 2;
  sheepbase& b = make_base(5);
  hire(b);
  EXPECT_EQ(state.unsaved.ginfotext, "Not enough gold");
  EXPECT_TRUE(t->exists("textbox1"));
  EXPECT_EQ(state.gold, 1999);
  EXPECT_EQ(state.sheepbase(5), 0);
  EXPECT_EQ(state.sheepbasecost, 2);
  EXPECT_EQ(stored("gold"), 1999);
  EXPECT_EQ(stored("sheepbase5"), 0);
  EXPECT_EQ(stored("sheepbasecost"), 2);
  EXPECT_DOUBLE_EQ(b.image_xscale, sheepbase::kEmptyScale);
  EXPECT_EQ(t->count("info1obj"), 0);
}

// Edited numbers in the hire's keys: the price is always a real one, no hire pays the player,
// no key is lost from the save, and a value the hire does not change stays as it was.
TEST_F(SheepBase, HostileNumbersNeverPayThePlayerNorLoseAKey) {
  struct Case {
    double counter, gold;
    bool hired;
    double gold_after, counter_after;
  };
  const Case cases[] = {
      {-1e308, 5000, true, 4000, 2},    // the price of minus infinity
      {-1, 5000, true, 4000, 2},        // a price that would pay
      {-1e308, 500, false, 500, -1e308},  // refused: both stay as they were
      {2, 1e308, true, kAmountCap - 2000, 3},
      {1e308, 1e308, true, kAmountCap - 1000 * kMostHireCount, kMostHireCount + 1},
      {2, -1e308, false, -1e308, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.counter) + " / " + std::to_string(c.gold));
    testing::TestWorld w;
    add_sheep_catalog(w.catalog);
    GameState s;
    w->attach(s);
    s.sheepbasecost = c.counter;
    s.gold = c.gold;
    sheepbase& b = w->create<sheepbase>(400, 300, 5);
    b.alarm[sheepbase::hire] = 1;
    w.steps(1);
    EXPECT_EQ(s.sheepbase(5) == 7, c.hired);
    EXPECT_EQ(s.gold, c.gold_after);
    EXPECT_EQ(s.sheepbasecost, c.counter_after);
    EXPECT_EQ(w.stored("gold"), c.gold_after);
    EXPECT_EQ(w.stored("sheepbasecost"), c.counter_after);
  }
}

TEST_F(SheepBase, TheHireQuestionNamesThePriceAndItsYesHiresInTheNextFrame) {
  state.gold = 1500;
  state.sheepbasecost = 1;
  make_base(4);
  t.tap(400, 300);
  EXPECT_EQ(state.unsaved.yesnofunction, 44);
  EXPECT_EQ(state.unsaved.dinfotext, "#Hire this sheep for 1000 Gold?");
  ASSERT_TRUE(t->exists("dialogobj"));
  // A second tap while the question stands asks nothing more.
  t.tap(400, 300);
  EXPECT_EQ(t->count("dialogobj"), 1);
  t->first("yesobj")->on_release();
  EXPECT_EQ(state.sheepbase(4), 0);  // not yet: the base acts in the next frame
  t.steps(1);
  EXPECT_EQ(state.sheepbase(4), 7);
  EXPECT_EQ(state.gold, 500);
}

TEST_F(SheepBase, TheHireQuestionWaitsForTheScreenTheRoundAndTheOverlay) {
  struct Case { const char* why; bool held; bool round; bool overlay; };
  for (const Case& c : {Case{"screen held", true, false, false}, Case{"round", false, true, false},
                        Case{"sheep tutorial overlay", false, false, true}}) {
    SCOPED_TRACE(c.why);
    testing::TestWorld w;
    add_sheep_catalog(w.catalog);
    add_dialog_catalog(w.catalog);
    GameState s;
    w->attach(s);
    s.unsaved.btnactivate = c.held ? 1 : 0;
    if (c.round) w->create<testing::RoundStandIn>(0, 0);
    if (c.overlay) w->create<KindStandIn>(-100, -100, "tutorialsheepobj");
    sheepbase& b = w->create<sheepbase>(400, 300, 6);
    b.on_release();
    EXPECT_FALSE(w->exists("dialogobj"));
  }
}

TEST_F(SheepBase, ATapShowsTheBasesOwnRangeCircleBetweenRoundsOnly) {
  make_base(2, 200, 300);
  make_base(7, 600, 300);
  t->each("circleobj", [](Object& c) { c.visible = false; });
  t.tap(600, 300);
  EXPECT_TRUE(t->first("circle7obj")->visible);
  EXPECT_FALSE(t->first("circle2obj")->visible);
  start_round();
  t.tap(200, 300);
  EXPECT_TRUE(t->first("circle7obj")->visible);
  EXPECT_FALSE(t->first("circle2obj")->visible);
}

// Element cycling: the built elements, the value before the tap, whether another base holds
// legend, and the value after.
TEST_F(SheepBase, CyclingGoesToTheNextBuiltElement) {
  using Levels = std::array<double, kElementCount>;
  struct Case { Levels levels; double from; bool legend_elsewhere; double to; };
  constexpr Levels kNone{0, 0, 0, 0, 0, 0}, kIceDark{0, 1, 0, 1, 0, 0}, kAll{1, 2, 3, 4, 5, 5},
      kGoldLegend{0, 0, 0, 0, 1, 1}, kFireOnly{3, 0, 0, 0, 0, 0};
  for (const Case& c : {
           Case{kNone, 7, false, 7},       // nothing built: basic stays basic
           Case{kIceDark, 7, false, 2},    // from basic the lowest built element
           Case{kIceDark, 2, false, 4},
           Case{kIceDark, 4, false, 7},
           Case{kAll, 3, false, 4},
           Case{kAll, 5, false, 6},
           Case{kAll, 5, true, 7},         // legend is held by another sheep
           Case{kAll, 6, false, 7},        // from legend always basic
           Case{kGoldLegend, 5, true, 7},
           Case{kGoldLegend, 7, true, 5},
           Case{kFireOnly, 1, false, 7},
           Case{kNone, 3, false, 7},       // an element whose level is 0 moves on to basic
       }) {
    SCOPED_TRACE(::testing::Message() << "from " << c.from << (c.legend_elsewhere ? " legend held" : ""));
    testing::TestWorld w;
    add_sheep_catalog(w.catalog);
    GameState s;
    w->attach(s);
    for (int e = 1; e <= kElementCount; ++e) s.element_level(e) = c.levels[static_cast<std::size_t>(e - 1)];
    w.put("sheepbase2", c.from);
    w.put("sheepbase8", c.legend_elsewhere ? 6 : 7);
    w->create<sheepbase>(600, 300, 8);
    sheepbase& b = w->create<sheepbase>(400, 300, 2);
    b.on_release();
    EXPECT_EQ(s.sheepbase(2), c.to);
    EXPECT_EQ(b.image_blend, *sheep_tint(static_cast<int>(c.to)));
    // The legend test reads every base before the tap changes this one.
    EXPECT_EQ(s.unsaved.legendon, c.legend_elsewhere || c.from == 6 ? 1 : 0);
    EXPECT_EQ(w.stored("sheepbase2"), c.to);
  }
}

TEST_F(SheepBase, LegendIsFreeAgainOnceTheLegendSheepMovesOn) {
  set_levels({0, 0, 0, 0, 1, 1});
  t.put("sheepbase2", 6);
  t.put("sheepbase3", 5);
  sheepbase& legend = make_base(2, 200, 300);
  sheepbase& gold = make_base(3, 600, 300);
  release_over(gold);
  EXPECT_EQ(state.sheepbase(3), 7);  // legend held: gold goes to basic
  release_over(legend);
  EXPECT_EQ(state.sheepbase(2), 7);
  release_over(gold);
  release_over(gold);
  EXPECT_EQ(state.sheepbase(3), 6);  // basic, gold, then legend
}

TEST_F(SheepBase, CyclingWaitsForABottomPanelAndATimedActionButNotForTheLock) {
  set_levels({1, 0, 0, 0, 0, 0});
  struct Case { const char* why; const char* opener; double upgrading; double btnactivate; double after; };
  for (const Case& c : {Case{"spell panel", "spell_on", 0, 0, 7}, Case{"CLOVER panel", "button_on_element", 0, 0, 7},
                        Case{"LEAF panel", "button_on1", 0, 0, 7}, Case{"shop", "ingameshop_btn", 0, 0, 7},
                        Case{"timed action", nullptr, 1, 0, 7}, Case{"screen held only", nullptr, 0, 1, 1}}) {
    SCOPED_TRACE(c.why);
    testing::TestWorld w;
    add_sheep_catalog(w.catalog);
    GameState s;
    w->attach(s);
    s.firesheep = 1;
    s.unsaved.upgrading = c.upgrading;
    s.unsaved.btnactivate = c.btnactivate;
    if (c.opener != nullptr) w->create<KindStandIn>(-100, -100, c.opener);
    w.put("sheepbase5", 7);
    sheepbase& b = w->create<sheepbase>(400, 300, 5);
    b.on_release();
    EXPECT_EQ(s.sheepbase(5), c.after);
  }
}

TEST_F(SheepBase, ATapInARoundOnlyRebuildsTheTexts) {
  set_levels({1, 0, 0, 0, 0, 0});
  state.damage = 10;
  t.put("sheepbase6", 1);
  t.put("s6level", 1);
  sheepbase& b = make_base(6);
  t->each("circleobj", [](Object& c) { c.visible = false; });
  start_round();
  state.sheep(6).level = 3;  // gained in the round
  state.gold = 777;          // would show in the save if the tap wrote it
  release_over(b);
  EXPECT_EQ(state.sheepbase(6), 1);
  EXPECT_FALSE(t->first("circle6obj")->visible);
  EXPECT_FALSE(stored("gold").has_value());
  EXPECT_EQ(b.etype, "Fire");
  EXPECT_EQ(b.dmg, "1.2");
  EXPECT_EQ(b.ability, "Gain 12% of Main Cannon stats:#fire rate, cri, speed, damage.");
}

TEST_F(SheepBase, ElementTextsByElementValue) {
  state.damage = 10;
  state.darksheep = 2;
  struct Case { double element; double level; double legend; const char* etype; const char* dmg; const char* ability; };
  for (const Case& c : {
           Case{1, 1, 0, "Fire", "1.0", "Gain 10% of Main Cannon stats:#fire rate, cri, speed, damage."},
           Case{2, 4, 0, "Ice", "0", "Slow enemy unit by 13%#for 3 sec."},
           Case{3, 1, 0, "Earth", "0.2", "Deal 2% Splash damage #with 1m AOE."},
           Case{4, 3, 0, "Dark", "0", "Deal 3% Poison Damage #per sec, last 2 sec"},
           Case{5, 2, 0, "Gold", "0", "11% chance to gain 1 additional #gold per hit."},
           Case{6, 1, 4, "Legend", "Unknown", "Legendary attack will be unlock#when legend element reach LV 5."},
           Case{6, 1, 5, "Legend", "5.0", "Deal 50% damage, double fire#rate, bullet speed and range."},
           Case{7, 1, 0, "Basic", "0, Sheep gain 1 exp per hit.", "Sheep gain random 1-5 level cap #per upgrade, max Grade 10."},
       }) {
    SCOPED_TRACE(c.element);
    state.legendsheep = c.legend;
    state.sheepbase(9) = c.element;
    state.sheep(9).level = c.level;
    sheepbase& b = t->create<sheepbase>(400, 300, 9);
    // The set-up loads the save over memory; put the values back before the tap.
    state.sheepbase(9) = c.element;
    state.sheep(9).level = c.level;
    start_round();  // no cycling, only the texts
    release_over(b);
    EXPECT_EQ(b.etype, c.etype);
    EXPECT_EQ(b.dmg, c.dmg);
    EXPECT_EQ(b.ability, c.ability);
    b.destroy();
  }
}

// --- the sheep tutorial through base 1 -----------------------------------------------------------

class SheepTutorial : public SheepBase {
 protected:
  SheepTutorial() {
    state.firesheep = 1;
    state.gold = 0;
    overlay = &t->create<KindStandIn>(-100, -100, "tutorialsheepobj");
    base1 = &make_base(1);
    base2 = &make_base(2, 600, 300);
  }
  // The overlay's step timer, as the real overlay would count it.
  bool step_requested() const { return overlay->alarm[1] == 1; }
  Object* overlay;
  sheepbase* base1;
  sheepbase* base2;
};

TEST_F(SheepTutorial, StepZeroAsksTheHireAndMovesTheOverlayOn) {
  state.tutorialsheep = 0;
  release_over(*base1);
  EXPECT_TRUE(t->exists("dialogobj"));
  EXPECT_EQ(state.unsaved.yesnofunction, 11);
  EXPECT_TRUE(step_requested());
  // Bases 2..9 ask nothing while the overlay stands.
  state.tutorialsheep = 1;
  t->each("dialogobj", [](Object& o) { o.destroy(); });
  release_over(*base2);
  EXPECT_FALSE(t->exists("dialogobj"));
}

TEST_F(SheepTutorial, BaseOneCyclesOnlyAtStepTwoAndAfterTheTutorial) {
  t.put("sheepbase1", 7);
  base1->on_create();
  struct Case { double step; double after; bool moves_on; };
  for (const Case& c : {Case{1, 7, false}, Case{2, 1, true}, Case{3, 7, false}, Case{4, 1, false}}) {
    SCOPED_TRACE(c.step);
    state.sheepbase(1) = 7;
    state.tutorialsheep = c.step;
    overlay->alarm[1] = 0;
    release_over(*base1);
    EXPECT_EQ(state.sheepbase(1), c.after);
    EXPECT_EQ(step_requested(), c.moves_on);
    EXPECT_FALSE(t->exists("dialogobj"));
  }
}

}  // namespace
}  // namespace fg
