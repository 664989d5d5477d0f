// Triangles filled by rows with the software renderer's own sampling rule, blended in the
// shape's colour; shapes already traced are taken from memory.
#include "platform/sdl/exact_fill.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace fg {

namespace {

// Beyond this many pixels from the surface the renderer's own 32-bit sums could overflow; such
// shapes are left to it.
constexpr float kFarthest = 4096;

// Bounds wide enough for any shape that is remembered (traced relative to its first vertex).
constexpr int kUnbounded = 1 << 14;

// The renderer's rule for a pixel centre on an edge from p to q: taken on a top or left edge.
bool top_left(const int* p, const int* q, bool clockwise) {
  if (clockwise) return (p[1] == q[1] && p[0] < q[0]) || q[1] < p[1];
  return (p[1] == q[1] && q[0] < p[0]) || p[1] < q[1];
}

int cross(const int* a, const int* b, const int* c) {
  return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
}
int sign_of(int v) { return (v > 0) - (v < 0); }

// The least x with k * x + m >= 0 (k > 0), and the greatest one (k < 0): a first guess in
// floating point, corrected in integers.
int least_inside(int k, int m, double inverse) {
  int x = static_cast<int>(std::ceil(-m * inverse));
  while (static_cast<long long>(k) * x + m < 0) ++x;
  while (static_cast<long long>(k) * (x - 1) + m >= 0) --x;
  return x;
}
int greatest_inside(int k, int m, double inverse) {
  int x = static_cast<int>(std::floor(-m * inverse));
  while (static_cast<long long>(k) * x + m < 0) --x;
  while (static_cast<long long>(k) * (x + 1) + m >= 0) ++x;
  return x;
}

// SDL's blit of one translucent colour over pixels (see pixel_blend.hpp): each channel becomes
// (colour * a >> 8) + (pixel * (255 - a) >> 8), the alpha (a * 255 >> 8) + (alpha * (255 - a) >> 8).
// The colour's share (`up`) is the same for every pixel; no channel's sum passes 254. One pixel,
// `keep` = 255 - a:
Uint32 blend_one(Uint32 d, Uint32 keep, Uint32 up) {
  Uint32 down = 0;
  for (const int shift : {24, 16, 8, 0}) down |= (((d >> shift) & 255) * keep >> 8) << shift;
  return up + down;
}

#ifdef __SSE2__
// Four pixels, with the keep factor (times 256: the high half of its product with a channel is
// the product >> 8) and the colour's share in each 16-bit channel.
__m128i blend_four(__m128i d, __m128i keep16, __m128i up16) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i lo = _mm_add_epi16(_mm_mulhi_epu16(_mm_unpacklo_epi8(d, zero), keep16), up16);
  const __m128i hi = _mm_add_epi16(_mm_mulhi_epu16(_mm_unpackhi_epi8(d, zero), keep16), up16);
  return _mm_packus_epi16(lo, hi);
}

// A run of four pixels or more, four at a time. The last four are blended from their first
// values, after the rest: a run that is not a multiple of four ends with one overlapping step
// instead of single pixels.
void blend_fours(Uint32* out, int count, __m128i keep16, __m128i up16) {
  const __m128i last = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + count - 4));
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                     blend_four(_mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i)), keep16, up16));
  }
  if (i < count) _mm_storeu_si128(reinterpret_cast<__m128i*>(out + count - 4), blend_four(last, keep16, up16));
}
#endif

#if defined(__x86_64__) && defined(__GNUC__)
#define FG_SOLID_WIDE 1
const bool kWide = __builtin_cpu_supports("avx2");

// Eight pixels at a time, for runs of eight or more, where the processor has AVX2: the same
// steps as four at a time, the last eight blended from their first values.
__attribute__((target("avx2"))) void blend_eights(Uint32* out, int count, __m256i keep16, __m256i up16) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i last = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + count - 8));
  for (int i = 0; i < count; i += 8) {
    const bool tail = i + 8 > count;
    Uint32* at = tail ? out + count - 8 : out + i;
    const __m256i d = tail ? last : _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    const __m256i lo = _mm256_add_epi16(_mm256_mulhi_epu16(_mm256_unpacklo_epi8(d, zero), keep16), up16);
    const __m256i hi = _mm256_add_epi16(_mm256_mulhi_epu16(_mm256_unpackhi_epi8(d, zero), keep16), up16);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), _mm256_packus_epi16(lo, hi));
  }
}

