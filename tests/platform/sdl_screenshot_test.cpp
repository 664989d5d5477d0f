// Screenshots of a small room through the software renderer, read back as PNGs: the clear
// colour, fills, tints, alpha, mirroring, the view's offset and turn, labels and text alignment,
// and every pixel of the canvas kept exactly.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/sdl.hpp"
#include "platform/sdl/software_canvas.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

// Every test starts from the same room of eight painted pictures and two captions, which the
// fixture builds afresh. Four of the tests render it to a PNG in a temporary folder, load the file
// again and probe single pixels or count pixels in a box. The probe positions are worked out by
// hand from where the fixture places things, so moving a picture, its origin or its size means
// working them out again. The two closing tests compare a canvas's own buffer with its saved file,
// and try a path that cannot be written.
constexpr Colour kClear = rgb(10, 20, 30);
constexpr Colour kTint = rgb(255, 128, 64);

// The plain boxes use one colour for fill and line, so a probe near the edge sees the same colour
// as one in the middle. With the origin at (20, 20), a 40 by 40 box placed at (100, 100) covers
// about 80 to 120 each way.
constexpr std::array<PictureDef, 6> kPictures{{
    {.name = "redbox", .width = 40, .height = 40, .origin_x = 20, .origin_y = 20, .shape = Shape::box,
     .fill = colours::red, .line = colours::red},
    {.name = "whitebox", .width = 40, .height = 40, .origin_x = 20, .origin_y = 20, .shape = Shape::box,
     .fill = colours::white, .line = colours::white},
    {.name = "yellowbox", .width = 40, .height = 40, .origin_x = 20, .origin_y = 20, .shape = Shape::box,
     .fill = colours::yellow, .line = colours::yellow},
    // Its origin at the top left, so a mirror shows to the left of the position.
    {.name = "bluebar", .width = 40, .height = 20, .origin_x = 0, .origin_y = 0, .shape = Shape::box,
     .fill = colours::blue, .line = colours::blue},
    {.name = "button", .width = 80, .height = 40, .origin_x = 40, .origin_y = 20, .shape = Shape::rounded,
     .fill = colours::grey, .line = colours::black, .label = "GO"},
    {.name = "counter", .width = 40, .height = 40, .frames = 3, .origin_x = 20, .origin_y = 20,
     .shape = Shape::box, .fill = colours::white, .line = colours::black, .label = "{n}"},
}};

class painted final : public Object {
 public:
  painted(World& w, const char* picture, Colour blend, double alpha, double xscale, int frame)
      : Object(w, "painted") {
    set_picture(picture);
    image_blend = blend;
    image_alpha = alpha;
    image_xscale = xscale;
    image_index = frame;
    image_speed = 0;
  }
};

class caption final : public Object {
 public:
  caption(World& w, const char* text, HAlign align) : Object(w, "caption"), text_(text) {
    style_.halign = align;
    style_.colour = colours::white;
  }
  // Drawn straight at the object's position with no picture; the tests look for the ink just below
  // y, so y acts as the top of the text.
  void on_draw(Canvas& canvas) override { canvas.text(x, y, text_, style_); }

 private:
  std::string text_;
  TextStyle style_;
};

struct Rgb {
  int r, g, b;
};

// A PNG read back, with pixels as red, green and blue.
class Picture {
 public:
  explicit Picture(const std::filesystem::path& png) {
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    // A failed load or conversion leaves the surface null. The size and pixel readers dereference
    // it unchecked, so a test must assert ok() before using them.
    if (loaded == nullptr) return;
    // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, which is what
    // lets at() read them by index. The conversion makes a new surface, so the loaded one is freed
    // separately.
    surface_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(loaded);
  }
  bool ok() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  Rgb at(int x, int y) const {
    // Rows are stepped by the pitch, in bytes, because SDL may pad them. With a pitch of 3200,
    // pixel (2, 1) starts at byte 3200 + 8 = 3208. The position is not range-checked.
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }
  // Pixels in the box (inclusive) for which `test` holds.
  template <class F>
  int count(int x1, int y1, int x2, int y2, F&& test) const {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += test(at(x, y)) ? 1 : 0;
    return n;
  }

 private:
  // SDL surfaces must go back through SDL_FreeSurface, not delete. Owning one this way makes a
  // Picture movable but not copyable.
  struct Free {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  };
  std::unique_ptr<SDL_Surface, Free> surface_;
};

