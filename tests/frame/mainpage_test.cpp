// The main page run through the real rooms table: the calendar's formulas and drag band, the
// world lines, the saves of "level", the first-run guidance, the room buttons and the set-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/mainpage.hpp"
#include "frame/mainpage_calendar.hpp"
#include "frame/world_table.hpp"
#include "game/game.hpp"
#include "platform/headless/recording_canvas.hpp"
#include "platform/world.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

class MainPage : public ::testing::Test {
 protected:
  MainPage() { register_game(t.world(), state); }

  void put(std::string_view key, double value) { t.put(key, value); }
  std::optional<double> stored(std::string_view key) { return t.stored(key); }
  // Enters the main page (the game starts there the first time) and runs its first frame, in
  // which the latest day is selected.
  void open(double latestlevel, double newtutorial = 3) {
    put("latestlevel", latestlevel);
    put("newtutorial", newtutorial);
    if (t->room_name().empty()) {
      t->start("mainpage");
    } else {
      t->goto_room("mainpage");
      t.steps(1);
    }
    t.steps(1);
  }
  Object& marker() { return *t->first("checkptbtn"); }
  void finger(InputEvent::Type type, double x, double y) {
    t->push_event({type, x, y, 0});
    t.steps(1);
  }
  // The texts of one frame drawn now, by where they stand.
  std::vector<DrawnText> drawn() {
    RecordingCanvas canvas;
    t->draw(canvas);
    return canvas.texts();
  }
  std::string text_at(double x, double y) {
    for (const DrawnText& d : drawn()) {
      if (d.x == x && d.y == y) return d.text;
    }
    return "(none)";
  }

  GameState state;
  testing::TestWorld t;
};

TEST(Calendar, MarkerFormulasAgreeForEveryDay) {
  struct Case { double day, x; };
  for (const Case c : {Case{1, 40}, Case{2, 47}, Case{10, 105}, Case{37, 299}, Case{100, 753},
                       Case{101, 760}}) {
    SCOPED_TRACE(c.day);
    EXPECT_EQ(marker_x(c.day), c.x);
  }
  for (int day = 1; day <= 101; ++day) {
    SCOPED_TRACE(day);
    EXPECT_EQ(marker_day(marker_x(day)), day);
    // Stepping by 7.2 from a day's place lands on the next and the day before.
    EXPECT_EQ(marker_day(marker_x(day) + kMarkerStep), day + 1);
    EXPECT_EQ(marker_day(marker_x(day) - kMarkerStep), day - 1);
  }
}

TEST_F(MainPage, OpensOnTheLatestDayWithItsWorld) {
  struct Case {
    double latest;
    std::string day, name, line;
    int background;
  };
  const Case cases[] = {
      {1, "DAY#1", "Babies Town", "Element: None            DEF: 0%", 1},
      {9, "DAY#9", "Babies Town", "Element: None            DEF: 0%", 1},
      {37, "DAY#37", "Elf Alfheimr", "Element: Earth           DEF: 30%", 14},
      {63, "DAY#63", "Ancient", "Element: Dark            DEF: 60%", 17},
      {95, "DAY#95", "ByoGod Celestial", "Element: Ice            DEF: 40%", 20},
      {99, "DAY#99", "ByoGod Celestial", "Element: Legend       DEF: 80%", 20},
      {100, "DAY#100", "ByoGod Celestial", "Element: Legend       DEF: 90%", 20},
      // The campaign won: day 101 has nothing to play, so the calendar stops at 100.
      {101, "DAY#100", "ByoGod Celestial", "Element: Legend       DEF: 90%", 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.latest);
    put("level", 5);  // the day chosen last time is not kept
    open(c.latest);
    EXPECT_EQ(text_at(184, 120), c.day);
    EXPECT_EQ(text_at(184, 71), c.name);
    EXPECT_EQ(text_at(184, 280), c.line);
    EXPECT_EQ(t->background(), c.background);
    EXPECT_EQ(marker().x, marker_x(std::min(c.latest, 100.0)));
    EXPECT_EQ(stored("level"), 5) << "selecting the latest day saves nothing";
  }
}

