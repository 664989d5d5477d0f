// The renderer's blend of a picture with per-pixel alpha, done four or eight pixels at a time
// (the run tables it walks are made in blend_runs.cpp).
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

// A premultiplied pixel (see BlendRuns) over `d`: each channel of d scaled by `keep` and shifted
// down, then added (no channel's sum passes 255, so none carries into the next).
std::uint32_t blend_premultiplied_one(std::uint32_t pre, std::uint32_t keep, std::uint32_t d) {
  std::uint32_t out = pre;
  for (const int shift : {24, 16, 8, 0}) out += (((d >> shift) & 255) * keep >> 8) << shift;
  return out;
}

// `count` premultiplied pixels and their keeps over `target`: four at a time, a count that is not
// a whole number of fours ending with four that overlap the ones before (blended over the pixels
// as they were before either, so the overlap comes out the same).
void blend_premultiplied(const std::uint32_t* pre, const std::uint16_t* keep, std::uint32_t* target, int count) {
#ifdef __SSE2__
  if (count >= 4) {
    const __m128i zero = _mm_setzero_si128();
    auto four = [&](int i, __m128i d) {
      const __m128i k16 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(keep + i));
      const __m128i k = _mm_unpacklo_epi16(k16, k16);  // in both halves of each pixel
      const __m128i lo = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(k, k)), 8);
      const __m128i hi = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(k, k)), 8);
      const __m128i out = _mm_add_epi8(_mm_packus_epi16(lo, hi), _mm_loadu_si128(reinterpret_cast<const __m128i*>(pre + i)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i), out);
    };
    const __m128i last = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + count - 4));
    for (int i = 0; i < count - 4; i += 4) four(i, _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + i)));
    four(count - 4, last);
    return;
  }
#endif
  for (int i = 0; i < count; ++i) target[i] = blend_premultiplied_one(pre[i], keep[i], target[i]);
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

// The blend of premultiplied pixels (see BlendRuns) with AVX2, eight at a time: each channel of
// the pixel under it scaled by its keep (from 0 to 256) and shifted down, then the premultiplied
// pixel added, byte by byte (the sum never passes 255). The channel goes into the high byte of
// its 16 bits, so the high half of its product with the keep is already shifted down; the eight
// keeps are spread over the channels by two byte shuffles of one load.
__attribute__((target("avx2"))) inline __m256i blend_premultiplied_eight(const std::uint32_t* pre,
                                                                         const std::uint16_t* keep, __m256i d) {
  const __m256i zero = _mm256_setzero_si256();
  // The first two pixels of each half of d take keeps 0 and 1 (4 and 5), the last two 2 and 3
  // (6 and 7), each in the four channels' words.
  const __m256i low_pixels = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 2, 3, 2, 3, 2, 3, 2, 3,  //
                                              8, 9, 8, 9, 8, 9, 8, 9, 10, 11, 10, 11, 10, 11, 10, 11);
  const __m256i high_pixels = _mm256_setr_epi8(4, 5, 4, 5, 4, 5, 4, 5, 6, 7, 6, 7, 6, 7, 6, 7,  //
                                               12, 13, 12, 13, 12, 13, 12, 13, 14, 15, 14, 15, 14, 15, 14, 15);
  const __m256i k = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(keep)));
  const __m256i lo = _mm256_mulhi_epu16(_mm256_unpacklo_epi8(zero, d), _mm256_shuffle_epi8(k, low_pixels));
  const __m256i hi = _mm256_mulhi_epu16(_mm256_unpackhi_epi8(zero, d), _mm256_shuffle_epi8(k, high_pixels));
  return _mm256_add_epi8(_mm256_packus_epi16(lo, hi), _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pre)));
}

// Of eight pixels, those from `first` up to (not including) `last`.
__attribute__((target("avx2"))) inline __m256i some_of_eight(int first, int last) {
  const __m256i at = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  return _mm256_andnot_si256(_mm256_cmpgt_epi32(_mm256_set1_epi32(first), at),
                             _mm256_cmpgt_epi32(_mm256_set1_epi32(last), at));
}