// The tolerance applies to each channel by itself, leaving room for rounding in blends.
bool near(Rgb a, Rgb b, int tolerance = 2) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}
Rgb of(Colour c) { return {colour_red(c), colour_green(c), colour_blue(c)}; }
::testing::AssertionResult is(Rgb seen, Rgb want, int tolerance = 2) {
  if (near(seen, want, tolerance)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "saw (" << seen.r << ", " << seen.g << ", " << seen.b << "), want ("
                                       << want.r << ", " << want.g << ", " << want.b << ")";
}

class SdlScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    tw.catalog.add_pictures(kPictures);
    RoomDef room;
    room.name = "shot";
    room.clear = kClear;
    room.place<painted>(100, 100, "redbox", colours::white, 1.0, 1.0, 0);
    room.place<painted>(200, 100, "whitebox", kTint, 1.0, 1.0, 0);
    room.place<painted>(300, 100, "yellowbox", colours::cyan, 1.0, 1.0, 0);
    room.place<painted>(400, 100, "whitebox", colours::white, 0.5, 1.0, 0);
    room.place<painted>(600, 100, "bluebar", colours::white, 1.0, -1.0, 0);
    room.place<painted>(100, 300, "button", colours::white, 1.0, 1.0, 0);
    room.place<painted>(200, 300, "counter", colours::white, 1.0, 1.0, 0);
    room.place<painted>(260, 300, "counter", colours::white, 1.0, 1.0, 1);
    room.place<caption>(700, 300, "Hello", HAlign::right);
    room.place<caption>(500, 400, "Centred", HAlign::center);
    // The room is moved into the world, so everything must be placed in it before this.
    tw->add_room(std::move(room));
    tw->start("shot");
    shooter = make_software_screenshooter(tw.catalog);
  }

  Picture shot(const std::string& name) {
    const std::filesystem::path png = dir.path() / (name + ".png");
    // ASSERT macros cannot be used in a function that returns a value, so failures here do not
    // stop the test; callers assert ok() again.
    EXPECT_TRUE(shooter->shoot(tw.world(), png));
    Picture picture(png);
    EXPECT_TRUE(picture.ok()) << IMG_GetError();
    return picture;
  }

  testing::TestWorld tw{testing::TestWorld::Kinds::any};
  testing::TempDir dir;
  // Declared after the world so that it is destroyed first, as it was made from the world's
  // catalog.
  std::unique_ptr<Screenshooter> shooter;
};

TEST_F(SdlScreenshot, FillsTintsAlphaAndMirrorLandWhereTheyShould) {
  const Picture p = shot("plain");
  ASSERT_TRUE(p.ok());
  ASSERT_EQ(p.width(), 800);
  ASSERT_EQ(p.height(), 480);
  EXPECT_TRUE(is(p.at(0, 0), of(kClear)));
  EXPECT_TRUE(is(p.at(799, 479), of(kClear)));
  EXPECT_TRUE(is(p.at(100, 100), of(colours::red)));
  EXPECT_TRUE(is(p.at(82, 82), of(colours::red))) << "the box reaches its corner";
  EXPECT_TRUE(is(p.at(77, 100), of(kClear))) << "and no further";
  // Tints multiply: white takes the tint, yellow by cyan keeps only green.
  EXPECT_TRUE(is(p.at(200, 100), of(kTint)));
  EXPECT_TRUE(is(p.at(300, 100), of(colours::green)));
  // Half-faded white over the clear colour.
  EXPECT_TRUE(is(p.at(400, 100), Rgb{(255 + 10) / 2, (255 + 20) / 2, (255 + 30) / 2}, 3));
  // Mirrored about its origin at (600, 100): it lies to the left.
  EXPECT_TRUE(is(p.at(580, 110), of(colours::blue)));
  // An unmirrored bar would cover 600 to 640 and fail here.
  EXPECT_TRUE(is(p.at(620, 110), of(kClear)));
}