TEST(WorldTable, LastWorldShowsTheLinesOfTheOthersInTurn) {
  EXPECT_EQ(world_row(101).name, "ByoGod Celestial");
  EXPECT_TRUE(world_line(101).empty());
  EXPECT_EQ(world_line(91), kWorldRows[0].element_line);
  EXPECT_EQ(world_line(98), kWorldRows[7].element_line);
}

TEST_F(MainPage, TheBandMovesTheMarkerOnlyStrictlyInsideAndWithinItsBounds) {
  open(37);
  ASSERT_EQ(marker().x, 299);
  finger(InputEvent::Type::press, 100, 400);
  EXPECT_EQ(marker().x, 299) << "y 400 is outside the band";
  finger(InputEvent::Type::move, 100, 450);
  EXPECT_EQ(marker().x, 299) << "y 450 is outside the band";
  EXPECT_EQ(state.level, 37);
  // Before the first release of a visit a touch anywhere on the bar moves the marker.
  finger(InputEvent::Type::move, 100, 401);
  EXPECT_EQ(marker().x, 100);
  EXPECT_EQ(state.level, 9);
  EXPECT_EQ(t->background(), 1);
  finger(InputEvent::Type::move, 790, 425);
  EXPECT_EQ(marker().x, 299) << "the right bound is the latest day's place";
  EXPECT_EQ(state.level, 37);
  finger(InputEvent::Type::move, 2, 449);
  EXPECT_EQ(marker().x, 40);
  EXPECT_EQ(state.level, 1);
}

TEST_F(MainPage, AReleaseAnywhereSavesTheDayAndEndsTheDrag) {
  open(37);
  finger(InputEvent::Type::press, 150, 425);
  EXPECT_EQ(state.level, 16);
  EXPECT_EQ(stored("level"), std::nullopt);
  finger(InputEvent::Type::release, 150, 300);
  EXPECT_EQ(stored("level"), 16);
  // Now only a press on the marker lets it follow the finger.
  finger(InputEvent::Type::press, 250, 425);
  EXPECT_EQ(marker().x, 150);
  finger(InputEvent::Type::release, 250, 425);
  finger(InputEvent::Type::press, 150, 425);
  finger(InputEvent::Type::move, 250, 425);
  EXPECT_EQ(marker().x, 250);
  EXPECT_EQ(state.level, 30);
}

TEST_F(MainPage, PrevAndNextStepOneDayAndSaveIt) {
  open(37);
  Object& prev = *t->first("mainleftbtnobj");
  Object& next = *t->first("mainrightbtnobj");
  t.tap(next.x, next.y);
  EXPECT_EQ(state.level, 37) << "next at the latest day changes nothing";
  t.tap(prev.x, prev.y);
  EXPECT_EQ(state.level, 36);
  EXPECT_EQ(stored("level"), 36);
  EXPECT_EQ(marker().x, 299 - kMarkerStep);
  EXPECT_TRUE(prev.visible) << "the button shows for three frames";
  EXPECT_DOUBLE_EQ(prev.image_alpha, 0.5);
  t.steps(3);
  EXPECT_FALSE(prev.visible);
  for (int i = 0; i < 5; ++i) t.tap(prev.x, prev.y);
  EXPECT_EQ(state.level, 31);
  EXPECT_EQ(t->background(), 14);
  t.tap(prev.x, prev.y);
  EXPECT_EQ(state.level, 30);
  EXPECT_EQ(stored("level"), 30);
  EXPECT_EQ(t->background(), 3) << "the background follows the day's world";
  t.tap(next.x, next.y);
  EXPECT_EQ(stored("level"), 31);
  EXPECT_EQ(text_at(184, 120), "DAY#31");
}

