// The canvas's own fill of plain-coloured triangles against the software renderer's, on two
// surfaces drawn alike, with its memory of shapes already traced.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <random>
#include <utility>
#include <vector>

#include "platform/sdl/exact_fill.hpp"

namespace fg {
namespace {

struct Surfaces {
  Surfaces() {
    for (SDL_Surface*& s : {std::ref(plain), std::ref(fast)}) {
      s = SDL_CreateRGBSurfaceWithFormat(0, 320, 200, 32, SDL_PIXELFORMAT_ARGB8888);
    }
    renderer = plain != nullptr ? SDL_CreateSoftwareRenderer(plain) : nullptr;
    fallback = fast != nullptr ? SDL_CreateSoftwareRenderer(fast) : nullptr;
    if (renderer == nullptr || fallback == nullptr) return;
    for (SDL_Renderer* r : {renderer, fallback}) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    // Stripes of several colours and alphas, so that blending shows.
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 320; ++x) {
        const auto px = static_cast<std::uint32_t>((x * 7 + y * 3) % 256) << 24 | static_cast<std::uint32_t>(x) << 16 |
                        static_cast<std::uint32_t>(y) << 8 | 90u;
        for (SDL_Surface* s : {plain, fast}) {
          static_cast<std::uint32_t*>(s->pixels)[static_cast<std::size_t>(y) * (s->pitch / 4) + x] = px;
        }
      }
    }
    exact = std::make_unique<ExactFill>(fast);
  }
  ~Surfaces() {
    exact.reset();
    for (SDL_Renderer* r : {renderer, fallback}) {
      if (r != nullptr) SDL_DestroyRenderer(r);
    }
    for (SDL_Surface* s : {plain, fast}) {
      if (s != nullptr) SDL_FreeSurface(s);
    }
  }
  bool ok() const { return exact != nullptr; }

  // A triangle through both, the fast one from `exact`; false when it declined.
  bool triangle(const std::vector<SDL_FPoint>& corners, SDL_Color colour) {
    std::vector<SDL_Vertex> v;
    for (const SDL_FPoint& p : corners) v.push_back(SDL_Vertex{p, colour, SDL_FPoint{0, 0}});
    const int indices[3] = {0, 1, 2};
    SDL_RenderGeometry(renderer, nullptr, v.data(), 3, indices, 3);
    SDL_RenderFlush(renderer);
    return exact->fill(v.data(), 3, indices, 3, colour);
  }

  // A shape through both, the fast one from `exact` or, where it declines, from a renderer of
  // its own as the canvas does; whether `exact` drew it.
  bool shape(const std::vector<SDL_Vertex>& v, const std::vector<int>& indices, ExactFill::Layout layout) {
    const auto vertices = static_cast<int>(v.size()), count = static_cast<int>(indices.size());
    SDL_RenderGeometry(renderer, nullptr, v.data(), vertices, indices.data(), count);
    SDL_RenderFlush(renderer);
    if (exact->fill(v.data(), vertices, indices.data(), count, v[0].color, layout)) return true;
    SDL_RenderGeometry(fallback, nullptr, v.data(), vertices, indices.data(), count);
    SDL_RenderFlush(fallback);
    return false;
  }

  long differing() const {
    long count = 0;
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 320; ++x) {
        const std::size_t i = static_cast<std::size_t>(y) * (plain->pitch / 4) + x;
        count += static_cast<const std::uint32_t*>(plain->pixels)[i] != static_cast<const std::uint32_t*>(fast->pixels)[i];
      }
    }
    return count;
  }

  SDL_Surface* plain = nullptr;
  SDL_Surface* fast = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Renderer* fallback = nullptr;  // draws on `fast` what `exact` declines
  std::unique_ptr<ExactFill> exact;
};

// Triangle k of a family whose outlines (corners less the first, in whole pixels) all differ,
// placed at `x`, `y` plus a fraction of a pixel.
std::vector<SDL_FPoint> shape(int k, float x, float y, float fraction) {
  const float ax = static_cast<float>(1 + k % 16), ay = static_cast<float>(k / 16 % 16);
  const float bx = -static_cast<float>(k / 256 % 16), by = static_cast<float>(1 + k / 4096);
  return {{x + fraction, y + fraction}, {x + ax + fraction, y + ay + fraction}, {x + bx + fraction, y + by + fraction}};
}

