// The message boxes' lifetimes and expiry rules, the half-dark overlay, the drawers, the fades
// with the rate-us hook, and the progress bar.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "frame/fades.hpp"
#include "frame/game_state.hpp"
#include "frame/mainpage_catalog.hpp"
#include "frame/messages.hpp"
#include "platform/headless/recording_canvas.hpp"
#include "platform/world.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

// Drives message boxes, dark overlays, fades and the progress bar frame by frame in a nearly bare
// world, so that each lifetime can be checked to the exact frame. The fixture adds the catalogue,
// attaches the state and gives the world two rooms with nothing but a name, so a text is drawn
// only once a test creates its drawer. Tests show a box or create an object, advance with t.steps,
// then compare the living objects, the shared texts in state.unsaved and the recorded drawing. The
// state is declared before the world and so outlives it.
class Messages : public ::testing::Test {
 protected:
  Messages() {
    add_mainpage_catalog(t.catalog);
    t->attach(state);
    for (std::string_view name : {"farmroom", "room3"}) {
      RoomDef room;
      room.name = std::string(name);
      t->add_room(room);
    }
    t->start("farmroom");
  }
  // Draws one frame onto a fresh canvas without advancing time and counts exact matches, so a text
  // drawn twice counts as 2.
  int drawn_count(std::string_view text) {
    RecordingCanvas canvas;
    t->draw(canvas);
    int n = 0;
    for (const DrawnText& d : canvas.texts()) n += d.text == text ? 1 : 0;
    return n;
  }

  GameState state;
  testing::TestWorld t;
};

// The boxes start at frames 0 and 30 and share one text. At frame 90 the first expires and takes
// the overlay with it, but the text stays because the second box still lives; at frame 120 the
// last box clears it.
TEST_F(Messages, TheLastFtextboxClearsTheTextAndEveryExpiryLiftsTheOverlays) {
  show_finfo(t.world(), "first");
  t.steps(30);
  show_finfo(t.world(), "second");
  EXPECT_EQ(state.unsaved.finfotext, "second") << "the second text replaces the first at once";
  put_darkscreen(t.world(), 0, 0);
  t.steps(59);
  EXPECT_EQ(t->count("ftextbox"), 2);
  EXPECT_EQ(t->count("darkscreenobj"), 1);
  t.steps(1);  // the first box's 90 frames
  EXPECT_EQ(t->count("ftextbox"), 1);
  EXPECT_EQ(t->count("darkscreenobj"), 0);
  EXPECT_EQ(state.unsaved.finfotext, "second");
  t.steps(29);
  EXPECT_EQ(state.unsaved.finfotext, "second");
  t.steps(1);  // 90 frames after the second
  EXPECT_EQ(t->count("ftextbox"), 0);
  EXPECT_EQ(state.unsaved.finfotext, "");
}

TEST_F(Messages, BoxesFadeAndFollowTheView) {
  // Made between two frames, a box fades in each of the frames before its last.
  struct Case { void (*show)(World&, std::string); std::string_view kind; int life; double alpha; };
  // One frame before its end a box has faded life - 1 times: 1 - 89 * 0.006 = 0.466 for the
  // 90-frame boxes, 1 - 29 * 0.02 = 0.42 for the short one.
  const Case cases[] = {{show_finfo, "ftextbox", 90, 1 - 89 * 0.006},
                        {show_ginfo_short, "textbox1", 30, 1 - 29 * 0.02},
                        {show_ginfo_long, "textbox2", 90, 1 - 89 * 0.006}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    c.show(t.world(), "hello");
    Object& box = *t->first(c.kind);
    EXPECT_EQ(box.x, 224);
    // Moved after the box was made, so y = 300 + 176 = 476 shows that the box follows the view on
    // later frames.
    t->view().top = 300;
    t.steps(c.life - 1);
    EXPECT_EQ(box.y, 476) << "kept 176 below the view's top";
    EXPECT_NEAR(box.image_alpha, c.alpha, 1e-9);
    t.steps(1);
    EXPECT_FALSE(t->exists(c.kind));
    t->view().top = 0;
  }
}

TEST_F(Messages, TheShortBoxNeverClearsItsTextTheLongOneClearsBoth) {
  show_ginfo_long(t.world(), "long message");
  t.steps(10);
  show_ginfo_short(t.world(), "short message");
  EXPECT_EQ(drawn_count("short message"), 0) << "this room has no drawer";
  t->create<drawfarmiap>(0, 0);
  EXPECT_EQ(drawn_count("short message"), 2) << "once for each kind of box alive";
  EXPECT_EQ(drawn_count("long message"), 0) << "the long message does not come back";
  // Frame 40: the short box is gone but its text remains, still drawn once for the long box, which
  // lives until frame 90.
  t.steps(30);
  EXPECT_FALSE(t->exists("textbox1"));
  EXPECT_EQ(state.unsaved.ginfotext, "short message");
  EXPECT_EQ(drawn_count("short message"), 1);
  state.unsaved.infotext = "wiki tip";
  t.steps(50);
  EXPECT_FALSE(t->exists("textbox2"));
  EXPECT_EQ(state.unsaved.ginfotext, "");
  EXPECT_EQ(state.unsaved.infotext, "");
  EXPECT_EQ(drawn_count("short message"), 0);
}

TEST_F(Messages, InTheSpinRoomALongBoxFreesTheWheelExceptAfterTheTimerNotice) {
  struct Case { std::string_view room, text; double spin_after; };
  const Case cases[] = {{"room3", "You won 50 gold.", 0},
                        {"room3", kFreeSpinNotice, 1},
                        {"farmroom", "You won 50 gold.", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.room) + ": " + std::string(c.text));
    // The extra frame lets the room change happen before the box is made.
    t->goto_room(c.room);
    t.steps(1);
    state.unsaved.spin = 1;
    show_info(t.world(), std::string(c.text));
    t.steps(90);
    EXPECT_EQ(state.unsaved.spin, c.spin_after);
    EXPECT_EQ(state.unsaved.infotext, "");
  }
}

