// Overlap geometry and the partner grid.
#include "platform/masks.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#ifdef __x86_64__
#include <immintrin.h>
#endif

#include "platform/object.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

// std::hypot guards against overflow at a high price; room units never come near it.
double len(double x, double y) { return std::sqrt(x * x + y * y); }

// The point of an axis-aligned ellipse (semi-axes a, b, centred at 0) nearest to (px, py).
// A few fixed-point iterations of a trig-free method converge well for any eccentricity.
std::pair<double, double> nearest_on_ellipse(double a, double b, double px, double py) {
  const double ax = std::abs(px), ay = std::abs(py);
  double tx = 0.70710678, ty = 0.70710678;
  for (int i = 0; i < 4; ++i) {
    const double ex = (a * a - b * b) * tx * tx * tx / a;
    const double ey = (b * b - a * a) * ty * ty * ty / b;
    const double rx = a * tx - ex, ry = b * ty - ey;
    const double qx = ax - ex, qy = ay - ey;
    const double r = len(rx, ry), q = len(qx, qy);
    if (q == 0) break;
    tx = std::clamp((qx * r / q + ex) / a, 0.0, 1.0);
    ty = std::clamp((qy * r / q + ey) / b, 0.0, 1.0);
    const double t = len(tx, ty);
    tx /= t;
    ty /= t;
  }
  return {std::copysign(a * tx, px), std::copysign(b * ty, py)};
}

using mask_detail::boxes_overlap;

// Ellipse e against box b: scale space so that e is the unit circle.
bool ellipse_box(const MaskShape& e, const Box& b) {
  const double rx = e.half_w, ry = e.half_h;
  if (rx <= 0 || ry <= 0) return boxes_overlap(e.box, b);
  const double cx = e.centre_x, cy = e.centre_y;
  const double nx = std::clamp(cx, b.left, b.right), ny = std::clamp(cy, b.top, b.bottom);
  const double dx = (nx - cx) / rx, dy = (ny - cy) / ry;
  return dx * dx + dy * dy <= 1;
}

bool ellipse_ellipse(const MaskShape& e_in, const MaskShape& f_in) {
  // Scaling by the larger of the two leaves the smaller one small, so the bounding and
  // inscribed circles below decide almost every pair.
  const bool swap = e_in.area < f_in.area;
  const MaskShape& e = swap ? f_in : e_in;
  const MaskShape& f = swap ? e_in : f_in;
  const double ra = e.half_w, rb = e.half_h;
  if (ra <= 0 || rb <= 0) return ellipse_box(f, e.box);
  // Scale so that e becomes the unit circle; f stays an axis-aligned ellipse.
  const double fcx = (f.mid_x - e.centre_x) / ra;
  const double fcy = (f.mid_y - e.centre_y) / rb;
  const double fa = f.half_w / ra, fb = f.half_h / rb;
  if (fa <= 0 || fb <= 0) {
    return fcx * fcx + fcy * fcy <= 1;
  }
  const double d2 = fcx * fcx + fcy * fcy;
  if (std::abs(fa - fb) < 1e-9) return d2 <= (1 + fa) * (1 + fa);  // two circles
  if (d2 <= 1) return true;  // f's centre lies inside the unit circle
  // Bounding and inscribed circles of f settle most pairs without iterating.
  const double outer = 1 + std::max(fa, fb), inner = 1 + std::min(fa, fb);
  if (d2 > outer * outer) return false;
  if (d2 <= inner * inner) return true;
  // The unit circle's centre relative to f's centre.
  const double px = -fcx, py = -fcy;
  if ((px * px) / (fa * fa) + (py * py) / (fb * fb) <= 1) return true;
  const auto [qx, qy] = nearest_on_ellipse(fa, fb, px, py);
  return len(px - qx, py - qy) <= 1;
}

// The quick forms of the two tests above: the same steps, with each division by a half made
// as a product with its reciprocal. The two ways differ by a few units in the 16th digit, so a
// comparison is taken only where its sides differ by more than kMargin of their size; nearer
// the edge (or with halves out of the reciprocals' range, where NaN runs through every sum and
// nothing is decided) the answer is "unsure" and the plain test decides. The answers are worked
// out without branches where they could go either way (a wrong guess costs more than the sums).
enum class Quick : unsigned char { no = 0, yes = 1, unsure = 2 };
constexpr double kMargin = 1e-12;

inline Quick decided(bool yes, bool no) {  // never both
  return static_cast<Quick>(2 - 2 * static_cast<int>(no) - static_cast<int>(yes));
}

inline Quick quick_ellipse_box(const MaskShape& e, const Box& b) {
  // With reciprocals kept, the halves are above 0 and the plain test's first check fails.
  const double cx = e.centre_x, cy = e.centre_y;
  const double nx = std::clamp(cx, b.left, b.right), ny = std::clamp(cy, b.top, b.bottom);
  const double dx = (nx - cx) * e.inv_w, dy = (ny - cy) * e.inv_h;
  const double d2 = dx * dx + dy * dy;
  return decided(d2 <= 1 - kMargin, d2 > 1 + kMargin);
}

