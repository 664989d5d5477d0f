// The energy timer: the start-up catch-up by the stored stamp, the per-second count and its
// saves, the countdown, life across rooms, and which answers open the store page.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string_view>

#include "frame/game_state.hpp"
#include "frame/save_keys.hpp"
#include "frame/timeenergy_obj.hpp"
#include "platform/datetime.hpp"
#include "platform/world.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

// Drives one timer object in a headless test world whose clock and frames move only when a test
// asks. The timer reads its stored values when it is created, so a test calls `put` first, then
// `start`, then lets frames pass with `seconds` and compares `state` with the store. Wall time and
// counted time are separate inputs: the stored stamp feeds the catch-up at creation, while frames
// feed the per-second count and the countdown. Tests that need several independent start-ups build
// a fresh world for each case.
class EnergyTimer : public ::testing::Test {
 protected:
  EnergyTimer() {
    t->attach(state);
    // The second room exists only as somewhere to go for the room-change test; neither room places
    // any object of its own.
    for (std::string_view name : {"mainpage", "farmroom"}) {
      RoomDef room;
      room.name = std::string(name);
      t->add_room(room);
    }
    t->start("mainpage");
  }
  void put(std::string_view key, double value) { t.put(key, value); }
  std::optional<double> stored(std::string_view key) { return t.stored(key); }
  // The minus sign puts the stamp in the past; a negative argument gives a stamp in the future.
  double minutes_ago(double minutes) { return datetime_add_seconds(t.clock.now(), -60 * minutes); }
  timeenergy_obj& start() { return t->create<timeenergy_obj>(0, 0); }
  // The frame rate is read at the moment of the call, so after a rate change this can disagree
  // with a second that the timer has already begun.
  void seconds(int n) { t.steps(n * t->room_speed()); }

  testing::TestWorld t;
  GameState state;
};

