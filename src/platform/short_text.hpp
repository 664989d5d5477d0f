// Equality of the short names a save burst compares for every key (keys, sections, files),
// inline: a call into memcmp per name was most of a key's cost, and a burst made every few
// frames finds the library's code and its call tables out of the caches.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace fg {

namespace short_text_detail {
template <class Word>
Word load(const char* at) {
  Word w;
  std::memcpy(&w, at, sizeof w);
  return w;
}
}  // namespace short_text_detail

// Texts of up to this many bytes are compared by a few overlapping loads.
inline constexpr std::size_t kShortText = 24;

// The `n` bytes at `a` and `b` are alike, for n of at most kShortText; every load stays inside
// both texts.
[[gnu::always_inline]] inline bool same_short_text(const char* a, const char* b, std::size_t n) {
  using short_text_detail::load;
  if (n >= 8) {
    const auto x = load<std::uint64_t>(a) ^ load<std::uint64_t>(b);
    const auto y = load<std::uint64_t>(a + n - 8) ^ load<std::uint64_t>(b + n - 8);
    const auto z = n > 16 ? load<std::uint64_t>(a + 8) ^ load<std::uint64_t>(b + 8) : 0;
    return (x | y | z) == 0;
  }
  if (n >= 4) {
    return ((load<std::uint32_t>(a) ^ load<std::uint32_t>(b)) |
            (load<std::uint32_t>(a + n - 4) ^ load<std::uint32_t>(b + n - 4))) == 0;
  }
  std::uint32_t d = 0;
  for (std::size_t i = 0; i < n; ++i) d |= static_cast<unsigned char>(a[i] ^ b[i]);
  return d == 0;
}

[[gnu::always_inline]] inline bool same_text(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  return a.size() <= kShortText ? same_short_text(a.data(), b.data(), a.size()) : a == b;
}

}  // namespace fg
