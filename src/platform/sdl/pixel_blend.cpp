// The renderer's blend of a picture with per-pixel alpha, done four or eight pixels at a time.
#include "platform/sdl/pixel_blend.hpp"

#include <algorithm>
#include <initializer_list>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace fg {

namespace {

std::uint32_t blend_one(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  const std::uint32_t keep = 255 - a;
  std::uint32_t out = ((a * 255 >> 8) + ((d >> 24) * keep >> 8)) << 24;
  for (const int shift : {16, 8, 0}) {
    out |= ((((s >> shift) & 255) * a >> 8) + (((d >> shift) & 255) * keep >> 8)) << shift;
  }
  return out;
}

#if defined(__x86_64__) && defined(__GNUC__)
#define FG_BLEND_WIDE 1
// Eight pixels at a time, where the processor has AVX2: the same steps as below, in two halves
// of four pixels each.
__attribute__((target("avx2"))) inline __m256i blend_eight_pixels(__m256i s, __m256i d, __m256i clear, __m256i full) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i low_bytes = _mm256_set1_epi16(255);
  const __m256i alpha_lanes = _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
  const __m256i a = _mm256_srli_epi32(s, 24);
  const __m256i a16 = _mm256_or_si256(a, _mm256_slli_epi32(a, 16));
  const __m256i alpha_lo = _mm256_unpacklo_epi32(a16, a16), alpha_hi = _mm256_unpackhi_epi32(a16, a16);
  const __m256i lo = _mm256_add_epi16(
      _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s, zero), _mm256_or_si256(alpha_lo, alpha_lanes)), 8),
      _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), _mm256_xor_si256(alpha_lo, low_bytes)), 8));
  const __m256i hi = _mm256_add_epi16(
      _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(s, zero), _mm256_or_si256(alpha_hi, alpha_lanes)), 8),
      _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), _mm256_xor_si256(alpha_hi, low_bytes)), 8));
  __m256i out = _mm256_packus_epi16(lo, hi);
  out = _mm256_blendv_epi8(out, d, clear);
  return _mm256_blendv_epi8(out, s, full);
}

__attribute__((target("avx2"))) inline int blend_eight(const std::uint32_t* source, std::uint32_t* target,
                                                       int count) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i opaque = _mm256_set1_epi32(255);
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i));
    const __m256i a = _mm256_srli_epi32(s, 24);
    const __m256i clear = _mm256_cmpeq_epi32(a, zero);
    if (_mm256_movemask_epi8(clear) == -1) continue;
    const __m256i full = _mm256_cmpeq_epi32(a, opaque);
    if (_mm256_movemask_epi8(full) == -1) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + i), s);
      continue;
    }
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(target + i));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + i), blend_eight_pixels(s, d, clear, full));
  }
  return i;
}

// A row's runs with AVX2, in one pass: opaque ones copied, the rest blended, eight pixels at a
// time. (Masked loads and stores would do the last few, but they are slow on some processors.)
__attribute__((target("avx2"))) void blend_runs_wide(const BlendRuns::Run* run, const BlendRuns::Run* end,
                                                     const std::uint32_t* row, int from, int to,
                                                     std::uint32_t* target) {
  for (; run != end; ++run) {
    const int a = std::max(run->start, from), b = std::min(run->end, to);
    if (a >= b) continue;
    const std::uint32_t* source = row + a;
    std::uint32_t* out = target + (a - from);
    const int n = b - a;
    if (!run->opaque) {
      if (n < 8) {
        for (int i = 0; i < n; ++i) out[i] = blend_one(source[i], out[i]);
        continue;
      }
      // The last eight, which may overlap the eights before them, are blended over the pixels
      // as they were before any of them: the overlap comes out as it did the first time.
      const __m256i last_s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + n - 8));
      const __m256i last_d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + n - 8));
      blend_eight(source, out, n - 1);
      const __m256i last_a = _mm256_srli_epi32(last_s, 24);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + n - 8),
                          blend_eight_pixels(last_s, last_d, _mm256_cmpeq_epi32(last_a, _mm256_setzero_si256()),
                                             _mm256_cmpeq_epi32(last_a, _mm256_set1_epi32(255))));
      continue;
    }
    if (n < 8) {
      std::copy(source, source + n, out);
      continue;
    }
    // The last eight may overlap the ones before: they are the same pixels.
    for (int i = 0; i < n - 8; i += 8) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                          _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i)));
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + n - 8),
                        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + n - 8)));
  }
}

