// The sheep's pictures and sound for the catalogue, and the drawing depths of their objects.
#pragma once

namespace fg {

class Catalog;

namespace sheep_depths {
// On the field: the sheep over the road and the range circles, under the clouds; shots and
// markers over the clouds. The CLOVER panel covers the field and its side buttons (at 50).
inline constexpr double kBase = 550;
inline constexpr double kShot = 450;
inline constexpr double kMarker = 440;
inline constexpr double kBottomBarIcon = 95;  // on the bottom bar, which stands at 100
inline constexpr double kPanel = 45;
inline constexpr double kPanelButton = 40;
}  // namespace sheep_depths

void add_sheep_catalog(Catalog& catalog);

}  // namespace fg
