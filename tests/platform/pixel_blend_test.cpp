// A picture's run table must blend any window of any row, forwards or mirrored, exactly as the
// plain blend of every pixel does.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/sdl/pixel_blend.hpp"

namespace fg {
namespace {

// SDL's own blit of the row `source` over the first pixels of `target`, modulated as given.
bool sdl_blit(std::vector<std::uint32_t> source, std::vector<std::uint32_t>& target, SDL_BlendMode mode, Uint8 alpha,
              Uint8 red = 255, Uint8 green = 255, Uint8 blue = 255) {
  const int count = static_cast<int>(source.size());
  SDL_Surface* from =
      SDL_CreateRGBSurfaceWithFormatFrom(source.data(), count, 1, 32, count * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* to =
      SDL_CreateRGBSurfaceWithFormatFrom(target.data(), count, 1, 32, count * 4, SDL_PIXELFORMAT_ARGB8888);
  bool done = from != nullptr && to != nullptr;
  if (done) {
    SDL_SetSurfaceBlendMode(from, mode);
    SDL_SetSurfaceColorMod(from, red, green, blue);
    SDL_SetSurfaceAlphaMod(from, alpha);
    done = SDL_BlitSurface(from, nullptr, to, nullptr) == 0;
  }
  SDL_FreeSurface(from);
  SDL_FreeSurface(to);
  return done;
}

// Rows made of stretches of clear, opaque and soft pixels of random lengths (many shorter than a
// run), and rows wholly of one kind, some narrower than a run.
std::vector<std::uint32_t> picture(std::mt19937& random, int w, int h) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y) {
    const int whole = static_cast<int>(random() % 6);  // 0 to 2: one kind across the row
    for (int x = 0; x < w;) {
      const int kind = whole < 3 ? whole : static_cast<int>(random() % 3);
      const int length = whole < 3 ? w : 1 + static_cast<int>(random() % (random() % 2 == 0 ? 4 : 30));
      for (int i = 0; i < length && x < w; ++i, ++x) {
        const std::uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : 1 + random() % 254;
        pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
            alpha << 24 | (random() & 0xffffffu);
      }
    }
  }
  return pixels;
}

// A block of a w x h picture's rows to lay: columns [from, to) (all of them when `whole`), and
// `count` rows from row `first`, downwards or upwards.
struct Block {
  int from, to, count, first;
};
Block random_block(std::mt19937& random, int w, int h, bool whole, bool upwards) {
  int from = static_cast<int>(random() % static_cast<unsigned>(w + 1));
  int to = static_cast<int>(random() % static_cast<unsigned>(w + 1));
  if (whole) from = 0, to = w;
  if (from > to) std::swap(from, to);
  const int count = 1 + static_cast<int>(random() % static_cast<unsigned>(h));
  const int lowest = upwards ? count - 1 : 0, highest = upwards ? h - 1 : h - count;
  return Block{from, to, count, lowest + static_cast<int>(random() % static_cast<unsigned>(highest - lowest + 1))};
}

TEST(BlendRuns, AnyWindowOfAnyRowBlendsAsEveryPixelDoes) {
  std::mt19937 random(3);
  for (const auto& [w, h] : {std::pair{1, 1}, {5, 3}, {8, 2}, {61, 37}, {200, 9}, {700, 4}}) {
    const std::vector<std::uint32_t> pixels = picture(random, w, h);
    const BlendRuns runs(pixels.data(), w, h, w);
    for (int trial = 0; trial < 40; ++trial) {
      const int y = static_cast<int>(random() % static_cast<unsigned>(h));
      int from = static_cast<int>(random() % static_cast<unsigned>(w + 1));
      int to = static_cast<int>(random() % static_cast<unsigned>(w + 1));
      if (trial == 0) from = 0, to = w;
      if (from > to) std::swap(from, to);
      const bool mirrored = trial % 2 == 1;
      std::vector<std::uint32_t> under(static_cast<std::size_t>(w));
      for (auto& px : under) px = static_cast<std::uint32_t>(random());
      const std::uint32_t* row = pixels.data() + static_cast<std::ptrdiff_t>(y) * w;
      // Target column t shows source column t, or w - 1 - t mirrored.
      std::vector<std::uint32_t> source(static_cast<std::size_t>(to - from));
      for (int t = from; t < to; ++t) source[static_cast<std::size_t>(t - from)] = row[mirrored ? w - 1 - t : t];
      std::vector<std::uint32_t> expected(under.begin() + from, under.begin() + to);
      blend_pixels(source.data(), expected.data(), to - from);
      std::vector<std::uint32_t> got(under.begin() + from, under.begin() + to);
      runs.blend_row(row, y, from, to, got.data(), mirrored);
      EXPECT_EQ(got, expected) << w << "x" << h << " row " << y << " [" << from << ", " << to << ")"
                               << (mirrored ? " mirrored" : "");
    }
  }
}

// A block of rows, downwards or upwards, cut on either side, lands as each of its rows laid one
// by one does, and touches no pixel outside the block.
TEST(BlendRuns, ABlockOfRowsBlendsAsItsRowsDoOneByOne) {
  std::mt19937 random(5);
  for (const auto& [w, h] : {std::pair{1, 1}, {7, 5}, {64, 48}, {66, 42}, {300, 20}}) {
    const std::vector<std::uint32_t> pixels = picture(random, w, h);
    const BlendRuns runs(pixels.data(), w, h, w);
    constexpr int kPitch = 320;  // target pixels a row, wider than any picture here
    for (int trial = 0; trial < 30; ++trial) {
      const bool upwards = trial % 2 == 1;
      const auto [from, to, count, first] = random_block(random, w, h, trial < 2, upwards);
      std::vector<std::uint32_t> expected(static_cast<std::size_t>(kPitch) * static_cast<std::size_t>(count + 2));
      for (auto& px : expected) px = static_cast<std::uint32_t>(random());
      std::vector<std::uint32_t> got = expected;
      const std::ptrdiff_t at = kPitch + 3;  // a row and three pixels in
      for (int i = 0; i < count; ++i) {
        const int y = upwards ? first - i : first + i;
        runs.blend_row(pixels.data() + static_cast<std::ptrdiff_t>(y) * w, y, from, to,
                       expected.data() + at + static_cast<std::ptrdiff_t>(i) * kPitch, false);
      }
      runs.blend_rows(pixels.data(), w, first, count, upwards, from, to, got.data() + at, kPitch);
      ASSERT_EQ(got, expected) << w << "x" << h << " rows from " << first << (upwards ? " up" : " down") << ", "
                               << count << " of them, [" << from << ", " << to << ")";
    }
  }
}

// Rows shaped as the game's pictures and texts are: soft edges a few pixels wide beside long
// opaque stretches, small specks, clear gaps just under and over what a run skips, at either end
// of the row. Laid plain or faded, every window comes out as the blend of every pixel.
// The canvas makes its run tables in its pictures' pool, whose blocks come back holding what
// was there before: a table made there blends as one made on the heap.
TEST(BlendRuns, ATableMadeInAUsedPoolBlendsAsOneOnTheHeap) {
  std::mt19937 random(21);
  PicturePool pool;
  for (int trial = 0; trial < 20; ++trial) {
    const int w = 1 + static_cast<int>(random() % 90), h = 1 + static_cast<int>(random() % 12);
    const std::vector<std::uint32_t> pixels = picture(random, w, h);
    {
      // Blocks of every size such a table asks for, left dirty and given back.
      std::vector<PoolArray<std::uint32_t>> dirty;
      for (std::size_t n = 16; n <= 4096; n *= 2) {
        dirty.emplace_back(n, &pool);
        std::fill_n(dirty.back().data(), n, 0x5a5a5a5au);
      }
    }
    const BlendRuns pooled(pixels.data(), w, h, w, &pool), heap(pixels.data(), w, h, w);
    std::vector<std::uint32_t> under(pixels.size());
    for (auto& px : under) px = static_cast<std::uint32_t>(random());
    std::vector<std::uint32_t> expected = under, got = under;
    heap.blend_rows(pixels.data(), w, 0, h, false, 0, w, expected.data(), w);
    pooled.blend_rows(pixels.data(), w, 0, h, false, 0, w, got.data(), w);
    EXPECT_EQ(got, expected) << w << " x " << h;
  }
}

TEST(BlendRuns, ShapedRowsBlendAsEveryPixelDoes) {
  enum Kind { clear, opaque, soft };
  using Row = std::vector<std::pair<Kind, int>>;  // stretches of a kind, left to right
  const std::vector<Row> rows = {
      {{soft, 3}, {opaque, 40}, {soft, 2}},
      {{clear, 5}, {soft, 1}, {clear, 20}, {soft, 3}, {opaque, 33}},
      {{opaque, 40}, {soft, 7}},
      {{soft, 7}, {opaque, 32}, {soft, 7}, {opaque, 32}, {soft, 1}},
      {{clear, 2}, {soft, 2}, {clear, 15}, {soft, 2}, {clear, 16}, {soft, 2}, {clear, 17}, {soft, 1}, {clear, 3}},
      {{opaque, 31}, {clear, 9}, {opaque, 64}},
      {{clear, 60}, {soft, 4}},
      {{soft, 4}, {clear, 60}},
      {{soft, 1}},
      {{opaque, 3}, {clear, 30}, {soft, 5}, {opaque, 2}, {soft, 5}},
  };
  std::mt19937 random(9);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    std::vector<std::uint32_t> row;
    for (const auto& [kind, length] : rows[r]) {
      for (int i = 0; i < length; ++i) {
        const std::uint32_t alpha = kind == clear ? 0 : kind == opaque ? 255 : 1 + random() % 254;
        row.push_back(alpha << 24 | (random() & 0xffffffu));
      }
    }
    const int w = static_cast<int>(row.size());
    const BlendRuns runs(row.data(), w, 1, w);
    for (int trial = 0; trial < 30; ++trial) {
      int from = trial == 0 ? 0 : static_cast<int>(random() % static_cast<unsigned>(w + 1));
      int to = trial == 0 ? w : static_cast<int>(random() % static_cast<unsigned>(w + 1));
      if (from > to) std::swap(from, to);
      std::vector<std::uint32_t> under(static_cast<std::size_t>(to - from));
      for (auto& px : under) px = static_cast<std::uint32_t>(random());
      std::vector<std::uint32_t> expected = under, got = under;
      blend_pixels(row.data() + from, expected.data(), to - from);
      runs.blend_row(row.data(), 0, from, to, got.data(), false);
      EXPECT_EQ(got, expected) << "row " << r << " [" << from << ", " << to << ")";
      const std::uint32_t fade = 1 + static_cast<std::uint32_t>(random() % 254);
      expected = under;
      got = under;
      blend_faded_pixels(row.data() + from, expected.data(), to - from, fade);
      runs.blend_rows_faded(row.data(), w, 0, 1, from, to, got.data(), w, fade);
      EXPECT_EQ(got, expected) << "row " << r << " [" << from << ", " << to << ") fade " << fade;
    }
  }
}

