// The campaign's end screen.
#include "battle/winroom.hpp"

#include <array>

#include "battle/round_catalog.hpp"
#include "frame/depths.hpp"
#include "frame/fades.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

// Runs the closing screen from a single object. Creation starts the fade, silences the audio,
// plays the win chord and sets an alarm. Until that alarm goes off, `listening_` stays false, so
// the back key and a released tap do nothing and the hint is not drawn. After it, either input
// leads to "mainpage".
constexpr double kTitleY = 150, kTextY = 215, kHintY = 330;
constexpr double kGateY = 100;
// Stars round the title.
constexpr std::array<std::array<double, 2>, 6> kStars{{{150, 90}, {650, 90}, {110, 200}, {690, 200},
                                                       {230, 300}, {570, 300}}};
constexpr Colour kTextColour = rgb(250, 244, 220);

}  // namespace

winpagecontrol::winpagecontrol(World& w) : Object(w, "winpagecontrol") { depth = depths::kTextDrawer; }

void winpagecontrol::on_create() {
  World& w = world();
  w.create<darkoffobj>(kFadeX, kFadeY);
  // The boss music ends here.
  w.audio().stop_all();
  // Looked up and started only after `stop_all`, which would otherwise cut the chord off as well.
  const SoundId chord = w.catalog().sound(round_sounds::kWin);
  // A catalogue without this sound gives `kNone`, and the page then opens silently.
  if (chord != kNone) w.audio().play(chord, false);
  alarm[listen] = kDeafFrames;
}

void winpagecontrol::on_alarm(int index) {
  if (index == listen) listening_ = true;
}

void winpagecontrol::on_back_key() {
  if (listening_) world().goto_room("mainpage");
}

// Straight to the main page, which fades in by itself.
void winpagecontrol::on_global_release() {
  if (listening_) world().goto_room("mainpage");
}

void winpagecontrol::on_draw(Canvas& canvas) {
  const Catalog& catalog = world().catalog();
  const PictureId star = catalog.picture(round_pictures::kWinStar);
  for (const auto& at : kStars) canvas.picture(star, 0, at[0], at[1], 1, 1, 0, colours::white, 1);
  const PictureId gate = catalog.picture("lifeboxspr");
  if (gate != kNone) canvas.picture(gate, 0, View::kWidth / 2, kGateY, 1, 1, 0, colours::white, 1);

  TextStyle style;
  style.colour = kTextColour;
  style.halign = HAlign::center;
  style.font = catalog.font("bigtxt");
  canvas.text(View::kWidth / 2, kTitleY, kWinTitle, style);
  style.font = catalog.font("font2");
  canvas.text(View::kWidth / 2, kTextY, kWinText, style);
  // The hint hangs on the same flag as the input, so it never asks for a tap that would be
  // ignored.
  if (listening_) canvas.text(View::kWidth / 2, kHintY, kWinHint, style);
}

}  // namespace fg
