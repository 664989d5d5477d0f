// The battle HUD's texts against a recording canvas: the wallet line between rounds and its
// numbers, the spell prices, the chest counts and chest opening, the cannon panel's texts, the
// progress and result of timed actions, the jelly warning and the message channels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frame/messages.hpp"
#include "hud_room.hpp"
#include "platform/headless/recording_canvas.hpp"
#include "platform/sdl/fonts.hpp"
#include "sheep/sheepbase.hpp"
#include "sheep/spell_panel.hpp"

namespace fg {
namespace {

using testing::HudRoom;

// Sets up state and objects, draws a frame into a recording canvas and checks which texts landed
// where, in which font and colour. Most checks look up one position through text_at, which gives
// "(none)" when nothing is drawn there, or drawn_at, which returns each text at that position and
// so also reveals duplicates. Some scenes run a real upgrade by taps, while others place the
// objects and set the flags directly. Placed keeps just the position and the string, so whole
// frames can be compared as lists.
struct Placed {
  double x, y;
  std::string text;
  bool operator==(const Placed&) const = default;
};
// GoogleTest finds this operator and uses it to print a mismatched list as readable positions and
// texts instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Placed& p) {
  return os << "(" << p.x << ", " << p.y << ") \"" << p.text << "\"";
}
// Keeps the drawing order, so a comparison of the result also checks the order. Font and colour
// are dropped here and have to be checked separately.
std::vector<Placed> placed(const std::vector<DrawnText>& texts) {
  std::vector<Placed> out;
  for (const DrawnText& d : texts) out.push_back({d.x, d.y, d.text});
  return out;
}

class Hud : public HudRoom {};

TEST_F(Hud, BetweenRoundsWithNoPanelOnlyTheSpellPricesAndTheWalletLineAreDrawn) {
  stand_in("spellpriceobj", true, 300, 60);
  // A different price for each element shows that none is drawn in another's place.
  for (int e = 1; e <= kElementCount; ++e) state.spellcost(e) = 100 * e;
  state.mainlife = 17.6;
  state.mainlifeupgrade = 1;
  state.gold = 1234;
  state.upgradestone = 15;
  state.whiteclover = 10;
  // The list is compared whole, so an additional text anywhere fails the test as surely as a
  // missing one. The prices come before the wallet line because they are drawn first.
  const std::vector<Placed> expected{
      {283, 46, "100"}, {348, 46, "200"}, {410, 46, "300"}, {474, 46, "400"}, {538, 46, "500"},
      {602, 46, "600"},
      {40, 442, "17.60/20"}, {190, 442, "1234"}, {375, 442, "15"}, {467, 442, "10"}};
  const auto texts = drawn();
  EXPECT_EQ(placed(texts), expected);
  for (const DrawnText& d : texts) EXPECT_EQ(d.colour, colours::black) << d.text;
}

TEST_F(Hud, NumbersShowWholesBareAndOthersWithTwoDecimals) {
  struct Case { double mainlife; const char* shown; };
  // 100 / 15 is 6.666..., shown rounded as 6.67, and 6.5 is padded to 6.50. The whole number 20
  // gets no decimals, neither as the life nor as the limit after the slash.
  for (const Case& c : {Case{100.0 / 15, "6.67/20"}, Case{6.5, "6.50/20"},
                        Case{17.6, "17.60/20"}, Case{20, "20/20"}}) {
    SCOPED_TRACE(c.shown);
    state.mainlife = c.mainlife;
    EXPECT_EQ(text_at(kWalletGateX, kWalletBelowViewTop), c.shown);
  }
}

TEST_F(Hud, TheWalletLineIsGoneDuringARoundAndFollowsTheViewBetweenRounds) {
  Object& wave = stand_in("enemycreator1");
  stand_in("spellpriceobj", true, 300, 60);
  for (const DrawnText& d : drawn()) EXPECT_EQ(d.y, 46) << "only spell prices during a round: " << d.text;
  wave.destroy();
  t.steps(1);
  // With the view's top at 200 the line must move down by 200 in room coordinates to stay at the
  // same place on the screen.
  t->view().top = 200;
  EXPECT_EQ(text_at(kWalletGoldX, 200 + kWalletBelowViewTop), "100");
}

// The gold figure, measured in the game's font, ends before the SPELL button (and the ring
// round it while its panel is open) however many digits it has; a short one keeps its width.
TEST_F(Hud, TheGoldFigureEndsBeforeTheSpellButtonHoweverLong) {
  // Real fonts are needed because the recording canvas notes texts and scales but not their widths
  // in pixels.
  FontSet fonts(t.catalog);
  if (fonts.font(font("font")) == nullptr) GTEST_SKIP() << "no font files";
  const double button_left = kSpellButtonX - 32;
  // 99999 is the longest whole figure here that must keep its full width, and 100000 is the first
  // that may be narrowed. 1234.5 is drawn as 1234.50, whose seven characters make it one of the
  // long ones.
  for (double gold : {0.0, 7460.0, 99999.0, 100000.0, 999999.0, 1234567.0, 99999999.0, 1234.5,
                      999999999999.0}) {
    SCOPED_TRACE(gold);
    state.gold = gold;
    RecordingCanvas canvas;
    t->draw(canvas);
    const DrawnText* figure = nullptr;
    for (const DrawnText& d : canvas.texts()) {
      if (d.x == 190 && d.y == 442) figure = &d;
    }
    ASSERT_NE(figure, nullptr);
    int width = 0, height = 0;
    // The width measured is that of the unscaled text, so it is multiplied by the horizontal scale
    // before it is compared with the room between x 190 and the button.
    ASSERT_EQ(TTF_SizeUTF8(fonts.font(figure->font), figure->text.c_str(), &width, &height), 0);
    EXPECT_LE(190 + width * figure->xscale, button_left) << figure->text;
    if (figure->text.size() <= 5) {
      EXPECT_EQ(figure->xscale, 1) << figure->text;
    }
  }
}

TEST_F(Hud, TheCloverPanelTakesTheWhiteCloverCountsPlaceAndShowsTheJelly) {
  // The button is hidden and still counts: its existence marks the panel as open, and its visible
  // flag would mark the element as selected.
  stand_in("firebtn1", false);
  state.jelly = 7;
  EXPECT_EQ(text_at(kWalletCloverX, kWalletBelowViewTop), "(none)");
  EXPECT_EQ(text_at(637, 395), "7");
}

TEST_F(Hud, TheSpellAndCloverPanelsTextsAreDrawnInBlackWithTheJellyOnce) {
  stand_in("firespellbtn", true);
  state.firesheep = 1;
  const auto spell = drawn_at(18, 360);
  ASSERT_EQ(spell.size(), 1U);
  // rfind with position 0 can match at the start alone, so this tests a prefix and leaves the rest
  // of the description free.
  EXPECT_EQ(spell[0].text.rfind("Duo FlameBurst", 0), 0U) << spell[0].text;
  EXPECT_EQ(spell[0].font, font("font2"));
  t->first("firespellbtn")->destroy();

  stand_in("firebtn1", true);
  // Two element buttons exist and one is visible. The jelly count must not be repeated for each
  // button, and the heading must name the visible one.
  stand_in("icebtn1", false);
  state.jelly = 9;
  const auto jelly = drawn_at(637, 395);
  ASSERT_EQ(jelly.size(), 1U) << "the JELLY count is drawn once";
  EXPECT_EQ(jelly[0].text, "9");
  EXPECT_EQ(jelly[0].font, font("font"));
  const auto heading = drawn_at(25, 250);
  ASSERT_EQ(heading.size(), 1U);
  EXPECT_EQ(heading[0].text, "Fire Sheep Level 1");
  EXPECT_EQ(heading[0].colour, colours::black);
}

TEST_F(Hud, TheSheepInfoPanelShowsTheSelectedBasesSheep) {
  auto& base = t->create<sheepbase>(330, 258, 2);
  base.etype = "Ice";
  state.sheep(2) = {.level = 4, .levelmax = 10, .exp = 7, .expmax = 20, .grade = 2};
  // The panel goes by this number: the level and experience come from state.sheep(2), the
  // element's name from the base made with the same number.
  state.unsaved.selectedbase = 2;
  stand_in("upgradesheepbtn");
  EXPECT_EQ(text_at(18, 400), "Exp: 7 / 20");
  EXPECT_NE(text_at(18, 360).find("Ice"), std::string::npos) << text_at(18, 360);
  state.unsaved.selectedbase = 12;  // no such base: nothing to show
  EXPECT_EQ(text_at(18, 400), "(none)");
}

TEST_F(Hud, TheShopShowsItsChestCountsAndAChestOpeningItsProgressThenItsLoot) {
  state.goldchest = 3;
  state.silverchest = 0;
  state.bronzechest = 12;
  stand_in("ingameshop1");
  EXPECT_EQ(text_at(178, 270), "3");
  EXPECT_EQ(text_at(178, 322), "0");
  EXPECT_EQ(text_at(178, 375), "12");

  // The visible chest button decides which chest is named, so the bronze one is there but hidden.
  // upgradebar2 marks the opening as under way, and upgrading2 tells progress (1) from loot (0).
  stand_in("bronzechestbtn1", false);
  stand_in("silverchestbtn1", true);
  stand_in("upgradebar2");
  state.unsaved.upgrading2 = 1;
  EXPECT_EQ(text_at(400, 190), "OPENING...");
  EXPECT_EQ(text_at(400, 240), "SILVER CHEST.");

  state.unsaved.upgrading2 = 0;
  state.unsaved.infotext = "+2 JELLY";
  EXPECT_EQ(text_at(400, 190), "OBTAIN");
  const auto loot = drawn_at(400, 240);
  ASSERT_EQ(loot.size(), 1U);
  EXPECT_EQ(loot[0].text, "+2 JELLY");
  EXPECT_EQ(loot[0].font, font("font2"));
  EXPECT_EQ(loot[0].colour, colours::white);
}

TEST_F(Hud, TheCannonPanelShowsTheSelectedStatAtTheDefaults) {
  struct Case { const char* button; double now_x; const char* now; const char* next; const char* name; };
  // The bullet count is not shown raw: level 1 has the value 2 and appears as 3. The reload time
  // fits the value divided by 15: 100 gives 6.67, and the next level's 97.5 gives 6.50. The next
  // value stands 60 to the right of the current one.
  const Case cases[] = {
      {"damage1", 448, "10", "12", "BASE DAMAGE L1"},
      {"bspeed1", 448, "3", "4", "BULLET COUNT L1"},
      {"frate1", 444, "6.67", "6.50", "RELOAD TIME L1"},
      {"crirate1", 444, "10%", "12%", "2X CRITICAL L1"},
  };
  open_panel();
  EXPECT_EQ(text_at(267, 401), "UPGRADE MAIN CANNON HERE!");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    select(c.button);
    EXPECT_EQ(text_at(c.now_x, 400), c.now);
    EXPECT_EQ(text_at(c.now_x + 60, 400), c.next);
    EXPECT_EQ(text_at(567, 400), "4") << "the LEAF price";
    EXPECT_EQ(text_at(637, 395), "15") << "the jelly";
    EXPECT_EQ(text_at(263, 395), c.name);
    // The invitation shares this area with the stat's name, so it has to go once a stat is
    // selected.
    EXPECT_EQ(text_at(267, 401), "(none)");
  }
}

