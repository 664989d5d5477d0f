// The seeded generator and the arithmetic from its bits to whole and real numbers.
#include "platform/random.hpp"

#include <cmath>

namespace fg {
namespace {

// Above 2^53 doubles no longer hold every whole number, so larger bounds are treated as 2^53.
constexpr double kMaxBound = 9007199254740992.0;

constexpr std::uint64_t splitmix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

constexpr std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// The high and low 64 bits of a 64 x 64 bit product, without compiler extensions.
constexpr void multiply_wide(std::uint64_t a, std::uint64_t b, std::uint64_t& high,
                             std::uint64_t& low) {
  const std::uint64_t a_lo = a & 0xFFFFFFFFu, a_hi = a >> 32;
  const std::uint64_t b_lo = b & 0xFFFFFFFFu, b_hi = b >> 32;
  const std::uint64_t lo_lo = a_lo * b_lo;
  const std::uint64_t hi_lo = a_hi * b_lo;
  const std::uint64_t lo_hi = a_lo * b_hi;
  const std::uint64_t hi_hi = a_hi * b_hi;
  const std::uint64_t middle = (lo_lo >> 32) + (hi_lo & 0xFFFFFFFFu) + lo_hi;
  high = hi_hi + (hi_lo >> 32) + (middle >> 32);
  low = (middle << 32) | (lo_lo & 0xFFFFFFFFu);
}
static_assert([] {
  std::uint64_t h = 0, l = 0;
  multiply_wide(~0ull, ~0ull, h, l);
  return h == ~0ull - 1 && l == 1;
}());

// An unbiased whole number in 0..range-1 (range >= 1): multiply-shift with rejection of the
// few low products that would favour some results.
std::uint64_t below(SeededRandom& source, std::uint64_t range) {
  std::uint64_t high = 0, low = 0;
  multiply_wide(source.next_u64(), range, high, low);
  if (low < range) {
    const std::uint64_t threshold = (0 - range) % range;
    while (low < threshold) multiply_wide(source.next_u64(), range, high, low);
  }
  return high;
}

// The bound of irandom: truncated toward zero, NaN as 0, limited to +-2^53.
double whole_bound(double n) {
  if (std::isnan(n)) return 0;
  return std::trunc(std::fmax(-kMaxBound, std::fmin(kMaxBound, n)));
}

// The largest double below `limit` toward zero, for clamping into a half-open range.
double just_inside(double limit) { return std::nextafter(limit, 0.0); }

}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) {
  for (std::uint64_t& word : s_) word = splitmix64(seed);
}

std::uint64_t SeededRandom::next_u64() {
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

double SeededRandom::irandom(double n) {
  const double bound = whole_bound(n);
  const auto magnitude = static_cast<std::uint64_t>(std::fabs(bound));
  const auto value = static_cast<double>(below(*this, magnitude + 1));
  return bound < 0 ? -value + 0.0 : value;
}

double SeededRandom::random(double n) {
  if (!std::isfinite(n) || n == 0) return 0;
  const double unit = static_cast<double>(next_u64() >> 11) * 0x1.0p-53;  // [0, 1)
  const double value = unit * n;
  // Rounding of the product can never reach n, but a wrong answer here would break every
  // caller's "below n" assumption, so it is made impossible.
  return std::fabs(value) >= std::fabs(n) ? just_inside(n) : value + 0.0;
}

double ScriptedRandom::irandom(double n) {
  if (queue_.empty()) return fallback_.irandom(n);
  const double value = queue_.front();
  queue_.pop_front();
  answered_.push_back(n);
  const double bound = whole_bound(n);
  const double whole = std::isnan(value) ? 0 : std::trunc(value);
  return std::fmin(std::fmax(whole, std::fmin(bound, 0.0)), std::fmax(bound, 0.0)) + 0.0;
}

double ScriptedRandom::random(double n) {
  if (queue_.empty()) return fallback_.random(n);
  const double value = queue_.front();
  queue_.pop_front();
  if (!std::isfinite(n) || n == 0 || std::isnan(value)) return 0;
  // Into [0, n), or (n, 0] for a negative n, as the seeded source answers.
  const double low = n > 0 ? 0.0 : just_inside(n);
  const double high = n > 0 ? just_inside(n) : 0.0;
  return std::fmin(std::fmax(value, low), high) + 0.0;
}

}  // namespace fg
