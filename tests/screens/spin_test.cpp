// The spin room through the real rooms table: where a wheel stops and what it pays, the rare
// rolls, the coin purchase, the free-spin timer and its countdown, the spin tutorial and the
// ways out.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "frame/dialog.hpp"
#include "frame/game_state.hpp"
#include "frame/messages.hpp"
#include "game/game.hpp"
#include "platform/headless/recording_canvas.hpp"
#include "platform/sdl/fonts.hpp"
#include "platform/sdl/sdl.hpp"
#include "platform/world.hpp"
#include "screens/room3.hpp"
#include "screens/spin_wheels.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

TEST(WheelJudgement, StartAngleAndLuckGiveTheSector) {
  struct Case { double start; int luck; double settled; int sector; };
  for (const Case c : {Case{0, 300, 64, 1},     // 784 degrees
                       Case{0, 247, 181, 4},    // 541: just past the border at 180
                       Case{0, 213, 46, 1},     // 405: on the border at 45, moved on
                       Case{64, 300, 128, 2},   // a second spin starts where the first stopped
                       Case{0, 60, 60, 1},      // one degree a frame over the last 60
                       Case{359, 1, 1, 0}}) {   // 360: the border at 0
    SCOPED_TRACE(::testing::Message() << c.start << " + luck " << c.luck);
    const double settled = settle_angle(c.start + spin_turn(c.luck));
    EXPECT_EQ(settled, c.settled);
    EXPECT_EQ(sector_of(settled), c.sector);
  }
  // A damaged angle still lands inside a sector.
  for (double odd : {-10.0, 1e18, std::numeric_limits<double>::quiet_NaN(), 720.0}) {
    const double a = settle_angle(odd);
    EXPECT_GE(a, 1);
    EXPECT_LE(a, 359);
    EXPECT_NE(std::fmod(a, 45), 0);
  }
}

TEST(WheelJudgement, PrizeMessagesNameTheirValue) {
  EXPECT_EQ(prize_message(wheel_row(Wheel::gold).prizes[1]), "You gain 400 gold.");
  EXPECT_EQ(prize_message(wheel_row(Wheel::clover).prizes[2]), "You gain 2 SPICY Clover.");
  EXPECT_EQ(prize_message(wheel_row(Wheel::clover).prizes[6]), "You gain 2 GOLD Clover.");
  EXPECT_EQ(prize_message(wheel_row(Wheel::chest).prizes[0]), "You gain 2 GOLD Chest.");
  EXPECT_EQ(prize_message(wheel_row(Wheel::chest).prizes[4]), "You gain 6 Silver Chest.");
}

TEST(Countdown, HoursMinutesAndSecondsCarry) {
  struct Case { double seconds; const char* text; };
  for (const Case c : {Case{21600, "6 : 00 : 00"}, Case{3600, "1 : 00 : 00"}, Case{60, "0 : 01 : 00"},
                       Case{59, "0 : 00 : 59"}, Case{120, "0 : 02 : 00"}, Case{3599.6, "1 : 00 : 00"},
                       Case{21599.2, "5 : 59 : 59"}, Case{-3, "0 : 00 : 00"}}) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(countdown_text(c.seconds), c.text);
  }
}

class SpinRoom : public ::testing::Test {
 protected:
  SpinRoom() { register_game(t.world(), state); }

  // Enters the spin room with the tutorial done unless told otherwise, and lets the free-spin
  // timer set up.
  void open(double tutorialspin = 4) {
    t.put("tutorialspin", tutorialspin);
    if (t->room_name().empty()) {
      t->start("room3");
    } else {
      t->goto_room("room3");
      t.steps(1);
    }
    t.steps(2);
  }
  void tap_spin() { t.tap(spinroom::kSpinX, spinroom::kSpinY); }
  void tap_buy() { t.tap(spinroom::kBuyX, spinroom::kBuyY); }
  void tap_back() { t.tap(spinroom::kBackX, spinroom::kBackY); }
  void tap_choice(Wheel w) { t.tap(spinroom::kChoiceX[static_cast<int>(w)], spinroom::kChoiceY); }
  void tap_yes() { t.tap(kYesX + 40 * kDialogButtonXscale, kDialogButtonY + 20 * kDialogButtonYscale); }
  // Starts a spin of `luck` frames whose coin is spent (the one-in-five return fails).
  void spin_with_luck(int luck) {
    t.random.push(luck - 200);
    t.random.push(1);
    tap_spin();
  }
  Object& wheel(std::string_view kind) { return *t->first(kind); }
  Unsaved& u() { return state.unsaved; }