TEST_F(Hud, AnUpgradeShowsItsChanceWhileItRunsThenItsResultInItsColour) {
  state.damage = 44;  // level 18: a chance of 15
  state.upgradestone = 50;
  select("damage1");
  t.random.push(100);  // fails
  // Each 0 is one step of the downgrade chain: 44, 42, 40, 38, and 38 is level 15, the level shown
  // with the result.
  for (int draw : {0, 0, 0}) t.random.push(draw);  // and loses three levels
  tap_kind("upgradebtn");
  EXPECT_EQ(text_at(400, 190), "UPGRADING...");
  EXPECT_EQ(text_at(400, 240), "SUCCESS RATE: 15%");
  t.steps(static_cast<int>(kTimedActionResultFrames));
  const auto fail = drawn_at(400, 190);
  const auto level = drawn_at(400, 240);
  ASSERT_EQ(fail.size(), 1U);
  ASSERT_EQ(level.size(), 1U);
  EXPECT_EQ(fail[0].text, "FAIL");
  EXPECT_EQ(fail[0].colour, colours::red);
  EXPECT_EQ(level[0].text, "BASE DAMAGE  L15");
  EXPECT_EQ(level[0].colour, colours::red);

  // The action has to end before the next tap on the button, which would otherwise be ignored.
  t.steps(static_cast<int>(kTimedActionEndFrames - kTimedActionResultFrames));
  state.damage = 10;
  // The highest draw against a chance of 100 still succeeds, so a draw equal to the chance counts
  // as a success.
  t.random.push(100);  // level 1 always succeeds
  tap_kind("upgradebtn");
  EXPECT_EQ(text_at(400, 240), "SUCCESS RATE: 100%");
  t.steps(static_cast<int>(kTimedActionResultFrames));
  const auto success = drawn_at(400, 190);
  ASSERT_EQ(success.size(), 1U);
  EXPECT_EQ(success[0].text, "SUCCESS!");
  EXPECT_EQ(success[0].colour, colours::yellow);
  EXPECT_EQ(text_at(400, 240), "BASE DAMAGE  L2");
}