TEST_F(MainPage, PrevAtDayOneChangesNothing) {
  open(1);
  Object& prev = *t->first("mainleftbtnobj");
  t.tap(prev.x, prev.y);
  EXPECT_EQ(state.level, 1);
  EXPECT_EQ(marker().x, 40);
}

// Stepping by 7.2 from day 2's place (47) gives 39.8 and then 47.2, both outside the drag
// bounds 40 .. 47; the marker is kept inside them, so it can still be dragged.
TEST_F(MainPage, AfterPrevAndNextTheMarkerCanStillBeDragged) {
  open(2);
  Object& prev = *t->first("mainleftbtnobj");
  Object& next = *t->first("mainrightbtnobj");
  t.tap(prev.x, prev.y);
  EXPECT_EQ(state.level, 1);
  EXPECT_EQ(marker().x, 40);
  finger(InputEvent::Type::press, 40, 425);
  finger(InputEvent::Type::move, 47, 425);
  EXPECT_EQ(state.level, 2);
  finger(InputEvent::Type::release, 47, 425);
  t.tap(prev.x, prev.y);
  t.tap(next.x, next.y);
  EXPECT_EQ(marker().x, 47);
  finger(InputEvent::Type::press, 47, 425);
  finger(InputEvent::Type::move, 40, 425);
  EXPECT_EQ(state.level, 1);
}

TEST_F(MainPage, FirstRunGuidance) {
  // Step 0: the pointer on the farm button and its message; nothing saved.
  open(1, 0);
  EXPECT_EQ(state.unsaved.finfotext, kGoToFarm);
  EXPECT_EQ(t->count("ftextbox"), 1);
  ASSERT_EQ(t->count("object_finger"), 1);
  EXPECT_EQ(t->first("object_finger")->x, 630);
  EXPECT_EQ(t->first("object_finger")->y, 280);
  EXPECT_EQ(text_at(400, 195), kGoToFarm);
  EXPECT_EQ(stored("newtutorial"), 0);

  // Step 2 (back from the farm): the pointer on the battle button, step 3 saved once.
  put("newtutorial", 2);
  t->goto_room("mainpage");
  t.steps(1);
  EXPECT_EQ(state.unsaved.finfotext, kTapOnStart);
  ASSERT_EQ(t->count("object_finger"), 1);
  EXPECT_EQ(t->first("object_finger")->y, 90);
  EXPECT_EQ(stored("newtutorial"), 3);
  EXPECT_EQ(state.newtutorial, 3);

  t->goto_room("mainpage");
  t.steps(1);
  EXPECT_EQ(t->count("object_finger"), 0);
  EXPECT_EQ(t->count("ftextbox"), 0);
  EXPECT_EQ(state.unsaved.finfotext, "");
}

TEST_F(MainPage, RoomButtonsFadeOutUnderTheirGuidanceGates) {
  struct Case {
    const char* button;
    double newtutorial;
    const char* room;  // where the player stands 20 frames after the release
  };
  const Case cases[] = {
      {"mainbigselectbtn", 0, "mainpage"}, {"mainbigselectbtn", 1, "stage1"},
      // Step 2 becomes 3 as the page opens, so the spin button is shut only up to step 1.
      {"mainspinbtnobj", 1, "mainpage"},   {"mainspinbtnobj", 3, "room3"},
      {"mainwikibtnobj", 0, "wikiroom"},   {"mainfarmbtnobj", 0, "farmroom"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " at step " + std::to_string(c.newtutorial));
    put("duntype", 4);
    put("dunlevel", 6);
    open(5, c.newtutorial);
    const Object& b = *t->first(c.button);
    t->push_event({InputEvent::Type::press, b.x, b.y, 0});
    t.steps(1);
    t->push_event({InputEvent::Type::release, b.x, b.y, 0});
    t.steps(1);
    const bool leaves = std::string_view(c.room) != "mainpage";
    EXPECT_EQ(t->count("darkonobj"), leaves ? 1 : 0);
    EXPECT_EQ(b.visible, leaves);
    t.steps(19);
    EXPECT_EQ(t->room_name(), "mainpage");
    t.steps(1);
    EXPECT_EQ(t->room_name(), c.room);
    if (std::string_view(c.button) == "mainbigselectbtn") {
      // A campaign day, saved on every tap, also while the button leads nowhere.
      EXPECT_EQ(stored("duntype"), 0);
      EXPECT_EQ(stored("dunlevel"), 0);
    } else {
      EXPECT_EQ(stored("duntype"), 4);
    }
  }
}