// A table reads a row's pixels many at a time and finds its stretches by whole words of
// columns: a speck, a clear gap just under, at and over what a run skips, an opaque stretch just
// under, at and over what is copied, each starting on either side of the columns where those
// reads and words begin, in rows read from a picture with a wider pitch. Laid plain, mirrored
// or faded, each row comes out as the blend of every pixel.
TEST(BlendRuns, StretchesAcrossTheTablesReadsBlendAsEveryPixelDoes) {
  enum Kind { clear, opaque, soft };
  struct Feature {
    Kind around, kind;
    int length;
  };
  const Feature features[] = {{clear, soft, 1},   {soft, clear, 15},   {soft, clear, 16},  {soft, clear, 17},
                              {soft, opaque, 31}, {soft, opaque, 32},  {soft, opaque, 33}, {clear, opaque, 31},
                              {clear, opaque, 40}, {clear, soft, 9}};
  std::mt19937 random(13);
  auto pixel = [&](Kind kind) {
    const std::uint32_t alpha = kind == clear ? 0 : kind == opaque ? 255 : 1 + random() % 254;
    return alpha << 24 | (random() & 0xffffffu);
  };
  for (const int width : {65, 129, 200}) {
    const int pitch = width + 3;
    for (const Feature& f : features) {
      for (int start : {0, 1, 15, 16, 17, 31, 48, 63, 64, 65, 127, 128, 129, 160, 185, -1}) {
        if (start < 0) start = width - 1;  // the last column, alone in its word when the width is 65 or 129
        if (start >= width) continue;
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(pitch) * 2, 0xdeadbeefu);  // row 1 is the row
        for (int x = 0; x < width; ++x) {
          pixels[static_cast<std::size_t>(pitch + x)] = pixel(x >= start && x < start + f.length ? f.kind : f.around);
        }
        const BlendRuns runs(pixels.data(), width, 2, pitch);
        const std::uint32_t* row = pixels.data() + pitch;
        std::vector<std::uint32_t> under(static_cast<std::size_t>(width));
        for (auto& px : under) px = static_cast<std::uint32_t>(random());
        const auto what = [&] {
          return testing::Message() << width << " wide, " << f.length << " of kind " << f.kind << " from " << start;
        };
        std::vector<std::uint32_t> expected = under, got = under;
        blend_pixels(row, expected.data(), width);
        runs.blend_row(row, 1, 0, width, got.data(), false);
        EXPECT_EQ(got, expected) << what();
        const std::vector<std::uint32_t> reversed(std::make_reverse_iterator(row + width),
                                                  std::make_reverse_iterator(row));
        expected = under, got = under;
        blend_pixels(reversed.data(), expected.data(), width);
        runs.blend_row(row, 1, 0, width, got.data(), true);
        EXPECT_EQ(got, expected) << what() << ", mirrored";
        expected = under, got = under;
        blend_faded_pixels(row, expected.data(), width, 77);
        runs.blend_rows_faded(pixels.data(), pitch, 1, 1, 0, width, got.data(), width, 77);
        EXPECT_EQ(got, expected) << what() << ", faded";
      }
    }
  }
}

