// The tower buttons: the placement in the grid room with its save, the first-run hint of
// button 1, the lock check, and the farm's selection.
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "frame/dialog.hpp"
#include "frame/save_keys.hpp"
#include "frame/savers.hpp"
#include "grid/gridobj.hpp"
#include "picker_fixture.hpp"

namespace fg {
namespace {

using testing::Picker;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Every key of the save table that the store holds now.
std::set<std::string> stored_keys(testing::TestWorld& t) {
  std::set<std::string> keys;
  for (int i = 0; i < kKeyCount; ++i) {
    const KeyId id{static_cast<std::uint16_t>(i)};
    const SaveFileName& file = save_file(key_file(id));
    if (t.store().peek(file.file, file.section, key_name(id))) keys.emplace(key_name(id));
  }
  return keys;
}

// The 64 keys a press of button K writes, less those whose value is no number: the store holds
// those as absent.
std::set<std::string> press_keys(GameState& state, int tier) {
  std::set<std::string> names{"spaceuse", "spacemax"};
  for (int c = 1; c <= kGridCells; ++c) names.insert("grid" + std::to_string(c));
  for (char letter : kElementLetters) names.insert(std::string(1, letter) + "tower" + std::to_string(tier) + "p");
  std::set<std::string> keys;
  for (int i = 0; i < kKeyCount; ++i) {
    const KeyId id{static_cast<std::uint16_t>(i)};
    const std::string name(key_name(id));
    if (names.contains(name) && std::isfinite(slot_of(state, id))) keys.insert(name);
  }
  return keys;
}

TEST(TowerButtonSave, SixtyFourKeysInOrder) {
  for (int tier = 1; tier <= kTowerTiers; ++tier) {
    SCOPED_TRACE(tier);
    std::vector<std::string> names;
    savers::towericonbtnobj(tier).each([&](KeyId k) { names.emplace_back(key_name(k)); });
    ASSERT_EQ(names.size(), 64u);
    for (int c = 1; c <= kGridCells; ++c) EXPECT_EQ(names[static_cast<std::size_t>(c - 1)], "grid" + std::to_string(c));
    EXPECT_EQ(names[56], "spaceuse");
    EXPECT_EQ(names[57], "spacemax");
    for (int e = 0; e < kElementCount; ++e) {
      EXPECT_EQ(names[static_cast<std::size_t>(58 + e)],
                std::string(1, kElementLetters[static_cast<std::size_t>(e)]) + "tower" + std::to_string(tier) + "p");
    }
  }
}

// In the grid room: space used, capacity, tier, element, spare copies and the target cell's
// value decide; a placement or a refusal, then the save of the 64 keys either way.
TEST_F(Picker, PlacementTable) {
  struct Case {
    const char* what;
    double spaceuse, spacemax;
    int tier, element;
    double spare, cell;  // of the kind; the target cell's value before
    bool placed;
    double code;  // written into the cell
  };
  const Case cases[] = {
      {"space exactly enough", 6, 10, 4, 1, 1, 0, true, 4},
      {"one unit short", 7, 10, 4, 1, 1, 0, false, 0},
      {"a tier larger than the free space", 6, 10, 5, 1, 1, 0, false, 0},
      {"tier 10 on an empty grid", 0, 10, 10, 1, 1, 0, true, 10},
      {"tier 10 with one unit used", 1, 10, 10, 1, 1, 0, false, 0},
      {"tier 8 in 2 of 10", 2, 10, 8, 1, 1, 0, true, 8},
      {"tier 8 in 3 of 10", 3, 10, 8, 1, 1, 0, false, 0},
      {"a larger grid space", 10, 12, 2, 1, 1, 0, true, 2},
      {"no spare copy left", 0, 10, 1, 1, 0, 0, false, 0},
      {"the cell holds a tower", 0, 10, 1, 1, 3, 12, false, 0},
      {"ice tier 4", 3, 10, 4, 2, 1, 0, true, 14},
      {"earth tier 4, the last copy", 3, 10, 4, 3, 1, 0, true, 24},
      {"legend tier 5", 0, 10, 5, 6, 2, 0, true, 55},
      {"ice tier 10", 0, 10, 10, 2, 1, 0, true, 20},
      {"legend tier 10", 0, 10, 10, 6, 1, 0, true, 60},
      {"fire tier 6", 4, 10, 6, 1, 1, 0, true, 6},
      {"a damaged cell value counts as empty", 0, 10, 3, 1, 1, 99, true, 3},
      {"a damaged spare count", 0, 10, 3, 1, kNaN, 0, false, 0},
      {"a damaged space in use", kNaN, 10, 3, 1, 1, 0, false, 0},
      {"a damaged capacity", 0, kNaN, 3, 1, 1, 0, false, 0},
  };
  constexpr int kCell = 12;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh_save();
    enter("gridroom");
    t.steps(1);
    ASSERT_TRUE(stored_keys(t).empty()) << "nothing is saved by entering";
    open_picker();
    u().elementselect = c.element;
    const int code = tower_code(c.element, c.tier);
    state.spaceuse = c.spaceuse;
    state.spacemax = c.spacemax;
    state.tower(code).obtained = 1;
    state.tower(code).p = c.spare;
    state.grid(kCell) = c.cell;
    state.grid(40) = 7;  // another cell's tower is saved as it stands
    u().gridno = kCell;
    u().currenttoweroption = 2;
    u().finfotext.clear();

    press_button(c.tier);
    EXPECT_EQ(u().currenttoweroption, 0);
    EXPECT_GE(t->count("ftextbox"), 1);
    if (c.placed) {
      EXPECT_EQ(state.spaceuse, c.spaceuse + c.tier);
      EXPECT_EQ(state.grid(kCell), c.code);
      EXPECT_EQ(state.tower(code).p, c.spare - 1);
      EXPECT_EQ(u().finfotext, "Space used " + std::to_string(static_cast<int>(c.spaceuse + c.tier)) + " / " +
                                   std::to_string(static_cast<int>(c.spacemax)));
    } else {
      EXPECT_EQ(u().finfotext, "Not enough space or invalid.");
      EXPECT_TRUE(std::isnan(c.spaceuse) ? std::isnan(state.spaceuse) : state.spaceuse == c.spaceuse);
      EXPECT_TRUE(std::isnan(c.spare) ? std::isnan(state.tower(code).p) : state.tower(code).p == c.spare);
      EXPECT_EQ(state.grid(kCell), c.cell);
    }
    EXPECT_EQ(state.tower(code).obtained, 1) << "a placement never changes the times obtained";

    // The save: exactly the 64 keys, each as memory holds it.
    t->store().sync();
    EXPECT_EQ(stored_keys(t), press_keys(state, c.tier));
    EXPECT_EQ(stored("grid12"), state.grid(kCell));
    EXPECT_EQ(stored("grid40"), 7);
    const std::string spare_key = std::string(1, kElementLetters[static_cast<std::size_t>(c.element - 1)]) +
                                  "tower" + std::to_string(c.tier) + "p";
    if (!std::isnan(c.spare)) {
      EXPECT_EQ(stored(spare_key), state.tower(code).p);
    }

    // The cell shows its new tower from the next frame.
    t.steps(1);
    EXPECT_EQ(t->first("gridobj12")->image_index, c.placed ? c.tier : 0);
  }
}

TEST_F(Picker, APickerStaysOnItsCellSoTheNextPressIsRefused) {
  enter("gridroom");
  open_picker();
  state.tower(24).obtained = 1;
  state.tower(24).p = 2;
  state.spaceuse = 3;
  u().gridno = 12;
  u().elementselect = 3;
  tap_button(4);
  EXPECT_EQ(state.grid(12), 24);
  EXPECT_EQ(state.spaceuse, 7);
  tap_button(4);
  tap_button(1);
  EXPECT_EQ(u().finfotext, "Not enough space or invalid.");
  EXPECT_EQ(state.spaceuse, 7);
  EXPECT_EQ(state.tower(24).p, 1);
  EXPECT_EQ(state.grid(12), 24);
  EXPECT_EQ(u().gridno, 12);
  EXPECT_EQ(t->count("towericonbtnobj"), 10) << "the picker stays open";
}

// Button 1 alone, and only at guidance step 0, points back to the main page first; in the grid
// room the placement's message then takes the shared line.
TEST_F(Picker, TheFirstRunHintOfButtonOne) {
  struct Case {
    const char* room;
    int tier;
    double step;
    bool pointer;
    const char* message;
  };
  const Case cases[] = {
      {"gridroom", 1, 0, true, "Space used 1 / 10"},
      {"farmroom", 1, 0, true, "Build more & back to mainpage."},
      {"gridroom", 1, 1, false, "Space used 1 / 10"},
      {"farmroom", 1, 3, false, ""},
      {"farmroom", 2, 0, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.room) + " button " + std::to_string(c.tier) + " step " + std::to_string(c.step));
    fresh_save();
    state.newtutorial = c.step;
    enter(c.room);
    open_picker();
    state.tower(1).obtained = 1;
    state.tower(1).p = 1;
    u().gridno = 5;
    t->destroy_all("object_finger");
    u().finfotext.clear();
    tap_button(c.tier);
    EXPECT_EQ(u().finfotext, c.message);
    ASSERT_EQ(t->count("object_finger"), c.pointer ? 1 : 0);
    if (c.pointer) {
      EXPECT_EQ(t->first("object_finger")->x, 68);
      EXPECT_EQ(t->first("object_finger")->y, t->view().top + 399);  // in the view
    }
  }
}

