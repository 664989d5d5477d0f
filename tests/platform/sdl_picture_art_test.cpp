// The pictures' pixels are painted a fast way (a pixel's coverage found once for every colour
// laid over it, runs of pixels wholly inside or outside a shape skipped along each row) and a
// plain way (every pixel, every colour, as first written), and their labels made from the labels'
// faces (each size keeping its glyphs) or drawn by SDL_ttf with a font of each size as first
// written. Both must give the same pixels, for every
// picture the game shows and for shapes and labels at sizes and colours it does not use.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "frame/game_state.hpp"
#include "game/game.hpp"
#include "platform/sdl/picture_art.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

// Where two paintings differ: how many pixels, and the first of them; empty when alike.
std::string differences(const ArgbImage& plain, const ArgbImage& fast) {
  if (plain.width() != fast.width() || plain.height() != fast.height()) return "paintings of different sizes";
  long count = 0;
  std::ostringstream first;
  for (int y = 0; y < plain.height(); ++y) {
    for (int x = 0; x < plain.width(); ++x) {
      if (plain.at(x, y) == fast.at(x, y)) continue;
      if (count++ == 0) {
        first << " first at (" << x << ", " << y << "): " << std::hex << plain.at(x, y) << " painted as "
              << fast.at(x, y);
      }
    }
  }
  return count == 0 ? std::string() : std::to_string(count) + " pixels differ;" + first.str();
}

constexpr std::array kShapes{Shape::box,     Shape::rounded, Shape::ellipse, Shape::ring,  Shape::cloud,
                             Shape::sheep,   Shape::star,    Shape::diamond, Shape::triangle, Shape::arrow,
                             Shape::cross,   Shape::heart,   Shape::gate,    Shape::tower, Shape::bar};

TEST(PictureArt, EveryPictureOfTheGameIsPaintedAlikeBothWays) {
  testing::TestWorld t;
  GameState state;
  register_game(t.world(), state);
  PictureArt art(t.catalog);
  ASSERT_GT(t.catalog.picture_count(), 100) << "the game's pictures are registered";
  int labelled = 0;
  for (PictureId pic = 0; pic < t.catalog.picture_count(); ++pic) {
    const PictureDef& def = t.catalog.picture_def(pic);
    // Frames differ only where the label counts them.
    const int frames = def.label.find("{n}") == std::string_view::npos ? 1 : std::clamp(def.frames, 1, 64);
    for (int frame = 0; frame < frames; ++frame) {
      SCOPED_TRACE(std::string(def.name) + " frame " + std::to_string(frame));
      const auto plain = art.paint(def, frame, Painting::plain);
      const auto fast = art.paint(def, frame, Painting::fast);
      ASSERT_EQ(plain == nullptr, fast == nullptr);
      if (plain) {
        EXPECT_EQ(differences(*plain, *fast), "");
      }
      labelled += def.label.empty() ? 0 : 1;
    }
  }
  EXPECT_GT(labelled, 20) << "labels are laid over the shapes in the comparison";
}

// The fast way's labels share one face of each weight, with a size of it for each label height:
// a label must come out as with a font of its own size whatever was painted before it.
TEST(PictureArt, LabelsComeOutAlikeWhateverWasPaintedBeforeThem) {
  testing::TestWorld t;
  GameState state;
  register_game(t.world(), state);
  std::vector<PictureId> labelled;
  for (PictureId pic = 0; pic < t.catalog.picture_count(); ++pic) {
    if (!t.catalog.picture_def(pic).label.empty()) labelled.push_back(pic);
  }
  ASSERT_GT(labelled.size(), 20u);
  PictureArt plain(t.catalog), forwards(t.catalog), backwards(t.catalog), shuffled(t.catalog);
  std::vector<PictureId> order = labelled;
  std::shuffle(order.begin(), order.end(), std::mt19937(3));
  std::map<PictureId, std::unique_ptr<ArgbImage>> painted[3];
  for (std::size_t i = 0; i < labelled.size(); ++i) {
    painted[0][labelled[i]] = forwards.paint(t.catalog.picture_def(labelled[i]), 1);
    const PictureId back = labelled[labelled.size() - 1 - i];
    painted[1][back] = backwards.paint(t.catalog.picture_def(back), 1);
    painted[2][order[i]] = shuffled.paint(t.catalog.picture_def(order[i]), 1);
  }
  for (PictureId pic : labelled) {
    SCOPED_TRACE(std::string(t.catalog.picture_def(pic).name));
    const auto reference = plain.paint(t.catalog.picture_def(pic), 1, Painting::plain);
    ASSERT_NE(reference, nullptr);
    for (auto& run : painted) {
      ASSERT_NE(run[pic], nullptr);
      EXPECT_EQ(differences(*reference, *run[pic]), "");
    }
  }
}

