// The battle tutorials' overlays, the aiming pointer and the hooks the controls call.
#include "frame/tutorials.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "frame/checked_values.hpp"
#include "frame/depths.hpp"
#include "frame/game.hpp"
#include "frame/key_group.hpp"
#include "frame/panels.hpp"
#include "frame/savers.hpp"
#include "frame/tutorial_frames.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

namespace step = tutorial_step;

constexpr KeyGroup kIntroSave{key("tutorialintro")};
constexpr KeyGroup kUpgradeSave{key("tutorialupgrade")};
constexpr KeyGroup kElementSave{key("tutorialelement")};
constexpr KeyGroup kSheepSave{key("tutorialsheep")};
constexpr KeyGroup kSpellSave{key("tutorialspell")};
constexpr KeyGroup kSheepInfoSave{key("tutorialsheep2")};

// Overlays lie over the panels, the HUD's field texts and the yes/no dialog (so the pointer
// shows on its Yes), under the dialog's question and the fades.
constexpr double kOverlayDepth = depths::kDialog - 50;

// Timer 0 of the element and sheep overlays runs two frames after they are made.
constexpr double kScreenFrames = 2;
constexpr double kUpgradeLeafFrames = 3;  // from the LEAF button's opening to the next step
constexpr double kJellyForSureBuild = 10;
constexpr double kSheepInfoLevel = 5;  // base 1's level that starts the sheep-info tutorial

// clang-format off
const std::array<TutorialRow, 6> kRows{{
    {.kind = "tutorialintroobj",   .picture = "tutorialintrospr",   .step = &GameState::tutorialintro,
     .frames = tutorial_frames::kIntro,   .keeps_loaded_step = false, .holds_screen = true,
     .timer0 = TimerZero::none,        .timer0_frames = 0},
    {.kind = "tutorialupgradeobj", .picture = "tutorialupgradespr", .step = &GameState::tutorialupgrade,
     .frames = tutorial_frames::kUpgrade, .keeps_loaded_step = false, .holds_screen = true,
     .timer0 = TimerZero::next_step,   .timer0_frames = 0},
    {.kind = "tutorialelementobj", .picture = "tutorialelementspr", .step = &GameState::tutorialelement,
     .frames = tutorial_frames::kElement, .keeps_loaded_step = false, .holds_screen = true,
     .timer0 = TimerZero::hold_screen, .timer0_frames = kScreenFrames},
    {.kind = "tutorialsheepobj",   .picture = "tutorialsheepspr",   .step = &GameState::tutorialsheep,
     .frames = tutorial_frames::kSheep,   .keeps_loaded_step = false, .holds_screen = true,
     .timer0 = TimerZero::free_screen, .timer0_frames = kScreenFrames},
    {.kind = "tutorialspellobj",   .picture = "tutorialspellspr",   .step = &GameState::tutorialspell,
     .frames = tutorial_frames::kSpell,   .keeps_loaded_step = false, .holds_screen = false,
     .timer0 = TimerZero::none,        .timer0_frames = 0},
    {.kind = "tutorialsheep2obj",  .picture = "tutorialsheep2spr",  .step = &GameState::tutorialsheep2,
     .frames = tutorial_frames::kSheepInfo, .keeps_loaded_step = true, .holds_screen = false,
     .timer0 = TimerZero::none,        .timer0_frames = 0},
}};
// clang-format on

// The panel the upgrade tutorial teaches, known by its backdrop.
constexpr std::string_view kCannonPanelBackdrop = "upgrade1";

template <class Overlay>
void make_overlay(World& w) {
  w.create<Overlay>(0, 0);
}

// --- drawing -----------------------------------------------------------------------------------

constexpr double kLineHeight = 26;  // `bigtxt` is 22 high
constexpr double kHintHeight = 20;
constexpr double kPadding = 10;
constexpr Colour kBoxFill = rgb(24, 32, 56);
constexpr Colour kBoxLine = rgb(255, 214, 80);
constexpr Colour kHintColour = rgb(255, 214, 80);
constexpr Colour kRingColour = rgb(255, 230, 90);
constexpr const char* kTapHint = "Tap to go on.";

int line_count(std::string_view text) { return 1 + static_cast<int>(std::ranges::count(text, '#')); }

bool tap_goes_on(TutorialTap tap) { return tap != TutorialTap::none; }