// A row's runs with AVX2, in one pass: opaque ones copied, the rest blended from their
// premultiplied pixels, eight at a time. A run shorter than eight, where the stretch laid is
// eight or more wide, is done as the eight pixels from its start (or ending at the stretch's
// end), those outside it written back as they were: copied, or blended from the picture's own
// pixels, which gives what its premultiplied ones give. (Masked loads and stores would do the
// same, but they are slow on some processors.)
__attribute__((target("avx2"))) inline void blend_runs_wide(const BlendRuns::Run* run, const BlendRuns::Run* end,
                                                            const std::uint32_t* row, int from, int to,
                                                            std::uint32_t* target, const std::uint32_t* premultiplied,
                                                            const std::uint16_t* keeps) {
  const bool eight_wide = to - from >= 8;
  for (; run != end; ++run) {
    const int a = std::max(run->start, from), b = std::min(run->end, to);
    if (a >= b) continue;
    std::uint32_t* out = target + (a - from);
    const int n = b - a;
    if (n < 8 && eight_wide) {
      const int start = std::min(a, to - 8);
      auto* at = reinterpret_cast<__m256i*>(target + (start - from));
      const __m256i d = _mm256_loadu_si256(at);
      const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + start));
      __m256i laid = s;
      if (run->data != BlendRuns::kOpaque) {
        const __m256i alpha = _mm256_srli_epi32(s, 24);
        laid = blend_eight_pixels(s, d, _mm256_cmpeq_epi32(alpha, _mm256_setzero_si256()),
                                  _mm256_cmpeq_epi32(alpha, _mm256_set1_epi32(255)));
      }
      _mm256_storeu_si256(at, _mm256_blendv_epi8(d, laid, some_of_eight(a - start, b - start)));
      continue;
    }
    if (run->data != BlendRuns::kOpaque) {
      const std::uint32_t* pre = premultiplied + run->data + (a - run->start);
      const std::uint16_t* keep = keeps + run->data + (a - run->start);
      if (n < 8) {
        blend_premultiplied(pre, keep, out, n);
        continue;
      }
      // The last eight, which may overlap the eights before them, are blended over the pixels
      // as they were before any of them: the overlap comes out as it did the first time.
      const __m256i last = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + n - 8));
      for (int i = 0; i < n - 8; i += 8) {
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), blend_premultiplied_eight(pre + i, keep + i, d));
      }
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + n - 8),
                          blend_premultiplied_eight(pre + n - 8, keep + n - 8, last));
      continue;
    }
    const std::uint32_t* source = row + a;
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

#endif

// The target's rows a picture covers come from far caches: the ones two rows on are asked for
// while one is blended.
constexpr int kAhead = 2;

inline void fetch_row(const std::uint32_t* row, int count) {
  const auto* bytes = reinterpret_cast<const char*>(row);
  for (int at = 0; at < count * 4; at += 64) __builtin_prefetch(bytes + at, 1);
  __builtin_prefetch(bytes + count * 4 - 1, 1);
}