__attribute__((target("avx2"))) void blend_run_eight(Uint32* out, int count, __m128i keep, __m128i up) {
  blend_eights(out, count, _mm256_broadcastsi128_si256(keep), _mm256_broadcastsi128_si256(up));
}

// Every row of a remembered shape (y, x0, x1 each, from `origin`) in one call, each run as wide
// as it allows. A run of one to three pixels is blended as four, the pixels past it written
// back as they were, unless the four would pass `limit` (the end of the surface's pixels).
__attribute__((target("avx2"))) void blend_rows_eight(Uint32* origin, std::ptrdiff_t pitch, const std::uint16_t* rows,
                                                     const std::uint16_t* end, const Uint32* limit, __m128i keep,
                                                     __m128i up, Uint32 keep1, Uint32 up1) {
  const __m256i keep16 = _mm256_broadcastsi128_si256(keep), up16 = _mm256_broadcastsi128_si256(up);
  const __m128i lanes = _mm_set_epi32(3, 2, 1, 0);
  for (; rows != end; rows += 3) {
    const int x0 = static_cast<std::int16_t>(rows[1]), count = static_cast<std::int16_t>(rows[2]) - x0;
    Uint32* out = origin + static_cast<std::int16_t>(rows[0]) * pitch + x0;
    if (count >= 8) {
      blend_eights(out, count, keep16, up16);
    } else if (count >= 4) {
      blend_fours(out, count, keep, up);
    } else if (out + 4 <= limit) {
      const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out));
      const __m128i in_run = _mm_cmpgt_epi32(_mm_set1_epi32(count), lanes);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_blendv_epi8(d, blend_four(d, keep, up), in_run));
    } else {
      for (int i = 0; i < count; ++i) out[i] = blend_one(out[i], keep1, up1);
    }
  }
}
#endif

// One translucent colour blended over runs of pixels, or an opaque one written over them.
class SolidBlend {
 public:
  explicit SolidBlend(Uint32 pixel) : pixel_(pixel), a_(pixel >> 24), keep_(255 - a_) {
    up_ = (a_ * 255 >> 8) << 24;
    for (const int shift : {16, 8, 0}) up_ |= (((pixel >> shift) & 255) * a_ >> 8) << shift;
#ifdef __SSE2__
    const auto lane = [this](int shift) { return static_cast<short>((up_ >> shift) & 255); };
    keep16_ = _mm_set1_epi16(static_cast<short>(keep_ << 8));
    up16_ = _mm_set_epi16(lane(24), lane(16), lane(8), lane(0), lane(24), lane(16), lane(8), lane(0));
#endif
  }

  void run(Uint32* out, int count) const {
    if (a_ == 255) {
      std::fill(out, out + count, pixel_);
      return;
    }
#ifdef FG_SOLID_WIDE
    if (count >= 8 && kWide) {
      blend_run_eight(out, count, keep16_, up16_);
      return;
    }
#endif
#ifdef __SSE2__
    if (count >= 4) {
      blend_fours(out, count, keep16_, up16_);
      return;
    }
#endif
    for (int i = 0; i < count; ++i) out[i] = blend_one(out[i], keep_, up_);
  }

  // A remembered shape's rows (y, x0, x1 each, relative to `origin`), none cut, in pixels that
  // end at `limit`.
  void rows(Uint32* origin, std::ptrdiff_t pitch, const std::uint16_t* rows, const std::uint16_t* end,
            [[maybe_unused]] const Uint32* limit) const {
#ifdef FG_SOLID_WIDE
    if (a_ != 255 && kWide) {
      blend_rows_eight(origin, pitch, rows, end, limit, keep16_, up16_, keep_, up_);
      return;
    }
#endif
    for (; rows != end; rows += 3) {
      const int x0 = static_cast<std::int16_t>(rows[1]);
      run(origin + static_cast<std::int16_t>(rows[0]) * pitch + x0, static_cast<std::int16_t>(rows[2]) - x0);
    }
  }

 private:
  Uint32 pixel_, a_, keep_, up_ = 0;
#ifdef __SSE2__
  __m128i keep16_, up16_;  // the keep factor (times 256) and the colour's share, per 16-bit channel
#endif
};

}  // namespace