// A ring that breathes round the target and the house's pointer standing on it from above.
void draw_pointer(Canvas& canvas, const Catalog& catalog, const Box& b, long frame) {
  const double cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
  const double reach = std::hypot(b.right - b.left, b.bottom - b.top) / 2;
  const double radius = std::max(reach, 14.0) + 6 + 4 * std::sin(static_cast<double>(frame) / 5);
  canvas.circle(cx, cy, radius, kRingColour, 1, true);
  canvas.circle(cx, cy, radius + 1, kRingColour, 1, true);
  canvas.circle(cx, cy, radius + 2, colours::black, 0.6, true);
  if (const PictureId finger = catalog.picture("object_finger"); finger != kNone) {
    const double bob = 3 * std::sin(static_cast<double>(frame) / 4);
    canvas.picture(finger, 0, cx, b.top - 2 + bob, 1, 1, 270, colours::white, 1);
  }
}

void draw_caption(Canvas& canvas, const Catalog& catalog, const View& view, const TutorialFrame& f) {
  const bool hint = tap_goes_on(f.tap);
  const double height = 2 * kPadding + kLineHeight * line_count(f.caption) + (hint ? kHintHeight : 0);
  const double cx = view.left + f.box_x;
  const double top = view.top + f.box_y - height / 2;
  const double half = f.box_width / 2;
  canvas.rectangle(cx - half, top, cx + half, top + height, kBoxFill, 0.9, false);
  canvas.rectangle(cx - half, top, cx + half, top + height, kBoxLine, 1, true);
  TextStyle style{.font = catalog.font("bigtxt"), .colour = colours::white, .halign = HAlign::center};
  canvas.text(cx, top + kPadding, f.caption, style);
  if (hint) {
    style.font = catalog.font("font2");
    style.colour = kHintColour;
    canvas.text(cx, top + kPadding + kLineHeight * line_count(f.caption), kTapHint, style);
  }
}

}  // namespace

std::span<const TutorialRow> tutorial_rows() { return kRows; }

const TutorialRow& tutorial_row(std::string_view kind) {
  const auto row = std::ranges::find(kRows, kind, &TutorialRow::kind);
  return row == kRows.end() ? throw std::out_of_range("no tutorial overlay of that kind") : *row;
}

// --- the overlays ------------------------------------------------------------------------------

TutorialOverlay::TutorialOverlay(World& w, std::string_view kind)
    : Object(w, std::string(kind)), row_(tutorial_row(kind)) {
  set_picture(row_.picture);
  depth = kOverlayDepth;
}

double& TutorialOverlay::step() { return game_state(world()).*row_.step; }

const TutorialFrame* TutorialOverlay::frame() const {
  const double s = game_state(world()).*row_.step;
  const auto at = whole_in(s, 0, static_cast<int>(row_.frames.size()) - 1);
  return at ? &row_.frames[static_cast<std::size_t>(*at)] : nullptr;
}

void TutorialOverlay::on_create() {
  GameState& s = game_state(world());
  if (!row_.keeps_loaded_step) step() = 0;
  if (row_.holds_screen) s.unsaved.btnactivate = 1;
  if (row_.timer0_frames > 0) alarm[zero] = row_.timer0_frames;
  follow_step();
}

void TutorialOverlay::follow_step() {
  const TutorialFrame* f = frame();
  visible = f != nullptr && f->shown;
}

void TutorialOverlay::on_step() {
  keep_reachable();
  follow_step();
}

void TutorialOverlay::raise_step() {
  // Past the last frame only the tutorial's end moves it on.
  if (const TutorialFrame* f = frame(); f != nullptr && f != &row_.frames.back()) step() += 1;
  follow_step();
}

void TutorialOverlay::on_alarm(int index) {
  GameState& s = game_state(world());
  if (index == next_step) {
    raise_step();
  } else if (index == zero) {
    switch (row_.timer0) {
      case TimerZero::next_step: raise_step(); break;
      case TimerZero::hold_screen: s.unsaved.btnactivate = 1; break;
      case TimerZero::free_screen: s.unsaved.btnactivate = 0; break;
      case TimerZero::none: break;
    }
  }
}