#ifdef FG_BLEND_WIDE
// BlendRuns::blend_rows with AVX2: row after row of runs, checked by the caller.
__attribute__((target("avx2"))) void blend_rows_wide(const int* rows, const BlendRuns::Run* runs,
                                                     const std::uint32_t* premultiplied, const std::uint16_t* keeps,
                                                     const std::uint32_t* pixels, int pitch, int first, int count,
                                                     int step, int from, int to, std::uint32_t* target,
                                                     std::ptrdiff_t target_pitch) {
  for (int i = 0; i < count; ++i) {
    std::uint32_t* out = target + i * target_pitch;
    if (i + kAhead < count) fetch_row(out + kAhead * target_pitch, to - from);
    const int y = first + step * i;
    blend_runs_wide(runs + rows[y], runs + rows[y + 1], pixels + static_cast<std::ptrdiff_t>(y) * pitch, from, to,
                    out, premultiplied, keeps);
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

// The faded blend below, eight pixels at a time where the processor has AVX2; a stretch shorter
// than eight through masked loads and stores (nothing past `count` is read or written).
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
  if (count < 8) {
    if (count <= 0) return;
    const __m256i inside = _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_set_epi32(7, 6, 5, 4, 3, 2, 1, 0));
    auto* to = reinterpret_cast<int*>(target);
    const __m256i s = _mm256_maskload_epi32(reinterpret_cast<const int*>(source), inside);
    const __m256i sa = faded_alpha(s, fades);
    _mm256_maskstore_epi32(to, inside, faded_eight(s, _mm256_maskload_epi32(to, inside), sa, _mm256_cmpeq_epi32(sa, zero)));
    return;
  }
  // The last eight pixels are blended first, from the pixels as they are, and stored last: the
  // blocks before may cover some of them again, with the same result (masked stores are slow).
  const int last = count - 8;
  auto* last_at = reinterpret_cast<__m256i*>(target + last);
  const __m256i last_s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + last));
  const __m256i last_sa = faded_alpha(last_s, fades);
  const __m256i last_clear = _mm256_cmpeq_epi32(last_sa, zero);
  const bool last_shows = _mm256_movemask_epi8(last_clear) != -1;
  const __m256i last_out = faded_eight(last_s, _mm256_loadu_si256(last_at), last_sa, last_clear);
  for (int i = 0; i < last; i += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i));
    const __m256i sa = faded_alpha(s, fades);
    const __m256i clear = _mm256_cmpeq_epi32(sa, zero);
    if (_mm256_movemask_epi8(clear) == -1) continue;
    auto* at = reinterpret_cast<__m256i*>(target + i);
    _mm256_storeu_si256(at, faded_eight(s, _mm256_loadu_si256(at), sa, clear));
  }
  if (last_shows) _mm256_storeu_si256(last_at, last_out);
}

// BlendRuns::blend_rows_faded's walk with the blend above inlined: `rows` from the first row's
// entry, `pixels` from the first row. A run shorter than eight, where the stretch laid is eight
// or more wide, is blended as the eight pixels from its start (or ending at the stretch's end),
// those outside it written back as they were.
__attribute__((target("avx2"))) void blend_rows_faded_wide(const int* rows, const BlendRuns::Run* runs,
                                                           const std::uint32_t* pixels, int pitch, int count,
                                                           int from, int to, std::uint32_t* target,
                                                           std::ptrdiff_t target_pitch, std::uint32_t fade) {
  const __m256i fades = _mm256_set1_epi32(static_cast<int>(fade));
  const bool eight_wide = to - from >= 8;
  for (int i = 0; i < count; ++i, pixels += pitch, target += target_pitch) {
    for (const BlendRuns::Run* run = runs + rows[i]; run != runs + rows[i + 1]; ++run) {
      const int a = std::max(run->start, from), b = std::min(run->end, to);
      if (a >= b) continue;
      if (b - a >= 8 || !eight_wide) {
        blend_faded_eight(pixels + a, target + (a - from), b - a, fade);
        continue;
      }
      const int start = std::min(a, to - 8);
      auto* at = reinterpret_cast<__m256i*>(target + (start - from));
      const __m256i d = _mm256_loadu_si256(at);
      const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels + start));
      const __m256i sa = faded_alpha(s, fades);
      const __m256i laid = faded_eight(s, d, sa, _mm256_cmpeq_epi32(sa, _mm256_setzero_si256()));
      _mm256_storeu_si256(at, _mm256_blendv_epi8(d, laid, some_of_eight(a - start, b - start)));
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

void fill_rows(std::uint32_t* target, std::ptrdiff_t pitch, int width, int height, std::uint32_t pixel) {
  if (width <= 0) return;
  for (int y = 0; y < height; ++y, target += pitch) std::fill_n(target, width, pixel);
}

void modulate_pixels(std::uint32_t* pixels, std::size_t count, std::uint32_t alpha, std::uint32_t red,
                     std::uint32_t green, std::uint32_t blue) {
  // x / 255 for x a product of two bytes is (x * 0x8081) >> 23, exactly.
  const std::uint32_t a = alpha & 255, r = red & 255, g = green & 255, b = blue & 255;
  std::size_t i = 0;
#ifdef __SSE2__
  // Four pixels at a time, each channel in 16 bits: the product, then its high half under 0x8081
  // shifted by 7 more.
  const __m128i zero = _mm_setzero_si128();
  const auto ma = static_cast<short>(a), mr = static_cast<short>(r), mg = static_cast<short>(g),
             mb = static_cast<short>(b);
  const __m128i mod = _mm_set_epi16(ma, mr, mg, mb, ma, mr, mg, mb);
  const __m128i by_255 = _mm_set1_epi16(static_cast<short>(0x8081));
  auto channels = [&](__m128i c) { return _mm_srli_epi16(_mm_mulhi_epu16(_mm_mullo_epi16(c, mod), by_255), 7); };
  for (; i + 4 <= count; i += 4) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
    const __m128i out = _mm_packus_epi16(channels(_mm_unpacklo_epi8(p, zero)), channels(_mm_unpackhi_epi8(p, zero)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), out);
  }
#endif
  for (; i < count; ++i) {
    const std::uint32_t p = pixels[i];
    pixels[i] = ((p >> 24) * a * 0x8081u) >> 23 << 24 | (((p >> 16) & 255) * r * 0x8081u) >> 23 << 16 |
                (((p >> 8) & 255) * g * 0x8081u) >> 23 << 8 | ((p & 255) * b * 0x8081u) >> 23;
  }
}