ExactFill::ExactFill(SDL_Surface* target) : target_(target) {
  if (target_ == nullptr || target_->format->format != SDL_PIXELFORMAT_ARGB8888) {
    target_ = nullptr;
    return;
  }
  whole_ = SDL_Rect{0, 0, target_->w, target_->h};
  slots_.assign(2 * kMaxShapes, Slot{});
  // The memory's whole bound at once (each shape's outline, its box and its rows): grown by
  // doubling, it would be moved whole now and then in the middle of a frame, a megabyte copied
  // into fresh pages. Only the part written is ever brought in.
  memory_.reserve(kMaxOutlineWords + 4 * kMaxShapes + 3 * kMaxRows);
}

// Whether the indices are the layout's own: a fan's 0, i, i + 1 round the rim back to 1, or
// quads' 0 1 2 0 2 3 from each fourth vertex, every vertex used in turn. Compared with a table of
// that order, grown to the longest asked for.
const std::vector<int>& ExactFill::fan(int rim) {
  rim = std::clamp(rim, 3, kMaxFanRim);
  std::vector<int>& made = fans_[static_cast<std::size_t>(rim)];
  if (made.empty()) {
    for (int i = 0; i < rim; ++i) made.insert(made.end(), {0, 1 + i, i + 1 < rim ? 2 + i : 1});
  }
  return made;
}

bool ExactFill::in_order(const int* indices, int index_count, int vertex_count, Layout layout) {
  auto same = [](std::vector<int>& order, const int* from, std::size_t count, auto&& make) {
    while (order.size() < count) make(order);
    return std::memcmp(order.data(), from, count * sizeof(int)) == 0;
  };
  if (layout == Layout::fan) {
    const int rim = vertex_count - 1;
    if (rim < 3 || index_count != 3 * rim) return false;
    if (rim <= kMaxFanRim && indices == fans_[static_cast<std::size_t>(rim)].data()) return true;  // its own
    // All but the last triangle, which goes back to the rim's first vertex.
    const auto open = 3 * static_cast<std::size_t>(rim - 1);
    const int* last = indices + open;
    return same(fan_order_, indices, open, [](std::vector<int>& order) {
             const int i = static_cast<int>(order.size() / 3);
             order.insert(order.end(), {0, 1 + i, 2 + i});
           }) &&
           last[0] == 0 && last[1] == rim && last[2] == 1;
  }
  if (layout == Layout::quads) {
    if (index_count % 6 != 0 || vertex_count != index_count / 6 * 4) return false;
    return same(quad_order_, indices, static_cast<std::size_t>(index_count), [](std::vector<int>& order) {
      const int b = static_cast<int>(order.size() / 6 * 4);
      order.insert(order.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    });
  }
  return false;
}

void ExactFill::add_triangle(const int* a, const int* b, const int* c) {
  const int area = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
  if (area == 0) return;  // a flat triangle covers nothing
  // The bounding box in whole pixels, cut to the bounds.
  const int min_x = std::min({a[0], b[0], c[0]}), max_x = std::max({a[0], b[0], c[0]});
  const int min_y = std::min({a[1], b[1], c[1]}), max_y = std::max({a[1], b[1], c[1]});
  const int x0 = std::max(min_x >> 1, bounds_.x0), x1 = std::min(max_x >> 1, bounds_.x1);
  const int y0 = std::max(min_y >> 1, bounds_.y0), y1 = std::min(max_y >> 1, bounds_.y1);
  if (x0 >= x1 || y0 >= y1) return;
  const bool clockwise = area > 0;
  const int sign = clockwise ? 1 : -1;
  // Each edge's function at pixel x of row y is k * x + m(y), the bias folded into m; a pixel is
  // inside when all three are at least 0. m grows by `step` a row.
  struct Edge {
    int k, m, step;
    double inverse;  // 1 / k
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
    if (k == 0 && step == 0) {
      // Inside for every pixel or for none.
      if (m < 0) return;
      continue;
    }
    edges[count++] = Edge{k, m, step, k != 0 ? 1.0 / k : 0};
  }
  for (int y = y0; y < y1; ++y) {
    int lo = x0, hi = x1;
    for (int i = 0; i < count && lo < hi; ++i) {
      const Edge& e = edges[i];
      const int m = e.m + (y - y0) * e.step;
      if (e.k == 0) {
        if (m < 0) lo = hi;
      } else if (e.k > 0) {
        lo = std::max(lo, least_inside(e.k, m, e.inverse));
      } else {
        hi = std::min(hi, greatest_inside(e.k, m, e.inverse) + 1);
      }
    }
    if (lo < hi) spans_.push_back({y, lo, hi});
  }
}

// A convex polygon, its corners in order, each triangle of it turning the way of `clockwise`.
// A row of pixel centres never passes through a corner (corners lie on whole pixels, centres
// between them), so it crosses exactly two edges, and those two bound its span.
void ExactFill::add_convex(const int* const* corners, int count, bool clockwise) {
  int min_x = corners[0][0], max_x = min_x, min_y = corners[0][1], max_y = min_y;
  for (int i = 1; i < count; ++i) {
    min_x = std::min(min_x, corners[i][0]);
    max_x = std::max(max_x, corners[i][0]);
    min_y = std::min(min_y, corners[i][1]);
    max_y = std::max(max_y, corners[i][1]);
  }
  const int x0 = std::max(min_x >> 1, bounds_.x0), x1 = std::min(max_x >> 1, bounds_.x1);
  const int y0 = std::max(min_y >> 1, bounds_.y0), y1 = std::min(max_y >> 1, bounds_.y1);
  if (x0 >= x1 || y0 >= y1) return;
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
    if (from >= to) continue;
    const int m = (dx * (2 * from + 1 - p[1]) - dy * (1 - p[0])) * sign + bias;
    // The edge's x in its first row, then row by row in integers: the edge's function at x
    // (`rest`) stays in 0 .. |k| - 1 and grows by `step` a row, which moves x by
    // floor(step / |k|), and by one more when the rest reaches |k|, against the sign of k.
    const int wide = k > 0 ? 1 : -1, big = wide * k;
    int x = k > 0 ? least_inside(k, m, 1.0 / k) : greatest_inside(k, m, 1.0 / k);
    int rest = static_cast<int>(static_cast<long long>(k) * x + m);
    int whole = step / big;
    if (step % big < 0) --whole;
    const int part = step - whole * big;
    for (int y = from;; ++y) {
      const auto row = static_cast<std::size_t>(y - y0);
      if (k > 0) {
        lo_[row] = std::max(lo_[row], x);
      } else {
        hi_[row] = std::min(hi_[row], x + 1);
      }
      if (y + 1 == to) break;
      rest += part;
      const int carry = rest >= big ? 1 : 0;
      rest -= carry * big;
      x -= wide * (whole + carry);
    }
  }
  for (int y = y0; y < y1; ++y) {
    const auto row = static_cast<std::size_t>(y - y0);
    if (lo_[row] < hi_[row]) spans_.push_back({y, lo_[row], hi_[row]});
  }
}

