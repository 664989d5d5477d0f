// The selected kind's description and its big picture share the left of the tower panel and of
// the summon panel: with the game's own font, every kind's description ends left of the picture,
// and the picture ends left of the panel's own controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "farm/tower_names.hpp"
#include "farm_fixture.hpp"
#include "platform/headless/recording_canvas.hpp"
#include "platform/sdl/fonts.hpp"
#include "platform/sdl/sdl.hpp"

namespace fg {
namespace {

using testing::FarmRooms;

constexpr double kDescriptionX = 40;  // where the farm writes the kind's description

class TowerInfoLayout : public FarmRooms {
 protected:
  TowerInfoLayout() {
    put("newtutorial", 3);
    put("gold", 100000);
    put("ftower1", 1);
    put("ftower1p", 1);
    enter("farmroom");
  }
  // The left and right edges of the big picture's frame as it is drawn.
  std::pair<double, double> picture_edges() {
    const Object* picture = t->first("towertypeobj");
    EXPECT_NE(picture, nullptr);
    if (picture == nullptr) return {0, 0};
    const PictureDef& def = t.catalog.picture_def(picture->sprite_index);
    const double left = picture->x - def.origin_x * picture->image_xscale;
    return {left, left + def.width * picture->image_xscale};
  }
  // The right edge of the widest description line of any kind at any level.
  double widest_description(TTF_Font* font) {
    double widest = 0;
    for (int code = 1; code <= kTowerKinds; ++code) {
      for (double level : {1.0, 100.0}) {
        std::istringstream lines(towers::tower_description(code, level));
        for (std::string line; std::getline(lines, line, '#');) {
          int width = 0, height = 0;
          EXPECT_EQ(TTF_SizeUTF8(font, line.c_str(), &width, &height), 0);
          widest = std::max(widest, kDescriptionX + width);
        }
      }
    }
    return widest;
  }
};

TEST_F(TowerInfoLayout, TheBigPictureStandsBetweenTheDescriptionAndThePanelsControls) {
  FontSet fonts(t.catalog);
  TTF_Font* font = fonts.font(t.catalog.font("farmsmall"));
  if (font == nullptr) GTEST_SKIP() << "no font files";
  const double text_right = widest_description(font);

  // The summon panel: the picture a summon makes, left of the two summon buttons.
  release_on("summonbtnobj");
  t.steps(2);
  release_on("summongoldbtn");
  {
    SCOPED_TRACE("summon panel");
    const auto [left, right] = picture_edges();
    EXPECT_GE(left, text_right);
    for (const char* button : {"summongoldbtn", "summoncloverbtn"}) {
      EXPECT_LE(right, t->first(button)->bbox().left) << button;
    }
  }
  t.steps(200);  // the roll and its banner
  release_on("farmbackobj");
  t.steps(1);
  ASSERT_FALSE(t->exists("towertypeobj"));

  // The tower panel: the picture a tower button makes, left of the material table.
  release_on("towerinfobtnobj");
  t.steps(2);
  t->first("towericonbtnobj1")->on_press();  // the tower buttons act when pressed
  t.steps(1);
  release_on("towerupgradeslotobj");
  t.steps(2);
  RecordingCanvas canvas;
  t->draw(canvas);
  double table_left = 800;
  for (const DrawnText& d : canvas.texts()) {
    if (d.text.starts_with("Upgrade Materials")) table_left = d.x;
  }
  ASSERT_LT(table_left, 800) << "the level-up table is drawn";
  SCOPED_TRACE("tower panel");
  const auto [left, right] = picture_edges();
  EXPECT_GE(left, text_right);
  EXPECT_LE(right, table_left);
}

}  // namespace
}  // namespace fg