TEST_F(Hud, AnElementBuildShowsTheElementsChanceAndResult) {
  stand_in("firebtn1", false);
  stand_in("icebtn1", true);
  Object& jelly_switch = stand_in("jelly2", false);
  stand_in("upgradebar1");
  state.icesheep = 2;
  state.unsaved.upgrading2 = 1;
  EXPECT_EQ(text_at(400, 240), "Success Rate: 40%");
  // The chance is worked out at each drawing, so turning the switch on changes the text with no
  // new build.
  jelly_switch.visible = true;
  EXPECT_EQ(text_at(400, 240), "Success Rate: 100%");
  // No roll runs in this test; the flags and the new level are set by hand to what a successful
  // build leaves behind.
  state.unsaved.upgrading2 = 0;
  state.unsaved.upgradesuccess = 1;
  state.icesheep = 3;
  EXPECT_EQ(text_at(400, 190), "SUCCESS!");
  EXPECT_EQ(text_at(400, 240), "Ice Sheep  Level 3") << "two spaces before Level";
}

TEST_F(Hud, TheJellyWarningShowsOnlyAtTheWarningLevelsWhileItsBackdropAndThePanelExist) {
  struct Case { const char* button; double GameState::*stat; double value; const char* starts; };
  // The first three rows are exactly levels 5, 10 and 15. The value 89 gives (102.5 - 89) / 2.5 =
  // 5.4, which must not be rounded to 5 and bring up the warning.
  const Case cases[] = {
      {"damage1", &GameState::damage, 18, "Failure to upgrade from L5 to L10 #might cause 1 downgrade."},
      {"bspeed1", &GameState::bspeed, 6.5, "Failure to upgrade from L10 to L15 #might cause 1-2 downgrade."},
      {"frate1", &GameState::frate, 65, "Failure to upgrade from L15 to L20 #might cause 1-3 downgrade."},
      {"crirate1", &GameState::crirate, 20, nullptr},  // level 6
      {"frate1", &GameState::frate, 89, nullptr},      // between levels
  };
  stand_in("jellytxtbg1");
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.button << " " << c.value);
    state.*c.stat = c.value;
    select(c.button);
    const auto at = drawn_at(392, 305);
    if (c.starts == nullptr) {
      EXPECT_TRUE(at.empty());
      continue;
    }
    ASSERT_EQ(at.size(), 1U);
    EXPECT_EQ(at[0].text, std::string(c.starts) + " #Using JELLY prevents downgrade.");
    EXPECT_EQ(at[0].colour, colours::white);
    EXPECT_EQ(at[0].font, font("font2"));
  }
  tap_kind("button_on1");  // closed: the backdrop alone shows nothing
  // Puts damage back at level 5, so the closed panel is what keeps the warning away and not the
  // level.
  state.damage = 18;
  EXPECT_TRUE(drawn_at(392, 305).empty());
}

