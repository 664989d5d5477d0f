// The message boxes, the half-dark overlay and the two spare drawers.
#include "frame/messages.hpp"

#include <utility>

#include "frame/depths.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "platform/world.hpp"

namespace fg {

MessageBox::MessageBox(World& w, const MessageBoxRow& row) : Object(w, row.kind), row_(row) {
  set_picture(row.picture);
  depth = depths::kMessageBox;
}

void MessageBox::on_create() { alarm[life] = row_.life_frames; }

void MessageBox::on_step() {
  image_alpha -= row_.fade_per_frame;
  // Kept on the screen while the view scrolls.
  y = world().view().top + row_.view_offset;
}

void MessageBox::on_alarm(int index) {
  if (index != life) return;
  // Any box's end lifts every overlay, also one a dialog still stands on.
  remove_darkscreens(world());
  expire();
  destroy();
}

void ftextbox::expire() {
  if (world().count(kind()) == 1) game_state(world()).unsaved.finfotext.clear();
}

void textbox2::expire() {
  Unsaved& u = game_state(world()).unsaved;
  if (world().room_name() == "room3" && u.infotext != kFreeSpinNotice) u.spin = 0;
  if (world().count(kind()) == 1) {
    u.ginfotext.clear();
    u.infotext.clear();
  }
}

darkscreenobj::darkscreenobj(World& w) : Object(w, "darkscreenobj") {
  set_picture("darkscreenobj");
  depth = depths::kOverlay;
  image_alpha = 0.5;
}

drawdiatxtfarmobj::drawdiatxtfarmobj(World& w) : Object(w, "drawdiatxtfarmobj") {
  depth = depths::kDialogText;
}

void drawdiatxtfarmobj::on_create() { game_state(world()).unsaved.dinfotext.clear(); }

void drawdiatxtfarmobj::on_draw(Canvas& canvas) {
  if (!world().exists("dialogobj") && !world().exists("settingdialogobi")) return;
  draw_channel_text(world(), canvas, kChannelX, world().view().top + kDinfoOffset,
                    game_state(world()).unsaved.dinfotext, colours::black);
}

drawfarmiap::drawfarmiap(World& w) : Object(w, "drawfarmiap") { depth = depths::kTextDrawer; }

void drawfarmiap::on_draw(Canvas& canvas) {
  const std::string& text = game_state(world()).unsaved.ginfotext;
  const double at = world().view().top + kGinfoOffset;
  // Once for a short box and once more for a long one, at the same place.
  if (world().exists("textbox1")) draw_channel_text(world(), canvas, kChannelX, at, text, colours::white);
  if (world().exists("textbox2")) draw_channel_text(world(), canvas, kChannelX, at, text, colours::white);
}

namespace {
template <class Box>
void show(World& world, std::string Unsaved::*channel, std::string text, const MessageBoxRow& row) {
  game_state(world).unsaved.*channel = std::move(text);
  world.create<Box>(row.x, row.y);
}
}  // namespace

void show_finfo(World& world, std::string text) {
  show<ftextbox>(world, &Unsaved::finfotext, std::move(text), kFtextboxRow);
}
void show_ginfo_short(World& world, std::string text) {
  show<textbox1>(world, &Unsaved::ginfotext, std::move(text), kTextbox1Row);
}
void show_ginfo_long(World& world, std::string text) {
  show<textbox2>(world, &Unsaved::ginfotext, std::move(text), kTextbox2Row);
}
void show_info(World& world, std::string text) {
  show<textbox2>(world, &Unsaved::infotext, std::move(text), kTextbox2Row);
}

void put_darkscreen(World& world, double x, double y) {
  world.create<darkscreenobj>(x, y);
  world.each("darkscreenobj", [](Object& o) { o.image_alpha = 0.5; });
}

void remove_darkscreens(World& world) {
  world.destroy_all("darkscreenobj");
}

void draw_channel_text(World& world, Canvas& canvas, double x, double y, const std::string& text,
                       Colour colour) {
  if (text.empty()) return;
  TextStyle style;
  style.font = world.catalog().font("font2");
  style.colour = colour;
  style.halign = HAlign::center;
  canvas.text(x, y, text, style);
}

}  // namespace fg