namespace {

// `count` pixels modulated (see modulate_pixels) and blended over `target`, a few at a time
// through a copy of them.
void blend_modulated_pixels(const std::uint32_t* source, std::uint32_t* target, int count, std::uint32_t alpha,
                            std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  std::uint32_t modulated[64];
  for (int done = 0; done < count; done += 64) {
    const int n = std::min(64, count - done);
    std::copy(source + done, source + done + n, modulated);
    modulate_pixels(modulated, static_cast<std::size_t>(n), alpha, red, green, blue);
    blend_pixels(modulated, target + done, n);
  }
}

#ifdef FG_BLEND_WIDE
__attribute__((target("avx2"))) inline __m256i load_eight(const std::uint32_t* at) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}
__attribute__((target("avx2"))) inline void store_eight(std::uint32_t* at, __m256i pixels) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), pixels);
}

// Eight pixels modulated as modulate_pixels does it (`mod`: the factors of the four channels in
// 16 bits, for two pixels) and blended over `d`.
__attribute__((target("avx2"))) inline __m256i blend_modulated_eight(__m256i s, __m256i d, __m256i mod) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i by_255 = _mm256_set1_epi16(static_cast<short>(0x8081));
  const __m256i lo = _mm256_srli_epi16(_mm256_mulhi_epu16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s, zero), mod), by_255), 7);
  const __m256i hi = _mm256_srli_epi16(_mm256_mulhi_epu16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(s, zero), mod), by_255), 7);
  const __m256i m = _mm256_packus_epi16(lo, hi);
  const __m256i a = _mm256_srli_epi32(m, 24);
  return blend_eight_pixels(m, d, _mm256_cmpeq_epi32(a, zero), _mm256_cmpeq_epi32(a, _mm256_set1_epi32(255)));
}

// Eight pixels modulated and blended (see blend_modulated_eight), by any tint.
struct ModulatedEight {
  __m256i mod;
  __attribute__((target("avx2"))) __m256i operator()(__m256i s, __m256i d) const {
    return blend_modulated_eight(s, d, mod);
  }
};