TEST(ExactFill, AShapeDrawnAgainComesFromMemoryAndTheMemoryStaysBounded) {
  Surfaces s;
  ASSERT_TRUE(s.ok());
  std::mt19937 r(3);
  auto colour = [&r] {
    return SDL_Color{static_cast<Uint8>(r()), static_cast<Uint8>(r()), static_cast<Uint8>(r()),
                     static_cast<Uint8>(r() % 3 == 0 ? 255 : 1 + r() % 255)};
  };
  // Away from the left and top edges, where vertices are truncated towards zero (a shape across
  // them is not the same shape moved), some reaching past the others.
  auto place = [&r](int range) { return static_cast<float>(16 + r() % static_cast<unsigned>(range)); };
  // New shapes, then the same ones elsewhere (whole pixels away, another fraction).
  for (int k = 0; k < 400; ++k) s.triangle(shape(k, place(340), place(220), 0.25f), colour());
  EXPECT_EQ(s.exact->found(), 0);
  for (int k = 0; k < 400; ++k) s.triangle(shape(k, place(340), place(220), 0.75f), colour());
  EXPECT_EQ(s.exact->found(), 400);
  EXPECT_EQ(s.differing(), 0);
  // Three times as many new shapes as the memory holds: it is let go and fills again.
  const int many = 3 * static_cast<int>(ExactFill::kMaxShapes);
  for (int k = 0; k < many; ++k) s.triangle(shape(k, place(340), place(220), 0.5f), colour());
  EXPECT_LE(s.exact->remembered(), ExactFill::kMaxShapes);
  EXPECT_GT(s.exact->remembered(), 0u);
  const long before = s.exact->found();
  for (int k = many - 100; k < many; ++k) s.triangle(shape(k, place(340), place(220), 0.1f), colour());
  EXPECT_EQ(s.exact->found(), before + 100);
  EXPECT_EQ(s.differing(), 0);
}

// A disc as the canvas draws one: its centre, then its rim, as many points as the canvas takes
// for its radius; and a ring one pixel wide round that radius, as quads.
int segments(float radius) { return std::clamp(static_cast<int>(radius * 0.8f) + 8, 12, 72); }
std::vector<SDL_Vertex> disc(float x, float y, float radius, SDL_Color colour) {
  const int n = segments(radius);
  std::vector<SDL_Vertex> v{SDL_Vertex{{x, y}, colour, {0, 0}}};
  for (int i = 0; i < n; ++i) {
    const double a = 2 * std::numbers::pi * i / n;
    v.push_back(SDL_Vertex{{x + radius * static_cast<float>(std::cos(a)), y + radius * static_cast<float>(std::sin(a))},
                           colour, {0, 0}});
  }
  return v;
}
std::vector<int> fan(int rim) {
  std::vector<int> indices;
  for (int i = 0; i < rim; ++i) indices.insert(indices.end(), {0, 1 + i, i + 1 < rim ? 2 + i : 1});
  return indices;
}
std::vector<SDL_Vertex> ring(float x, float y, float radius, SDL_Color colour) {
  const int n = segments(radius);
  std::vector<SDL_Vertex> v;
  auto at = [&](int i, float r) {
    const double a = 2 * std::numbers::pi * i / n;
    return SDL_Vertex{{x + r * static_cast<float>(std::cos(a)), y + r * static_cast<float>(std::sin(a))}, colour, {0, 0}};
  };
  for (int i = 0; i < n; ++i) {
    v.insert(v.end(), {at(i, radius - 0.5f), at(i, radius + 0.5f), at(i + 1, radius + 0.5f), at(i + 1, radius - 0.5f)});
  }
  return v;
}
// Two triangles a quad of four corners. Sized once and filled: grown by inserts of six, the
// vector made GCC 12's link-time optimiser warn falsely (-Wstringop-overflow) about the growth.
std::vector<int> quads(int count) {
  constexpr int kCorners[] = {0, 1, 2, 0, 2, 3};
  constexpr std::size_t kPerQuad = std::size(kCorners);
  std::vector<int> indices(kPerQuad * static_cast<std::size_t>(std::max(count, 0)));
  for (std::size_t i = 0; i < indices.size(); ++i) {
    indices[i] = 4 * static_cast<int>(i / kPerQuad) + kCorners[i % kPerQuad];
  }
  return indices;
}

