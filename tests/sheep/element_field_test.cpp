// The field objects' own lives: the burning ground by the fire table, the blizzard's two
// phases, and the flying sheep that fires only while a cloud exists.
#include <gtest/gtest.h>

#include "../clouds/cloud_fixture.hpp"
#include "sheep/element_field.hpp"
#include "sheep/sheep_catalog.hpp"
#include "sheep/spell_catalog.hpp"

namespace fg {
namespace {

using testing::CloudField;

class ElementField : public CloudField {
 protected:
  ElementField() {
    add_sheep_catalog(t.catalog);
    add_spell_catalog(t.catalog);
  }
  // The frames until the first object of `kind` is gone, at most `limit`.
  int frames_until_gone(std::string_view kind, int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
      t.steps(1);
      if (!t->exists(kind)) return frame;
    }
    return -1;
  }
};

TEST_F(ElementField, BurningGroundLastsAThirdOfTheFireTime) {
  struct Case { double firetime; int frames; };
  for (const Case& c : {Case{200, 67}, Case{300, 100}, Case{400, 134}}) {
    SCOPED_TRACE(c.firetime);
    state.unsaved.fire.firetime = c.firetime;
    t->create<fireground>(400, 200);
    EXPECT_EQ(frames_until_gone("fireground", 200), c.frames);
  }
}

TEST_F(ElementField, TheBlizzardColdsFor133FramesThenThawsFor10) {
  blizzardstart& b = t->create<blizzardstart>(0, 0);
  t.steps(132);
  EXPECT_EQ(b.slowstart, 1);
  t.steps(1);
  EXPECT_EQ(b.slowstart, 0);
  EXPECT_EQ(frames_until_gone("blizzardstart", 20), 10);
}

TEST_F(ElementField, TheFlyingSheepFiresBaseOnesShotsOnlyWhileACloudExists) {
  state.frate = 100;  // every 5 frames
  state.bspeed = 5;
  flyingsheep1& sheep = t->create<flyingsheep1>(700, 220);
  t.steps(10);
  EXPECT_EQ(t->count("firebullet"), 0);
  EXPECT_EQ(sheep.firing, 0);
  EXPECT_NEAR(sheep.x, 700 - 11, 1e-9);  // 1.1 px a frame leftwards

  enemy& cloud = make(1, 400, 200);
  cloud.path_end();
  int shots = 0;
  for (int frame = 0; frame < 20; ++frame) {
    const int before = t->count("firebullet");
    t.steps(1);
    if (t->count("firebullet") > before) ++shots;
  }
  EXPECT_EQ(shots, 4);
  EXPECT_EQ(frames_until_gone("flyingsheep1", 1000), 1000 - 30);
}

}  // namespace
}  // namespace fg
