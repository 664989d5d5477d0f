// The day briefing: golden texts of chosen days and vortex runs, the sweep over every day, and
// the close button's fade.
#include "battle/enemytext.hpp"

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/briefing_room.hpp"
#include "battle/round_room.hpp"
#include "battle/day_rosters.hpp"
#include "clouds/cloud_kinds.hpp"
#include "frame/game_state.hpp"
#include "platform/numbers.hpp"

namespace fg {
namespace {

using testing::BriefingRoom;

std::string body(std::initializer_list<std::string> lines) {
  std::string out;
  bool first = true;
  for (const std::string& l : lines) {
    if (!first) out += '#';
    out += l;
    first = false;
  }
  return out;
}
std::string quote(int indent, const std::string& text) { return std::string(indent, ' ') + text; }
const std::string _;  // a blank line

Briefing briefing_of_day(double level) {
  GameState s;
  s.level = level;
  return compose_briefing(s);
}

struct Golden {
  double day;
  std::string energy;
  std::string body;
};

TEST(DayBriefing, GoldenTextsOfChosenDays) {
  const std::vector<Golden> cases{
      // One kind alone shows its block.
      {1, "Energy#1",
       body({"10 x Baby Clouds", "HP: 10", "DMG: 1", _, _, _, _, _, _,
             quote(9, "Goo goo, ga ga!"), quote(15, "We just want to play!")})},
      // The Baby Clouds come first, then the new kind with its block.
      {2, "Energy#1",
       body({"10 x Baby Clouds", _, "1 x Crying Baby", "HP: 20", "DMG: 2", "Ability: Self Healing",
             _, _, _, quote(12, "Waaah! Nobody lets"), quote(18, "us in the gate!")})},
      {4, "Energy#1",
       body({"10 x Baby Clouds", _, "2 x Angry Baby", "HP: 20", "DMG: 4", "Ability: Run",
             _, _, _, quote(14, "Angry babies run fast!"), quote(20, "No nap today!")})},
      // Two kinds and no block.
      {6, "Energy#1",
       body({"3 x Angry Baby", _, "3 x Crying Baby", _, _, _, _, _, _,
             quote(7, "First we cry,"), quote(13, "then we get angry,"), quote(19, "then we get in.")})},
      // A Guardian day's four lines follow each other.
      {9, "Energy#1",
       body({"Guardian Stage", _, "5 x Naughty Baby", "5 x Angry Baby", "5 x Crying Baby",
             "10 x Baby Clouds", _, _, _, quote(9, "The whole nursery"), quote(15, "is on its way!")})},
      {10, "Energy#1",
       body({"BOSS Stage", _, "1 x Giant Baby", "HP: 500", "DMG: 50", "Ability: Summon Babies", _,
             "Loot: 5% rate, 1 WhiteClover", _, quote(8, "MAMA!! Little ones,"),
             quote(14, "come to big brother!")})},
      // The new kind comes first here, its block before the next roster line.
      {17, "Energy#2",
       body({"1 x Dojo Master", "HP: 100", "DMG: 50", "Ability: Smoke Screen",
             "Causes your attack to MISS", _, "20 x Dojo Student", _, _,
             quote(9, "The smoke clears..."), quote(15, "and so does your aim.")})},
      // The companions under the boss, the loot with no blank line, the quote a line lower.
      {90, "Energy#9",
       body({"BOSS Stage", _, "1 x Blood Demon", "1 x Lucifer", "1 x Dracula", "HP: 100000",
             "DMG: 1000", "Ability: Demon Force", "Loot: 5% rate, 9 WhiteClover", _,
             quote(12, "Lucifer, Dracula,"), quote(18, "bring me the sheep!")})},
      {91, "Energy#10",
       body({"1 x Enchanted Baby", "HP: 50000", "DMG: 99999", "Ability: Summon god babies",
             _, _, _, _, _, quote(9, "I grew up, and so"), quote(15, "did my babies!")})},
      {99, "Energy#10",
       body({"SUB-BOSS Stage", _, "1 x Sky Demon", "1 x Lucifer", "1 x Dracula", "HP: 800000",
             "DMG: 9999", "Ability: Demon Force", _, quote(9, "The sky turns red."),
             quote(15, "Your wool is next.")})},
      {100, "Energy#10",
       body({"FINAL BOSS Stage", _, "1 x God of Cloud", _, "HP: ????????", "DMG: ????????",
             "Ability: ????????", _, "Loot: ????????", _, quote(7, "I am every cloud"),
             quote(13, "you ever saw."), quote(25, "Kneel.")})},
  };
  for (const Golden& c : cases) {
    SCOPED_TRACE(c.day);
    const Briefing b = briefing_of_day(c.day);
    EXPECT_EQ(b.heading, "Day " + std::to_string(static_cast<int>(c.day)));
    EXPECT_EQ(b.energy, c.energy);
    EXPECT_EQ(b.body, c.body);
    EXPECT_EQ(b.element, "");
  }
}

TEST(DayBriefing, VortexRunsShowTheDungeonAndTheElementOfItsLevel) {
  struct Case { double duntype, dunlevel; std::string energy, body, element; };
  for (const Case& c : {
           // Two spaces before "Lv".
           Case{3, 2, "Energy#2", "#Treasure Map  Lv 2##5 waves", "####Element: Fire"},
           // No leading line break: the name stands on the first line.
           Case{7, 7, "Energy#7", "Mining Site Lv 7##5 waves", "####Element: Dark"},
           Case{1, 1, "Energy#1", "#Essence Valley Lv 1##5 waves", "####Element: None"},
       }) {
    SCOPED_TRACE(c.body);
    GameState s;
    s.level = 37;  // plays no part in a vortex run
    s.duntype = c.duntype;
    s.dunlevel = c.dunlevel;
    const Briefing b = compose_briefing(s);
    EXPECT_EQ(b.heading, "Vortex");
    EXPECT_EQ(b.energy, c.energy);
    EXPECT_EQ(b.body, c.body);
    EXPECT_EQ(b.element, c.element);
  }
}

TEST(DayBriefing, ADayWithoutRosterShowsOnlyTheHeadingAndTheEnergy) {
  struct Case { double level; std::string heading, energy; };
  for (const Case& c : {Case{101, "Day 101", "Energy#11"}, Case{0, "Day 0", "Energy#0"},
                        Case{2.5, "Day 2.50", "Energy#1"}}) {
    SCOPED_TRACE(c.level);
    const Briefing b = briefing_of_day(c.level);
    EXPECT_EQ(b.heading, c.heading);
    EXPECT_EQ(b.energy, c.energy);
    EXPECT_EQ(b.body, "");
  }
  // A damaged dungeon type counts as a campaign day; a damaged level names a world all the same.
  GameState s;
  s.level = 12;
  s.duntype = 9;
  EXPECT_EQ(compose_briefing(s).heading, "Day 12");
  s.duntype = 2;
  s.dunlevel = 1e9;
  EXPECT_EQ(compose_briefing(s).body, "#Elemental Tomb Lv 7##5 waves");
}

std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> lines(1);
  for (char ch : text) {
    if (ch == '#') lines.emplace_back();
    else lines.back() += ch;
  }
  return lines;
}

// Every day: one roster line per kind with its count and a name, and its quote on line 10 or
// below a blank line, indented by 7 to 25 spaces.
TEST(DayBriefing, EveryDayListsItsRosterAndEndsWithItsQuote) {
  for (const DayRoster& r : day_rosters()) {
    SCOPED_TRACE(r.day);
    const std::vector<std::string> lines = split(briefing_of_day(r.day).body);
    int counted = 0;
    for (const KindCount& k : r.named()) {
      const std::string name(shown_kind_name(k.kind));
      ASSERT_FALSE(name.empty());
      const std::string prefix = std::to_string(k.count) + " x ";
      const bool found = std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.rfind(prefix, 0) == 0 && l.size() > prefix.size() && l[prefix.size()] != ' ';
      });
      EXPECT_TRUE(found) << prefix;
      counted += k.count;
    }
    EXPECT_EQ(counted, r.clouds());
    std::size_t quote_line = 0;
    while (quote_line < lines.size() && lines[quote_line].rfind("       ", 0) != 0) ++quote_line;
    ASSERT_LT(quote_line, lines.size());
    EXPECT_GE(quote_line + 1, static_cast<std::size_t>(kQuoteFirstLine));
    EXPECT_EQ(lines[quote_line - 1], "");
    const std::size_t quote_lines = lines.size() - quote_line;
    EXPECT_GE(quote_lines, 1u);
    EXPECT_LE(quote_lines, static_cast<std::size_t>(kQuoteLines));
    for (std::size_t i = quote_line; i < lines.size(); ++i) {
      const std::size_t indent = lines[i].find_first_not_of(' ');
      EXPECT_GE(indent, 7u);
      EXPECT_LE(indent, 25u);
    }
  }
}

