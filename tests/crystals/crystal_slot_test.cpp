// The crystal slots: the outcome of a tap on the tower panel's crystal tab, the conservation of
// crystals over any sequence of taps, the save on every tap, the marker rebuild, the lock covers
// and the selection on either screen.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

#include "crystal_fixture.hpp"
#include "crystals/crystal_slot.hpp"
#include "farm/tower_panel.hpp"

namespace fg {
namespace {

using testing::CrystalScreens;

constexpr int kFireTier1 = 1, kIceTier4 = 14, kLegendTier10 = 60;

TEST_F(CrystalScreens, TapOutcomeByWhatTheTowerKindCarriesAndTheStock) {
  struct Case {
    int kind;
    double carried, stock;
    double carried_after, stock_after;
    bool marker_here;  // a marker on this slot after the tap; none anywhere otherwise
  };
  for (int k : {1, 9, 15}) {
    const int other = k == 1 ? 2 : 1;
    for (const Case& c : {
             Case{k, 0, 1, double(k), 0, true},   // equipped, the last one
             Case{k, 0, 3, double(k), 2, true},   // equipped
             Case{k, 0, 0, 0, 0, false},          // nothing to equip
             Case{k, double(k), 0, 0, 1, false},  // taken off, and not put back by the same tap
             Case{k, double(k), 2, 0, 3, false},
             Case{k, double(other), 4, double(other), 4, false},  // another kind stays
         }) {
      SCOPED_TRACE(::testing::Message() << "kind " << k << " carried " << c.carried << " stock " << c.stock);
      state.crystaltownlv = 1;  // kinds 9 and 15 locked: equipping does not look at the lock
      put("crystaltownlv", 1);
      open_crystal_tab(kIceTier4);
      state.tower(kIceTier4).ctype = c.carried;
      state.crystal(k) = c.stock;
      state.tower(kFireTier1).ctype = 5;  // another tower kind's crystal, untouched
      t.steps(3);                         // the marker rebuild has run
      tap_slot(k);
      EXPECT_EQ(state.tower(kIceTier4).ctype, c.carried_after);
      EXPECT_EQ(state.crystal(k), c.stock_after);
      EXPECT_EQ(state.tower(kFireTier1).ctype, 5);
      EXPECT_EQ(u().crystaltype, k == 1 ? 1 : 0);  // selected only when unlocked
      if (c.marker_here) {
        ASSERT_EQ(t->count("equipedobj"), 1);
        EXPECT_EQ(t->first("equipedobj")->x, crystals::slot_x(k));
        EXPECT_EQ(t->first("equipedobj")->y, crystals::slot_y(k));
      } else if (c.carried == other) {
        ASSERT_EQ(t->count("equipedobj"), 1);  // the carried kind's marker stays where it was
        EXPECT_EQ(t->first("equipedobj")->x, crystals::slot_x(other));
      } else {
        EXPECT_EQ(t->count("equipedobj"), 0);
      }
      // Saved at once, whatever the tap did.
      EXPECT_EQ(stored("crystal" + std::to_string(k)), c.stock_after);
      EXPECT_EQ(stored(ctype_key(kIceTier4)), c.carried_after);
      EXPECT_EQ(stored("ftower1ctype"), 5);
    }
  }
}

TEST_F(CrystalScreens, TakingOffThenTappingAgainEquipsAgain) {
  open_crystal_tab(kLegendTier10);
  state.tower(kLegendTier10).ctype = 3;
  tap_slot(3);
  EXPECT_EQ(state.crystal(3), 1);
  EXPECT_EQ(t->count("equipedobj"), 0);
  tap_slot(3);
  EXPECT_EQ(state.crystal(3), 0);
  EXPECT_EQ(state.tower(kLegendTier10).ctype, 3);
  EXPECT_EQ(t->count("equipedobj"), 1);
}

// Any sequence of taps, on either screen, with any tower kind selected or none: each kind's
// stock plus the tower kinds carrying it stays the same, no stock goes below 0, and the save
// matches memory after every tap.
TEST_F(CrystalScreens, TapsNeverMakeOrDestroyACrystal) {
  std::mt19937 rng(27);
  open_crystal_tab(1);
  for (int k = 1; k <= kCrystalKinds; ++k) state.crystal(k) = k % 4;
  state.tower(7).ctype = 2;
  state.tower(33).ctype = 2;
  state.tower(50).ctype = 11;
  const auto total = [&](int k) {
    double n = state.crystal(k);
    for (int code = 1; code <= kTowerKinds; ++code) n += state.tower(code).ctype == k ? 1 : 0;
    return n;
  };
  std::array<double, kCrystalKinds + 1> before{};
  for (int k = 1; k <= kCrystalKinds; ++k) before[static_cast<std::size_t>(k)] = total(k);
  std::uniform_int_distribution<int> kind(1, kCrystalKinds), code(0, kTowerKinds), roll(0, 9);
  for (int tap = 0; tap < 400; ++tap) {
    if (roll(rng) == 0) u().towertype = code(rng);  // another tower kind, or none
    if (roll(rng) == 0) {                           // the panel closes or opens again
      if (t->exists("towerinfobj")) {
        t->destroy_all("towerinfobj");
      } else {
        t->create<testing::TowerPanelStandIn>(0, 0);
      }
    }
    tap_slot(kind(rng));
    if (roll(rng) < 3) t.steps(1);
    for (int k = 1; k <= kCrystalKinds; ++k) {
      SCOPED_TRACE(::testing::Message() << "tap " << tap << " kind " << k);
      ASSERT_EQ(total(k), before[static_cast<std::size_t>(k)]);
      ASSERT_GE(state.crystal(k), 0);
      ASSERT_EQ(stored("crystal" + std::to_string(k)), state.crystal(k));
    }
    const int selected = static_cast<int>(u().towertype);
    if (selected != 0) {
      ASSERT_EQ(stored(ctype_key(selected)), state.tower(selected).ctype);
    }
  }
}

TEST_F(CrystalScreens, WithNoTowerKindOrNoPanelATapOnlySelects) {
  for (const bool panel : {true, false}) {
    SCOPED_TRACE(panel);
    open_crystal_tab(panel ? 0 : kFireTier1);
    if (!panel) t->destroy_all("towerinfobj");
    state.crystal(1) = 2;
    tap_slot(1);
    EXPECT_EQ(u().crystaltype, 1);
    EXPECT_EQ(state.crystal(1), 2);
    EXPECT_EQ(state.tower(kFireTier1).ctype, 0);
    EXPECT_EQ(t->count("equipedobj"), 0);
    EXPECT_EQ(stored("crystal1"), 2);
  }
}

// Three frames after a layout the marker stands on the carried kind's slot; in the Fusion
// Facility, where the tab's flag is 0, it does not stay.
TEST_F(CrystalScreens, TheMarkerFollowsTheCarriedKindOnTheCrystalTabOnly) {
  state.tower(kIceTier4).ctype = 0;
  open_crystal_tab(kIceTier4);
  state.tower(kIceTier4).ctype = 8;
  t.steps(2);
  EXPECT_EQ(t->count("equipedobj"), 0);
  t.steps(1);
  ASSERT_EQ(t->count("equipedobj"), 1);
  EXPECT_EQ(t->first("equipedobj")->x, crystals::slot_x(8));
  EXPECT_EQ(t->first("equipedobj")->y, crystals::slot_y(8));
  // The tab's flag cleared (another tab released): the marker goes.
  u().crytalbtnon = 0;
  t.steps(1);
  EXPECT_EQ(t->count("equipedobj"), 0);

  // The Fusion Facility with that tower kind still selected from an earlier visit.
  open_fusion_facility();
  u().towertype = kIceTier4;
  state.tower(kIceTier4).ctype = 8;
  t.steps(5);
  EXPECT_EQ(t->count("equipedobj"), 0);
}

TEST_F(CrystalScreens, CoversAndSelectionFollowTheFacilityLevel) {
  for (double level : {1.0, 6.0, 15.0}) {
    SCOPED_TRACE(level);
    put("crystaltownlv", level);
    open_fusion_facility();
    for (int k = 1; k <= kCrystalKinds; ++k) EXPECT_EQ(covered(k), k > level) << k;
    tap_slot(4);
    EXPECT_EQ(u().crystaltype, level >= 4 ? 4 : 0);  // a locked slot keeps the selection
    tap_slot(1);
    tap_slot(11);
    EXPECT_EQ(u().crystaltype, level >= 11 ? 11 : 1);
    // A locked tap still saves the seventy-five keys.
    EXPECT_EQ(stored("ltower10ctype"), 0);
    EXPECT_EQ(stored("crystal11"), 0);
  }
}

// Damaged saves: a level or an equipped value that names nothing, or a stock that is not a
// number, never break a tap.
TEST_F(CrystalScreens, DamagedValuesAreHandledAsNone) {
  open_crystal_tab(kFireTier1);
  remove_crystal_subview(t.world());
  state.crystaltownlv = std::nan("");  // as memory may hold it; the store would not load it
  lay_out_slots();
  for (int k = 1; k <= kCrystalKinds; ++k) EXPECT_TRUE(covered(k)) << k;
  state.tower(kFireTier1).ctype = 99;  // no kind: counts as none, so a crystal may go on
  state.crystal(2) = 1;
  tap_slot(2);
  EXPECT_EQ(state.tower(kFireTier1).ctype, 2);
  EXPECT_EQ(u().crystaltype, 0);
  state.crystal(5) = std::nan("");
  tap_slot(2);  // off again
  tap_slot(5);  // a stock that is no number equips nothing
  EXPECT_EQ(state.tower(kFireTier1).ctype, 0);
  u().towertype = 61;  // no tower kind
  tap_slot(2);
  EXPECT_EQ(state.crystal(2), 1);
}

}  // namespace
}  // namespace fg