// For a pair the plain test would search (f's centre at (fcx, fcy) from the unit circle's, d2
// away; f's halves fa, fb, all by the quick sums): whether the search cannot end in a touch.
// Its point lies on f's edge (to within 1e-8 of f's size, from its starting guess), so it is no
// nearer to the circle's centre p than any line that bounds f: across a direction n, the line
// n.x = sqrt(fa^2 nx^2 + fb^2 ny^2) (in the quarter of p, as f is symmetric), which p lies
// (n.p - that) / |n| beyond. First across the direction to p; then across f's normal near the
// point nearest p (the point nearest p has its normal along (px / (fa^2 + l), py / (fb^2 + l)) for
// l about its distance times f's mean half; the first gap stands in for the distance). The
// margin covers the point's way off the edge and the quick sums' few units in the 16th digit.
inline bool apart_past_bound(double d2, double fa, double fb, double fcx, double fcy) {
  const double distance = std::sqrt(d2);
  const double extent = std::sqrt(fa * fa * fcx * fcx + fb * fb * fcy * fcy) / distance;
  const double margin = 1 + 1e-7 * (1 + fa + fb);
  const double gap = distance - extent;
  if (gap > margin) return true;
  const double px = std::abs(fcx), py = std::abs(fcy);
  const double grown = std::max(gap, 0.0) * (fa + fb) / 2;
  const double nx = px / (fa * fa + grown), ny = py / (fb * fb + grown);
  return (nx * px + ny * py - std::sqrt(fa * fa * nx * nx + fb * fb * ny * ny)) / len(nx, ny) > margin;
}

[[gnu::always_inline]] inline Quick quick_ellipse_ellipse(const MaskShape& e_in, const MaskShape& f_in) {
  const bool swap = e_in.area < f_in.area;
  const MaskShape& e = swap ? f_in : e_in;
  const MaskShape& f = swap ? e_in : f_in;
  // With e's halves in range, the plain test's checks of halves not above 0 fail; f's must be
  // in range too. No value below under- or overflows then (the boxes overlap, so the centres
  // lie within 2^21 of each other).
  const bool known = !std::isnan(f.inv_w + f.inv_h);
  const double u = f.mid_x - e.centre_x, v = f.mid_y - e.centre_y;
  const double fcx = u * e.inv_w, fcy = v * e.inv_h;
  const double fa = f.half_w * e.inv_w, fb = f.half_h * e.inv_h;
  const double d2 = fcx * fcx + fcy * fcy;
  const double roundness = std::abs(fa - fb), slack = kMargin * (fa + fb);
  const bool circles = known & (roundness < 1e-9 - slack);
  const bool ellipses = known & (roundness >= 1e-9 + slack);
  // Two circles: the plain test compares d2 with (1 + fa)^2.
  const double touch = (1 + fa) * (1 + fa);
  // Otherwise its steps come to this: within (1 + the smaller)^2 they overlap (its first step,
  // d2 <= 1, says no more, as that bound is at least 1), past (1 + the larger)^2 they do not,
  // and between they do if the unit circle's centre lies inside f: the plain test's
  // (px / fa)^2 + (py / fb)^2 <= 1, where px / fa is u / f.half_w.
  const double small = 1 + std::min(fa, fb), large = 1 + std::max(fa, fb);
  const double inner = small * small, outer = large * large;
  const double gx = u * f.inv_w, gy = v * f.inv_h;
  const double g = gx * gx + gy * gy;
  const bool between = (d2 > inner * (1 + kMargin)) & (d2 <= outer * (1 - kMargin));
  const bool yes = (circles & (d2 <= touch * (1 - kMargin))) |
                   (ellipses & ((d2 <= inner * (1 - kMargin)) | (between & (g <= 1 - kMargin))));
  const bool no = (circles & (d2 > touch * (1 + kMargin))) | (ellipses & (d2 > outer * (1 + kMargin)));
  Quick answer = decided(yes, no);
  // The plain test then measures to a point its search finds on f's edge.
  if (ellipses & between & (g > 1 + kMargin)) [[unlikely]] {
    if (apart_past_bound(d2, fa, fb, fcx, fcy)) answer = Quick::no;
  }
  return answer;
}

// masks_overlap() by the quick steps alone, for two masks known not to be empty.
inline Quick quick_overlap_of_two(const MaskShape& a, const MaskShape& b) {
  if (!boxes_overlap(a.box, b.box)) return Quick::no;
  if (!a.ellipse && !b.ellipse) return Quick::yes;
  return a.ellipse && b.ellipse ? quick_ellipse_ellipse(a, b)
         : a.ellipse            ? quick_ellipse_box(a, b.box)
                                : quick_ellipse_box(b, a.box);
}

bool ellipse_overlap_plain(const MaskShape& a, const MaskShape& b) {
  if (a.ellipse && b.ellipse) return ellipse_ellipse(a, b);
  return a.ellipse ? ellipse_box(a, b.box) : ellipse_box(b, a.box);
}

}  // namespace

namespace mask_detail {
bool ellipse_overlap(const MaskShape& a, const MaskShape& b) {
  const Quick quick = a.ellipse && b.ellipse ? quick_ellipse_ellipse(a, b)
                      : a.ellipse            ? quick_ellipse_box(a, b.box)
                                             : quick_ellipse_box(b, a.box);
  if (quick != Quick::unsure) [[likely]] return quick == Quick::yes;
  return ellipse_overlap_plain(a, b);
}
}  // namespace mask_detail

