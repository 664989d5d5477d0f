// The back end's helpers that need no renderer: pictures' shapes, the bounded text cache and the
// check on web addresses.
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/lru_cache.hpp"
#include "platform/sdl/shape_art.hpp"
#include "platform/sdl/web_address.hpp"

namespace fg {
namespace {

constexpr Colour kFill = rgb(200, 100, 50);
constexpr Colour kLine = rgb(10, 20, 30);

// Packs a colour as 0xAARRGGBB with full opacity, the layout the tests expect from ArgbImage::at.
// kFill (200, 100, 50) becomes 0xffc86432. Each channel is widened to unsigned before its shift so
// no bits pass through a signed type.
std::uint32_t argb(Colour c) {
  return 0xff000000u | static_cast<std::uint32_t>(colour_red(c)) << 16 |
         static_cast<std::uint32_t>(colour_green(c)) << 8 | static_cast<std::uint32_t>(colour_blue(c));
}
int alpha(std::uint32_t px) { return static_cast<int>(px >> 24); }

TEST(ShapeArt, EveryShapeFillsItsMiddleOrLeavesItAsItShould) {
  // What the centre of a 60 x 40 picture shows, and whether its top-left corner stays clear.
  enum class Centre { fill, clear, any };
  // A false corner_clear makes no demand on the corner, it does not require paint there.
  // Centre::any likewise leaves the centre unchecked.
  struct Case { Shape shape; Centre centre; bool corner_clear; };
  for (const Case& c : {Case{Shape::box, Centre::fill, false}, Case{Shape::bar, Centre::fill, false},
                        Case{Shape::rounded, Centre::fill, true}, Case{Shape::ellipse, Centre::fill, true},
                        Case{Shape::ring, Centre::clear, true}, Case{Shape::cloud, Centre::fill, true},
                        Case{Shape::sheep, Centre::fill, true}, Case{Shape::star, Centre::fill, true},
                        Case{Shape::diamond, Centre::any, true}, Case{Shape::triangle, Centre::fill, true},
                        Case{Shape::arrow, Centre::fill, true}, Case{Shape::cross, Centre::any, true},
                        Case{Shape::heart, Centre::fill, true}, Case{Shape::gate, Centre::any, true},
                        Case{Shape::tower, Centre::any, true}}) {
    // The shapes share one loop, so the enum's number in the trace tells which one failed.
    SCOPED_TRACE(static_cast<int>(c.shape));
    ArgbImage image(60, 40);
    paint_shape(image, c.shape, kFill, kLine);
    if (c.centre == Centre::fill) {
      // An exact match: the centre must be fully opaque and pure fill, with no line colour mixed
      // in.
      EXPECT_EQ(image.at(30, 20), argb(kFill));
    } else if (c.centre == Centre::clear) {
      EXPECT_EQ(alpha(image.at(30, 20)), 0);
    }
    if (c.corner_clear) {
      EXPECT_EQ(alpha(image.at(0, 0)), 0);
    }
    int covered = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 60; ++x) covered += alpha(image.at(x, y)) > 0 ? 1 : 0;
    // More than 240 of the 2400 pixels must have some opacity. Faint edge pixels count too.
    EXPECT_GT(covered, 60 * 40 / 10) << "a shape is drawn, not a speck";
  }
}

TEST(ShapeArt, BlankAndTinyPicturesAreSafe) {
  ArgbImage blank(8, 8);
  paint_shape(blank, Shape::blank, kFill, kLine);
  // The whole pixel must be zero, colour bits included, not just its opacity.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(blank.at(x, y), 0u);
  for (Shape s : {Shape::cloud, Shape::sheep, Shape::heart, Shape::gate, Shape::ring}) {
    ArgbImage tiny(1, 1);
    paint_shape(tiny, s, kFill, kLine);  // must not reach outside a one-pixel picture
    ArgbImage none(0, -3);               // sizes below one become one
    paint_shape(none, s, kFill, kLine);
    EXPECT_EQ(none.width(), 1);
  }
}

TEST(ShapeArt, BlendingOverTransparencyKeepsTheColour) {
  // Half of a colour over nothing is that colour at half opacity, not a darker one.
  ArgbImage image(1, 1);
  image.blend(0, 0, kFill, 0.5);
  // Half opacity is 0.5 * 255 = 127.5, rounded up to 128. The mask drops argb's full opacity
  // first, so the expected pixel is 0x80c86432.
  EXPECT_EQ(image.at(0, 0), (argb(kFill) & 0x00ffffffu) | 128u << 24);
  // At opacity 1 the new colour replaces the half-clear pixel entirely, leaving no trace of kFill.
  image.blend(0, 0, kLine, 1);
  EXPECT_EQ(image.at(0, 0), argb(kLine));
  image.blend(5, 5, kLine, 1);  // outside: ignored
}

TEST(LruCache, ForgetsTheLeastRecentlyUsed) {
  LruCache<std::string, int> cache(2);
  cache.insert("a", 1);
  cache.insert("b", 2);
  // This lookup counts as a use. Without it "a" would be the oldest entry, and inserting "c" into
  // the full cache would drop it instead of "b".
  ASSERT_NE(cache.find("a"), nullptr);  // "a" is now newer than "b"
  cache.insert("c", 3);
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_EQ(cache.find("b"), nullptr);
  EXPECT_EQ(*cache.find("a"), 1);
  EXPECT_EQ(*cache.find("c"), 3);
  cache.insert("a", 10);  // replacing keeps one entry per key
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_EQ(*cache.find("a"), 10);
}

TEST(WebAddress, OnlyHttpAndHttpsReachTheBrowser) {
  struct Case { const char* url; bool opens; };
  for (const Case& c : {Case{"https://flockgate.example.org/store", true}, Case{"http://example.org", true},
                        Case{"HTTPS://Example.org/a?b=c", true}, Case{"file:///etc/passwd", false},
                        Case{"javascript:alert(1)", false}, Case{"ftp://example.org", false},
                        Case{"https://", false}, Case{"https:///etc/passwd", false},
                        Case{" https://example.org", false}, Case{"https://example.org/a b", false},
                        Case{"https://example.org/\n--flag", false}, Case{"", false},
                        Case{"-https://example.org", false}}) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(is_web_address(c.url), c.opens);
  }
}

}  // namespace
}  // namespace fg