// Corners that make a convex polygon turning one way, each triangle of the fan from `centre`
// (one of them or a point inside) turning that way too: then the fan's triangles share their
// edges and cover the polygon once. 1 or -1 for the way (clockwise or not); 0 otherwise.
int ExactFill::convex_fan(const int* centre, const int* const* corners, int count) {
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
    if (area == 0 && !same && centre != a && centre != b) return 0;
    if (!agree(area)) return 0;
    if (!same && !(b[0] == c[0] && b[1] == c[1]) && !agree(cross(a, b, c))) return 0;
  }
  return turn;
}

bool ExactFill::trace(const int* points, int vertex_count, const int* indices, int index_count, Layout layout) {
  spans_.clear();
  int pieces = 0;  // convex parts and triangles, each covering its pixels once
  auto point = [&](int i) { return points + 2 * static_cast<std::ptrdiff_t>(i); };
  auto triangles = [&](int from, int to) {  // indices from .. to - 1, one triangle at a time
    for (int t = from; t + 2 < to; t += 3, ++pieces) {
      add_triangle(point(indices[t]), point(indices[t + 1]), point(indices[t + 2]));
    }
  };
  if (layout == Layout::fan && index_count == 3 * (vertex_count - 1) && vertex_count >= 4) {
    // A disc: the centre, then its rim in order.
    corners_.clear();
    for (int i = 1; i < vertex_count; ++i) corners_.push_back(point(i));
    const int turn = convex_fan(point(0), corners_.data(), vertex_count - 1);
    if (turn != 0) {
      add_convex(corners_.data(), vertex_count - 1, turn > 0);
      ++pieces;
    } else {
      triangles(0, index_count);
    }
  } else if (layout == Layout::quads && index_count % 6 == 0) {
    // Quads of four corners each, as two triangles from the first corner.
    for (int t = 0; t < index_count; t += 6) {
      const int* quad[4] = {point(indices[t]), point(indices[t + 1]), point(indices[t + 2]), point(indices[t + 5])};
      const int turn = convex_fan(quad[0], quad, 4);
      if (turn != 0) {
        add_convex(quad, 4, turn > 0);
        ++pieces;
      } else {
        triangles(t, t + 6);
      }
    }
  } else {
    triangles(0, index_count);
  }
  if (pieces <= 1) return true;  // one part has one span a row
  // SDL would blend a pixel covered twice twice: such a shape is left to it.
  std::sort(spans_.begin(), spans_.end(), [](const Span& a, const Span& b) {
    return a.y != b.y ? a.y < b.y : a.x0 < b.x0;
  });
  for (std::size_t i = 1; i < spans_.size(); ++i) {
    if (spans_[i].y == spans_[i - 1].y && spans_[i].x0 < spans_[i - 1].x1) return false;
  }
  return true;
}

