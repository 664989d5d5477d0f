// The battle tutorials: six picture overlays, each a numbered series of frames that the player
// moves through by tapping the overlay or by doing what the frame shows, and the aiming pointer
// `fingermoving` of the first round. An overlay's step is a shared value (`tutorialintro` ..
// `tutorialsheep2`); the overlay counts it, draws the frame of that step and saves the step once,
// at the tutorial's end. The controls that a tutorial teaches read the steps and move them on
// from outside, through the functions at the end of this file, so the screens that own those
// controls call into the frame and never the other way round.
#pragma once

#include <span>
#include <string_view>

#include "frame/game_state.hpp"
#include "platform/object.hpp"

namespace fg {

class Catalog;

// The steps the controls wait for, named once.
namespace tutorial_step {
inline constexpr double kIntroStart = 7;   // the start button starts the first round
inline constexpr double kIntroRound = 8;   // the first round runs
inline constexpr double kIntroDone = 9;
inline constexpr double kUpgradeLeaf = 1;  // the LEAF button opens the cannon upgrade panel
inline constexpr double kUpgradeDone = 5;
inline constexpr double kElementOpen = 0;  // the CLOVER button opens its panel
inline constexpr double kElementFire = 1;  // the fire selector
inline constexpr double kElementJelly = 4; // the JELLY switch
inline constexpr double kElementBuild = 5; // the build button
inline constexpr double kElementDone = 6;
inline constexpr double kSheepHire = 0;    // a tap on the empty base 1 asks its hire question
inline constexpr double kSheepYes = 1;     // Yes to that question
inline constexpr double kSheepElement = 2; // a tap on the hired base 1 changes its element
inline constexpr double kSheepInfo = 3;    // a tap on base 1's info toggle
inline constexpr double kSheepDone = 4;
inline constexpr double kSpellDone = 1;
inline constexpr double kSheepInfoStart = 0;  // a tap on base 1's info toggle
inline constexpr double kSheepInfoDone = 2;
}  // namespace tutorial_step

// What a tap on an overlay does at a step.
enum class TutorialTap {
  none,         // the step waits for a control elsewhere
  next,         // the next step, in the next frame
  next_in_two,  // the next step, two frames later
  finish,       // the tutorial ends
};

// The caption box's usual width, in view units.
inline constexpr double kCaptionBoxWidth = 420;

// One frame of an overlay: what it says and what it points at. Captions are written in
// `bigtxt` on a dark box; "#" breaks a line.
struct TutorialFrame {
  std::string_view caption;
  std::string_view target;  // the kind of the object the frame points at; empty for none
  TutorialTap tap = TutorialTap::none;
  bool shown = true;        // false: the overlay is hidden at this step (it still takes taps)
  double box_x = 400;       // the caption box's centre, in view units
  double box_y = 150;
  double box_width = kCaptionBoxWidth;
};

// What an overlay's timer 0 does.
enum class TimerZero { none, next_step, hold_screen, free_screen };

// One overlay kind.
struct TutorialRow {
  std::string_view kind;
  std::string_view picture;        // the frames' catalogue row: size, frame count, tap area
  double GameState::*step;         // the shared step it counts
  std::span<const TutorialFrame> frames;  // by step
  bool keeps_loaded_step;          // false: the step is set to 0 when the overlay is made
  bool holds_screen;               // `btnactivate` 1 when made
  TimerZero timer0;
  double timer0_frames;            // after creation; 0: not set then
};

std::span<const TutorialRow> tutorial_rows();
// The row of an overlay kind (a name that is none is a fault of the caller).
const TutorialRow& tutorial_row(std::string_view kind);

// What the six overlays share: the step table, the timers, the taps and the drawing.
class TutorialOverlay : public Object {
 public:
  enum Alarm : int {
    zero = 0,       // the kind's own use (TimerZero)
    next_step = 1,  // set by others: raises the step when it runs
  };
  TutorialOverlay(World& w, std::string_view kind);

  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
  void on_release() override;
  void on_draw(Canvas& canvas) override;

