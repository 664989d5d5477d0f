// The wiki room through the real rooms table: the world tabs' open / ask / refuse rule, the
// set-up's lock markers, the purchase and its saves, the page grid and the ways out.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "clouds/cloud_kinds.hpp"
#include "frame/dialog.hpp"
#include "frame/game_state.hpp"
#include "game/game.hpp"
#include "platform/headless/recording_canvas.hpp"
#include "platform/sdl/fonts.hpp"
#include "platform/sdl/sdl.hpp"
#include "platform/world.hpp"
#include "screens/wiki_pages.hpp"
#include "screens/wikiroom.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

TEST(WikiWorldTab, OpensAsksOrRefusesByProgress) {
  using A = WikiTabAction;
  struct Case { int k; double latestlevel, latestwiki; A action; };
  for (const Case c : {
           Case{1, 0, 1, A::ask},        // a fresh player can buy the first world
           Case{1, 10, 1, A::ask},       // day 10 itself is not yet passed
           Case{1, 11, 1, A::open},
           Case{2, 15, 1, A::refuse},    // world 1 not yet brought up in order
           Case{2, 15, 2, A::ask},
           Case{2, 10, 2, A::refuse},    // the day before the world is not passed
           Case{2, 21, 1, A::open},      // open by day whatever the wiki's progress
           Case{3, 0, 4, A::open},       // bought earlier
           Case{9, 0, 10, A::open},
           Case{9, 80, 9, A::refuse},
           Case{9, 81, 9, A::ask},
           Case{5, 45, 3, A::refuse},
       }) {
    SCOPED_TRACE(::testing::Message() << "k " << c.k << " day " << c.latestlevel << " wiki " << c.latestwiki);
    EXPECT_EQ(wiki_tab_action(c.k, c.latestlevel, c.latestwiki), c.action);
  }
  EXPECT_EQ(WikiWorld{2}.refusal(), "Need to reach at least DAY 21.");
  EXPECT_EQ(WikiWorld{9}.refusal(), "Need to reach at least DAY 91.");
}

class Wiki : public ::testing::Test {
 protected:
  Wiki() { register_game(t.world(), state); }

  void open(double latestlevel, double latestwiki, double whiteclover) {
    t.put("latestlevel", latestlevel);
    t.put("latestwiki", latestwiki);
    t.put("whiteclover", whiteclover);
    if (t->room_name().empty()) {
      t->start("wikiroom");
    } else {
      t->goto_room("wikiroom");
      t.steps(1);
    }
    t.steps(1);
  }
  void tap_world(int k) { t.tap(wiki::kLeftTabX, wiki::left_tab_y(k + 1)); }
  void tap_tips() { t.tap(wiki::kLeftTabX, wiki::left_tab_y(1)); }
  void tap_topic(int n) { t.tap(wiki::top_tab_x(n), wiki::kTopTabY); }
  void tap_yes() { t.tap(kYesX + 40 * kDialogButtonXscale, kDialogButtonY + 20 * kDialogButtonYscale); }
  void tap_no() { t.tap(kNoX + 40 * kDialogButtonXscale, kDialogButtonY + 20 * kDialogButtonYscale); }
  // Which of worlds 1 .. 9 still carry their lock marker, as a string of digits.
  std::string locked() {
    std::string s;
    for (int k = 1; k <= 9; ++k) {
      if (t->exists("wikilock" + std::to_string(k + 1) + "obj")) s += std::to_string(k);
    }
    return s;
  }
  std::string drawn_at(double x, double y) { return t.text_at(x, y); }
  std::string body() { return drawn_at(wiki::kBodyX, wiki::kBodyY); }
  std::string title() { return drawn_at(wiki::kTitleX, wiki::kTitleY); }
  Unsaved& u() { return state.unsaved; }

  GameState state;
  testing::TestWorld t;
};

TEST_F(Wiki, SetUpRemovesTheLocksOfOpenWorldsAndWritesNothing) {
  struct Case { double latestlevel, latestwiki; std::string_view locked; };
  for (const Case c : {Case{10, 1, "123456789"}, Case{11, 1, "23456789"}, Case{25, 1, "3456789"},
                       Case{1, 4, "456789"}, Case{101, 1, ""}, Case{0, 10, ""}}) {
    SCOPED_TRACE(::testing::Message() << c.latestlevel << " " << c.latestwiki);
    open(c.latestlevel, c.latestwiki, 0);
    EXPECT_EQ(locked(), c.locked);
    EXPECT_EQ(t.stored("latestwiki"), c.latestwiki);
  }
}