const bool kWide = __builtin_cpu_supports("avx2");
#endif

}  // namespace

void blend_pixels(const std::uint32_t* source, std::uint32_t* target, int count) {
  int i = 0;
#ifdef FG_BLEND_WIDE
  if (kWide) i = blend_eight(source, target, count);
#endif
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128();
  const __m128i opaque = _mm_set1_epi32(255);
  const __m128i low_bytes = _mm_set1_epi16(255);
  const __m128i alpha_lanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);  // the alpha channel keeps 255
  for (; i + 4 <= count; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
    const __m128i a = _mm_srli_epi32(s, 24);
    const __m128i clear = _mm_cmpeq_epi32(a, zero);
    if (_mm_movemask_epi8(clear) == 0xffff) continue;
    const __m128i full = _mm_cmpeq_epi32(a, opaque);
    if (_mm_movemask_epi8(full) == 0xffff) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i), s);
      continue;
    }
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + i));
    const __m128i a16 = _mm_or_si128(a, _mm_slli_epi32(a, 16));  // a in both halves of each pixel
    auto half = [&](__m128i sp, __m128i dp, __m128i alpha) {
      const __m128i up = _mm_srli_epi16(_mm_mullo_epi16(sp, _mm_or_si128(alpha, alpha_lanes)), 8);
      const __m128i down = _mm_srli_epi16(_mm_mullo_epi16(dp, _mm_xor_si128(alpha, low_bytes)), 8);
      return _mm_add_epi16(up, down);
    };
    const __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(a16, a16));
    const __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(a16, a16));
    __m128i out = _mm_packus_epi16(lo, hi);
    out = _mm_or_si128(_mm_andnot_si128(clear, out), _mm_and_si128(clear, d));
    out = _mm_or_si128(_mm_andnot_si128(full, out), _mm_and_si128(full, s));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i), out);
  }
#endif
  for (; i < count; ++i) target[i] = blend_one(source[i], target[i]);
}

#ifdef FG_BLEND_WIDE
namespace {

// The faded blend below, eight pixels at a time where the processor has AVX2, the last few of a
// stretch through masked loads and stores (nothing past `count` is read or written).
__attribute__((target("avx2"))) inline __m256i by_255_wide(__m256i x) {
  // x / 255 for x a product of two bytes is (x * 0x8081) >> 23, exactly.
  return _mm256_srli_epi16(_mm256_mulhi_epu16(x, _mm256_set1_epi16(static_cast<short>(0x8081))), 7);
}

// Each pixel's alpha scaled by the fade, one to a 32-bit lane.
__attribute__((target("avx2"))) inline __m256i faded_alpha(__m256i s, __m256i fades) {
  return by_255_wide(_mm256_mullo_epi16(_mm256_srli_epi32(s, 24), fades));
}

// Half the channels of four pixels: the source's (its alpha lane taken as 255, so that it becomes
// sa itself) scaled by sa, plus the pixel's scaled by 255 - sa.
__attribute__((target("avx2"))) inline __m256i faded_half(__m256i sp, __m256i dp, __m256i alpha) {
  const __m256i alpha_lanes = _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
  const __m256i up = by_255_wide(_mm256_mullo_epi16(_mm256_or_si256(sp, alpha_lanes), alpha));
  const __m256i down = by_255_wide(_mm256_mullo_epi16(dp, _mm256_xor_si256(alpha, _mm256_set1_epi16(255))));
  return _mm256_add_epi16(up, down);
}

// Eight pixels `s` laid over `d` with their faded alphas `sa`; `clear` marks those left as they are.
__attribute__((target("avx2"))) inline __m256i faded_eight(__m256i s, __m256i d, __m256i sa, __m256i clear) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i sa16 = _mm256_or_si256(sa, _mm256_slli_epi32(sa, 16));
  const __m256i lo =
      faded_half(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), _mm256_unpacklo_epi32(sa16, sa16));
  const __m256i hi =
      faded_half(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), _mm256_unpackhi_epi32(sa16, sa16));
  return _mm256_blendv_epi8(_mm256_packus_epi16(lo, hi), d, clear);
}

