// The software canvas puts back the still bottom of the last frame where a frame repeats it.
// Every frame must come out as if drawn whole: each test draws the same frames through a canvas
// with the still layer and one that draws every frame whole, and compares them pixel for pixel,
// across frames whose bottom changes and frames whose bottom stays.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "frame/game_state.hpp"
#include "grid/gridobj.hpp"
#include "platform/sdl/software_canvas.hpp"
#include "platform/sdl/sdl_handles.hpp"
#include "platform/sdl/still_layer.hpp"
#include "support/heaviest_battle_world.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

using Drawing = SoftwareCanvas::Drawing;

long differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  if (a.size() != b.size()) return -1;
  long n = 0;
  for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

// A kept copy holds each long run of one value as the value: rows of runs just under, at and
// over the length that counts, at either edge, a whole row of one value, a row of no runs, a
// run cut by one pixel, on a surface whose rows are padded; put back over other pixels, every
// pixel comes out as kept.
TEST(PixelCopy, PutsBackEveryPixelAsKept) {
  constexpr int kWidth = 400, kHeight = 8, kPitch = kWidth * 4 + 12;
  constexpr int kLong = PixelCopy::kLongRun;
  std::mt19937 random(7);
  const auto noise = [&] { return static_cast<std::uint32_t>(random()); };
  // Each row: the lengths of its runs of one value, laid from the left, noise after them.
  const std::array<std::vector<int>, kHeight> rows{{
      {kLong - 1, 1, kLong, 1, kLong + 1, 2, 3 * kLong},
      {kWidth},
      {},
      {5, kLong, kLong - 1, kWidth - 5 - 2 * kLong - 1},
      {kLong, kLong},  // two runs of different values side by side
      {1, 2, 3, kLong + 7},
      {kWidth - kLong, kLong},
      {2 * kLong, 1, 2 * kLong},  // a run cut by one pixel
  }};
  std::vector<std::uint32_t> kept(static_cast<std::size_t>(kHeight) * kPitch / 4), other(kept.size());
  for (int y = 0; y < kHeight; ++y) {
    std::uint32_t* row = kept.data() + static_cast<std::ptrdiff_t>(y) * kPitch / 4;
    int x = 0;
    for (const int length : rows[static_cast<std::size_t>(y)]) {
      std::fill_n(row + x, length, noise());
      x += length;
    }
    ASSERT_LE(x, kWidth);
    std::generate(row + x, row + kWidth, noise);
  }
  std::generate(other.begin(), other.end(), noise);
  const auto surface = [](std::vector<std::uint32_t>& pixels, int width, int height, int pitch) {
    return SurfacePtr(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, pitch, SDL_PIXELFORMAT_ARGB8888));
  };
  const SurfacePtr from = surface(kept, kWidth, kHeight, kPitch), to = surface(other, kWidth, kHeight, kPitch);
  ASSERT_TRUE(from != nullptr && to != nullptr);
  PixelCopy copy;
  ASSERT_TRUE(copy.keep(*from));
  copy.put_back(*to);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const std::size_t at = static_cast<std::size_t>(y) * kPitch / 4 + static_cast<std::size_t>(x);
      ASSERT_EQ(other[at], kept[at]) << "row " << y << ", pixel " << x;
    }
  }
  // A surface of another size is left as it is.
  std::vector<std::uint32_t> small(static_cast<std::size_t>(kWidth) * 2, 5);
  const SurfacePtr smaller = surface(small, kWidth, 2, kWidth * 4);
  ASSERT_NE(smaller, nullptr);
  copy.put_back(*smaller);
  EXPECT_TRUE(std::all_of(small.begin(), small.end(), [](std::uint32_t p) { return p == 5; }));
  // Pixels of 16 bits are not kept.
  const SurfacePtr narrow(SDL_CreateRGBSurfaceWithFormat(0, 16, 4, 16, SDL_PIXELFORMAT_RGB565));
  ASSERT_NE(narrow, nullptr);
  EXPECT_FALSE(copy.keep(*narrow));
}

