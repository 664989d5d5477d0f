// The cannon `player` with its volley, reload and rapid fire and the firing rule of a released
// finger; the crosshair `crosshairobj` that follows the finger; the reload bar `reloadobj`.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "clouds/cloud_path.hpp"
#include "platform/numbers.hpp"
#include "platform/object.hpp"

namespace fg {

class GameState;

namespace cannon {
// Where the cannon stands: just right of the gate, over the last stretch of the road, so that
// its rapid-fire shots meet the clouds that come for the gate.
inline constexpr PathPoint kPlace{330, 262};
// The reload bar between rounds, 200 units right of its place during a round.
inline constexpr PathPoint kReloadBar{900, 25};
inline constexpr double kReloadBarBelowViewTop = 25;
// A release in this corner of the view (pause and speed) never fires.
inline constexpr double kNoFireLeft = 110, kNoFireTop = 50;
// Nor does one over a button of these families, which stand on the field during a round: the
// essence slots and the spell bar's cast buttons.
inline constexpr std::array<std::string_view, 2> kNoFireButtons{"essitemobj", "spellcastobj"};
inline constexpr double kRapidFireChance = 3;  // percent, each frame while rapid fire is on
inline constexpr double kRapidFireFrames = 33;

namespace depth {
inline constexpr double kCannon = 520;      // over the road and gate, under the clouds
inline constexpr double kShot = 450;        // over the clouds
inline constexpr double kReloadBar = 40;    // over the bottom bar and side buttons
inline constexpr double kCrosshair = 30;
}  // namespace depth
}  // namespace cannon

// The release at room point (x, y) lands on one of the battle's buttons (the corner or a button
// of kNoFireButtons), not on the field: it neither fires the cannon nor places a waiting spell.
bool on_battle_button(const World& w, double x, double y);

// Shots in a volley: round(bspeed - 1) + 2, 3 at the default 2. A damaged save cannot leave the
// cannon with no volley at all: it holds at least one shot.
inline double volley_size(double bspeed) {
  const double v = round_whole(bspeed - 1) + 2;
  return std::isnan(v) ? 1 : std::max(1.0, v);
}
// Frames of a reload, 2 x frate, at least one so that a damaged save cannot stop it for good.
inline double reload_frames(double frate) {
  const double f = 2 * frate;
  return std::isnan(f) ? 1 : std::max(1.0, f);
}

class player final : public Object {
 public:
  enum Alarm : int { rapid = 0, reload = 1 };
  explicit player(World& w);

  void on_step() override;
  void on_alarm(int index) override;
  void on_global_press() override;
  void on_global_hold() override;
  void on_global_release() override;

  // The shot count of the volley being fired against its size at the current `bspeed`.
  bool volley_left() const;

  double bulletcount = 0;  // shots fired in this volley
  double rapidfire = 0;    // 1 while rapid fire is on; timer 0 ends it

 private:
  // The view drag: its flag is read at every hold as well, because the drag may clear it on
  // the same release before the cannon sees it.
  bool view_dragged() const;
  bool dragged_ = false;  // the finger held since the last press has dragged the view
};

// Follows the finger every frame; shown from a press while a shot is left, hidden at every
// release.
class crosshairobj final : public Object {
 public:
  explicit crosshairobj(World& w);
  void on_create() override { visible = false; }
  void on_step() override;
  void on_global_press() override;
  void on_global_release() override { visible = false; }
};

// The volley left, or the reload's progress, at the top of the view.
class reloadobj final : public Object {
 public:
  static constexpr double kFullWidth = 90;
  static constexpr double kFillHeight = 24;
  explicit reloadobj(World& w);
  void on_step() override;
  void on_draw(Canvas& canvas) override;

  // Width of the filling: the shots left of bspeed + 1 while a shot is left, else the reload
  // done, growing to 90 as timer 1 runs down from 2 x frate; 0 when there is nothing to draw.
  static double fill_width(double bspeed, double frate, double bulletcount, bool volley_left,
                           double reload_left);

 private:
  PictureId fill_ = kNone;
  PictureId spinner_ = kNone;
  int spinner_frame_ = 0;  // one frame further at every drawing
};

}  // namespace fg