__attribute__((target("avx2"))) inline void blend_faded_eight(const std::uint32_t* source, std::uint32_t* target,
                                                       int count, std::uint32_t fade) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i fades = _mm256_set1_epi32(static_cast<int>(fade));
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i));
    const __m256i sa = faded_alpha(s, fades);
    const __m256i clear = _mm256_cmpeq_epi32(sa, zero);
    if (_mm256_movemask_epi8(clear) == -1) continue;
    auto* at = reinterpret_cast<__m256i*>(target + i);
    _mm256_storeu_si256(at, faded_eight(s, _mm256_loadu_si256(at), sa, clear));
  }
  if (i >= count) return;
  const __m256i inside = _mm256_cmpgt_epi32(_mm256_set1_epi32(count - i), _mm256_set_epi32(7, 6, 5, 4, 3, 2, 1, 0));
  const auto* from = reinterpret_cast<const int*>(source + i);
  auto* to = reinterpret_cast<int*>(target + i);
  const __m256i s = _mm256_maskload_epi32(from, inside);
  const __m256i sa = faded_alpha(s, fades);
  _mm256_maskstore_epi32(to, inside, faded_eight(s, _mm256_maskload_epi32(to, inside), sa, _mm256_cmpeq_epi32(sa, zero)));
}

// BlendRuns::blend_rows_faded's walk with the blend above inlined: `rows` from the first row's
// entry, `pixels` from the first row.
__attribute__((target("avx2"))) void blend_rows_faded_wide(const int* rows, const BlendRuns::Run* runs,
                                                           const std::uint32_t* pixels, int pitch, int count,
                                                           int from, int to, std::uint32_t* target,
                                                           std::ptrdiff_t target_pitch, std::uint32_t fade) {
  for (int i = 0; i < count; ++i, pixels += pitch, target += target_pitch) {
    for (const BlendRuns::Run* run = runs + rows[i]; run != runs + rows[i + 1]; ++run) {
      const int a = std::max(run->start, from), b = std::min(run->end, to);
      if (a < b) blend_faded_eight(pixels + a, target + (a - from), b - a, fade);
    }
  }
}

}  // namespace
#endif

void blend_faded_pixels(const std::uint32_t* source, std::uint32_t* target, int count, std::uint32_t fade) {
#ifdef FG_BLEND_WIDE
  if (kWide) {
    blend_faded_eight(source, target, count, fade);
    return;
  }
#endif
  int i = 0;
#ifdef __SSE2__
  // x / 255 for x a product of two bytes is (x * 0x8081) >> 23, exactly.
  const __m128i magic = _mm_set1_epi16(static_cast<short>(0x8081));
  auto by_255 = [&](__m128i x) { return _mm_srli_epi16(_mm_mulhi_epu16(x, magic), 7); };
  const __m128i zero = _mm_setzero_si128();
  const __m128i fades = _mm_set1_epi32(static_cast<int>(fade));
  const __m128i low_bytes = _mm_set1_epi16(255);
  const __m128i alpha_lanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  for (; i + 4 <= count; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
    const __m128i sa = by_255(_mm_mullo_epi16(_mm_srli_epi32(s, 24), fades));  // one per pixel, 0 to 255
    const __m128i clear = _mm_cmpeq_epi32(sa, zero);
    if (_mm_movemask_epi8(clear) == 0xffff) continue;
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + i));
    const __m128i sa16 = _mm_or_si128(sa, _mm_slli_epi32(sa, 16));
    auto half = [&](__m128i sp, __m128i dp, __m128i alpha) {
      // The source's alpha lane is taken as 255, so that it becomes sa itself.
      const __m128i up = by_255(_mm_mullo_epi16(_mm_or_si128(sp, alpha_lanes), alpha));
      const __m128i down = by_255(_mm_mullo_epi16(dp, _mm_xor_si128(alpha, low_bytes)));
      return _mm_add_epi16(up, down);
    };
    const __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(sa16, sa16));
    const __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(sa16, sa16));
    __m128i out = _mm_packus_epi16(lo, hi);
    out = _mm_or_si128(_mm_andnot_si128(clear, out), _mm_and_si128(clear, d));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i), out);
  }
