// The sheep bases: set-up, hire, the tap with element cycling and the sheep tutorial's steps,
// and the sheep's exp and attack in a round.
#include "sheep/sheepbase.hpp"

#include <array>

#include "battle/field_objects.hpp"
#include "frame/modal_guard.hpp"
#include "frame/checked_values.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/loaders.hpp"
#include "frame/messages.hpp"
#include "frame/panels.hpp"
#include "frame/savers.hpp"
#include "frame/tutorials.hpp"
#include "frame/yesno_table.hpp"
#include "platform/numbers.hpp"
#include "platform/world.hpp"
#include "sheep/element_texts.hpp"
#include "sheep/firebullet.hpp"
#include "sheep/info_panel.hpp"
#include "sheep/sheep_catalog.hpp"
#include "sheep/sheep_rules.hpp"
#include "sheep/talents.hpp"

namespace fg {

namespace {

constexpr const char* kNotEnoughGold = "Not enough gold";
// Steps of the sheep tutorial that base 1's tap takes part in.
constexpr double kTapBaseStep = tutorial_step::kSheepHire, kTapAgainStep = tutorial_step::kSheepElement,
                 kTutorialDone = tutorial_step::kSheepDone;

bool round_running(const World& w) { return w.exists("enemycreator1"); }

// Moves the sheep tutorial on one step in the next frame.
void advance_sheep_tutorial(World& w) { advance_tutorial(w, "tutorialsheepobj"); }

// Element cycling waits while a bottom panel other than the sheep's own info panel is open.
bool bottom_panel_open(const World& w) { return other_panel_open(w, kSheepInfoPanel); }

}  // namespace

bool panel_button_shown(const World& world, std::string_view kind) {
  const Object* o = world.first(kind);
  return o != nullptr && o->visible;
}

sheepbase::sheepbase(World& w, int base)
    : Object(w, KindName(std::string(sheep_base_row(base).kind), std::string(kSheepBaseFamily))),
      row_(sheep_base_row(base)),
      base_(base) {
  depth = sheep_depths::kBase;
}

// The room places each toggle beside its base; a base without its toggle keeps the same place.
double sheepbase::toggle_x() const {
  const Object* toggle = world().first(info_on::kind_name(base_));
  return toggle != nullptr ? toggle->x : xstart + kToggleDx;
}
double sheepbase::toggle_y() const {
  const Object* toggle = world().first(info_on::kind_name(base_));
  return toggle != nullptr ? toggle->y : ystart + kToggleDy;
}

int sheepbase::element() const { return base_element_or_none(game_state(world()).sheepbase(base_)); }

void sheepbase::on_create() {
  World& w = world();
  GameState& s = game_state(w);
  clouds_ = w.query_kind("enemy");
  firing = 0;
  etype.clear();
  dmg = std::string(kNoDamage);
  ability.clear();
  talent_txt.clear();
  // The element value and the seven record keys, each over its default.
  load(loaders::sheepbase(base_), w.store(), s, w.clock().now());
  take_tint();
  take_look();
  if (element() != 0) put_marker();
}

void sheepbase::take_tint() {
  if (const auto tint = sheep_tint(element())) image_blend = *tint;
}

void sheepbase::take_look() {
  const bool hired = element() != 0;
  set_picture(hired ? "sheepspr" : "sheepbaseemptyspr");
  image_xscale = image_yscale = hired ? kHiredScale : kEmptyScale;
}

void sheepbase::put_marker() { world().create<info1obj>(toggle_x(), toggle_y()); }

void sheepbase::on_alarm(int index) {
  if (index == reload) firing = 0;
  if (index == hire) run_hire();
}

void sheepbase::run_hire() {
  World& w = world();
  GameState& s = game_state(w);
  const double count = hire_count(s.sheepbasecost);
  const bool free = hire_is_free(row_, count);
  if (free || pay(s.gold, hire_price(count))) {
    s.sheepbase(base_) = kBasic;
    s.sheepbasecost = count + 1;
    take_look();
    put_marker();
  } else {
    show_ginfo_short(w, kNotEnoughGold);
  }
  // A refused hire writes the three keys too, unchanged.
  save(savers::sheepbase_hire(base_), w.store(), s);
}

void sheepbase::on_release() {
  World& w = world();
  GameState& s = game_state(w);
  const bool round = round_running(w);
  const double step = s.tutorialsheep;

  // 1. Between rounds the tapped base shows its range circle alone.
  if (!round) show_own_circle();

  // 2. The hire question of an empty base. Base 1 follows the tutorial's steps; the others wait
  // while the tutorial overlay stands.
  const bool tutorial_lets_ask =
      row_.tutorial ? (step == kTapBaseStep || step >= kTutorialDone) : !w.exists("tutorialsheepobj");
  if (element() == 0 && !screen_held(s) && !round && tutorial_lets_ask && !w.exists("dialogobj")) {
    ask_yesno(w, row_.hire_code);
    if (row_.tutorial && step == kTapBaseStep) advance_sheep_tutorial(w);
  }

  // 3. Element cycling, which tests neither the screen lock nor the dialogs.
  const bool tutorial_lets_cycle = !row_.tutorial || step == kTapAgainStep || step >= kTutorialDone;
  if (row_.tutorial && step == kTapAgainStep) advance_sheep_tutorial(w);
  if (tutorial_lets_cycle && !round && !timed_action_running(s) && !bottom_panel_open(w)) {
    cycle_element();
  }

  // 4, 5. During a round too; for base 1 only where its tutorial lets it cycle.
  if (tutorial_lets_cycle) {
    take_look();
    rebuild_element_texts();
  }
}

void sheepbase::show_own_circle() {
  const std::string own = circleobj::kind_name(base_);
  world().each("circleobj", [&](Object& c) { c.visible = c.kind() == own; });
}

void sheepbase::cycle_element() {
  World& w = world();
  GameState& s = game_state(w);
  if (const int e = element(); e >= 1) {
    // The legend test reads the tints before this base's changes.
    bool legend_shown = false;
    w.each(kSheepBaseFamily, [&](Object& b) { legend_shown = legend_shown || b.image_blend == colours::green; });
    s.unsaved.legendon = legend_shown ? 1 : 0;
    std::array<double, kElementCount> levels{};
    for (int i = 1; i <= kElementCount; ++i) levels[static_cast<std::size_t>(i - 1)] = s.element_level(i);
    s.sheepbase(base_) = next_element(e, levels, legend_shown);
  }
  take_tint();
  // Also when the base is empty and nothing changed.
  save(savers::sheepbase_hire(base_), w.store(), s);
}

void sheepbase::rebuild_element_texts() {
  const GameState& s = game_state(world());
  if (auto texts = sheep_element_texts(element(), s.sheep(base_).level, s)) {
    etype = std::move(texts->etype);
    dmg = std::move(texts->dmg);
    ability = std::move(texts->ability);
  }
}

void sheepbase::rebuild_talent_text() {
  const SheepVars& sheep = game_state(world()).sheep(base_);
  talent_txt = talent_text(sheep.talent, sheep.talentlevel);
}

// The sheep tutorial's overlay, made again after the player left half way, moves itself on past
// a hire already made (frame/tutorials).
void sheepbase::on_step() { gain_and_attack(); }

void sheepbase::gain_and_attack() {
  World& w = world();
  GameState& s = game_state(w);
  const int e = element();
  if (e == 0 || e == kBasic) return;
  // A sheep reloading neither gains nor fires, so no cloud is measured for it.
  if (firing != 0) return;
  const Object* target = w.nearest(clouds_, x, y);
  if (target == nullptr) return;
  // Only the nearest cloud by position is measured, box to box.
  const double gap = World::gap(*this, *target);
  const bool legend_attacks = e == kLegend && s.legendsheep == 5;
  SheepVars& sheep = s.sheep(base_);

  // The exp tests come before the attack and need a ready sheep: one gain per shot.
  if (e != kLegend && gap < kSheepRangePx) exp_step(sheep, kShotGain);
  if (legend_attacks && gap < kLegendRangePx) exp_step(sheep, kShotGain);

  if (e != kLegend && s.element_level(e) >= 1 && gap < kSheepRangePx) fire(*target, s.frate / 3);
  // The legend sheep reaches any cloud, twice as often.
  if (legend_attacks) fire(*target, s.frate / 6);
}

void sheepbase::fire(const Object& target, double reload_frames) {
  World& w = world();
  const GameState& s = game_state(w);
  firing = 1;
  alarm[reload] = reload_whole_frames(reload_frames, reload_carry_);
  firebullet& shot = w.create<firebullet>(x, y, base_);
  const double distance = point_distance(x, y, target.x, target.y);
  const AimPoint aim = lead_point(target.x, target.y, target.path_speed, target.direction(), distance);
  shot.motion_set(point_direction(x, y, aim.x, aim.y), s.bspeed * 3);
}

info1obj::info1obj(World& w) : Object(w, "info1obj") {
  set_picture("info1objspr");
  depth = sheep_depths::kMarker;
}

void info1obj::on_create() { wave_controller_ = world().query_kind("enemycreator1"); }

void info1obj::on_step() { visible = !world().exists(wave_controller_); }

}  // namespace fg