namespace {
// Makes `shape` the mask of `box` (not empty), in place.
[[gnu::always_inline]] inline void fill_shape(MaskShape& shape, const Box& b, bool ellipse) {
  const double half_w = (b.right - b.left) / 2, half_h = (b.bottom - b.top) / 2;
  // The reciprocals follow from the halves and the shape alone, and a mask that only moved
  // mostly keeps its halves to the bit: then they stand (equal halves in range are the same
  // bits; halves out of range, a NaN among them, take NaN either way). Otherwise both are made
  // by one division of two lanes, each lane the quotient a division of one would give.
  if (!(ellipse == shape.ellipse && half_w == shape.half_w && half_h == shape.half_h)) {
    constexpr double kLeast = 0x1p-20, kMost = 0x1p20;
    const bool kept = ellipse && half_w >= kLeast && half_w <= kMost && half_h >= kLeast && half_h <= kMost;
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
#ifdef __SSE2__
    const __m128d inv = _mm_div_pd(_mm_set1_pd(1.0), _mm_set_pd(half_h, half_w));
    const __m128d none = _mm_set1_pd(kNaN);
    const __m128d take = _mm_castsi128_pd(_mm_set1_epi64x(-static_cast<long long>(kept)));
    const __m128d made = _mm_or_pd(_mm_and_pd(take, inv), _mm_andnot_pd(take, none));
    shape.inv_w = _mm_cvtsd_f64(made);
    shape.inv_h = _mm_cvtsd_f64(_mm_unpackhi_pd(made, made));
#else
    shape.inv_w = kept ? 1 / half_w : kNaN;
    shape.inv_h = kept ? 1 / half_h : kNaN;
#endif
  }
  shape.box = b;
  shape.ellipse = ellipse;
  shape.half_w = half_w;
  shape.half_h = half_h;
  shape.centre_x = b.left + half_w;
  shape.centre_y = b.top + half_h;
  shape.mid_x = (b.left + b.right) / 2;
  shape.mid_y = (b.top + b.bottom) / 2;
  shape.area = (b.right - b.left) * (b.bottom - b.top);
}

// The mask of `box`, in place: an empty box has no more to it.
[[gnu::always_inline]] inline void fill_box(MaskShape& shape, const Box& box, bool ellipse) {
  if (box.empty()) {
    shape = MaskShape{};
    shape.box = box;
    return;
  }
  fill_shape(shape, box, ellipse);
}
}  // namespace

MaskShape mask_of(const Object& object, double at_x, double at_y) {
  MaskShape shape;
  const PictureId mask = object.mask_index != kNone ? object.mask_index : object.sprite_index;
  // Without a picture the box is empty, unless the place is not a number or too large for
  // one unit to show: then the box stands, and is no ellipse.
  const bool ellipse = mask != kNone && object.world().catalog().picture_def(mask).mask == Mask::ellipse;
  fill_box(shape, object.bbox_at(at_x, at_y), ellipse);
  return shape;
}

const MaskShape& remake_mask(const Object& object) {
  Object::MaskMemo& memo = object.mask_memo_;
  const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
  // The picture and scales as when last made: only the place changed, and the reach stands.
  const bool same_look = memo.made && memo.mask == object.mask_index && memo.sprite == object.sprite_index &&
                         memo.xscale == bits(object.image_xscale) && memo.yscale == bits(object.image_yscale);
  if (!same_look) {
    memo.xscale = bits(object.image_xscale);
    memo.yscale = bits(object.image_yscale);
    memo.mask = object.mask_index;
    memo.sprite = object.sprite_index;
    memo.made = true;
    const PictureId mask = object.mask_index != kNone ? object.mask_index : object.sprite_index;
    const Mask kind = mask == kNone ? Mask::none : object.catalog_.picture_def(mask).mask;
    memo.takes_part = kind != Mask::none;
    memo.ellipse = kind == Mask::ellipse;
    if (memo.takes_part) memo.reach = object.reach();
  }
  memo.x = bits(object.x);
  memo.y = bits(object.y);
  const double x = object.x, y = object.y;
  fill_box(memo.shape, memo.takes_part ? Object::box_from(x, y, memo.reach) : Box{x, y, x - 1, y - 1}, memo.ellipse);
  return memo.shape;
}

bool masks_overlap_plain(const MaskShape& a, const MaskShape& b) {
  if (a.box.empty() || b.box.empty() || !boxes_overlap(a.box, b.box)) return false;
  if (!a.ellipse && !b.ellipse) return true;
  return ellipse_overlap_plain(a, b);
}

inline int SpatialGrid::cell(double v, double size, int count) {
  // Everything left of or above the room falls into the first cells, so no floor is needed.
  // Everything left of or above the room (NaN too) falls into the first cells, so no floor is
  // needed. Worked out without branches where the processor can (where a box falls is not
  // predictable).
#ifdef __SSE2__
  // maxsd gives its second operand where the first is NaN.
  const __m128d c = _mm_mul_sd(_mm_max_sd(_mm_set_sd(v), _mm_setzero_pd()), _mm_set_sd(1 / size));
  return _mm_cvttsd_si32(_mm_min_sd(c, _mm_set_sd(static_cast<double>(count - 1))));
#else
  if (!(v > 0)) return 0;
  const double c = v * (1 / size);
  return c >= count - 1 ? count - 1 : static_cast<int>(c);
#endif
}