// The blocks are the briefing's own words; where they state a cloud's HP, damage or ability
// they must say what the cloud kinds do.
TEST(DayBriefing, KindBlocksAgreeWithTheCloudKinds) {
  for (const CloudKind& k : kCloudKinds) {
    SCOPED_TRACE(k.kind);
    EXPECT_EQ(shown_kind_name(k.kind), k.name);
    const std::span<const std::string_view> block = shown_kind_block(k.kind);
    ASSERT_GE(block.size(), 2u);
    if (k.kind == kFinalBoss) {
      EXPECT_EQ(block[0], "HP: ????????");  // the final boss keeps its figures to itself
      continue;
    }
    EXPECT_EQ(block[0], "HP: " + num_text(k.hp));
    if (block[1].find('%') == std::string_view::npos) {
      EXPECT_EQ(block[1], "DMG: " + num_text(k.dmg));  // the Zombie's is a share of its HP
    }
    if (k.ability.empty()) {
      EXPECT_EQ(block.size(), 2u);
    } else {
      ASSERT_GE(block.size(), 3u);
      EXPECT_EQ(block[2], "Ability: " + std::string(k.ability));
    }
  }
  EXPECT_TRUE(shown_kind_name(46).empty());
  EXPECT_TRUE(shown_kind_block(0).empty());
}