  GameState state;
  testing::TestWorld t;
};

TEST_F(SpinRoom, ASpinTurnsTheGoldWheelAndPaysItsSector) {
  open();
  EXPECT_EQ(state.spinchance, 5);
  EXPECT_TRUE(wheel("coinwheelobj").visible);
  EXPECT_FALSE(wheel("cloverwheelobj").visible);
  EXPECT_FALSE(wheel("chestwheelobj").visible);
  const double gold = state.gold;
  spin_with_luck(300);
  EXPECT_EQ(u().spin, 1);
  EXPECT_EQ(state.spinchance, 4);
  EXPECT_EQ(t.stored("spinchance"), 4);
  t.steps(299);  // turning: from the frame of the tap on, 300 frames
  EXPECT_EQ(state.gold, gold);
  tap_back();    // the room cannot be left while the wheel turns
  EXPECT_EQ(t->room_name(), "room3");
  t.steps(1);    // judging
  EXPECT_EQ(wheel("coinwheelobj").image_angle, 64);
  EXPECT_EQ(state.gold, gold + 400);
  EXPECT_EQ(t.stored("gold"), gold + 400);
  EXPECT_EQ(u().infotext, "You gain 400 gold.");
  tap_choice(Wheel::chest);  // the prize message still holds the room
  EXPECT_FALSE(wheel("chestwheelobj").visible);
  t.steps(90);
  EXPECT_EQ(u().spin, 0);
  tap_choice(Wheel::chest);
  EXPECT_TRUE(wheel("chestwheelobj").visible);
  EXPECT_FALSE(wheel("coinwheelobj").visible);
  EXPECT_TRUE(t->first("chestwheelbtnobj")->visible);
  EXPECT_FALSE(t->first("coinwheelbtnobj")->visible);
  tap_back();
  EXPECT_EQ(t->room_name(), "mainpage");
}

TEST_F(SpinRoom, FailedRareRollsPassTheJudgementOnOneSectorAtATime) {
  open();
  tap_choice(Wheel::clover);
  const double clovers = state.whiteclover;
  spin_with_luck(247);   // stops at 181, sector 4
  t.random.push(5);      // 0..1000: not this time
  t.random.push(3);      // sector 5, 0..20: not this time
  t.random.push(7);      // sector 6, 0..100: not this time
  t.steps(247);
  EXPECT_EQ(wheel("cloverwheelobj").image_angle, 181);
  EXPECT_EQ(state.whiteclover, clovers);  // nothing paid, nothing shown
  EXPECT_EQ(t->count("textbox2"), 0);
  t.steps(46);
  EXPECT_EQ(wheel("cloverwheelobj").image_angle, 226);
  t.steps(46);
  EXPECT_EQ(wheel("cloverwheelobj").image_angle, 271);
  t.steps(46);
  EXPECT_EQ(wheel("cloverwheelobj").image_angle, 316);
  EXPECT_EQ(state.whiteclover, clovers + 4);
  EXPECT_EQ(t.stored("whiteclover"), clovers + 4);
  EXPECT_EQ(u().infotext, "You gain 4 WhiteClover.");
  EXPECT_EQ(t->count("textbox2"), 1);
}

TEST_F(SpinRoom, TheLastCoinFadesTheButtonUnlessTheSpinReturnsIt) {
  t.put("spinchance", 1);
  open();
  t.random.push(100);
  t.random.push(0);  // one spin in five costs nothing
  tap_spin();
  EXPECT_EQ(state.spinchance, 1);
  t.steps(400 + 90);
  spin_with_luck(300);
  EXPECT_EQ(state.spinchance, 0);
  t.steps(2);
  EXPECT_EQ(t->first("spinbtnobj")->image_alpha, 0);
  t.steps(400);
  tap_spin();  // no coin: nothing starts, the three keys are still written
  EXPECT_EQ(u().spin, 0);
  EXPECT_EQ(t.stored("spinchance"), 0);
}

