// Overlap geometry: box and ellipse masks in room units, and a uniform grid that narrows the
// partners an overlap check has to look at.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/geometry.hpp"

namespace fg {

class Object;

struct MaskShape {
  Box box;               // empty when the object takes no part
  bool ellipse = false;  // the ellipse inscribed in the box
};

MaskShape mask_of(const Object& object, double at_x, double at_y);
bool masks_overlap(const MaskShape& a, const MaskShape& b);

// Partners bucketed by 64-unit cells, built at most once per overlap phase.
class SpatialGrid {
 public:
  void build(const std::vector<Object*>& members, long before_seq, long pass);
  void query(const Box& area, std::vector<Object*>& out) const;  // in creation order
  long pass = -1;

 private:
  static constexpr double kCell = 64;
  static constexpr long kMaxCells = 64;  // objects covering more cells are checked always
  std::vector<std::pair<std::uint64_t, Object*>> cells_;
  std::vector<Object*> big_;
};

}  // namespace fg
