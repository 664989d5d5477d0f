// The canvas's own fill of plain-coloured triangles against the software renderer's, on two
// surfaces drawn alike, with its memory of shapes already traced.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <random>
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
    if (renderer == nullptr || fast == nullptr) return;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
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
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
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