void TutorialOverlay::on_release() {
  const TutorialFrame* f = frame();
  if (f == nullptr) return;
  switch (f->tap) {
    // The step rises in a later frame, so the same release cannot also work the control the
    // next frame points at (the seventh tap of the intro on the start button starts nothing).
    case TutorialTap::next: alarm[next_step] = 1; break;
    case TutorialTap::next_in_two: alarm[next_step] = 2; break;
    case TutorialTap::finish: finish(); break;
    case TutorialTap::none: break;
  }
}

void TutorialOverlay::on_draw(Canvas& canvas) {
  const TutorialFrame* f = frame();
  if (f == nullptr || !f->shown) return;
  World& w = world();
  if (!f->target.empty()) {
    if (const Object* target = w.first(f->target)) draw_pointer(canvas, w.catalog(), target->bbox(), w.frame());
  }
  draw_caption(canvas, w.catalog(), w.view(), *f);
}

void tutorialupgradeobj::finish() {
  World& w = world();
  GameState& s = game_state(w);
  destroy();
  step() = step::kUpgradeDone;
  s.unsaved.btnactivate = 0;
  // The LEAF button shown closed and the panel's parts gone, as its own closing does.
  for (const PanelRow* panel : panel_rows()) {
    if (panel->backdrop.kind == kCannonPanelBackdrop) close_panel(w, *panel);
  }
  make_overlay<tutorialelementobj>(w);
  save(kUpgradeSave, w.store(), s);
}

void tutorialelementobj::keep_reachable() {
  const World& w = world();
  const GameState& s = game_state(world());
  const double now = s.tutorialelement;
  // Closed by the back key half way: its button opens it again from the first step.
  if (now > step::kElementOpen && now < step::kElementDone && !w.exists("elementui1")) {
    step() = step::kElementOpen;
  } else if (now == step::kElementJelly && s.jelly < kJellyForSureBuild) {
    // The jelly spent elsewhere cannot make the build sure: on to the build itself.
    step() = step::kElementBuild;
  }
}

void tutorialsheepobj::on_create() {
  TutorialOverlay::on_create();
  // Back after the player left half way: base 1 may already be hired, even armed.
  const int base1 = base_element_or_none(game_state(world()).sheepbase(1));
  if (base1 == kHiredWithoutElement) {
    step() = step::kSheepElement;
  } else if (base1 != 0) {
    step() = step::kSheepInfo;
  }
  follow_step();
}

void tutorialsheep2obj::finish() {
  World& w = world();
  step() = step::kSheepInfoDone;
  save(kSheepInfoSave, w.store(), game_state(w));
  destroy();
}

// --- the aiming pointer ------------------------------------------------------------------------

fingermoving::fingermoving(World& w) : Object(w, "fingermoving") {
  set_picture("fingermovingspr");
  depth = depths::kPointer;
  image_angle = 270;  // pointing down at the cloud
}

void fingermoving::on_create() { alarm[end] = kLifeFrames; }

void fingermoving::on_step() {
  if (const Object* cloud = world().first("enemy")) {
    x = cloud->x;
    y = cloud->y;
  }
}

void fingermoving::on_alarm(int index) {
  if (index == end) destroy();
}

// --- the hooks ---------------------------------------------------------------------------------

std::string_view next_battle_tutorial(const GameState& s) {
  if (s.tutorialintro != step::kIntroDone) return "tutorialintroobj";
  if (s.tutorialupgrade == 0) return "tutorialupgradeobj";
  if (s.tutorialupgrade >= step::kUpgradeDone && s.tutorialelement == 0) return "tutorialelementobj";
  if (s.tutorialelement >= step::kElementDone && s.tutorialsheep == 0) return "tutorialsheepobj";
  return {};
}

void start_battle_tutorial(World& w) {
  const std::string_view kind = next_battle_tutorial(game_state(w));
  if (kind == "tutorialintroobj") make_overlay<tutorialintroobj>(w);
  if (kind == "tutorialupgradeobj") make_overlay<tutorialupgradeobj>(w);
  if (kind == "tutorialelementobj") make_overlay<tutorialelementobj>(w);
  if (kind == "tutorialsheepobj") make_overlay<tutorialsheepobj>(w);
}

void advance_tutorial(World& w, std::string_view overlay, double frames) {
  w.each(overlay, [frames](Object& o) { o.alarm[TutorialOverlay::next_step] = frames; });
}

