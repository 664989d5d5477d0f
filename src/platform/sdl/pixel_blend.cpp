// The renderer's blend of a picture with per-pixel alpha, done four or eight pixels at a time.
#include "platform/sdl/pixel_blend.hpp"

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
__attribute__((target("avx2"))) int blend_eight(const std::uint32_t* source, std::uint32_t* target, int count) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i opaque = _mm256_set1_epi32(255);
  const __m256i low_bytes = _mm256_set1_epi16(255);
  const __m256i alpha_lanes = _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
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
    out = _mm256_blendv_epi8(out, s, full);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + i), out);
  }
  return i;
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

void blend_faded_pixels(const std::uint32_t* source, std::uint32_t* target, int count, std::uint32_t fade) {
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

}  // namespace fg