// The lock check, when made and after each tab release: the lock over kinds never obtained,
// nothing over obtained ones.
TEST_F(Picker, LocksFollowTheSelectedElement) {
  enter("farmroom");
  state.tower(tower_code(1, 1)).obtained = 1;
  state.tower(tower_code(1, 7)).obtained = 2;
  state.tower(tower_code(4, 3)).obtained = 1;
  state.tower(tower_code(4, 10)).obtained = kNaN;  // a damaged count is no tower
  open_picker();
  const auto expect_locks = [&](std::set<int> unlocked) {
    for (int k = 1; k <= kTowerTiers; ++k) {
      SCOPED_TRACE(k);
      const bool open = unlocked.contains(k);
      EXPECT_EQ(button(k).visible, !open);
      EXPECT_EQ(button(k).image_index, open ? towericonbtnobj::kHighlightFrame : towericonbtnobj::kLockFrame);
      EXPECT_EQ(button(k).image_speed, 0);
    }
  };
  expect_locks({1, 7});
  tap_tab(4);
  t.steps(1);  // the lock check runs the frame after the release
  expect_locks({3});
  tap_tab(2);
  t.steps(1);
  expect_locks({});
}

TEST_F(Picker, HiddenButtonsAndTabsTakeTaps) {
  enter("gridroom");
  state.tower(tower_code(6, 2)).obtained = 1;
  state.tower(tower_code(6, 2)).p = 1;
  u().gridno = 30;
  open_picker();
  ASSERT_FALSE(tab(6).visible);
  tap_tab(6);
  t.steps(1);
  EXPECT_EQ(u().elementselect, 6);
  ASSERT_FALSE(button(2).visible);
  press_button(2);
  EXPECT_EQ(state.grid(30), tower_code(6, 2));
}