// The premultiplied pixels a table keeps: every alpha with every value of every channel, laid
// over pixels of every kind, come out as the plain blend.
TEST(BlendRuns, EveryAlphaWithEveryChannelsValueBlendsAsThePlainBlend) {
  constexpr int kSide = 256;
  std::vector<std::uint32_t> pixels(kSide * kSide);
  for (std::uint32_t y = 0; y < kSide; ++y) {
    for (std::uint32_t x = 0; x < kSide; ++x) {
      pixels[y * kSide + x] = x << 24 | y << 16 | (255 - y) << 8 | ((y * 7 + x) & 255);
    }
  }
  const BlendRuns runs(pixels.data(), kSide, kSide, kSide);
  std::mt19937 random(17);
  std::vector<std::uint32_t> expected(pixels.size());
  for (auto& px : expected) px = static_cast<std::uint32_t>(random());
  std::vector<std::uint32_t> got = expected;
  blend_pixels(pixels.data(), expected.data(), kSide * kSide);
  runs.blend_rows(pixels.data(), kSide, 0, kSide, false, 0, kSide, got.data(), kSide);
  for (std::size_t i = 0; i < got.size(); ++i) {
    ASSERT_EQ(got[i], expected[i]) << "alpha " << i % kSide << ", row " << i / kSide;
  }
}