// A lock marker sits on its tab beside the world's name, as the page drawer writes it with the
// game's own font, never over it.
TEST_F(Wiki, ALockSitsOnItsTabClearOfTheWorldsName) {
  open(0, 1, 0);
  FontSet fonts(t.catalog);
  TTF_Font* font = fonts.font(t.catalog.font("font2"));
  if (font == nullptr) GTEST_SKIP() << "no font files";
  ASSERT_EQ(locked(), "123456789");
  for (int n = 2; n <= kWikiTabs; ++n) {
    const std::string name(wiki_title(n));
    SCOPED_TRACE(name);
    int width = 0, height = 0;
    ASSERT_EQ(TTF_SizeUTF8(font, name.c_str(), &width, &height), 0);
    const Box lock = t->first("wikilock" + std::to_string(n) + "obj")->bbox();
    const double tab_left = wiki::kLeftTabX - wiki::kLeftTabWidth / 2, y = wiki::left_tab_y(n);
    EXPECT_GE(lock.left, wiki::kLeftTabX + width / 2.0);
    EXPECT_LE(lock.right, tab_left + wiki::kLeftTabWidth);
    EXPECT_GE(lock.top, y - wiki::kLeftTabHeight / 2);
    EXPECT_LE(lock.bottom, y + wiki::kLeftTabHeight / 2);
  }
}

TEST_F(Wiki, EntryShowsTheWelcomePageUnderTipsWithNoTabMarked) {
  open(0, 1, 0);
  EXPECT_EQ(title(), "Tips");
  EXPECT_EQ(body().rfind("Welcome to the Farm Wiki", 0), 0u);
  EXPECT_EQ(t->first("drawtopbtnobj")->image_index, 0);
  for (const Object* o : t->all("topbtnobj")) EXPECT_FALSE(o->visible);
  for (const Object* o : t->all("wikiworldtab")) EXPECT_FALSE(o->visible);
}

TEST_F(Wiki, TopicAndWorldTabsChooseThePageTogether) {
  open(101, 10, 0);
  tap_world(3);  // before any topic: the world's title over the welcome page
  EXPECT_EQ(title(), "Undead Land");
  EXPECT_EQ(body().rfind("Welcome", 0), 0u);
  tap_topic(3);
  tap_world(2);
  EXPECT_EQ(title(), "Dojo");
  EXPECT_EQ(body().rfind("Ninja#HP: 50#DMG: 10#Ability: Evasion#", 0), 0u);
  EXPECT_TRUE(t->first("left3btnobj")->visible);
  EXPECT_FALSE(t->first("left4btnobj")->visible);
  EXPECT_TRUE(t->first("top3btnobj")->visible);
  tap_tips();
  EXPECT_EQ(title(), "Tips");
  EXPECT_EQ(body().rfind("Elements:", 0), 0u);
  EXPECT_FALSE(t->first("left3btnobj")->visible);
  tap_topic(1);
  EXPECT_FALSE(t->first("top3btnobj")->visible);
  EXPECT_TRUE(t->first("top1btnobj")->visible);
}

TEST_F(Wiki, EveryPageFitsThePaperWithoutWrapping) {
  for (int tab = 1; tab <= kWikiTabs; ++tab) {
    for (int topic = 0; topic <= kWikiTopics; ++topic) {
      SCOPED_TRACE(::testing::Message() << "tab " << tab << " topic " << topic);
      const std::string text = wiki_drawn_text(wiki_body(tab, topic));
      std::istringstream lines(text);
      int count = 0;
      for (std::string line; std::getline(lines, line, '#'); ++count) {
        EXPECT_LE(line.size(), static_cast<std::size_t>(kWikiLineLimit)) << line;
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
      }
      EXPECT_LE(count, 22);  // 16-unit lines from y 110 down to the bottom
      if (tab >= 2 && topic >= 1) {
        const CloudKind& k = *cloud_kind(wiki_enemy_kind(tab, topic));
        EXPECT_EQ(text.rfind(std::string(k.name) + "#HP: ", 0), 0u);
        EXPECT_NE(text.find(std::string("#Ability: ") + std::string(k.ability.empty() ? "None" : k.ability) + "#"),
                  std::string::npos);
      }
    }
  }
  EXPECT_NE(wiki_body(2, 5).find("\r\nTips:"), std::string::npos);
  EXPECT_NE(wiki_body(10, 5).find("Lucifer"), std::string::npos);
}