void ExactFill::forget_all() {
  memory_.clear();
  std::fill(slots_.begin(), slots_.end(), Slot{});
  shape_count_ = outline_words_ = row_count_ = 0;
}

void ExactFill::unpack(int ox, int oy) {
  const std::size_t count = 2 * static_cast<std::size_t>(outline_[1]);
  points_.resize(count);
  for (std::size_t i = 0; i < count; i += 2) {
    points_[i] = 2 * (ox + static_cast<std::int16_t>(outline_[4 + i]));
    points_[i + 1] = 2 * (oy + static_cast<std::int16_t>(outline_[5 + i]));
  }
}

std::uint64_t ExactFill::outline_hash() const {
  // Four words at a time, then mixed.
  std::uint64_t hash = 0x9e3779b97f4a7c15ull;
  const std::size_t size = outline_.size();
  std::size_t i = 0;
  for (; i + 4 <= size; i += 4) {
    std::uint64_t four;
    std::memcpy(&four, &outline_[i], sizeof four);
    hash = (hash ^ four) * 0xff51afd7ed558ccdull;
    hash ^= hash >> 32;
  }
  for (; i < size; ++i) hash = (hash ^ outline_[i]) * 0xc4ceb9fe1a85ec53ull;
  return hash ^ hash >> 29;
}

const ExactFill::Slot* ExactFill::recall(std::uint64_t hash, int vertex_count, const int* indices, int index_count,
                                         Layout layout) {
  const std::size_t size = outline_.size();
  const auto tag = static_cast<std::uint32_t>(hash >> 32);
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = static_cast<std::size_t>(hash) & mask;
  const std::size_t bytes = size * sizeof(std::uint16_t);
  for (; slots_[slot].words != 0; slot = (slot + 1) & mask) {
    const Slot& s = slots_[slot];
    if (s.tag != tag || s.words != size) continue;
    __builtin_prefetch(memory_.data() + s.at + s.words);  // its box and rows, asked for while its outline is compared
    if (std::memcmp(&memory_[s.at], outline_.data(), bytes) == 0) {
      ++found_;
      return &s;
    }
  }
  // A new shape: its box, then (if it is small enough to keep) traced relative to its first
  // vertex, without bounds.
  const auto vertex_words = 2 * static_cast<std::size_t>(vertex_count);
  relative_.resize(vertex_words);
  int box[4] = {0, 0, 0, 0};  // x0, y0, x1, y1: its vertices' least and greatest
  for (std::size_t p = 0; p < vertex_words; p += 2) {
    const int x = static_cast<std::int16_t>(outline_[4 + p]), y = static_cast<std::int16_t>(outline_[5 + p]);
    relative_[p] = 2 * x;
    relative_[p + 1] = 2 * y;
    box[0] = std::min(box[0], x);
    box[1] = std::min(box[1], y);
    box[2] = std::max(box[2], x);
    box[3] = std::max(box[3], y);
  }
  if (box[2] - box[0] > kMaxRememberedSide || box[3] - box[1] > kMaxRememberedSide) return nullptr;
  bounds_ = Bounds{-kUnbounded, -kUnbounded, kUnbounded, kUnbounded};
  const bool single = trace(relative_.data(), vertex_count, indices, index_count, layout);
  const std::size_t rows = single ? spans_.size() : 0;
  if (shape_count_ == kMaxShapes || outline_words_ + size > kMaxOutlineWords || row_count_ + rows > kMaxRows) {
    if (size > kMaxOutlineWords || rows > kMaxRows) return nullptr;
    forget_all();
    slot = static_cast<std::size_t>(hash) & mask;
  }
  Slot& s = slots_[slot];
  s = Slot{tag, static_cast<std::uint32_t>(memory_.size()), static_cast<std::uint32_t>(size),
           single ? static_cast<std::uint32_t>(rows) : kTwice};
  memory_.insert(memory_.end(), outline_.begin(), outline_.end());
  for (const int v : box) memory_.push_back(static_cast<std::uint16_t>(v));
  for (std::size_t r = 0; r < rows; ++r) {
    const Span& p = spans_[r];
    for (const int v : {p.y, p.x0, p.x1}) memory_.push_back(static_cast<std::uint16_t>(v));
  }
  ++shape_count_;
  outline_words_ += size;
  row_count_ += rows;
  return &s;
}