void SpatialGrid::build(const std::vector<Object*>& members, long before_seq, long pass_number,
                        double room_width, double room_height) {
  pass = pass_number;
  columns_ = std::clamp(static_cast<int>(std::ceil(room_width / kColumn)), 1, 256);
  rows_ = std::clamp(static_cast<int>(std::ceil(room_height / kCell)), 1, 256);
  const int cells = columns_ * rows_;
  shapes_.clear();
  stood_.clear();
  cell_of_.clear();
  double widest = 0, tallest = 0;
  for (Object* o : members) {
    if (!o->alive() || o->creation_seq() >= before_seq) continue;
    const MaskShape& shape = current_mask(*o);
    if (shape.box.empty()) continue;
    shapes_.push_back(shape);
    stood_.push_back({o, stance_of(*o)});
    const Box& b = shape.box;
    const double w = b.right - b.left, h = b.bottom - b.top;
    if (w <= kWide && h <= kWide) {  // false for a NaN: such a box is kept apart too
      widest = std::max(widest, w);
      tallest = std::max(tallest, h);
      cell_of_.push_back(cell(b.top, kCell, rows_) * columns_ + cell(b.left, kColumn, columns_));
    } else {
      cell_of_.push_back(cells);
    }
  }
  // A member's left edge lies at most `widest` left of its right edge; the slack covers the
  // rounding of the query's subtraction.
  reach_x_ = widest + 1;
  reach_y_ = tallest + 1;
  // Counting sort of entries into cells (the wide ones last), keeping creation order in each.
  cell_start_.assign(static_cast<std::size_t>(cells) + 2, 0);
  for (const int c : cell_of_) ++cell_start_[static_cast<std::size_t>(c) + 1];
  for (std::size_t c = 0; c <= static_cast<std::size_t>(cells); ++c) cell_start_[c + 1] += cell_start_[c];
  wide_members_ = cell_start_[static_cast<std::size_t>(cells) + 1] != cell_start_[static_cast<std::size_t>(cells)];
  stride_ = shapes_.size() + kLanes - 1;
  fields_.resize(kFields * stride_);  // the slots past the last are read, never counted
  entries_.resize(stride_);
  found_.resize(shapes_.size() + 8);  // a query's finds, and 8 more it reads past them
  ellipses_ = boxes_ = 0;
  fill_.assign(cell_start_.begin(), cell_start_.end() - 1);
  for (std::size_t i = 0; i < shapes_.size(); ++i) {
    const MaskShape& m = shapes_[i];
    const auto slot = static_cast<std::size_t>(fill_[static_cast<std::size_t>(cell_of_[i])]++);
    const auto put = [&](Field f, double v) { fields_[f * stride_ + slot] = v; };
    put(kLeft, m.box.left);
    put(kTop, m.box.top);
    put(kRight, m.box.right);
    put(kBottom, m.box.bottom);
    put(kCentreX, m.centre_x);
    put(kCentreY, m.centre_y);
    put(kMidX, m.mid_x);
    put(kMidY, m.mid_y);
    put(kHalfW, m.half_w);
    put(kHalfH, m.half_h);
    put(kInvW, m.inv_w);
    put(kInvH, m.inv_h);
    put(kArea, m.area);
    put(kEllipse, m.ellipse ? 1 : 0);
    (m.ellipse ? ellipses_ : boxes_) += 1;
    entries_[slot] = static_cast<int>(i);
  }
}

