// The tower picker's places and depths: the six element tabs over the ten tower buttons, the
// strip behind the buttons and the big tower picture of the farm's selection. The places are
// the same in both rooms: in the farm from the room's top, in the grid room from the view's top.
#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "frame/game_state.hpp"

namespace fg::picker {

// Element tab N (1 fire .. 6 legend).
struct ElementTabRow {
  double x;          // left edge
  bool highlighted;  // shown (its highlight) when made
};
inline constexpr std::array<ElementTabRow, kElementCount> kElementTabs{{
    {.x = 15, .highlighted = true},
    {.x = 140, .highlighted = false},
    {.x = 265, .highlighted = false},
    {.x = 391, .highlighted = false},
    {.x = 516, .highlighted = false},
    {.x = 642, .highlighted = false},
}};
inline constexpr double kTabY = 7;  // top edge

// Tower button K (tier K, space cost K).
struct TowerButtonRow {
  double x;             // left edge
  bool first_run_hint;  // a press at guidance step 0 points back to the main page first
};
inline constexpr std::array<TowerButtonRow, kTowerTiers> kTowerButtons{{
    {.x = 27, .first_run_hint = true},
    {.x = 102, .first_run_hint = false},
    {.x = 176, .first_run_hint = false},
    {.x = 251, .first_run_hint = false},
    {.x = 325, .first_run_hint = false},
    {.x = 400, .first_run_hint = false},
    {.x = 474, .first_run_hint = false},
    {.x = 549, .first_run_hint = false},
    {.x = 624, .first_run_hint = false},
    {.x = 698, .first_run_hint = false},
}};
inline constexpr double kButtonY = 62;  // top edge
inline constexpr double kButtonWidth = 66, kButtonHeight = 62;
inline constexpr double kTabWidth = 120, kTabHeight = 46;

constexpr const ElementTabRow& tab_row(int element) { return kElementTabs[static_cast<std::size_t>(element - 1)]; }
constexpr const TowerButtonRow& button_row(int tier) { return kTowerButtons[static_cast<std::size_t>(tier - 1)]; }

// Button 1's first-run hint: the pointer goes to the farm's way back, at this place of the view,
// where it stays while the grid room scrolls.
inline constexpr double kHintX = 68, kHintY = 399;
inline constexpr const char* kHintMessage = "Build more & back to mainpage.";

// Where a farm selection puts its big tower picture.
inline constexpr double kBigPictureX = 225, kBigPictureY = 276;

// Over the panels' backdrops, under the farm's texts (-300) and status bar (-200): the strip
// first, then the big picture, the tabs and the buttons.
inline constexpr double kStripDepth = -160;
inline constexpr double kBigPictureDepth = -165;
inline constexpr double kTabDepth = -170;
inline constexpr double kButtonDepth = -175;

// Made in a buffer and copied once: the plain concatenation made GCC 12's link-time optimiser
// warn falsely (-Wstringop-overflow) that it writes past the short string's own buffer.
inline std::string tab_kind(int element) {
  constexpr std::string_view kPrefix = "elementselectobj";
  char text[kPrefix.size() + 12];  // and an int's digits and sign
  kPrefix.copy(text, kPrefix.size());
  char* const end = std::to_chars(text + kPrefix.size(), std::end(text), element).ptr;
  return std::string(text, end);
}
inline std::string button_kind(int tier) { return "towericonbtnobj" + std::to_string(tier); }

}  // namespace fg::picker