TEST_F(SpinRoom, ACoinCostsFiftyWhiteClovers) {
  struct Case { double clovers, after, coins; bool refused; };
  for (const Case c : {Case{50, 0, 6, false}, Case{49, 49, 5, true}}) {
    SCOPED_TRACE(c.clovers);
    t.put("spinchance", 5);
    open();
    state.whiteclover = c.clovers;
    tap_buy();
    t.steps(1);
    ASSERT_TRUE(t->exists("dialogobj"));
    EXPECT_EQ(u().dinfotext, "#Buy 1 Spin Coin for #50 WhiteClover?");
    t->push_event({InputEvent::Type::back, 0, 0, 0});  // the back key waits for the answer
    t.steps(1);
    EXPECT_EQ(t->room_name(), "room3");
    tap_yes();
    t.steps(1);
    EXPECT_EQ(state.whiteclover, c.after);
    EXPECT_EQ(state.spinchance, c.coins);
    EXPECT_EQ(t.stored("whiteclover"), c.after);
    EXPECT_EQ(t.stored("spinchance"), c.coins);
    EXPECT_EQ(u().ginfotext, c.refused ? "NOT ENOUGH CLOVER." : "");
  }
}

// The intro line, a refusal and a prize all stand in the message box's place: only the newest
// is written there, none over the purchase question's dialog, and a refusal whose short box
// has gone does not come back with a prize.
TEST_F(SpinRoom, TheMessagePlaceShowsOnlyTheNewestMessage) {
  const auto written = [&] {
    RecordingCanvas canvas;
    t->draw(canvas);
    std::vector<std::string> texts;
    for (const DrawnText& d : canvas.texts()) {
      if (d.x == kChannelX && d.y >= 185 && d.y <= 205) texts.push_back(d.text);
    }
    return texts;
  };
  using Texts = std::vector<std::string>;
  t.put("spinchance", 5);
  open();
  state.whiteclover = 10;
  EXPECT_EQ(written(), Texts{kFreeSpinNotice});
  tap_buy();
  t.steps(1);
  EXPECT_TRUE(written().empty()) << "the intro line lies under the question's dialog";
  tap_yes();
  t.steps(1);
  EXPECT_EQ(written(), Texts{"NOT ENOUGH CLOVER."}) << "the refusal stands over the intro line";
  t.steps(30);  // the refusal's short box ends; the intro line's long box still runs
  EXPECT_EQ(written(), Texts{kFreeSpinNotice});
  t.steps(60);
  EXPECT_TRUE(written().empty());
  spin_with_luck(300);
  t.steps(300);
  ASSERT_EQ(u().infotext, "You gain 400 gold.");
  EXPECT_EQ(written(), Texts{"You gain 400 gold."}) << "the old refusal is not written again";
}

TEST_F(SpinRoom, TheFreeSpinTimerCountsRunningFramesAndSavesOnItsTimers) {
  t.put("spintimer", 0);
  t.put("liketimer", 5);
  open();
  EXPECT_EQ(state.spinchance, 5);
  t.steps(29);  // the first check comes 30 frames after the set-up
  EXPECT_EQ(state.spinchance, 6);
  EXPECT_EQ(t.stored("spinchance"), 6);
  EXPECT_EQ(t.stored("spintimer"), 21600);
  EXPECT_EQ(state.liketimer, 4);
  t.steps(30 * 10);
  EXPECT_EQ(state.liketimer, -6);  // on below zero
  EXPECT_NEAR(state.spintimer, 21600 - 10 - 1.0 / 30, 1e-6);  // the check's own frame counts too
  EXPECT_EQ(t.stored("liketimer"), 5);  // written only every 1800 frames
  t.steps(1800 - 330);
  EXPECT_NEAR(*t.stored("liketimer"), state.liketimer, 1);
  t->set_room_speed(45);  // a faster room counts a second per 45 frames
  const double before = state.spintimer;
  t.steps(45);
  EXPECT_NEAR(state.spintimer, before - 1, 1e-6);
  // A new set-up resumes from the last saved countdown.
  const double saved = *t.stored("spintimer");
  t->set_room_speed(30);
  open();
  EXPECT_NEAR(state.spintimer, saved - 2.0 / 30, 1e-6);  // the set-up frame and the next
}