TEST_F(SdlScreenshot, LabelsAreDrawnAndNumberedByFrame) {
  const Picture p = shot("labels");
  ASSERT_TRUE(p.ok());
  // The clear colour (10, 20, 30) passes as dark too, so the counted box must stay inside the
  // button, which covers 60 to 140 by 280 to 320.
  auto dark = [](Rgb c) { return c.r < 60 && c.g < 60 && c.b < 60; };
  // "GO" in black inside the grey button, clear of its outline.
  EXPECT_GT(p.count(80, 290, 120, 310, dark), 20);
  EXPECT_TRUE(is(p.at(68, 300), of(colours::grey)));
  // Frames 1 and 2 of a "{n}" picture show different numbers on the same white box.
  int differing = 0;
  // The two counters stand 60 pixels apart, so x and x + 60 are the same spot on each.
  for (int y = 290; y <= 310; ++y)
    for (int x = 190; x <= 210; ++x) differing += near(p.at(x, y), p.at(x + 60, y)) ? 0 : 1;
  EXPECT_GT(differing, 10);
}

TEST_F(SdlScreenshot, TextFollowsItsAlignment) {
  const Picture p = shot("text");
  ASSERT_TRUE(p.ok());
  auto bright = [](Rgb c) { return c.r > 150 && c.g > 150 && c.b > 150; };
  // Right-aligned at x = 700: ink before it, none after.
  EXPECT_GT(p.count(640, 300, 700, 320, bright), 20);
  EXPECT_EQ(p.count(702, 295, 760, 325, bright), 0);
  // Centred on x = 500: ink on both sides.
  EXPECT_GT(p.count(460, 400, 499, 420, bright), 10);
  EXPECT_GT(p.count(501, 400, 540, 420, bright), 10);
}

TEST_F(SdlScreenshot, ViewOffsetMovesThePictures) {
  tw->view().left = 50;
  tw->view().top = 20;
  const Picture p = shot("offset");
  ASSERT_TRUE(p.ok());
  // The view's corner is subtracted: (100, 100) becomes (100 - 50, 100 - 20).
  EXPECT_TRUE(is(p.at(50, 80), of(colours::red)));
  EXPECT_TRUE(is(p.at(100, 100), of(kClear)));
  EXPECT_TRUE(is(p.at(150, 80), of(kTint)));
}

TEST_F(SdlScreenshot, ViewAngleTurnsCounterclockwiseAboutTheCentre) {
  tw->view().angle = 180;
  Picture p = shot("half-turn");
  ASSERT_TRUE(p.ok());
  // A half turn about (400, 240) sends (x, y) to (800 - x, 480 - y), so (100, 100) lands here.
  EXPECT_TRUE(is(p.at(700, 380), of(colours::red)));
  EXPECT_TRUE(is(p.at(100, 100), of(kClear)));
  // A quarter turn: the blue bar's room box (560..600, 100..120) goes to (260..280, 40..80).
  tw->view().angle = 90;
  p = shot("quarter-turn");
  ASSERT_TRUE(p.ok());
  // The bar's middle (580, 110) is (180, -130) from the centre; a counterclockwise quarter turn
  // makes that (-130, -180), giving (270, 60).
  EXPECT_TRUE(is(p.at(270, 60), of(colours::blue)));
  EXPECT_TRUE(is(p.at(530, 420), of(kClear))) << "a clockwise turn would have put it here";
}

TEST_F(SdlScreenshot, APngHoldsEveryPixelOfTheCanvasExactly) {
  SoftwareCanvas canvas(tw.catalog);
  ASSERT_TRUE(canvas.ok());
  tw.world().draw(canvas.canvas());
  const std::filesystem::path png = dir.path() / "exact.png";
  ASSERT_TRUE(canvas.save_png(png));
  const std::vector<std::uint32_t> drawn = canvas.pixels();
  SDL_Surface* loaded = IMG_Load(png.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // Converted to packed 32-bit ARGB so that whole pixels, alpha included, compare as single
  // numbers with the canvas's buffer.
  SDL_Surface* read = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->w, 800);
  ASSERT_EQ(read->h, 480);
  ASSERT_EQ(drawn.size(), std::size_t{800} * 480);
  int differing = 0;
  for (int y = 0; y < read->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(read->pixels) + y * read->pitch);
    // The canvas's buffer has no row padding, so its index uses 800 while the surface's rows use
    // the pitch.
    for (int x = 0; x < read->w; ++x) differing += row[x] != drawn[static_cast<std::size_t>(y) * 800 + x] ? 1 : 0;
  }
  SDL_FreeSurface(read);
  EXPECT_EQ(differing, 0);
}

TEST_F(SdlScreenshot, AnUnwritablePathFailsWithoutThrowing) {
  EXPECT_FALSE(shooter->shoot(tw.world(), dir.path() / "no-such-folder" / "shot.png"));
}

}  // namespace
}  // namespace fg