// Stored count and elapsed time are added before whole tens of minutes become points. With 7
// minutes and 300 seconds that is 7 + 5 = 12 minutes: one point, 2 minutes left in `diffsave`, and
// 10 - 2 = 8 in `drawmin`. A clock set back 30 minutes takes no energy away, but the negative
// remainder passes through: 10 - (-30) = 40.
TEST_F(EnergyTimer, CatchUpAtStartUp) {
  struct Case {
    const char* what;
    std::optional<double> minutes_since_save;  // nullopt: nothing stored
    double mysec, energy, energymax;
    double energy_after, drawmin, diffsave;
  };
  const Case cases[] = {
      {"first start", std::nullopt, 0, 5, 5, 5, 10, 0},
      {"35 minutes later", 35, 0, 2, 5, 5, 5, 5},
      {"7 minutes later with 300 seconds counted", 7, 300, 2, 5, 3, 8, 2},
      {"a long time away stops at the cap", 60 * 24 * 3, 0, 1, 7, 7, 10, 0},
      {"clock set back half an hour", -30, 0, 2, 5, 2, 40, -30},
      {"stored energy above the cap", 0, 0, 9, 5, 5, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The start-up writes energy and stamp back to the store, so a shared world would carry one
    // case's results into the next.
    testing::TestWorld fresh;
    GameState s;
    fresh->attach(s);
    auto put_in = [&](std::string_view key, double value) {
      fresh.store().open("datacs.ini");
      fresh.store().write("Section", key, value);
      fresh.store().close();
    };
    // Without a stamp nothing else is written either, so the first case checks the defaults: 5
    // energy of 5 and a count of 0.
    if (c.minutes_since_save) {
      put_in("currentdatetimesave", datetime_add_seconds(fresh.clock.now(), -60 * *c.minutes_since_save));
      put_in("mysec", c.mysec);
      put_in("playerenergy", c.energy);
      put_in("playerenergymax", c.energymax);
    }
    fresh->create<timeenergy_obj>(0, 0);
    EXPECT_EQ(s.playerenergy, c.energy_after);
    EXPECT_EQ(s.playerenergymax, c.energymax);
    EXPECT_EQ(s.unsaved.drawmin, c.drawmin);
    EXPECT_EQ(s.unsaved.drawsec, 59);
    EXPECT_EQ(s.unsaved.diffsave, c.diffsave);
    EXPECT_EQ(s.mysec, c.mysec);  // the catch-up leaves the per-second count alone
    // The start-up saves the energy and a fresh stamp, and nothing of the count.
    EXPECT_EQ(fresh.store().peek("datacs.ini", "Section", "playerenergy"), c.energy_after);
    EXPECT_EQ(fresh.store().peek("datacs.ini", "Section", "currentdatetimesave"), fresh.clock.now());
  }
}

TEST_F(EnergyTimer, LoadsThePlayerValues) {
  put("playerlevel", 4);
  put("playerexp", 17);
  put("playerexpmax", 30);
  // A value that differs from the stored one proves that creation overwrites what the state
  // already held.
  state.playerlevel = 99;
  start();
  EXPECT_EQ(state.playerlevel, 4);
  EXPECT_EQ(state.playerexp, 17);
  EXPECT_EQ(state.playerexpmax, 30);
}

TEST_F(EnergyTimer, DamagedStampNeitherHangsNorBreaksTheCountdown) {
  // All three keys are written again on each pass because the previous start-up saved over the
  // stamp and the energy.
  for (double stamp : {-1e300, 1e300, -1e15}) {
    SCOPED_TRACE(stamp);
    put("currentdatetimesave", stamp);
    put("playerenergy", 1);
    put("playerenergymax", 5);
    start();
    EXPECT_GE(state.playerenergy, 1);
    EXPECT_LE(state.playerenergy, 5);
    EXPECT_TRUE(std::isfinite(state.unsaved.drawmin));
    EXPECT_TRUE(std::isfinite(state.unsaved.diffsave));
  }
}

TEST_F(EnergyTimer, CountedSecondsBringTheNextPoint) {
  // 7 minutes after the last save with 300 seconds counted: one point now, the next when the
  // count reaches 600.
  put("currentdatetimesave", minutes_ago(7));
  put("mysec", 300);
  put("playerenergy", 2);
  start();
  ASSERT_EQ(state.playerenergy, 3);
  seconds(299);
  EXPECT_EQ(state.mysec, 599);
  EXPECT_EQ(state.playerenergy, 3);
  seconds(1);
  EXPECT_EQ(state.mysec, 0);
  EXPECT_EQ(state.playerenergy, 4);
}

TEST_F(EnergyTimer, PointAtSixHundredIsSavedWithTheResetCount) {
  // 599 seconds are just under ten minutes, so the catch-up gives nothing and the point must come
  // from the count itself.
  put("mysec", 599);
  put("playerenergy", 4);
  start();
  ASSERT_EQ(state.playerenergy, 4);
  seconds(1);
  EXPECT_EQ(state.playerenergy, 5);
  // The store held 599 before, so a 0 here shows that the reset is written at once, although it
  // lies below the sixty seconds from which the running count is saved.
  EXPECT_EQ(stored("mysec"), 0);
  EXPECT_EQ(stored("playerenergy"), 5);
  // At the cap the next point is lost, and the count goes on.
  seconds(600);
  EXPECT_EQ(state.playerenergy, 5);
  EXPECT_EQ(state.mysec, 0);
}

TEST_F(EnergyTimer, LoadedCountPastSixHundredComesRound) {
  // 5000 seconds are 83 minutes of catch-up (8 points); the count itself is not cut back.
  put("mysec", 5000);
  put("playerenergy", 1);
  put("playerenergymax", 20);
  start();
  ASSERT_EQ(state.playerenergy, 9);
  // The count goes to 5001, which passes the limit once: it drops to 0 rather than to 5001 - 600,
  // and brings a single point.
  seconds(1);
  EXPECT_EQ(state.mysec, 0);
  EXPECT_EQ(state.playerenergy, 10);
}

TEST_F(EnergyTimer, CountIsSavedOnlyFromSixtySeconds) {
  start();
  seconds(59);
  EXPECT_EQ(state.mysec, 59);
  EXPECT_EQ(stored("mysec"), std::nullopt);
  seconds(1);
  EXPECT_EQ(stored("mysec"), 60);
  seconds(1);
  EXPECT_EQ(stored("mysec"), 61);
}

TEST_F(EnergyTimer, SecondsFollowTheCurrentFrameRate) {
  start();
  t->set_room_speed(60);
  // The first second was already set up at 30 frames; from then on a second is 60 frames.
  t.steps(30);
  EXPECT_EQ(state.mysec, 1);
  t.steps(59);
  EXPECT_EQ(state.mysec, 1);
  t.steps(1);
  EXPECT_EQ(state.mysec, 2);
}

TEST_F(EnergyTimer, ClockIsSavedAfterOneSecondThenEveryMinute) {
  const double started = t.clock.now();
  start();
  // Moving the clock makes a new stamp differ from the one saved at start-up, so the frame on
  // which the save happens can be told: not the 29th, but the 30th.
  t.clock.advance_seconds(5);
  t.steps(29);
  EXPECT_EQ(stored("currentdatetimesave"), started);
  t.steps(1);
  const double first = t.clock.now();
  EXPECT_EQ(stored("currentdatetimesave"), first);
  EXPECT_EQ(state.currentdatetimesave, first);
  t.clock.advance_seconds(100);
  // One frame short of a minute at 30 frames a second: 1799 frames must leave the stamp alone, and
  // the next one saves it.
  t.steps(60 * 30 - 1);
  EXPECT_EQ(stored("currentdatetimesave"), first);
  t.steps(1);
  EXPECT_EQ(stored("currentdatetimesave"), t.clock.now());
}

TEST_F(EnergyTimer, CountdownWrapsItsSecondsAndMinutes) {
  start();
  ASSERT_EQ(state.unsaved.drawmin, 10);
  seconds(59);
  EXPECT_EQ(state.unsaved.drawsec, 0);
  EXPECT_EQ(state.unsaved.drawmin, 10);
  seconds(1);
  EXPECT_EQ(state.unsaved.drawsec, 59);
  EXPECT_EQ(state.unsaved.drawmin, 9);
  // Nine minutes take `drawmin` from 9 to 0 with the seconds back at 59, so the following minute
  // is the one that wraps.
  seconds(540);
  EXPECT_EQ(state.unsaved.drawmin, 0);
  seconds(60);
  EXPECT_EQ(state.unsaved.drawmin, 9);  // below 0 wraps to 9
}

TEST_F(EnergyTimer, LivesThroughRoomChangesAndKeepsCounting) {
  start();
  seconds(10);
  t->goto_room("farmroom");
  seconds(10);
  EXPECT_EQ(t->count("timeenergy_obj"), 1);
  // Ten seconds in each room add up, so the change neither restarts the count nor drops the second
  // under way.
  EXPECT_EQ(state.mysec, 20);
}

TEST_F(EnergyTimer, OnlyTheRateQuestionsYesOpensTheStorePage) {
  struct Case {
    const char* what;
    double msg2;
    bool rate_question;  // the answer carries the identifier kept in `ratemsg`
    bool yes;
    bool opens;
  };
  const Case cases[] = {
      {"yes to the rate question", 0, true, true, true},
      {"no to the rate question", 0, true, false, false},
      {"yes while the promotion question waits", 1, true, true, false},
      {"yes to another question", 0, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TestWorld fresh;
    GameState s;
    fresh->attach(s);
    fresh->create<timeenergy_obj>(0, 0);
    // Asking and settling an earlier question yields a real identifier that differs from the next
    // one, for the case where the answer belongs to another question.
    const int other = fresh->ask_question("another question");
    fresh->answer_question(true);
    fresh->step();
    const int asked = fresh->ask_question("Please Rate if you like our game. Many Thanks :)");
    // With `other` here, the answer given below carries an identifier that no longer matches,
    // though the question's text is the same.
    s.unsaved.ratemsg = c.rate_question ? asked : other;
    s.unsaved.msg2 = c.msg2;
    fresh->answer_question(c.yes);
    fresh->step();
    EXPECT_EQ(fresh.web.opened.size(), c.opens ? 1U : 0U);
    if (c.opens) {
      EXPECT_EQ(fresh.web.opened.front(), fresh.settings.store_page_url);
    }
    EXPECT_EQ(s.rate, c.opens ? 1 : 0);
    // When the page stays closed the key is missing from the store altogether, not written as 0.
    EXPECT_EQ(fresh.store().peek("datacs.ini", "Section", "rate"),
              c.opens ? std::optional<double>(1) : std::nullopt);
  }
}

TEST_F(EnergyTimer, AnswerBeforeAnyRateQuestionIsNeverTakenForIt) {
  // From the start of a run `msg2` is 0 and `ratemsg` holds no question's identifier, so a yes
  // to whatever question comes first opens nothing.
  start();
  // This value alone would let a yes through, as in the first case of the test above, so the
  // identifier is what must turn the answer away.
  EXPECT_EQ(state.unsaved.msg2, 0);
  t->ask_question("Try our other app?");
  t->answer_question(true);
  t.steps(1);
  EXPECT_TRUE(t.web.opened.empty());
  EXPECT_EQ(state.rate, 0);
}

}  // namespace
}  // namespace fg
