// The software canvas draws some things its own way, faster than the renderer; every pixel must
// come out as the renderer itself draws it. Each test draws the same frames through a plain
// canvas (everything through the renderer) and a fast one, and compares them pixel for pixel.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "battle/lifebox.hpp"
#include "frame/game_state.hpp"
#include "platform/sdl/software_canvas.hpp"
#include "support/heaviest_battle_world.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

using Drawing = SoftwareCanvas::Drawing;

// Where two frames differ: how many pixels, and the first of them.
std::string differences(const std::vector<std::uint32_t>& plain, const std::vector<std::uint32_t>& fast) {
  if (plain.size() != fast.size()) return "frames of different sizes";
  long count = 0;
  std::ostringstream first;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    if (plain[i] == fast[i]) continue;
    if (count++ == 0) {
      first << std::hex << " first at (" << std::dec << i % 800 << ", " << i / 800 << "): " << std::hex
            << plain[i] << " drawn as " << fast[i];
    }
  }
  return count == 0 ? std::string() : std::to_string(count) + " pixels differ;" + first.str();
}

// Both canvases, drawn alike by `paint`.
template <class Paint>
std::string compare(const Catalog& catalog, Paint&& paint) {
  SoftwareCanvas plain(catalog, Drawing::plain), fast(catalog, Drawing::fast);
  if (!plain.ok() || !fast.ok()) return "no software renderer";
  paint(plain.canvas());
  paint(fast.canvas());
  return differences(plain.pixels(), fast.pixels());
}

// A backdrop of translucent bands, so blending shows against many colours.
void backdrop(Canvas& c, std::mt19937& random) {
  c.begin_frame(View{}, rgb(40, 60, 80));
  for (int i = 0; i < 12; ++i) {
    const double x = static_cast<double>(random() % 800), y = static_cast<double>(random() % 480);
    c.rectangle(x, y, x + 40 + random() % 300, y + 30 + random() % 200,
                rgb(random() % 256, random() % 256, random() % 256), 0.3 + (random() % 8) / 10.0, false);
  }
}

double real(std::mt19937& random, double from, double to) {
  return std::uniform_real_distribution<double>(from, to)(random);
}

TEST(FastDrawing, DiscsRingsAndLinesMatchTheRendererPixelForPixel) {
  Catalog catalog;
  for (unsigned seed = 1; seed <= 6; ++seed) {
    std::mt19937 random(seed);
    const std::string diff = compare(catalog, [&, seed](Canvas& c) {
      std::mt19937 r(seed);
      backdrop(c, r);
      for (int i = 0; i < 400; ++i) {
        const Colour colour = rgb(r() % 256, r() % 256, r() % 256);
        // Opaque, translucent, and nearly clear; some wholly or partly off the screen.
        const double alpha = i % 5 == 0 ? 1 : i % 5 == 1 ? 0.02 : real(r, 0, 1);
        const double x = real(r, -100, 900), y = real(r, -100, 580);
        switch (i % 4) {
          case 0: c.circle(x, y, real(r, 0.1, 8), colour, alpha, false); break;
          case 1: c.circle(x, y, real(r, 8, 120), colour, alpha, i % 8 == 1); break;
          case 2: c.line(x, y, real(r, -100, 900), real(r, -100, 580), colour, alpha, real(r, 0.5, 70)); break;
          default: c.line(x, y, x + real(r, -0.2, 0.2), y + real(r, 5, 300), colour, alpha, real(r, 1, 8)); break;
        }
      }
      c.end_frame();
    });
    EXPECT_EQ(diff, "") << "seed " << seed;
  }
}