// What the bottom of a small scene looks like; each case changes one thing of it.
struct Look {
  View view{};
  Colour clear = rgb(30, 40, 50);
  int ground = 0;  // which flat background
  Colour road = rgb(150, 120, 90);
  double road_width = 40;
  bool ring = false;
  int tile_frame = 0;
  Colour tint = colours::white;
  double fade = 1;
  double xscale = 1;
  std::string label = "Wave 12";
  FontId font = 0;
  HAlign halign = HAlign::left;
  double text_angle = 0;
};

struct Scene {
  Scene() {
    constexpr std::array<PictureDef, 4> kPictures{{
        {.name = "ground", .width = 40, .height = 48, .origin_x = 0, .origin_y = 0, .shape = Shape::box,
         .fill = rgb(110, 150, 90), .line = rgb(110, 150, 90)},
        {.name = "dusk", .width = 40, .height = 48, .origin_x = 0, .origin_y = 0, .shape = Shape::box,
         .fill = rgb(120, 90, 140), .line = rgb(120, 90, 140)},
        {.name = "tile", .width = 48, .height = 40, .frames = 3, .origin_x = 24, .origin_y = 20,
         .shape = Shape::rounded, .fill = rgb(200, 180, 60), .line = rgb(60, 40, 0), .label = "T{n}"},
        {.name = "puff", .width = 61, .height = 37, .origin_x = 30, .origin_y = 18, .shape = Shape::cloud,
         .fill = rgb(250, 250, 255), .line = rgb(180, 180, 200)},
    }};
    catalog.add_pictures(kPictures);
    constexpr FontDef kBold{.name = "bold", .size_px = 20, .bold = true};
    catalog.add_fonts(std::span<const FontDef>(&kBold, 1));
    late = catalog.picture_count();  // no picture yet: drawn as nothing until one is added
  }

  // The frame's commands one by one: a still bottom, what moves with the frame's number, and a
  // still top over it.
  std::vector<std::function<void(Canvas&)>> steps(const Look& look, int frame) const {
    TextStyle style;
    style.font = look.font;
    style.halign = look.halign;
    style.angle = look.text_angle;
    const PictureId ground = catalog.picture(look.ground == 0 ? "ground" : "dusk");
    const PictureId tile = catalog.picture("tile"), puff = catalog.picture("puff");
    const double dx = frame * 37 % 600, dy = frame * 13 % 200;
    return {
        [=](Canvas& c) { c.begin_frame(look.view, look.clear); },
        [=](Canvas& c) { c.picture_stretched(ground, 0, 0, 0, 800, 300, colours::white, 1); },
        [=](Canvas& c) { c.line(60, 80, 700, 260, look.road, 1, look.road_width); },
        [=](Canvas& c) { c.circle(700, 260, look.road_width / 2, look.road, 1, look.ring); },
        [=](Canvas& c) { c.rectangle(20, 320, 300, 420, rgb(90, 160, 90), 0.6, false); },
        [=](Canvas& c) { c.picture(tile, look.tile_frame, 400, 360, look.xscale, 1, 0, look.tint, look.fade); },
        [=, this](Canvas& c) { c.picture(late, 0, 450, 200, 1, 1, 0, colours::white, 1); },
        [=](Canvas& c) { c.text(520, 330, look.label, style); },
        [=](Canvas& c) { c.circle(100 + dx, 200 + dy, 18, colours::yellow, 0.8, false); },
        [=](Canvas& c) { c.picture(puff, 0, 50 + dx, 120, 1, 1, 0, colours::white, 1); },
        [=](Canvas& c) { c.text(10, 10, "Gold 250", TextStyle{}); },
        [](Canvas& c) { c.end_frame(); },
    };
  }
  void draw(Canvas& c, const Look& look, int frame) const {
    for (const auto& step : steps(look, frame)) step(c);
  }

  Catalog catalog;
  PictureId late = kNone;
};

// Frames alternating the scene's two looks: repeated, changed, changed back.
constexpr std::array<int, 16> kSchedule{0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0, 1, 1, 0};

