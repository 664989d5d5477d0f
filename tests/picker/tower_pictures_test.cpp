// The strip's tint by the selected element and the big tower picture's frame and tint by the
// selected kind, flashing while none is selected.
#include <cmath>
#include <initializer_list>
#include <limits>

#include <gtest/gtest.h>

#include "picker_fixture.hpp"

namespace fg {
namespace {

using testing::Picker;

TEST_F(Picker, TheStripTakesTheElementColour) {
  struct Case {
    double element;
    Colour tint;
  };
  const Case cases[] = {
      {1, 255},     {2, 16776960},         {3, 4235519},           {4, 4210752},
      {5, 65535},   {6, 65280},            {0, colours::white},    {7, colours::white},
      {2.5, colours::white}, {std::numeric_limits<double>::quiet_NaN(), colours::white},
  };
  enter("farmroom");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    u().elementselect = c.element;
    Object& strip = *t->make_by_name("towericonshowobj", 0, 0);
    EXPECT_EQ(strip.image_blend, c.tint) << "when made";
    u().elementselect = 4;
    strip.alarm[towericonshowobj::retint] = 1;
    t.steps(1);
    u().elementselect = c.element;
    strip.alarm[towericonshowobj::retint] = 1;
    t.steps(1);
    EXPECT_EQ(strip.image_blend, std::isnan(c.element) || c.tint == colours::white ? 4210752 : c.tint)
        << "a value outside 1..6 keeps the tint it had";
    strip.destroy();
  }
}

TEST_F(Picker, TheStripRetintsTheFrameAfterATabRelease) {
  enter("gridroom");
  open_picker();
  Object& strip = *t->first("towericonshowobj");
  EXPECT_EQ(strip.image_blend, 255);
  press(tab_x(3), kTabMidY);
  release(tab_x(3), kTabMidY);
  EXPECT_EQ(strip.image_blend, 255);
  t.steps(1);
  EXPECT_EQ(strip.image_blend, 4235519);
}

// Frame code - 1 and the code's band colour, from the first frame's update on.
TEST_F(Picker, TheBigPictureShowsTheSelectedKind) {
  struct Case {
    double code;
    Colour tint;
  };
  const Case cases[] = {{1, 255},      {10, 255},     {11, 16776960}, {20, 16776960}, {21, 4235519},
                        {30, 4235519}, {31, 4210752}, {40, 4210752},  {41, 65535},    {50, 65535},
                        {51, 65280},   {60, 65280}};
  enter("farmroom");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    u().towertype = 7;
    Object& picture = *t->make_by_name("towertypeobj", 225, 276);
    EXPECT_EQ(picture.image_index, 6) << "the kind selected before it was made";
    EXPECT_EQ(picture.image_speed, 0);
    EXPECT_EQ(picture.image_blend, colours::white) << "no tint before its first update";
    u().towertype = c.code;
    t.steps(1);
    EXPECT_EQ(picture.image_index, c.code - 1);
    EXPECT_EQ(picture.image_blend, c.tint);
    // A value that is no code keeps the tint.
    u().towertype = 61;
    t.steps(1);
    EXPECT_EQ(picture.image_index, 60);
    EXPECT_EQ(picture.image_blend, c.tint);
    picture.destroy();
  }
}

TEST_F(Picker, WhileNoKindIsSelectedTheBigPictureFlashes) {
  enter("farmroom");
  u().towertype = 0;
  Object& picture = *t->make_by_name("towertypeobj", 235, 276);
  EXPECT_EQ(picture.image_index, -1);
  // Drawn afresh every frame: a frame from 0..8, then red, green and blue from 0 up to 255.
  const auto draws = [&](std::initializer_list<double> values) {
    for (double v : values) t.random.push(v);
  };
  t.random.clear();
  draws({5, 10.7, 200.2, 254.9});
  t.steps(1);
  EXPECT_EQ(picture.image_index, 5);
  EXPECT_EQ(picture.image_blend, rgb(10, 200, 254));
  EXPECT_EQ(t.random.answered_bounds().front(), 8) << "only the first nine kinds";
  draws({0, 0, 0, 100});
  t.steps(1);
  EXPECT_EQ(picture.image_index, 0);
  EXPECT_EQ(picture.image_blend, rgb(0, 0, 100));
  for (int i = 0; i < 200; ++i) {
    t.steps(1);
    ASSERT_GE(picture.image_index, 0);
    ASSERT_LE(picture.image_index, 8);
  }
  // The roll ends: the summoned kind, steadily.
  u().towertype = 44;
  t.steps(2);
  EXPECT_EQ(picture.image_index, 43);
  EXPECT_EQ(picture.image_blend, 65535);
}

}  // namespace
}  // namespace fg
