// The message boxes, the half-dark overlay and the two spare drawers.
#include "frame/messages.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "frame/depths.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "platform/world.hpp"

namespace fg {

// Stores a message's text and creates the box that times it, while separate drawers write the
// text. The box fades, follows the view and, when its alarm runs out, removes the overlays, lets
// its kind tidy up the texts and destroys itself. Boxes of one channel share a single text, so a
// newer message replaces what older boxes stood for. The drawers look at the living boxes at each
// draw to decide whether their text may be shown.
MessageBox::MessageBox(World& w, const MessageBoxRow& row, Channel times)
    : Object(w, row.kind), channel(times), row_(row) {
  set_picture(row.picture);
  depth = depths::kMessageBox;
}

void MessageBox::on_create() { alarm[life] = row_.life_frames; }

void MessageBox::on_step() {
  // The timer ends a box, not the fade: a long box still has about 1 - 90 * 0.006 = 0.46 opacity
  // at its end, a short one about 1 - 30 * 0.02 = 0.4.
  image_alpha -= row_.fade_per_frame;
  // Kept on the screen while the view scrolls.
  y = world().view().top + row_.view_offset;
}

void MessageBox::on_alarm(int index) {
  if (index != life) return;
  // Any box's end lifts every overlay, also one a dialog still stands on.
  remove_darkscreens(world());
  // Must come before `destroy()`: the expiries count the living boxes of their kind, and a count
  // of 1 means this box is the last.
  expire();
  destroy();
}

void ftextbox::expire() {
  if (world().count(kind()) == 1) game_state(world()).unsaved.finfotext.clear();
}

void textbox2::expire() {
  Unsaved& u = game_state(world()).unsaved;
  // Tested before the texts are cleared below: an `infotext` already emptied would differ from the
  // notice and free the wheel after it too. This does not wait for the last box.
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

// A question set before this drawer is created is lost, so the text has to be set afterwards.
void drawdiatxtfarmobj::on_create() { game_state(world()).unsaved.dinfotext.clear(); }

void drawdiatxtfarmobj::on_draw(Canvas& canvas) {
  if (!world().exists("dialogobj") && !world().exists("settingdialogobi")) return;
  draw_channel_text(world(), canvas, kChannelX, world().view().top + kDinfoOffset,
                    game_state(world()).unsaved.dinfotext, colours::black);
}

drawfarmiap::drawfarmiap(World& w) : Object(w, "drawfarmiap") { depth = depths::kTextDrawer; }

void drawfarmiap::on_draw(Canvas& canvas) {
  if (covered_by_newer_message(world(), Channel::ginfo)) return;
  const std::string& text = game_state(world()).unsaved.ginfotext;
  const double at = world().view().top + kGinfoOffset;
  // Once for a short box and once more for a long one, at the same place; a long box that
  // times another text (the spin room's prizes) leaves an older refusal unshown.
  if (world().exists("textbox1")) draw_channel_text(world(), canvas, kChannelX, at, text, colours::white);
  if (box_times(world(), kTextbox2Row, Channel::ginfo)) {
    draw_channel_text(world(), canvas, kChannelX, at, text, colours::white);
  }
}

namespace {
// The extra arguments reach the box's constructor after the world; `show_info` uses this to make a
// `textbox2` time `infotext`.
template <class Box, class... Args>
void show(World& world, std::string Unsaved::*channel, std::string text, const MessageBoxRow& row,
          Args... args) {
  game_state(world).unsaved.*channel = std::move(text);
  world.create<Box>(row.x, row.y, args...);
}

constexpr std::array<const MessageBoxRow*, 3> kBoxRows{&kFtextboxRow, &kTextbox1Row, &kTextbox2Row};

// The text a box times; an object that only bears a box's name times its kind's own.
Channel channel_of(const Object& o, const MessageBoxRow& row) {
  const auto* box = dynamic_cast<const MessageBox*>(&o);
  return box != nullptr ? box->channel : row.channel;
}

const std::string& channel_text(const Unsaved& u, Channel c) {
  switch (c) {
    case Channel::finfo: return u.finfotext;
    case Channel::ginfo: return u.ginfotext;
    case Channel::info: break;
  }
  return u.infotext;
}
}  // namespace

// Compares the highest object id on each side, with 0 standing for no box. If the `ginfotext` box
// has id 12 and an `ftextbox` has id 15, `ginfo` is covered while `finfotext` holds text; once
// that text is empty, box 15 is ignored and `ginfo` shows again.
bool covered_by_newer_message(World& world, Channel channel) {
  const Unsaved& u = game_state(world).unsaved;
  ObjectId own = 0, other = 0;
  for (const MessageBoxRow* row : kBoxRows) {
    world.each(row->kind, [&](Object& o) {
      const Channel times = channel_of(o, *row);
      if (times == channel) {
        own = std::max(own, o.id());
      } else if (!channel_text(u, times).empty()) {
        other = std::max(other, o.id());
      }
    });
  }
  return other > own;
}

bool box_times(World& world, const MessageBoxRow& kind, Channel channel) {
  bool found = false;
  world.each(kind.kind, [&](Object& o) { found = found || channel_of(o, kind) == channel; });
  return found;
}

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
  show<textbox2>(world, &Unsaved::infotext, std::move(text), kTextbox2Row, Channel::info);
}

void put_darkscreen(World& world, double x, double y) {
  world.create<darkscreenobj>(x, y);
  // The new overlay already starts at 0.5; this pass brings older overlays back to it if their
  // opacity was changed.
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
