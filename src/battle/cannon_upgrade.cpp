// The cannon upgrade panel: opening and closing, the stat selection, the JELLY switch and the
// timed upgrade with its roll.
#include "battle/cannon_upgrade.hpp"


#include "frame/checked_values.hpp"
#include "frame/modal_guard.hpp"
#include "frame/chance.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/messages.hpp"
#include "frame/panels.hpp"
#include "frame/savers.hpp"
#include "frame/tutorials.hpp"
#include "platform/random.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

// Deeper (larger) draws first: the panel lies over the field and beside the bottom bar.
constexpr double kPanelDepth = 90;
constexpr double kPanelButtonDepth = 80;

// The faces the backdrop shows where its buttons stand.
struct Face {
  std::string_view picture;
  double x, y;
};
// clang-format off
constexpr std::array<Face, 8> kFaces{{
    {"damage1_face", kStatButtonX[0], kStatButtonY},
    {"bspeed1_face", kStatButtonX[1], kStatButtonY},
    {"frate1_face", kStatButtonX[2], kStatButtonY},
    {"crirate1_face", kStatButtonX[3], kStatButtonY},
    {"jelly1_face", kJellySwitchX, kJellySwitchY},
    {"upgradebtn_face", kUpgradeButtonX, kUpgradeButtonY},
    {"upgrade1_arrow", 478, 398},  // between the value now and the value after the upgrade
    {"upgrade1_leaf", 549, 398},   // before the price
}};
// clang-format on

void hide_all(World& world, std::string_view kind) {
  world.each(kind, [](Object& o) { o.visible = false; });
}
void destroy_all(World& world, std::string_view kind) {
  world.each(kind, [](Object& o) { o.destroy(); });
}

// A panel part: hangs from its top left corner, hidden until selected.
void set_up_part(Object& part, std::string_view picture) {
  part.set_picture(picture);
  part.depth = kPanelButtonDepth;
  part.visible = false;
}

// The upgrade tutorial opens the panel at its LEAF step and keeps it open until its end.
bool upgrade_tutorial_over(const GameState& s) { return s.tutorialupgrade >= tutorial_step::kUpgradeDone; }
bool steps_let_open(const GameState& s) {
  return (s.tutorialupgrade == tutorial_step::kUpgradeLeaf || upgrade_tutorial_over(s)) &&
         s.tutorialintro >= tutorial_step::kIntroDone;
}

constexpr std::array<std::string_view, 1> kOpeners{"button_on1"};
constexpr std::array<std::string_view, 3> kWaitsFor{"tutorialelementobj", "dialogobj", "settingdialogobi"};
// clang-format off
constexpr std::array<PanelPart, 6> kParts{{
    {"damage1",    kStatButtonX[0], kStatButtonY,    make_part<damage1>},
    {"bspeed1",    kStatButtonX[1], kStatButtonY,    make_part<bspeed1>},
    {"frate1",     kStatButtonX[2], kStatButtonY,    make_part<frate1>},
    {"crirate1",   kStatButtonX[3], kStatButtonY,    make_part<crirate1>},
    {"jelly1",     kJellySwitchX,   kJellySwitchY,   make_part<jelly1>},
    {"upgradebtn", kUpgradeButtonX, kUpgradeButtonY, make_part<upgradebtn>},
}};
// clang-format on

}  // namespace

constinit const PanelRow kCannonPanel{
    .name = "cannon upgrade panel",
    .openers = kOpeners,
    .backdrop = {"upgrade1", kPanelX, kPanelY, make_part<upgrade1>},
    .parts = kParts,
    .waits_for = kWaitsFor,
    .steps_let_open = steps_let_open,
    .on_open = cannon_panel_opened,
    .in_closing_region = [](double, double y) { return y < 350; },
    .tap_may_close = upgrade_tutorial_over,
    .back_may_close = upgrade_tutorial_over,
};

bool shown(const World& world, std::string_view kind) {
  const Object* o = world.first(kind);
  return o != nullptr && o->visible;
}

const CannonStat* selected_cannon_stat(const World& world) {
  for (const CannonStat& stat : kCannonStats) {
    if (shown(world, stat.button)) return &stat;
  }
  return nullptr;
}

bool cannon_panel_open(const World& world) { return world.exists("damage1"); }

// --- the LEAF button ---------------------------------------------------------------------------

button_on1::button_on1(World& w) : Object(w, "button_on1") {
  set_picture("button_on1");
  depth = kPanelButtonDepth;
  visible = false;
}

void button_on1::on_release() {
  // The jelly warning backdrop is not a part of the panel; it stays until the next roll.
  toggle_panel(world(), kCannonPanel, *this);
}

button_on1_face::button_on1_face(World& w) : Object(w, "button_on1_face") { depth = kPanelButtonDepth; }

