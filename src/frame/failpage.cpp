// The fail page's one object with behaviour, and its sound.
#include "frame/failpage.hpp"

#include <array>

#include "frame/depths.hpp"
#include "frame/fades.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/messages.hpp"
#include "platform/world.hpp"

namespace fg {
namespace {

// A slow glide down two octaves: the defeat's sigh.
constexpr std::array<SoundDef, 1> kFailpageSounds{{
    {.name = "sound_fail", .shape = SoundShape::sweep, .frequency_hz = 440, .end_hz = 110,
     .seconds = 1.4, .volume = 0.5},
}};

}  // namespace

void add_failpage_catalog(Catalog& catalog) { catalog.add_sounds(kFailpageSounds); }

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
  draw_channel_text(world(), canvas, kChannelX, world().view().top + kFinfoOffset,
                    game_state(world()).unsaved.finfotext, colours::white);
}

}  // namespace fg
