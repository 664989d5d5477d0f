// Shapes as signed distances (negative inside, in pixels): a union is a min, a pixel's coverage
// is how far inside it lies, so every edge comes out smooth at any picture size.
#include "platform/sdl/shape_art.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>
#include <type_traits>
#include <vector>

namespace fg {

ArgbImage::ArgbImage(int width, int height, PicturePool* pool)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), pool) {
  std::fill_n(pixels_.data(), pixels_.size(), 0u);
}

namespace {

std::uint32_t opaque(Colour colour) {
  return 0xff000000u | static_cast<std::uint32_t>(colour_red(colour)) << 16 |
         static_cast<std::uint32_t>(colour_green(colour)) << 8 | static_cast<std::uint32_t>(colour_blue(colour));
}

// The blend as first written: every channel in floating point, rounded by the library.
void blend_plain(std::uint32_t& px, Colour colour, double opacity) {
  if (opacity <= 0) return;
  const double sa = std::min(opacity, 1.0);
  const double da = static_cast<double>(px >> 24) / 255.0;
  const double oa = sa + da * (1 - sa);
  auto channel = [&](int src, int shift) {
    const double dst = static_cast<double>((px >> shift) & 255u);
    const double v = (src * sa + dst * da * (1 - sa)) / oa;
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 255.0))) << shift;
  };
  px = static_cast<std::uint32_t>(std::lround(oa * 255)) << 24 | channel(colour_red(colour), 16) |
       channel(colour_green(colour), 8) | channel(colour_blue(colour), 0);
}

// std::lround of a value from 0 up: a half rounds up. `v - whole` is exact for such values.
std::uint32_t round_up_half(double v) {
  const auto whole = static_cast<std::uint32_t>(v);
  return whole + (v - whole >= 0.5 ? 1u : 0u);
}

// The same blend, pixel for pixel, with its two common cases worked out: at full opacity the
// colour replaces the pixel (the pixel's own share is multiplied by zero), and over a clear
// pixel the colour keeps its channels (each is `src * sa / sa`, within a rounding of `src`).
void blend_fast(std::uint32_t& px, Colour colour, double opacity) {
  if (!(opacity > 0)) return;
  if (opacity >= 1) {
    px = opaque(colour);
    return;
  }
  const double sa = opacity;
  if (px >> 24 == 0) {
    px = round_up_half(sa * 255) << 24 | (opaque(colour) & 0xffffffu);
    return;
  }
  const double da = static_cast<double>(px >> 24) / 255.0;
  const double oa = sa + da * (1 - sa);
  auto channel = [&](int src, int shift) {
    const double dst = static_cast<double>((px >> shift) & 255u);
    const double v = (src * sa + dst * da * (1 - sa)) / oa;
    return round_up_half(std::clamp(v, 0.0, 255.0)) << shift;
  };
  px = round_up_half(oa * 255) << 24 | channel(colour_red(colour), 16) | channel(colour_green(colour), 8) |
       channel(colour_blue(colour), 0);
}

}  // namespace

void ArgbImage::blend(int x, int y, Colour colour, double opacity, Painting painting) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint32_t& px = pixels_[index(x, y)];
  if (painting == Painting::plain) {
    blend_plain(px, colour, opacity);
  } else {
    blend_fast(px, colour, opacity);
  }
}

