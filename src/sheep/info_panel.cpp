// The sheep info panel: its row, the toggles' guard, opening, switching and closing, and the
// text build of the frame after opening. The first toggle's tap also moves the sheep tutorials
// on (frame/tutorials).
#include "sheep/info_panel.hpp"

#include <array>

#include "frame/checked_values.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/modal_guard.hpp"
#include "frame/panels.hpp"
#include "frame/tutorials.hpp"
#include "platform/world.hpp"
#include "sheep/sheep_buttons.hpp"
#include "sheep/sheep_catalog.hpp"
#include "sheep/sheep_rules.hpp"
#include "sheep/sheepbase.hpp"

namespace fg {

namespace {

constexpr double kIntroDone = 9;
constexpr std::array<std::string_view, kSheepBases> kOpeners{"info1_on", "info2_on", "info3_on",
                                                              "info4_on", "info5_on", "info6_on",
                                                              "info7_on", "info8_on", "info9_on"};
constexpr std::array<std::string_view, 1> kAlsoHidden{"whiteclovershowobj"};
// Each button takes the base of the panel it is made for from `selectedbase`.
// clang-format off
constexpr std::array<PanelPart, 3> kParts{{
    {"upgradesheepbtn", kGradeUpX, kGradeUpY, make_part<upgradesheepbtn>},
    {"destroysheepbtn", kResetX,   kResetY,   make_part<destroysheepbtn>},
    {"swapbtnobj",      kSwapX,    kSwapY,    make_part<swapbtnobj>},
}};
// clang-format on
// No toggle acts while a question or the settings stand, or during a round.
constexpr std::array<std::string_view, 3> kWaitsFor{"dialogobj", "settingdialogobi", "enemycreator1"};

void show_all(World& w, std::string_view kind, bool shown) {
  w.each(kind, [shown](Object& o) { o.visible = shown; });
}

}  // namespace

constinit const PanelRow kSheepInfoPanel{
    .name = "sheep info panel",
    .openers = kOpeners,
    .backdrop = {"infoui", kInfoBackdropX, kInfoBackdropY, make_part<infoui>},
    .parts = kParts,
    .also_hidden = kAlsoHidden,
    .waits_for = kWaitsFor,
    .steps_let_open = [](const GameState& s) { return s.tutorialintro >= kIntroDone; },
    .in_closing_region = [](double x, double y) { return y < 20 || y > 430 || (x > 650 && y < 300); },
};

// --- the toggles ---------------------------------------------------------------------------

info_on::info_on(World& w, int base) : Object(w, KindName(kind_name(base), std::string(kInfoToggleFamily))), base_(base) {
  set_picture("info_on");
  depth = sheep_depths::kMarker - 1;
  visible = false;
}

std::string info_on::kind_name(int base) { return "info" + std::to_string(base) + "_on"; }

// The row's guard (no question, settings or round, the intro done, no timed action, no other
// panel open), and a sheep on this base. The lock `btnactivate` is not tested.
bool info_on::guard_allows() const {
  World& w = world();
  return base_element_or_none(game_state(w).sheepbase(base_)) != 0 && panel_may_toggle(w, kSheepInfoPanel);
}

void info_on::on_release() {
  if (sheep_base_row(base_).tutorial) info_toggle1_tapped(world());
  if (!guard_allows()) return;
  if (visible) {
    close_panel(world(), kSheepInfoPanel);
  } else {
    open();
  }
}

void info_on::open() {
  World& w = world();
  GameState& s = game_state(w);
  // Switching from another base's panel: its parts go within this handler, and the lock ends
  // held, so nothing sees the panel closed.
  if (panel_open(w, kSheepInfoPanel)) close_panel(w, kSheepInfoPanel);
  // The buttons are made for this base.
  s.unsaved.selectedbase = base_;
  open_panel(w, kSheepInfoPanel, *this);
  const SheepVars& sheep = s.sheep(base_);
  show_all(w, "swapbtnobj", sheep.level >= kSwapFromLevel);
  show_all(w, "whiteclovershowobj", sheep.level == sheep.levelmax);
  alarm[texts] = 1;
}

void info_on::on_alarm(int index) {
  if (index != texts) return;
  auto* base = world().first_as<sheepbase>(sheep_base_row(base_).kind);
  if (base == nullptr) return;
  base->rebuild_element_texts();
  base->rebuild_talent_text();
}

// --- the backdrop and the icon ---------------------------------------------------------------

infoui::infoui(World& w) : Object(w, "infoui") {
  set_picture("infoui");
  depth = sheep_depths::kPanel;
}

void infoui::on_draw(Canvas& canvas) {
  draw_self(canvas);
  const PictureId mark = world().catalog().picture("destroysheepbtn_face");
  canvas.picture(mark, 0, kResetX, kResetY, 1, 1, 0, colours::white, image_alpha);
}

whiteclovershowobj::whiteclovershowobj(World& w) : Object(w, "whiteclovershowobj") {
  set_picture("whiteclovershowobj");
  depth = sheep_depths::kPanelButton;
  visible = false;
}

}  // namespace fg