// The farm's selection, press after press: the highlight, the big pictures and `towertype`.
TEST_F(Picker, FarmSelectionStates) {
  enter("farmroom");
  for (int k : {1, 2, 4}) state.tower(tower_code(1, k)).obtained = 1;  // fire tier 4 has no spare copy
  state.tower(tower_code(1, 1)).p = 1;
  state.tower(tower_code(1, 2)).p = 3;
  open_picker();
  struct Step {
    const char* what;
    int tier;
    double towertype;
    int highlighted;  // 0: none
    int pictures;
  };
  const Step steps[] = {
      {"an obtained kind", 2, 2, 2, 1},
      {"a locked kind keeps the selection", 3, 2, 2, 1},
      {"obtained without a spare copy", 4, 4, 4, 2},
      {"another kind moves the highlight", 1, 1, 1, 3},
      {"the selected kind again", 1, 1, 1, 4},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    u().currenttoweroption = 3;
    tap_button(s.tier);
    EXPECT_EQ(u().towertype, s.towertype);
    EXPECT_EQ(u().currenttoweroption, 0);
    EXPECT_EQ(t->count("towertypeobj"), s.pictures);
    for (int k = 1; k <= kTowerTiers; ++k) {
      SCOPED_TRACE(k);
      const bool locked = k == 3 || k > 4;
      EXPECT_EQ(button(k).visible, locked || k == s.highlighted);
    }
    for (Object* p : t->all("towertypeobj")) {
      EXPECT_EQ(p->x, 225);
      EXPECT_EQ(p->y, 276);
      EXPECT_EQ(p->image_index, s.towertype - 1);
    }
    EXPECT_EQ(drawn_at(40, 170), u().towername) << "the kind's name beside its picture";
    EXPECT_NE(u().towername, "");
  }
  EXPECT_EQ(state.tower(tower_code(1, 4)).p, 0) << "a selection spends nothing";
  // Every press saves in the farm too, the grid as it stands.
  t->store().sync();
  EXPECT_EQ(stored("grid1"), 0);
  EXPECT_EQ(stored("ftower2p"), 3);
  EXPECT_EQ(stored("ftower3p"), 0);

  // A tab's release ends the selection; the highlight goes with the next frame's lock check.
  press(tab_x(1), kTabMidY);
  t->push_event({InputEvent::Type::release, tab_x(1), kTabMidY, 0});
  t->step();
  EXPECT_EQ(u().towertype, 0);
  EXPECT_EQ(t->count("towertypeobj"), 0);
  EXPECT_TRUE(button(1).visible) << "until the lock check of the next frame";
  t->step();
  EXPECT_FALSE(button(1).visible);
  EXPECT_EQ(drawn_at(40, 170), "(none)");
}

