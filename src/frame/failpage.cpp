// The fail page's one object with behaviour, and its sound.
#include "frame/failpage.hpp"

#include <array>
#include <string_view>

#include "frame/depths.hpp"
#include "frame/fades.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/messages.hpp"
#include "platform/canvas.hpp"
#include "platform/world.hpp"

namespace fg {
namespace {

// A slow glide down two octaves: the defeat's sigh.
constexpr std::array<SoundDef, 1> kFailpageSounds{{
    {.name = "sound_fail", .shape = SoundShape::sweep, .frequency_hz = 440, .end_hz = 110,
     .seconds = 1.4, .volume = 0.5},
}};

// The fallen gate the page shows: the battle's wooden gate lying in the trampled meadow, with a
// broken plank beside it.
constexpr std::array<PictureDef, 3> kFailpagePictures{{
    {.name = "failgate", .width = 112, .height = 144, .origin_x = 56, .origin_y = 72,
     .mask = Mask::none, .shape = Shape::gate, .fill = rgb(150, 100, 54), .line = rgb(60, 38, 18)},
    {.name = "failplank", .width = 70, .height = 12, .origin_x = 35, .origin_y = 6,
     .mask = Mask::none, .shape = Shape::box, .fill = rgb(150, 100, 54), .line = rgb(60, 38, 18)},
    {.name = "failcloud", .width = 90, .height = 56, .origin_x = 45, .origin_y = 28,
     .mask = Mask::none, .shape = Shape::cloud, .fill = rgb(120, 120, 132), .line = rgb(60, 60, 70)},
}};

struct FailSceneItem {
  std::string_view picture;
  double x, y;     // view position of its origin
  double angle;    // degrees
  double scale;
};
// The gate fallen flat, a plank thrown off it, and the clouds drifting away over the field.
constexpr std::array<FailSceneItem, 5> kFailScene{{
    {.picture = "failgate", .x = 400, .y = 330, .angle = 78, .scale = 1},
    {.picture = "failplank", .x = 520, .y = 372, .angle = -18, .scale = 1},
    {.picture = "failplank", .x = 290, .y = 380, .angle = 12, .scale = 0.8},
    {.picture = "failcloud", .x = 640, .y = 150, .angle = 0, .scale = 1},
    {.picture = "failcloud", .x = 720, .y = 110, .angle = 0, .scale = 0.7},
}};

constexpr Colour kTrampledGround = rgb(74, 60, 40);
constexpr double kGroundTop = 300;  // view units: where the meadow starts

}  // namespace

void add_failpage_catalog(Catalog& catalog) {
  catalog.add_sounds(kFailpageSounds);
  catalog.add_pictures(kFailpagePictures);
}

failpagecontrol::failpagecontrol(World& w) : Object(w, "failpagecontrol") {
  depth = depths::kTextDrawer;
}

void failpagecontrol::on_create() {
  World& w = world();
  show_finfo(w, kFailHint);
  w.create<darkoffobj>(kFadeX, kFadeY);
  alarm[leave] = kStayFrames;
  // The battle's music stops here; the fail sound follows in the next frame.
  w.audio().stop_all();
  alarm[sound] = 1;
}

void failpagecontrol::on_alarm(int index) {
  if (index == sound) {
    const SoundId fail = world().catalog().sound("sound_fail");
    if (fail != kNone) world().audio().play(fail, false);
  }
  if (index == leave) back_to_main_page();
}

void failpagecontrol::on_back_key() {
  if (world().exists("settingdialogobi") || world().exists("dialogobj")) return;
  back_to_main_page();
}

void failpagecontrol::on_global_release() { back_to_main_page(); }

// Straight to the main page, which fades in by itself.
void failpagecontrol::back_to_main_page() { world().goto_room("mainpage"); }

void failpagecontrol::on_draw(Canvas& canvas) {
  World& w = world();
  const double top = w.view().top;
  canvas.rectangle(0, top + kGroundTop, View::kWidth, top + View::kHeight, kTrampledGround, 1, false);
  for (const FailSceneItem& item : kFailScene) {
    const PictureId pic = w.catalog().picture(item.picture);
    if (pic == kNone) continue;
    canvas.picture(pic, 0, item.x, top + item.y, item.scale, item.scale, item.angle,
                   colours::white, 1);
  }
  draw_channel_text(world(), canvas, kChannelX, world().view().top + kFinfoOffset,
                    game_state(world()).unsaved.finfotext, colours::white);
}

}  // namespace fg