#endif
  for (; i < count; ++i) {
    const std::uint32_t s = source[i];
    const std::uint32_t sa = (s >> 24) * fade / 255;
    if (sa == 0) continue;  // leaves the pixel as it is
    std::uint32_t sr = (s >> 16) & 255, sg = (s >> 8) & 255, sb = s & 255;
    if (sa < 255) {
      sr = sr * sa / 255;
      sg = sg * sa / 255;
      sb = sb * sa / 255;
    }
    const std::uint32_t d = target[i];
    const std::uint32_t keep = 255 - sa;
    const std::uint32_t dr = sr + keep * ((d >> 16) & 255) / 255;
    const std::uint32_t dg = sg + keep * ((d >> 8) & 255) / 255;
    const std::uint32_t db = sb + keep * (d & 255) / 255;
    const std::uint32_t da = sa + keep * (d >> 24) / 255;
    target[i] = da << 24 | dr << 16 | dg << 8 | db;
  }
}

void modulate_pixels(std::uint32_t* pixels, std::size_t count, std::uint32_t alpha, std::uint32_t red,
                     std::uint32_t green, std::uint32_t blue) {
  // x / 255 for x a product of two bytes is (x * 0x8081) >> 23, exactly.
  const std::uint32_t a = alpha & 255, r = red & 255, g = green & 255, b = blue & 255;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t p = pixels[i];
    pixels[i] = ((p >> 24) * a * 0x8081u) >> 23 << 24 | (((p >> 16) & 255) * r * 0x8081u) >> 23 << 16 |
                (((p >> 8) & 255) * g * 0x8081u) >> 23 << 8 | ((p & 255) * b * 0x8081u) >> 23;
  }
}

namespace {

// Shorter clear or opaque stretches are blended with their neighbours: a run costs more than the
// few pixels it would save.
constexpr int kShortestRun = 8;

enum class Kind { clear, opaque, mixed };

Kind kind_of(std::uint32_t pixel) {
  const std::uint32_t a = pixel >> 24;
  return a == 0 ? Kind::clear : a == 255 ? Kind::opaque : Kind::mixed;
}

}  // namespace

BlendRuns::BlendRuns(const std::uint32_t* pixels, int width, int height, int pitch)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  rows_.reserve(static_cast<std::size_t>(height_) + 1);
  for (int y = 0; y < height_; ++y) {
    rows_.push_back(static_cast<int>(runs_.size()));
    const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
    // Where the stretch of pixels of one kind that begins at column x ends.
    auto stretch_end = [&](int x) {
      const Kind kind = kind_of(row[x]);
      while (x < width_ && kind_of(row[x]) == kind) ++x;
      return x;
    };
    // Whether that stretch is a long one, or reaches the end of the row.
    auto long_stretch = [&](int x) {
      const Kind kind = kind_of(row[x]);
      const int stop = std::min(x + kShortestRun, width_);
      while (x < stop && kind_of(row[x]) == kind) ++x;
      return x == stop;
    };
    for (int x = 0; x < width_;) {
      const Kind kind = kind_of(row[x]);
      const int end = kind == Kind::mixed ? x : stretch_end(x);
      if (kind == Kind::clear) {
        x = end;
        continue;
      }
      if (kind == Kind::opaque && (end - x >= kShortestRun || (x == 0 && end == width_))) {
        runs_.push_back({x, end, true});
        x = end;
        continue;
      }
      // Blended in whole blocks of eight (a clear or opaque pixel blends exactly), for as long
      // as no long clear or opaque stretch follows.
      int last = x;
      while (true) {
        last = std::min(last + 8, width_);
        if (last == width_) break;
        if (kind_of(row[last]) != Kind::mixed && long_stretch(last)) break;
      }
      if (!runs_.empty() && runs_.size() > static_cast<std::size_t>(rows_.back()) && !runs_.back().opaque &&
          runs_.back().end == x) {
        runs_.back().end = last;
      } else {
        runs_.push_back({x, last, false});
      }
      x = last;
    }
  }
  rows_.push_back(static_cast<int>(runs_.size()));
}

