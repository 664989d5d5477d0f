// The fade-out, the fade-in with the rate-us hook, and the progress bar.
#include "frame/fades.hpp"

#include <algorithm>

#include "frame/depths.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/save_keys.hpp"
#include "frame/savers.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

inline constexpr double kFadeOutLife = 30;
inline constexpr double kFadeInHook = 45;
inline constexpr double kRateDraw = 10;       // a whole number 0..10; 0 asks
inline constexpr double kRateFromDay = 10;

// Both fades cover the whole view, wherever it stands, at their opacity held to 0..1.
void cover_view(World& world, Canvas& canvas, double alpha) {
  const double a = std::clamp(alpha, 0.0, 1.0);
  if (a <= 0) return;
  const View& v = world.view();
  canvas.rectangle(v.left - 50, v.top - 50, v.left + View::kWidth + 50, v.top + View::kHeight + 50,
                   colours::black, a, false);
}

}  // namespace

darkonobj::darkonobj(World& w) : Object(w, "darkonobj") {
  depth = depths::kFade;
  image_alpha = 0;
}

void darkonobj::on_create() {
  alarm[end] = kFadeOutLife;
  world().ads().load_interstitial();  // the next advert, whether it is ever shown or not
}

void darkonobj::on_step() {
  if (image_alpha < 1.1) image_alpha += kFadeStep;
}

void darkonobj::on_alarm(int index) {
  if (index == end) destroy();
}

void darkonobj::on_draw(Canvas& canvas) { cover_view(world(), canvas, image_alpha); }

darkoffobj::darkoffobj(World& w) : Object(w, "darkoffobj") {
  depth = depths::kFade;
  image_alpha = 1;
}

void darkoffobj::on_create() { alarm[rate_hook] = kFadeInHook; }

void darkoffobj::on_step() {
  if (image_alpha > -1) image_alpha -= kFadeStep;
}

void darkoffobj::on_alarm(int index) {
  if (index != rate_hook) return;
  rate_us_hook(world());
  destroy();
}

void darkoffobj::on_draw(Canvas& canvas) { cover_view(world(), canvas, image_alpha); }

void rate_us_hook(World& world) {
  GameState& s = game_state(world);
  // The draw is made only while the question was never asked, and before the day is looked at.
  if (s.rate != 0) return;
  if (world.random().irandom(kRateDraw) != 0) return;
  if (!(s.latestlevel >= kRateFromDay)) return;
  s.unsaved.ratemsg = world.ask_question(kRateQuestion);
  s.rate += 1;
  save(KeyGroup{key("rate")}, world.store(), s);
}

upgradebarblue1::upgradebarblue1(World& w) : Object(w, "upgradebarblue1") {
  set_picture("upgradebarblue1");
  image_xscale = 0;
}

void upgradebarblue1::on_step() {
  if (image_xscale <= kGrowsUpTo) image_xscale += kGrowth;
}

}  // namespace fg
