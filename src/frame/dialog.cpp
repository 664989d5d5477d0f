// The yes/no dialog, its Yes and No buttons, and the farm's closing of a question that lapsed.
#include "frame/dialog.hpp"

#include <array>
#include <string_view>

#include "frame/depths.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/messages.hpp"
#include "frame/yesno_table.hpp"
#include "platform/world.hpp"

namespace fg {
namespace {

// The panel is centred on the dialog; the buttons hang from their top left corner, so the pair
// sits under the middle of the panel once scaled.
constexpr std::array<PictureDef, 3> kDialogPictures{{
    {.name = "dialogobj", .width = 440, .height = 220, .origin_x = 220, .origin_y = 110,
     .mask = Mask::none, .shape = Shape::rounded, .fill = rgb(245, 236, 205), .line = rgb(90, 60, 30)},
    {.name = "yesobj", .width = 80, .height = 40, .origin_x = 0, .origin_y = 0,
     .mask = Mask::box, .shape = Shape::rounded, .fill = rgb(90, 170, 80), .line = colours::white,
     .label = "Yes"},
    {.name = "noobj", .width = 80, .height = 40, .origin_x = 0, .origin_y = 0,
     .mask = Mask::box, .shape = Shape::rounded, .fill = rgb(190, 70, 60), .line = colours::white,
     .label = "No"},
}};

// The settings dialog's parts, closed by the shared No button.
constexpr std::array<std::string_view, 6> kSettingsDialogKinds{
    "settingdialogobi", "settingyesobj",   "settingretrybtn",
    "settinghomebtn",   "settingsoundbtn", "settingexitbtn"};


void scale_as_dialog_button(Object& button) {
  button.image_xscale = kDialogButtonXscale;
  button.image_yscale = kDialogButtonYscale;
  button.depth = depths::kDialog - 1;  // over the panel
}

}  // namespace

void add_dialog_catalog(Catalog& catalog) { catalog.add_pictures(kDialogPictures); }

void close_yesno_dialog(World& world) {
  for (std::string_view kind : {"dialogobj", "yesobj", "noobj"}) world.destroy_all(kind);
  remove_darkscreens(world);
}

dialogobj::dialogobj(World& w) : Object(w, "dialogobj") {
  set_picture("dialogobj");
  depth = depths::kDialog;
}

void dialogobj::on_create() {
  World& w = world();
  w.create<yesobj>(kYesX, kDialogButtonY);
  w.create<noobj>(kNoX, kDialogButtonY);
  put_darkscreen(w, w.view().left, w.view().top);
  if (w.room_name() == "farmroom") {
    const Unsaved& u = game_state(w).unsaved;
    currenttower = u.towertype;
    currenttoweroption = u.currenttoweroption;
  }
}

void dialogobj::on_step() {
  // A question about one tower kind or tab lapses when the player picks another beneath it.
  if (world().room_name() != "farmroom") return;
  const Unsaved& u = game_state(world()).unsaved;
  if (u.towertype != currenttower || u.currenttoweroption != currenttoweroption) {
    close_yesno_dialog(world());
  }
}

yesobj::yesobj(World& w) : Object(w, "yesobj") {
  set_picture("yesobj");
  scale_as_dialog_button(*this);
}

void yesobj::on_release() {
  World& w = world();
  Unsaved& u = game_state(w).unsaved;
  // The action comes first, while the dialog still stands; askers act in the next frame.
  run_yesno(w, u.yesnofunction);
  u.dinfotext.clear();
  close_yesno_dialog(w);
}

noobj::noobj(World& w) : Object(w, "noobj") {
  set_picture("noobj");
  scale_as_dialog_button(*this);
}

void noobj::on_release() {
  World& w = world();
  // The sheep tutorial keeps its hire question open until Yes.
  if (w.exists("tutorialsheepobj")) return;
  game_state(w).unsaved.dinfotext.clear();
  if (w.exists("yesobj")) {
    w.destroy_all("yesobj");
    w.destroy_all("dialogobj");
  }
  if (w.exists("settingyesobj")) {
    for (std::string_view kind : kSettingsDialogKinds) w.destroy_all(kind);
  }
  remove_darkscreens(w);
  w.destroy_all("noobj");
}

}  // namespace fg
