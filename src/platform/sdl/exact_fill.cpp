// Triangles filled by rows with the software renderer's own sampling rule, blended in one blit.
#include "platform/sdl/exact_fill.hpp"

#include "platform/sdl/pixel_blend.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace fg {

namespace {

// Beyond this many pixels from the surface the renderer's own 32-bit sums could overflow; such
// shapes are left to it.
constexpr float kFarthest = 4096;

// The renderer's rule for a pixel centre on an edge from p to q: taken on a top or left edge.
bool top_left(const int* p, const int* q, bool clockwise) {
  if (clockwise) return (p[1] == q[1] && p[0] < q[0]) || q[1] < p[1];
  return (p[1] == q[1] && q[0] < p[0]) || p[1] < q[1];
}

}  // namespace

ExactFill::ExactFill(SDL_Surface* target) : target_(target) {
  if (target_ == nullptr || target_->format->format != SDL_PIXELFORMAT_ARGB8888) {
    target_ = nullptr;
    return;
  }
  scratch_ = SDL_CreateRGBSurfaceWithFormat(0, target_->w, target_->h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (scratch_ == nullptr) {
    target_ = nullptr;
    return;
  }
  whole_ = SDL_Rect{0, 0, target_->w, target_->h};
  std::memset(scratch_->pixels, 0, static_cast<std::size_t>(scratch_->pitch) * static_cast<std::size_t>(scratch_->h));
  SDL_SetSurfaceBlendMode(scratch_, SDL_BLENDMODE_BLEND);
}

ExactFill::~ExactFill() {
  if (scratch_ != nullptr) SDL_FreeSurface(scratch_);
}

bool ExactFill::add_triangle(const int* a, const int* b, const int* c) {
  const int area = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
  if (area == 0) return true;  // a flat triangle covers nothing
  // The bounding box in whole pixels, cut to the surface and its clip rectangle.
  const int min_x = std::min({a[0], b[0], c[0]}), max_x = std::max({a[0], b[0], c[0]});
  const int min_y = std::min({a[1], b[1], c[1]}), max_y = std::max({a[1], b[1], c[1]});
  const int x0 = std::max({min_x >> 1, clip_.x});
  const int x1 = std::min({(min_x >> 1) + ((max_x - min_x) >> 1), clip_.x + clip_.w});
  const int y0 = std::max({min_y >> 1, clip_.y});
  const int y1 = std::min({(min_y >> 1) + ((max_y - min_y) >> 1), clip_.y + clip_.h});
  if (x0 >= x1 || y0 >= y1) return true;
  const bool clockwise = area > 0;
  const int sign = clockwise ? 1 : -1;
  // Each edge's function at pixel x of row y is k * x + m(y), the bias folded into m; a pixel is
  // inside when all three are at least 0. m grows by `step` a row.
  struct Edge {
    int k, m, step;
    double inverse;  // 1 / k, for a first guess that integer checks then correct
  };
  Edge edges[3];
  int count = 0;
  const int* ends[3][2] = {{b, c}, {c, a}, {a, b}};
  for (const auto& [p, q] : ends) {
    const int dx = q[0] - p[0], dy = q[1] - p[1];
    const int bias = top_left(p, q, clockwise) ? 0 : -1;
    const int k = -2 * dy * sign;
    const int m = (dx * (2 * y0 + 1 - p[1]) - dy * (1 - p[0])) * sign + bias;
    const int step = 2 * dx * sign;
    if (k == 0) {
      // Inside for every x of a row or for none: a range of rows.
      if (step == 0) {
        if (m < 0) return true;
        continue;
      }
    }
    edges[count++] = Edge{k, m, step, k != 0 ? 1.0 / k : 0};
  }
  for (int y = y0; y < y1; ++y) {
    int lo = x0, hi = x1;
    for (int i = 0; i < count && lo < hi; ++i) {
      Edge& e = edges[i];
      const int m = e.m + (y - y0) * e.step;
      if (e.k == 0) {
        if (m < 0) lo = hi;
      } else if (e.k > 0) {
        // The least x with k * x + m >= 0.
        int x = static_cast<int>(std::ceil(-m * e.inverse));
        while (static_cast<long long>(e.k) * x + m < 0) ++x;
        while (static_cast<long long>(e.k) * (x - 1) + m >= 0) --x;
        lo = std::max(lo, x);
      } else {
        // The greatest x with k * x + m >= 0, plus one.
        int x = static_cast<int>(std::floor(-m * e.inverse));
        while (static_cast<long long>(e.k) * x + m < 0) --x;
        while (static_cast<long long>(e.k) * (x + 1) + m >= 0) ++x;
        hi = std::min(hi, x + 1);
      }
    }
    if (lo < hi && !put_span(y, lo, hi)) return false;
  }
  return true;
}

namespace {

int cross(const int* a, const int* b, const int* c) {
  return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
}
int sign_of(int v) { return (v > 0) - (v < 0); }

}  // namespace

// A convex polygon, its corners in order, each triangle of it turning the way of `clockwise`.
// A row of pixel centres never passes through a corner (corners lie on whole pixels, centres
// between them), so it crosses exactly two edges, and those two bound its span.
bool ExactFill::add_convex(const int* const* corners, int count, bool clockwise) {
  int min_x = corners[0][0], max_x = min_x, min_y = corners[0][1], max_y = min_y;
  for (int i = 1; i < count; ++i) {
    min_x = std::min(min_x, corners[i][0]);
    max_x = std::max(max_x, corners[i][0]);
    min_y = std::min(min_y, corners[i][1]);
    max_y = std::max(max_y, corners[i][1]);
  }
  const int x0 = std::max(min_x >> 1, clip_.x), x1 = std::min(max_x >> 1, clip_.x + clip_.w);
  const int y0 = std::max(min_y >> 1, clip_.y), y1 = std::min(max_y >> 1, clip_.y + clip_.h);
  if (x0 >= x1 || y0 >= y1) return true;
  lo_.assign(static_cast<std::size_t>(y1 - y0), x0);
  hi_.assign(static_cast<std::size_t>(y1 - y0), x1);
  const int sign = clockwise ? 1 : -1;
  for (int i = 0; i < count; ++i) {
    const int* p = corners[i];
    const int* q = corners[(i + 1) % count];
    const int dx = q[0] - p[0], dy = q[1] - p[1];
    if (dy == 0) continue;  // crosses no row
    const int bias = top_left(p, q, clockwise) ? 0 : -1;
    const int k = -2 * dy * sign;
    const int step = 2 * dx * sign;
    const int from = std::max(std::min(p[1], q[1]) >> 1, y0);
    const int to = std::min(std::max(p[1], q[1]) >> 1, y1);  // rows from .. to - 1
    const double inverse = 1.0 / k;
    int m = (dx * (2 * from + 1 - p[1]) - dy * (1 - p[0])) * sign + bias;
    for (int y = from; y < to; ++y, m += step) {
      const auto row = static_cast<std::size_t>(y - y0);
      if (k > 0) {
        int x = static_cast<int>(std::ceil(-m * inverse));  // the least x with k * x + m >= 0
        while (static_cast<long long>(k) * x + m < 0) ++x;
        while (static_cast<long long>(k) * (x - 1) + m >= 0) --x;
        lo_[row] = std::max(lo_[row], x);
      } else {
        int x = static_cast<int>(std::floor(-m * inverse));  // the greatest one
        while (static_cast<long long>(k) * x + m < 0) --x;
        while (static_cast<long long>(k) * (x + 1) + m >= 0) ++x;
        hi_[row] = std::min(hi_[row], x + 1);
      }
    }
  }
  for (int y = y0; y < y1; ++y) {
    const auto row = static_cast<std::size_t>(y - y0);
    if (lo_[row] < hi_[row] && !put_span(y, lo_[row], hi_[row])) return false;
  }
  return true;
}

// Corners that make a convex polygon turning one way, each triangle of the fan from `centre`
// (one of them or a point inside) turning that way too: then the fan's triangles share their
// edges and cover the polygon once. Nullopt otherwise.
std::optional<bool> ExactFill::convex_fan(const int* centre, const int* const* corners, int count) {
  int turn = 0;
  auto agree = [&turn](int v) {
    const int s = sign_of(v);
    if (s == 0) return true;
    if (turn == 0) turn = s;
    return s == turn;
  };
  for (int i = 0; i < count; ++i) {
    const int* a = corners[i];
    const int* b = corners[(i + 1) % count];
    const int* c = corners[(i + 2) % count];
    const bool same = a[0] == b[0] && a[1] == b[1];
    const int area = cross(centre, a, b);
    // A flat triangle is left out by the renderer: only a repeated corner is harmless.
    if (area == 0 && !same && centre != a && centre != b) return std::nullopt;
    if (!agree(area)) return std::nullopt;
    if (!same && !(b[0] == c[0] && b[1] == c[1]) && !agree(cross(a, b, c))) return std::nullopt;
  }
  if (turn == 0) return std::nullopt;
  return turn > 0;
}

bool ExactFill::put_span(int y, int x0, int x1) {
  auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(scratch_->pixels) + static_cast<std::ptrdiff_t>(y) * scratch_->pitch);
  for (int x = x0; x < x1; ++x) {
    if (row[x] != 0) return false;  // SDL would blend this pixel twice
  }
  std::fill(row + x0, row + x1, pixel_);
  spans_.push_back({y, x0, x1});
  return true;
}

