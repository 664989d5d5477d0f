// The tower grid's pictures and sounds for the catalogue, and the drawing depths of its objects.
#pragma once

namespace fg {

class Catalog;

namespace grid_depths {
// Cells stand over the road (900) and under the clouds (500); shots fly over the clouds.
inline constexpr double kAura = 680;
inline constexpr double kArea = 670;
inline constexpr double kMarker = 660;
inline constexpr double kCell = 650;
inline constexpr double kSplash = 520;
inline constexpr double kShot = 450;
inline constexpr double kRangeCircle = 440;
// The grid room's tower picker stands over the cells and the back button (100) at the top of the
// view; its strip, tabs and buttons draw over the backdrop, the spare counts over them, and the
// guidance's pointer (-250) over all of it.
inline constexpr double kPickerBack = 60;
inline constexpr double kSpareCounts = -25;
}  // namespace grid_depths

void add_grid_catalog(Catalog& catalog);

}  // namespace fg