TEST_F(Wiki, AFreshPlayerBuysTheFirstWorldForExactlyTenClovers) {
  open(0, 1, 10);
  tap_world(2);  // beyond the first world: refused
  EXPECT_EQ(u().infotext, "Need to reach at least DAY 21.");
  EXPECT_FALSE(t->exists("dialogobj"));
  tap_topic(2);
  tap_world(1);
  ASSERT_TRUE(t->exists("dialogobj"));
  EXPECT_EQ(u().dinfotext, "#Unlock Baby Town Wiki #for 10 White Clovers?");
  EXPECT_EQ(u().leftbtn, 1);
  tap_world(1);  // ignored while the question is open
  tap_yes();     // the purchase runs in the frame after the Yes
  t.steps(1);
  EXPECT_EQ(state.whiteclover, 0);
  EXPECT_EQ(state.latestwiki, 2);
  EXPECT_EQ(t.stored("latestwiki"), 2);
  EXPECT_EQ(t.stored("whiteclover"), 0);
  EXPECT_EQ(locked(), "23456789");
  EXPECT_EQ(u().leftbtn, 1);  // the page stays; the next tap selects the world
  EXPECT_FALSE(t->first("left2btnobj")->visible);
  t.put("latestwiki", 7);     // so a save by the free opening would show
  tap_world(1);
  EXPECT_EQ(u().leftbtn, 2);
  EXPECT_EQ(title(), "Baby Town");
  EXPECT_EQ(body().rfind("Crying Baby#", 0), 0u);
  EXPECT_EQ(t.stored("latestwiki"), 7);
}

// A refusal's box lies under the purchase question's dialog, so its text is not written over
// the dialog; it shows again once the question is answered, while its box lasts.
TEST_F(Wiki, ARefusalIsNotWrittenOverTheQuestion) {
  open(0, 1, 10);
  tap_world(2);
  EXPECT_EQ(drawn_at(400, wiki::kInfoY), "Need to reach at least DAY 21.");
  tap_world(1);
  ASSERT_TRUE(t->exists("dialogobj"));
  EXPECT_EQ(drawn_at(400, wiki::kInfoY), "(none)");
  EXPECT_EQ(drawn_at(400, wiki::kQuestionY), "#Unlock Baby Town Wiki #for 10 White Clovers?");
  tap_no();
  EXPECT_EQ(drawn_at(400, wiki::kInfoY), "Need to reach at least DAY 21.");
}

TEST_F(Wiki, AYesWithOneCloverTooFewOnlyTellsSo) {
  open(0, 1, 9);
  tap_world(1);
  tap_yes();
  t.steps(1);
  EXPECT_EQ(u().infotext, "Not enough White Clover.");
  EXPECT_EQ(state.whiteclover, 9);
  EXPECT_EQ(state.latestwiki, 1);
  EXPECT_EQ(t.stored("whiteclover"), 9);
  EXPECT_EQ(locked(), "123456789");
  EXPECT_EQ(drawn_at(400, wiki::kInfoY), "Not enough White Clover.");
  t.steps(90);  // the message box clears it
  EXPECT_EQ(drawn_at(400, wiki::kInfoY), "(none)");
  tap_world(1);  // asked again
  EXPECT_TRUE(t->exists("dialogobj"));
}

TEST_F(Wiki, WorldsOpenByDayRaiseTheProgressOnlyInOrder) {
  open(15, 1, 100);
  tap_world(2);
  EXPECT_EQ(u().infotext, "Need to reach at least DAY 21.");
  tap_world(1);  // open by day, and the progress stands at it: raised and saved
  EXPECT_EQ(u().leftbtn, 2);
  EXPECT_EQ(t.stored("latestwiki"), 2);
  EXPECT_EQ(t.stored("whiteclover"), 100);
  tap_world(2);
  EXPECT_EQ(u().dinfotext, "#Unlock Dojo Wiki #for 20 White Clovers?");
  tap_tips();  // the page behind the question may change; the question stays
  EXPECT_TRUE(t->exists("dialogobj"));
  tap_yes();
  t.steps(1);
  EXPECT_EQ(state.whiteclover, 80);
  EXPECT_EQ(t.stored("latestwiki"), 3);
  EXPECT_EQ(locked(), "3456789");
}

TEST_F(Wiki, BackKeyLeadsToTheMainPageAndTheBackButtonToTheFarm) {
  open(0, 1, 10);
  tap_world(1);
  t->push_event({InputEvent::Type::back, 0, 0, 0});
  t.steps(2);
  EXPECT_EQ(t->room_name(), "wikiroom");  // the question is answered first
  tap_no();
  t->push_event({InputEvent::Type::back, 0, 0, 0});
  t.steps(1);
  EXPECT_EQ(t->room_name(), "mainpage");

  open(0, 1, 10);
  u().spin = 1;  // a spin in progress holds the back button, not the back key
  t.tap(wiki::kBackX, wiki::kBackY);
  t.steps(1);
  EXPECT_EQ(t->room_name(), "wikiroom");
  u().spin = 0;
  t.tap(wiki::kBackX, wiki::kBackY);
  EXPECT_EQ(t->room_name(), "farmroom");
}

}  // namespace
}  // namespace fg