// Tinted and faded copies are made once with the modulation SDL applies as it copies: every
// value of every channel under every modulation of that channel.
TEST(ModulatePixels, MatchesSdlsOwnColourAndAlphaModulation) {
  constexpr int kCount = 256;
  std::vector<std::uint32_t> pixels(kCount);
  for (std::uint32_t i = 0; i < kCount; ++i) {
    pixels[i] = i << 24 | (255 - i) << 16 | (i * 7 & 255) << 8 | (i * 13 & 255);
  }
  for (std::uint32_t m = 0; m < 256; ++m) {
    // Each channel meets every modulation once over the loop (7 and 13 are odd).
    const auto alpha = static_cast<Uint8>(m), red = static_cast<Uint8>(255 - m);
    const auto green = static_cast<Uint8>(m * 7), blue = static_cast<Uint8>(m * 13);
    std::vector<std::uint32_t> by_sdl(kCount, 0);
    ASSERT_TRUE(sdl_blit(pixels, by_sdl, SDL_BLENDMODE_NONE, alpha, red, green, blue));
    std::vector<std::uint32_t> ours = pixels;
    modulate_pixels(ours.data(), ours.size(), alpha, red, green, blue);
    ASSERT_EQ(ours, by_sdl) << "modulation " << m;
    // Any stretch, of any length and start (the pixels are taken a few at a time).
    for (std::size_t start : {0u, 1u, 3u}) {
      for (std::size_t count : {0u, 1u, 2u, 3u, 5u, 7u, 9u, 250u}) {
        std::vector<std::uint32_t> part = pixels;
        modulate_pixels(part.data() + start, count, alpha, red, green, blue);
        for (std::size_t i = 0; i < part.size(); ++i) {
          ASSERT_EQ(part[i], i >= start && i < start + count ? by_sdl[i] : pixels[i])
              << "modulation " << m << ", pixel " << i << " of " << start << " + " << count;
        }
      }
    }
  }
}

