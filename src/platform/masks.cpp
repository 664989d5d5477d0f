// Overlap geometry and the partner grid.
#include "platform/masks.hpp"

#include <algorithm>
#include <cmath>

#include "platform/object.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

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
    const double r = std::hypot(rx, ry), q = std::hypot(qx, qy);
    if (q == 0) break;
    tx = std::clamp((qx * r / q + ex) / a, 0.0, 1.0);
    ty = std::clamp((qy * r / q + ey) / b, 0.0, 1.0);
    const double t = std::hypot(tx, ty);
    tx /= t;
    ty /= t;
  }
  return {std::copysign(a * tx, px), std::copysign(b * ty, py)};
}

bool boxes_overlap(const Box& a, const Box& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// Ellipse e against box b: scale space so that e is the unit circle.
bool ellipse_box(const Box& e, const Box& b) {
  const double rx = (e.right - e.left) / 2, ry = (e.bottom - e.top) / 2;
  if (rx <= 0 || ry <= 0) return boxes_overlap(e, b);
  const double cx = e.left + rx, cy = e.top + ry;
  const double nx = std::clamp(cx, b.left, b.right), ny = std::clamp(cy, b.top, b.bottom);
  const double dx = (nx - cx) / rx, dy = (ny - cy) / ry;
  return dx * dx + dy * dy <= 1;
}

bool ellipse_ellipse(const Box& e, const Box& f) {
  const double ra = (e.right - e.left) / 2, rb = (e.bottom - e.top) / 2;
  if (ra <= 0 || rb <= 0) return ellipse_box(f, e);
  // Scale so that e becomes the unit circle; f stays an axis-aligned ellipse.
  const double fcx = ((f.left + f.right) / 2 - (e.left + ra)) / ra;
  const double fcy = ((f.top + f.bottom) / 2 - (e.top + rb)) / rb;
  const double fa = (f.right - f.left) / 2 / ra, fb = (f.bottom - f.top) / 2 / rb;
  if (fa <= 0 || fb <= 0) {
    return fcx * fcx + fcy * fcy <= 1;
  }
  // The unit circle's centre relative to f's centre.
  const double px = -fcx, py = -fcy;
  if ((px * px) / (fa * fa) + (py * py) / (fb * fb) <= 1) return true;
  const auto [qx, qy] = nearest_on_ellipse(fa, fb, px, py);
  return std::hypot(px - qx, py - qy) <= 1;
}

}  // namespace

MaskShape mask_of(const Object& object, double at_x, double at_y) {
  MaskShape shape;
  shape.box = object.bbox_at(at_x, at_y);
  if (shape.box.empty()) return shape;
  const PictureId mask = object.mask_index != kNone ? object.mask_index : object.sprite_index;
  shape.ellipse = object.world().catalog().picture_def(mask).mask == Mask::ellipse;
  return shape;
}

bool masks_overlap(const MaskShape& a, const MaskShape& b) {
  if (a.box.empty() || b.box.empty() || !boxes_overlap(a.box, b.box)) return false;
  if (!a.ellipse && !b.ellipse) return true;
  if (a.ellipse && b.ellipse) return ellipse_ellipse(a.box, b.box);
  return a.ellipse ? ellipse_box(a.box, b.box) : ellipse_box(b.box, a.box);
}

namespace {
std::uint64_t cell_key(long cx, long cy) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cx)) << 32) |
         static_cast<std::uint32_t>(cy);
}
}  // namespace

void SpatialGrid::build(const std::vector<Object*>& members, long before_seq, long pass_number) {
  pass = pass_number;
  cells_.clear();
  big_.clear();
  for (Object* o : members) {
    if (!o->alive() || o->creation_seq() >= before_seq) continue;
    const Box b = mask_of(*o, o->x, o->y).box;
    if (b.empty()) continue;
    const long cx0 = static_cast<long>(std::floor(b.left / kCell));
    const long cx1 = static_cast<long>(std::floor(b.right / kCell));
    const long cy0 = static_cast<long>(std::floor(b.top / kCell));
    const long cy1 = static_cast<long>(std::floor(b.bottom / kCell));
    if ((cx1 - cx0 + 1) * (cy1 - cy0 + 1) > kMaxCells) {
      big_.push_back(o);
      continue;
    }
    for (long cx = cx0; cx <= cx1; ++cx)
      for (long cy = cy0; cy <= cy1; ++cy) cells_.emplace_back(cell_key(cx, cy), o);
  }
  std::sort(cells_.begin(), cells_.end(), [](const auto& p, const auto& q) {
    return p.first != q.first ? p.first < q.first : p.second->creation_seq() < q.second->creation_seq();
  });
}

void SpatialGrid::query(const Box& area, std::vector<Object*>& out) const {
  out.clear();
  out.insert(out.end(), big_.begin(), big_.end());
  const long cx0 = static_cast<long>(std::floor(area.left / kCell));
  const long cx1 = static_cast<long>(std::floor(area.right / kCell));
  const long cy0 = static_cast<long>(std::floor(area.top / kCell));
  const long cy1 = static_cast<long>(std::floor(area.bottom / kCell));
  if ((cx1 - cx0 + 1) * (cy1 - cy0 + 1) > 4 * kMaxCells) {
    // A huge querier: every member is a candidate.
    for (const auto& [key, o] : cells_) out.push_back(o);
  } else {
    for (long cx = cx0; cx <= cx1; ++cx) {
      for (long cy = cy0; cy <= cy1; ++cy) {
        const std::uint64_t key = cell_key(cx, cy);
        auto it = std::lower_bound(cells_.begin(), cells_.end(), key,
                                   [](const auto& p, std::uint64_t k) { return p.first < k; });
        for (; it != cells_.end() && it->first == key; ++it) out.push_back(it->second);
      }
    }
  }
  std::sort(out.begin(), out.end(),
            [](const Object* a, const Object* b) { return a->creation_seq() < b->creation_seq(); });
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace fg
