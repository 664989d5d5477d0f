// The farm controller: its defaults and load, the rooms' first-run hints, the refresh requests
// and the status bar.
#include <vector>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "farm/farmcontrol.hpp"
#include "farm/farminfoobj.hpp"
#include "farm_fixture.hpp"
#include "frame/messages.hpp"

namespace fg {
namespace {

using testing::FarmRooms;

TEST_F(FarmRooms, AFirstVisitStartsFromTheDefaults) {
  enter("farmroom");
  EXPECT_EQ(state.gold, 100);
  EXPECT_EQ(state.firestone, 3);
  EXPECT_EQ(state.yellowstone, 0);
  EXPECT_EQ(state.greenstone, 0);
  EXPECT_EQ(state.whiteclover, 10);
  EXPECT_EQ(state.oreo(1), 30);
  EXPECT_EQ(state.oreo(2), 0);
  EXPECT_EQ(state.crystaltownlv, 1);
  for (int k = 1; k <= kCrystalKinds; ++k) EXPECT_EQ(state.crystal(k), 0);
  for (int code = 1; code <= kTowerKinds; ++code) {
    SCOPED_TRACE(code);
    EXPECT_EQ(state.tower(code).obtained, 0);
    EXPECT_EQ(state.tower(code).p, 0);
    EXPECT_EQ(state.tower(code).lvlimit, 1);
  }
  EXPECT_EQ(t->count("farminfoobj"), 1);
  EXPECT_EQ(t->count("darkoffobj"), 1);
}

TEST_F(FarmRooms, ASaveWithSomeKeysReplacesOnlyThoseDefaults) {
  put("gold", 5000);
  put("ltower10", 3);
  put("dtower4p", 2);
  put("gtower7lvlimit", 4);
  put("crystal15", 6);
  put("crystaltownlv", 9);
  put("greenstone", 8);
  enter("farmroom");
  EXPECT_EQ(state.gold, 5000);
  EXPECT_EQ(state.oreo(1), 30);
  EXPECT_EQ(state.tower(60).obtained, 3);
  EXPECT_EQ(state.tower(34).p, 2);
  EXPECT_EQ(state.tower(47).lvlimit, 4);
  EXPECT_EQ(state.crystal(15), 6);
  EXPECT_EQ(state.crystaltownlv, 9);
  EXPECT_EQ(state.greenstone, 8);
}

TEST_F(FarmRooms, ThePanelStateOfAnEarlierVisitIsReset) {
  u().menuopen = 1;
  u().towertype = 12;
  u().currenttoweroption = 3;
  u().crytalbtnon = 1;
  u().crystaltype = 4;
  u().elementselect = 5;
  u().running = 1;
  u().towername = "old";
  u().crystalname = "old";
  u().essname = "old";
  u().upgradematerial = "old";
  for (const char* room : {"farmroom", "gridroom"}) {
    SCOPED_TRACE(room);
    enter(room);
    EXPECT_EQ(u().menuopen, 0);
    EXPECT_EQ(u().towertype, 0);
    EXPECT_EQ(u().currenttoweroption, 0);
    EXPECT_EQ(u().crytalbtnon, 0);
    EXPECT_EQ(u().crystaltype, 0);
    EXPECT_EQ(u().elementselect, 1);
    EXPECT_EQ(u().running, 0);
    EXPECT_EQ(u().towername, "");
    EXPECT_EQ(u().crystalname, "");
    EXPECT_EQ(u().essname, "");
    EXPECT_EQ(u().upgradematerial, "");
  }
}

TEST(FarmHints, OneRowPerStepAndRoom) {
  struct Case {
    double step;
    const char* room;
    const char* message;  // null: none
    double x, y;
  };
  const Case cases[] = {
      {0, "farmroom", "Summon Some Towers.", 289, 304},
      {0, "gridroom", "Tap on the grid.", 396, 446},  // on the grid's top edge
      {1, "farmroom", "Back to Menu once ready.", 75, 396},
      {1, "gridroom", "Back to Menu once ready.", 75, 396},
      {2, "farmroom", nullptr, 0, 0},
      {3, "gridroom", nullptr, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    const FarmHintRow* row = farm_hint(c.step, c.room);
    if (c.message == nullptr) {
      EXPECT_EQ(row, nullptr);
      continue;
    }
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->message, c.message);
    EXPECT_EQ(row->x, c.x);
    EXPECT_EQ(row->y, c.y);
  }
}

TEST_F(FarmRooms, TheRoomShowsItsHintWithPointerAndMessageBox) {
  put("newtutorial", 1);
  state.newtutorial = 1;  // the main page has loaded it
  enter("gridroom");
  EXPECT_EQ(u().finfotext, "Back to Menu once ready.");
  ASSERT_EQ(t->count("object_finger"), 1);
  EXPECT_EQ(t->first("object_finger")->x, 75);
  EXPECT_EQ(t->count("ftextbox"), 1);
  EXPECT_EQ(drawn_at(400, t->view().top + 195), "Back to Menu once ready.");
  state.newtutorial = 2;
  enter("farmroom");
  EXPECT_EQ(u().finfotext, "");
  EXPECT_EQ(t->count("object_finger"), 0);
}

// A first-run pointer in the farm points through the open panel, the status bar or the back
// button at what it means: nothing that stands where its tip touches draws over it, but the
// message it goes with does.
TEST_F(FarmRooms, GuidancePointersStandOverThePanelsTheyPointThrough) {
  struct Case {
    const char* what;
    std::function<void()> bring_up;
  };
  const Case cases[] = {
      {"the summon panel's gold button", [&] { release_on("summonbtnobj"); }},
      {"the tower panel's way back", [&] {
         state.tower(1).obtained = 1;
         release_on("towerinfobtnobj");
         t.steps(1);
         t->first("towericonbtnobj1")->on_press();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    state.newtutorial = 0;
    enter("farmroom");
    c.bring_up();
    t.steps(2);
    ASSERT_EQ(t->count("object_finger"), 1);
    const Object& pointer = *t->first("object_finger");
    // Whether o's picture covers the point just above the pointer's tip.
    const auto covers_tip = [&](const Object& o) {
      if (o.sprite_index == kNone) return false;
      const PictureDef& d = t->catalog().picture_def(o.sprite_index);
      const double left = o.x - d.origin_x * o.image_xscale, top = o.y - d.origin_y * o.image_yscale;
      const double px = pointer.x, py = pointer.y - 5;
      return px >= left && px < left + d.width * o.image_xscale && py >= top &&
             py < top + d.height * o.image_yscale;
    };
    std::set<const Object*> under;
    for (const std::string& kind : t->kinds().names()) {
      t->each(kind, [&](Object& o) {
        if (&o == &pointer || !o.visible || !covers_tip(o)) return;
        if (!under.insert(&o).second) return;
        SCOPED_TRACE(o.kind());
        EXPECT_GT(o.depth, pointer.depth);
      });
    }
    EXPECT_FALSE(under.empty());  // it does stand on something
    EXPECT_LT(t->first("ftextbox")->depth, pointer.depth);
  }
}

TEST_F(FarmRooms, RefreshRequestsActNextFrameOnTheValuesThen) {
  enter("farmroom");
  t.steps(1);  // the controller's own request: nothing selected, empty texts
  EXPECT_EQ(u().towername, "");
  // Two requests, then the values change in the same handler.
  request_farm_refresh(t.world(), farmcontrol::tower_texts);
  request_farm_refresh(t.world(), farmcontrol::tower_texts);
  u().towertype = 5;
  u().crystalname = "stale";
  EXPECT_EQ(u().towername, "") << "not before the next frame";
  t.steps(1);
  EXPECT_EQ(u().towername, "Heat Booster Lv.1 / 10#Rarity: Grade 3");
  EXPECT_EQ(u().crystalname, "") << "the crystal half is emptied first";
  // Without a request the texts stay as they are.
  u().towertype = 0;
  t.steps(1);
  EXPECT_EQ(u().towername, "Heat Booster Lv.1 / 10#Rarity: Grade 3");
}

TEST_F(FarmRooms, TheMaterialTextsEmptyWhileNoOptionTabIsChosen) {
  enter("gridroom");
  u().upgradematerial = "Iron Ore";
  u().costupgradematerial = "50";
  t.steps(1);
  RecordingCanvas canvas;
  t->draw(canvas);
  EXPECT_EQ(u().upgradematerial, "");
  EXPECT_EQ(u().costupgradematerial, "");
}

TEST(FarmStatusBar, CountdownKeepsTwoDigitsOfSeconds) {
  EXPECT_EQ(energy_countdown_text(9, 5), "9 : 05");
  EXPECT_EQ(energy_countdown_text(9, 10), "9 : 10");
  EXPECT_EQ(energy_countdown_text(0, 0), "0 : 00");
  EXPECT_EQ(energy_countdown_text(10, 59), "10 : 59");
}

TEST_F(FarmRooms, StatusBarShowsTheSevenValuesAtHalfOpacityWhileAPanelIsOpen) {
  put("gold", 1234);
  put("whiteclover", 56);
  put("spacemax", 12);
  enter("farmroom");
  state.playerlevel = 3;
  state.playerexp = 4;
  state.playerexpmax = 15;
  state.playerenergy = 2;
  state.playerenergymax = 7;
  u().drawmin = 9;
  u().drawsec = 5;
  t.steps(1);
  EXPECT_EQ(drawn_at(50, 445), "3");
  EXPECT_EQ(drawn_at(325, 423), "4 / 15");
  EXPECT_EQ(drawn_at(325, 453), "0 / 12");
  EXPECT_EQ(drawn_at(554, 423), "2 / 7");
  EXPECT_EQ(drawn_at(554, 453), "9 : 05");
  EXPECT_EQ(drawn_at(786, 423), "1234");
  EXPECT_EQ(drawn_at(786, 453), "56");
  EXPECT_EQ(alpha_at(786, 423), 1);
  const double back_y = t->first("farmbackobj")->y;
  release_on("elementcorrelationbtnobj");
  t.steps(1);
  EXPECT_EQ(alpha_at(786, 423), 0.5);
  EXPECT_EQ(t->first("farminfoobj")->image_alpha, 0.5);
  EXPECT_EQ(t->first("farmbackobj")->y, back_y + 70);
  // Lowered onto the bar (which starts 400 down, under the level "3" at 445), the back button
  // draws over it.
  EXPECT_GT(t->first("farmbackobj")->y, 400);
  EXPECT_LT(t->first("farmbackobj")->depth, t->first("farminfoobj")->depth);
  release_on("farmbackobj");
  t.steps(1);
  EXPECT_EQ(alpha_at(786, 423), 1);
  EXPECT_EQ(t->first("farmbackobj")->y, back_y);
}

TEST_F(FarmRooms, InTheGridRoomTheBarAndTheBackButtonFollowTheView) {
  enter("gridroom");
  t->view().top = 300;
  t.steps(1);
  EXPECT_EQ(t->first("farminfoobj")->y, 300);
  EXPECT_EQ(t->first("gridback_obj")->y, 700);
  EXPECT_EQ(drawn_at(786, 723), "100");
}

// The message line stays readable over an open panel: its box draws over every part of the
// panel and under the controller that writes its text on it.
TEST_F(FarmRooms, TheMessageBoxStandsOverAnOpenPanelAndUnderItsText) {
  struct Case {
    const char* opener;
    std::vector<const char*> parts;
  };
  const std::vector<Case> cases = {
      {"summonbtnobj", {"summontowerinfoobj", "summongoldbtn", "summoncloverbtn"}},
      {"towerinfobtnobj",
       {"towerinfobj", "towericonshowobj", "elementselectobj1", "towericonbtnobj1", "towerupgradeslotobj",
        "upgradenowbtnobj"}},
      {"essbtnobj", {"essbgobj", "essitemobj", "esslistobj"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opener);
    enter("farmroom");
    release_on(c.opener);
    t.steps(2);
    // A message shown by a tap while the panel is open, as the guidance does.
    show_finfo(t.world(), "Summon Towers with Gold.");
    t.steps(1);
    ASSERT_GE(t->count("ftextbox"), 2);  // the room's hint, maybe the panel's, and this one
    const double control = t->first("farmcontrol")->depth;
    for (const Object* box : t->all("ftextbox")) {
      EXPECT_GT(box->depth, control);
      for (const char* part : c.parts) {
        SCOPED_TRACE(part);
        ASSERT_TRUE(t->exists(part));
        for (const Object* o : t->all(part)) EXPECT_LT(box->depth, o->depth);
      }
    }
  }
}

}  // namespace
}  // namespace fg
