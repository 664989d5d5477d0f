// The sheep info, spell and CLOVER panel texts: the space runs, the formats of the figures,
// the level texts around level 5, and which entry the room shows.
#include "sheep/panel_texts.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/game_state.hpp"
#include "platform/world.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

// Builds the text lists of the sheep info, spell and CLOVER panels from hand-set values and checks
// what stands at each place. The builders take plain data and return texts with coordinates, so
// most tests need no world. A text is looked up by its coordinates and compared as a string, and a
// place that must stay empty is checked for holding nothing. The last test goes the other way: it
// makes button objects in a world and checks which entry or selector number they yield, the kind
// of number the spell and CLOVER builders take.
std::string spaces(int n) { return std::string(n, ' '); }

// The coordinates are compared exactly, so a text moved by even one unit counts as missing. The
// pointer leads into the caller's list and is good only while that list lives unchanged.
const PanelText* text_at(const std::vector<PanelText>& texts, double x, double y) {
  for (const PanelText& t : texts) {
    if (t.x == x && t.y == y) return &t;
  }
  return nullptr;
}
// Returns a copy, so a list built inside the call may be passed in, and turns a missing text into
// the readable value (none) instead of a null pointer.
std::string text_or_none(const std::vector<PanelText>& texts, double x, double y) {
  const PanelText* t = text_at(texts, x, y);
  return t == nullptr ? "(none)" : t->text;
}

constexpr SheepBaseTexts kFireBase{.etype = "Fire", .dmg = "12.50", .ability = "Burn", .talent_txt = "Talent: none"};

TEST(SheepInfoPanel, ShowsTheExperienceBelowTheCapAndTheGradeUpPriceAtIt) {
  SheepVars base{.level = 7, .levelmax = 10, .exp = 5, .expmax = 20, .grade = 3};
  std::vector<PanelText> texts = sheep_info_texts(base, kFireBase);
  EXPECT_EQ(text_or_none(texts, 18, 360), "3 / 10" + spaces(11) + "7 / 10" + spaces(11) + "Fire");
  EXPECT_EQ(text_or_none(texts, 18, 400), "Exp: 5 / 20");
  EXPECT_EQ(text_or_none(texts, 292, 360), "Dmg: 12.50#Burn");
  EXPECT_EQ(text_or_none(texts, 560, 360), "Talent: none");
  // The price line starts at x 14 and the experience line at x 18, so an empty place proves that
  // the other form was not added as well.
  EXPECT_EQ(text_at(texts, 14, 400), nullptr);

  struct Case { double grade; std::string need; };
  // Grades 1 and 3 give exact halves, which go up.
  for (const Case& c : {Case{1, "Need 3"}, Case{2, "Need 10"}, Case{3, "Need 23"}, Case{4, "Need 40"}}) {
    SCOPED_TRACE(c.grade);
    // The needs fit 2.5 times the grade squared: grade 1 gives 2.5 and shows 3, grade 3 gives 22.5
    // and shows 23. The experience stays at 5 of 20, so it is the level standing at its cap that
    // switches the line.
    base = {.level = 10, .levelmax = 10, .exp = 5, .expmax = 20, .grade = c.grade};
    texts = sheep_info_texts(base, kFireBase);
    EXPECT_EQ(text_or_none(texts, 14, 400), c.need);
    EXPECT_EQ(text_or_none(texts, 110, 400), "to upgrade");
    EXPECT_EQ(text_at(texts, 18, 400), nullptr);
  }
  for (const PanelText& t : texts) EXPECT_EQ(t.font, PanelFont::font2);
}

TEST(SpellPanel, TheFirstLineKeepsEachSpellsSpaceRuns) {
  GameState s;
  struct Case { int element; std::string line1; };
  for (int e = 1; e <= kElementCount; ++e) {
    s.element_level(e) = 2;
    s.spellcost(e) = 250;
  }
  // The runs do not pad the names to one width: 14 characters and 5 spaces make 19 for spell 1,
  // while 13 and 13 make 26 for spell 2. The last two spells also have ten spaces before the price
  // instead of nine.
  for (const Case& c : {
           Case{1, "Duo FlameBurst" + spaces(5) + "2" + spaces(9) + "$250"},
           Case{2, "Chilling Mist" + spaces(13) + "2" + spaces(9) + "$250"},
           Case{3, "EarthQuake" + spaces(14) + "2" + spaces(9) + "$250"},
           Case{4, "Poison Pool" + spaces(13) + "2" + spaces(9) + "$250"},
           Case{5, "God Bless" + spaces(16) + "2" + spaces(10) + "$250"},
           Case{6, "Apocalypse" + spaces(15) + "2" + spaces(10) + "$250"},
       }) {
    SCOPED_TRACE(c.element);
    EXPECT_EQ(text_or_none(spell_panel_texts(s, c.element), 18, 360), c.line1);
  }
}