// A faded text is blended by the arithmetic of SDL's own faded blit: every stretch length from
// none to several blocks, every fade, pixels of every kind, and nothing past the stretch touched.
TEST(FadedBlend, MatchesSdlsFadedBlitForEveryLengthAndFade) {
  std::mt19937 random(11);
  constexpr int kLongest = 41, kGuard = 9;
  for (int count = 0; count <= kLongest; ++count) {
    const std::vector<std::uint32_t> pixels = picture(random, std::max(count, 1), 1);
    std::vector<std::uint32_t> under(static_cast<std::size_t>(count + kGuard));
    for (auto& px : under) px = static_cast<std::uint32_t>(random());
    for (std::uint32_t fade = 1; fade < 255; ++fade) {
      const std::vector<std::uint32_t> source(pixels.begin(), pixels.begin() + count);
      std::vector<std::uint32_t> by_sdl = under;
      if (count > 0) {
        ASSERT_TRUE(sdl_blit(source, by_sdl, SDL_BLENDMODE_BLEND, static_cast<Uint8>(fade)));
      }
      std::vector<std::uint32_t> ours = under;
      blend_faded_pixels(source.data(), ours.data(), count, fade);
      ASSERT_EQ(ours, by_sdl) << count << " pixels faded by " << fade;
    }
  }
}