bool ExactFill::fill(const SDL_Vertex* vertices, int vertex_count, const int* indices, int index_count,
                     SDL_Color colour, Layout layout) {
  if (target_ == nullptr) return false;
  if (colour.a == 0) return true;  // blends nothing
  points_.resize(static_cast<std::size_t>(vertex_count) * 2);
  for (int i = 0; i < vertex_count; ++i) {
    const float fx = vertices[i].position.x, fy = vertices[i].position.y;
    if (!(std::abs(fx) < kFarthest) || !(std::abs(fy) < kFarthest)) return false;
    // Truncated towards zero, as the renderer takes a vertex, then in half pixels.
    points_[2 * static_cast<std::size_t>(i)] = static_cast<int>(fx) * 2;
    points_[2 * static_cast<std::size_t>(i) + 1] = static_cast<int>(fy) * 2;
  }
  for (int t = 0; t < index_count; ++t) {
    if (indices[t] < 0 || indices[t] >= vertex_count) return false;
  }
  SDL_GetClipRect(target_, &clip_);
  SDL_IntersectRect(&clip_, &whole_, &clip_);
  pixel_ = static_cast<Uint32>(colour.a) << 24 | static_cast<Uint32>(colour.r) << 16 |
           static_cast<Uint32>(colour.g) << 8 | colour.b;
  spans_.clear();
  auto point = [&](int i) { return &points_[2 * static_cast<std::size_t>(i)]; };
  auto triangles = [&](int from, int to) {  // indices from .. to - 1, one triangle at a time
    for (int t = from; t + 2 < to; t += 3) {
      if (!add_triangle(point(indices[t]), point(indices[t + 1]), point(indices[t + 2]))) return false;
    }
    return true;
  };
  bool single = true;  // no pixel covered twice
  if (layout == Layout::fan && index_count == 3 * (vertex_count - 1) && vertex_count >= 4) {
    // A disc: the centre, then its rim in order.
    corners_.clear();
    for (int i = 1; i < vertex_count; ++i) corners_.push_back(point(i));
    const std::optional<bool> clockwise = convex_fan(point(0), corners_.data(), vertex_count - 1);
    single = clockwise ? add_convex(corners_.data(), vertex_count - 1, *clockwise) : triangles(0, index_count);
  } else if (layout == Layout::quads && index_count % 6 == 0) {
    // Quads of four corners each, as two triangles from the first corner.
    for (int t = 0; t < index_count && single; t += 6) {
      const int* quad[4] = {point(indices[t]), point(indices[t + 1]), point(indices[t + 2]), point(indices[t + 5])};
      const std::optional<bool> clockwise = convex_fan(quad[0], quad, 4);
      single = clockwise ? add_convex(quad, 4, *clockwise) : triangles(t, t + 6);
    }
  } else {
    single = triangles(0, index_count);
  }
  // The spans, within the clip and never overlapping, blended as SDL's blit of the scratch
  // surface over them would (its clear pixels leave the target as it is).
  auto* base = static_cast<Uint8*>(scratch_->pixels);
  auto* out = static_cast<Uint8*>(target_->pixels);
  for (const Span& s : spans_) {
    auto* row = reinterpret_cast<Uint32*>(base + static_cast<std::ptrdiff_t>(s.y) * scratch_->pitch);
    if (single) {
      auto* onto = reinterpret_cast<Uint32*>(out + static_cast<std::ptrdiff_t>(s.y) * target_->pitch);
      blend_pixels(row + s.x0, onto + s.x0, s.x1 - s.x0);
    }
    std::fill(row + s.x0, row + s.x1, 0u);
  }
  return single;
}

}  // namespace fg
