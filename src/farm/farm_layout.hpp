// Where the farm hub's objects stand, how deep they draw and the fonts of its texts.
#pragma once

#include <string_view>

#include "frame/depths.hpp"

namespace fg::farm_layout {

// The room's buttons: the farm's buildings, the way back and the side buttons.
struct Place {
  double x, y;
};
inline constexpr Place kGridButton{308, 264};      // under the first-run pointer of "Plan your Towers."
// The vortex button refuses with its message whatever panel is open, so it stands where no
// panel of the farm has a control; the others wait for `menuopen` and may lie under one.
inline constexpr Place kVortexButton{130, 262};
inline constexpr Place kWikiButton{740, 40};
inline constexpr Place kChartButton{610, 40};
inline constexpr Place kFusionButton{520, 300};
inline constexpr Place kFarmBack{75, 380};         // 70 lower while a panel is open
inline constexpr Place kGridBack{75, 400};         // the grid's: 400 below the view's top
inline constexpr Place kSummonButton{289, 334};    // under the first-run pointer of "Summon Some Towers."
inline constexpr Place kTowerPanelButton{660, 150};

inline constexpr int kFarmBackground = 40;  // the meadow, "background40"

// Texts over the panels; the status bar under them; the buttons under the bar.
inline constexpr double kTextDepth = -300;
// The message line's box lies just under its text, so an open panel does not cover the box
// while the text it backs stands over the panel.
inline constexpr double kMessageBoxDepth = -290;
inline constexpr double kBarDepth = -200;
inline constexpr double kChartDepth = -150;
// The summon and tower panels: the backdrops, the buttons and tabs on them, the icons; the
// rarity banner over everything.
inline constexpr double kPanelDepth = -150;
inline constexpr double kPanelPartDepth = -160;
inline constexpr double kIconDepth = -170;
inline constexpr double kBannerDepth = -350;
inline constexpr double kButtonDepth = 100;
// The farm's back button stands 70 lower while a panel is open, on the status bar: it is drawn
// over the bar, so it reads as a button and not as one of the bar's figures.
inline constexpr double kBackDepth = -210;
// The guidance pointer points through the panels, the bar and the back button at what lies
// under it, and stays under the message it goes with.
static_assert(depths::kGuidancePointer < kBackDepth && depths::kGuidancePointer < kPanelDepth &&
              depths::kGuidancePointer < kIconDepth && depths::kGuidancePointer > kMessageBoxDepth);

// The panels' three text sizes and the status bar's two fonts.
inline constexpr std::string_view kLargeFont = "farmlarge";
inline constexpr std::string_view kMediumFont = "farmmedium";
inline constexpr std::string_view kSmallFont = "farmsmall";
inline constexpr std::string_view kBarLevelFont = "medtext";
inline constexpr std::string_view kBarFont = "med2text";

}  // namespace fg::farm_layout