TEST(SpellPanel, TheDescriptionsFiguresFollowThePriceAndTheLevel) {
  GameState s;
  // The ball speed fits 10 less the level: 9 at level 1 here and 7 at level 3 below. The damage
  // grows by 0.6 for each 100 of cost, so a cost of 250 gives 1.5.
  s.element_level(1) = 1;
  s.spellcost(1) = 100;
  EXPECT_EQ(text_or_none(spell_panel_texts(s, 1), 300, 360),
            "Creates 2 Fire Ball, dealing 0.6% Base Damage Per Second.#Every $100 increase in cost "
            "will improve damage by 0.6%.#Every Level Reduce FireBall Speed by 1, Current Speed: 9");
  // At 250 the whole-number figures land on halves (47.5, 4.5), which go up; the one-decimal
  // figure of the dark spell rounds 0.75 up too.
  struct Case { int element; std::string starts, ends; };
  for (int e = 1; e <= kElementCount; ++e) {
    s.element_level(e) = 3;
    s.spellcost(e) = 250;
  }
  for (const Case& c : {
           Case{1, "Creates 2 Fire Ball, dealing 1.5% Base", "Current Speed: 7"},
           Case{2, "Creates chilling mist in an area, slowing enemy by 48%.#", "Current Duration: 10sec"},
           Case{3, "Causes Earthquake in an area, stunning enemy for 5 sec.#", "Current AOE: 5"},
           Case{4, "Form Poison Pool in an area, dealing 0.8% Damage", "Current Duration: 10sec"},
           Case{5, "Creates blessing in an area, granting extra 30% loot", "Current Duration: 10sec"},
           Case{6, "Summon Legendary Meteor, dealing 450% Damage Per Hit.#", "Current Duration: 10sec"},
       }) {
    SCOPED_TRACE(c.element);
    const std::string d = text_or_none(spell_panel_texts(s, c.element), 300, 360);
    // A backward search from position 0 can match only at the start, so it gives 0 for a prefix
    // and npos otherwise.
    EXPECT_EQ(d.rfind(c.starts, 0), 0u) << d;
    EXPECT_TRUE(d.ends_with(c.ends)) << d;
  }
}

TEST(SpellPanel, WithNoEntrySelectedItAsksForAChoice) {
  GameState s;
  // 0 is what the room reports with no spell selected; 7 and -1 lie on either side of the entries
  // 1 to 6 and must give the same two texts.
  for (int none : {0, 7, -1}) {
    const std::vector<PanelText> texts = spell_panel_texts(s, none);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(text_or_none(texts, 18, 360), "Click on the spell for details.");
    EXPECT_EQ(text_or_none(texts, 300, 360), std::string(kNoSpellLine2));
  }
}

TEST(CloverPanel, WithNothingSelectedShowsTheJellyAndTheFourHelpTexts) {
  GameState s;
  s.jelly = 12;
  const std::vector<PanelText> texts = clover_panel_texts(s, 0, false);
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(text_or_none(texts, 637, 395), "12");
  EXPECT_EQ(text_at(texts, 637, 395)->font, PanelFont::base);
  EXPECT_EQ(text_or_none(texts, 17, 250), "Build Runeflock Here!#Unlock & upgrade spell too!");
  EXPECT_EQ(text_or_none(texts, 253, 265),
            "Build Specific runeflock #grant element and attack#capabilities to basic "
            "sheep.#Shooting bullet near runeflock #grant element to your #bullet too!");
}

TEST(CloverPanel, AtLevelZeroTheLeftTextIsAPlaceholderAndTheRightOneLevelOne) {
  GameState s;
  s.firesheep = 0;
  s.firestone = 7;
  const std::vector<PanelText> texts = clover_panel_texts(s, 1, false);
  EXPECT_EQ(text_or_none(texts, 25, 250), "Fire Sheep Level 0");
  EXPECT_EQ(text_or_none(texts, 253, 265), std::string(kElementTexts[0].levels[0]));
  EXPECT_EQ(text_or_none(texts, 530, 265), std::string(kElementTexts[0].levels[1]));
  // The three figures fit 1000 times the level plus one, 3 plus the level, and 60 less ten times
  // the level: 1000, 3 and 60% here, and 6000, 8 and 10% at level 5.
  EXPECT_EQ(text_or_none(texts, 395, 400), "1000");
  EXPECT_EQ(text_or_none(texts, 490, 400), "3");
  EXPECT_EQ(text_or_none(texts, 560, 400), "60%");
  EXPECT_EQ(text_or_none(texts, 470, 442), "7");
  EXPECT_EQ(text_or_none(texts, 22, 295),
            "Bullets gain Fire element #when shooting near sheep, #cause ground to burn on hit.");
}