void button_on1_face::on_draw(Canvas& canvas) {
  const Object* button = world().first("button_on1");
  if (button == nullptr || button->visible) return;
  canvas.picture(world().catalog().picture("button_on1_face"), 0, button->x, button->y, 1, 1, 0,
                 colours::white, 1);
}

// --- the backdrop ------------------------------------------------------------------------------

upgrade1::upgrade1(World& w) : Object(w, "upgrade1") {
  set_picture("upgrade1");
  depth = kPanelDepth;
}

void upgrade1::on_draw(Canvas& canvas) {
  draw_self(canvas);
  const Catalog& catalog = world().catalog();
  for (const Face& face : kFaces) {
    canvas.picture(catalog.picture(face.picture), 0, x + face.x - kPanelX, y + face.y - kPanelY, 1, 1,
                   0, colours::white, image_alpha);
  }
}

// --- the stat buttons --------------------------------------------------------------------------

CannonStatButton::CannonStatButton(World& w, const CannonStat& stat)
    : Object(w, std::string(stat.button)), stat_(stat) {
  set_up_part(*this, stat.button);
}

void CannonStatButton::on_release() {
  if (timed_action_running(game_state(world()))) return;
  if (visible) {
    visible = false;
    hide_all(world(), "jelly1");
    return;
  }
  // Selecting another stat keeps the JELLY switch as it is.
  for (const CannonStat& other : kCannonStats) hide_all(world(), other.button);
  visible = true;
}

// --- the JELLY switch --------------------------------------------------------------------------

jelly1::jelly1(World& w) : Object(w, "jelly1") { set_up_part(*this, "jelly1"); }

void jelly1::on_release() {
  const GameState& s = game_state(world());
  if (timed_action_running(s) || selected_cannon_stat(world()) == nullptr) return;
  visible = !visible && s.jelly >= 1;
}

// --- the upgrade button ------------------------------------------------------------------------

upgradebtn::upgradebtn(World& w) : TimedActionButton(w, "upgradebtn", ProgressFrame::upgrade) {
  set_up_part(*this, "upgradebtn");
}

void upgradebtn::on_create() { work_out_prices(); }

double upgradebtn::need(const CannonStat& stat) const {
  return need_[static_cast<std::size_t>(&stat - kCannonStats.data())];
}

void upgradebtn::work_out_prices() {
  const GameState& s = game_state(world());
  for (std::size_t i = 0; i < kCannonStats.size(); ++i) {
    need_[i] = stat_price(kCannonStats[i], s.*kCannonStats[i].value);
  }
}

void upgradebtn::on_release() {
  World& w = world();
  GameState& s = game_state(w);
  if (w.exists("tutorialupgradeobj")) return;
  const CannonStat* stat = selected_cannon_stat(w);
  if (stat == nullptr || timed_action_running(s)) return;
  const double value = s.*stat->value;
  // The warning shows whatever follows, also when the LEAF falls short.
  if (jelly_warning(*stat, value) != nullptr) w.create<jellytxtbg1>(kJellyWarningX, kJellyWarningY);
  if (at_top_level(stat_level(*stat, value))) {
    show_ginfo_short(w, kMaxLevelText);
    return;
  }
  // Short of LEAF: nothing happens.
  start_if_paid({{&GameState::upgradestone, need(*stat)}});
}

void upgradebtn::roll() {
  World& w = world();
  GameState& s = game_state(w);
  // The jelly goes at the roll, whatever the roll gives.
  if (!(shown(w, "jelly1") && pay(s.jelly, 1))) {
    hide_all(w, "jelly1");
  }
  // Stat buttons ignore taps while an upgrade runs, so the stat is the one paid for.
  if (const CannonStat* stat = selected_cannon_stat(w)) {
    double& value = s.*stat->value;
    if (percent_roll(w.random(), upgrade_chance(stat_level(*stat, value)))) {
      s.unsaved.upgradesuccess = 1;
      value += stat->step;
    } else {
      s.unsaved.upgradesuccess = 0;
      if (!shown(w, "jelly1")) drop_levels(*stat, value, w.random());
    }
  }
  work_out_prices();
  save(savers::kCannonUpgrade, w.store(), s);
  if (s.jelly <= 0) hide_all(w, "jelly1");
  destroy_all(w, "jellytxtbg1");
}

void drop_levels(const CannonStat& stat, double& value, Random& random) {
  if (!random.chance(3)) return;
  // Each test sees the value the one before left.
  if (stat_level(stat, value) >= stat.drop_from[0]) value -= stat.step;
  if (stat_level(stat, value) >= stat.drop_from[1] && random.chance(3)) value -= stat.step;
  if (stat_level(stat, value) >= stat.drop_from[2] && random.chance(3)) value -= stat.step;
}

// --- the backdrops -----------------------------------------------------------------------------

jellytxtbg1::jellytxtbg1(World& w) : Object(w, "jellytxtbg1") {
  set_picture("jellytxtbg1");
  depth = kPanelDepth;
}

}  // namespace fg