// Particles of many sizes at broken positions, each drawn again whole pixels away (from memory),
// in the middle and across every edge and corner of the surface, where their rows are cut.
TEST(ExactFill, DiscsAndRingsFromMemoryMatchTheRendererAcrossTheEdges) {
  Surfaces s;
  ASSERT_TRUE(s.ok());
  constexpr float kSizes[] = {0.6f, 1, 1.5f, 2.5f, 4, 6.3f, 9, 14, 22, 35, 60};
  constexpr float kFractions[][2] = {{0, 0}, {0.125f, 0.875f}, {0.5f, 0.25f}, {0.99f, 0.5f}};
  // Where a shape's centre lies, as parts of the surface's width and height (0 and 1: on an edge).
  constexpr float kPlaces[][2] = {{0.5f, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0.5f, 1},
                                  {0, 0}, {1, 0}, {0, 1}, {1, 1}};
  constexpr Uint8 kAlphas[] = {255, 140, 1};
  int k = 0, drawn = 0, total = 0;
  for (const float size : kSizes) {
    for (const auto& fraction : kFractions) {
      for (const auto& place : kPlaces) {
        const SDL_Color colour{static_cast<Uint8>(40 * k), static_cast<Uint8>(200 - 3 * k), 90, kAlphas[k % 3]};
        ++k;
        // Round the place, and 17 pixels right and 9 down (or back where that leaves the surface).
        for (const auto& [dx, dy] : {std::pair{0, 0}, std::pair{place[0] < 1 ? 17 : -17, place[1] < 1 ? 9 : -9}}) {
          const float x = std::floor(place[0] * 320) + static_cast<float>(dx) + fraction[0];
          const float y = std::floor(place[1] * 200) + static_cast<float>(dy) + fraction[1];
          const bool ringed = k % 2 == 0 && size >= 1;
          const std::vector<SDL_Vertex> v = ringed ? ring(x, y, size, colour) : disc(x, y, size, colour);
          const int n = segments(size);
          drawn += s.shape(v, ringed ? quads(n) : fan(n), ringed ? ExactFill::Layout::quads : ExactFill::Layout::fan);
          ++total;
        }
      }
    }
  }
  EXPECT_EQ(s.differing(), 0);
  EXPECT_GT(drawn, total * 9 / 10);           // the renderer drew few of them
  EXPECT_GT(s.exact->found(), total / 3);     // and many came from memory
}

// The outline of a shape drawn in its layout's own order leaves its indices out: any other
// order must not be taken for it, however close (the last triangle, one in the middle, or the
// order table grown by a longer fan in between).
TEST(ExactFill, IndicesOutOfTheLayoutsOwnOrderAreNotTakenForIt) {
  Surfaces s;
  ASSERT_TRUE(s.ok());
  const SDL_Color colour{220, 120, 30, 150};
  auto changed = [](std::vector<int> indices, std::size_t at, int to) {
    indices[at] = to;
    return indices;
  };
  const int rim = segments(5);
  struct Case {
    const char* what;
    std::vector<int> indices;
  };
  const Case cases[] = {
      {"own order", fan(rim)},
      {"last triangle ends elsewhere", changed(fan(rim), 3 * static_cast<std::size_t>(rim) - 1, 2)},
      {"a middle triangle turned", changed(changed(fan(rim), 13, 6), 14, 5)},
      {"a middle triangle to the centre twice", changed(fan(rim), 10, 0)},
      {"the fan of a longer rim", fan(rim + 1)},
  };
  for (int round = 0; round < 2; ++round) {
    int k = 0;
    for (const Case& c : cases) {
      // The same vertices each time, whole pixels apart; a longer rim between them grows the
      // table of the fan's own order.
      std::vector<SDL_Vertex> v = disc(40.25f + 50 * static_cast<float>(k++), 40.5f + 90 * round, 5, colour);
      if (c.indices.size() > fan(rim).size()) v.push_back(v[1]);
      s.shape(disc(160.5f, 150.5f, 40, colour), fan(segments(40)), ExactFill::Layout::fan);
      s.shape(v, c.indices, ExactFill::Layout::fan);
      EXPECT_EQ(s.differing(), 0) << c.what << ", round " << round;
    }
  }
  // Quads too: one quad's triangle taken to a corner of the next.
  const std::vector<SDL_Vertex> r = ring(100.5f, 100.5f, 12, colour);
  const int n = segments(12);
  for (const auto& indices : {quads(n), changed(changed(quads(n), 7, 8), 8, 7), quads(n)}) {
    std::vector<SDL_Vertex> moved = r;
    for (SDL_Vertex& p : moved) p.position.y += 30;
    s.shape(moved, indices, ExactFill::Layout::quads);
    EXPECT_EQ(s.differing(), 0);
  }
}