TEST_F(SpinRoom, TheTutorialHoldsTheRoomUntilItsFourthTap) {
  open(0);
  ASSERT_TRUE(t->exists("tutorialspinobj"));
  EXPECT_FALSE(t->first("tutorialspinobj")->visible);
  EXPECT_EQ(u().spin, 1);  // the free-spin timer's set-up leaves the tutorial's lock
  tap_spin();              // the tap goes to the tutorial: step 1
  EXPECT_EQ(state.spinchance, 5);
  EXPECT_EQ(state.tutorialspin, 1);
  EXPECT_TRUE(t->first("tutorialspinobj")->visible);
  tap_back();   // over the tutorial too: step 2, and the room stays
  EXPECT_EQ(t->room_name(), "room3");
  t.tap(100, 450);
  EXPECT_EQ(state.tutorialspin, 3);
  EXPECT_FALSE(t.stored("tutorialspin") == 4);
  tap_spin();  // closes it; the same tap starts no spin
  EXPECT_FALSE(t->exists("tutorialspinobj"));
  EXPECT_EQ(t.stored("tutorialspin"), 4);
  EXPECT_EQ(u().spin, 0);
  EXPECT_EQ(state.spinchance, 5);
  open(4);
  EXPECT_FALSE(t->exists("tutorialspinobj"));
  t.put("tutorialspin", 2);  // any other value starts it again from its first step
  open(2);
  EXPECT_TRUE(t->exists("tutorialspinobj"));
  EXPECT_EQ(state.tutorialspin, 0);
}

// A new player who does not tap is not left in a room that looks ready and does nothing: once
// the intro line is gone, the first picture comes up by itself, and the taps go on from there.
TEST_F(SpinRoom, TheTutorialShowsItsFirstPictureOnceTheIntroLineIsGone) {
  open(0);
  const Object& tutorial = *t->first("tutorialspinobj");
  int frames = 3;  // `open` ran the room's first three
  while (!tutorial.visible && frames < 200) {
    EXPECT_EQ(state.tutorialspin, 0);
    t.steps(1);
    ++frames;
  }
  EXPECT_GE(frames, kTextbox2Row.life_frames);
  EXPECT_FALSE(t->exists("textbox2"));
  EXPECT_EQ(u().infotext, "");
  EXPECT_EQ(state.tutorialspin, 1);
  EXPECT_EQ(u().spin, 1);
  for (double step : {2, 3}) {
    tap_spin();
    EXPECT_EQ(state.tutorialspin, step);
  }
  tap_spin();
  EXPECT_FALSE(t->exists("tutorialspinobj"));
  EXPECT_EQ(t.stored("tutorialspin"), 4);
  EXPECT_EQ(state.spinchance, 5);
  // A tap before that shows the first picture at once; the time then changes nothing more.
  open(0);
  tap_spin();
  t.steps(100);
  EXPECT_EQ(state.tutorialspin, 1);
}

// The outlined rectangles of one drawing, as the tutorial's glowing frame draws them, and its
// texts as a recording canvas keeps them.
class FrameLog final : public Canvas {
 public:
  void begin_frame(const View&, Colour) override {}
  void end_frame() override {}
  void picture(PictureId pic, int, double, double, double, double, double, Colour, double) override {
    calls.push_back("picture " + std::to_string(pic));
  }
  void picture_stretched(PictureId pic, int, double, double, double, double, Colour, double) override {
    calls.push_back("picture " + std::to_string(pic));
  }
  void rectangle(double x1, double y1, double x2, double y2, Colour, double, bool outline) override {
    if (outline) outlines.push_back(Box{x1, y1, x2, y2});
  }
  void circle(double, double, double, Colour, double, bool) override {}
  void line(double, double, double, double, Colour, double, double) override {}
  void text(double x, double y, std::string_view text, const TextStyle& style) override {
    texts.push_back({x, y, std::string(text), style.font});
    calls.push_back("text " + std::string(text));
  }
  // Where in the drawing a call came first, or -1.
  int order_of(const std::string& call) const {
    for (std::size_t i = 0; i < calls.size(); ++i) {
      if (calls[i] == call) return static_cast<int>(i);
    }
    return -1;
  }
  struct Text {
    double x, y;
    std::string text;
    FontId font;
  };
  std::vector<Box> outlines;
  std::vector<Text> texts;
  std::vector<std::string> calls;  // pictures by id and texts, in the order drawn
};

