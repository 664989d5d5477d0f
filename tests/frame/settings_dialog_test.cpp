// The settings dialog in a room that holds its button and the battle music: the guard, the
// options chosen by their visibility, what Yes does for each and for none, No, and the music's
// fade-in and its switch by the day.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/dialog.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/music.hpp"
#include "frame/settings_dialog.hpp"
#include "game/game.hpp"
#include "platform/world.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

// Counts how often the room has started.
int g_room_starts = 0;
// It is placed in stage1 only, so a restart of that room raises the count while a move to the main
// page leaves it alone.
class room_start_probe final : public Object {
 public:
  explicit room_start_probe(World& w) : Object(w, "room_start_probe") {}
  void on_create() override { ++g_room_starts; }
};

// It takes its kind name at run time, so a test can put a "dialogobj" in the room for the guard to
// find without building a real question dialog.
class stand_in final : public Object {
 public:
  stand_in(World& w, std::string kind) : Object(w, KindName(std::move(kind))) {}
};

// The button is placed at this point and open() taps the same point, so the two cannot drift
// apart.
constexpr double kButtonX = 30, kButtonY = 24;

class SettingsDialog : public ::testing::Test {
 protected:
  SettingsDialog() {
    // The counter is a global that outlives each test, so it is cleared before the room starts.
    // Every test then begins with a count of 1.
    g_room_starts = 0;
    t->attach(state);
    // The probe's kind is in none of the game's catalogs, so it is registered here before a room
    // places it.
    t->kinds().add(KindDef{"room_start_probe"});
    add_dialog_catalog(t.catalog);
    add_settings_catalog(t.catalog);
    add_music_catalog(t.catalog);
    RoomDef battle;
    battle.name = "stage1";
    battle.place<room_start_probe>(0, 0);
    battle.place<settingbtnobj>(kButtonX, kButtonY);
    t->add_room(battle);
    // The main page stays empty: it is only the place that the menu option leads to.
    RoomDef main;
    main.name = "mainpage";
    t->add_room(main);
    t->start("stage1");
    t.steps(1);
  }
  void open() { t.tap(kButtonX, kButtonY); }
  // The index is the row in kSettingOptions: 0 restarts, 1 goes to the menu, 2 switches the sound
  // and 3 exits.
  void tap_option(int i) {
    const SettingOptionRow& row = kSettingOptions[static_cast<std::size_t>(i)];
    t.tap(row.x, row.y);
  }
  // The tap lands inside the button: 40 and 20 are picture units, stretched by the button's scale
  // and added to its position. With x 250, y 220 and scales 1.4 and 1.3 that is 250 + 56 = 306 and
  // 220 + 26 = 246.
  void tap_yes() { t.tap(kYesX + 40 * kDialogButtonXscale, kDialogButtonY + 20 * kDialogButtonYscale); }
  void tap_no() { t.tap(kNoX + 40 * kDialogButtonXscale, kDialogButtonY + 20 * kDialogButtonYscale); }
  // Hidden options are counted too, so 0 means that the whole dialog is gone and not merely out of
  // sight.
  int parts() {
    int n = t->count("settingdialogobi") + t->count("settingyesobj") + t->count("noobj") +
            t->count("darkscreenobj");
    for (const SettingOptionRow& row : kSettingOptions) n += t->count(row.kind);
    return n;
  }
  // The four options exist from the moment the dialog opens, so being chosen shows in the visible
  // flag and not in whether the object is found. The names come out in table order.
  std::vector<std::string> shown_options() {
    std::vector<std::string> out;
    for (const SettingOptionRow& row : kSettingOptions) {
      if (const Object* o = t->first(row.kind); o != nullptr && o->visible) out.emplace_back(row.kind);
    }
    return out;
  }

  testing::TestWorld t;
  GameState state;
};

TEST_F(SettingsDialog, TheButtonOpensItWithItsPartsAndNoQuestion) {
  // The text is emptied first so that the later check proves that opening writes no question of
  // its own.
  state.unsaved.dinfotext = "";
  open();
  const Object* dialog = t->first("settingdialogobi");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->x, 400);
  EXPECT_EQ(dialog->y, 200);
  const Object* yes = t->first("settingyesobj");
  ASSERT_NE(yes, nullptr);
  EXPECT_EQ(yes->x, 250);
  EXPECT_EQ(yes->y, 220);
  EXPECT_EQ(yes->image_xscale, 1.4);
  EXPECT_EQ(yes->image_yscale, 1.3);
  EXPECT_EQ(t->first("noobj")->x, 435);
  ASSERT_EQ(t->count("darkscreenobj"), 1);
  EXPECT_EQ(t->first("darkscreenobj")->image_alpha, 0.5);
  const double xs[] = {300, 365, 430, 495};
  for (int i = 0; i < 4; ++i) {
    const Object* option = t->first(kSettingOptions[static_cast<std::size_t>(i)].kind);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->x, xs[i]);
    EXPECT_EQ(option->y, 155);
  }
  EXPECT_TRUE(shown_options().empty()) << "all four start hidden";
  EXPECT_EQ(state.unsaved.dinfotext, "");
  open();
  EXPECT_EQ(t->count("settingdialogobi"), 1) << "a second tap opens nothing more";
}

