// The clouds' road, added to the world once.
#include "clouds/cloud_path.hpp"

#include "platform/world.hpp"

namespace fg {

PathId cloud_path(World& world) {
  if (const PathId known = world.path(kCloudPathName); known != kNone) return known;
  Path path;
  for (const PathPoint& p : kCloudPathPoints) path.points.emplace_back(p.x, p.y);
  return world.add_path(kCloudPathName, std::move(path));
}

}  // namespace fg
