// The cannon's pictures and sounds: the cannon, its shot, the crosshair and the reload bar.
#pragma once

#include <string_view>

namespace fg {

class Catalog;
class World;

namespace cannon_pictures {
inline constexpr std::string_view kCannon = "playerspr";
inline constexpr std::string_view kShot = "bulletspr";
inline constexpr std::string_view kCrosshair = "crosshairspr";
inline constexpr std::string_view kReloadBar = "reloadbarspr";
inline constexpr std::string_view kReloadFill = "bulletbarupspr";
inline constexpr std::string_view kReloadSpinner = "bulletreloadspr";
}  // namespace cannon_pictures

namespace cannon_sounds {
inline constexpr std::string_view kShot = "sound_maincannon";
inline constexpr std::string_view kReload = "sound_reload";
}  // namespace cannon_sounds

void add_cannon_catalog(Catalog& catalog);

// Plays one of the cannon's sounds once; nothing when the catalogue lacks it.
void play_cannon_sound(World& world, std::string_view name);

}  // namespace fg