TEST_F(SettingsDialog, TheGuardKeepsItShut) {
  // Only a held screen or an open question keeps the dialog shut. A running timed action does not,
  // which is why the last case sets upgrading and still expects it to open.
  struct Case {
    const char* what;
    double btnactivate, upgrading;
    const char* open_dialog;  // a dialog already there, or null
    bool opens;
  };
  const Case cases[] = {
      {"nothing open", 0, 0, nullptr, true},
      {"a panel holds the screen", 1, 0, nullptr, false},
      {"a yes/no question is open", 0, 0, "dialogobj", false},
      {"a timed action runs", 0, 1, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    close_settings_dialog(t.world());
    t->each("dialogobj", [](Object& o) { o.destroy(); });
    state.unsaved.btnactivate = c.btnactivate;
    state.unsaved.upgrading = c.upgrading;
    if (c.open_dialog != nullptr) t->create<stand_in>(0, 0, c.open_dialog);
    // The function is called directly instead of tapping the button, because its return value must
    // agree with whether the dialog appeared.
    EXPECT_EQ(open_settings_dialog(t.world()), c.opens);
    EXPECT_EQ(t->exists("settingdialogobi"), c.opens);
  }
}

TEST_F(SettingsDialog, YesWithNoOptionOnlyCloses) {
  state.sound = 1;
  open();
  tap_yes();
  EXPECT_EQ(parts(), 0);
  // A room change takes effect at the end of a frame, so one more frame runs to let an unwanted
  // restart show itself.
  t.steps(1);
  EXPECT_EQ(t->room_name(), "stage1");
  EXPECT_EQ(g_room_starts, 1) << "no restart";
  EXPECT_FALSE(t->quit_requested());
  EXPECT_EQ(state.sound, 1);
  // The value in memory would be 1 whether or not it was saved, so the store is checked for having
  // no entry at all.
  EXPECT_EQ(t.stored("sound"), std::nullopt);
}

TEST_F(SettingsDialog, AnOptionIsChosenByShowingItAndAnotherReplacesIt) {
  open();
  struct Case { int option; const char* kind; const char* question; };
  // The first option comes round again at the end, so going back to an option that was replaced is
  // covered as well.
  for (const Case& c : {Case{0, "settingretrybtn", "###Restart Level?"},
                        Case{1, "settinghomebtn", "###Back to Menu?"},
                        Case{2, "settingsoundbtn", "###Sound Off?"},
                        Case{3, "settingexitbtn", "###Exit Game?"},
                        Case{0, "settingretrybtn", "###Restart Level?"}}) {
    SCOPED_TRACE(c.kind);
    tap_option(c.option);
    EXPECT_EQ(shown_options(), std::vector<std::string>{c.kind});
    EXPECT_EQ(state.unsaved.dinfotext, c.question);
  }
}

TEST_F(SettingsDialog, SoundChosenTwiceSwitchesOnceAndReadsOnWhileOff) {
  state.sound = 1;
  open();
  tap_option(2);
  // The second tap finds the option already visible and leaves it chosen, so Yes switches the
  // sound once and not back again.
  tap_option(2);
  EXPECT_EQ(state.unsaved.dinfotext, "###Sound Off?");
  tap_yes();
  EXPECT_EQ(state.unsaved.dinfotext, "");
  // The switch has to reach three places: the state, the master volume and the disk. The question
  // names what Yes will do, so it reads "Off" while sound is 1 and "On" while it is 0.
  EXPECT_EQ(state.sound, 0);
  EXPECT_EQ(t.audio.master(), 0);
  EXPECT_EQ(t.stored("sound"), 0);
  EXPECT_EQ(parts(), 0);

  open();
  tap_option(2);
  EXPECT_EQ(state.unsaved.dinfotext, "###Sound On?");
  tap_yes();
  EXPECT_EQ(state.sound, 1);
  EXPECT_EQ(t.audio.master(), 1);
  EXPECT_EQ(t.stored("sound"), 1);
}

TEST_F(SettingsDialog, YesCarriesOutTheChosenOption) {
  struct Case { int option; const char* room; int starts; bool quit; };
  // Nothing in the loop withdraws a quit request, so the exit case must stay last: the cases
  // before it expect none.
  for (const Case c : {Case{0, "stage1", 2, false}, Case{1, "mainpage", 1, false},
                       Case{3, "stage1", 1, true}}) {
    SCOPED_TRACE(c.option);
    // The menu case leaves the world on the main page, so every case starts stage1 afresh. The
    // count is then set to 1 by hand, and only a restart by Yes can bring it to 2.
    t->start("stage1");
    g_room_starts = 1;
    t.steps(1);
    open();
    tap_option(c.option);
    tap_yes();
    EXPECT_EQ(parts(), 0);
    EXPECT_EQ(t->room_name(), c.room) << "the room changes at the end of Yes's frame";
    EXPECT_EQ(g_room_starts, c.starts);
    EXPECT_EQ(t->quit_requested(), c.quit);
    EXPECT_EQ(t.stored("sound"), std::nullopt) << "nothing saved";
  }
}

TEST_F(SettingsDialog, NoClosesEveryPartWithoutAction) {
  state.sound = 1;
  state.unsaved.dinfotext = "left over";
  open();
  tap_option(2);
  // The sound option is chosen at this point, so the unchanged state.sound below shows that No
  // drops the choice instead of carrying it out.
  tap_no();
  EXPECT_EQ(parts(), 0);
  EXPECT_EQ(state.unsaved.dinfotext, "");
  EXPECT_EQ(state.sound, 1);
  t.steps(1);
  EXPECT_EQ(g_room_starts, 1);
}

// Notes what reaches the audio, in order, with sound names.
class RecordingAudio final : public Audio {
 public:
  explicit RecordingAudio(const Catalog& c) : catalog_(c) {}
  void play(SoundId s, bool loop) override { log.push_back("play " + name(s) + (loop ? " loop" : "")); }
  void stop(SoundId s) override { log.push_back("stop " + name(s)); }
  void stop_all() override { log.push_back("stop all"); }
  // Nothing ever counts as playing, so code that asks first gets the same answer whatever was
  // logged before.
  bool playing(SoundId) const override { return false; }
  // The master volume is kept but not logged, so the expected logs hold only calls about tunes.
  void set_master(double v) override { master_ = v; }
  double master() const override { return master_; }
  void fade(SoundId s, double v, double ms) override {
    // std::to_string prints six decimals, which is why the expected lines read "0.500000" and
    // "5000.000000".
    log.push_back("fade " + name(s) + " " + std::to_string(v) + " " + std::to_string(ms));
  }
  std::vector<std::string> log;

 private:
  // kNone names no catalog entry, so it is answered before the lookup.
  std::string name(SoundId s) const { return s == kNone ? "?" : std::string(catalog_.sound_def(s).name); }
  const Catalog& catalog_;
  double master_ = 1;
};

// The fixture builds a second world that borrows the test world's parts but plays into the
// recorder. The member order matters: audio needs the catalog of t, and world needs audio, so each
// is declared after what it uses.
class BattleMusic : public ::testing::Test {
 protected:
  BattleMusic() {
    add_music_catalog(t.catalog);
    world.attach(state);
    RoomDef battle;
    battle.name = "stage1";
    battle.place<object_soundcontrol>(0, 0);
    world.add_room(battle);
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) world.step();
  }

  testing::TestWorld t;
  RecordingAudio audio{t.catalog};
  GameState state;
  World world{Platform{t.catalog, t.random, t.clock, t.store(), audio, t.web, t.log, t.social,
                       t.ads, t.settings}};
};