namespace {

struct Point {
  double x, y;
};

double length(double x, double y) { return std::sqrt(x * x + y * y); }

// Approximate distance to an ellipse; exact for circles.
double ellipse(Point p, Point c, double rx, double ry) {
  const double dx = p.x - c.x, dy = p.y - c.y;
  const double k0 = length(dx / rx, dy / ry);
  const double k1 = length(dx / (rx * rx), dy / (ry * ry));
  if (k1 == 0) return -std::min(rx, ry);
  return k0 * (k0 - 1) / k1;
}

// Where a region's distance at a point lies, found more cheaply than the distance itself:
// a pixel whose interval lies wholly on one side of every layer's edge is decided without it.
struct Bounds {
  double lo, hi;
};
Bounds lower(Bounds a, Bounds b) { return {std::min(a.lo, b.lo), std::min(a.hi, b.hi)}; }  // of a union

// An ellipse, its distance estimated as `ellipse` does, and bounds on that. With u = dx / rx and
// v = dy / ry, k0 = |(u, v)| and k1 = |(u / rx, v / ry)| lies between k0 / max(rx, ry) and
// k0 / min(rx, ry), so the estimate k0 (k0 - 1) / k1 lies between min(rx, ry) (k0 - 1) and
// max(rx, ry) (k0 - 1) (at the centre, -min(rx, ry)); k0 is found without divisions, and the
// interval widened by far more than the roundings of either way.
class EllipseArea {
 public:
  EllipseArea(Point c, double rx, double ry)
      : c_(c), rx_(rx), ry_(ry), near_(std::min(rx, ry)), far_(std::max(rx, ry)),
        bounded_(rx > 0 && ry > 0 && std::isfinite(rx) && std::isfinite(ry)),
        u2_(bounded_ ? 1 / (rx * rx) : 0), v2_(bounded_ ? 1 / (ry * ry) : 0) {}
  double distance(Point p) const { return ellipse(p, c_, rx_, ry_); }
  Bounds bounds(Point p) const {
    if (!bounded_) return {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    const double dx = p.x - c_.x, dy = p.y - c_.y;
    const double k = std::sqrt(dx * dx * u2_ + dy * dy * v2_);
    const double m = k - 1;
    const double slack = 1e-6 + 1e-9 * far_ * (k + 1);
    return m >= 0 ? Bounds{near_ * m - slack, far_ * m + slack} : Bounds{far_ * m - slack, near_ * m + slack};
  }

 private:
  Point c_;
  double rx_, ry_, near_, far_;
  bool bounded_;
  double u2_, v2_;
};

double round_box(Point p, Point c, double hx, double hy, double r) {
  const double qx = std::abs(p.x - c.x) - (hx - r), qy = std::abs(p.y - c.y) - (hy - r);
  return length(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
}

double segment(Point p, Point a, Point b, double radius) {
  const double ex = b.x - a.x, ey = b.y - a.y, wx = p.x - a.x, wy = p.y - a.y;
  const double ee = ex * ex + ey * ey;
  const double t = ee == 0 ? 0 : std::clamp((wx * ex + wy * ey) / ee, 0.0, 1.0);
  return length(wx - ex * t, wy - ey * t) - radius;
}

// Signed distance to a closed polygon, convex or not.
template <std::size_t N>
double polygon(Point p, const std::array<Point, N>& v) {
  double d = (p.x - v[0].x) * (p.x - v[0].x) + (p.y - v[0].y) * (p.y - v[0].y);
  double s = 1;
  for (std::size_t i = 0, j = N - 1; i < N; j = i, ++i) {
    const double ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
    const double wx = p.x - v[i].x, wy = p.y - v[i].y;
    const double ee = ex * ex + ey * ey;
    const double t = ee == 0 ? 0 : std::clamp((wx * ex + wy * ey) / ee, 0.0, 1.0);
    const double bx = wx - ex * t, by = wy - ey * t;
    d = std::min(d, bx * bx + by * by);
    const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = ex * wy > ey * wx;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

// The same distance with the edges laid out beforehand and taken four at a time (GCC's vector
// types, two or one instructions a step as the processor allows): the same differences,
// products, sums, quotients and comparisons as `polygon` for each edge, and a minimum and a
// count of crossings that do not depend on the order, so the same value to the bit. What an
// edge takes from the pixel's height alone is worked out once a row, the same values. `plain`
// keeps `polygon` itself, for the painting the fast one is checked against.
template <std::size_t N>
class Polygon {
 public:
  Polygon(const std::array<Point, N>& v, Painting painting) : v_(v), plain_(painting == Painting::plain) {
    for (std::size_t i = 0, j = N - 1; i < N; j = i, ++i) {
      Edges& e = edges_[i / kLanes];
      const std::size_t lane = i % kLanes;
      e.x[lane] = v[i].x;
      e.y[lane] = v[i].y;
      e.next_y[lane] = v[j].y;
      e.ex[lane] = v[j].x - v[i].x;
      e.ey[lane] = v[j].y - v[i].y;
      e.ee[lane] = e.ex[lane] * e.ex[lane] + e.ey[lane] * e.ey[lane];
      e.real[lane] = -1;
    }
    // The lanes after the last edge repeat the first (the nearest of them is no nearer), and
    // are not counted as crossings.
    for (std::size_t i = N; i < edges_.size() * kLanes; ++i) {
      Edges& e = edges_[i / kLanes];
      const std::size_t lane = i % kLanes;
      e.x[lane] = edges_[0].x[0];
      e.y[lane] = edges_[0].y[0];
      e.next_y[lane] = edges_[0].next_y[0];
      e.ex[lane] = edges_[0].ex[0];
      e.ey[lane] = edges_[0].ey[0];
      e.ee[lane] = edges_[0].ee[0];
      e.real[lane] = 0;
    }
  }

  double operator()(Point p) const {
    if (plain_) return polygon(p, v_);
    const Lanes px = {p.x, p.x};
    const Lanes zero = {0, 0}, one = {1, 1};
    if (!(p.y == row_y_)) {
      // A new row (the painter goes row by row): what the edges take from its height alone.
      row_y_ = p.y;
      const Lanes py = {p.y, p.y};
      for (std::size_t i = 0; i < edges_.size(); ++i) {
        const Edges& e = edges_[i];
        Row& r = rows_[i];
        r.wy = py - e.y;
        r.wy_ey = r.wy * e.ey;
        r.ex_wy = e.ex * r.wy;
        r.c2 = py < e.next_y;
        r.between = ~((py >= e.y) ^ r.c2) & e.real;
        // No point of the two edges is nearer the row than this (widened past any rounding of
        // their distances), so neither can be the nearest edge of a pixel already nearer another.
        const double top = std::min({e.y[0], e.y[1], e.next_y[0], e.next_y[1]});
        const double bottom = std::max({e.y[0], e.y[1], e.next_y[0], e.next_y[1]});
        const double gap = std::max({top - p.y, p.y - bottom, 0.0}) - 1e-6;
        r.gap2 = gap > 0 ? gap * gap : 0;
      }
      // The edges that cross the row's height first (each counts for the crossings), then the
      // others, nearest the row first.
      crossed_ = 0;
      for (std::size_t i = 0; i < edges_.size(); ++i) {
        if ((rows_[i].between[0] | rows_[i].between[1]) != 0) order_[crossed_++] = i;
      }
      std::size_t at = crossed_;
      for (std::size_t i = 0; i < edges_.size(); ++i) {
        if ((rows_[i].between[0] | rows_[i].between[1]) != 0) continue;
        std::size_t j = at++;
        for (; j > crossed_ && rows_[order_[j - 1]].gap2 > rows_[i].gap2; --j) order_[j] = order_[j - 1];
        order_[j] = i;
      }
    }
    const double first = (p.x - v_[0].x) * (p.x - v_[0].x) + (p.y - v_[0].y) * (p.y - v_[0].y);
    Lanes nearest = {first, first};
    Mask crossings = {0, 0};
    // The nearest distance is the least of those taken, whichever are taken, as long as every
    // edge left out is farther; the edges left out do not cross the row, so count no crossing.
    for (std::size_t k = 0; k < edges_.size(); ++k) {
      const std::size_t i = order_[k];
      const Row& r = rows_[i];
      if (k >= crossed_ && r.gap2 > std::min(nearest[0], nearest[1])) break;
      const Edges& e = edges_[i];
      const Lanes wx = px - e.x;
      const Lanes q = (wx * e.ex + r.wy_ey) / e.ee;
      const Lanes t = e.ee == zero ? zero : q < zero ? zero : one < q ? one : q;
      const Lanes bx = wx - e.ex * t, by = r.wy - e.ey * t;
      const Lanes d = bx * bx + by * by;
      nearest = d < nearest ? d : nearest;
      const Mask c3 = r.ex_wy > e.ey * wx;
      crossings ^= r.between & ~(r.c2 ^ c3);
    }
    const double d = std::min(nearest[0], nearest[1]);
    const bool inside = ((crossings[0] ^ crossings[1]) & 1) != 0;
    return (inside ? -1.0 : 1.0) * std::sqrt(d);
  }

 private:
  static constexpr std::size_t kLanes = 2;
  using Lanes = double __attribute__((vector_size(16)));
  using Mask = std::int64_t __attribute__((vector_size(16)));
  struct Edges {
    Lanes x, y, next_y, ex, ey, ee;  // from vertex i to vertex i - 1 (the last, for the first)
    Mask real;                       // -1 for an edge, 0 for a lane that repeats one
  };
  // Of one row: each edge's `wy` with its products by the edge, whether the row lies below the
  // edge's next vertex (c2), whether it lies between its two vertices' heights (an edge's c1
  // and c2 alike; 0 in a lane that repeats one), and how far the row is from the two edges.
  struct Row {
    Lanes wy, wy_ey, ex_wy;
    Mask c2, between;
    double gap2;  // below the square of the two edges' distance from the row
  };
  std::array<Point, N> v_;
  bool plain_;
  std::array<Edges, (N + kLanes - 1) / kLanes> edges_{};
  mutable double row_y_ = std::numeric_limits<double>::quiet_NaN();  // the row `rows_` holds
  mutable std::array<Row, (N + kLanes - 1) / kLanes> rows_{};
  mutable std::array<std::size_t, (N + kLanes - 1) / kLanes> order_{};  // the pairs of edges in the order taken
  mutable std::size_t crossed_ = 0;  // the first `crossed_` of them cross the row
};

Colour darker(Colour c, double f) {
  return rgb(static_cast<int>(colour_red(c) * f), static_cast<int>(colour_green(c) * f),
             static_cast<int>(colour_blue(c) * f));
}

// Whether a region's distance is a true signed distance (it changes by at most a pixel from one
// pixel to the next, so a pixel's distance tells how many of its neighbours lie on the same
// side), or an estimate that may change faster (the ellipses').
enum class Distance { exact, estimate };

// Whether a region's distance comes out the same, to the bit, at a pixel and at its mirror
// images left to right and top to bottom: true of a distance worked out from the pixel's offsets
// from the image's centre (each exact, a multiple of a half), their magnitudes or squares, as
// the centred box, rounded box, ellipse and ring take it.
enum class Mirror { none, both };

// Paints one region, its coverage taken from its distance at the pixel's centre.
class Painter {
 public:
  Painter(ArgbImage& image, Painting painting) : image_(image), painting_(painting) {}
  double w() const { return image_.width(); }
  double h() const { return image_.height(); }
  double small() const { return std::min(w(), h()); }
  double line_width() const { return std::clamp(small() / 24, 1.0, 3.0); }
  Painting painting() const { return painting_; }

  // `mirror`: the region is symmetric (see Mirror) and the first painted on the clear image, so
  // a quarter of it is painted and the rest copied from there.
  template <class F>
  void fill(F&& sdf, Colour colour, Distance distance, Mirror mirror = Mirror::none) {
    const Layer layers[] = {{0, colour}};
    paint(sdf, distance, layers, mirror);
  }
  // The region in the line colour, and inside it, a line's width in, the fill.
  template <class F>
  void outlined(F&& sdf, Colour fill_colour, Colour line_colour, double width, Distance distance,
                Mirror mirror = Mirror::none) {
    const Layer layers[] = {{0, line_colour}, {width, fill_colour}};
    paint(sdf, distance, layers, mirror);
  }
  // The same for an estimated distance with `bounds` on it (see Bounds).
  template <class F, class B>
  void fill_bounded(F&& sdf, B&& bounds, Colour colour) {
    const Layer layers[] = {{0, colour}};
    paint(sdf, Distance::estimate, layers, Mirror::none, &bounds);
  }
  template <class F, class B>
  void outlined_bounded(F&& sdf, B&& bounds, Colour fill_colour, Colour line_colour, double width) {
    const Layer layers[] = {{0, line_colour}, {width, fill_colour}};
    paint(sdf, Distance::estimate, layers, Mirror::none, &bounds);
  }

 private:
  // A colour laid over the part of the region `inset` pixels inside its edge.
  struct Layer {
    double inset;
    Colour colour;
  };

  struct Unbounded {
    Bounds operator()(Point) const { return {0, 0}; }
  };

  template <class F, class B = Unbounded>
  void paint(F& sdf, Distance distance, std::span<const Layer> layers, Mirror mirror, B* bounds = nullptr) {
    if (painting_ == Painting::plain) {
      for (const Layer& layer : layers) {
        for (int y = 0; y < image_.height(); ++y) {
          for (int x = 0; x < image_.width(); ++x) {
            const double d = sdf(Point{x + 0.5, y + 0.5}) + layer.inset;
            if (d < 0.5) image_.blend(x, y, layer.colour, std::min(0.5 - d, 1.0), Painting::plain);
          }
        }
      }
      return;
    }
    // A pixel is untouched by a layer from 0.5 outside its edge and covered by it from 0.5
    // inside. The margin keeps a rounding of the distance from ever deciding a pixel.
    constexpr double kMargin = 1e-7;
    const int width = image_.width(), height = image_.height();
    // Mirrored, the top left quarter (with the middle column and row of an odd size) is painted.
    const int columns = mirror == Mirror::both ? (width + 1) / 2 : width;
    const int rows = mirror == Mirror::both ? (height + 1) / 2 : height;
    double deepest = 0;  // the largest inset
    for (const Layer& layer : layers) deepest = std::max(deepest, layer.inset);
    for (int y = 0; y < rows; ++y) {
      std::uint32_t* row = image_.data() + static_cast<std::ptrdiff_t>(y) * width;
      for (int x = 0; x < columns;) {
        if constexpr (!std::is_same_v<B, Unbounded>) {
          // Untouched by every layer (each from 0.5 outside its edge), or covered by all of them
          // (from 0.5 inside): the last covers it, as below.
          const Bounds b = (*bounds)(Point{x + 0.5, y + 0.5});
          if (b.lo >= 0.5) {
            ++x;
            continue;
          }
          if (b.hi + deepest <= -0.5) {
            row[x++] = opaque(layers.back().colour);
            continue;
          }
        }
        const double d = sdf(Point{x + 0.5, y + 0.5});
        // The pixels after this one that come out as it does; a layer on its edge: none.
        int alike = distance == Distance::exact ? columns - 1 - x : 0;
        const Layer* covering = nullptr;  // the last layer that covers the pixel wholly
        bool edge = false;
        for (const Layer& layer : layers) {
          const double from_edge = d + layer.inset;
          double clear = 0;  // how far the pixel's side of the edge goes on
          if (from_edge >= 0.5) {
            clear = from_edge - 0.5 - kMargin;
          } else if (from_edge <= -0.5) {
            clear = -0.5 - kMargin - from_edge;
            covering = &layer;
          } else {
            edge = true;
          }
          if (clear < alike) alike = clear > 0 ? static_cast<int>(clear) : 0;
        }
        if (edge) {
          for (const Layer& layer : layers) {
            const double from_edge = d + layer.inset;
            if (from_edge < 0.5) blend_fast(row[x], layer.colour, std::min(0.5 - from_edge, 1.0));
          }
          ++x;
          continue;
        }
        const int end = x + 1 + alike;
        if (covering != nullptr) std::fill(row + x, row + end, opaque(covering->colour));
        x = end;
      }
      for (int x = columns; x < width; ++x) row[x] = row[width - 1 - x];
    }
    for (int y = rows; y < height; ++y) {
      const std::uint32_t* from = image_.data() + static_cast<std::ptrdiff_t>(height - 1 - y) * width;
      std::copy(from, from + width, image_.data() + static_cast<std::ptrdiff_t>(y) * width);
    }
  }

  ArgbImage& image_;
  Painting painting_;
};

void paint_cloud(Painter& g, Colour fill, Colour line) {
  const double w = g.w(), h = g.h();
  const EllipseArea puffs[] = {{{0.30 * w, 0.58 * h}, 0.24 * w, 0.34 * h},
                               {{0.52 * w, 0.40 * h}, 0.28 * w, 0.37 * h},
                               {{0.73 * w, 0.58 * h}, 0.23 * w, 0.33 * h}};
  const auto base = [&](Point p) { return round_box(p, {0.5 * w, 0.72 * h}, 0.40 * w, 0.20 * h, 0.18 * h); };
  g.outlined_bounded(
      [&](Point p) { return std::min({puffs[0].distance(p), puffs[1].distance(p), puffs[2].distance(p), base(p)}); },
      [&](Point p) {
        const double b = base(p);  // exact, and cheap
        return lower(lower(puffs[0].bounds(p), puffs[1].bounds(p)), lower(puffs[2].bounds(p), Bounds{b, b}));
      },
      fill, line, g.line_width());
}

void paint_sheep(Painter& g, Colour fill, Colour line) {
  const double w = g.w(), h = g.h(), s = g.small();
  const double leg = std::max(0.04 * s, 0.8);
  g.fill([&](Point p) {
    double d = 1e9;
    for (double lx : {0.26, 0.40, 0.56, 0.68}) {
      d = std::min(d, segment(p, {lx * w, 0.70 * h}, {lx * w, 0.93 * h}, leg));
    }
    return d;
  }, line, Distance::exact);
  // Wool: a body with bumps all round it (their centres worked out once, not for each pixel).
  std::vector<EllipseArea> wool{EllipseArea{{0.45 * w, 0.54 * h}, 0.30 * w, 0.24 * h}};
  for (int k = 0; k < 8; ++k) {
    const double a = k * std::numbers::pi / 4;
    wool.emplace_back(Point{0.45 * w + 0.28 * w * std::cos(a), 0.54 * h + 0.22 * h * std::sin(a)}, 0.11 * w, 0.11 * h);
  }
  g.outlined_bounded(
      [&](Point p) {
        double d = wool[0].distance(p);
        for (std::size_t k = 1; k < wool.size(); ++k) d = std::min(d, wool[k].distance(p));
        return d;
      },
      [&](Point p) {
        Bounds b = wool[0].bounds(p);
        for (std::size_t k = 1; k < wool.size(); ++k) b = lower(b, wool[k].bounds(p));
        return b;
      },
      fill, line, g.line_width());
  const EllipseArea head{{0.80 * w, 0.42 * h}, 0.13 * w, 0.15 * h}, ear{{0.72 * w, 0.32 * h}, 0.07 * w, 0.04 * h};
  g.fill_bounded([&](Point p) { return std::min(head.distance(p), ear.distance(p)); },
                 [&](Point p) { return lower(head.bounds(p), ear.bounds(p)); }, line);
  const EllipseArea eye{{0.84 * w, 0.38 * h}, 0.025 * w + 0.5, 0.025 * h + 0.5};
  g.fill_bounded([&](Point p) { return eye.distance(p); }, [&](Point p) { return eye.bounds(p); }, colours::white);
}

void paint_gate(Painter& g, Colour fill, Colour line) {
  const double w = g.w(), h = g.h(), s = g.small();
  const double r = std::min(2.0, 0.02 * s);
  g.outlined([&](Point p) {
    double d = std::min(round_box(p, {0.11 * w, 0.5 * h}, 0.07 * w, 0.48 * h, r),
                        round_box(p, {0.89 * w, 0.5 * h}, 0.07 * w, 0.48 * h, r));
    for (double ry : {0.22, 0.50, 0.78}) {
      d = std::min(d, round_box(p, {0.5 * w, ry * h}, 0.36 * w, 0.06 * h, r));  // the rails
    }
    return std::min(d, segment(p, {0.18 * w, 0.78 * h}, {0.82 * w, 0.22 * h}, 0.04 * s));
  }, fill, line, g.line_width(), Distance::exact);
}

void paint_tower(Painter& g, Colour fill, Colour line) {
  const double w = g.w(), h = g.h(), m = g.line_width();
  g.outlined([&](Point p) { return round_box(p, {0.5 * w, 0.67 * h}, 0.30 * w, 0.32 * h, 0); },
             fill, line, m, Distance::exact);
  const std::array<Point, 3> roof{{{0.12 * w, 0.40 * h}, {0.5 * w, m}, {0.88 * w, 0.40 * h}}};
  const Polygon roof_edges(roof, g.painting());
  g.outlined([&](Point p) { return roof_edges(p); }, darker(fill, 0.6), line, m, Distance::exact);
  g.fill([&](Point p) {
    return std::min(round_box(p, {0.5 * w, 0.88 * h}, 0.09 * w, 0.11 * h, 0.05 * w),
                    ellipse(p, {0.5 * w, 0.57 * h}, 0.06 * w, 0.06 * h));
  }, line, Distance::estimate);
}

void paint_star(Painter& g, Colour fill, Colour line) {
  const double m = g.line_width() / 2 + 0.5;
  const double cx = g.w() / 2, cy = g.h() / 2, rx = g.w() / 2 - m, ry = g.h() / 2 - m;
  std::array<Point, 10> v{};
  for (std::size_t i = 0; i < v.size(); ++i) {
    const double a = std::numbers::pi / 2 + static_cast<double>(i) * std::numbers::pi / 5;
    const double k = i % 2 == 0 ? 1.0 : 0.42;
    // Shifted down a little so the star's points sit evenly in the box.
    v[i] = {cx + rx * k * std::cos(a), cy + 0.08 * ry - ry * k * std::sin(a)};
  }
  const Polygon edges(v, g.painting());
  g.outlined([&](Point p) { return edges(p); }, fill, line, g.line_width(), Distance::exact);
}

void paint_heart(Painter& g, Colour fill, Colour line) {
  // The classic heart curve, fitted into the box.
  constexpr std::size_t kPoints = 64;
  std::array<Point, kPoints> v{};
  double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
  for (std::size_t i = 0; i < kPoints; ++i) {
    const double t = 2 * std::numbers::pi * static_cast<double>(i) / kPoints;
    const double s = std::sin(t);
    v[i] = {16 * s * s * s, -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t))};
    x0 = std::min(x0, v[i].x), x1 = std::max(x1, v[i].x), y0 = std::min(y0, v[i].y), y1 = std::max(y1, v[i].y);
  }
  const double m = g.line_width() / 2 + 0.5;
  for (Point& p : v) {
    p = {m + (p.x - x0) / (x1 - x0) * (g.w() - 2 * m), m + (p.y - y0) / (y1 - y0) * (g.h() - 2 * m)};
  }
  const Polygon edges(v, g.painting());
  g.outlined([&](Point p) { return edges(p); }, fill, line, g.line_width(), Distance::exact);
}

}  // namespace

void paint_shape(ArgbImage& image, Shape shape, Colour fill, Colour line, Painting painting) {
  Painter g(image, painting);
  const double w = g.w(), h = g.h(), lw = g.line_width();
  const double m = lw / 2 + 0.5;  // keeps pointed shapes' outlines inside the image
  const Point c{w / 2, h / 2};
  switch (shape) {
    case Shape::blank:
      break;
    case Shape::box:
      g.outlined([&](Point p) { return round_box(p, c, w / 2, h / 2, 0); }, fill, line, lw, Distance::exact,
                 Mirror::both);
      break;
    case Shape::bar:
      g.outlined([&](Point p) { return round_box(p, c, w / 2, h / 2, 0); }, fill, line, 1, Distance::exact,
                 Mirror::both);
      break;
    case Shape::rounded: {
      const double r = std::min(0.3 * g.small(), 12.0);
      g.outlined([&](Point p) { return round_box(p, c, w / 2, h / 2, r); }, fill, line, lw, Distance::exact,
                 Mirror::both);
      break;
    }
    case Shape::ellipse:
      g.outlined([&](Point p) { return ellipse(p, c, w / 2, h / 2); }, fill, line, lw, Distance::estimate,
                 Mirror::both);
      break;
    case Shape::ring: {
      const double t = std::max(2.0, g.small() / 16);
      g.fill([&](Point p) { return std::abs(ellipse(p, c, w / 2 - t / 2, h / 2 - t / 2)) - t / 2; }, fill,
             Distance::estimate, Mirror::both);
      break;
    }
    case Shape::cloud:
      paint_cloud(g, fill, line);
      break;
    case Shape::sheep:
      paint_sheep(g, fill, line);
      break;
    case Shape::star:
      paint_star(g, fill, line);
      break;
    case Shape::diamond: {
      const std::array<Point, 4> v{{{w / 2, m}, {w - m, 0.38 * h}, {w / 2, h - m}, {m, 0.38 * h}}};
      const Polygon edges(v, painting);
      g.outlined([&](Point p) { return edges(p); }, fill, line, lw, Distance::exact);
      // The crystal's facet: a line across its widest part.
      g.fill([&](Point p) {
        return std::max(segment(p, {m, 0.38 * h}, {w - m, 0.38 * h}, lw / 2), edges(p));
      }, line, Distance::exact);
      break;
    }
    case Shape::triangle: {
      const std::array<Point, 3> v{{{w / 2, m}, {w - m, h - m}, {m, h - m}}};
      const Polygon edges(v, painting);
      g.outlined([&](Point p) { return edges(p); }, fill, line, lw, Distance::exact);
      break;
    }
    case Shape::arrow: {
      const std::array<Point, 7> v{{{m, 0.36 * h}, {0.55 * w, 0.36 * h}, {0.55 * w, m}, {w - m, h / 2},
                                    {0.55 * w, h - m}, {0.55 * w, 0.64 * h}, {m, 0.64 * h}}};
      const Polygon edges(v, painting);
      g.outlined([&](Point p) { return edges(p); }, fill, line, lw, Distance::exact);
      break;
    }
    case Shape::cross: {
      const double t = 0.11 * g.small() + 0.5;
      const double e = t + m;
      g.outlined([&](Point p) {
        return std::min(segment(p, {e, e}, {w - e, h - e}, t), segment(p, {w - e, e}, {e, h - e}, t));
      }, fill, line, lw, Distance::exact);
      break;
    }
    case Shape::heart:
      paint_heart(g, fill, line);
      break;
    case Shape::gate:
      paint_gate(g, fill, line);
      break;
    case Shape::tower:
      paint_tower(g, fill, line);
      break;
  }
}

}  // namespace fg