// Lines at every angle, along the axes in particular (the renderer fills a line down or up the
// screen as a rectangle, one across as triangles), and a thousandth of a degree off them, of
// many widths, colours and opacities, some cut by the view's edges, and the road as the battle
// lays it.
TEST(FastDrawing, LinesAtEveryAngleMatchTheRendererPixelForPixel) {
  Catalog catalog;
  const std::string diff = compare(catalog, [](Canvas& c) {
    std::mt19937 r(21);
    backdrop(c, r);
    int k = 0;
    for (int step = 0; step < 48; ++step) {
      for (const double off : {0.0, 1e-3, -1e-3}) {
        const double angle = step * 7.5 + off, radians = angle * std::numbers::pi / 180;
        // Along an axis, several at once (where the renderer's rectangle takes its pixels
        // depends on the fractions of its corner and its sides).
        const int copies = off == 0 && step % 12 == 0 ? 10 : 1;
        for (int copy = 0; copy < 5 * copies; ++copy) {
          const double width = std::array{1.0, 2.5, 6.0, 50.0, 60.0}[static_cast<std::size_t>(copy % 5)];
          const Colour colour = rgb(r() % 256, r() % 256, r() % 256);
          const double alpha = k % 3 == 0 ? 1 : real(r, 0.01, 1);
          // Inside the view, or from outside it in, from any edge.
          const double x = k % 4 == 0 ? real(r, -80, 0) : k % 4 == 1 ? real(r, 800, 880) : real(r, 0, 800);
          const double y = k % 5 == 0 ? real(r, -80, 0) : k % 5 == 1 ? real(r, 480, 560) : real(r, 0, 480);
          const double length = k % 7 == 0 ? real(r, 0.1, 2) : real(r, 5, 700);
          c.line(x, y, x + length * std::cos(radians), y + length * std::sin(radians), colour, alpha, width);
          ++k;
        }
      }
    }
    // The road's lanes, on whole units, their verge and then the road over it.
    constexpr double kCorners[][2] = {{850, 45}, {730, 90}, {70, 90}, {70, 400}, {740, 400}, {740, 280}, {242, 280}};
    for (const auto& [colour, width] : {std::pair{rgb(120, 95, 60), 60.0}, std::pair{rgb(222, 200, 150), 50.0}}) {
      for (std::size_t i = 0; i + 1 < std::size(kCorners); ++i) {
        c.line(kCorners[i][0], kCorners[i][1], kCorners[i + 1][0], kCorners[i + 1][1], colour, 1, width);
      }
    }
    c.end_frame();
  });
  EXPECT_EQ(diff, "");
}

// Particles as the battle draws them: discs, rings, streaks and sparkles of many sizes, each
// drawn again at places a whole number of pixels apart (the same shape, from memory) and at
// broken positions, in frames that follow one another, some reaching past the screen's edges.
TEST(FastDrawing, RepeatedParticlesMatchTheRendererPixelForPixel) {
  Catalog catalog;
  constexpr std::array<double, 12> kSizes{0.3, 0.5, 1, 1.5, 2, 3, 4.4, 6, 9.7, 14, 25, 48};
  SoftwareCanvas plain(catalog, Drawing::plain), fast(catalog, Drawing::fast);
  ASSERT_TRUE(plain.ok() && fast.ok());
  for (unsigned frame = 1; frame <= 4; ++frame) {
    auto paint = [frame, &kSizes](Canvas& c) {
      std::mt19937 r(frame);
      backdrop(c, r);
      for (int i = 0; i < 300; ++i) {
        const double size = kSizes[static_cast<std::size_t>(i) % kSizes.size()];
        const Colour colour = rgb(r() % 256, r() % 256, r() % 256);
        const double alpha = i % 3 == 0 ? 1 : real(r, 0.01, 1);
        // Near the middle, or across an edge or a corner of the screen.
        double x = real(r, 100, 700), y = real(r, 100, 380);
        if (i % 5 == 1) x = real(r, -size, size);
        if (i % 5 == 2) y = 480 + real(r, -size, size);
        if (i % 5 == 3) x = 800 + real(r, -size, size), y = real(r, -size, size);
        const double dx = real(r, -9, 9), dy = real(r, -14, 14);
        for (int copy = 0; copy < 3; ++copy) {  // whole pixels apart: one shape three times
          const double cx = x + 37 * copy, cy = y - 23 * copy;
          switch (i % 4) {
            case 0: c.circle(cx, cy, size, colour, alpha, false); break;
            case 1: c.circle(cx, cy, size, colour, alpha, true); break;
            case 2: c.line(cx, cy, cx - dx, cy - dy, colour, alpha, std::min(size, 8.0)); break;
            default:
              c.line(cx - size, cy, cx + size, cy, colour, alpha, 1);
              c.line(cx, cy - size, cx, cy + size, colour, alpha, 1);
              c.circle(cx, cy, size / 4, colours::white, alpha, false);
              break;
          }
        }
      }
      // Longer than any shape that is remembered, and far past the screen.
      c.line(-300.5, 20.25, 1180.75, 470.5, rgb(30, 200, 90), 0.6, 5);
      c.line(-2000, -1500, 2600, 1900, rgb(200, 30, 90), 0.8, 12);
      c.end_frame();
    };
    paint(plain.canvas());
    paint(fast.canvas());
    EXPECT_EQ(differences(plain.pixels(), fast.pixels()), "") << "frame " << frame;
  }
}