class BriefingCloseButton : public BriefingRoom {};

TEST_F(BriefingCloseButton, FadesTheBackdropAndItselfThenRemovesTheBriefing) {
  enter();
  ASSERT_TRUE(briefing());
  tap_close();  // the release is the second frame
  EXPECT_EQ(close_button().fade, 1);
  t.steps(10);
  EXPECT_NEAR(close_button().image_alpha, 1 - 11 * kBriefingFadePerFrame, 1e-9);
  EXPECT_NEAR(backdrop().image_alpha, close_button().image_alpha, 1e-9);
  // A tap while fading does not start the fade again.
  tap_close();
  t.steps(7);
  EXPECT_TRUE(briefing());
  t.steps(1);  // 20 frames after the first release
  EXPECT_FALSE(briefing());
  EXPECT_FALSE(backdrop().visible);
  EXPECT_FALSE(close_button().visible);
  EXPECT_EQ(close_button().fade, 0);
}

TEST_F(BriefingCloseButton, AnArrowTapDuringTheFadeStepsAndTheFadeStillEnds) {
  enter();
  tap_close();
  tap_right();
  EXPECT_EQ(state.level, 6);
  t.steps(20);
  EXPECT_FALSE(briefing());
}

TEST_F(BriefingCloseButton, AFadeThatFindsNoBriefingWaitsForTheNextShowing) {
  enter();
  tap_close();
  remove_briefing_for_round(t.world());
  EXPECT_FALSE(close_button().visible);
  EXPECT_TRUE(backdrop().visible);  // the round layout moves it out of view instead
  t.steps(25);
  EXPECT_EQ(close_button().fade, 1);
  show_briefing(t.world());
  EXPECT_EQ(t->count("Enemytext"), 1);
  EXPECT_EQ(close_button().fade, 0);
  EXPECT_EQ(close_button().alarm[closeenemybtnobj::faded], 0);
  EXPECT_TRUE(close_button().visible);
  EXPECT_EQ(close_button().image_alpha, 1);
  EXPECT_TRUE(backdrop().visible);
  EXPECT_EQ(backdrop().image_alpha, 1);
}

TEST_F(BriefingCloseButton, ShowingTwiceKeepsOneBriefingAndCallsOffAFade) {
  enter();
  tap_close();
  t.steps(5);
  show_briefing(t.world());
  show_briefing(t.world());
  EXPECT_EQ(t->count("Enemytext"), 1);
  t.steps(30);
  EXPECT_TRUE(briefing());
  EXPECT_EQ(backdrop().image_alpha, 1);
}

TEST_F(BriefingCloseButton, TheBriefingDrawsTheSelectedDayEveryFrame) {
  enter();
  t.steps(1);
  EXPECT_TRUE(drawn().has_text("Day 5"));
  state.level = 30;
  const RecordingCanvas canvas = drawn();
  EXPECT_TRUE(canvas.has_text("Day 30"));
  EXPECT_TRUE(canvas.has_text("Energy#3"));
  EXPECT_TRUE(canvas.has_text("Loot: 5% rate, 3 WhiteClover"));
}

// The briefing stays up between rounds until it is closed; a panel of the bottom bar opened
// meanwhile covers it, so the panel's words do not stand over the briefing's.
class BriefingUnderPanels : public testing::RoundRoom {};

TEST_F(BriefingUnderPanels, EveryBottomBarPanelDrawsOverTheBriefing) {
  struct Case { const char* opener; const char* backdrop; };
  for (const Case& c : {Case{"bigclover1", "elementui1"}, Case{"button_on1", "upgrade1"},
                        Case{"spell_on", "spellui"}, Case{"ingameshop_btn", "ingameshop1"}}) {
    SCOPED_TRACE(c.opener);
    enter_day(1, 1);
    ASSERT_TRUE(t->exists("Enemytext"));
    const Box b = t->first(c.opener)->bbox();
    t.tap((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    t.steps(1);
    const Object* panel = t->first(c.backdrop);
    ASSERT_NE(panel, nullptr);
    for (const char* part : {"mobtextobj", "Enemytext", "closeenemybtnobj"}) {
      EXPECT_GT(t->first(part)->depth, panel->depth) << part;  // deeper draws first
    }
  }
}

}  // namespace
}  // namespace fg
