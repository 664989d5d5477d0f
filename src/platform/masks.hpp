// Overlap geometry: box and ellipse masks in room units, and a uniform grid that narrows the
// partners an overlap check has to look at.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/geometry.hpp"

namespace fg {

class Object;

struct MaskShape {
  Box box;               // empty when the object takes no part
  bool ellipse = false;  // the ellipse inscribed in the box
  // What the ellipse tests take from the box, made once with it (the same sums as made there):
  double half_w = 0, half_h = 0;      // (right - left) / 2, (bottom - top) / 2
  double centre_x = 0, centre_y = 0;  // left + half_w, top + half_h
  double mid_x = 0, mid_y = 0;        // (left + right) / 2, (top + bottom) / 2
  double area = 0;                    // (right - left) * (bottom - top)
  // For an ellipse whose halves both lie in [2^-20, 2^20]: 1 / half_w and 1 / half_h, which
  // the quick forms of its tests take in place of dividing by them. NaN otherwise.
  double inv_w = std::numeric_limits<double>::quiet_NaN();
  double inv_h = std::numeric_limits<double>::quiet_NaN();
};

MaskShape mask_of(const Object& object, double at_x, double at_y);
// current_mask(object), mask_of() where the object stands now, is in object.hpp.

namespace mask_detail {
inline bool boxes_overlap(const Box& a, const Box& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}
// Two masks whose boxes overlap, one of them an ellipse.
bool ellipse_overlap(const MaskShape& a, const MaskShape& b);
// The grid's queries scan with the processor's widest lanes where it has them, else with the
// narrower ones every x86-64 has; false runs the narrower on any processor (so tests run both).
// Returns the setting it replaces.
bool use_wide_lanes(bool wide);
}  // namespace mask_detail

// Whether two masks overlap. The ellipse tests decide most pairs by products with the kept
// reciprocals, and only where no rounding can change the answer; the rest go to the plain
// test, so every answer is the plain test's own.
inline bool masks_overlap(const MaskShape& a, const MaskShape& b) {
  if (a.box.empty() || b.box.empty() || !mask_detail::boxes_overlap(a.box, b.box)) return false;
  if (!a.ellipse && !b.ellipse) return true;
  return mask_detail::ellipse_overlap(a, b);
}
// The same answer by the plain test alone, dividing by the halves each time.
bool masks_overlap_plain(const MaskShape& a, const MaskShape& b);

// Partners bucketed by 64-unit cells over the room, built at most once per overlap phase from
// where they stand when it is first asked. Objects outside the room fall into the edge cells.
// Where an object stands and how it is scaled: with its pictures, what its mask is made from.
struct Stance {
  double x, y, xscale, yscale;
};
inline Stance stance_of(const Object& object);  // in object.hpp
// Whether the two are equal, each value by == (so a NaN never is), without a branch for each.
inline bool same_stance(const Stance& a, const Stance& b) {
#ifdef __SSE2__
  const __m128d place = _mm_cmpeq_pd(_mm_set_pd(a.y, a.x), _mm_set_pd(b.y, b.x));
  const __m128d scale = _mm_cmpeq_pd(_mm_set_pd(a.yscale, a.xscale), _mm_set_pd(b.yscale, b.xscale));
  return _mm_movemask_pd(_mm_and_pd(place, scale)) == 3;
#else
  return (a.x == b.x) & (a.y == b.y) & (a.xscale == b.xscale) & (a.yscale == b.yscale);
#endif
}

class SpatialGrid {
 public:
  void build(const std::vector<Object*>& members, long before_seq, long pass, double room_width,
             double room_height);
  // The members whose masks, as built, overlap `area`: their entries, in creation order, each
  // once. The answer holds until the next query.
  std::span<const int> query(const MaskShape& area) const;
  Object& member(int entry) const { return *stood_[static_cast<std::size_t>(entry)].object; }
  // Whether a member still stands where it stood when the grid was built: then an overlap the
  // query found holds without testing again (see object.hpp).
  bool unchanged(int entry) const;
  long pass = -1;

 private:
  // Cells are kCell tall and kColumn wide: the cells of a row lie side by side in one run of
  // slots, so narrow ones cost nothing in the scan and leave fewer slots beside a query.
  static constexpr double kCell = 64;
  static constexpr double kColumn = 16;
  // A member wider or taller than this is kept apart and looked at by every query; the others
  // are kept once, in the cell of their top left corner, and a query looks that much further
  // left and up for them (so a few big members do not make every query look far).
  static constexpr double kWide = 2 * kCell;
  struct Stood {
    Object* object;
    Stance stance;  // where it stood
  };
  static int cell(double v, double size, int count);
  int columns_ = 1, rows_ = 1;
  double reach_x_ = 0, reach_y_ = 0;  // the widest and the tallest member kept in a cell
  // Every member, in creation order: its mask as built (what a query tests), and where it stood.
  std::vector<MaskShape> shapes_;
  std::vector<Stood> stood_;
  std::vector<int> cell_of_;       // each entry's cell, or the last one past them for a wide one
  std::vector<int> cell_start_;    // cell c holds slots[cell_start_[c] .. cell_start_[c + 1])
  // The members in their cells, a slot each: what a query's tests take from each mask, each
  // value in an array of its own (`field()`) so a query tests kLanes slots at once (the cells of
  // a row lie side by side, so a query scans each row in one run), and their entries. Each array
  // holds kLanes - 1 more past the last slot, read but never counted.
  static constexpr std::size_t kLanes = 4;
  enum Field : std::size_t {
    kLeft, kTop, kRight, kBottom, kCentreX, kCentreY, kMidX, kMidY, kHalfW, kHalfH, kInvW, kInvH, kArea,
    kEllipse,  // 1 for an ellipse, 0 for a box
    kFields
  };
  const double* field(Field f) const { return fields_.data() + f * stride_; }
  std::vector<double> fields_;  // kFields arrays of stride_ slots
  std::size_t stride_ = 0;
  int ellipses_ = 0, boxes_ = 0;  // members of each shape
  bool wide_members_ = false;     // whether any is kept apart
  std::vector<int> entries_;
  // The slots that meet `area`, their entries into `found`; how many. In the cells cx0 .. cx1
  // of the rows cy0 .. cy1, and the wide members. By the quick tests kLanes slots at a time,
  // and the plain test where they are unsure. One form for each shape of the query and of the
  // members, each built for the processor's widest lanes and for the plainest.
  struct Span {
    int cx0, cx1, cy0, cy1;
  };
  template <bool kQueryEllipse, int kMembers, bool kBroad>
  std::size_t scan(const MaskShape& area, Span span, int* found) const;
  std::size_t scan_any(const MaskShape& area, Span span, int* found) const;
  std::size_t scan_wide(const MaskShape& area, Span span, int* found) const;
  std::vector<int> fill_;           // scratch of build()
  mutable std::vector<int> found_;  // scratch of query(), sized by build()
  static constexpr std::size_t kFewHits = 16;  // found this many or fewer, a query ranks them
  mutable std::array<int, kFewHits + 4> few_{};
};

}  // namespace fg