TEST_F(MainPage, EveryVisitLoadsTheStateOverItsDefaults) {
  struct Case { double firesheep, firedmg, firesize, firetime, fireulti; };
  const Case cases[] = {{0, 500, 1, 200, 0}, {1, 500, 1, 200, 0}, {2, 400, 1, 200, 0},
                        {3, 400, 1, 300, 0}, {4, 300, 2, 300, 0}, {5, 200, 3, 400, 1},
                        {9, 200, 3, 400, 1}};
  // The visits below come after the game start, whose first-run gift reads the wallet again.
  put("firstrunevent2", 1);
  open(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firesheep);
    put("firesheep", c.firesheep);
    state.unsaved.fire = {.firedmg = 1, .firesize = 1, .firetime = 1, .fireulti = 1};
    state.unsaved.shot.addelement = 1;
    state.unsaved.mobtype = 30;
    state.unsaved.ginfotext = "old";
    state.gold = 77;
    open(5);
    EXPECT_EQ(state.unsaved.fire.firedmg, c.firedmg);
    EXPECT_EQ(state.unsaved.fire.firesize, c.firesize);
    EXPECT_EQ(state.unsaved.fire.firetime, c.firetime);
    EXPECT_EQ(state.unsaved.fire.fireulti, c.fireulti);
    EXPECT_EQ(state.unsaved.shot.addelement, 0);
    EXPECT_EQ(state.unsaved.mobtype, 1);
    EXPECT_EQ(state.unsaved.ginfotext, "");
    EXPECT_EQ(state.gold, 100) << "nothing stored: the default";
    EXPECT_EQ(state.mainlife, 20);
    EXPECT_FALSE(t->double_tap());
    EXPECT_EQ(t->count("darkoffobj"), 1);
  }
}

TEST_F(MainPage, TheEnergyTimerIsCreatedOncePerRun) {
  open(5);
  EXPECT_EQ(t->count("timeenergy_obj"), 1);
  EXPECT_EQ(t->count("object_event"), 1);
  t->goto_room("farmroom");
  t.steps(1);
  t->goto_room("mainpage");
  t.steps(1);
  EXPECT_EQ(t->count("timeenergy_obj"), 1);
}

// Stands for an open dialog in these tests.
class open_dialog final : public Object {
 public:
  explicit open_dialog(World& w) : Object(w, "settingdialogobi") {}
};

TEST_F(MainPage, BackKeyAsksToLeaveUnlessADialogIsOpen) {
  open(5);
  t->create<open_dialog>(0, 0);
  state.unsaved.dinfotext = "#Sound Off?";
  t->push_event({InputEvent::Type::back, 0, 0, 0});
  t.steps(1);
  EXPECT_FALSE(t->quit_requested());
  EXPECT_EQ(text_at(400, 140), "#Sound Off?") << "the open dialog's question is drawn";
  t->first("settingdialogobi")->destroy();
  t.steps(1);
  EXPECT_EQ(text_at(400, 140), "(none)");
  state.unsaved.yesnofunction = 5;
  t->push_event({InputEvent::Type::back, 0, 0, 0});
  t.steps(1);
  EXPECT_EQ(state.unsaved.yesnofunction, 0);
  EXPECT_EQ(state.unsaved.dinfotext, kExitQuestion);
  t->push_event({InputEvent::Type::back, 0, 0, 0});
  t.steps(1);
  EXPECT_LE(t->count("dialogobj"), 1) << "a second press asks nothing more";
}

}  // namespace
}  // namespace fg