TEST(FastDrawing, ShapesMatchUnderATurnedAndMovedView) {
  Catalog catalog;
  const std::string diff = compare(catalog, [](Canvas& c) {
    std::mt19937 r(11);
    c.begin_frame(View{.left = 37.25, .top = -12.5, .angle = 17}, rgb(20, 20, 20));
    for (int i = 0; i < 200; ++i) {
      const double x = real(r, 0, 800), y = real(r, 0, 480);
      c.circle(x, y, real(r, 0.5, 40), rgb(r() % 256, r() % 256, r() % 256), real(r, 0.1, 1), i % 3 == 0);
      c.line(x, y, real(r, 0, 800), real(r, 0, 480), rgb(r() % 256, 90, 200), real(r, 0.1, 1), real(r, 1, 30));
    }
    c.end_frame();
  });
  EXPECT_EQ(diff, "");
}

// Both canvases draw discs where the view puts them: the renderer itself, given the disc as a
// fan of triangles with each point taken through the view in doubles and then made a float (the
// centre, then the rim's points at equal turns), draws the same pixels.
TEST(FastDrawing, DiscsLieWhereTheViewPutsThem) {
  Catalog catalog;
  struct Disc {
    double x, y, radius;
    Colour colour;
    Uint8 alpha;
  };
  std::vector<Disc> discs;
  std::mt19937 r(5);
  for (int i = 0; i < 300; ++i) {
    discs.push_back(Disc{real(r, -60, 860), real(r, -60, 540), real(r, 0.3, 60), rgb(r() % 256, r() % 256, r() % 256),
                         static_cast<Uint8>(1 + r() % 255)});
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  const View views[] = {View{}, View{.left = 37.25, .top = -12.5, .angle = 17}, View{.left = -0.3, .top = 5.75, .angle = 200}};
  for (const View& view : views) {
    const double turn = view.angle * std::numbers::pi / 180, cos = std::cos(turn), sin = std::sin(turn);
    auto screen = [&](double x, double y) {
      const double dx = x - view.left - 400, dy = y - view.top - 240;
      return SDL_FPoint{static_cast<float>(400 + dx * cos + dy * sin), static_cast<float>(240 - dx * sin + dy * cos)};
    };
    SDL_SetRenderDrawColor(renderer, 20, 30, 40, 255);
    SDL_RenderClear(renderer);
    for (const Disc& d : discs) {
      const SDL_Color c{static_cast<Uint8>(colour_red(d.colour)), static_cast<Uint8>(colour_green(d.colour)),
                        static_cast<Uint8>(colour_blue(d.colour)), d.alpha};
      const int n = std::clamp(static_cast<int>(d.radius * 0.8) + 8, 12, 72);
      std::vector<SDL_Vertex> v{SDL_Vertex{screen(d.x, d.y), c, {0, 0}}};
      std::vector<int> indices;
      for (int k = 0; k < n; ++k) {
        const double a = 2 * std::numbers::pi * k / n;
        v.push_back(SDL_Vertex{screen(d.x + d.radius * std::cos(a), d.y + d.radius * std::sin(a)), c, {0, 0}});
        indices.insert(indices.end(), {0, 1 + k, k + 1 < n ? 2 + k : 1});
      }
      SDL_RenderGeometry(renderer, nullptr, v.data(), static_cast<int>(v.size()), indices.data(),
                         static_cast<int>(indices.size()));
    }
    SDL_RenderFlush(renderer);
    std::vector<std::uint32_t> expected(800 * 480);
    for (int y = 0; y < 480; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
      std::copy(row, row + 800, expected.begin() + y * 800);
    }
    for (const Drawing drawing : {Drawing::plain, Drawing::fast}) {
      SoftwareCanvas canvas(catalog, drawing);
      ASSERT_TRUE(canvas.ok());
      Canvas& c = canvas.canvas();
      c.begin_frame(view, rgb(20, 30, 40));
      for (const Disc& d : discs) c.circle(d.x, d.y, d.radius, d.colour, d.alpha / 255.0, false);
      c.end_frame();
      EXPECT_EQ(differences(expected, canvas.pixels()), "")
          << "angle " << view.angle << (drawing == Drawing::fast ? ", fast" : ", plain");
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

TEST(FastDrawing, FadedTextsAndFlatPicturesMatchTheRendererPixelForPixel) {
  Catalog catalog;
  constexpr std::array<PictureDef, 2> kFlat{{
      {.name = "flat", .width = 40, .height = 48, .origin_x = 0, .origin_y = 0, .mask = Mask::none,
       .shape = Shape::box, .fill = rgb(214, 206, 168), .line = rgb(214, 206, 168)},
      {.name = "bar", .width = 20, .height = 6, .origin_x = 3, .origin_y = 2, .shape = Shape::box,
       .fill = colours::red, .line = colours::red},
  }};
  catalog.add_pictures(kFlat);
  const PictureId flat = catalog.picture("flat"), bar = catalog.picture("bar");
  const std::string diff = compare(catalog, [&](Canvas& c) {
    std::mt19937 r(5);
    backdrop(c, r);
    c.picture_stretched(flat, 0, -13.7, 20.2, 913.4, 301.6, colours::white, 1);
    for (int i = 0; i < 150; ++i) {
      const double x = real(r, -60, 860), y = real(r, -30, 510);
      TextStyle style;
      style.colour = rgb(r() % 256, r() % 256, r() % 256);
      style.alpha = i % 10 == 0 ? 1 : real(r, 0, 1);
      style.halign = static_cast<HAlign>(i % 3);
      style.valign = static_cast<VAlign>(i % 3);
      c.text(x, y, i % 4 == 0 ? "0.1" : "Gold " + std::to_string(i * 37) + (i % 3 == 0 ? "#Wave 3" : ""), style);
      c.picture_stretched(bar, 0, x, y, real(r, -5, 60), real(r, 0.5, 9), colours::white, 1);
      c.picture(bar, 0, x, y + 20, real(r, 0.5, 3), 1, 0, colours::white, 1);
    }
    c.end_frame();
  });
  EXPECT_EQ(diff, "");
}

// Texts kept from earlier draws and drawn again, as a damage number is while it rises and fades
// frame after frame: in a large bold face (long opaque stretches in its strokes) and a small
// one, at every fade step, full and faded in turn, and cut by each edge of the screen.
TEST(FastDrawing, TextsDrawnAgainAtEveryFadeMatchTheRendererPixelForPixel) {
  Catalog catalog;
  constexpr std::array<FontDef, 2> kFaces{{{.name = "large", .size_px = 44, .bold = true},
                                           {.name = "small", .size_px = 12, .bold = false}}};
  catalog.add_fonts(kFaces);
  const std::array<FontId, 2> faces{catalog.font("large"), catalog.font("small")};
  const std::array<std::string, 4> words{"1234", "-56.7", "MISS", "+8#90"};
  // Places that cut the text at the left, right, top and bottom edges, and one inside.
  constexpr std::array<std::array<double, 2>, 5> kPlaces{{{-21.5, 200}, {781, 90.3}, {390, -17}, {120, 466}, {400, 240}}};
  const std::string diff = compare(catalog, [&](Canvas& c) {
    std::mt19937 r(9);
    backdrop(c, r);
    for (int step = 0; step <= 52; ++step) {
      for (std::size_t i = 0; i < words.size() * kPlaces.size(); ++i) {
        TextStyle style;
        style.font = faces[i % 2];
        style.colour = i % 3 == 0 ? colours::white : rgb(200, 40 + 20 * (i % 7), 90);
        style.alpha = (step + i) % 9 == 0 ? 1 : 1 - step / 52.0;
        const auto& at = kPlaces[i % kPlaces.size()];
        c.text(at[0] + step % 3, at[1] - step * 0.6, words[i / kPlaces.size()], style);
      }
    }
    c.end_frame();
  });
  EXPECT_EQ(diff, "");
}

// Pictures with soft edges (clouds, sheep, stars), plain, tinted or faded, at whole and broken
// positions, some partly off the screen, among a few scaled, turned and mirrored ones the
// renderer still draws.
TEST(FastDrawing, BlendedPicturesMatchTheRendererPixelForPixel) {
  Catalog catalog;
  constexpr std::array<PictureDef, 3> kSoft{{
      {.name = "puff", .width = 61, .height = 37, .origin_x = 30, .origin_y = 18, .shape = Shape::cloud,
       .fill = rgb(250, 250, 255), .line = rgb(180, 180, 200)},
      {.name = "woolly", .width = 24, .height = 20, .origin_x = 12, .origin_y = 10, .shape = Shape::sheep,
       .fill = rgb(240, 236, 220), .line = rgb(40, 30, 30)},
      {.name = "twinkle", .width = 17, .height = 17, .origin_x = 0, .origin_y = 0, .shape = Shape::star,
       .fill = colours::yellow, .line = rgb(120, 90, 0)},
  }};
  catalog.add_pictures(kSoft);
  const std::array<PictureId, 3> pics{catalog.picture("puff"), catalog.picture("woolly"), catalog.picture("twinkle")};
  const std::string diff = compare(catalog, [&](Canvas& c) {
    std::mt19937 r(9);
    backdrop(c, r);
    for (int i = 0; i < 600; ++i) {
      const double x = i % 2 == 0 ? real(r, -80, 880) : static_cast<double>(r() % 960) - 80;
      const double y = real(r, -60, 540);
      const Colour tint = i % 3 == 0 ? colours::white : rgb(r() % 256, r() % 256, r() % 256);
      const double alpha = i % 4 == 0 ? real(r, 0.05, 1) : 1;
      const bool odd = i % 17 == 0;  // scaled, turned or mirrored
      c.picture(pics[static_cast<std::size_t>(i % 3)], 0, x, y, odd ? -1.5 : 1, 1, odd ? 30 : 0, tint, alpha);
    }
    c.end_frame();
  });
  EXPECT_EQ(diff, "");
}

// Mirrored pictures (either way or both, by a negative scale or a stretch of their own size),
// and opaque ones that are not of one colour (outlined boxes, labelled buttons), plain, tinted or
// faded, at whole and broken positions, some partly off the screen.
TEST(FastDrawing, MirroredAndOpaquePicturesMatchTheRendererPixelForPixel) {
  Catalog catalog;
  constexpr std::array<PictureDef, 4> kPictures{{
      {.name = "puff", .width = 61, .height = 37, .origin_x = 30, .origin_y = 18, .shape = Shape::cloud,
       .fill = rgb(250, 250, 255), .line = rgb(180, 180, 200)},
      {.name = "woolly", .width = 24, .height = 20, .origin_x = 2, .origin_y = 15, .shape = Shape::sheep,
       .fill = rgb(240, 236, 220), .line = rgb(40, 30, 30)},
      {.name = "crate", .width = 22, .height = 8, .origin_x = 11, .origin_y = 4, .shape = Shape::box,
       .fill = rgb(90, 20, 20), .line = rgb(10, 0, 0)},
      {.name = "button", .width = 70, .height = 40, .origin_x = 9, .origin_y = 31, .shape = Shape::box,
       .fill = rgb(60, 120, 200), .line = rgb(250, 250, 250), .label = "Go"},
  }};
  catalog.add_pictures(kPictures);
  struct Mirror {
    double xscale, yscale;
  };
  constexpr std::array<Mirror, 4> kMirrors{{{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};
  const std::string diff = compare(catalog, [&](Canvas& c) {
    std::mt19937 r(21);
    backdrop(c, r);
    for (int i = 0; i < 800; ++i) {
      const PictureId pic = static_cast<PictureId>(i % 4);
      const PictureDef& def = kPictures[static_cast<std::size_t>(pic)];
      const double x = i % 2 == 0 ? real(r, -80, 880) : static_cast<double>(r() % 960) - 80;
      const double y = i % 3 == 0 ? real(r, -60, 540) : static_cast<double>(r() % 600) - 60;
      const Colour tint = i % 3 == 0 ? colours::white : rgb(r() % 256, r() % 256, r() % 256);
      const double alpha = i % 5 == 0 ? real(r, 0.05, 1) : 1;
      const Mirror m = kMirrors[static_cast<std::size_t>(i / 4 % 4)];
      if (i % 7 == 0) {
        c.picture_stretched(catalog.picture(def.name), 0, x, y, m.xscale * def.width, m.yscale * def.height, tint,
                            alpha);
      } else {
        c.picture(catalog.picture(def.name), 0, x, y, m.xscale, m.yscale, i % 11 == 0 ? 360 : 0, tint, alpha);
      }
    }
    c.end_frame();
  });
  EXPECT_EQ(diff, "");
}

// A picture's look, its tinted copies and a text's picture are made the first time they are
// asked for, and their textures only when a copy goes through the renderer; a copy wholly off
// the screen makes nothing. Whichever way each is first drawn, every later way must look the
// same: each case draws one way first, then every way, in frames that follow one another.
TEST(FastDrawing, LooksFirstMadeAnyWayDrawTheSameAfterwards) {
  Catalog catalog;
  constexpr std::array<PictureDef, 3> kPictures{{
      {.name = "puff", .width = 61, .height = 37, .origin_x = 30, .origin_y = 18, .shape = Shape::cloud,
       .fill = rgb(250, 250, 255), .line = rgb(180, 180, 200)},
      {.name = "button", .width = 70, .height = 40, .frames = 3, .origin_x = 35, .origin_y = 20,
       .shape = Shape::rounded, .fill = rgb(60, 120, 200), .line = rgb(250, 250, 250), .label = "GO {n}"},
      {.name = "crate", .width = 22, .height = 8, .origin_x = 11, .origin_y = 4, .shape = Shape::box,
       .fill = rgb(90, 20, 20), .line = rgb(10, 0, 0)},
  }};
  catalog.add_pictures(kPictures);
  enum class Way { off_screen, unseen, upright, scaled, turned, tinted, tinted_mirrored, tinted_scaled, faded,
                   faded_turned };
  constexpr std::array kWays{Way::off_screen, Way::unseen,          Way::upright,       Way::scaled,
                             Way::turned,     Way::tinted,          Way::tinted_mirrored, Way::tinted_scaled,
                             Way::faded,      Way::faded_turned};
  auto draw = [](Canvas& c, PictureId pic, Way way, double x, double y) {
    const Colour tint = rgb(200, 90, 40);
    switch (way) {
      case Way::off_screen: c.picture(pic, 1, 900 + x, y, 1, 1, 0, tint, 0.5); break;
      case Way::unseen: c.picture(pic, 1, x, y, 1, 1, 0, colours::white, 0); break;
      case Way::upright: c.picture(pic, 1, x, y, 1, 1, 0, colours::white, 1); break;
      case Way::scaled: c.picture(pic, 1, x, y, 1.5, 0.75, 0, colours::white, 1); break;
      case Way::turned: c.picture(pic, 1, x, y, 1, 1, 30, colours::white, 1); break;
      case Way::tinted: c.picture(pic, 1, x, y, 1, 1, 0, tint, 1); break;
      case Way::tinted_mirrored: c.picture(pic, 1, x, y, -1, -1, 0, tint, 0.7); break;
      case Way::tinted_scaled: c.picture(pic, 1, x, y, -1.25, 1, 0, tint, 1); break;
      case Way::faded: c.picture(pic, 1, x, y, 1, 1, 0, colours::white, 0.4); break;
      case Way::faded_turned: c.picture(pic, 1, x, y, 1, 1, -75, colours::white, 0.4); break;
    }
    TextStyle style;
    style.alpha = way == Way::faded || way == Way::faded_turned ? 0.4 : 1;
    style.xscale = way == Way::scaled || way == Way::tinted_scaled ? 2 : 1;
    style.angle = way == Way::turned || way == Way::faded_turned ? 20 : 0;
    c.text(way == Way::off_screen ? x - 900 : x, y + 25, "Wave 7#Gold", style);
  };
  for (const Way first : kWays) {
    SoftwareCanvas plain(catalog, Drawing::plain), fast(catalog, Drawing::fast);
    ASSERT_TRUE(plain.ok() && fast.ok());
    for (int frame = 0; frame < 3; ++frame) {
      auto paint = [&](Canvas& c) {
        std::mt19937 r(static_cast<unsigned>(frame));
        backdrop(c, r);
        for (PictureId pic = 0; pic < 3; ++pic) draw(c, pic, first, 100 + 250 * pic, 60);
        for (std::size_t i = 0; i < kWays.size(); ++i) {
          const Way way = kWays[frame == 1 ? kWays.size() - 1 - i : i];
          for (PictureId pic = 0; pic < 3; ++pic) {
            draw(c, pic, way, 60 + 90 * static_cast<double>(i) + real(r, 0, 1), 130 + 110 * pic);
          }
        }
        c.end_frame();
      };
      paint(plain.canvas());
      paint(fast.canvas());
      EXPECT_EQ(differences(plain.pixels(), fast.pixels()), "")
          << "first way " << static_cast<int>(first) << ", frame " << frame;
    }
  }
}

// A caption fading in and out asks for a new opacity every frame: a fade alone is always blended
// straight from the picture; a tint is too the first time, and its tinted copy made only when the
// same one is asked for again. Frames of a fade both ways, upright and upside down, tinted, cut
// by the screen's edges, among copies held at one opacity, each must look as the renderer draws
// it.
TEST(FastDrawing, APictureFadingFrameByFrameMatchesTheRendererAtEveryStep) {
  Catalog catalog;
  constexpr std::array<PictureDef, 2> kPictures{{
      {.name = "caption", .width = 352, .height = 52, .origin_x = 0, .origin_y = 0, .mask = Mask::none,
       .shape = Shape::rounded, .fill = rgb(250, 246, 230), .line = rgb(60, 50, 40), .label = "Wave 3 begins"},
      {.name = "puff", .width = 61, .height = 37, .origin_x = 30, .origin_y = 18, .shape = Shape::cloud,
       .fill = rgb(250, 250, 255), .line = rgb(180, 180, 200)},
  }};
  catalog.add_pictures(kPictures);
  const PictureId caption = catalog.picture("caption"), puff = catalog.picture("puff");
  SoftwareCanvas plain(catalog, Drawing::plain), fast(catalog, Drawing::fast);
  ASSERT_TRUE(plain.ok() && fast.ok());
  for (int frame = 0; frame < 24; ++frame) {
    const double in = frame / 23.0, out = 1 - in;
    auto paint = [&](Canvas& c) {
      std::mt19937 r(static_cast<unsigned>(frame));
      backdrop(c, r);
      c.picture(caption, 0, 200, 40, 1, 1, 0, colours::white, in);
      c.picture(caption, 0, 600.5, 130, 1, 1, 0, colours::white, out);  // past the right edge
      c.picture(caption, 0, -100, 300, 1, -1, 0, colours::white, out);  // upside down, past the left
      c.picture(caption, 0, 220, 470, 1, 1, 0, rgb(255, 200, 120), in);  // tinted, past the bottom
      for (int i = 0; i < 12; ++i) {
        const double alpha = i % 3 == 0 ? 0.5 : real(r, 0.05, 1);  // some held, most new
        c.picture(puff, 0, real(r, -40, 840), real(r, -20, 500), 1, i % 4 == 0 ? -1 : 1, 0,
                  i % 2 == 0 ? colours::white : rgb(90, 200, 255), alpha);
      }
      c.end_frame();
    };
    paint(plain.canvas());
    paint(fast.canvas());
    EXPECT_EQ(differences(plain.pixels(), fast.pixels()), "") << "frame " << frame;
  }
}

// A frame number past a picture's frames (or below 0) names the frame it wraps to; a picture
// whose frames differ by no numbered label shows its first look in every frame. Each case is
// the first drawing of the look on a new canvas, against the frame it wraps to drawn first on
// another; the numbered picture joins the catalogue after the canvases first drew.
TEST(FastDrawing, FrameNumbersWrapToThePicturesFrames) {
  Catalog catalog;
  constexpr std::array<PictureDef, 1> kPlain{{
      {.name = "crate", .width = 40, .height = 30, .frames = 3, .origin_x = 20, .origin_y = 15, .shape = Shape::box,
       .fill = rgb(90, 20, 20), .line = rgb(250, 240, 10)},
  }};
  constexpr std::array<PictureDef, 1> kNumbered{{
      {.name = "counter", .width = 60, .height = 40, .frames = 3, .origin_x = 30, .origin_y = 20,
       .shape = Shape::rounded, .fill = rgb(60, 120, 200), .line = rgb(250, 250, 250), .label = "N{n}"},
  }};
  catalog.add_pictures(kPlain);
  const auto drawn = [&](SoftwareCanvas& canvas, PictureId pic, int frame) {
    canvas.canvas().begin_frame(View{}, rgb(40, 60, 80));
    canvas.canvas().picture(pic, frame, 100, 100, 1, 1, 0, colours::white, 1);
    canvas.canvas().picture(pic, frame, 300.5, 200.25, 1, 1, 0, rgb(200, 90, 40), 0.6);
    canvas.canvas().end_frame();
    return canvas.pixels();
  };
  struct Case { PictureId pic; int frame, shows; };
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  const std::array kCases{Case{0, 2, 0},    Case{0, -5, 0},   Case{0, kMax, 0}, Case{1, 3, 0},  Case{1, 4, 1},
                          Case{1, -1, 2},   Case{1, -3, 0},   Case{1, kMax, 1}, Case{1, kMin, 1}, Case{1, 2, 2}};
  SoftwareCanvas before(catalog), before_too(catalog);
  ASSERT_TRUE(before.ok() && before_too.ok());
  drawn(before, 0, 0);  // the canvases draw before the catalogue grows
  drawn(before_too, 0, 0);
  catalog.add_pictures(kNumbered);
  for (const Case& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "picture " << c.pic << ", frame " << c.frame);
    SoftwareCanvas wrapped(catalog), named(catalog);
    ASSERT_TRUE(wrapped.ok() && named.ok());
    EXPECT_EQ(differences(drawn(named, c.pic, c.shows), drawn(wrapped, c.pic, c.frame)), "");
  }
  EXPECT_EQ(differences(drawn(before_too, 1, 1), drawn(before, 1, 4)), "");
  // The numbers show: two frames of the numbered picture differ.
  EXPECT_NE(differences(drawn(before, 1, 0), drawn(before_too, 1, 1)), "");
}

// Each canvas draws a battle of its own, the two played alike; a hostile gate has a test of its own.
struct Battle : testing::HeaviestBattleWorld {
  Battle() : HeaviestBattleWorld(true) {}
};

TEST(FastDrawing, TheHeaviestBattleLooksTheSame) {
  Battle one, other;
  SoftwareCanvas plain(one.t.catalog, Drawing::plain), fast(other.t.catalog, Drawing::fast);
  ASSERT_TRUE(plain.ok() && fast.ok());
  // Frames as the battle fills with shots and effects, then with the view scrolled along the
  // road.
  for (int frame = 1; frame <= 80; ++frame) {
    for (Battle* b : {&one, &other}) {
      b->battle.step();
      if (frame == 60) b->t->view().left = 123;
      if (frame == 70) b->t->view().top = 41.5;
    }
    if (frame % 10 != 0 && frame > 3) continue;
    one.t->draw(plain.canvas());
    other.t->draw(fast.canvas());
    EXPECT_EQ(differences(plain.pixels(), fast.pixels()), "") << "frame " << frame;
  }
  EXPECT_GT(other.t->effects().count(), 50);  // the frames held effects to draw
}

// The first frame a new canvas draws (everything made as it is first asked for) is the frame a
// canvas that drew every frame before draws (everything made long ago, the still bottom put back).
TEST(FastDrawing, TheHeaviestBattlesFirstFrameOnANewCanvasIsTheFrameOfOneThatDrewBefore) {
  Battle one, other;
  SoftwareCanvas all_along(one.t.catalog, Drawing::fast), before(other.t.catalog, Drawing::fast);
  ASSERT_TRUE(all_along.ok() && before.ok());
  for (int frame = 1; frame <= 30; ++frame) {
    for (Battle* b : {&one, &other}) b->battle.step();
    one.t->draw(all_along.canvas());
    if (frame % 15 != 0) {
      other.t->draw(before.canvas());  // drawn as often, so the reload spinner turns alike
      continue;
    }
    SoftwareCanvas fresh(other.t.catalog, Drawing::fast);
    ASSERT_TRUE(fresh.ok());
    other.t->draw(fresh.canvas());
    EXPECT_EQ(differences(all_along.pixels(), fresh.pixels()), "") << "frame " << frame;
  }
  EXPECT_GT(all_along.frames_put_back(), 10);  // the later frames got their still bottom back
}

// A damaged save can leave the gate far above its maximum; its bar then reaches past the screen.
// It is drawn to the screen's edge, and only what shows is drawn (the renderer would otherwise
// stretch the bar's picture over all of its length first, for seconds each frame).
TEST(FastDrawing, AGateFarAboveItsMaximumDrawsItsBarToTheScreensEdge) {
  Battle b;
  for (int i = 0; i < 30; ++i) b.battle.step();  // past the fade-in
  const lifebox* gate = b.t->first_as<lifebox>("lifebox");
  ASSERT_NE(gate, nullptr);
  SoftwareCanvas canvas(b.t.catalog);
  ASSERT_TRUE(canvas.ok());
  // The bar's middle row, and two places right of a full bar, the last at the screen's edge.
  const auto row = static_cast<std::size_t>(gate->y - 52 + 3) * 800;
  auto frame_at = [&](double hp) {
    b.state.mainlife = hp;
    b.t->draw(canvas.canvas());
    return canvas.pixels();
  };
  const std::vector<std::uint32_t> full = frame_at(gate->max_mainlife);
  for (const double hp : {testing::HeaviestBattle::kUnbreakableGate, 1e300}) {
    const std::vector<std::uint32_t> hostile = frame_at(hp);
    EXPECT_NE(hostile[row + 700], full[row + 700]) << hp;
    EXPECT_EQ(hostile[row + 799], hostile[row + 700]) << hp;
  }
}

}  // namespace
}  // namespace fg
