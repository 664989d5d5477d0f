// The making of a picture's run table: which stretches of each row are copied, which blended,
// and the blended ones' pixels premultiplied.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/sdl/pixel_blend.hpp"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace fg {

namespace {

// A run costs more than blending a few pixels that need none: clear stretches shorter than
// kClearGap inside a row's shape are blended (a clear pixel leaves the one under it), and opaque
// ones shorter than kLongOpaque too (an opaque pixel replaces it), unless a stretch makes up all
// of its stretch of the row. A run to blend is made at least kBlock pixels long where clear
// pixels around it allow. No two runs overlap.
constexpr int kClearGap = 16;
constexpr int kLongOpaque = 32;
constexpr int kBlock = 8;

std::uint32_t premultiply(std::uint32_t pixel) {
  const std::uint32_t a = pixel >> 24;
  if (a == 0 || a == 255) return a == 0 ? 0 : pixel;
  std::uint32_t out = (a * 255 >> 8) << 24;
  for (const int shift : {16, 8, 0}) out |= (((pixel >> shift) & 255) * a >> 8) << shift;
  return out;
}

std::uint16_t keep_of(std::uint32_t pixel) {
  const std::uint32_t a = pixel >> 24;
  return static_cast<std::uint16_t>(a == 0 ? 256 : 255 - a);
}

// `premultiply` and `keep_of` of `count` pixels, four at a time.
void premultiply_pixels(const std::uint32_t* pixels, int count, std::uint32_t* pre, std::uint16_t* keep) {
  int i = 0;
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi32(255);
  const __m128i alpha_lanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);  // the alpha is scaled by 255
  for (; i + 4 <= count; i += 4) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
    const __m128i a = _mm_srli_epi32(p, 24);
    const __m128i a16 = _mm_or_si128(a, _mm_slli_epi32(a, 16));  // in both halves of each pixel
    const __m128i lo =
        _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), _mm_or_si128(_mm_unpacklo_epi32(a16, a16), alpha_lanes)), 8);
    const __m128i hi =
        _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), _mm_or_si128(_mm_unpackhi_epi32(a16, a16), alpha_lanes)), 8);
    // A clear pixel comes out 0 by itself; an opaque one is kept as it is.
    const __m128i opaque = _mm_cmpeq_epi32(a, full);
    const __m128i out = _mm_or_si128(_mm_and_si128(opaque, p), _mm_andnot_si128(opaque, _mm_packus_epi16(lo, hi)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pre + i), out);
    // 255 - a, and one more where a is 0 (the comparison's -1 taken away).
    const __m128i k = _mm_sub_epi32(_mm_sub_epi32(full, a), _mm_cmpeq_epi32(a, zero));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(keep + i), _mm_packs_epi32(k, k));
  }
#endif
  for (; i < count; ++i) {
    pre[i] = premultiply(pixels[i]);
    keep[i] = keep_of(pixels[i]);
  }
}

// A row's pixels as two sets of bits, a bit a column (word w holds columns 64w to 64w + 63):
// which are clear and which opaque. Read sixteen pixels at a time.
class RowKinds {
 public:
  void read(const std::uint32_t* row, int width) {
    const auto words = static_cast<std::size_t>(width + 63) / 64;
    if (clear_.size() < words) {
      clear_.resize(words);
      opaque_.resize(words);
    }
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi8(-1);
    auto alphas = [&](int at) {
      return _mm_srli_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + at)), 24);
    };
#endif
    int x = 0;
    for (std::size_t w = 0; w < words; ++w) {
      std::uint64_t clear = 0, opaque = 0;
      int bit = 0;
#ifdef __SSE2__
      for (; bit < 64 && x + 16 <= width; bit += 16, x += 16) {
        // The sixteen alphas as bytes, in order.
        const __m128i a = _mm_packus_epi16(_mm_packs_epi32(alphas(x), alphas(x + 4)),
                                           _mm_packs_epi32(alphas(x + 8), alphas(x + 12)));
        clear |= static_cast<std::uint64_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(a, zero))) << bit;
        opaque |= static_cast<std::uint64_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(a, full))) << bit;
      }
