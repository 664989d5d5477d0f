// The CLOVER panel: opening and closing, the element selection, the JELLY switch and the timed
// element build with its roll.
#include "sheep/clover_panel.hpp"


#include "battle/cannon_upgrade.hpp"
#include "frame/modal_guard.hpp"
#include "sheep/panel_texts.hpp"
#include "frame/chance.hpp"
#include "frame/checked_values.hpp"
#include "frame/fades.hpp"
#include "frame/fire_table.hpp"
#include "frame/game.hpp"
#include "frame/messages.hpp"
#include "frame/panels.hpp"
#include "frame/savers.hpp"
#include "frame/tutorials.hpp"
#include "platform/world.hpp"
#include "sheep/sheep_catalog.hpp"
#include "sheep/sheepbase.hpp"

namespace fg {

namespace {

constexpr const char* kSpicyRefusal = "Insufficient Gold or Spicy Clover.";
constexpr const char* kGoldRefusal = "Insufficient Gold or Gold Clover.";
constexpr const char* kLegendRefusal = "Insufficient Gold or Legend Clover.";

// Steps of the element tutorial that the panel takes part in.
constexpr double kOpenStep = tutorial_step::kElementOpen, kFireStep = tutorial_step::kElementFire,
                 kJellyStep = tutorial_step::kElementJelly, kBuildStep = tutorial_step::kElementBuild,
                 kTutorialDone = tutorial_step::kElementDone;
constexpr int kFire = 1;

// The faces the backdrop draws where its buttons stand, and the button each belongs to.
struct Face {
  std::string_view picture;
  double x, y;
};
// clang-format off
constexpr std::array<Face, 10> kFaces{{
    {"firebtn1_face", kSelectorX[0], kSelectorY},  {"icebtn1_face", kSelectorX[1], kSelectorY},
    {"earthbtn1_face", kSelectorX[2], kSelectorY}, {"darkbtn1_face", kSelectorX[3], kSelectorY},
    {"goldbtn1_face", kSelectorX[4], kSelectorY},  {"legendbtn1_face", kSelectorX[5], kSelectorY},
    {"jelly2_face", kJelly2X, kJelly2Y},           {"buildbtn1_face", kBuildButtonX, kBuildButtonY},
    // Over the gold and the clover figures of a build, so a player can tell them apart.
    {"cloverpanel_gold", 396, 386},                {"cloverpanel_clover", 491, 386},
}};
// clang-format on

void advance_element_tutorial(World& w) { advance_tutorial(w, "tutorialelementobj"); }
void tint_clovers(World& w, Colour tint) {
  for (std::string_view kind : {"bigclover1", "smallclover1"}) {
    w.each(kind, [tint](Object& o) { o.image_blend = tint; });
  }
}

// A panel part: hangs from its top left corner, hidden until selected or on.
void set_up_part(Object& part, std::string_view picture) {
  part.set_picture(picture);
  part.depth = sheep_depths::kPanelButton;
  part.visible = false;
}

// The element's level as a row of the build table; a damaged level counts as the nearest
// whole level in 0..5.
int build_level(const GameState& s, int element) { return element_level_row(s.element_level(element)); }

bool element_tutorial_over(const GameState& s) { return s.tutorialelement >= kTutorialDone; }
bool steps_let_open(const GameState& s) {
  return (s.tutorialelement == kOpenStep || element_tutorial_over(s)) && s.tutorialintro >= 9;
}
// The first step of the element tutorial moves on as the panel opens; the step is not saved.
void move_tutorial_on(World& w) {
  GameState& s = game_state(w);
  if (s.tutorialelement == kOpenStep) s.tutorialelement = kFireStep;
}
void big_clover_white(World& w) {
  w.each("bigclover1", [](Object& o) { o.image_blend = colours::white; });
}

constexpr std::array<std::string_view, 1> kOpeners{"button_on_element"};
constexpr std::array<std::string_view, 3> kWaitsFor{"tutorialupgradeobj", "dialogobj", "settingdialogobi"};
// clang-format off
constexpr std::array<PanelPart, 10> kParts{{
    {"elementtop1",  kCloverTopX,   kCloverTopY,   make_part<elementtop1>},
    {"smallclover1", kSmallCloverX, kSmallCloverY, make_part<smallclover1>},
    {"firebtn1",     kSelectorX[0], kSelectorY,    make_part<firebtn1>},
    {"icebtn1",      kSelectorX[1], kSelectorY,    make_part<icebtn1>},
    {"earthbtn1",    kSelectorX[2], kSelectorY,    make_part<earthbtn1>},
    {"darkbtn1",     kSelectorX[3], kSelectorY,    make_part<darkbtn1>},
    {"goldbtn1",     kSelectorX[4], kSelectorY,    make_part<goldbtn1>},
    {"legendbtn1",   kSelectorX[5], kSelectorY,    make_part<legendbtn1>},
    {"jelly2",       kJelly2X,      kJelly2Y,      make_part<jelly2>},
    {"buildbtn1",    kBuildButtonX, kBuildButtonY, make_part<buildbtn1>},
}};
// clang-format on

}  // namespace

constinit const PanelRow kCloverPanel{
    .name = "CLOVER panel",
    .openers = kOpeners,
    .backdrop = {"elementui1", kCloverPanelX, kCloverPanelY, make_part<elementui1>},
    .parts = kParts,
    .waits_for = kWaitsFor,
    .steps_let_open = steps_let_open,
    .on_open = move_tutorial_on,
    .in_closing_region = [](double, double y) { return y < 250; },
    .tap_may_close = element_tutorial_over,
    .on_close = big_clover_white,
    // A release outside after the element tutorial starts the sheep tutorial; the back key not.
    .on_release_close = clover_panel_closed,
};

// clang-format off
const std::array<CloverElement, kElementCount> kCloverElements{{
    {.selector = "firebtn1",   .clover_tint = colours::red,    .refusal = kSpicyRefusal},
    {.selector = "icebtn1",    .clover_tint = colours::red,    .refusal = kSpicyRefusal},
    {.selector = "earthbtn1",  .clover_tint = colours::red,    .refusal = kSpicyRefusal},
    {.selector = "darkbtn1",   .clover_tint = colours::yellow, .refusal = kGoldRefusal},
    {.selector = "goldbtn1",   .clover_tint = colours::yellow, .refusal = kGoldRefusal},
    {.selector = "legendbtn1", .clover_tint = colours::green,  .refusal = kLegendRefusal},
}};
// clang-format on

// --- the CLOVER button -------------------------------------------------------------------------

button_on_element::button_on_element(World& w) : Object(w, "button_on_element") {
  set_picture("button_on_element");
  depth = sheep_depths::kBottomBarIcon - 1;
  visible = false;
}

void button_on_element::on_release() {
  // Closing by the button after the element tutorial starts the sheep tutorial.
  if (visible && panel_may_toggle(world(), kCloverPanel)) clover_panel_closed(world());
  toggle_panel(world(), kCloverPanel, *this);
}

bigclover1::bigclover1(World& w) : Object(w, "bigclover1") {
  set_picture("bigclover1");
  depth = sheep_depths::kBottomBarIcon;
}

// --- the backdrop and its pieces ---------------------------------------------------------------

elementui1::elementui1(World& w) : Object(w, "elementui1") {
  set_picture("elementui1");
  depth = sheep_depths::kPanel;
}

void elementui1::on_draw(Canvas& canvas) {
  draw_self(canvas);
  const Catalog& catalog = world().catalog();
  for (const Face& face : kFaces) {
    canvas.picture(catalog.picture(face.picture), 0, face.x, face.y, 1, 1, 0, colours::white, image_alpha);
  }
}

elementtop1::elementtop1(World& w) : Object(w, "elementtop1") {
  set_picture("elementtop1");
  depth = sheep_depths::kPanel;
}

smallclover1::smallclover1(World& w) : Object(w, "smallclover1") {
  set_picture("smallclover1");
  depth = sheep_depths::kPanelButton;
}

// --- the element selectors ---------------------------------------------------------------------

CloverSelector::CloverSelector(World& w, int element)
    : Object(w, std::string(kCloverElements.at(static_cast<std::size_t>(element - 1)).selector)),
      element_(element) {
  set_up_part(*this, kCloverElements[static_cast<std::size_t>(element - 1)].selector);
}

bool CloverSelector::tutorial_allows() const {
  const double step = game_state(world()).tutorialelement;
  if (step >= kTutorialDone) return true;
  return element_ == kFire && step == kFireStep;
}

void CloverSelector::on_release() {
  World& w = world();
  if (timed_action_running(game_state(w)) || !tutorial_allows()) return;
  if (visible) {
    // The clover tint stays until the panel closes.
    visible = false;
    w.hide_all("jelly2");
    return;
  }
  if (element_ == kFire) advance_element_tutorial(w);
  visible = true;
  tint_clovers(w, kCloverElements[static_cast<std::size_t>(element_ - 1)].clover_tint);
  // Selecting another element keeps the JELLY switch as it is.
  for (const CloverElement& other : kCloverElements) {
    if (other.selector != kind()) w.hide_all(other.selector);
  }
}

// --- the JELLY switch --------------------------------------------------------------------------

jelly2::jelly2(World& w) : Object(w, "jelly2") { set_up_part(*this, "jelly2"); }

void jelly2::on_release() {
  World& w = world();
  const GameState& s = game_state(w);
  const bool tutorial_allows = s.tutorialelement == kJellyStep || s.tutorialelement >= kTutorialDone;
  if (timed_action_running(s) || !tutorial_allows || shown_clover_selector(w) == 0) return;
  if (!visible && s.jelly >= kJellyForSureBuild) {
    visible = true;
    if (s.tutorialelement == kJellyStep) advance_element_tutorial(w);
  } else {
    visible = false;
  }
}

// --- the build button --------------------------------------------------------------------------

buildbtn1::buildbtn1(World& w) : TimedActionButton(w, "buildbtn1", ProgressFrame::upgrade) {
  set_up_part(*this, "buildbtn1");
}

void buildbtn1::on_release() {
  World& w = world();
  GameState& s = game_state(w);
  if (timed_action_running(s) || !(s.tutorialelement >= kBuildStep) || visible) return;
  // The tutorial's build step ends with the tap, whatever the price test gives.
  element_build_tapped(w);
  const int element = shown_clover_selector(w);
  if (element == 0) return;
  const int level = build_level(s, element);
  double GameState::*clover = kElementTexts[static_cast<std::size_t>(element - 1)].clover;
  // Paid now, saved with the result.
  if (!(level < kTopElementLevel &&
        start_if_paid({{clover, build_clovers(level)}, {&GameState::gold, build_gold_paid(element, level)}}))) {
    show_ginfo_long(w, std::string(kCloverElements[static_cast<std::size_t>(element - 1)].refusal));
  }
}

void buildbtn1::roll() {
  World& w = world();
  GameState& s = game_state(w);
  // The selectors ignore taps while a build runs, so the element is the one paid for.
  if (const int element = shown_clover_selector(w); element != 0) {
    bool sure = false;
    if (panel_button_shown(w, "jelly2") && pay(s.jelly, kJellyForSureBuild)) {
      sure = true;
    } else {
      w.hide_all("jelly2");
    }
    const int level = build_level(s, element);
    if (sure || percent_roll(w.random(), build_chance(level))) {
      s.unsaved.upgradesuccess = 1;
      // One step up from the level the build was priced at, so a level never falls.
      s.element_level(element) = level + 1;
    } else {
      s.unsaved.upgradesuccess = 0;
    }
    save(savers::kElementBuild, w.store(), s);
    if (s.jelly < kJellyForSureBuild) w.hide_all("jelly2");
  }
  w.destroy_all("jellytxtbg1");
}

void buildbtn1::before_end() {
  GameState& s = game_state(world());
  // The burning ground follows the fire level from level 2 on; below it stays as it is.
  if (build_level(s, kFire) >= 2) apply_fire_table(s);
}

}  // namespace fg
