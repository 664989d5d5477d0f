// The farm's buttons: the room buttons and their fade-out, the vortex button's refusal, the
// element chart and the Fusion Facility's opener, and the two back buttons.
#include <gtest/gtest.h>

#include <string>

#include "clouds/tower_hit.hpp"
#include "farm/farm_buttons.hpp"
#include "farm_fixture.hpp"
#include "platform/headless/recording_canvas.hpp"

namespace fg {
namespace {

using testing::FarmRooms;

// An object of a kind that holds the farm (a dialog, the rarity banner), with no behaviour.
class Stand final : public Object {
 public:
  Stand(World& w, const char* kind) : Object(w, kind) {}
};

TEST_F(FarmRooms, RoomButtonsLeaveThroughTheFadeOutOnce) {
  state.newtutorial = 3;
  for (const auto& [button, room] : {std::pair{"gridenterbtn", "gridroom"}, {"vortexenterbtn", "vortexroom"},
                                     {"wikifarmbtnobj", "wikiroom"}}) {
    SCOPED_TRACE(button);
    enter("farmroom");
    release_on(button);
    EXPECT_EQ(u().menuopen, 1);
    EXPECT_EQ(t->count("darkonobj"), 1);
    release_on(button);  // a second tap during the fade-out
    EXPECT_EQ(t->count("darkonobj"), 1);
    t.steps(19);
    EXPECT_EQ(t->room_name(), "farmroom");
    t.steps(2);
    EXPECT_EQ(t->room_name(), room);
  }
}

TEST_F(FarmRooms, RoomButtonsWaitForAnOpenPanel) {
  enter("farmroom");
  release_on("elementcorrelationbtnobj");
  release_on("gridenterbtn");
  EXPECT_EQ(t->count("darkonobj"), 0);
  release_on("crystalbtnobj");
  EXPECT_EQ(t->count("elementcorrelationobj"), 1);
}

// The chart a player opens says which element beats which: every factor of the advantage
// table stands in its row and column, with the elements named along both edges.
TEST_F(FarmRooms, TheElementChartWritesTheAdvantageTable) {
  enter("farmroom");
  release_on("elementcorrelationbtnobj");
  ASSERT_EQ(t->count("elementcorrelationobj"), 1);
  RecordingCanvas canvas;
  t->draw(canvas);
  const auto at = [&](double x, double y) {
    for (const DrawnText& d : canvas.texts()) {
      if (d.x == x && d.y == y) return d.text;
    }
    return std::string("(none)");
  };
  using Chart = elementcorrelationobj;
  EXPECT_EQ(at(Chart::column_x(0), Chart::kHeaderY), "None");
  EXPECT_EQ(at(Chart::column_x(6), Chart::kHeaderY), "Legend");
  EXPECT_EQ(at(Chart::kLabelX, Chart::row_y(1)), "Fire");
  EXPECT_EQ(at(Chart::kLabelX, Chart::row_y(6)), "Legend");
  for (int tower = 1; tower <= kElementCount; ++tower) {
    for (int cloud = 0; cloud <= kElementCount; ++cloud) {
      SCOPED_TRACE(::testing::Message() << "tower " << tower << " cloud " << cloud);
      EXPECT_EQ(at(Chart::column_x(cloud), Chart::row_y(tower)), Chart::factor_text(element_advantage(tower, cloud)));
    }
  }
  // A few as the player reads them.
  EXPECT_EQ(at(Chart::column_x(3), Chart::row_y(1)), "x1.5");  // fire beats earth
  EXPECT_EQ(at(Chart::column_x(1), Chart::row_y(3)), "x0.5");  // earth loses to fire
  EXPECT_EQ(at(Chart::column_x(6), Chart::row_y(6)), "x1");
  // Every word stands inside the chart's picture.
  const Box b = t->first("elementcorrelationobj")->bbox();
  for (const DrawnText& d : canvas.texts()) {
    if (d.y > b.bottom || d.y < b.top) continue;  // the status bar's own texts below it
    EXPECT_GT(d.x, b.left) << d.text;
    EXPECT_LT(d.x, b.right) << d.text;
  }
}

TEST_F(FarmRooms, TheVortexWaitsForTheGuidanceEvenWithAPanelOpen) {
  for (double step : {0.0, 1.0}) {
    state.newtutorial = step;
    enter("farmroom");
    release_on("elementcorrelationbtnobj");
    release_on("vortexenterbtn");
    EXPECT_EQ(u().finfotext, "Complete Tutorial First.");
    EXPECT_GE(t->count("ftextbox"), 1);
    EXPECT_EQ(t->count("darkonobj"), 0);
  }
}

// What the farm's back button does, by the state of the farm.
TEST_F(FarmRooms, BackButtonTable) {
  struct Case {
    const char* what;
    bool chart, rolling, dialog, banner;
    double step;
    const char* room;  // after the tap
    bool chart_after;
    double step_after;
    const char* message;
  };
  const Case cases[] = {
      {"no panel: to the main page", false, false, false, false, 3, "mainpage", false, 3, ""},
      {"a panel: closes it", true, false, false, false, 3, "farmroom", false, 3, ""},
      {"a summon rolls", true, true, false, false, 3, "farmroom", true, 3, ""},
      {"a dialog", false, false, true, false, 3, "farmroom", false, 3, ""},
      {"the rarity banner", true, false, false, true, 3, "farmroom", true, 3, ""},
      {"step 0 points at the grid", false, false, false, false, 0, "mainpage", false, 0, "Plan your Towers."},
      {"step 1 becomes 2 and leaves", false, false, false, false, 1, "mainpage", false, 2, ""},
      {"step 1 becomes 2 while rolling", true, true, false, false, 1, "farmroom", true, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    state.newtutorial = c.step;
    put("newtutorial", c.step);
    enter("farmroom");
    u().finfotext.clear();
    if (c.chart) release_on("elementcorrelationbtnobj");
    u().towertype = 12;
    u().currenttoweroption = 3;
    if (c.rolling) u().running = 1;
    if (c.dialog) t->create<Stand>(0, 0, "dialogobj");
    if (c.banner) t->create<Stand>(0, 0, "raretextobj");
    release_on("farmbackobj");
    EXPECT_EQ(state.newtutorial, c.step_after);
    EXPECT_EQ(stored("newtutorial"), c.step_after);
    if (*c.message != '\0') {
      EXPECT_EQ(u().finfotext, c.message);
    }
    t.steps(1);
    EXPECT_EQ(t->room_name(), c.room);
    if (t->room_name() == "farmroom") {
      EXPECT_EQ(t->count("elementcorrelationobj"), c.chart_after ? 1 : 0);
      EXPECT_EQ(u().menuopen, c.chart_after ? 1 : 0);
      EXPECT_EQ(u().currenttoweroption, c.chart && !c.chart_after ? 0 : 3);
      EXPECT_EQ(u().towertype, 12) << "the selection stays";
    }
  }
}

TEST_F(FarmRooms, TheBackKeyDoesWhatTheBackButtonDoes) {
  state.newtutorial = 3;
  enter("farmroom");
  release_on("elementcorrelationbtnobj");
  key_back();
  EXPECT_EQ(t->count("elementcorrelationobj"), 0);
  EXPECT_EQ(t->room_name(), "farmroom");
  key_back();
  t.steps(1);
  EXPECT_EQ(t->room_name(), "mainpage");
}

TEST_F(FarmRooms, TheGridBackButtonEndsTheGridStepAndReturnsToTheFarm) {
  enter("gridroom");
  u().menuopen = 1;  // the tower picker open
  release_on("gridback_obj");
  t.steps(1);
  EXPECT_EQ(t->room_name(), "farmroom");
  EXPECT_EQ(stored("newtutorial"), 1);
  EXPECT_EQ(u().menuopen, 0);
  EXPECT_EQ(u().finfotext, "Back to Menu once ready.");
  // Past step 0 it only leaves.
  state.newtutorial = 3;
  enter("gridroom");
  key_back();
  t.steps(1);
  EXPECT_EQ(t->room_name(), "farmroom");
  EXPECT_EQ(stored("newtutorial"), 1);
}

}  // namespace
}  // namespace fg