namespace {
// kLanes doubles, and what comparing them gives (all ones where true).
using Lanes = double __attribute__((vector_size(4 * sizeof(double))));
using LaneMask = decltype(Lanes{} < Lanes{});
static_assert(sizeof(Lanes) == 4 * sizeof(double));

// A bit for each lane where `m` is true; by one instruction where the lanes are the processor's.
template <bool kBroad>
[[gnu::always_inline]] inline unsigned lane_bits(const LaneMask& m) {
#ifdef __x86_64__
  if constexpr (kBroad) return static_cast<unsigned>(__builtin_ia32_movmskpd256(reinterpret_cast<__v4df>(m)));
#endif
  return (static_cast<unsigned>(m[0]) & 1) | (static_cast<unsigned>(m[1]) & 2) | (static_cast<unsigned>(m[2]) & 4) |
         (static_cast<unsigned>(m[3]) & 8);
}

// The plain test's last step for two pairs at once, a lane per pair: where ellipse_ellipse
// searches the nearest point of f (nearest_on_ellipse) and measures to it. Each lane makes the
// same operations in the same order as the one pair does, so each answer is the plain test's
// own, to the bit. For pairs the plain test is
// known to search (see the quick forms): halves above 0, not two circles, f's centre outside
// the unit circle and the unit circle's centre outside f. Two lanes, as every x86-64 has them:
// few queries search more than two pairs, and the search's time is its chain of divisions and
// roots, which more lanes would not shorten. A bit for each lane that touches.
constexpr unsigned kSearchLanes = 2;
constexpr unsigned kLeftToOne = ~0u;
unsigned searched_touches(const MaskShape& area, const std::vector<MaskShape>& shapes, const int* pairs,
                          unsigned count) {
  using Two = double __attribute__((vector_size(kSearchLanes * sizeof(double))));
  using TwoMask = decltype(Two{} < Two{});
  Two e_cx, e_cy, e_hw, e_hh, f_mx, f_my, f_hw, f_hh;
  for (unsigned k = 0; k < kSearchLanes; ++k) {
    // A lane past `count` repeats the first pair; its answer is not read.
    const MaskShape& m = shapes[static_cast<std::size_t>(pairs[k < count ? k : 0])];
    const bool swap = area.area < m.area;
    const MaskShape& e = swap ? m : area;
    const MaskShape& f = swap ? area : m;
    e_cx[k] = e.centre_x;
    e_cy[k] = e.centre_y;
    e_hw[k] = e.half_w;
    e_hh[k] = e.half_h;
    f_mx[k] = f.mid_x;
    f_my[k] = f.mid_y;
    f_hw[k] = f.half_w;
    f_hh[k] = f.half_h;
  }
#ifdef __SSE2__
  const auto root = [](const Two& v) { return __builtin_ia32_sqrtpd(v); };
  // std::clamp(v, 0.0, 1.0) is std::min(std::max(v, 0.0), 1.0): 0 where 0 > v, else v (so -0
  // and NaN stay), then 1 where 1 < that. maxpd(0, v) gives 0 only where 0 > v, and minpd(1, w)
  // gives 1 only where 1 < w.
  const auto clamp = [](const Two& v) { return __builtin_ia32_minpd(Two{1, 1}, __builtin_ia32_maxpd(Two{}, v)); };
#else
  const auto root = [](const Two& v) { return Two{std::sqrt(v[0]), std::sqrt(v[1])}; };
  const auto clamp = [](const Two& v) { return Two{std::clamp(v[0], 0.0, 1.0), std::clamp(v[1], 0.0, 1.0)}; };
#endif
  const Two fcx = (f_mx - e_cx) / e_hw, fcy = (f_my - e_cy) / e_hh;
  const Two a = f_hw / e_hw, b = f_hh / e_hh;
  const Two px = -fcx, py = -fcy;
  // std::abs and std::copysign by the sign bit, as they are (-0 and NaN as they are).
  constexpr auto kSign = static_cast<std::int64_t>(0x8000000000000000ULL);
  const TwoMask sign = {kSign, kSign};
  const Two ax = __builtin_bit_cast(Two, __builtin_bit_cast(TwoMask, px) & ~sign);
  const Two ay = __builtin_bit_cast(Two, __builtin_bit_cast(TwoMask, py) & ~sign);
  Two tx = {0.70710678, 0.70710678}, ty = tx;
  for (int i = 0; i < 4; ++i) {
    const Two ex = (a * a - b * b) * tx * tx * tx / a;
    const Two ey = (b * b - a * a) * ty * ty * ty / b;
    const Two rx = a * tx - ex, ry = b * ty - ey;
    const Two qx = ax - ex, qy = ay - ey;
    const Two r = root(rx * rx + ry * ry), q = root(qx * qx + qy * qy);
    // Where the one pair's search stops early (its point on f's evolute), it is left to the
    // one pair: it hardly happens.
    const TwoMask stops = q == 0;
    if ((stops[0] | stops[1]) != 0) [[unlikely]] return kLeftToOne;
    const Two nx = clamp((qx * r / q + ex) / a), ny = clamp((qy * r / q + ey) / b);
    const Two t = root(nx * nx + ny * ny);
    tx = nx / t;
    ty = ny / t;
  }
  const TwoMask on_x = __builtin_bit_cast(TwoMask, a * tx), on_y = __builtin_bit_cast(TwoMask, b * ty);
  const Two qx = __builtin_bit_cast(Two, (on_x & ~sign) | (__builtin_bit_cast(TwoMask, px) & sign));
  const Two qy = __builtin_bit_cast(Two, (on_y & ~sign) | (__builtin_bit_cast(TwoMask, py) & sign));
  const Two dx = px - qx, dy = py - qy;
  const TwoMask touch = root(dx * dx + dy * dy) <= 1;
  return ((touch[0] & 1) | (touch[1] & 2)) & ((1u << count) - 1);
}

// Puts the waiting pairs that the search finds touching after the `n` finds. Made apart from
// the scan's forms (the search takes far longer than the call).
[[gnu::noinline]] std::size_t found_by_search(const MaskShape& area, const std::vector<MaskShape>& shapes,
                                              const int* waiting, unsigned waited, int* found, std::size_t n) {
  const unsigned met = searched_touches(area, shapes, waiting, waited);
  for (unsigned k = 0; k < waited; ++k) {
    found[n] = waiting[k];
    n += met == kLeftToOne ? masks_overlap_plain(area, shapes[static_cast<std::size_t>(waiting[k])]) : (met >> k) & 1;
  }
  return n;
}

// The entries of the lanes set in `met` (of kLanes), in lane order, to `to` (which has room for
// kLanes whatever their number); how many. With the widest lanes, in one shuffle by a table of
// the sixteen ways to pick.
struct Picks {
  std::array<std::array<std::uint8_t, 16>, 16> bytes{};  // for each `met`, the bytes to take
  std::array<std::uint8_t, 16> count{};
};
constexpr Picks kPicks = [] {
  Picks p;
  for (unsigned met = 0; met < 16; ++met) {
    unsigned at = 0;
    for (unsigned k = 0; k < 4; ++k) {
      if (((met >> k) & 1) == 0) continue;
      for (unsigned byte = 0; byte < 4; ++byte) p.bytes[met][at * 4 + byte] = static_cast<std::uint8_t>(k * 4 + byte);
      ++at;
    }
    p.count[met] = static_cast<std::uint8_t>(at);
  }
  return p;
}();
template <bool kBroad>
[[gnu::always_inline]] inline std::size_t keep_met(const int* entries, unsigned met, int* to) {
#ifdef __x86_64__
  if constexpr (kBroad) {
    // (The builtin, not its wrapper, so that it is checked in the caller built for these lanes.)
    __v16qi all, pick;
    __builtin_memcpy(&all, entries, sizeof all);
    __builtin_memcpy(&pick, kPicks.bytes[met].data(), sizeof pick);
    const __v16qi kept = __builtin_ia32_pshufb128(all, pick);
    __builtin_memcpy(to, &kept, sizeof kept);
    return kPicks.count[met];
  }
#endif
  std::size_t n = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    to[n] = entries[k];
    n += (met >> k) & 1;
  }
  return n;
}
}  // namespace