TEST_F(Messages, OverlaysAreSetToHalfOpacityByWhoeverAddsOne) {
  put_darkscreen(t.world(), 0, 0);
  // Dimmed by hand so that the next call has to bring the older overlay back to 0.5 as well as set
  // its own.
  t->first("darkscreenobj")->image_alpha = 0.1;
  put_darkscreen(t.world(), 0, 0);
  for (Object* o : t->all("darkscreenobj")) EXPECT_EQ(o->image_alpha, 0.5);
  show_ginfo_short(t.world(), "x");
  t.steps(30);
  EXPECT_EQ(t->count("darkscreenobj"), 0);
}

TEST_F(Messages, TheFarmDialogDrawerDrawsTheQuestionOnlyWhileADialogIsOpen) {
  state.unsaved.dinfotext = "old question";
  t->create<drawdiatxtfarmobj>(0, 0);
  // Creating the drawer has already wiped the question left from before, so a question must be set
  // after it.
  EXPECT_EQ(state.unsaved.dinfotext, "");
  state.unsaved.dinfotext = "#Smash this tower?";
  EXPECT_EQ(drawn_count("#Smash this tower?"), 0);
  // Shares only the kind name with a real dialog, which is enough for the drawer to count one as
  // open.
  struct dialogobj_stand_in final : Object {
    explicit dialogobj_stand_in(World& w) : Object(w, "dialogobj") {}
  };
  t->create<dialogobj_stand_in>(0, 0);
  EXPECT_EQ(drawn_count("#Smash this tower?"), 1);
}

// Both fades reach their final opacity at frame 20 but live on: darkonobj goes at frame 30,
// darkoffobj at frame 45.
TEST_F(Messages, FadesTakeTwentyFramesAndEndOnTime) {
  Object& out = t->create<darkonobj>(kFadeX, kFadeY);
  Object& in = t->create<darkoffobj>(kFadeX, kFadeY);
  state.rate = 1;  // no question in this test
  t.steps(19);
  EXPECT_LT(out.image_alpha, 1);
  EXPECT_GT(in.image_alpha, 0);
  t.steps(1);
  EXPECT_NEAR(out.image_alpha, 1, 1e-9);
  EXPECT_NEAR(in.image_alpha, 0, 1e-9);
  t.steps(9);
  EXPECT_TRUE(t->exists("darkonobj"));
  t.steps(1);
  EXPECT_FALSE(t->exists("darkonobj"));
  t.steps(14);
  EXPECT_TRUE(t->exists("darkoffobj"));
  t.steps(1);
  EXPECT_FALSE(t->exists("darkoffobj"));
}

// The question needs a rate of 0, day 10 or later and a draw of 0; each refused case breaks just
// one of these.
TEST_F(Messages, TheRateQuestionComesAtMostOncePerSaveAndFromDayTen) {
  struct Case { double rate, latestlevel, draw; bool asks; };
  const Case cases[] = {
      {0, 10, 0, true},   {0, 50, 0, true},  {0, 9, 0, false},
      {0, 50, 1, false},  {0, 50, 10, false}, {1, 50, 0, false}, {3, 50, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "rate " << c.rate << ", day " << c.latestlevel
                                    << ", draw " << c.draw);
    state.rate = c.rate;
    state.latestlevel = c.latestlevel;
    // Drops draws left by an earlier case, so that only this case's number can decide.
    t.random.clear();
    t.random.push(c.draw);
    t->create<darkoffobj>(kFadeX, kFadeY);
    // 45 frames are the fade-in's whole life, so the question has had its chance by then.
    t.steps(45);
    EXPECT_EQ(t->question_pending(), c.asks);
    if (c.asks) {
      EXPECT_EQ(t->question_text(), kRateQuestion);
      EXPECT_GT(state.unsaved.ratemsg, 0) << "the question's identifier is kept";
      // Rate is already 1, in memory and in the save, before the question is answered, so being
      // asked is what uses it up.
      EXPECT_EQ(state.rate, 1);
      EXPECT_EQ(t.store().peek("datacs.ini", "Section", "rate"), 1);
      // A second fade-in, with the same lucky draw, does not ask again.
      t->answer_question(false);
      t.random.push(0);
      t->create<darkoffobj>(kFadeX, kFadeY);
      t.steps(45);
      EXPECT_FALSE(t->question_pending());
      EXPECT_EQ(state.rate, 1);
      // Puts the save back to not yet asked and forgets the identifier, so the next asking case
      // must set both anew.
      state.unsaved.ratemsg = 0;
      t.store().open("datacs.ini");
      t.store().write("Section", "rate", 0);
      t.store().close();
    } else {
      EXPECT_EQ(state.rate, c.rate);
    }
  }
}

TEST_F(Messages, TheProgressBarFillsIn125FramesAndStaysFull) {
  Object& bar = t->create<upgradebarblue1>(kUpgradeBarX, kUpgradeBarY);
  EXPECT_EQ(bar.image_xscale, 0);
  t.steps(124);
  // The margin of 1e-6 is wider than the 1e-9 allowed below, so a bar one frame short cannot pass
  // as full.
  EXPECT_LT(bar.image_xscale, 1 - 1e-6);
  t.steps(1);
  EXPECT_NEAR(bar.image_xscale, 1, 1e-9);
  t.steps(100);
  EXPECT_NEAR(bar.image_xscale, 1, 1e-9);
}

}  // namespace
}  // namespace fg