// The same for a fade below 255 and no tint, in fewer steps, with the same result. The fade leaves
// each colour as it is (c * 255 / 255 is c) and makes the alpha a' = a * fade / 255, never 255.
// A channel's (c * a') >> 8 is the high half of (c << 8) * a', and (d * (255 - a')) >> 8 the same
// way; the alpha lane takes 255 for c, so that it becomes (255 * a') >> 8 as the blend has it. A
// clear a' leaves the pixel.
struct FadedEight {
  __m256i fades;  // the fade in each pixel's low word
  __attribute__((target("avx2"))) __m256i operator()(__m256i s, __m256i d) const {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i a = by_255_wide(_mm256_mullo_epi16(_mm256_srli_epi32(s, 24), fades));
    const __m256i a16 = _mm256_or_si256(a, _mm256_slli_epi32(a, 16));
    const __m256i a_lo = _mm256_unpacklo_epi32(a16, a16), a_hi = _mm256_unpackhi_epi32(a16, a16);
    const __m256i low_bytes = _mm256_set1_epi16(255);
    const __m256i sp = _mm256_or_si256(s, _mm256_set1_epi32(static_cast<int>(0xff000000u)));
    const __m256i lo = _mm256_add_epi16(_mm256_mulhi_epu16(_mm256_unpacklo_epi8(zero, sp), a_lo),
                                        _mm256_mulhi_epu16(_mm256_unpacklo_epi8(zero, d), _mm256_xor_si256(a_lo, low_bytes)));
    const __m256i hi = _mm256_add_epi16(_mm256_mulhi_epu16(_mm256_unpackhi_epi8(zero, sp), a_hi),
                                        _mm256_mulhi_epu16(_mm256_unpackhi_epi8(zero, d), _mm256_xor_si256(a_hi, low_bytes)));
    return _mm256_blendv_epi8(_mm256_packus_epi16(lo, hi), d, _mm256_cmpeq_epi32(a, zero));
  }
};

// BlendRuns::blend_rows_modulated with AVX2: every run blended by `eight`, eight pixels at a
// time, the last eight of a run from the pixels as they were before any of it; a run shorter than
// eight as the eight from its start (or ending at the stretch's end), those outside it written
// back.
template <class Eight>
__attribute__((target("avx2"))) inline void modulated_rows_wide(const int* rows, const BlendRuns::Run* runs,
                                                                const std::uint32_t* pixels, int pitch, int first,
                                                                int count, int step, int from, int to,
                                                                std::uint32_t* target, std::ptrdiff_t target_pitch,
                                                                const std::uint32_t (&factors)[4], Eight eight) {
  const auto [alpha, red, green, blue] = factors;
  const bool eight_wide = to - from >= 8;
  for (int i = 0; i < count; ++i) {
    std::uint32_t* out_row = target + i * target_pitch;
    if (i + kAhead < count) fetch_row(out_row + kAhead * target_pitch, to - from);
    const int y = first + step * i;
    const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
    for (const BlendRuns::Run* run = runs + rows[y]; run != runs + rows[y + 1]; ++run) {
      const int a = std::max(run->start, from), b = std::min(run->end, to);
      if (a >= b) continue;
      const int n = b - a;
      std::uint32_t* out = out_row + (a - from);
      const std::uint32_t* source = row + a;
      if (n >= 8) {
        const __m256i last = eight(load_eight(source + n - 8), load_eight(out + n - 8));
        for (int k = 0; k < n - 8; k += 8) store_eight(out + k, eight(load_eight(source + k), load_eight(out + k)));
        store_eight(out + n - 8, last);
      } else if (eight_wide) {
        const int start = std::min(a, to - 8);
        std::uint32_t* at = out_row + (start - from);
        const __m256i d = load_eight(at);
        store_eight(at, _mm256_blendv_epi8(d, eight(load_eight(row + start), d), some_of_eight(a - start, b - start)));
      } else {
        blend_modulated_pixels(source, out, n, alpha, red, green, blue);
      }
    }
  }
}