// The quick tests of masks_overlap(area, member), a lane per slot, with the same sums as
// quick_ellipse_ellipse and quick_ellipse_box above in the same order (so the same answers);
// kMembers: 0 boxes only, 1 ellipses only, 2 both. Vectors are made and used only in here (no
// call takes or gives one), so the code follows the lanes of the processor it is built for.
template <bool kQueryEllipse, int kMembers, bool kBroad>
[[gnu::always_inline]] inline std::size_t SpatialGrid::scan(const MaskShape& area, Span span, int* found) const {
  constexpr bool kSomeEllipses = kMembers != 0, kSomeBoxes = kMembers != 1;
  const Box& q = area.box;
  const double* const left = field(kLeft);
  const double* const top = field(kTop);
  const double* const right = field(kRight);
  const double* const bottom = field(kBottom);
  const double* const centre_x = field(kCentreX);
  const double* const centre_y = field(kCentreY);
  const double* const mid_x = field(kMidX);
  const double* const mid_y = field(kMidY);
  const double* const half_w = field(kHalfW);
  const double* const half_h = field(kHalfH);
  const double* const inv_w = field(kInvW);
  const double* const inv_h = field(kInvH);
  const double* const areas = field(kArea);
  const double* const ellipse = field(kEllipse);
  const int* const entries = entries_.data();
  const Lanes lane_index = {0, 1, 2, 3};
  // The query's values in every lane (copied, never worked out, so -0 stays -0).
#define FG_SAME(name, value) const Lanes name = {value, value, value, value}
  FG_SAME(q_left, q.left);
  FG_SAME(q_top, q.top);
  FG_SAME(q_right, q.right);
  FG_SAME(q_bottom, q.bottom);
  FG_SAME(a_cx, area.centre_x);
  FG_SAME(a_cy, area.centre_y);
  FG_SAME(a_mx, area.mid_x);
  FG_SAME(a_my, area.mid_y);
  FG_SAME(a_hw, area.half_w);
  FG_SAME(a_hh, area.half_h);
  FG_SAME(a_iw, area.inv_w);
  FG_SAME(a_ih, area.inv_h);
#undef FG_SAME
  std::size_t n = 0;
  std::array<int, kSearchLanes> waiting;  // pairs for the plain test's search
  unsigned waited = 0;
  // The runs of slots: the cells cx0 .. cx1 of each row (they lie side by side), then the wide
  // members. (No lambda: it would not be built for the lanes this function is built for.)
  const std::size_t wide = static_cast<std::size_t>(columns_ * rows_);
  const int last_row = span.cy1 + (wide_members_ ? 1 : 0);
  for (int at_row = span.cy0; at_row <= last_row; ++at_row) {
    const std::size_t row = static_cast<std::size_t>(at_row * columns_);
    const bool cells = at_row <= span.cy1;
    std::size_t slot = static_cast<std::size_t>(cell_start_[cells ? row + static_cast<std::size_t>(span.cx0) : wide]);
    const auto end = static_cast<std::size_t>(cell_start_[cells ? row + static_cast<std::size_t>(span.cx1) + 1 : wide + 1]);
    for (; slot < end; slot += kLanes) {
#define FG_LANES(name, from) \
  Lanes name;                \
  __builtin_memcpy(&name, (from) + slot, sizeof name)
      FG_LANES(l, left);
      FG_LANES(t, top);
      FG_LANES(r, right);
      FG_LANES(b, bottom);
      // boxes_overlap(area, member), the slots past the run left out.
      const LaneMask touch = (q_left <= r) & (l <= q_right) & (q_top <= b) & (t <= q_bottom) &
                             (lane_index < static_cast<double>(end - slot));
      // Four ellipse pairs cost several times the box test: where no box touches, they are left
      // out (a query reaches past what it touches, most of all on its row's first and last cells).
      if constexpr (kQueryEllipse && kSomeEllipses) {
        if (lane_bits<kBroad>(touch) == 0) continue;
      }
      LaneMask yes = {}, no = {};
      LaneMask bound = {};  // pairs of ellipses the plain test would search: see below
      Lanes d2 = {}, fa = {}, fb = {}, fcx = {}, fcy = {};
      LaneMask member_ellipse = {};
      if constexpr (kMembers == 2) {
        FG_LANES(e, ellipse);
        member_ellipse = e != 0;
      } else if constexpr (kMembers == 1) {
        member_ellipse = lane_index == lane_index;
      }
      if constexpr (kQueryEllipse && kSomeEllipses) {
        // quick_ellipse_ellipse(area, member).
        FG_LANES(m_area, areas);
        FG_LANES(m_cx, centre_x);
        FG_LANES(m_cy, centre_y);
        FG_LANES(m_mx, mid_x);
        FG_LANES(m_my, mid_y);
        FG_LANES(m_hw, half_w);
        FG_LANES(m_hh, half_h);
        FG_LANES(m_iw, inv_w);
        FG_LANES(m_ih, inv_h);
        const LaneMask swap = area.area < m_area;
        const Lanes e_cx = swap ? m_cx : a_cx, e_cy = swap ? m_cy : a_cy;
        const Lanes e_iw = swap ? m_iw : a_iw, e_ih = swap ? m_ih : a_ih;
        const Lanes f_mx = swap ? a_mx : m_mx, f_my = swap ? a_my : m_my;
        const Lanes f_hw = swap ? a_hw : m_hw, f_hh = swap ? a_hh : m_hh;
        const Lanes f_iw = swap ? a_iw : m_iw, f_ih = swap ? a_ih : m_ih;
        const Lanes f_inv = f_iw + f_ih;
        const LaneMask known = f_inv == f_inv;
        const Lanes u = f_mx - e_cx, v = f_my - e_cy;
        fcx = u * e_iw;
        fcy = v * e_ih;
        fa = f_hw * e_iw;
        fb = f_hh * e_ih;
        d2 = fcx * fcx + fcy * fcy;
        const Lanes apart = fa - fb;
        const Lanes roundness = apart < 0 ? -apart : apart;
        const Lanes slack = kMargin * (fa + fb);
        const LaneMask circles = known & (roundness < 1e-9 - slack);
        const LaneMask ellipses = known & (roundness >= 1e-9 + slack);
        const Lanes touch_at = (1 + fa) * (1 + fa);
        const Lanes small = 1 + (fb < fa ? fb : fa), large = 1 + (fa < fb ? fb : fa);
        const Lanes inner = small * small, outer = large * large;
        const Lanes gx = u * f_iw, gy = v * f_ih;
        const Lanes g = gx * gx + gy * gy;
        const LaneMask between = (d2 > inner * (1 + kMargin)) & (d2 <= outer * (1 - kMargin));
        const LaneMask ee_yes = (circles & (d2 <= touch_at * (1 - kMargin))) |
                                (ellipses & ((d2 <= inner * (1 - kMargin)) | (between & (g <= 1 - kMargin))));
        const LaneMask ee_no = (circles & (d2 > touch_at * (1 + kMargin))) | (ellipses & (d2 > outer * (1 + kMargin)));
        yes = member_ellipse & ee_yes;
        no = member_ellipse & ee_no;
        bound = member_ellipse & ellipses & between & (g > 1 + kMargin);
      }
      if constexpr (kQueryEllipse && kSomeBoxes) {
        // quick_ellipse_box(area, member's box).
        // std::clamp(v, lo, hi) is std::min(std::max(v, lo), hi).
        const Lanes x_at_least = a_cx < l ? l : a_cx, y_at_least = a_cy < t ? t : a_cy;
        const Lanes nx = r < x_at_least ? r : x_at_least, ny = b < y_at_least ? b : y_at_least;
        const Lanes dx = (nx - a_cx) * a_iw, dy = (ny - a_cy) * a_ih;
        const Lanes e2 = dx * dx + dy * dy;
        yes |= ~member_ellipse & (e2 <= 1 - kMargin);
        no |= ~member_ellipse & (e2 > 1 + kMargin);
      }
      if constexpr (!kQueryEllipse && kSomeEllipses) {
        // quick_ellipse_box(member, area's box).
        FG_LANES(cx, centre_x);
        FG_LANES(cy, centre_y);
        FG_LANES(m_iw, inv_w);
        FG_LANES(m_ih, inv_h);
        const Lanes x_at_least = cx < q_left ? q_left : cx, y_at_least = cy < q_top ? q_top : cy;
        const Lanes nx = q_right < x_at_least ? q_right : x_at_least;
        const Lanes ny = q_bottom < y_at_least ? q_bottom : y_at_least;
        const Lanes dx = (nx - cx) * m_iw, dy = (ny - cy) * m_ih;
        const Lanes e2 = dx * dx + dy * dy;
        yes |= member_ellipse & (e2 <= 1 - kMargin);
        no |= member_ellipse & (e2 > 1 + kMargin);
      }
      if constexpr (!kQueryEllipse && kSomeBoxes) yes |= ~member_ellipse;  // two boxes
#undef FG_LANES
      const unsigned met = lane_bits<kBroad>(touch & yes);
      unsigned unsure = lane_bits<kBroad>(touch & ~(yes | no));
      n += keep_met<kBroad>(entries + slot, met, found + n);
      if (unsure != 0) [[unlikely]] {
        const unsigned searched = unsure & lane_bits<kBroad>(bound);
        for (unsigned k = 0; k < kLanes; ++k) {
          if (((searched >> k) & 1) == 0) continue;
          unsure &= ~(1u << k);
          if (apart_past_bound(d2[k], fa[k], fb[k], fcx[k], fcy[k])) continue;
          // The rest wait for the search, made for two pairs at once: the finds are put in
          // creation order afterwards, so where they land among them does not matter.
          waiting[waited++] = entries[slot + k];
          if (waited == kSearchLanes) {
            n = found_by_search(area, shapes_, waiting.data(), waited, found, n);
            waited = 0;
          }
        }
        for (unsigned k = 0; k < kLanes; ++k) {
          if (((unsure >> k) & 1) == 0) continue;
          const int e = entries[slot + k];
          found[n] = e;
          n += masks_overlap_plain(area, shapes_[static_cast<std::size_t>(e)]);
        }
      }
    }
  }
  if (waited != 0) n = found_by_search(area, shapes_, waiting.data(), waited, found, n);
  return n;
}

