// The cannon's firing rule, reload and rapid fire; the crosshair; the reload bar.
#include "battle/player.hpp"

#include "battle/bullet.hpp"
#include "battle/cannon_catalog.hpp"
#include "battle/view_scroll.hpp"
#include "frame/chance.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

// A round runs exactly while the wave controller exists.
bool round_running(const World& w) { return w.exists("enemycreator1"); }

// Null when the room holds no cannon, so callers test the result before using it.
const player* the_cannon(const World& w) { return w.first_as<player>("player"); }

}  // namespace

// The corner is measured from the view's top left, so it stays put on screen as the view scrolls;
// the buttons are tested with the room position itself.
bool on_battle_button(const World& w, double x, double y) {
  if (x - w.view().left < cannon::kNoFireLeft && y - w.view().top < cannon::kNoFireTop) return true;
  for (const std::string_view kind : cannon::kNoFireButtons) {
    for (const Object* button : w.all(kind)) {
      if (button->contains_point(x, y)) return true;
    }
  }
  return false;
}

player::player(World& w) : Object(w, "player") {
  set_picture(cannon_pictures::kCannon);
  depth = cannon::depth::kCannon;
}

// Worked out afresh from `bspeed` on each call, so a changed `bspeed` counts at once, even in the
// middle of a volley.
bool player::volley_left() const { return bulletcount < volley_size(game_state(world()).bspeed); }

// True if the view is scrolling now or was seen scrolling earlier in this touch.
bool player::view_dragged() const {
  const auto* drag = world().first_as<objmovescreen>("objmovescreen");
  return dragged_ || (drag && drag->screenmoving == 1);
}

// The roll is drawn only while `rapidfire` is 1; other frames use up no random number here.
void player::on_step() {
  World& w = world();
  // Rapid-fire shots come from the cannon itself and use no shot of the volley.
  if (rapidfire == 1 && percent_roll(w.random(), cannon::kRapidFireChance)) w.create<bullet>(x, y);
}

void player::on_alarm(int index) {
  if (index == rapid) rapidfire = 0;
  // Only a spent volley reloads, and then all of it at once.
  if (index == reload) bulletcount = 0;
}

void player::on_global_press() { dragged_ = false; }

// Latches the drag, so a scroll that has already stopped by the time the finger lifts still counts
// on release.
void player::on_global_hold() {
  if (view_dragged()) dragged_ = true;
}

void player::on_global_release() {
  World& w = world();
  const double fx = w.finger_x(), fy = w.finger_y();
  // Read before the latch is cleared, and cleared before the early return, so a drag outside a
  // round cannot carry over.
  const bool dragged = view_dragged();
  dragged_ = false;
  if (!round_running(w) || on_battle_button(w, fx, fy)) return;
  const GameState& state = game_state(w);
  if (volley_left()) {
    // A release that ends a drag costs no shot.
    if (dragged) return;
    w.create<bullet>(fx, fy);
    bulletcount += 1;
    // Set only by the shot that empties the volley. Later releases take the other branch, so
    // tapping during a reload does not restart it.
    if (!volley_left()) alarm[reload] = reload_frames(state.frate);
  } else {
    play_cannon_sound(w, cannon_sounds::kReload);
  }
}

crosshairobj::crosshairobj(World& w) : Object(w, "crosshairobj") {
  set_picture(cannon_pictures::kCrosshair);
  depth = cannon::depth::kCrosshair;
}

void crosshairobj::on_step() {
  x = world().finger_x();
  y = world().finger_y();
}

// A press during a reload leaves `visible` as it was.
void crosshairobj::on_global_press() {
  const player* cannon = the_cannon(world());
  if (cannon && cannon->volley_left()) visible = true;
}

reloadobj::reloadobj(World& w) : Object(w, "reloadobj") {
  set_picture(cannon_pictures::kReloadBar);
  depth = cannon::depth::kReloadBar;
  fill_ = w.catalog().picture(cannon_pictures::kReloadFill);
  spinner_ = w.catalog().picture(cannon_pictures::kReloadSpinner);
}

// Follows the view's top, so the bar keeps its height on screen while the view scrolls.
void reloadobj::on_step() { y = world().view().top + cannon::kReloadBarBelowViewTop; }

// With shots left, the bar shows the share remaining: `bspeed` 3 and one shot fired give 3/4 of
// the full width. During a reload it grows as the alarm runs down: with `frate` 30, 60 frames left
// give 0, 30 give half and 0 the full width.
double reloadobj::fill_width(double bspeed, double frate, double bulletcount, bool volley_left,
                             double reload_left) {
  const double w = volley_left ? kFullWidth * (bspeed + 1 - bulletcount) / (bspeed + 1)
                               : kFullWidth / 2 * (2 * frate - reload_left) / frate;
  // A zero `frate` divides by zero, and a count above `bspeed` + 1 goes negative; both end as an
  // empty bar.
  return std::isfinite(w) && w > 0 ? w : 0;
}

void reloadobj::on_draw(Canvas& canvas) {
  draw_self(canvas);
  const player* cannon = the_cannon(world());
  if (!cannon) return;
  const GameState& state = game_state(world());
  const bool left = cannon->volley_left();
  const double width = fill_width(state.bspeed, state.frate, cannon->bulletcount, left,
                                  cannon->alarm[player::reload]);
  if (width > 0) canvas.picture_stretched(fill_, 0, x - 1, y - 12, width, kFillHeight, colours::white, 1);
  if (left) return;
  const int frames = spinner_ == kNone ? 1 : world().catalog().picture_def(spinner_).frames;
  canvas.picture(spinner_, spinner_frame_, x, y, 1, 1, 0, colours::white, 1);
  // The spinner moves one frame per draw and keeps its place between reloads. The lower bound of 1
  // keeps the remainder from dividing by zero.
  spinner_frame_ = (spinner_frame_ + 1) % std::max(1, frames);
}

}  // namespace fg