  const TutorialRow& row() const { return row_; }
  double& step();
  // The frame of the current step; null for a step outside the table (a damaged value).
  const TutorialFrame* frame() const;

 protected:
  // The tap at a step whose tap ends the tutorial.
  virtual void finish() {}
  // Every frame, before the look follows the step: a step whose condition can no longer be met
  // moves on to one the player can reach.
  virtual void keep_reachable() {}
  void follow_step();  // the overlay is shown or hidden as its step's frame says

 private:
  void raise_step();
  const TutorialRow& row_;
};

// The intro: nine frames over the battle room on the first visits, up to the first clear.
class tutorialintroobj final : public TutorialOverlay {
 public:
  explicit tutorialintroobj(World& w) : TutorialOverlay(w, "tutorialintroobj") {}
};

// The cannon upgrade panel, after the first clear.
class tutorialupgradeobj final : public TutorialOverlay {
 public:
  explicit tutorialupgradeobj(World& w) : TutorialOverlay(w, "tutorialupgradeobj") {}

 protected:
  void finish() override;
};

// The CLOVER panel's first build, the fire element.
class tutorialelementobj final : public TutorialOverlay {
 public:
  explicit tutorialelementobj(World& w) : TutorialOverlay(w, "tutorialelementobj") {}

 protected:
  void keep_reachable() override;
};

// The first sheep: hire base 1, change its element, open its info.
class tutorialsheepobj final : public TutorialOverlay {
 public:
  explicit tutorialsheepobj(World& w) : TutorialOverlay(w, "tutorialsheepobj") {}
  void on_create() override;
};

// The spell bar, for one round.
class tutorialspellobj final : public TutorialOverlay {
 public:
  explicit tutorialspellobj(World& w) : TutorialOverlay(w, "tutorialspellobj") {}
};

// The sheep info panel, once base 1's sheep stands at level 5.
class tutorialsheep2obj final : public TutorialOverlay {
 public:
  explicit tutorialsheep2obj(World& w) : TutorialOverlay(w, "tutorialsheep2obj") {}

 protected:
  void finish() override;
};

// The aiming pointer of day 1's first round: it stands on the first cloud for ten seconds.
class fingermoving final : public Object {
 public:
  enum Alarm : int { end = 0 };
  static constexpr double kLifeFrames = 300;
  explicit fingermoving(World& w);
  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
};

// --- what the controls call --------------------------------------------------------------------

// The battle set-up's tutorial: the first that applies, or none (empty).
std::string_view next_battle_tutorial(const GameState& state);
// Makes that overlay at (0, 0), if any.
void start_battle_tutorial(World& world);

// Sets timer 1 of every overlay of a kind: its step rises `frames` frames later.
void advance_tutorial(World& world, std::string_view overlay, double frames = 1);

// The round start: the intro's step 7 becomes 8 and lets go of the screen; otherwise, once the
// sheep tutorial is done, the spell overlay comes for the round.
void round_start_tutorials(World& world);
// The first round of day 1 shows the aiming pointer.
void show_aiming_pointer(World& world);
// The intro stands at its step 7, where the start button is the one control it lets work.
bool intro_waits_for_start(World& world);

// The day clear: the intro ends and the upgrade tutorial starts, or the spell overlay ends; then
// the sheep-info tutorial starts once base 1's sheep stands at level 5.
void day_clear_tutorials(World& world);

// The cannon upgrade panel opened: at the upgrade tutorial's LEAF step, its next step comes three
// frames later.
void cannon_panel_opened(World& world);
// The build button's tap at the element tutorial's build step ends that tutorial.
void element_build_tapped(World& world);
// The CLOVER panel closed by its button or by a tap outside: the sheep tutorial starts once the
// element tutorial is done.
void clover_panel_closed(World& world);
// A tap on base 1's info toggle: the sheep tutorial's last step, the sheep-info tutorial's first.
void info_toggle1_tapped(World& world);

void add_tutorial_catalog(Catalog& catalog);

}  // namespace fg
