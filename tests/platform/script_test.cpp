// The input script: the parser's errors and readings, and the runner driving a small world.
#include "platform/headless/script.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/datetime.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/main_loop.hpp"
#include "platform/random.hpp"
#include "platform/world.hpp"
#include "support/temp_dir.hpp"

namespace fg {
namespace {

using Op = ScriptCommand::Op;

// --- the parser ----------------------------------------------------------------------------

TEST(ScriptParser, RejectsBadLinesNamingTheirLine) {
  struct Case { const char* line; const char* says; };
  const Case cases[] = {
      {"jump 3 4", "unknown command jump"},
      {"wait", "wait takes"},
      {"wait -1", "wait: not a whole number"},
      {"wait 2.5", "wait: not a whole number"},
      {"wait 1 2", "wait takes"},
      {"tap 10", "tap takes X Y"},
      {"tap x 10", "tap: X and Y must be numbers"},
      {"press nan 10", "press: X and Y must be numbers"},
      {"move 1 inf", "move: X and Y must be numbers"},
      {"release 1", "release takes X Y"},
      {"tap-kind", "tap-kind takes a kind"},
      {"drag 0 0 10 10 0", "drag: N must be"},
      {"drag 0 0 10 10", "drag takes"},
      {"key", "key takes"},
      {"key f1", "key: unknown key f1"},
      {"key #", "key takes"},
      {"clock 30", "clock: expected +SECONDS"},
      {"clock +-3", "clock: expected +SECONDS"},
      {"clock +abc", "clock: expected +SECONDS"},
      {"answer maybe", "answer: expected yes or no"},
      {"shot ../evil", "shot: not a plain file name"},
      {"shot a/b", "shot: not a plain file name"},
      {"shot ..", "shot: not a plain file name"},
      {"texts now", "texts takes nothing"},
      {"expect-text", "expect-text takes a text"},
      {"expect-text \"open", "a quote is not closed"},
      {"expect-text \"a\" b", "expect-text: text follows the quoted text"},
      {"expect-text \"a\"b", "text follows a closing quote"},
      {"expect-text \"\"", "expect-text: the text is empty"},
      {"expect-room", "expect-room takes"},
      {"expect-count sheep", "expect-count takes KIND MIN [MAX]"},
      {"expect-count sheep 3 2", "MAX must be a whole number from MIN"},
      {"expect-count sheep -1", "MIN must be a whole number"},
      {"expect-key gold", "expect-key takes KEY VALUE"},
      {"expect-key gold lots", "VALUE must be a number"},
      {"expect-key ../x.ini:gold 1", "not a plain file name"},
      {"expect-key datafb.ini: 1", "the key is empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ParsedScript parsed = parse_script(std::string("wait 1\n") + c.line + "\nwait 2\n", "s.txt");
    ASSERT_EQ(parsed.errors.size(), 1u);
    EXPECT_EQ(parsed.errors[0].line, 2);
    EXPECT_NE(parsed.errors[0].message.find(c.says), std::string::npos) << parsed.errors[0].message;
  }
}

TEST(ScriptParser, ReportsEveryBadLineAndCountsCommentsAndBlanks) {
  const ParsedScript parsed = parse_script("wait 1\nbogus\n# a comment\n\ntap 1\r\nwait 2", "s.txt");
  ASSERT_EQ(parsed.errors.size(), 2u);
  EXPECT_EQ(parsed.errors[0].line, 2);
  EXPECT_EQ(parsed.errors[1].line, 5);
  ASSERT_EQ(parsed.script.commands.size(), 2u);
  EXPECT_EQ(parsed.script.commands[1].line, 6);
}

TEST(ScriptParser, ReadsEachCommand) {
  const ParsedScript parsed = parse_script(
      "wait 30   # let the fade end\r\n"
      "expect-text DAY#5\n"
      "expect-text Tap  to start  # the prompt\n"
      "expect-text \"battle #field\"\n"
      "expect-text \"say \\\"hi\\\"\"\n"
      "key m\n"
      "key 7\n"
      "key back\n"
      "expect-key gold 150\n"
      "expect-key datafb.ini:like 2\n"
      "expect-key data.ini:date2 -1.5\n"
      "expect-count cloud 2\n"
      "expect-count cloud 2 5\n"
      "clock +90.5\n"
      "drag 1 2 3 4 5\n"
      "answer no\n",
      "s.txt");
  ASSERT_TRUE(parsed.errors.empty()) << parsed.errors[0].message;
  const auto& c = parsed.script.commands;
  ASSERT_EQ(c.size(), 16u);
  EXPECT_EQ(c[0].op, Op::wait);
  EXPECT_EQ(c[0].count, 30);
  // A # inside a word belongs to the text; in the line above it, the # after spaces starts a
  // comment.
  EXPECT_EQ(c[1].text, "DAY#5");
  // Spaces inside an unquoted text are kept as written, while those between the text and its
  // comment are dropped.
  EXPECT_EQ(c[2].text, "Tap  to start");
  // Here the # follows a space and would start a comment, but the quotes keep it in the text.
  EXPECT_EQ(c[3].text, "battle #field");
  EXPECT_EQ(c[4].text, "say \"hi\"");
  EXPECT_EQ(c[5].op, Op::key);
  // 77 is the code of capital M: a letter written in lower case is stored as its upper-case key
  // code.
  EXPECT_EQ(c[5].key, 77);
  EXPECT_EQ(c[6].key, '7');
  EXPECT_EQ(c[7].op, Op::back);
  // A key with no file name is looked up in datacs.ini, under that file's section.
  EXPECT_EQ(c[8].file, "datacs.ini");
  EXPECT_EQ(c[8].section, "Section");
  EXPECT_EQ(c[8].text, "gold");
  EXPECT_EQ(c[8].value, 150);
  EXPECT_EQ(c[9].file, "datafb.ini");
  // The section follows from the file and its spelling differs: datafb.ini uses a lower-case name,
  // the other two a capital. The store test further down shows that a key under the wrong spelling
  // is not found.
  EXPECT_EQ(c[9].section, "section");
  EXPECT_EQ(c[9].text, "like");
  EXPECT_EQ(c[10].section, "Section");
  EXPECT_EQ(c[10].value, -1.5);
  EXPECT_EQ(c[11].count, 2);
  // Without MAX the upper bound equals MIN, so "expect-count cloud 2" means exactly two, not two
  // or more.
  EXPECT_EQ(c[11].count_max, 2);
  EXPECT_EQ(c[12].count_max, 5);
  EXPECT_EQ(c[13].value, 90.5);
  EXPECT_EQ(c[14].x2, 3);
  EXPECT_EQ(c[14].count, 5);
  EXPECT_FALSE(c[15].yes);
}

TEST(ScriptParser, RepeatRunsItsBlockThatManyTimesNestedBlocksToo) {
  const ParsedScript parsed = parse_script(
      "wait 1\n"
      "repeat 3   # three rounds\n"
      "  tap 5 6\n"
      "  repeat 2\n"
      "    wait 7\n"
      "  end\n"
      "end\n"
      "repeat 1\n"
      "end\n"
      "wait 9\n",
      "s.txt");
  ASSERT_TRUE(parsed.errors.empty()) << parsed.errors[0].message;
  std::vector<std::pair<Op, int>> seen;  // each command and the line it came from
  for (const ScriptCommand& c : parsed.script.commands) seen.emplace_back(c.op, c.line);
  const std::vector<std::pair<Op, int>> block{{Op::tap, 3}, {Op::wait, 5}, {Op::wait, 5}};
  std::vector<std::pair<Op, int>> expected{{Op::wait, 1}};
  for (int i = 0; i < 3; ++i) expected.insert(expected.end(), block.begin(), block.end());
  expected.emplace_back(Op::wait, 10);
  EXPECT_EQ(seen, expected);
}

TEST(ScriptParser, RefusesRepeatBlocksThatAreUnclosedUnopenedOrTooLarge) {
  struct Case { const char* script; int line; const char* says; };
  const Case cases[] = {
      {"repeat 2\nwait 1\n", 1, "repeat without end"},
      {"wait 1\nend\n", 2, "end without repeat"},
      {"repeat\nwait 1\nend\n", 1, "repeat takes a whole number"},
      {"repeat 0\nwait 1\nend\n", 1, "repeat takes a whole number"},
      {"repeat 2.5\nwait 1\nend\n", 1, "repeat takes a whole number"},
      {"repeat 2 3\nwait 1\nend\n", 1, "repeat takes a whole number"},
      {"repeat 2\nwait 1\nend now\nend\n", 3, "end takes nothing"},
      // Past 200000 commands in all a script is refused, before anything is copied past that.
      {"repeat 100000\nrepeat 100000\nwait 1\nend\nend\n", 1, "more than 200000 commands"},
      {"repeat 1000\nrepeat 190\nwait 1\nend\nend\nrepeat 2\nrepeat 5001\nwait 1\nend\nend\n", 6,
       "more than 200000 commands"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const ParsedScript parsed = parse_script(c.script, "s.txt");
    ASSERT_EQ(parsed.errors.size(), 1u);
    EXPECT_EQ(parsed.errors[0].line, c.line);
    EXPECT_NE(parsed.errors[0].message.find(c.says), std::string::npos) << parsed.errors[0].message;
  }
  // A bad line inside a block is reported once, at its own line.
  const ParsedScript parsed = parse_script("repeat 50\nbogus\nend\n", "s.txt");
  ASSERT_EQ(parsed.errors.size(), 1u);
  EXPECT_EQ(parsed.errors[0].line, 2);
}

// --- the runner ----------------------------------------------------------------------------

constexpr std::array<PictureDef, 1> kTestPictures{{
    {.name = "testpad", .width = 100, .height = 60, .origin_x = 50, .origin_y = 30},
}};

// Counts the taps that land on it and notes the finger each frame.
class presscounter final : public Object {
 public:
  explicit presscounter(World& w) : Object(w, "presscounter") { set_picture("testpad"); }
  void on_press() override { ++presses; }
  void on_release() override { ++releases; }
  // One entry is added per step, so the vectors show where the finger was frame by frame and their
  // length shows how many frames ran.
  void on_step() override {
    finger_x.push_back(world().finger_x());
    finger_down.push_back(world().finger_down());
  }
  // Keeps the question's number with the reply, so a test can tell which question was answered and
  // that it was answered once.
  void on_question_answer(int question, bool yes) override { answers.emplace_back(question, yes); }
  int presses = 0;
  int releases = 0;
  std::vector<double> finger_x;
  std::vector<bool> finger_down;
  std::vector<std::pair<int, bool>> answers;
};

class texter final : public Object {
 public:
  explicit texter(World& w) : Object(w, "texter") {}
  void on_draw(Canvas& canvas) override {
    TextStyle style;
    style.font = world().catalog().font("font2");
    // The same text at the same place in every frame; the expect-text and texts tests rely on
    // these exact words, position and font.
    canvas.text(12, 34, "hello#world", style);
  }
};

// A world of one room (800 x 960, so the view can scroll) with a press counter at (600, 500).
struct ScriptWorld : ::testing::Test {
  testing::TempDir temp{"script"};  // outlives everything placed after it
  Catalog catalog;
  ScriptedRandom random;
  ManualClock clock{datetime_from_civil(2026, 1, 1, 12)};
  IniStore store{temp.path() / "save"};
  HeadlessBackend backend{false};
  DebugLog log;
  SocialService social;
  AdsService ads;
  Settings settings;
  // Built from the members above it. Members are constructed in the order they are declared, so
  // the world has to stay below everything it is handed.
  World world{Platform{catalog, random, clock, store, backend.audio(), backend.web(), log, social,
                       ads, settings}};
  std::ostringstream report;

  ScriptWorld() {
    // Pictures and fonts go in before the room starts, because presscounter asks for "testpad" in
    // its constructor and texter looks up "font2" when it draws.
    catalog.add_pictures(kTestPictures);
    const std::array<FontDef, 1> fonts{{{.name = "font2", .size_px = 16}}};
    catalog.add_fonts(fonts);
    RoomDef room;
    room.name = "testroom";
    room.height = 960;
    room.place<presscounter>(600, 500);
    room.place<texter>(0, 0);
    world.add_room(std::move(room));
    world.start("testroom");
  }

  // Gives the counter the room placed, even after a test has created another. It dereferences the
  // result directly, so it needs a presscounter to be in the world.
  presscounter& counter() { return *world.first_as<presscounter>("presscounter"); }

  // Runs a script to its end (or `frames` frames) and gives the exit code.
  int run(const std::string& text, long frames = -1) {
    ParsedScript parsed = parse_script(text, "t.txt");
    EXPECT_TRUE(parsed.errors.empty()) << parsed.errors[0].message;
    // The runner reads drawn texts from the backend's recording and moves the fixture's clock
    // through the pointer. The report belongs to the fixture, so messages from several runs in one
    // test pile up in it.
    ScriptRunner runner(std::move(parsed.script), world, backend.recording(), &clock, nullptr,
                        ScriptOutputs{.screenshot_dir = temp.path(), .text_log = temp.path() / "texts.log"},
                        report);
    run_loop(world, backend, backend.canvas(), &runner, frames);
    // Has to come after the loop and before the exit code is read: when the frame limit cuts a
    // script short, the checks already due and the commands never reached still have to count
    // towards the result.
    runner.finish();
    return runner.exit_code();
  }
};

TEST_F(ScriptWorld, EachCommandCostsItsFrames) {
  struct Case { const char* script; long frames; };
  // A tap takes one frame to press and one to release. A drag of N steps takes N + 2: the press,
  // the N moves and the release, so 4 steps cost 6. A tap-kind that finds nothing still costs one
  // frame, while clock, texts and the expectations cost none.
  const Case cases[] = {
      {"wait 5", 5},
      {"wait 0", 0},
      {"tap 1 1", 2},
      {"tap-kind presscounter", 2},
      {"tap-kind nothing", 1},
      {"press 1 1\nmove 2 2\nrelease 2 2", 3},
      {"drag 0 0 10 10 4", 6},
      {"key m\nkey back", 2},
      {"clock +60\ntexts\nexpect-room testroom\nexpect-count presscounter 1\nexpect-key gold 0", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // All cases share one world whose frame count keeps running, so each is measured as a
    // difference.
    const long before = world.frame();
    run(c.script);
    EXPECT_EQ(world.frame() - before, c.frames);
  }
}

TEST_F(ScriptWorld, TapKindTapsTheFirstOfTheKindThroughTheView) {
  world.view().top = 300;  // the counter at room y 500 shows at view y 200
  // A second object of the same kind, created after the room's own, so that tapping the wrong one
  // would show.
  presscounter& later = world.create<presscounter>(100, 100);
  EXPECT_EQ(run("tap-kind presscounter"), 0);
  EXPECT_EQ(counter().presses, 1);
  EXPECT_EQ(counter().releases, 1);
  EXPECT_EQ(later.presses, 0);
  EXPECT_EQ(counter().finger_x.front(), 600);
}

TEST_F(ScriptWorld, DragMovesTheFingerInEvenStepsAndReleasesAtTheEnd) {
  EXPECT_EQ(run("drag 100 100 200 100 4"), 0);
  // From 100 to 200 in 4 steps is 25 a step: the press at 100, four moves, then the release frame
  // still at 200. That gives six entries, with the finger up only in the last.
  EXPECT_EQ(counter().finger_x, (std::vector<double>{100, 125, 150, 175, 200, 200}));
  EXPECT_EQ(counter().finger_down, (std::vector<bool>{true, true, true, true, true, false}));
}

TEST_F(ScriptWorld, FailedExpectationsNameTheLineAndWhatWasSeenAndTheScriptGoesOn) {
  EXPECT_EQ(run("wait 1\nexpect-room battle\nexpect-count presscounter 2 3\n"
                "expect-text goodbye\nwait 4\nexpect-room testroom\nexpect-text lo#wo\n"),
            1);
  const std::string r = report.str();
  EXPECT_NE(r.find("t.txt:2: failed: expect-room battle: the room is \"testroom\""), std::string::npos) << r;
  EXPECT_NE(r.find("t.txt:3: failed: expect-count presscounter 2 to 3: there are 1"), std::string::npos) << r;
  EXPECT_NE(r.find("t.txt:4: failed: expect-text \"goodbye\": 1 texts drawn: \"hello#world\""), std::string::npos) << r;
  // An expectation that holds leaves nothing in the report, so its line number must not appear.
  EXPECT_EQ(r.find("t.txt:6"), std::string::npos) << r;
  EXPECT_EQ(r.find("t.txt:7"), std::string::npos) << r;
  // 1 + 4 frames: the waits on both sides of the failures ran in full, and the failed checks cost
  // no frame.
  EXPECT_EQ(world.frame(), 5);
}

TEST_F(ScriptWorld, ExpectTextSeesOnlyTheLastFrameDrawn) {
  // Before the first frame nothing has been drawn.
  EXPECT_EQ(run("expect-text hello"), 1);
  // The same world goes on into this run; the wait draws a frame, so the same check now passes.
  EXPECT_EQ(run("wait 1\nexpect-text hello"), 0);
}

TEST_F(ScriptWorld, ExpectKeyReadsTheStoreWithEachFilesSection) {
  // Closes the file again after each write, so none is left open when the script runs.
  auto put = [&](const char* file, const char* section, const char* key, double value) {
    store.open(file);
    store.write(section, key, value);
    store.close();
  };
  put("datacs.ini", "Section", "gold", 150);
  put("datafb.ini", "section", "like", 2);
  // The right file but the wrong spelling of the section: the key exists, yet the expectation on
  // it below must fail.
  put("datafb.ini", "Section", "misplaced", 1);
  put("data.ini", "Section", "date2", 46000.25);
  struct Case { const char* line; int exit; };
  // Numbers are compared with a little slack, so a value about 1e-13 away from 150 passes while
  // 151 fails. A missing key fails even when 0 is expected, so absence is not taken for zero.
  const Case cases[] = {
      {"expect-key gold 150", 0},
      {"expect-key gold 150.0000000000001", 0},
      {"expect-key gold 151", 1},
      {"expect-key datacs.ini:gold 150", 0},
      {"expect-key datafb.ini:like 2", 0},
      {"expect-key datafb.ini:misplaced 1", 1},
      {"expect-key data.ini:date2 46000.25", 0},
      {"expect-key missing 0", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(run(c.line), c.exit);
  }
  EXPECT_NE(report.str().find("the store holds 150"), std::string::npos) << report.str();
  EXPECT_NE(report.str().find("no such key in [Section]"), std::string::npos) << report.str();
}

TEST_F(ScriptWorld, AnswerGoesToTheQuestionOrDismissesTheMessage) {
  const int question = world.ask_question("Sure?");
  EXPECT_EQ(run("answer yes\nwait 1"), 0);
  // Comparing the whole list checks the question's number, the reply, and that it arrived exactly
  // once.
  EXPECT_EQ(counter().answers, (std::vector<std::pair<int, bool>>{{question, true}}));

  world.show_message("Hello");
  // With a message open instead of a question, an answer simply closes it, and even "no" counts as
  // success.
  EXPECT_EQ(run("answer no"), 0);
  EXPECT_FALSE(world.message_pending());

  // The question was answered and the message closed above, so nothing is open now; the answer
  // must then fail the script rather than be ignored.
  EXPECT_EQ(run("answer yes"), 1);
  EXPECT_NE(report.str().find("no question or message is open"), std::string::npos);
}

TEST_F(ScriptWorld, ClockMovesTheManualClockOn) {
  const double start = clock.now();
  EXPECT_EQ(run("clock +3600\nclock +1800"), 0);
  // Each clock command adds to the time the one before it left: 3600 + 1800 = 5400 seconds. The
  // times are doubles reached by different sums, hence the comparison that allows for rounding.
  EXPECT_DOUBLE_EQ(clock.now(), datetime_add_seconds(start, 5400));
}

TEST_F(ScriptWorld, ARunStoppedEarlyChecksWhatIsDueAndFailsWhatIsNotReached) {
  // The wait uses up all three frames allowed, but the expectation after it costs none and is
  // already due, so it is still checked and the run succeeds.
  EXPECT_EQ(run("wait 3\nexpect-room testroom", 3), 0);
  EXPECT_EQ(run("wait 10\nexpect-room testroom\nwait 1", 3), 1);
  EXPECT_NE(report.str().find("t.txt:1: the run stopped here"), std::string::npos) << report.str();
  EXPECT_NE(report.str().find("t.txt:2: failed: not reached"), std::string::npos) << report.str();
}

TEST_F(ScriptWorld, TextsAppendTheFrameToTheLog) {
  EXPECT_EQ(run("wait 1\ntexts\nwait 1\ntexts"), 0);
  std::ifstream in(temp.path() / "texts.log");
  std::stringstream log;
  log << in.rdbuf();
  // The second block follows the first, so texts appends rather than overwrites. Each header names
  // the frame, the room and the script line that asked, and below it comes one line for the one
  // text drawn in that frame.
  EXPECT_EQ(log.str(),
            "# frame 1, room testroom (t.txt:2)\n12 34 font2 16777215 \"hello#world\"\n"
            "# frame 2, room testroom (t.txt:4)\n12 34 font2 16777215 \"hello#world\"\n");
}

}  // namespace
}  // namespace fg