TEST_F(BattleMusic, TheStageMusicFadesInOneFrameAfterTheRoomStarts) {
  world.start("stage1");
  EXPECT_EQ(audio.log, std::vector<std::string>{"stop all"}) << "the main page's music stops";
  steps(1);
  // The fade to 0 over 0 ms comes before the play call so that the tune begins silent. The last
  // fade then raises it to half volume over five seconds.
  EXPECT_EQ(audio.log, (std::vector<std::string>{"stop all", "fade sound_stage 0.000000 0.000000",
                                                 "play sound_stage loop",
                                                 "fade sound_stage 0.500000 5000.000000"}));
}

TEST_F(BattleMusic, TimerZeroSwitchesByTheDay) {
  struct Case { double level; const char* music; };
  // The boss tune belongs to the days that are multiples of ten. 11, 91 and 101 lie just past such
  // a day and must get the stage tune.
  for (const Case c : {Case{10, "sound_boss"}, Case{20, "sound_boss"}, Case{100, "sound_boss"},
                       Case{11, "sound_stage"}, Case{91, "sound_stage"}, Case{101, "sound_stage"}}) {
    SCOPED_TRACE(c.level);
    world.start("stage1");
    // This frame lets the room's own stage music start, so that its calls are in the log before
    // the log is cleared.
    steps(1);
    state.level = c.level;
    switch_battle_music_soon(world);
    audio.log.clear();
    // The switch is due on the 30th frame, so 29 frames must stay silent and the next one must log
    // both calls.
    steps(29);
    EXPECT_TRUE(audio.log.empty()) << "30 frames after it was set";
    steps(1);
    EXPECT_EQ(audio.log, (std::vector<std::string>{"stop all", std::string("play ") + c.music + " loop"}));
  }
}

TEST(Music, TheFourTunesAreInTheGame) {
  testing::TestWorld t;
  GameState state;
  // The fixtures above add the music catalog by themselves, so only this test shows that the
  // game's full registration brings the tunes in.
  register_game(t.world(), state);
  for (std::string_view name : {kMainStartSound, kStageSound, kBossSound, std::string_view("sound_fail")}) {
    SCOPED_TRACE(name);
    EXPECT_NE(t.catalog.sound(name), kNone);
  }
}

}  // namespace
}  // namespace fg