// As the renderer looks for them: the second triangle shares exactly two corners with the first;
// of its corners, the one left of and above both others is the top left (else the last), the one
// right of and below both is the bottom right (else the last); the rest of each triangle must
// make a right angle with them along the axes, and the four corners have one colour.
bool ExactFill::renderer_rectangle(const SDL_Vertex* vertices, const int* first, const int* second, SDL_FRect& rect) {
  const int k0 = second[0], k1 = second[1], k2 = second[2];
  int shared = 0;
  for (int j = 0; j < 3; ++j) shared += first[j] == k0 || first[j] == k1 || first[j] == k2;
  if (shared != 2) return false;
  auto x = [vertices](int i) { return vertices[i].position.x; };
  auto y = [vertices](int i) { return vertices[i].position.y; };
  int a = k2, b = k2;
  if (x(k0) <= x(k1) && y(k0) <= y(k1)) {
    if (x(k0) <= x(k2) && y(k0) <= y(k2)) a = k0;
  } else if (x(k1) <= x(k2) && y(k1) <= y(k2)) {
    a = k1;
  }
  if (x(k0) >= x(k1) && y(k0) >= y(k1)) {
    if (x(k0) >= x(k2) && y(k0) >= y(k2)) b = k0;
  } else if (x(k1) >= x(k2) && y(k1) >= y(k2)) {
    b = k1;
  }
  auto other = [a, b](const int* t) { return t[0] != a && t[0] != b ? t[0] : t[1] != a && t[1] != b ? t[1] : t[2]; };
  auto square = [&](int c) { return (x(a) == x(c) && y(b) == y(c)) || (y(a) == y(c) && x(b) == x(c)); };
  const int c = other(second), c2 = other(first);
  if (!square(c) || !square(c2)) return false;
  auto same = [vertices, a](int i) { return std::memcmp(&vertices[i].color, &vertices[a].color, sizeof(SDL_Color)) == 0; };
  if (!same(b) || !same(c) || !same(c2)) return false;
  rect = SDL_FRect{x(a), y(a), x(b) - x(a), y(b) - y(a)};
  return true;
}

int ExactFill::first_rectangle(const SDL_Vertex* vertices, const int* indices, int index_count, SDL_FRect& rect) {
  // Each triangle is held until the next one shows whether the two make a rectangle.
  for (int t = 3; t + 2 < index_count; t += 3) {
    if (renderer_rectangle(vertices, indices + t - 3, indices + t, rect)) return t - 3;
  }
  return -1;
}

