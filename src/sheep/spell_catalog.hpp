// The pictures of the spells, the spell panel and bar, and the field objects of element hits,
// and the drawing depths of their objects.
#pragma once

namespace fg {

class Catalog;

namespace spell_depths {
// Burning ground, splashes and lingering spells lie on the ground under the clouds (at 500);
// the blizzard, the storm, the fireballs, the meteors and the flying sheep are over them.
inline constexpr double kGround = 545;
inline constexpr double kSky = 420;
// The spell bar stands where the bottom bar (at 100) stands between rounds, over the field.
inline constexpr double kCastButton = 90;
inline constexpr double kMarker = 88;
}  // namespace spell_depths

void add_spell_catalog(Catalog& catalog);

}  // namespace fg
