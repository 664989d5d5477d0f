// The element tabs: the selection on a release, the clean-up on a press, and the target cell
// they keep for five frames.
#include <gtest/gtest.h>

#include "picker_fixture.hpp"

namespace fg {
namespace {

using testing::Picker;

int shown_tabs(testing::TestWorld& t) {
  int n = 0;
  for (Object* tab : t->all("elementselectobj")) n += tab->visible ? 1 : 0;
  return n;
}

// After every release exactly the released tab shows, its element is selected and the farm's
// selection and tab are cleared; the selected tab again redoes it all.
TEST_F(Picker, ReleasesSelectTheirElement) {
  enter("farmroom");
  state.tower(tower_code(1, 2)).obtained = 1;
  open_picker();
  EXPECT_TRUE(tab(1).visible);
  EXPECT_EQ(shown_tabs(t), 1);
  for (int e : {3, 6, 1, 1, 2}) {
    SCOPED_TRACE(e);
    // A kind of the shown element selected, a tab of the panel chosen.
    if (u().elementselect == 1) tap_button(2);
    u().towertype = 2;
    u().currenttoweroption = 1;
    tap_tab(e);
    EXPECT_EQ(u().elementselect, e);
    EXPECT_TRUE(tab(e).visible);
    EXPECT_EQ(shown_tabs(t), 1);
    EXPECT_EQ(u().towertype, 0);
    EXPECT_EQ(u().currenttoweroption, 0);
    EXPECT_EQ(t->count("towertypeobj"), 0);
  }
}

TEST_F(Picker, APressOverATabClearsTheCrystalSubviewAndOnlyAReleaseSelects) {
  enter("farmroom");
  open_picker();
  u().towertype = 3;
  u().currenttoweroption = 4;
  put_crystal_subview();
  // Pressed over tab 4, released elsewhere.
  press(tab_x(4), kTabMidY);
  release(400, 300);
  EXPECT_EQ(crystal_subview_count(), 0);
  EXPECT_EQ(u().elementselect, 1);
  EXPECT_EQ(u().towertype, 3);
  EXPECT_EQ(u().currenttoweroption, 4);
  EXPECT_TRUE(tab(1).visible);
  // Pressed elsewhere, released over tab 5.
  put_crystal_subview();
  press(400, 300);
  release(tab_x(5), kTabMidY);
  EXPECT_EQ(crystal_subview_count(), 2 + kCrystalKinds);
  EXPECT_EQ(u().elementselect, 5);
  EXPECT_EQ(u().towertype, 0);
  EXPECT_EQ(u().currenttoweroption, 0);
}

// A cell chosen within five frames of a press over a tab does not stay the target; the
// placement after a tab change goes to the cell chosen before it.
TEST_F(Picker, ATabPressKeepsTheTargetCell) {
  enter("gridroom");
  open_picker();
  state.tower(tower_code(3, 1)).obtained = 1;
  state.tower(tower_code(3, 1)).p = 1;
  u().gridno = 12;
  press(tab_x(3), kTabMidY);  // frame P
  u().gridno = 20;            // a tap on another empty cell
  t.steps(3);                 // P + 3
  EXPECT_EQ(u().gridno, 20);
  release(tab_x(3), kTabMidY);  // P + 4
  EXPECT_EQ(u().gridno, 20);
  t.steps(1);  // P + 5
  EXPECT_EQ(u().gridno, 12);
  tap_button(1);
  EXPECT_EQ(state.grid(12), tower_code(3, 1));
  EXPECT_EQ(state.grid(20), 0);

  // A second press within the five frames keeps the value of its moment and starts again.
  press(tab_x(2), kTabMidY);  // Q
  u().gridno = 30;
  t.steps(1);
  press(tab_x(2), kTabMidY);  // Q + 2 keeps 30
  u().gridno = 40;
  t.steps(3);  // Q + 5: the first press's five frames have passed
  EXPECT_EQ(u().gridno, 40);
  t.steps(1);  // Q + 6
  EXPECT_EQ(u().gridno, 40);
  t.steps(1);  // Q + 7
  EXPECT_EQ(u().gridno, 30);

  // A tab gone before its five frames puts nothing back.
  press(tab_x(4), kTabMidY);
  u().gridno = 44;
  t->destroy_all("elementselectobj");
  t.steps(6);
  EXPECT_EQ(u().gridno, 44);
}

}  // namespace
}  // namespace fg
