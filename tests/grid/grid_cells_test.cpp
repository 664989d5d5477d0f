// The grid cells' set-up: what each value gives, the support towers and their stacking, the
// speed areas' copy, the refresh, the family's members, and damaged values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "frame/game_state.hpp"
#include "grid/grid_areas.hpp"
#include "grid/grid_fixture.hpp"
#include "grid/grid_layout.hpp"
#include "grid/tower_tables.hpp"

namespace fg {
namespace {

using testing::GridRoom;

constexpr int kNoSupport = 0;

// Every cell value 0..60 through a real cell: tier, range, circle scale, tint and the support
// effect it applies at its set-up.
TEST_F(GridRoom, EveryCellValueGivesItsTierRangeScaleTintAndSupport) {
  struct Element { Colour tint; const char* area; const char* aura; };
  const Element elements[] = {
      {255, "circlefspeedupobj", "circlefauraobj"}, {16776960, "circlewspeedupobj", "circlewauraobj"},
      {4235519, "circleespeedupobj", "circleeauraobj"}, {4210752, "circledspeedupobj", "circledauraobj"},
      {65535, "circlegspeedupobj", "circlegauraobj"}, {65280, "circlelspeedupobj", "circlelauraobj"}};
  const double ranges[] = {50, 50, 50, 80, 80, 110, 110, 140, 140, 190, 190};
  const double scales[] = {1, 1, 1, 1.4, 1.4, 1.8, 1.8, 2.2, 2.2, 2.6, 2.6};
  for (int code = 0; code <= kTowerKinds; ++code) {
    SCOPED_TRACE(code);
    const int tier = code == 0 ? 0 : code - 10 * ((code + 9) / 10 - 1);
    const int e = code == 0 ? 0 : (code + 9) / 10;
    put("grid1", code);
    put("ftower5lv", 20);  // every kind's level: 20 for fire, the default 1 elsewhere
    put("ftower6lv", 20);
    put("ftower7lv", 20);
    enter_room("gridroom");
    const gridobj& c = cell(1);
    EXPECT_EQ(c.grid, tier);
    EXPECT_EQ(c.image_index, tier);
    EXPECT_EQ(c.gridrange, ranges[tier]);
    EXPECT_EQ(c.rangecircle, scales[tier]);
    EXPECT_EQ(c.image_blend, code == 0 ? 255u : elements[e - 1].tint);
    EXPECT_EQ(c.alarm[gridobj::fire], 0);  // nothing fires in the grid room
    const double level = e == 1 ? 20 : 1;
    for (int el = 1; el <= kElementCount; ++el) {
      const ElementBonus& b = state.unsaved.element_bonus(el);
      const bool mine = el == e;
      EXPECT_EQ(t->count(elements[el - 1].area), mine && tier == 5 ? 1 : kNoSupport) << el;
      EXPECT_EQ(t->count(elements[el - 1].aura), mine && tier == 8 ? 1 : kNoSupport) << el;
      EXPECT_DOUBLE_EQ(b.atkspeeduplv, mine && tier == 5 ? level * 0.01 : 0.2) << el;
      EXPECT_DOUBLE_EQ(b.atkup, mine && tier == 6 ? level * 0.001 : 0) << el;
      EXPECT_DOUBLE_EQ(b.atkspeedup, mine && tier == 7 ? level * 0.001 : 0) << el;
    }
  }
}

// Regression: the tier was once worked out by taking 10 away in a loop, so a huge stored value
// hung the room's start. A value that is no tower type code is an empty cell.
TEST_F(GridRoom, ADamagedCellValueIsAnEmptyCell) {
  for (const double value : {-1.0, 61.0, 7.5, 1e300, std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(value);
    put("grid1", value);
    enter_room("stage1");
    const gridobj& c = cell(1);
    EXPECT_EQ(c.grid, 0);
    EXPECT_EQ(c.gridrange, 50);
    EXPECT_EQ(c.image_blend, 255u);
    EXPECT_EQ(c.alarm[gridobj::fire], 0);
    EXPECT_EQ(t->count("circlespeedupobj") + t->count("circleauraobj"), 0);
  }
}

TEST_F(GridRoom, SupportTowersOfOneElementStackAsTheyShould) {
  // Tier 6 and 7 add per cell; tier 5 sets one value however many stand.
  put("etower6lv", 10);
  put("ltower7lv", 30);
  put("ftower5lv", 10);
  put("grid1", 26);
  put("grid30", 26);
  put("grid2", 57);
  put("grid43", 57);
  // Two fire speed areas (cells 16 and 18) both cover cell 17, a fire tower; cell 31 under
  // cell 16's area holds an ice tower.
  put("grid16", 5);
  put("grid18", 5);
  put("grid17", 1);
  put("grid31", 11);
  enter_room("stage1");
  const Unsaved& u = state.unsaved;
  EXPECT_DOUBLE_EQ(u.element_bonus(3).atkup, 0.02);
  EXPECT_DOUBLE_EQ(u.element_bonus(6).atkspeedup, 0.06);
  EXPECT_EQ(u.element_bonus(5).atkspeedup, 0);
  EXPECT_EQ(t->count("circlefspeedupobj"), 2);
  EXPECT_DOUBLE_EQ(u.element_bonus(1).atkspeeduplv, 0.1);
  t.steps(1);  // the first overlaps copy the areas' value
  EXPECT_DOUBLE_EQ(cell(17).area_bonus(1), 0.1);
  EXPECT_DOUBLE_EQ(cell(31).area_bonus(1), 0.1);  // taken, yet its ice tower does not use it
  EXPECT_EQ(cell(31).area_bonus(2), 0);
  EXPECT_EQ(cell(45).area_bonus(1), 0);           // out of both areas
  // A restart of the battle room rebuilds the same bonuses from the resets.
  enter_room("stage1");
  EXPECT_DOUBLE_EQ(u.element_bonus(3).atkup, 0.02);
  EXPECT_DOUBLE_EQ(u.element_bonus(6).atkspeedup, 0.06);
}

TEST_F(GridRoom, SpeedAreasAreHiddenInTheGridRoomAndFaintInTheirColourElsewhere) {
  put("grid1", 35);
  enter_room("gridroom");
  EXPECT_FALSE(t->first("circledspeedupobj")->visible);
  enter_room("stage1");
  const Object& area = *t->first("circledspeedupobj");
  EXPECT_TRUE(area.visible);
  EXPECT_EQ(area.image_alpha, 0.2);
  EXPECT_EQ(area.image_blend, 0u);  // black, not the dark cells' grey
}

// A tower placed in the grid room shows from the next frame, its range circle scale stays.
TEST_F(GridRoom, ARefreshShowsTheNewValueAndKeepsTheSetUpsRange) {
  enter_room("gridroom");
  state.grid(9) = 47;
  cell(9).alarm[gridobj::refresh] = 1;
  t.steps(1);
  EXPECT_EQ(cell(9).image_index, 7);
  EXPECT_EQ(cell(9).image_blend, 65535u);
  EXPECT_EQ(cell(9).gridrange, 50);
  EXPECT_EQ(cell(9).rangecircle, 1);
  EXPECT_EQ(t->count("circlegspeedupobj") + state.unsaved.element_bonus(5).atkspeedup, 0);
}

// Each member has its own kind name, value, save key and number, at the same place in both
// rooms, on a grid of distinct places.
class GridMember : public GridRoom, public ::testing::WithParamInterface<int> {};

TEST_P(GridMember, HasItsKindValueKeyAndNumber) {
  const int n = GetParam();
  put("grid" + std::to_string(n), 23);
  enter_room("gridroom");
  ASSERT_EQ(t->count("gridobj" + std::to_string(n)), 1);
  EXPECT_EQ(t->count("gridobj"), kGridCells);
  const gridobj& in_grid_room = cell(n);
  EXPECT_EQ(in_grid_room.number(), n);
  EXPECT_EQ(state.grid(n), 23);
  EXPECT_EQ(in_grid_room.grid, 3);
  const double gx = in_grid_room.x, gy = in_grid_room.y;
  enter_room("stage1");
  EXPECT_EQ(cell(n).x, gx);
  EXPECT_EQ(cell(n).y, gy);
  EXPECT_EQ(cell(n).grid, 3);
  for (int other = 1; other <= kGridCells; ++other) {
    if (other == n) continue;
    EXPECT_EQ(cell(other).grid, 0) << other;  // no other member reads "grid" n
    EXPECT_FALSE(cell(other).x == gx && cell(other).y == gy) << other;
  }
}
INSTANTIATE_TEST_SUITE_P(Cells, GridMember, ::testing::Range(1, kGridCells + 1));

}  // namespace
}  // namespace fg