__attribute__((target("avx2"))) void blend_rows_modulated_wide(const int* rows, const BlendRuns::Run* runs,
                                                               const std::uint32_t* pixels, int pitch, int first,
                                                               int count, int step, int from, int to,
                                                               std::uint32_t* target, std::ptrdiff_t target_pitch,
                                                               const std::uint32_t (&factors)[4]) {
  const auto [alpha, red, green, blue] = factors;
  if (red == 255 && green == 255 && blue == 255 && alpha < 255) {
    modulated_rows_wide(rows, runs, pixels, pitch, first, count, step, from, to, target, target_pitch, factors,
                        FadedEight{_mm256_set1_epi32(static_cast<int>(alpha))});
    return;
  }
  // The four channels' factors in 16 bits, for two pixels.
  const __m256i mod = _mm256_set_epi16(
      static_cast<short>(alpha), static_cast<short>(red), static_cast<short>(green), static_cast<short>(blue),
      static_cast<short>(alpha), static_cast<short>(red), static_cast<short>(green), static_cast<short>(blue),
      static_cast<short>(alpha), static_cast<short>(red), static_cast<short>(green), static_cast<short>(blue),
      static_cast<short>(alpha), static_cast<short>(red), static_cast<short>(green), static_cast<short>(blue));
  modulated_rows_wide(rows, runs, pixels, pitch, first, count, step, from, to, target, target_pitch, factors,
                      ModulatedEight{mod});
}
#endif

}  // namespace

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
      blend_runs_wide(runs_.data() + first, runs_.data() + last, row, from, to, target, premultiplied_.data(),
                      keeps_.data());
      return;
    }
#endif
    for (std::size_t i = first; i < last; ++i) {
      const Run& run = runs_[i];
      const int a = std::max(run.start, from), b = std::min(run.end, to);
      if (a >= b) continue;
      if (run.data == kOpaque) {
        std::copy(row + a, row + b, target + (a - from));
      } else {
        const std::size_t at = run.data + static_cast<std::size_t>(a - run.start);
        blend_premultiplied(premultiplied_.data() + at, keeps_.data() + at, target + (a - from), b - a);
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
    if (run.data == kOpaque) {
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

void BlendRuns::blend_rows(const std::uint32_t* pixels, int pitch, int first, int count, bool upwards, int from,
                           int to, std::uint32_t* target, std::ptrdiff_t target_pitch) const {
  from = std::max(from, 0);
  to = std::min(to, width_);
  const int step = upwards ? -1 : 1;
  const int last = first + step * (count - 1);
  if (from >= to || count <= 0 || std::min(first, last) < 0 || std::max(first, last) >= height_) return;
#ifdef FG_BLEND_WIDE
  if (kWide) {
    blend_rows_wide(rows_.data(), runs_.data(), premultiplied_.data(), keeps_.data(), pixels, pitch, first, count,
                    step, from, to, target, target_pitch);
    return;
  }
#endif
  for (int i = 0; i < count; ++i) {
    std::uint32_t* out = target + i * target_pitch;
    if (i + kAhead < count) fetch_row(out + kAhead * target_pitch, to - from);
    const int y = first + step * i;
    blend_row(pixels + static_cast<std::ptrdiff_t>(y) * pitch, y, from, to, out, false);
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

void BlendRuns::blend_rows_modulated(const std::uint32_t* pixels, int pitch, int first, int count, bool upwards,
                                     int from, int to, std::uint32_t* target, std::ptrdiff_t target_pitch,
                                     std::uint32_t alpha, std::uint32_t red, std::uint32_t green,
                                     std::uint32_t blue) const {
  from = std::max(from, 0);
  to = std::min(to, width_);
  const int step = upwards ? -1 : 1;
  const int last = first + step * (count - 1);
  if (from >= to || count <= 0 || std::min(first, last) < 0 || std::max(first, last) >= height_) return;
  const std::uint32_t factors[4] = {alpha & 255, red & 255, green & 255, blue & 255};
#ifdef FG_BLEND_WIDE
  if (kWide) {
    blend_rows_modulated_wide(rows_.data(), runs_.data(), pixels, pitch, first, count, step, from, to, target,
                              target_pitch, factors);
    return;
  }
#endif
  for (int i = 0; i < count; ++i) {
    const int y = first + step * i;
    const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
    for (auto r = static_cast<std::size_t>(rows_[static_cast<std::size_t>(y)]);
         r < static_cast<std::size_t>(rows_[static_cast<std::size_t>(y) + 1]); ++r) {
      const int a = std::max(runs_[r].start, from), b = std::min(runs_[r].end, to);
      if (a < b) {
        blend_modulated_pixels(row + a, target + i * target_pitch + (a - from), b - a, factors[0], factors[1],
                               factors[2], factors[3]);
      }
    }
  }
}

}  // namespace fg