// A line's quad as the canvas makes one: its ends moved half its width to either side.
std::vector<SDL_Vertex> line(double x1, double y1, double x2, double y2, double width, SDL_Color colour) {
  const double len = std::hypot(x2 - x1, y2 - y1), nx = -(y2 - y1) / len * width / 2, ny = (x2 - x1) / len * width / 2;
  std::vector<SDL_Vertex> v;
  for (const auto& [x, y] : {std::pair{x1 + nx, y1 + ny}, {x2 + nx, y2 + ny}, {x2 - nx, y2 - ny}, {x1 - nx, y1 - ny}}) {
    v.push_back(SDL_Vertex{{static_cast<float>(x), static_cast<float>(y)}, colour, {0, 0}});
  }
  return v;
}

// The renderer takes some quads for upright rectangles (a line down or up the screen; a box
// from its top left corner round) and fills those with its rectangle fill, which takes other
// pixels and blends them another way; others along the axes (a line across) stay triangles.
// Every one is filled here, in any direction, width, length under a pixel and over, opacity,
// and cut by the surface's edges.
TEST(ExactFill, QuadsAlongTheAxesMatchTheRendererWhetherItTakesThemForRectanglesOrNot) {
  Surfaces s;
  ASSERT_TRUE(s.ok());
  constexpr double kWidths[] = {1, 1.5, 2.7, 3, 7.25, 50};
  constexpr double kLengths[] = {0.3, 1, 5.5, 140};
  constexpr double kFractions[] = {0, 0.25, 0.5, 0.99};
  // Directions: across both ways, down and up, and a thousandth of a pixel off each.
  constexpr double kDirections[][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1e-3}, {-1e-3, -1}};
  // Where a line starts, as parts of the surface's width and height (0 and 1: on an edge).
  constexpr double kPlaces[][2] = {{0.5, 0.5}, {0, 0.3}, {0.97, 0.6}, {0.4, 0}, {0.6, 0.98}, {-0.05, -0.05}};
  constexpr Uint8 kAlphas[] = {255, 140, 1};
  int k = 0, drawn = 0, total = 0;
  for (const double width : kWidths) {
    for (const double length : kLengths) {
      for (const auto& place : kPlaces) {
        for (const auto& direction : kDirections) {
          const double fraction = kFractions[k % 4];
          const SDL_Color colour{static_cast<Uint8>(37 * k), static_cast<Uint8>(200 - 7 * k), 90, kAlphas[k % 3]};
          ++k;
          const double x = std::floor(place[0] * 320) + fraction, y = std::floor(place[1] * 200) + fraction;
          drawn += s.shape(line(x, y, x + direction[0] * length, y + direction[1] * length, width, colour), quads(1),
                           ExactFill::Layout::quads);
          ++total;
        }
      }
    }
  }
  // Boxes as the canvas makes them, from the top left round, partly off the surface too.
  for (const auto& [x, y, w, h] : {std::array{10.5f, 20.25f, 40.5f, 0.75f}, {-3.5f, 150.75f, 30.25f, 80.5f},
                                   {300.9f, -7.1f, 0.5f, 30.f}, {100.f, 100.f, 57.f, 33.f}}) {
    const SDL_Color colour{200, 30, 120, static_cast<Uint8>(total % 2 == 0 ? 255 : 77)};
    std::vector<SDL_Vertex> v;
    for (const SDL_FPoint p : {SDL_FPoint{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}) v.push_back({p, colour, {0, 0}});
    drawn += s.shape(v, quads(1), ExactFill::Layout::quads);
    ++total;
  }
  EXPECT_EQ(s.differing(), 0);
  EXPECT_EQ(drawn, total);  // none left to the renderer
  // A shape with such a quad among others is left to it: the renderer fills that quad its own
  // way, in its turn among the triangles.
  std::vector<SDL_Vertex> two = line(20.5, 30.5, 20.5, 90.5, 6, SDL_Color{90, 200, 40, 150});
  for (const SDL_Vertex& v : line(18.25, 40.5, 70.5, 75.75, 5, SDL_Color{90, 200, 40, 150})) two.push_back(v);
  EXPECT_FALSE(s.exact->fill(two.data(), 8, quads(2).data(), 12, two[0].color, ExactFill::Layout::quads));
  EXPECT_EQ(s.differing(), 0);  // nothing drawn
}

