// The fail page: what it shows and plays, and its three ways back to the main page.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "frame/failpage.hpp"
#include "frame/game_state.hpp"
#include "platform/headless/recording_canvas.hpp"
#include "platform/world.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

// Checks a room whose only placed object is failpagecontrol, in a small world with a bare main
// page beside it. The fixture starts on the main page with looping music, moves to the fail page
// and runs one frame, so each test begins just after the page has come. From there the tests look
// at the sound counts and drawn text, or leave by tap, back key or waiting.
class stand_in final : public Object {
 public:
  stand_in(World& w, std::string kind) : Object(w, KindName(std::move(kind))) {}
};

constexpr std::array<SoundDef, 1> kMusic{{{.name = "sound_stage", .shape = SoundShape::music}}};

class FailPage : public ::testing::Test {
 protected:
  FailPage() {
    t->attach(state);
    add_failpage_catalog(t.catalog);
    t.catalog.add_sounds(kMusic);
    // The lookup works by name, so kMusic has to be in the catalog first.
    music = t.catalog.sound("sound_stage");
    RoomDef fail;
    fail.name = "failpageroom";
    fail.place<failpagecontrol>(0, 0);
    t->add_room(fail);
    RoomDef main;
    main.name = "mainpage";
    t->add_room(main);
    t->start("mainpage");
    // Looped, so silence later means it was stopped and did not just run out.
    t.audio.play(music, true);  // the battle's music, still playing
    t->goto_room("failpageroom");
    t.steps(1);
  }
  void back_key() {
    t->push_event({InputEvent::Type::back, 0, 0, 0});
    // The event is only queued until a frame runs.
    t.steps(1);
  }

  testing::TestWorld t;
  GameState state;
  SoundId music = kNone;
};

TEST_F(FailPage, ShowsTheHintAndPlaysTheFailSoundNextFrame) {
  ASSERT_EQ(t->room_name(), "failpageroom");
  EXPECT_EQ(state.unsaved.finfotext, "Explore Vortex Portal to Upgrade.");
  EXPECT_EQ(t->count("ftextbox"), 1);
  EXPECT_EQ(t->count("darkoffobj"), 1);
  const SoundId fail = t.catalog.sound("sound_fail");
  ASSERT_NE(fail, kNone);
  EXPECT_FALSE(t.audio.playing(music));
  EXPECT_EQ(t.audio.plays(fail), 0);
  t.steps(1);
  EXPECT_EQ(t.audio.plays(fail), 1);
  t.steps(30);
  EXPECT_EQ(t.audio.plays(fail), 1);  // once, not looping
  EXPECT_FALSE(t.audio.playing(music));
}

TEST_F(FailPage, DrawsTheHintBelowTheViewTop) {
  RecordingCanvas canvas;
  t->draw(canvas);
  bool found = false;
  for (const DrawnText& text : canvas.texts()) {
    if (text.text != "Explore Vortex Portal to Upgrade.") continue;
    found = true;
    EXPECT_EQ(text.x, 400);
    EXPECT_EQ(text.y, 195);
    EXPECT_EQ(text.colour, colours::white);
  }
  // Without this, a hint that was never drawn would pass, since the loop would check nothing.
  EXPECT_TRUE(found);
}

TEST_F(FailPage, TapReturnsAtOnceEvenWhileTheHintShows) {
  t.tap(100, 400);
  EXPECT_EQ(t->room_name(), "mainpage");
}

TEST_F(FailPage, BackKeyReturnsUnlessADialogIsOpen) {
  for (const char* dialog : {"dialogobj", "settingdialogobi"}) {
    SCOPED_TRACE(dialog);
    Object& open = t->create<stand_in>(0, 0, dialog);
    back_key();
    EXPECT_EQ(t->room_name(), "failpageroom");
    // Each dialog must block the key alone, and the last press needs none left open.
    open.destroy();
  }
  back_key();
  EXPECT_EQ(t->room_name(), "mainpage");
}

TEST_F(FailPage, ReturnsByItselfAfterAThousandFrames) {
  // The page came at the end of the fixture's last frame; its frame 1000 leaves.
  t.steps(999);
  // Checked on both sides of the limit: 999 frames stay, 999 + 1 leave.
  EXPECT_EQ(t->room_name(), "failpageroom");
  t.steps(1);
  EXPECT_EQ(t->room_name(), "mainpage");
}

}  // namespace
}  // namespace fg