#endif
      for (; bit < 64 && x < width; ++bit, ++x) {
        const std::uint32_t a = row[x] >> 24;
        clear |= static_cast<std::uint64_t>(a == 0) << bit;
        opaque |= static_cast<std::uint64_t>(a == 255) << bit;
      }
      clear_[w] = clear;
      opaque_[w] = opaque;
    }
  }
  // The first column in [at, end) that is clear (or not, or opaque, or not); `end` if none.
  int next_clear(int at, int end) const { return next(clear_, at, end, 0); }
  int next_shown(int at, int end) const { return next(clear_, at, end, ~std::uint64_t{0}); }
  int next_opaque(int at, int end) const { return next(opaque_, at, end, 0); }
  int next_not_opaque(int at, int end) const { return next(opaque_, at, end, ~std::uint64_t{0}); }

 private:
  // The first set bit of `bits` flipped by `flip`, from `at`, short of `end`.
  static int next(const std::vector<std::uint64_t>& bits, int at, int end, std::uint64_t flip) {
    if (at >= end) return end;
    auto w = static_cast<std::size_t>(at) / 64;
    std::uint64_t word = (bits[w] ^ flip) & (~std::uint64_t{0} << (at % 64));
    while (word == 0) {
      if (static_cast<int>(++w * 64) >= end) return end;
      word = bits[w] ^ flip;
    }
    return std::min(end, static_cast<int>(w * 64) + __builtin_ctzll(word));
  }
  std::vector<std::uint64_t> clear_, opaque_;
};

}  // namespace

BlendRuns::BlendRuns(const std::uint32_t* pixels, int width, int height, int pitch, PicturePool* pool)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), premultiplied_(0, pool), keeps_(0, pool) {
  rows_.reserve(static_cast<std::size_t>(height_) + 1);
  RowKinds kinds;
  std::size_t blended = 0;  // pixels in the runs to blend so far
  for (int y = 0; y < height_; ++y) {
    rows_.push_back(static_cast<int>(runs_.size()));
    const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
    kinds.read(row, width_);
    // Columns [a, b) of the stretch [x, end) blended. Shorter than a block, a run at the end of
    // its stretch grows to the right, one at its start to the left, over clear pixels that no
    // other run covers (beyond a stretch lie kClearGap clear pixels or the row's end, and two
    // runs grow by less than a block each): they blend as they are left, faded or not.
    auto blend = [&](int a, int b, int x, int end) {
      if (b - a < kBlock) {
        if (b == end && a + kBlock <= width_) {
          b = a + kBlock;
        } else if (a == x && b - kBlock >= 0) {
          a = b - kBlock;
        }
      }
      runs_.push_back({a, b, static_cast<std::uint32_t>(blended)});
      blended += static_cast<std::size_t>(b - a);
    };
    for (int x = kinds.next_shown(0, width_); x < width_; x = kinds.next_shown(x, width_)) {
      // A stretch of the row's shape, [x, end): it ends before kClearGap clear pixels, or at
      // the row's end.
      int end = x;
      for (int at = x; at < width_;) {
        end = kinds.next_clear(at, width_);
        const int gap = kinds.next_shown(end, width_);
        if (gap - end >= kClearGap || gap == width_) break;
        at = gap;
      }
      // Its long opaque runs copied, the rest blended.
      int from = x;  // where what is left to blend begins
      for (int at = kinds.next_opaque(x, end); at < end; at = kinds.next_opaque(at, end)) {
        const int stop = kinds.next_not_opaque(at, end);
        if (stop - at >= kLongOpaque || (at == x && stop == end)) {
          if (from < at) blend(from, at, x, end);
          runs_.push_back({at, stop, kOpaque});
          from = stop;
        }
        at = stop;
      }
      if (from < end) blend(from, end, x, end);
      x = end;
    }
  }
  rows_.push_back(static_cast<int>(runs_.size()));
  // The runs to blend, premultiplied, made in one go once their total is known (grown run by
  // run, the copies of the growing tables cost as much as the premultiplying).
  premultiplied_.reset(blended);
  keeps_.reset(blended);
  for (int y = 0; y < height_; ++y) {
    const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
    for (auto r = static_cast<std::size_t>(rows_[static_cast<std::size_t>(y)]);
         r < static_cast<std::size_t>(rows_[static_cast<std::size_t>(y) + 1]); ++r) {
      const Run& run = runs_[r];
      if (run.data != kOpaque) {
        premultiply_pixels(row + run.start, run.end - run.start, premultiplied_.data() + run.data, keeps_.data() + run.data);
      }
    }
  }
}

}  // namespace fg