TEST_F(Hud, TheMessageChannelsAreDrawnBelowTheViewTopInTheirOrder) {
  t->view().top = 100;
  state.unsaved.ginfotext = "NOT ENOUGH GOLD.";
  state.unsaved.dinfotext = "#Are you sure?";
  state.unsaved.finfotext = "Saved.";
  // Made before the other boxes on purpose: the age of the boxes, not their kind, decides which
  // channel is written.
  Object& older = stand_in("ftextbox");
  stand_in("textbox1");
  stand_in("textbox2");
  Object& dialog = stand_in("dialogobj");
  // Filters by font, because the wallet line is drawn in the same frame and would otherwise end up
  // in the list.
  const auto channels = [&] {
    std::vector<Placed> out;
    for (const DrawnText& d : drawn()) {
      if (d.font == font("font2")) out.push_back({d.x, d.y, d.text});
    }
    return out;
  };
  // The messages' boxes lie under an open dialog: only its question is written.
  EXPECT_EQ(channels(), (std::vector<Placed>{{400, 240, "#Are you sure?"}}));
  dialog.destroy();
  // Two boxes of one channel show one text, drawn twice at one place; the older box of the
  // other channel, at the same place, shows nothing under them.
  const std::vector<Placed> expected{{400, 290, "NOT ENOUGH GOLD."}, {400, 290, "NOT ENOUGH GOLD."}};
  EXPECT_EQ(channels(), expected);
  older.destroy();
  // A new box of the same kind is now younger than both textboxes, so its channel takes over and
  // theirs falls silent although the boxes still exist.
  stand_in("ftextbox");
  const std::vector<Placed> newer{{400, 295, "Saved."}};
  EXPECT_EQ(channels(), newer);
}