void BlendRuns::blend_row(const std::uint32_t* row, int y, int from, int to, std::uint32_t* target,
                          bool mirrored) const {
  if (y < 0 || y >= height_) return;
  from = std::max(from, 0);
  to = std::min(to, width_);
  const auto first = static_cast<std::size_t>(rows_[static_cast<std::size_t>(y)]);
  const auto last = static_cast<std::size_t>(rows_[static_cast<std::size_t>(y) + 1]);
  if (!mirrored) {
#ifdef FG_BLEND_WIDE
    if (kWide) {
      blend_runs_wide(runs_.data() + first, runs_.data() + last, row, from, to, target);
      return;
    }
#endif
    for (std::size_t i = first; i < last; ++i) {
      const Run& run = runs_[i];
      const int a = std::max(run.start, from), b = std::min(run.end, to);
      if (a >= b) continue;
      if (run.opaque) {
        std::copy(row + a, row + b, target + (a - from));
      } else {
        blend_pixels(row + a, target + (a - from), b - a);
      }
    }
    return;
  }
  // Target column t (from `from`) shows source column width - 1 - t.
  std::uint32_t reversed[64];
  for (std::size_t i = first; i < last; ++i) {
    const Run& run = runs_[i];
    const int a = std::max(width_ - run.end, from), b = std::min(width_ - run.start, to);  // target columns
    if (a >= b) continue;
    const std::uint32_t* source = row + (width_ - 1 - a);  // counts down
    std::uint32_t* out = target + (a - from);
    if (run.opaque) {
      for (int t = 0; t < b - a; ++t) out[t] = *(source - t);
      continue;
    }
    for (int done = 0; done < b - a; done += 64) {
      const int n = std::min(64, b - a - done);
      for (int t = 0; t < n; ++t) reversed[t] = *(source - done - t);
      blend_pixels(reversed, out + done, n);
    }
  }
}

void BlendRuns::blend_rows_faded(const std::uint32_t* pixels, int pitch, int first, int count, int from, int to,
                                 std::uint32_t* target, std::ptrdiff_t target_pitch, std::uint32_t fade) const {
  from = std::max(from, 0);
  to = std::min(to, width_);
  if (from >= to || count <= 0 || first < 0 || first >= height_ || count > height_ - first) return;
#ifdef FG_BLEND_WIDE
  if (kWide) {
    blend_rows_faded_wide(rows_.data() + first, runs_.data(), pixels + static_cast<std::ptrdiff_t>(first) * pitch,
                          pitch, count, from, to, target, target_pitch, fade);
    return;
  }
#endif
  for (int i = 0; i < count; ++i) {
    const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(first + i) * pitch;
    std::uint32_t* out = target + i * target_pitch;
    const auto y = static_cast<std::size_t>(first + i);
    for (auto r = static_cast<std::size_t>(rows_[y]); r < static_cast<std::size_t>(rows_[y + 1]); ++r) {
      const int a = std::max(runs_[r].start, from), b = std::min(runs_[r].end, to);
      if (a < b) blend_faded_pixels(row + a, out + (a - from), b - a, fade);
    }
  }
}

}  // namespace fg
