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

// Partners bucketed by 64-unit cells over the room, built at most once per overlap phase from
// where they stood when the phase began. Objects outside the room fall into the edge cells.
// A partner found by the grid, with where it stood when the grid was built: if it still stands
// there the overlap found holds without testing again.
struct GridHit {
  Object* object;
  double x, y, xscale, yscale;
  bool verified;  // false: found without a mask test, test before use
  bool unchanged() const;
};

class SpatialGrid {
 public:
  void build(const std::vector<Object*>& members, long before_seq, long pass, double room_width,
             double room_height);
  // The members whose masks, as built, overlap `area`; in creation order, each once.
  void query(const MaskShape& area, std::vector<GridHit>& out) const;
  long pass = -1;

 private:
  static constexpr double kCell = 64;
  struct Entry {
    Object* object;
    MaskShape shape;
    int cx0, cy0, cx1, cy1;  // the cells it covers
    double x, y, xscale, yscale;  // where it stood
  };
  struct Span {
    int cx0, cy0, cx1, cy1;
  };
  Span span(const Box& b) const;
  int columns_ = 1, rows_ = 1;
  std::vector<Entry> entries_;     // every member, in creation order
  std::vector<int> cell_start_;    // cell c holds slots[cell_start_[c] .. cell_start_[c + 1])
  // A member's place in one cell: its box, copied so a scan stays in one array, the column of
  // this cell (the cells of a row lie side by side, so a query scans each row in one run) and
  // the first cell the member covers (a member in several cells is reported from the first cell
  // both share).
  struct Slot {
    float left, top, right, bottom;
    int entry;
    std::uint8_t cx, cx0, cy0;  // a grid has at most 256 columns and rows
  };
  std::vector<Slot> slots_;
  std::vector<int> fill_;           // scratch of build()
  mutable std::vector<int> found_;  // scratch of query()
};

}  // namespace fg