TEST(StillLayer, EveryChangeToTheBottomShowsAsIfDrawnWhole) {
  struct Case {
    const char* what;
    std::function<void(Look&)> change;
  };
  const std::vector<Case> cases{
      {"the view scrolls", [](Look& l) { l.view.top = 12.5; }},
      {"the view turns", [](Look& l) { l.view.angle = 3; }},
      {"the clear colour", [](Look& l) { l.clear = rgb(90, 20, 20); }},
      {"the background", [](Look& l) { l.ground = 1; }},
      {"a line's colour", [](Look& l) { l.road = rgb(150, 120, 91); }},
      {"a line's width", [](Look& l) { l.road_width = 44; }},
      {"a disc becomes a ring", [](Look& l) { l.ring = true; }},
      {"a picture's frame", [](Look& l) { l.tile_frame = 1; }},
      {"a picture's tint", [](Look& l) { l.tint = rgb(255, 120, 120); }},
      {"a picture's fade", [](Look& l) { l.fade = 0.5; }},
      {"a picture mirrored", [](Look& l) { l.xscale = -1; }},
      {"a text's letters", [](Look& l) { l.label = "Wave 13"; }},
      {"a text's font", [](Look& l) { l.font = 1; }},
      {"a text's alignment", [](Look& l) { l.halign = HAlign::right; }},
      {"a text turned", [](Look& l) { l.text_angle = 20; }},
  };
  Scene scene;
  for (const Case& c : cases) {
    std::array<Look, 2> looks{};
    c.change(looks[1]);
    SoftwareCanvas whole(scene.catalog, Drawing::redrawn), still(scene.catalog, Drawing::fast);
    ASSERT_TRUE(whole.ok() && still.ok());
    // The change shows: the two looks differ on the same frame.
    scene.draw(whole.canvas(), looks[0], 99);
    const std::vector<std::uint32_t> before = whole.pixels();
    scene.draw(whole.canvas(), looks[1], 99);
    EXPECT_GT(differing(before, whole.pixels()), 0) << c.what;
    for (std::size_t f = 0; f < kSchedule.size(); ++f) {
      const Look& look = looks[static_cast<std::size_t>(kSchedule[f])];
      scene.draw(whole.canvas(), look, static_cast<int>(f));
      scene.draw(still.canvas(), look, static_cast<int>(f));
      EXPECT_EQ(differing(whole.pixels(), still.pixels()), 0) << c.what << ", frame " << f;
    }
    EXPECT_GE(still.frames_put_back(), 6) << c.what;  // the repeated frames got their bottom back
  }
}

// Frames that stop, pause or begin again inside the kept bottom, and a picture that appears in
// the catalog under a number drawn before as nothing.
TEST(StillLayer, FramesCutShortReadMidwayOrLeftOpenLookAsIfDrawnWhole) {
  struct Case {
    const char* what;
    // Draws frame 8 through the canvas (and may compare the two canvases midway).
    std::function<void(Scene&, const std::vector<std::function<void(Canvas&)>>&, Canvas&)> frame8;
  };
  const std::vector<Case> cases{
      {"a frame ends inside the bottom",
       [](Scene&, const auto& steps, Canvas& c) {
         for (std::size_t i = 0; i < 3; ++i) steps[i](c);
         c.end_frame();
       }},
      {"a frame is left without its end", [](Scene&, const auto& steps,
                                             Canvas& c) { for (std::size_t i = 0; i < 5; ++i) steps[i](c); }},
      {"a frame ends after its bottom",
       [](Scene&, const auto& steps, Canvas& c) {
         for (std::size_t i = 0; i < 8; ++i) steps[i](c);
         c.end_frame();
       }},
      {"a picture appears in the catalog", [](Scene& s, const auto& steps, Canvas& c) {
         if (s.catalog.picture_count() == s.late) {
           constexpr PictureDef kLate{.name = "late", .width = 30, .height = 30, .shape = Shape::star,
                                      .fill = colours::orange};
           s.catalog.add_pictures(std::span<const PictureDef>(&kLate, 1));
         }
         for (const auto& step : steps) step(c);
       }},
  };
  for (const Case& c : cases) {
    Scene scene;
    SoftwareCanvas whole(scene.catalog, Drawing::redrawn), still(scene.catalog, Drawing::fast);
    ASSERT_TRUE(whole.ok() && still.ok());
    const Look look;
    for (int f = 0; f < 14; ++f) {
      const auto steps = scene.steps(look, f);
      if (f == 8) {
        c.frame8(scene, steps, whole.canvas());
        c.frame8(scene, steps, still.canvas());
      } else if (f == 11) {
        // Read midway through the bottom, then drawn on.
        for (std::size_t i = 0; i < 4; ++i) {
          steps[i](whole.canvas());
          steps[i](still.canvas());
        }
        EXPECT_EQ(differing(whole.pixels(), still.pixels()), 0) << c.what << ", midway";
        for (std::size_t i = 4; i < steps.size(); ++i) {
          steps[i](whole.canvas());
          steps[i](still.canvas());
        }
      } else {
        scene.draw(whole.canvas(), look, f);
        scene.draw(still.canvas(), look, f);
      }
      EXPECT_EQ(differing(whole.pixels(), still.pixels()), 0) << c.what << ", frame " << f;
    }
    EXPECT_GE(still.frames_put_back(), 5) << c.what;
  }
}

