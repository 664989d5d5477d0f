// The pictures, sounds and depths of a battle day's own objects: the start button, the boss
// warning and the campaign's end screen.
#pragma once

#include <string_view>

namespace fg {

class Catalog;

namespace round_pictures {
inline constexpr std::string_view kStartButton = "startbtnspr";
inline constexpr std::string_view kWarning = "dangerspr";
inline constexpr std::string_view kWinStar = "winstarspr";
}  // namespace round_pictures

namespace round_sounds {
inline constexpr std::string_view kWarning = "sound_danger";
inline constexpr std::string_view kWin = "sound_win";
}  // namespace round_sounds

// Deeper (larger) draws first.
namespace round_depths {
inline constexpr double kStartButton = 80;  // on the bottom bar, with the shop button
inline constexpr double kWarning = 300;     // over the clouds, under the bar and the HUD
}  // namespace round_depths

void add_round_catalog(Catalog& catalog);

}  // namespace fg