void ExactFill::fill_rectangle(const SDL_FRect& rect, SDL_Color colour) {
  // A rectangle with no width or height is left out; otherwise its corner is truncated towards
  // zero and each side truncated and at least one pixel, as the renderer queues it.
  if (rect.w == 0 || rect.h == 0) return;
  const int x = static_cast<int>(rect.x), y = static_cast<int>(rect.y);
  const int w = std::max(static_cast<int>(rect.w), 1), h = std::max(static_cast<int>(rect.h), 1);
  const Bounds c = clip();
  const int x0 = std::max(x, c.x0), x1 = std::min(x + w, c.x1), y0 = std::max(y, c.y0), y1 = std::min(y + h, c.y1);
  if (x0 >= x1 || y0 >= y1) return;
  auto* pixels = static_cast<Uint8*>(target_->pixels);
  auto row = [&](int at) {
    return reinterpret_cast<Uint32*>(pixels + static_cast<std::ptrdiff_t>(at) * target_->pitch) + x0;
  };
  const Uint32 a = colour.a;
  if (a == 255) {
    const Uint32 pixel = 0xff000000u | static_cast<Uint32>(colour.r) << 16 | static_cast<Uint32>(colour.g) << 8 | colour.b;
    for (int at = y0; at < y1; ++at) std::fill(row(at), row(at) + (x1 - x0), pixel);
    return;
  }
  // The rectangle fill's blend: the colour's channels times its alpha, then each channel of the
  // pixel times 255 - alpha, each product divided by 255 (exactly: x / 255 is
  // (x * 0x8081) >> 23 for a product of two bytes), the alpha likewise with 255 for colour.
  auto share = [](Uint32 u, Uint32 v) { return (u * v * 0x8081u) >> 23; };
  const Uint32 keep = 255 - a;
  const Uint32 up = a << 24 | share(colour.r, a) << 16 | share(colour.g, a) << 8 | share(colour.b, a);
  for (int at = y0; at < y1; ++at) {
    for (Uint32 *p = row(at), *end = p + (x1 - x0); p != end; ++p) {
      const Uint32 d = *p;
      *p = up + (share(d >> 24, keep) << 24 | share((d >> 16) & 255, keep) << 16 | share((d >> 8) & 255, keep) << 8 |
                 share(d & 255, keep));
    }
  }
}

