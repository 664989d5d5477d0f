// The essence slots in the battle room: a use's boost, its time and its end by kind and level,
// the refusals in their order, the gate heal, the moves with the rounds, the countdowns drawn,
// and no boost outliving its room.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/player.hpp"
#include "battle/round_room.hpp"
#include "essences/essence_table.hpp"
#include "essences/essitemobj.hpp"

namespace fg {
namespace {

using namespace essences;

class EssenceBattle : public testing::RoundRoom {
 protected:
  // The battle room with every slot usable and `kind` in slot 1 at `level` with `stock`.
  void enter_with(int kind, double level = 1, double stock = 3) {
    put("essvaultlv", 6);
    put("essitem1", kind);
    put("esslist" + std::to_string(kind), stock);
    put("esslist" + std::to_string(kind) + "lv", level);
    enter_day(1, 1);
    t.steps(1);  // the slots' pictures
  }
  essitemobj& slot(int n) { return *t->first_as<essitemobj>("essitem" + std::to_string(n) + "obj"); }
  ElementBonus& bonus(int element) { return state.unsaved.element_bonus(element); }
  // A tap released over slot `n`, then one frame.
  void use(int n) {
    state.unsaved.finfotext.clear();
    slot(n).on_release();
    t.steps(1);
  }
};

TEST_F(EssenceBattle, EachKindRaisesItsBonusesForItsTimeAndEndsExactly) {
  struct Case {
    int kind;
    double level;
    bool speed;       // the speed bonus, else the damage bonus
    int only;         // the one element raised, 0 all six
    double amount;
    const char* started;
    const char* ended;
  };
  for (const Case& c : {
           Case{1, 1, false, 1, 1.0, "Fire damage amplified for 10 sec.", "Fire Essence effect fade off."},
           Case{1, 10, false, 1, 1.9, "Fire damage amplified for 19 sec.", "Fire Essence effect fade off."},
           Case{6, 1, true, 1, 0.5, "Fire Attack Speed-Up for 10 sec.", "Flame Rush effect fade off."},
           Case{6, 10, true, 1, 1 - 1 / 2.9, "Fire Attack Speed-Up for 19 sec.", "Flame Rush effect fade off."},
           Case{14, 1, false, 0, 1.0, "ALL damage amplified for 10 sec.", "Devil Essence effect fade off."},
           Case{14, 10, false, 0, 1.9, "ALL damage amplified for 19 sec.", "Devil Essence effect fade off."},
           Case{15, 1, true, 0, 0.5, "ALL Attack Speed-Up for 10 sec.", "God Essence effect fade off."},
           Case{15, 10, true, 0, 1 - 1 / 2.9, "ALL Attack Speed-Up for 19 sec.", "God Essence effect fade off."},
       }) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " level " << c.level);
    enter_with(c.kind, c.level);
    // A support tower's share is already there and stays.
    bonus(2).atkup = 0.004;
    bonus(2).atkspeedup = 0.003;
    const auto value = [&](int e) { return c.speed ? bonus(e).atkspeedup : bonus(e).atkup; };
    std::array<double, kElementCount> before{};
    for (int e = 1; e <= kElementCount; ++e) before[static_cast<std::size_t>(e - 1)] = value(e);
    use(1);
    EXPECT_EQ(state.unsaved.finfotext, c.started);
    EXPECT_EQ(slot(1).cd, essitemobj::active);
    EXPECT_EQ(slot(1).image_alpha, 0.5);
    EXPECT_EQ(state.esslist(c.kind), 2);
    EXPECT_EQ(stored("esslist" + std::to_string(c.kind)), 2);
    for (int e = 1; e <= kElementCount; ++e) {
      SCOPED_TRACE(e);
      const double raised = (c.only == 0 || c.only == e) ? c.amount : 0;
      EXPECT_NEAR(value(e), before[static_cast<std::size_t>(e - 1)] + raised, 1e-12);
    }
    // Active for 270 + 30 x level frames from the tap, the frame just run included.
    const int active = static_cast<int>(active_frames(static_cast<int>(c.level)));
    t.steps(active - 2);
    EXPECT_EQ(slot(1).cd, essitemobj::active);
    t.steps(1);
    EXPECT_EQ(slot(1).cd, essitemobj::cooling);
    EXPECT_EQ(state.unsaved.finfotext, c.ended);
    EXPECT_EQ(slot(1).alarm[essitemobj::cooldown_end], kCooldownFrames);
    for (int e = 1; e <= kElementCount; ++e) {
      SCOPED_TRACE(e);
      EXPECT_NEAR(value(e), before[static_cast<std::size_t>(e - 1)], 1e-12);
    }
  }
  // The cool-down of 1800 frames, then ready and opaque again.
  t.steps(1799);
  EXPECT_EQ(slot(1).cd, essitemobj::cooling);
  EXPECT_EQ(slot(1).image_alpha, 0.5);
  t.steps(1);
  EXPECT_EQ(slot(1).cd, essitemobj::ready);
  EXPECT_EQ(slot(1).image_alpha, 1);
}