// Faded through its run table, any window of any rows comes out as the faded blend of every
// pixel of it, row by row, into a target with rows of its own length.
TEST(BlendRuns, AnyWindowOfAnyRowsFadesAsEveryPixelDoes) {
  std::mt19937 random(5);
  for (const auto& [w, h] : {std::pair{1, 1}, {5, 3}, {8, 2}, {61, 37}, {200, 9}}) {
    const std::vector<std::uint32_t> pixels = picture(random, w, h);
    const BlendRuns runs(pixels.data(), w, h, w);
    for (int trial = 0; trial < 40; ++trial) {
      const int first = trial == 0 ? 0 : static_cast<int>(random() % static_cast<unsigned>(h));
      const int count = trial == 0 ? h : 1 + static_cast<int>(random() % static_cast<unsigned>(h - first));
      int from = static_cast<int>(random() % static_cast<unsigned>(w + 1));
      int to = static_cast<int>(random() % static_cast<unsigned>(w + 1));
      if (trial == 0) from = 0, to = w;
      if (from > to) std::swap(from, to);
      const std::uint32_t fade = 1 + static_cast<std::uint32_t>(random() % 254);
      const int pitch = to - from + 3;
      std::vector<std::uint32_t> under(static_cast<std::size_t>(pitch * h));
      for (auto& px : under) px = static_cast<std::uint32_t>(random());
      std::vector<std::uint32_t> expected = under, got = under;
      for (int i = 0; i < count; ++i) {
        blend_faded_pixels(pixels.data() + static_cast<std::ptrdiff_t>(first + i) * w + from,
                           expected.data() + static_cast<std::ptrdiff_t>(i) * pitch, to - from, fade);
      }
      runs.blend_rows_faded(pixels.data(), w, first, count, from, to, got.data(), pitch, fade);
      EXPECT_EQ(got, expected) << w << "x" << h << " rows " << first << " + " << count << " [" << from << ", " << to
                               << ") fade " << fade;
    }
  }
}

// Tinted or faded without a tinted copy made, any window of any rows, downwards or upwards,
// comes out as the plain blend of the copy that modulation would make, row by row, and touches
// nothing outside the window.
TEST(BlendRuns, AnyWindowOfAnyRowsModulatedBlendsAsATintedCopyDoes) {
  struct Modulation {
    std::uint32_t alpha, red, green, blue;
  };
  // Faded only (as a caption fades, which has a way of its own), tinted only, both, faded to
  // nothing, and neither.
  constexpr Modulation kModulations[] = {{128, 255, 255, 255}, {1, 255, 255, 255},  {254, 255, 255, 255},
                                         {77, 255, 255, 255},  {255, 0, 0, 255},    {255, 64, 160, 32},
                                         {200, 255, 0, 128},   {254, 255, 255, 254}, {0, 255, 255, 255},
                                         {255, 255, 255, 255}};
  std::mt19937 random(7);
  for (const auto& [w, h] : {std::pair{1, 1}, {5, 3}, {8, 2}, {13, 4}, {61, 37}, {352, 6}}) {
    std::vector<std::uint32_t> pixels = picture(random, w, h);
    const BlendRuns runs(pixels.data(), w, h, w);
    for (const Modulation& m : kModulations) {
      std::vector<std::uint32_t> tinted = pixels;
      modulate_pixels(tinted.data(), tinted.size(), m.alpha, m.red, m.green, m.blue);
      for (int trial = 0; trial < 24; ++trial) {
        const bool upwards = trial % 2 == 1;
        const auto [from, to, count, first] = random_block(random, w, h, trial < 2, upwards);
        const int pitch = w + 5;
        std::vector<std::uint32_t> expected(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(count + 2));
        for (auto& px : expected) px = static_cast<std::uint32_t>(random());
        std::vector<std::uint32_t> got = expected;
        const std::ptrdiff_t at = pitch + 2;
        for (int i = 0; i < count; ++i) {
          const int y = upwards ? first - i : first + i;
          blend_pixels(tinted.data() + static_cast<std::ptrdiff_t>(y) * w + from,
                       expected.data() + at + static_cast<std::ptrdiff_t>(i) * pitch, to - from);
        }
        runs.blend_rows_modulated(pixels.data(), w, first, count, upwards, from, to, got.data() + at, pitch, m.alpha,
                                  m.red, m.green, m.blue);
        ASSERT_EQ(got, expected) << w << "x" << h << " rows from " << first << (upwards ? " up" : " down") << ", "
                                 << count << " of them, [" << from << ", " << to << "), modulated " << m.alpha << " "
                                 << m.red << " " << m.green << " " << m.blue;
      }
    }
  }
}

}  // namespace
}  // namespace fg
