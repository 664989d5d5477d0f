// The first-run gift and the sound switch on the real main page: the gift paid once per save
// whatever the wallet held, the days since the first run, the notice by the stored day and by a
// tap; the stored "sound" applied two frames after the page starts, the page's music, the tap.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/music.hpp"
#include "frame/soundonoffobj.hpp"
#include "game/game.hpp"
#include "platform/datetime.hpp"
#include "platform/world.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

class FirstRun : public ::testing::Test {
 protected:
  FirstRun() { register_game(t.world(), state); }

  // A new run of the game on the same save files: fresh shared values, the first room again.
  void start_game() {
    t->each("timeenergy_obj", [](Object& o) { o.destroy(); });
    state = GameState();
    t->start("mainpage");
  }
  Object* notice() { return t->first("object_event"); }
  // The middle of the gift's notice.
  void tap_notice() { t.tap(260, 354); }

  GameState state;
  testing::TestWorld t;
};

TEST_F(FirstRun, TheGiftIsPaidOncePerSave) {
  struct Case {
    const char* what;
    std::optional<double> gold, whiteclover, mark;  // stored before the start
    double gold_after, whiteclover_after;
  };
  const Case cases[] = {
      {"a new installation", {}, {}, {}, 5000, 100},
      {"gold without the mark", 321, 7, {}, 5000, 100},
      {"a rich store without the mark", 99999, 999, 0, 5000, 100},
      {"the gift paid before", 777, 3, 1, 777, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TestWorld fresh;
    GameState s;
    register_game(fresh.world(), s);
    if (c.gold) fresh.put("gold", *c.gold);
    if (c.whiteclover) fresh.put("whiteclover", *c.whiteclover);
    if (c.mark) fresh.put("firstrunevent2", *c.mark);
    fresh->start("mainpage");
    // Already in the first frame: the page's defaults of 100 gold and 10 clovers never show.
    EXPECT_EQ(s.gold, c.gold_after);
    EXPECT_EQ(s.whiteclover, c.whiteclover_after);
    EXPECT_EQ(s.firstrunevent2, 1);
    EXPECT_EQ(fresh.stored("gold"), c.gold_after);
    EXPECT_EQ(fresh.stored("whiteclover"), c.whiteclover_after);
    EXPECT_EQ(fresh.stored("firstrunevent2"), 1);
  }
}

TEST_F(FirstRun, TheFirstRunIsDatedAndASecondStartCountsTheDays) {
  const double first = t.clock.now();
  t->start("mainpage");
  EXPECT_EQ(t.stored("currentdatetimeevent"), first);
  EXPECT_EQ(state.unsaved.diffsaveevent, 0);

  t.put("gold", 1234);  // spent and earned since
  t.clock.set(datetime_add_seconds(first, 2.5 * 86400));
  start_game();
  EXPECT_EQ(state.gold, 1234) << "nothing paid the second time";
  EXPECT_EQ(t.stored("gold"), 1234);
  EXPECT_EQ(t.stored("currentdatetimeevent"), first);
  EXPECT_EQ(state.unsaved.diffsaveevent, 2) << "whole days";
  EXPECT_EQ(t->count("object_event"), 1);
}

TEST_F(FirstRun, TheNoticeGoesAtOnceFromTheSecondDayOn) {
  struct Case { std::optional<double> level; bool shown; };
  for (const Case c : {Case{{}, true}, Case{1, true}, Case{1.5, true}, Case{2, false},
                       Case{37, false}}) {
    SCOPED_TRACE(c.level.value_or(-1));
    t.put("firstrunevent2", 1);
    if (c.level) t.put("level", *c.level);
    start_game();
    EXPECT_EQ(notice() != nullptr, c.shown) << "before any frame has run";
  }
}

TEST_F(FirstRun, ATapOnTheNoticeRemovesItAndTheDayStaysForTheRun) {
  t->start("mainpage");
  t.steps(1);
  t.tap(400, 20);  // elsewhere on the page
  ASSERT_NE(notice(), nullptr);
  tap_notice();
  EXPECT_EQ(notice(), nullptr);
  // The gift comes once per run: a later visit of the page shows no notice.
  t->goto_room("farmroom");
  t.steps(1);
  t->goto_room("mainpage");
  t.steps(1);
  EXPECT_EQ(notice(), nullptr);
}

class SoundSwitch : public FirstRun {
 protected:
  SoundId music() const { return t.catalog.sound(kMainStartSound); }
  Object& sound_switch() { return *t->first("soundonoffobj"); }
  void tap_switch() { t.tap(sound_switch().x, sound_switch().y); }
};

TEST_F(SoundSwitch, StoredOffStartsTheMusicSilentAndATapTurnsItOn) {
  t.put("sound", 0);
  t->start("mainpage");
  ASSERT_NE(music(), kNone);
  t.steps(1);
  EXPECT_FALSE(t.audio.playing(music())) << "two frames after the page starts";
  EXPECT_EQ(t.audio.master(), 1);
  t.steps(1);
  EXPECT_TRUE(t.audio.playing(music()));
  EXPECT_EQ(t.audio.master(), 0);
  EXPECT_EQ(sound_switch().image_alpha, 0.5);

  tap_switch();
  EXPECT_EQ(t.audio.master(), 1);
  EXPECT_EQ(sound_switch().image_alpha, 1);
  EXPECT_EQ(state.sound, 1);
  EXPECT_EQ(t.stored("sound"), 1);
  tap_switch();
  EXPECT_EQ(t.audio.master(), 0);
  EXPECT_EQ(sound_switch().image_alpha, 0.5);
  EXPECT_EQ(t.stored("sound"), 0);
}

TEST_F(SoundSwitch, AnythingButZeroStoredIsOn) {
  struct Case { std::optional<double> stored; };
  for (const Case c : {Case{{}}, Case{1}, Case{7}, Case{-0.5}}) {
    SCOPED_TRACE(c.stored.value_or(-99));
    testing::TestWorld fresh;
    GameState s;
    register_game(fresh.world(), s);
    if (c.stored) fresh.put("sound", *c.stored);
    fresh.audio.set_master(0);
    fresh->start("mainpage");
    fresh.steps(2);
    EXPECT_EQ(fresh.audio.master(), 1);
    Object& button = *fresh->first("soundonoffobj");
    EXPECT_EQ(button.image_alpha, 1);
    fresh.tap(button.x, button.y);
    EXPECT_EQ(fresh.audio.master(), 0) << "the first tap turns it off";
    EXPECT_EQ(fresh.stored("sound"), 0);
  }
}

TEST_F(SoundSwitch, OnlyTheMainPageStartsItsMusic) {
  t->start("mainpage");
  t.steps(2);
  ASSERT_TRUE(t.audio.playing(music()));
  t.put("sound", 0);
  t->goto_room("farmroom");
  t.steps(1);
  t.audio.stop_all();
  t->create<soundonoffobj>(0, 0);
  t.steps(2);
  EXPECT_FALSE(t.audio.playing(music()));
  EXPECT_EQ(t.audio.master(), 0) << "the stored choice still applies";
}

}  // namespace
}  // namespace fg