void round_start_tutorials(World& w) {
  GameState& s = game_state(w);
  if (s.tutorialintro == step::kIntroStart) {
    s.tutorialintro = step::kIntroRound;
    s.unsaved.btnactivate = 0;
  } else if (s.tutorialsheep >= step::kSheepDone && s.tutorialspell == 0) {
    make_overlay<tutorialspellobj>(w);
  }
}

void show_aiming_pointer(World& w) { w.create<fingermoving>(-100, -100); }

bool intro_waits_for_start(World& w) {
  return w.exists("tutorialintroobj") && game_state(w).tutorialintro == step::kIntroStart;
}

void day_clear_tutorials(World& w) {
  GameState& s = game_state(w);
  if (w.exists("tutorialintroobj") || s.tutorialupgrade == 0) {
    w.destroy_all("tutorialintroobj");
    s.tutorialintro = step::kIntroDone;
    make_overlay<tutorialupgradeobj>(w);
    save(kIntroSave, w.store(), s);
  } else if (s.tutorialsheep >= step::kSheepDone && s.tutorialspell == 0) {
    w.destroy_all("tutorialspellobj");
    s.tutorialspell = step::kSpellDone;
    save(kSpellSave, w.store(), s);
  }
  if (s.sheep(1).level == kSheepInfoLevel && s.tutorialsheep2 == 0) make_overlay<tutorialsheep2obj>(w);
}

void cannon_panel_opened(World& w) {
  if (game_state(w).tutorialupgrade != step::kUpgradeLeaf) return;
  w.each("tutorialupgradeobj", [](Object& o) { o.alarm[TutorialOverlay::zero] = kUpgradeLeafFrames; });
}

void element_build_tapped(World& w) {
  GameState& s = game_state(w);
  if (s.tutorialelement != step::kElementBuild) return;
  s.tutorialelement = step::kElementDone;
  w.destroy_all("tutorialelementobj");
  save(kElementSave, w.store(), s);
}

void clover_panel_closed(World& w) {
  const GameState& s = game_state(w);
  if (s.tutorialsheep == 0 && s.tutorialelement >= step::kElementDone && !w.exists("tutorialsheepobj")) {
    make_overlay<tutorialsheepobj>(w);
  }
}

void info_toggle1_tapped(World& w) {
  GameState& s = game_state(w);
  if (s.tutorialsheep == step::kSheepInfo) {
    s.tutorialsheep = step::kSheepDone;
    w.destroy_all("tutorialsheepobj");
    save(kSheepSave, w.store(), s);
  }
  if (s.tutorialsheep2 == step::kSheepInfoStart && w.exists("tutorialsheep2obj")) {
    advance_tutorial(w, "tutorialsheep2obj");
  }
}

// --- pictures ----------------------------------------------------------------------------------

namespace {

// Each set is a tap area over the whole view with a frame per step; the overlay draws the frame
// of its step itself (caption and pointer), since a frame points at where things stand now.
constexpr PictureDef overlay_picture(std::string_view name, int frames) {
  return {.name = name, .width = 800, .height = 480, .frames = frames, .origin_x = 0, .origin_y = 0,
          .mask = Mask::box, .shape = Shape::blank};
}

// clang-format off
constexpr auto kPictures = std::to_array<PictureDef>({
    overlay_picture("tutorialintrospr",   static_cast<int>(tutorial_frames::kIntro.size())),
    overlay_picture("tutorialupgradespr", static_cast<int>(tutorial_frames::kUpgrade.size())),
    overlay_picture("tutorialelementspr", static_cast<int>(tutorial_frames::kElement.size())),
    overlay_picture("tutorialsheepspr",   static_cast<int>(tutorial_frames::kSheep.size())),
    overlay_picture("tutorialspellspr",   static_cast<int>(tutorial_frames::kSpell.size())),
    overlay_picture("tutorialsheep2spr",  static_cast<int>(tutorial_frames::kSheepInfo.size())),
    // The house's pointer in a brighter orange, its tip a little above the cloud it stands on.
    {.name = "fingermovingspr", .width = 56, .height = 30, .frames = 2, .origin_x = 70, .origin_y = 15,
     .mask = Mask::none, .shape = Shape::arrow, .fill = rgb(255, 150, 40), .line = rgb(120, 40, 0)},
});
// clang-format on

}  // namespace

void add_tutorial_catalog(Catalog& catalog) { catalog.add_pictures(kPictures); }

}  // namespace fg
