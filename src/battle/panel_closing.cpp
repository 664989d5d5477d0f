// The closing tables of the battle room's panels.
#include "battle/panel_closing.hpp"

#include <array>

#include "frame/modal_guard.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

using Names = std::string_view;

// The rows of kPanels hold spans into these name tables, so the tables need static storage. The
// size written in each type must equal the number of names: one too large compiles, but leaves an
// empty name at the end.
constexpr std::array<Names, 1> kCannonOpeners{"button_on1"};
// The list of parts begins with the panel's own backdrop, as in the other parts tables. That is
// what makes panel_open turn false after a closing; a backdrop left out would keep its panel
// counted as open.
constexpr std::array<Names, 7> kCannonParts{"upgrade1", "damage1", "bspeed1", "frate1",
                                            "crirate1", "upgradebtn", "jelly1"};
constexpr std::array<Names, 1> kCloverOpeners{"button_on_element"};
constexpr std::array<Names, 11> kCloverParts{"elementui1", "elementtop1", "smallclover1",
                                             "firebtn1",   "icebtn1",     "earthbtn1",
                                             "darkbtn1",   "goldbtn1",    "legendbtn1",
                                             "buildbtn1",  "jelly2"};
// The nine info toggles, and the white clover icon the panel shows at a sheep's level cap.
constexpr std::array<Names, 10> kInfoOpeners{"info1_on", "info2_on", "info3_on", "info4_on",
                                             "info5_on", "info6_on", "info7_on", "info8_on",
                                             "info9_on", "whiteclovershowobj"};
constexpr std::array<Names, 4> kInfoParts{"infoui", "upgradesheepbtn", "destroysheepbtn",
                                          "swapbtnobj"};
constexpr std::array<Names, 1> kShopOpeners{"ingameshop_btn"};
constexpr std::array<Names, 8> kShopParts{"ingameshop1",   "bronzechestbtn1", "silverchestbtn1",
                                          "goldchestbtn1", "buyjellybtn",     "buyleafbtn",
                                          "buyredcloverbtn", "buygoldcloverbtn"};
constexpr std::array<Names, 1> kSpellOpeners{"spell_on"};
constexpr std::array<Names, 7> kSpellParts{"spellui",      "firespellbtn", "icespellbtn",
                                           "earthspellbtn", "darkspellbtn", "goldspellbtn",
                                           "legendspellbtn"};

// While the cannon upgrade tutorial runs its panel stays open; the CLOVER panel closes by a tap
// only once the element tutorial is over.
bool upgrade_tutorial_over(const GameState& s) { return s.tutorialupgrade >= 5; }
bool element_tutorial_over(const GameState& s) { return s.tutorialelement >= 6; }

// bigclover1 is not among the CLOVER panel's parts, so it outlives the closing and only has its
// tint set back to white.
void big_clover_white(World& world) {
  world.each("bigclover1", [](Object& o) { o.image_blend = colours::white; });
}

// clang-format off
const std::array<PanelRow, 5> kPanels{{
    {.backdrop = "upgrade1", .openers = kCannonOpeners, .parts = kCannonParts,
     .in_closing_region = [](double, double y) { return y < 350; },
     .tap_may_close = upgrade_tutorial_over, .back_may_close = upgrade_tutorial_over},
    {.backdrop = "elementui1", .openers = kCloverOpeners, .parts = kCloverParts,
     .in_closing_region = [](double, double y) { return y < 250; },
     .tap_may_close = element_tutorial_over, .back_may_close = nullptr, .also = big_clover_white},
    {.backdrop = "infoui", .openers = kInfoOpeners, .parts = kInfoParts,
     .in_closing_region = [](double x, double y) { return y < 20 || y > 430 || (x > 650 && y < 300); },
     .tap_may_close = nullptr, .back_may_close = nullptr},
    {.backdrop = "ingameshop1", .openers = kShopOpeners, .parts = kShopParts,
     .in_closing_region = [](double x, double y) { return x < 700 && y > 430; },
     .tap_may_close = nullptr, .back_may_close = nullptr},
    {.backdrop = "spellui", .openers = kSpellOpeners, .parts = kSpellParts,
     .in_closing_region = [](double, double y) { return y < 280; },
     .tap_may_close = nullptr, .back_may_close = nullptr},
}};
// clang-format on

bool allows(bool (*rule)(const GameState&), const GameState& s) { return rule == nullptr || rule(s); }

}  // namespace

std::span<const PanelRow> panel_rows() { return kPanels; }

// Openness is not stored anywhere: it is read from the backdrop's existence, so whatever creates
// or destroys the backdrop also opens or closes the panel for the gate.
bool panel_open(const World& world, const PanelRow& panel) { return world.exists(panel.backdrop); }

// Openers are only hidden, so they stay in the room to be shown again, while parts are destroyed
// and must be created anew at the next opening. The rules in tap_may_close and back_may_close are
// not tested here; the caller has to do that first.
void close_panel(World& world, const PanelRow& panel) {
  for (Names opener : panel.openers) world.each(opener, [](Object& o) { o.visible = false; });
  for (Names part : panel.parts) world.each(part, [](Object& o) { o.destroy(); });
  if (panel.also != nullptr) panel.also(world);
  release_screen(game_state(world));
}

// Takes the release in room coordinates, the same ones the closing regions compare against.
int close_panels_by_release(World& world, double x, double y) {
  GameState& s = game_state(world);
  if (timed_action_running(s)) return 0;
  int closed = 0;
  // The loop goes on after a closing, because regions overlap. With the info panel and the shop
  // both open, a release at (300, 440) lies in both regions, closes both and returns 2; at (720,
  // 440) only the info panel closes, since the shop's region needs x below 700.
  for (const PanelRow& panel : kPanels) {
    if (panel_open(world, panel) && panel.in_closing_region(x, y) && allows(panel.tap_may_close, s)) {
      close_panel(world, panel);
      ++closed;
    }
  }
  return closed;
}

// A key press has no position, so the closing regions play no part and one press closes every open
// panel whose back rule allows it. With `tutorialupgrade` at 4 the cannon panel stays; the CLOVER
// panel has no back rule and closes even during its tutorial.
int close_panels_by_back_key(World& world) {
  GameState& s = game_state(world);
  if (timed_action_running(s)) return 0;
  int closed = 0;
  for (const PanelRow& panel : kPanels) {
    if (panel_open(world, panel) && allows(panel.back_may_close, s)) {
      close_panel(world, panel);
      ++closed;
    }
  }
  return closed;
}

}  // namespace fg