// Convex quads on whole pixels whose sides run through pixel centres (slopes of 1, 3 and 1/3),
// where the renderer's rule for a centre on an edge decides, turning either way, at many sizes
// and again from memory whole pixels away.
TEST(ExactFill, SidesThroughPixelCentresTakeThePixelsTheRendererTakes) {
  Surfaces s;
  ASSERT_TRUE(s.ok());
  constexpr int kSlopes[][2] = {{1, 1}, {1, 3}, {3, 1}, {2, 1}};  // a side's run and rise
  int k = 0, drawn = 0, total = 0;
  for (const auto& [run, rise] : kSlopes) {
    for (int size = 1; size <= 12; ++size) {
      for (const bool turned : {false, true}) {
        const SDL_Color colour{static_cast<Uint8>(23 * k), 150, static_cast<Uint8>(250 - 9 * k),
                               static_cast<Uint8>(k % 2 == 0 ? 255 : 120)};
        ++k;
        for (const int copy : {0, 1}) {
          const float x = static_cast<float>(20 + (k * 37) % 260 + 7 * copy), y = static_cast<float>(30 + (k * 23) % 130);
          const float dx = static_cast<float>(run * size), dy = static_cast<float>(rise * size);
          // A rhombus round (x, y), its corners given one way round or the other.
          std::vector<SDL_FPoint> corners{{x, y - dy}, {x + dx, y}, {x, y + dy}, {x - dx, y}};
          if (turned) std::reverse(corners.begin(), corners.end());
          std::vector<SDL_Vertex> v;
          for (const SDL_FPoint& p : corners) v.push_back(SDL_Vertex{p, colour, {0, 0}});
          drawn += s.shape(v, quads(1), ExactFill::Layout::quads);
          ++total;
        }
      }
    }
  }
  EXPECT_EQ(s.differing(), 0);
  EXPECT_EQ(drawn, total);
}

// A disc far under a pixel has its points on few floats, and the renderer may take two of its
// triangles for a rectangle (and fill a pixel where its triangles cover none): such discs must
// come out as it draws them too.
TEST(ExactFill, DiscsUnderAPixelMatchTheRenderer) {
  Surfaces s;
  ASSERT_TRUE(s.ok());
  std::mt19937 r(5);
  for (int i = 0; i < 6000; ++i) {
    // Radii from a millionth of a pixel to two pixels, centres on whole pixels, halves and
    // anywhere.
    const float radius = std::pow(10.0f, std::uniform_real_distribution<float>(-6, 0.3f)(r));
    float x = std::uniform_real_distribution<float>(0, 320)(r), y = std::uniform_real_distribution<float>(0, 200)(r);
    if (i % 3 == 0) x = std::floor(x), y = std::floor(y);
    if (i % 3 == 1) x = std::floor(x) + 0.5f;
    const SDL_Color colour{static_cast<Uint8>(r()), static_cast<Uint8>(r()), 90, static_cast<Uint8>(60 + r() % 190)};
    s.shape(disc(x, y, radius, colour), fan(segments(radius)), ExactFill::Layout::fan);
  }
  EXPECT_EQ(s.differing(), 0);
}

TEST(ExactFill, AShapeCoveringAPixelTwiceIsLeftToTheRendererEachTime) {
  Surfaces s;
  ASSERT_TRUE(s.ok());
  // Two quads over the same square: the renderer would blend their pixels twice.
  std::vector<SDL_Vertex> v;
  const SDL_Color colour{200, 40, 40, 128};
  for (int quad = 0; quad < 2; ++quad) {
    for (const SDL_FPoint p : {SDL_FPoint{10.5f, 10.5f}, {30.5f, 12.5f}, {28.5f, 33.5f}, {9.5f, 30.5f}}) {
      v.push_back(SDL_Vertex{p, colour, SDL_FPoint{0, 0}});
    }
  }
  const int indices[12] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
  for (int again = 0; again < 2; ++again) {
    EXPECT_FALSE(s.exact->fill(v.data(), 8, indices, 12, colour, ExactFill::Layout::quads)) << again;
  }
  EXPECT_EQ(s.differing(), 0);  // nothing drawn
}

}  // namespace
}  // namespace fg