TEST_F(EssenceBattle, TheAngelHealsTheGateUntilATickFindsItFullAndStopsAtTheEnd) {
  for (double level : {1.0, 10.0}) {
    SCOPED_TRACE(level);
    enter_with(kAngelEssence, level);
    state.mainlife = 5;
    use(1);
    EXPECT_EQ(state.unsaved.finfotext,
              "Gate Hp Recover for " + std::to_string(9 + static_cast<int>(level)) + " sec.");
    EXPECT_DOUBLE_EQ(state.mainlife, 5 + heal_amount(static_cast<int>(level)));  // the first tick
    t.steps(30);
    EXPECT_DOUBLE_EQ(state.mainlife, 5 + 2 * heal_amount(static_cast<int>(level)));
    // Its end stops the heal though the gate is not full.
    t.steps(static_cast<int>(active_frames(static_cast<int>(level))) - 31);
    EXPECT_EQ(slot(1).cd, essitemobj::cooling);
    EXPECT_EQ(state.unsaved.finfotext, "Angel Essence effect fade off.");
    EXPECT_EQ(gate().alarm[lifebox::regenerate], 0);
    const double healed = state.mainlife;
    t.steps(60);
    EXPECT_EQ(state.mainlife, healed);
  }
  // On a full gate no HP is added, yet the essence is spent and the slot runs its time.
  enter_with(kAngelEssence);
  state.mainlife = gate().max_mainlife;
  use(1);
  EXPECT_EQ(state.mainlife, gate().max_mainlife);
  EXPECT_EQ(state.esslist(kAngelEssence), 2);
  EXPECT_EQ(slot(1).cd, essitemobj::active);
}

TEST_F(EssenceBattle, RefusalsComeInTheirOrderAndChangeNothing) {
  struct Case {
    const char* what;
    int kind;
    double stock;
    double state;       // of the slot
    double fire_speed;  // `fatkspeedup` before the tap
    const char* message;
  };
  for (const Case& c : {
           Case{"active beats everything", 6, 0, essitemobj::active, 0.7, "Essence is already Active."},
           Case{"cooling beats the speed and the stock", 6, 0, essitemobj::cooling, 0.7, "Essence under Cool-down."},
           Case{"a full speed bonus beats the stock", 6, 0, essitemobj::ready, 0.5, "Cannot stack Speed Boost."},
           Case{"any of the six for God Essence", 15, 0, essitemobj::ready, 0.5, "Cannot stack Speed Boost."},
           Case{"just below the limit", 6, 0, essitemobj::ready, 0.49, "No more Essence."},
           Case{"damage essences ignore the speed", 1, 0, essitemobj::ready, 0.7, "No more Essence."},
           Case{"an empty slot says nothing", 0, 0, essitemobj::ready, 0, ""},
       }) {
    SCOPED_TRACE(c.what);
    enter_with(c.kind == 0 ? 1 : c.kind, 1, c.stock);
    if (c.kind == 0) state.essitem(1) = 0;
    slot(1).cd = c.state;
    bonus(1).atkspeedup = c.fire_speed;
    state.esslist(2) = 7;  // saved by every tap, refused or not
    use(1);
    EXPECT_EQ(state.unsaved.finfotext, c.message);
    EXPECT_EQ(bonus(1).atkspeedup, c.fire_speed);
    EXPECT_EQ(bonus(1).atkup, 0);
    EXPECT_EQ(slot(1).cd, c.state);
    EXPECT_EQ(stored("esslist2"), 7);
  }
}

TEST_F(EssenceBattle, LockedSlotsAndSavedNonsenseUseNothing) {
  for (const auto& [vault, kind] : {std::pair{1.0, 1.0}, {6.0, 16.0}, {6.0, -3.0}, {6.0, 2.5}}) {
    SCOPED_TRACE(::testing::Message() << vault << " " << kind);
    put("essvaultlv", vault);
    put("essitem2", kind);
    put("esslist1", 3);
    enter_day(1, 1);
    t.steps(1);
    use(2);
    EXPECT_EQ(state.unsaved.finfotext, "");
    EXPECT_EQ(state.esslist(1), 3);
    EXPECT_EQ(bonus(1).atkup, 0);
    EXPECT_EQ(slot(2).image_index, vault >= 2 ? kEmptyFrame : kLockedFrame);
  }
}

TEST_F(EssenceBattle, ARushTappedAgainWhileActiveStillTakesAwayOnlyWhatItAdded) {
  // A tier-7 share of 0.45 and a level-10 Flame Rush pass 1: the bonus is cut to 0.99 at once.
  enter_with(6, 10);
  bonus(1).atkspeedup = 0.45;
  use(1);
  EXPECT_EQ(bonus(1).atkspeedup, 0.99);
  use(1);  // refused, and its after-tap steps run again
  EXPECT_EQ(state.unsaved.finfotext, "Essence is already Active.");
  t.steps(static_cast<int>(active_frames(10)));
  EXPECT_EQ(slot(1).cd, essitemobj::cooling);
  EXPECT_NEAR(bonus(1).atkspeedup, 0.45, 1e-12);

  // A level-1 rush alone brings its bonus to exactly 0.5: God Essence waits for its end.
  enter_with(6, 1);
  put("essitem2", 15);
  put("esslist15", 1);
  enter_day(1, 1);
  t.steps(1);
  use(1);
  EXPECT_EQ(bonus(1).atkspeedup, 0.5);
  use(2);
  EXPECT_EQ(state.unsaved.finfotext, "Cannot stack Speed Boost.");
  use(1);
  t.steps(static_cast<int>(active_frames(1)));
  EXPECT_EQ(bonus(1).atkspeedup, 0);
  use(2);
  EXPECT_EQ(state.unsaved.finfotext, "ALL Attack Speed-Up for 10 sec.");
}