// The short and long battle messages and the essences' messages have boxes at one place:
// whichever was shown last is written there, and an older one comes back when the newer box
// ends before its own.
TEST_F(Hud, OnlyTheNewestMessageIsWrittenWhereTheBoxesStand) {
  const auto written = [&] {
    std::vector<std::string> out;
    for (const DrawnText& d : drawn()) {
      // The range takes in both channels' heights, 190 and 195 with the view's top at 0, and
      // leaves out the wallet line.
      if (d.font == font("font2") && d.y >= 185 && d.y <= 200) out.push_back(d.text);
    }
    return out;
  };
  using Texts = std::vector<std::string>;
  show_ginfo_long(t.world(), "4 Energy Remaining.");
  EXPECT_EQ(written(), Texts{"4 Energy Remaining."});
  t.steps(10);
  show_finfo(t.world(), "Ice damage amplified for 12 sec.");
  EXPECT_EQ(written(), Texts{"Ice damage amplified for 12 sec."});
  t.steps(10);
  // Both lengths of message share one text, so this replaces the energy message for good; the long
  // box still running now shows the new words as well.
  show_ginfo_short(t.world(), "NOT ENOUGH GOLD.");
  // Once for each box of its channel, at one place.
  EXPECT_EQ(written(), (Texts{"NOT ENOUGH GOLD.", "NOT ENOUGH GOLD."}));
  t.steps(30);  // the short box ends; the long one, older than the essence's, still runs
  // With the short box gone, the essence's box, made 10 frames after the long one, is the newest
  // left.
  EXPECT_EQ(written(), Texts{"Ice damage amplified for 12 sec."});
  t.steps(40);  // the long box ends too
  EXPECT_EQ(written(), Texts{"Ice damage amplified for 12 sec."});
  t.steps(10);  // and the essence's
  EXPECT_TRUE(written().empty());
}

}  // namespace
}  // namespace fg