// The tutorial's second picture lights up the coins, the countdown and the two buttons: its
// glowing frame runs round them, clear of the countdown's widest text in the game's font.
TEST_F(SpinRoom, TheTutorialsFrameRunsRoundTheCoinsTheCountdownAndTheButtons) {
  FontSet fonts(t.catalog);
  if (fonts.font(t.catalog.font("medtext")) == nullptr) GTEST_SKIP() << "no font files";
  open(0);
  tap_spin();
  tap_spin();
  ASSERT_EQ(state.tutorialspin, 2);
  FrameLog tutorial;
  t->first("tutorialspinobj")->on_draw(tutorial);
  ASSERT_FALSE(tutorial.outlines.empty());
  const Box lit = tutorial.outlines.front();  // the innermost ring; the others lie outside it
  for (const char* button : {"spinbtnobj", "cloveraddspinobj"}) {
    const Box b = t->first(button)->bbox();
    EXPECT_GT(b.left, lit.left) << button;
    EXPECT_LT(b.right, lit.right) << button;
    EXPECT_GT(b.top, lit.top) << button;
    EXPECT_LT(b.bottom, lit.bottom) << button;
  }
  // The room's texts there (captions, coins, countdown), the countdown at its widest: every
  // digit a wide one, as from a full six hours down.
  for (double timer : {21600.0, 5 * 3600 + 59 * 60 + 59.0, 4 * 3600 + 48 * 60 + 48.0}) {
    SCOPED_TRACE(timer);
    state.spintimer = timer;
    FrameLog room;
    t->draw(room);
    int inside = 0;
    for (const FrameLog::Text& d : room.texts) {
      if (d.x < lit.left || d.x > lit.right || d.y < lit.top || d.y > lit.bottom) continue;
      if (d.text == "+1 COIN#50 WhiteClover" || d.text == "SPIN!") continue;  // the buttons' faces
      ++inside;
      int width = 0, height = 0;
      ASSERT_EQ(TTF_SizeUTF8(fonts.font(d.font), d.text.c_str(), &width, &height), 0);
      EXPECT_GT(d.x - width / 2.0, lit.left) << d.text;
      EXPECT_LT(d.x + width / 2.0, lit.right) << d.text;
    }
    EXPECT_GE(inside, 4) << "the two captions, the coins and the countdown";
  }
}

// The intro line's box stands over the coin count, which lies inside it, so the line never runs
// into the count; the count stands over the buttons' faces, and the line over everything.
TEST_F(SpinRoom, TheRoomsMessageStandsOverTheCoinCount) {
  open();
  ASSERT_TRUE(t->exists("textbox2"));
  ASSERT_EQ(u().infotext, "Only active time is counted for free spin.");
  FrameLog room;
  t->draw(room);
  const auto picture = [&](std::string_view kind) {
    return room.order_of("picture " + std::to_string(t->first(kind)->sprite_index));
  };
  const int count = room.order_of("text 5");
  ASSERT_GE(count, 0);
  EXPECT_GT(count, picture("spinbtnobj"));
  EXPECT_GT(count, picture("cloveraddspinobj"));
  EXPECT_LT(count, picture("textbox2"));
  EXPECT_LT(picture("textbox2"), room.order_of("text " + u().infotext));
}

TEST_F(SpinRoom, TheBackgroundFollowsTheSavedDay) {
  struct Case { double level; int background; };
  for (const Case c : {Case{10, 1}, Case{11, 2}, Case{35, 14}, Case{90, 19}, Case{91, 20}}) {
    SCOPED_TRACE(c.level);
    t.put("level", c.level);
    open();
    EXPECT_EQ(t->background(), c.background);
  }
}

TEST_F(SpinRoom, ACountdownAndTheCoinsAreDrawnBelowTheButtons) {
  open();
  RecordingCanvas canvas;
  t->draw(canvas);
  bool coins = false, countdown = false;
  for (const DrawnText& d : canvas.texts()) {
    coins = coins || (d.x == spinroom::kCoinsX && d.y == spinroom::kCoinsY && d.text == "5");
    countdown = countdown || (d.x == spinroom::kCountdownX && d.text == "6 : 00 : 00");
  }
  EXPECT_TRUE(coins);
  EXPECT_TRUE(countdown);
}

}  // namespace
}  // namespace fg