TEST_F(EssenceBattle, DamageEssencesStackAndEachEndTakesItsOwn) {
  put("essitem2", 14);
  put("esslist14", 1);
  put("esslist14lv", 10);
  enter_with(1);
  use(1);
  t.steps(100);
  use(2);
  EXPECT_NEAR(bonus(1).atkup, 1.0 + 1.9, 1e-12);
  EXPECT_NEAR(bonus(3).atkup, 1.9, 1e-12);
  t.steps(static_cast<int>(active_frames(1)) - 101);
  EXPECT_EQ(slot(1).cd, essitemobj::cooling);
  EXPECT_NEAR(bonus(1).atkup, 1.9, 1e-12);
  t.steps(static_cast<int>(active_frames(10)) - 200);
  EXPECT_EQ(slot(2).cd, essitemobj::cooling);
  EXPECT_NEAR(bonus(1).atkup, 0, 1e-12);
  EXPECT_NEAR(bonus(3).atkup, 0, 1e-12);
}

TEST_F(EssenceBattle, TheSlotsComeIntoViewForTheRoundAndLeaveAtTheClear) {
  enter_with(1);
  for (int n = 1; n <= kEssenceSlots; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(slot(n).x, slot_row(n).battle_x + 800);
    EXPECT_EQ(slot(n).y, kBattleBelowTop);
  }
  tap_start();
  ASSERT_NE(controller(), nullptr);
  for (int n = 1; n <= kEssenceSlots; ++n) EXPECT_EQ(slot(n).x, slot_row(n).battle_x);
  // The slot keeps its place on the screen when the view moves.
  t->view().top = 200;
  t.steps(1);
  EXPECT_EQ(slot(1).y, 200 + kBattleBelowTop);
  t->view().top = 0;
  // What runs at the clear goes on out of view.
  use(1);
  clear_now();
  for (int n = 1; n <= kEssenceSlots; ++n) EXPECT_EQ(slot(n).x, slot_row(n).battle_x + 800);
  EXPECT_EQ(slot(1).cd, essitemobj::active);
}

// A slot is a button: a tap on it during a round, filled, empty or locked and wherever the view
// stands, fires no cannon shot, while a tap just beside the row still does.
TEST_F(EssenceBattle, ATapOnASlotFiresNoCannonShot) {
  put("essvaultlv", 3);  // slots 4 to 6 locked
  put("essitem1", 1);
  enter_day(1, 1);
  std::vector<PathPoint> slots;
  for (int n = 1; n <= kEssenceSlots; ++n) slots.push_back({slot_row(n).battle_x + 30, kBattleBelowTop + 21});
  const player& cannon = tap_round_buttons(slots);
  EXPECT_EQ(state.esslist(1), 2);  // the filled slot was used all the same
  t.tap(slot_row(1).battle_x + 30, kBattleBelowTop - 10);
  EXPECT_EQ(cannon.bulletcount, 1);
}

TEST_F(EssenceBattle, TheSlotDrawsItsCountdownAndStock) {
  enter_with(1);
  tap_start();
  const double x = slot(1).x, y = slot(1).y;
  EXPECT_EQ(t.text_at(x + 30, y + 44), "x3");
  EXPECT_EQ(t.text_at(x + 30, y + 10), "(none)");
  use(1);
  EXPECT_EQ(t.text_at(x + 30, y + 10), "10");
  EXPECT_EQ(t.text_at(x + 30, y + 44), "x2");
  t.steps(static_cast<int>(active_frames(1)) - 1);
  EXPECT_EQ(t.text_at(x + 30, y + 10), "60");
}

TEST_F(EssenceBattle, NoBoostOutlivesItsRoom) {
  put("essitem2", 6);
  put("esslist6", 2);
  enter_with(1);
  use(1);
  use(2);
  ASSERT_GT(bonus(1).atkup, 0);
  ASSERT_GT(bonus(1).atkspeedup, 0);
  // A restart of the battle room: the set-up clears both, the slots start ready, the stocks
  // stay spent.
  enter_day(1, 1);
  EXPECT_EQ(bonus(1).atkup, 0);
  EXPECT_EQ(bonus(1).atkspeedup, 0);
  EXPECT_EQ(slot(1).cd, essitemobj::ready);
  EXPECT_EQ(state.esslist(1), 2);
  EXPECT_EQ(state.esslist(6), 1);
  // So does the farm's grid controller.
  use(1);
  t.enter("farmroom");
  EXPECT_EQ(bonus(1).atkup, 0);
}

}  // namespace
}  // namespace fg