bool ExactFill::fill(const SDL_Vertex* vertices, int vertex_count, const int* indices, int index_count,
                     SDL_Color colour, Layout layout) {
  if (target_ == nullptr || vertex_count <= 0) return false;
  if (colour.a == 0) return true;  // blends nothing
  // Indices in the layout's own order are all in range. Others are traced one triangle at a
  // time: the layout's ways of tracing read the vertices in its order.
  const bool ordered = in_order(indices, index_count, vertex_count, layout);
  if (!ordered) layout = Layout::any;
  for (int t = 0; t < index_count && !ordered; ++t) {
    if (indices[t] < 0 || indices[t] >= vertex_count) return false;
  }
  // Beyond kFarthest the renderer's sums could overflow; otherwise each vertex is truncated
  // towards zero, as the renderer takes it.
  auto near = [](const SDL_Vertex& v) { return std::abs(v.position.x) < kFarthest && std::abs(v.position.y) < kFarthest; };
  // A quad the renderer takes for an upright rectangle is filled as that rectangle; a shape with
  // one among other triangles is left to it. A disc's fan of 8 to 72 points at least a pixel
  // from its centre makes none: two points next to each other on its rim lie 5 to 45 degrees
  // apart, so no two of its triangles' sides meet at a right angle, and each point is far more
  // than its rounding from the next. (A disc of less than a pixel may: its points fall on few
  // floats.)
  const int rim = vertex_count - 1;
  const float reach = std::max(std::abs(vertices[std::min(1, rim)].position.x - vertices[0].position.x),
                               std::abs(vertices[std::min(1, rim)].position.y - vertices[0].position.y));
  if (!ordered || layout != Layout::fan || rim < 8 || rim > 72 || !(reach >= 1)) {
    SDL_FRect rect;
    if (first_rectangle(vertices, indices, index_count, rect) >= 0) {
      if (index_count != 6 || !std::all_of(indices, indices + 6, [&](int i) { return near(vertices[i]); })) {
        return false;
      }
      fill_rectangle(rect, colour);
      return true;
    }
  }
  if (!near(vertices[0])) return false;
  const int ox = static_cast<int>(vertices[0].position.x), oy = static_cast<int>(vertices[0].position.y);
  const bool keyed = vertex_count <= 0xffff && index_count <= 0xffff;
  if (keyed) {
    // The outline, the key of a remembered shape: the layout, the counts, whether the indices
    // follow the layout's own order, each vertex less the first (in pixels), then the indices
    // unless they follow that order.
    const auto vertex_words = 2 * static_cast<std::size_t>(vertex_count);
    outline_.resize(4 + vertex_words + (ordered ? 0 : static_cast<std::size_t>(index_count)));
    std::uint16_t* word = outline_.data();
    *word++ = static_cast<std::uint16_t>(layout);
    *word++ = static_cast<std::uint16_t>(vertex_count);
    *word++ = static_cast<std::uint16_t>(index_count);
    *word++ = ordered ? 1 : 0;
    for (int i = 0; i < vertex_count; ++i) {
      if (!near(vertices[i])) return false;
      *word++ = static_cast<std::uint16_t>(static_cast<int>(vertices[i].position.x) - ox);
      *word++ = static_cast<std::uint16_t>(static_cast<int>(vertices[i].position.y) - oy);
    }
    if (!ordered) {
      for (int t = 0; t < index_count; ++t) *word++ = static_cast<std::uint16_t>(indices[t]);
    }
  } else {
    points_.resize(2 * static_cast<std::size_t>(vertex_count));  // in half pixels
    for (int i = 0; i < vertex_count; ++i) {
      if (!near(vertices[i])) return false;
      points_[2 * static_cast<std::size_t>(i)] = 2 * static_cast<int>(vertices[i].position.x);
      points_[2 * static_cast<std::size_t>(i) + 1] = 2 * static_cast<int>(vertices[i].position.y);
    }
  }
  // The shape's place in the table is asked for first: the table is seldom in the nearer caches.
  const std::uint64_t hash = keyed ? outline_hash() : 0;
  if (keyed) __builtin_prefetch(&slots_[static_cast<std::size_t>(hash) & (slots_.size() - 1)]);
  const auto [left, top, right, bottom] = clip();
  const SolidBlend blend(static_cast<Uint32>(colour.a) << 24 | static_cast<Uint32>(colour.r) << 16 |
                         static_cast<Uint32>(colour.g) << 8 | colour.b);
  auto* pixels = static_cast<Uint8*>(target_->pixels);
  auto row_at = [&](int y) {
    return reinterpret_cast<Uint32*>(pixels + static_cast<std::ptrdiff_t>(y) * target_->pitch);
  };

  const Slot* shape = keyed ? recall(hash, vertex_count, indices, index_count, layout) : nullptr;
  if (shape != nullptr && shape->rows != kTwice) {
    // Its rows (y, x0, x1), moved to the first vertex, and cut to the clip unless its box lies
    // inside.
    const std::uint16_t* box = memory_.data() + shape->at + shape->words;
    const std::uint16_t* rows = box + 4;
    const std::uint16_t* end = rows + 3 * static_cast<std::size_t>(shape->rows);
    auto at = [](std::uint16_t w) { return static_cast<int>(static_cast<std::int16_t>(w)); };
    if (ox + at(box[0]) >= left && oy + at(box[1]) >= top && ox + at(box[2]) <= right && oy + at(box[3]) <= bottom) {
      Uint32* const origin = row_at(oy) + ox;
      const auto pitch = static_cast<std::ptrdiff_t>(target_->pitch / 4);
      // The rows' pixels are asked for at once (they are seldom in the nearer caches), then
      // blended.
      for (const std::uint16_t* r = rows; r != end; r += 3) {
        __builtin_prefetch(origin + at(r[0]) * pitch + at(r[1]), 1);
        __builtin_prefetch(origin + at(r[0]) * pitch + at(r[2]) - 1, 1);
      }
      blend.rows(origin, pitch, rows, end, row_at(target_->h));
      return true;
    }
    for (; rows != end; rows += 3) {
      const int y = oy + at(rows[0]);
      if (y < top || y >= bottom) continue;
      const int x0 = std::max(ox + at(rows[1]), left), x1 = std::min(ox + at(rows[2]), right);
      if (x0 < x1) blend.run(row_at(y) + x0, x1 - x0);
    }
    return true;
  }
  // Too big to keep, or covering a pixel twice when whole (it may not within the clip): traced
  // within the clip.
  if (keyed) unpack(ox, oy);
  bounds_ = Bounds{left, top, right, bottom};
  if (!trace(points_.data(), vertex_count, indices, index_count, layout)) return false;
  for (const Span& s : spans_) blend.run(row_at(s.y) + s.x0, s.x1 - s.x0);
  return true;
}

}  // namespace fg
