// The clouds' road through the battle room: from the spawn point right of the view, round the
// field and back along its middle to the farm gate. Clouds start it at their own position.
#pragma once

#include <array>
#include <string_view>

#include "platform/object.hpp"

namespace fg {

class World;

struct PathPoint {
  double x;
  double y;
};

inline constexpr std::string_view kCloudPathName = "cloudpath";

// Room positions of the road's corners. A cloud made at the spawn point (the first point)
// walks exactly these; the last point lies inside the gate's box, so a cloud touches the gate
// before it gets there.
// clang-format off
inline constexpr std::array<PathPoint, 7> kCloudPathPoints{{
    {850,  45},  // spawn, right of the view
    {730,  90},  // in over the legend stone
    { 70,  90},  // the top lane, leftwards to the ice stone
    { 70, 400},  // down the left side past the dark stone
    {740, 400},  // the bottom lane, rightwards to the earth stone
    {740, 280},  // up the right side
    {242, 280},  // the middle lane, leftwards past the fire stone into the gate
}};
// clang-format on
inline constexpr PathPoint kCloudSpawn = kCloudPathPoints.front();
inline constexpr PathPoint kCloudPathEnd = kCloudPathPoints.back();

// The clouds' path of this world: added the first time it is asked for, then found by name.
PathId cloud_path(World& world);

}  // namespace fg