// A yes/no question open in the farm closes unanswered once a press or a release changes the
// kind or the tab.
TEST_F(Picker, AFarmQuestionClosesWhenTheSelectionChanges) {
  struct Case {
    const char* what;
    bool tab;
    int tier;
    double option;
    bool closes;
  };
  const Case cases[] = {
      {"a press on the selected kind with a tab chosen", false, 2, 3, true},
      {"a press on another kind", false, 1, 0, true},
      {"a press on a locked kind with no tab chosen", false, 5, 0, false},
      {"a tab's release", true, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    enter("farmroom");
    state.tower(1).obtained = 1;
    state.tower(2).obtained = 1;
    open_picker();
    tap_button(2);
    u().currenttoweroption = c.option;
    t->create<dialogobj>(0, 0);
    ASSERT_EQ(t->count("dialogobj"), 1);
    if (c.tab) {
      tap_tab(3);
    } else {
      tap_button(c.tier);
    }
    t.steps(1);
    EXPECT_EQ(t->count("dialogobj"), c.closes ? 0 : 1);
    EXPECT_EQ(t->count("yesobj"), c.closes ? 0 : 1);
  }
}

TEST_F(Picker, EveryPressClearsTheCrystalSubview) {
  for (const char* room : {"farmroom", "gridroom"}) {
    SCOPED_TRACE(room);
    enter(room);
    open_picker();
    u().gridno = 3;
    put_crystal_subview();
    press_button(9);  // locked: nothing else happens
    EXPECT_EQ(crystal_subview_count(), 0);
    press_button(9);  // with none there
    EXPECT_EQ(crystal_subview_count(), 0);
  }
}

}  // namespace
}  // namespace fg
