// The settings dialog, its options and Yes, the settings button, and the battle music.
#include "frame/settings_dialog.hpp"

#include <cmath>
#include <string>

#include "frame/depths.hpp"
#include "frame/dialog.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/messages.hpp"
#include "frame/music.hpp"
#include "frame/soundonoffobj.hpp"
#include "platform/world.hpp"

namespace fg {
namespace {

void restart_room(World& world) { world.restart_room(); }
// Straight back, without the fade-out and without saving.
void go_to_main_page(World& world) { world.goto_room("mainpage"); }
void end_game(World& world) { world.end_game(); }

constexpr Colour kPanelFill = rgb(245, 236, 205);
constexpr Colour kPanelLine = rgb(90, 60, 30);
constexpr Colour kFaceFill = rgb(232, 220, 190);
constexpr Colour kChosenFill = rgb(255, 210, 60);

// An option's picture: its face on the dialog, or the option itself, which shows only when
// chosen and covers the face in the chosen colour.
constexpr PictureDef option_picture(std::string_view name, Colour fill, std::string_view label) {
  return {.name = name, .width = 56, .height = 56, .origin_x = 28, .origin_y = 28,
          .mask = Mask::box, .shape = Shape::rounded, .fill = fill, .line = kPanelLine,
          .label = label};
}

// clang-format off
constexpr auto kPictures = std::to_array<PictureDef>({
    {.name = "settingdialogobi", .width = 440, .height = 220, .origin_x = 220, .origin_y = 110,
     .mask = Mask::none, .shape = Shape::rounded, .fill = kPanelFill, .line = kPanelLine},
    // Hangs from its top left corner, as the yes/no dialog's Yes does.
    {.name = "settingyesobj", .width = 80, .height = 40, .origin_x = 0, .origin_y = 0,
     .mask = Mask::box, .shape = Shape::rounded, .fill = rgb(90, 170, 80), .line = colours::white,
     .label = "Yes"},
    {.name = "settingbtnobj", .width = 56, .height = 40, .origin_x = 28, .origin_y = 20,
     .mask = Mask::box, .shape = Shape::rounded, .fill = rgb(240, 240, 240), .line = kPanelLine,
     .label = "MENU"},
    option_picture("settingretrybtn", kChosenFill, "RETRY"),
    option_picture("settinghomebtn", kChosenFill, "HOME"),
    option_picture("settingsoundbtn", kChosenFill, "SOUND"),
    option_picture("settingexitbtn", kChosenFill, "EXIT"),
    option_picture("settingretrybtn_face", kFaceFill, "RETRY"),
    option_picture("settinghomebtn_face", kFaceFill, "HOME"),
    option_picture("settingsoundbtn_face", kFaceFill, "SOUND"),
    option_picture("settingexitbtn_face", kFaceFill, "EXIT"),
});
// clang-format on

// The questions start with three line breaks, so they read under the row of options.
constexpr double kOptionY = 155;

}  // namespace

// clang-format off
const std::array<SettingOptionRow, 4> kSettingOptions{{
    {.kind = "settingretrybtn", .x = 300, .y = kOptionY, .question = "###Restart Level?",
     .question_while_silent = {}, .action = restart_room, .face = "settingretrybtn_face"},
    {.kind = "settinghomebtn",  .x = 365, .y = kOptionY, .question = "###Back to Menu?",
     .question_while_silent = {}, .action = go_to_main_page, .face = "settinghomebtn_face"},
    {.kind = "settingsoundbtn", .x = 430, .y = kOptionY, .question = "###Sound Off?",
     .question_while_silent = "###Sound On?", .action = switch_sound, .face = "settingsoundbtn_face"},
    {.kind = "settingexitbtn",  .x = 495, .y = kOptionY, .question = "###Exit Game?",
     .question_while_silent = {}, .action = end_game, .face = "settingexitbtn_face"},
}};
// clang-format on

void add_settings_catalog(Catalog& catalog) { catalog.add_pictures(kPictures); }

bool open_settings_dialog(World& world) {
  if (game_state(world).unsaved.btnactivate != 0) return false;
  if (world.exists("dialogobj") || world.exists("settingdialogobi")) return false;
  world.create<settingdialogobi>(kSettingsDialogX, kSettingsDialogY);
  return true;
}

void close_settings_dialog(World& world) {
  world.destroy_all("settingdialogobi");
  world.destroy_all("settingyesobj");
  for (const SettingOptionRow& row : kSettingOptions) world.destroy_all(row.kind);
  world.destroy_all("noobj");
  remove_darkscreens(world);
}

// --- the button and the dialog ---------------------------------------------------------------

settingbtnobj::settingbtnobj(World& w) : Object(w, "settingbtnobj") { set_picture("settingbtnobj"); }

void settingbtnobj::on_release() { open_settings_dialog(world()); }

settingdialogobi::settingdialogobi(World& w) : Object(w, "settingdialogobi") {
  set_picture("settingdialogobi");
  depth = depths::kDialog;
}

void settingdialogobi::on_create() {
  // It sets no question: until an option is chosen the question shows what it held.
  World& w = world();
  w.create<settingyesobj>(kYesX, kDialogButtonY);
  w.create<noobj>(kNoX, kDialogButtonY);
  put_darkscreen(w, w.view().left, w.view().top);
  w.create<settingretrybtn>(kSettingOptions[0].x, kSettingOptions[0].y);
  w.create<settinghomebtn>(kSettingOptions[1].x, kSettingOptions[1].y);
  w.create<settingsoundbtn>(kSettingOptions[2].x, kSettingOptions[2].y);
  w.create<settingexitbtn>(kSettingOptions[3].x, kSettingOptions[3].y);
}

void settingdialogobi::on_draw(Canvas& canvas) {
  draw_self(canvas);
  for (const SettingOptionRow& row : kSettingOptions) {
    const PictureId face = world().catalog().picture(row.face);
    if (face != kNone) canvas.picture(face, 0, row.x, row.y, 1, 1, 0, colours::white, image_alpha);
  }
}

settingyesobj::settingyesobj(World& w) : Object(w, "settingyesobj") {
  set_picture("settingyesobj");
  image_xscale = kDialogButtonXscale;
  image_yscale = kDialogButtonYscale;
  depth = depths::kDialog - 1;
}

void settingyesobj::on_release() {
  World& w = world();
  game_state(w).unsaved.dinfotext.clear();
  // The shown option is the chosen one; with none chosen, Yes only closes.
  for (const SettingOptionRow& row : kSettingOptions) {
    const Object* option = w.first(row.kind);
    if (option != nullptr && option->visible) row.action(w);
  }
  close_settings_dialog(w);
}

SettingOption::SettingOption(World& w, const SettingOptionRow& row)
    : Object(w, row.kind), row_(row) {
  set_picture(row.kind);
  depth = depths::kDialog - 1;
  visible = false;
}

std::string_view SettingOption::question(const GameState& state) const {
  if (state.sound != 1 && !row_.question_while_silent.empty()) return row_.question_while_silent;
  return row_.question;
}

void SettingOption::on_release() {
  World& w = world();
  for (const SettingOptionRow& row : kSettingOptions) {
    w.each(row.kind, [this](Object& o) { o.visible = &o == this; });
  }
  GameState& s = game_state(w);
  s.unsaved.dinfotext = std::string(question(s));
}

// --- the battle music ------------------------------------------------------------------------

object_soundcontrol::object_soundcontrol(World& w) : Object(w, "object_soundcontrol") {}

void object_soundcontrol::on_create() {
  world().audio().stop_all();  // the main page's music among them
  alarm[fade_in] = 1;
}

void object_soundcontrol::on_alarm(int index) {
  World& w = world();
  Audio& audio = w.audio();
  if (index == fade_in) {
    const SoundId stage = w.catalog().sound(kStageSound);
    audio.fade(stage, 0, 0);
    audio.play(stage, true);
    audio.fade(stage, kStageVolume, kFadeInMilliseconds);
  }
  if (index == switch_music) {
    audio.stop_all();
    // The first day of a world has the stage music again; any other day here is a boss day.
    const bool first_day = std::fmod(game_state(w).level, 10) == 1;
    audio.play(w.catalog().sound(first_day ? kStageSound : kBossSound), true);
  }
}

void switch_battle_music_soon(World& world) {
  world.each("object_soundcontrol", [](Object& o) {
    o.alarm[object_soundcontrol::switch_music] = object_soundcontrol::kSwitchFrames;
  });
}

}  // namespace fg