// The moving part stops for a while and starts again, twice: where frames part from the last
// one moves from the moving part to the frame's end and back, so a copy is kept deeper, past the
// commands the layer had been recording whole.
TEST(StillLayer, FramesThatStopMovingAndMoveAgainLookAsIfDrawnWhole) {
  Scene scene;
  SoftwareCanvas whole(scene.catalog, Drawing::redrawn), still(scene.catalog, Drawing::fast);
  ASSERT_TRUE(whole.ok() && still.ok());
  const Look look;
  constexpr std::array<int, 25> kFrames{0, 1, 2, 3, 4, 5, 5, 5, 5, 5, 5, 6, 7, 8, 9, 9, 9, 9, 9, 10, 11, 12, 13, 14, 14};
  for (std::size_t f = 0; f < kFrames.size(); ++f) {
    scene.draw(whole.canvas(), look, kFrames[f]);
    scene.draw(still.canvas(), look, kFrames[f]);
    EXPECT_EQ(differing(whole.pixels(), still.pixels()), 0) << "frame " << f << " (" << kFrames[f] << ")";
  }
  EXPECT_GE(still.frames_put_back(), 16);
  EXPECT_GE(still.copies_kept(), 2);  // the still frames got a copy of their own
}

// The real battle, two copies played alike (drawing turns the reload spinner): the view scrolls
// and stops, the background changes, a tower is placed, and the room changes.
struct Battle : testing::HeaviestBattleWorld {
  Battle() : HeaviestBattleWorld(false) {}
};

TEST(StillLayer, TheBattleLooksAsIfDrawnWhole) {
  Battle one, other;
  SoftwareCanvas whole(one.t.catalog, Drawing::redrawn), still(other.t.catalog, Drawing::fast);
  ASSERT_TRUE(whole.ok() && still.ok());
  struct Change {
    int frame;
    const char* what;
    std::function<void(Battle&)> make;
  };
  const std::vector<Change> changes{
      {6, "the view scrolls down", [](Battle& b) { b.t->view().top = 60; }},
      {7, "the view scrolls down", [](Battle& b) { b.t->view().top = 120; }},
      {8, "the view stops", [](Battle& b) { b.t->view().top = 160; }},
      {13, "the background changes", [](Battle& b) { b.t->set_background(b.t->background() + 1); }},
      {18, "a tower is placed",
       [](Battle& b) {
         b.state.grid(3) = tower_code(2, 4);
         b.t->each("gridobj3", [](Object& o) { o.alarm[gridobj::refresh] = 1; });
       }},
      {23, "the room changes", [](Battle& b) { b.t->start("gridroom"); }},
  };
  std::vector<std::uint32_t> last;
  for (int frame = 1; frame <= 30; ++frame) {
    const char* what = "";
    for (const Change& c : changes) {
      if (c.frame != frame) continue;
      c.make(one);
      c.make(other);
      what = c.what;
    }
    one.battle.step();
    other.battle.step();
    one.t->draw(whole.canvas());
    other.t->draw(still.canvas());
    const std::vector<std::uint32_t> drawn = whole.pixels();
    EXPECT_EQ(differing(drawn, still.pixels()), 0) << "frame " << frame << " " << what;
    if (*what != '\0') {
      EXPECT_GT(differing(drawn, last), 0) << what << " shows";
    }
    last = drawn;
  }
  EXPECT_GE(still.frames_put_back(), 12);
}

}  // namespace
}  // namespace fg