#define FG_SCAN_FORMS(broad)                                                          \
  const int members = ellipses_ == 0 ? 0 : boxes_ == 0 ? 1 : 2;                       \
  switch (members + (area.ellipse ? 3 : 0)) {                                        \
    case 0: return scan<false, 0, broad>(area, span, found);                                \
    case 1: return scan<false, 1, broad>(area, span, found);                                \
    case 2: return scan<false, 2, broad>(area, span, found);                                \
    case 3: return scan<true, 0, broad>(area, span, found);                                 \
    case 4: return scan<true, 1, broad>(area, span, found);                                 \
    default: return scan<true, 2, broad>(area, span, found);                                \
  }

std::size_t SpatialGrid::scan_any(const MaskShape& area, Span span, int* found) const { FG_SCAN_FORMS(false) }

#ifdef __x86_64__
[[gnu::target("avx2")]] std::size_t SpatialGrid::scan_wide(const MaskShape& area, Span span, int* found) const {
  FG_SCAN_FORMS(true)
}
namespace {
const bool kHasWideLanes = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
}  // namespace
#else
std::size_t SpatialGrid::scan_wide(const MaskShape& area, Span span, int* found) const { FG_SCAN_FORMS(false) }
namespace {
constexpr bool kHasWideLanes = false;
}  // namespace
#endif
namespace {
bool wide_lanes = kHasWideLanes;
}  // namespace

