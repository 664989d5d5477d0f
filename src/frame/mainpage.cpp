// The main page's set-up on every visit, its game-start step, the latest day selected one frame
// later, the back key's exit question and the page's texts.
#include "frame/mainpage.hpp"

#include <string>

#include "frame/depths.hpp"
#include "frame/fades.hpp"
#include "frame/fire_table.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/loaders.hpp"
#include "frame/mainpage_calendar.hpp"
#include "frame/mainpage_stubs.hpp"
#include "frame/messages.hpp"
#include "frame/object_finger.hpp"
#include "frame/save_keys.hpp"
#include "frame/savers.hpp"
#include "frame/world_table.hpp"
#include "platform/numbers.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {
// Where the page writes the day, the world and its element line, all centred on x.
constexpr double kDayTextX = 184;
constexpr double kDayTextY = 120;
constexpr double kWorldNameY = 71;
constexpr double kElementLineY = 280;
constexpr double kTopTextY = 140;
// The page loads its whole group in one burst.
static_assert(loaders::kMaindrawtextobj.keys.size() == 34);
}  // namespace

maindrawtextobj::maindrawtextobj(World& w) : Object(w, "maindrawtextobj") {
  depth = depths::kTextDrawer;
}

void maindrawtextobj::on_create() {
  alarm[select_latest] = 1;
  world().ads().display_on(0, 0, 0);
  world().set_double_tap(false);  // a double tap is two ordinary taps
  world().create<darkoffobj>(kFadeX, kFadeY);
  set_defaults();
  GameState& s = game_state(world());
  load(loaders::kMaindrawtextobj, world().store(), s, world().clock().now());
  first_run_guidance();
  apply_fire_table(s);
}

void maindrawtextobj::set_defaults() {
  Unsaved& u = game_state(world()).unsaved;
  const Unsaved fresh;
  u.fire = fresh.fire;
  u.shot = fresh.shot;
  u.legendon = fresh.legendon;
  u.selectedbase = fresh.selectedbase;
  u.btnactivate = fresh.btnactivate;
  u.upgrading = fresh.upgrading;
  u.upgrading2 = fresh.upgrading2;
  u.mobtype = fresh.mobtype;
  u.hpup = fresh.hpup;
  u.finfotext.clear();
  u.ginfotext.clear();
  u.infotext.clear();
  u.dinfotext.clear();
}

void maindrawtextobj::first_run_guidance() {
  GameState& s = game_state(world());
  if (s.newtutorial == 0) {
    // The first step keeps any pointer already there.
    world().create<object_finger>(kFarmPointerX, kFarmPointerY);
    show_finfo(world(), kGoToFarm);
  } else if (s.newtutorial == 2) {
    move_pointer(world(), kStartPointerX, kStartPointerY);
    show_finfo(world(), kTapOnStart);
    s.newtutorial = 3;
    save(KeyGroup{key("newtutorial")}, world().store(), s);
  }
}

void maindrawtextobj::on_game_start() {
  // Once per run, after the set-up: the first-run gift reads the "level" just loaded.
  create_energy_timer(world());
  create_first_run_gift(world());
}

void maindrawtextobj::on_alarm(int index) {
  if (index == select_latest) select_latest_day();
  if (index == end_game) world().end_game();
}

void maindrawtextobj::select_latest_day() {
  GameState& s = game_state(world());
  s.level = calendar_last_day(s);  // not saved here
  if (auto* marker = world().first_as<checkptbtn>("checkptbtn")) marker->x = marker_x(s.level);
  show_world_of_level(world());
}

void maindrawtextobj::on_back_key() {
  if (world().exists("settingdialogobi") || world().exists("dialogobj")) return;
  ask_exit_question(world());
}

void maindrawtextobj::on_draw(Canvas& canvas) {
  const GameState& s = game_state(world());
  draw_channel_text(world(), canvas, kChannelX, world().view().top + kFinfoOffset,
                    s.unsaved.finfotext, colours::white);
  TextStyle style;
  style.colour = colours::black;
  style.halign = HAlign::center;
  style.font = world().catalog().font("bigtext");
  canvas.text(kDayTextX, kDayTextY, "DAY#" + num_text(s.level), style);
  const WorldRow& row = world_row(s.level);
  style.font = world().catalog().font("medtext");
  canvas.text(kDayTextX, kWorldNameY, row.name, style);
  if (const std::string_view line = world_line(s.level); !line.empty()) {
    style.font = world().catalog().font("bigtxt");
    canvas.text(kDayTextX, kElementLineY, line, style);
  }
}

maintopdrawtext::maintopdrawtext(World& w) : Object(w, "maintopdrawtext") {
  depth = depths::kDialogText;
}

void maintopdrawtext::on_draw(Canvas& canvas) {
  if (!world().exists("dialogobj") && !world().exists("settingdialogobi")) return;
  draw_channel_text(world(), canvas, kChannelX, kTopTextY, game_state(world()).unsaved.dinfotext,
                    colours::black);
}

}  // namespace fg