// Labels the game does not have: too wide for their picture (narrowed once, or down to the
// smallest size), on several lines, with empty lines, on a blank picture, tall and short.
TEST(PictureArt, LabelsOfEveryKindArePaintedAlikeBothWays) {
  constexpr std::array<PictureDef, 8> kLabelled{{
      {.name = "narrow", .width = 30, .height = 40, .shape = Shape::rounded, .label = "FAR TOO WIDE"},
      {.name = "sliver", .width = 9, .height = 60, .shape = Shape::box, .label = "SMALLEST"},
      {.name = "lines", .width = 80, .height = 60, .shape = Shape::box, .label = "ONE#TWO LINES#3"},
      {.name = "gaps", .width = 64, .height = 64, .shape = Shape::ellipse, .label = "A##B#"},
      {.name = "wide lines", .width = 40, .height = 70, .shape = Shape::box, .label = "SHORT#A LONGER LINE"},
      {.name = "blank", .width = 90, .height = 30, .shape = Shape::blank, .fill = colours::red, .label = "Text only"},
      {.name = "tall", .width = 300, .height = 200, .shape = Shape::box, .label = "Big {n}"},
      {.name = "tiny", .width = 4, .height = 4, .shape = Shape::box, .label = "x"},
  }};
  Catalog catalog;
  catalog.add_pictures(kLabelled);
  PictureArt art(catalog);
  for (int round = 0; round < 2; ++round) {  // the second after every size was set once
    for (const PictureDef& def : kLabelled) {
      SCOPED_TRACE(std::string(def.name) + " round " + std::to_string(round));
      const auto plain = art.paint(def, 4, Painting::plain);
      const auto fast = art.paint(def, 4, Painting::fast);
      ASSERT_NE(plain, nullptr);
      ASSERT_NE(fast, nullptr);
      EXPECT_EQ(differences(*plain, *fast), "");
    }
  }
}

TEST(PictureArt, ShapesAtOtherSizesAndColoursArePaintedAlikeBothWays) {
  // Specks, slivers, odd and even sizes (the symmetric shapes are painted by a quarter and its
  // mirror images), long thin ones either way, and large ones with long runs.
  struct Size { int w, h; };
  constexpr std::array kSizes{Size{1, 1},   Size{2, 3},   Size{5, 2},   Size{4, 4},    Size{6, 11},
                              Size{7, 7},   Size{13, 40}, Size{33, 17}, Size{64, 48},  Size{240, 9},
                              Size{9, 240}, Size{150, 130}};
  std::mt19937 random(7);
  for (Shape shape : kShapes) {
    for (const Size& size : kSizes) {
      SCOPED_TRACE(std::to_string(static_cast<int>(shape)) + " at " + std::to_string(size.w) + " x " +
                   std::to_string(size.h));
      const Colour fill = rgb(random() % 256, random() % 256, random() % 256);
      const Colour line = rgb(random() % 256, random() % 256, random() % 256);
      ArgbImage plain(size.w, size.h), fast(size.w, size.h);
      paint_shape(plain, shape, fill, line, Painting::plain);
      paint_shape(fast, shape, fill, line, Painting::fast);
      EXPECT_EQ(differences(plain, fast), "");
    }
  }
}

TEST(PictureArt, ColoursLaidOverEveryOpacityAndPixelBlendAlikeBothWays) {
  // A label's glyph edges are laid over every kind of pixel: clear, faint, half, opaque.
  std::mt19937 random(11);
  ArgbImage plain(256, 64), fast(256, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 256; ++x) {
      const Colour under = rgb(random() % 256, random() % 256, random() % 256);
      const double first = (random() % 256) / 255.0;
      plain.blend(x, y, under, first, Painting::plain);
      fast.blend(x, y, under, first, Painting::fast);
      const Colour over = rgb(random() % 256, random() % 256, random() % 256);
      plain.blend(x, y, over, x / 255.0, Painting::plain);
      fast.blend(x, y, over, x / 255.0, Painting::fast);
    }
  }
  EXPECT_EQ(differences(plain, fast), "");
}

}  // namespace
}  // namespace fg