namespace mask_detail {
bool use_wide_lanes(bool wide) {
  const bool was = wide_lanes;
  wide_lanes = wide && kHasWideLanes;
  return was;
}
}  // namespace mask_detail
#undef FG_SCAN_FORMS

std::span<const int> SpatialGrid::query(const MaskShape& area) const {
  if (area.box.empty()) return {};
  const Box& q = area.box;
  // A member kept in a cell that touches `area` has its top left corner at most its size left
  // of and above the area (the cell function only grows, so every such cell is in the range).
  const int cx0 = cell(q.left - reach_x_, kColumn, columns_), cx1 = cell(q.right, kColumn, columns_);
  const int cy0 = cell(q.top - reach_y_, kCell, rows_), cy1 = cell(q.bottom, kCell, rows_);
  int* const found_at = found_.data();
  const Span span{cx0, cx1, cy0, cy1};
  const std::size_t hits = wide_lanes ? scan_wide(area, span, found_at) : scan_any(area, span, found_at);
  std::vector<int>& found = found_;
  // Back into creation order (the entries' order). A query mostly finds a few: each goes to
  // its rank among them (they differ), counted without branches, up to eight at once with the
  // places past them taken by a mark above every entry (the marks all rank after the entries,
  // at `hits`, and few_ has room there); a crowd takes the general sort, so cost stays bounded.
  constexpr int kPast = std::numeric_limits<int>::max();
  if (hits <= 1) return {found.data(), hits};  // most queries: nothing to put in order
#ifdef __SSE2__
  if (hits <= 8) {
    // The places past the entries found (read, never counted: found holds 8 more than the
    // grid's members) are taken by the mark.
    const int* f = found.data();
    const __m128i count_found = _mm_set1_epi32(static_cast<int>(hits));
    const __m128i past = _mm_set1_epi32(kPast);
    const auto found_or_past = [&](const int* at, __m128i places) {
      const __m128i in = _mm_cmpgt_epi32(count_found, places);
      return _mm_or_si128(_mm_and_si128(in, _mm_loadu_si128(reinterpret_cast<const __m128i*>(at))),
                          _mm_andnot_si128(in, past));
    };
    const __m128i lo = found_or_past(f, _mm_setr_epi32(0, 1, 2, 3));
    const __m128i hi = found_or_past(f + 4, _mm_setr_epi32(4, 5, 6, 7));
    // Each lane counts the entries below its own: the entries one by one, broadcast.
    __m128i rank_lo = _mm_setzero_si128(), rank_hi = _mm_setzero_si128();
    const auto count = [&](__m128i each) {
      rank_lo = _mm_sub_epi32(rank_lo, _mm_cmpgt_epi32(lo, each));
      rank_hi = _mm_sub_epi32(rank_hi, _mm_cmpgt_epi32(hi, each));
    };
    count(_mm_shuffle_epi32(lo, 0x00));
    count(_mm_shuffle_epi32(lo, 0x55));
    count(_mm_shuffle_epi32(lo, 0xAA));
    count(_mm_shuffle_epi32(lo, 0xFF));
    count(_mm_shuffle_epi32(hi, 0x00));
    count(_mm_shuffle_epi32(hi, 0x55));
    count(_mm_shuffle_epi32(hi, 0xAA));
    count(_mm_shuffle_epi32(hi, 0xFF));
    std::array<int, 8> rank, entry;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(rank.data()), rank_lo);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(rank.data() + 4), rank_hi);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(entry.data()), lo);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(entry.data() + 4), hi);
    for (std::size_t k = 0; k < 8; ++k) few_[static_cast<std::size_t>(rank[k])] = entry[k];
    return {few_.data(), hits};
  }
#else
  if (hits <= 4) {
    int* f = found.data();
    f[hits] = f[hits + 1] = f[hits + 2] = f[hits + 3] = kPast;  // found holds 8 more than the members
    for (std::size_t i = 0; i < 4; ++i) {
      const int e = f[i];
      few_[static_cast<std::size_t>((f[0] < e) + (f[1] < e) + (f[2] < e) + (f[3] < e))] = e;
    }
    return {few_.data(), hits};
  }
#endif
  if (hits > kFewHits) {
    std::sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(hits));
    return {found.data(), hits};
  }
  for (std::size_t i = 0; i < hits; ++i) {
    std::size_t rank = 0;
    for (std::size_t j = 0; j < hits; ++j) rank += found[j] < found[i];
    few_[rank] = found[i];
  }
  return {few_.data(), hits};
}

}  // namespace fg
