// The CLOVER panel, where the six element levels are built: the CLOVER button
// `button_on_element` that opens and closes it, its backdrop and top piece, the clover icons,
// the six element selectors, the JELLY switch `jelly2` and the build button `buildbtn1` with its
// timed build. A level rises one step per successful build and never falls.
#pragma once

#include <array>
#include <string_view>

#include "frame/game_state.hpp"
#include "frame/timed_action.hpp"
#include "platform/object.hpp"

namespace fg {

struct PanelRow;

// Where the panel's objects are created (each hangs from its top left corner).
inline constexpr double kCloverPanelX = 0, kCloverPanelY = 383;
inline constexpr double kCloverTopX = 0, kCloverTopY = 240;
inline constexpr double kSmallCloverX = -135, kSmallCloverY = 383;
inline constexpr std::array<double, kElementCount> kSelectorX{6, 70, 134, 198, 262, 326};
inline constexpr double kSelectorY = 385;
inline constexpr double kJelly2X = 616, kJelly2Y = 385;
inline constexpr double kBuildButtonX = 680, kBuildButtonY = 385;
// The CLOVER button and the big clover icon under it, on the bottom bar: their centre.
inline constexpr double kCloverButtonX = 560, kCloverButtonY = 456;

inline constexpr double kJellyForSureBuild = 10;

// One element of the panel.
// (The clover a build pays with is the panel texts' `ElementTexts::clover`.)
struct CloverElement {
  std::string_view selector;
  Colour clover_tint;         // the clover icons while the element is selected
  std::string_view refusal;   // the message of a refused build
};
extern const std::array<CloverElement, kElementCount> kCloverElements;

// A build of an element at level L: 3 + L clovers and 1000 x (L + 1) gold, the fire element's
// first level without gold; it succeeds on a percent roll of 60 - 10 L (or for sure with 10
// jelly). Level 5 is the top.
constexpr double build_clovers(int level) { return 3.0 + level; }
constexpr double build_gold_paid(int element, int level) { return element == 1 && level == 0 ? 0 : 1000.0 * (level + 1); }
constexpr double build_chance(int level) { return 60.0 - 10 * level; }
inline constexpr int kTopElementLevel = 5;

// The panel's row: opened by `button_on_element`, closed by a release above y 250 once the
// element tutorial is over, and by the back key at any step.
extern const PanelRow kCloverPanel;

// The CLOVER button: shown while the panel is open.
class button_on_element final : public Object {
 public:
  explicit button_on_element(World& w);
  void on_release() override;
};

// The big clover icon under the CLOVER button, tinted by the selected element's clover.
class bigclover1 final : public Object {
 public:
  explicit bigclover1(World& w);
};

// The backdrop. It draws the faces of the buttons that stand on it, since a button's own
// picture only shows while it is selected; the battle HUD writes the panel's texts.
class elementui1 final : public Object {
 public:
  explicit elementui1(World& w);
  void on_draw(Canvas& canvas) override;
};

class elementtop1 final : public Object {
 public:
  explicit elementtop1(World& w);
};

class smallclover1 final : public Object {
 public:
  explicit smallclover1(World& w);
};

// What the six selectors share: a tap selects the element or, on the selected one, clears the
// selection and turns the JELLY switch off.
class CloverSelector : public Object {
 public:
  CloverSelector(World& w, int element);
  void on_release() override;
  int element() const { return element_; }

 private:
  bool tutorial_allows() const;
  int element_;
};

class firebtn1 final : public CloverSelector {
 public:
  explicit firebtn1(World& w) : CloverSelector(w, 1) {}
};
class icebtn1 final : public CloverSelector {
 public:
  explicit icebtn1(World& w) : CloverSelector(w, 2) {}
};
class earthbtn1 final : public CloverSelector {
 public:
  explicit earthbtn1(World& w) : CloverSelector(w, 3) {}
};
class darkbtn1 final : public CloverSelector {
 public:
  explicit darkbtn1(World& w) : CloverSelector(w, 4) {}
};
class goldbtn1 final : public CloverSelector {
 public:
  explicit goldbtn1(World& w) : CloverSelector(w, 5) {}
};
class legendbtn1 final : public CloverSelector {
 public:
  explicit legendbtn1(World& w) : CloverSelector(w, 6) {}
};

// The JELLY switch: on (shown) makes the next build sure for 10 jelly.
class jelly2 final : public Object {
 public:
  explicit jelly2(World& w);
  void on_release() override;
};

// The build button: its tap pays the clovers and the gold and starts the timed build; shown
// while it runs.
class buildbtn1 final : public TimedActionButton {
 public:
  explicit buildbtn1(World& w);
  void on_release() override;

 private:
  void roll() override;
  void before_end() override;
};

}  // namespace fg