TEST(CloverPanel, AtLevelFiveTheRightTextIsTheLastOneAndTheFiguresStillRead) {
  GameState s;
  for (int e = 1; e <= kElementCount; ++e) {
    SCOPED_TRACE(e);
    s.element_level(e) = 5;
    const std::vector<PanelText> texts = clover_panel_texts(s, e, false);
    // Elements count from 1 and the table from 0.
    const ElementTexts& t = kElementTexts[static_cast<std::size_t>(e - 1)];
    EXPECT_EQ(text_or_none(texts, 253, 265), std::string(t.levels[5]));
    // There is no level after 5 to preview, so the right side takes the separate closing text
    // instead of another entry of levels.
    EXPECT_EQ(text_or_none(texts, 530, 265), std::string(t.last));
    EXPECT_EQ(std::string(t.last).rfind("Max Level Attained.##", 0), 0u);
    EXPECT_EQ(text_or_none(texts, 395, 400), "6000");
    EXPECT_EQ(text_or_none(texts, 490, 400), "8");
    EXPECT_EQ(text_or_none(texts, 560, 400), "10%");
  }
}

TEST(CloverPanel, TheJellySwitchChangesOnlyTheChance) {
  GameState s;
  s.darksheep = 2;
  const std::vector<PanelText> off = clover_panel_texts(s, 4, false);
  const std::vector<PanelText> on = clover_panel_texts(s, 4, true);
  // Stops the test on a mismatch, because the loop reads both lists with one index.
  ASSERT_EQ(off.size(), on.size());
  for (std::size_t i = 0; i < off.size(); ++i) {
    SCOPED_TRACE(off[i].text);
    if (off[i].x == 560 && off[i].y == 400) {
      // Level 2 gives 60 less 20; the switch replaces that figure instead of adding to it.
      EXPECT_EQ(off[i].text, "40%");
      EXPECT_EQ(on[i].text, "100%");
    } else {
      EXPECT_EQ(off[i].text, on[i].text);
    }
  }
}

TEST(CloverPanel, EachElementCountsItsOwnClover) {
  GameState s;
  // Three different counts show which clover was read: elements 1 to 3 share the first, 4 and 5
  // the second, and 6 has the third.
  s.firestone = 1;
  s.yellowstone = 2;
  s.greenstone = 3;
  for (const auto& [element, count] : std::vector<std::pair<int, std::string>>{
           {1, "1"}, {2, "1"}, {3, "1"}, {4, "2"}, {5, "2"}, {6, "3"}}) {
    SCOPED_TRACE(element);
    EXPECT_EQ(text_or_none(clover_panel_texts(s, element, false), 470, 442), count);
  }
}

// The CLOVER panel and the HUD's build result name the same level with different space runs.
TEST(CloverPanel, IceKeepsOneSpaceInThePanelAndTwoInTheBuildResult) {
  GameState s;
  s.icesheep = 3;
  EXPECT_EQ(text_or_none(clover_panel_texts(s, 2, false), 25, 250), "Ice Sheep Level 3");
  EXPECT_EQ(kElementTexts[1].result_heading, "Ice Sheep  Level ");
  for (std::size_t e = 0; e < kElementTexts.size(); ++e) {
    if (e == 1) continue;
    EXPECT_EQ(kElementTexts[e].result_heading, kElementTexts[e].clover_heading);
  }
}

TEST(CloverPanel, ADamagedLevelIsHeldToTheTable) {
  GameState s;
  s.goldsheep = 1e9;
  EXPECT_EQ(text_or_none(clover_panel_texts(s, 5, false), 25, 250), "Gold Sheep Level 5");
  // A negative level is held to 0, whose chance is 60%. Carried on unheld, the same ten-per-level
  // step would give 100% at -4.
  s.goldsheep = -4;
  EXPECT_EQ(text_or_none(clover_panel_texts(s, 5, false), 560, 400), "60%");
}

// A bare object that carries only its kind, which is enough for the lookups below.
class Stand final : public Object {
 public:
  Stand(World& w, const char* kind) : Object(w, kind) {}
};

TEST(PanelEntries, TheShownEntryIsTheSelectedOne) {
  testing::TestWorld t;
  EXPECT_EQ(shown_spell_entry(t.world()), 0);
  EXPECT_EQ(shown_clover_selector(t.world()), 0);
  EXPECT_FALSE(jelly_switch_on(t.world()));
  Object& fire = t->create<Stand>(0, 0, "firespellbtn");
  // The hidden fire button must not count: if its mere presence did, entry 1 would compete with
  // the visible gold button's 5.
  fire.visible = false;
  t->create<Stand>(0, 0, "goldspellbtn");
  t->create<Stand>(0, 0, "legendbtn1");
  t->create<Stand>(0, 0, "jelly2");
  EXPECT_EQ(shown_spell_entry(t.world()), 5);
  EXPECT_EQ(shown_clover_selector(t.world()), 6);
  EXPECT_TRUE(jelly_switch_on(t.world()));
}

}  // namespace
}  // namespace fg
