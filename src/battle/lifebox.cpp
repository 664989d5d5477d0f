// The gate: the battle set-up, the regeneration, the defeat sequence, the back key and key 77,
// the outside tap and its drawing.
#include "battle/lifebox.hpp"

#include <algorithm>
#include <cmath>

#include "battle/battle_setup.hpp"
#include "clouds/cloud_path.hpp"
#include "battle/field_objects.hpp"
#include "frame/modal_guard.hpp"
#include "battle/stage1_layout.hpp"
#include "battle/view_scroll.hpp"
#include "clouds/cloud_effects.hpp"
#include "clouds/cloud_field.hpp"
#include "frame/fades.hpp"
#include "frame/fire_table.hpp"
#include "frame/game.hpp"
#include "frame/loaders.hpp"
#include "frame/panels.hpp"
#include "frame/savers.hpp"
#include "frame/settings_dialog.hpp"
#include "frame/tutorials.hpp"
#include "frame/yesno_table.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

constexpr double kPauseOutOfView = 1000;  // the round start brings the pause button back
constexpr int kBackToMenuCode = 666;
constexpr int kAngelEssence = 13;

// The HP bar's place relative to the gate, and its full size.
constexpr double kBarBackDx = 1, kBarBackDy = -49;
constexpr double kBarDx = -9, kBarDy = -52;
constexpr double kBarWidth = 20, kBarHeight = 6;

}  // namespace

lifebox::lifebox(World& w) : Object(w, "lifebox") {
  set_picture("lifeboxspr");
  depth = stage1::depth::kGate;
}

void lifebox::on_create() { set_up(); }

void lifebox::set_up() {
  World& w = world();
  GameState& s = game_state(w);

  // 1. Defaults, the gate standing, the pause button out of view, the fade-in, no boss skill
  // left running in a cloud.
  reset_battle_transients(s);
  max_mainlife = max_mainlife_for(1);
  gameover = 0;
  visible = true;
  w.each("pausebtnobj", [](Object& o) { o.x -= kPauseOutOfView; });
  w.create<darkoffobj>(kFadeX, kFadeY);
  cloud_path(w);  // the clouds' road, for the clouds this room will spawn
  each_cloud(w, [](enemy& cloud) {
    cloud.bossatk = 0;
    cloud.superarmor = 0;
    cloud.maxsuperarmor = 0;
  });
  // 2. The battle's keys, each over its default.
  load(loaders::kLifebox, w.store(), s, w.clock().now());
  // 3, 4. The fire table and the gate's maximum from what was loaded.
  apply_fire_table(s);
  max_mainlife = max_mainlife_for(s.mainlifeupgrade);
  // 5. The background by the day's world; a vortex run plays at day 1 in memory.
  if (const int dungeon = dungeon_type_or_none(s.duntype); dungeon != 0) {
    s.level = 1;
    w.set_background(dungeon_background(dungeon));
  } else {
    w.set_background(campaign_background(s.level));
  }
  // 6. A gate that fell is raised to 1; one above its maximum is left as it is.
  if (!(s.mainlife > 0)) s.mainlife = 1;
  // 7. The stones unlocked so far, after the load since they read the latest day.
  for (const StoneRow& stone : kStoneRows) {
    if (s.latestlevel > stone.unlocked_after) stone.make(w, stone.place.x, stone.place.y);
  }
  // 8. The next battle tutorial, after the load: the overlays read the loaded steps.
  start_battle_tutorial(w);
  // 9. The range circles are shown only for a tapped sheep.
  w.hide_all("circleobj");
}

void lifebox::on_alarm(int index) {
  switch (index) {
    case defeat: start_defeat(); break;
    case defeat_second: second_defeat_step(); break;
    case to_fail_page: world().goto_room("failpageroom"); break;
    case to_main_page: world().goto_room("mainpage"); break;
    case regenerate: regenerate_tick(); break;
    default: break;
  }
}

void lifebox::regenerate_tick() {
  GameState& s = game_state(world());
  // A tick that finds the gate full ends the regeneration.
  if (!(s.mainlife < max_mainlife)) return;
  s.mainlife = std::min(s.mainlife + 0.8 + 0.2 * s.esslistlv(kAngelEssence), max_mainlife);
  alarm[regenerate] = kRegenerateFrames;
}

void lifebox::start_defeat() {
  World& w = world();
  GameState& s = game_state(w);
  if (gameover == 0) {
    gameover = 1;
    alarm[defeat_second] = kDefeatStepFrames;
    visible = false;
    spark_spawner_ = w.create<effectspawn>(x, y).id();
    w.create<shakingscreenobj>(x, y);
  }
  // A defeat keeps the full gate: a further fall during the sequence is not stored either.
  s.mainlife = max_mainlife;
  save(savers::kGateAndGold, w.store(), s);
}

void lifebox::second_defeat_step() {
  World& w = world();
  if (!w.exists("darkonobj")) w.create<darkonobj>(kFadeX, kFadeY);
  w.create<shakingscreenobj>(x, y);
  // Only the defeat's own cast point: a spell's that is still pending stays.
  if (Object* spawner = w.find(spark_spawner_)) spawner->destroy();
  spark_spawner_ = 0;
  alarm[to_fail_page] = kDefeatStepFrames;
  w.effects().create(EffectKind::ellipse, x, y, EffectSize::large, colours::white, true, w.random());
  w.effects().create(EffectKind::ring, x, y, EffectSize::large, colours::black, true, w.random());
}

void lifebox::on_back_key() {
  World& w = world();
  GameState& s = game_state(w);
  const bool tutorial_holds = w.exists("tutorialintroobj") || w.exists("tutorialupgradeobj");
  if (!tutorial_holds && !dialog_open(w) && !screen_held(s) && !timed_action_running(s)) {
    ask_yesno(w, kBackToMenuCode);
    w.create<viewmoveup>(0, 0);
    return;
  }
  close_panels_by_back_key(w);
}

void lifebox::on_key_press(int key) {
  // Only while no panel holds the screen and no dialog is open, as the settings button.
  if (key == kKeyM) open_settings_dialog(world());
}

void lifebox::on_global_release() {
  close_panels_by_release(world(), world().finger_x(), world().finger_y());
}

void lifebox::on_draw(Canvas& canvas) {
  const Catalog& catalog = world().catalog();
  const GameState& s = game_state(world());
  // The backing and the bar are the clouds' own health bar pictures.
  if (const PictureId back = catalog.picture("spr_healthbarback"); back != kNone) {
    canvas.picture(back, 0, x + kBarBackDx, y + kBarBackDy, 1, 1, 0, colours::white, 1);
  }
  // Not clamped: a gate above its maximum shows a longer bar. A damaged maximum draws none.
  const double width = max_mainlife > 0 ? kBarWidth * s.mainlife / max_mainlife : 0;
  const PictureId bar = catalog.picture("spr_healthbar");
  if (bar != kNone && std::isfinite(width) && width > 0) {
    canvas.picture_stretched(bar, 0, x + kBarDx, y + kBarDy, width, kBarHeight, colours::white, 1);
  }
  draw_self(canvas);
}

}  // namespace fg
