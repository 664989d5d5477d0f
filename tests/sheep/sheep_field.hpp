// A battle field for the sheep tests: the pictures of the sheep, clouds, circles and dialog,
// the game state, a straight clouds' path, sheep bases with their range circles, and stand-ins
// for the round's wave controller and for clouds of a known size.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "battle/battle_catalog.hpp"
#include "clouds/cloud_path.hpp"
#include "battle/field_objects.hpp"
#include "clouds/cloud_pictures.hpp"
#include "frame/dialog.hpp"
#include "frame/game_state.hpp"
#include "platform/world.hpp"
#include "sheep/sheep_catalog.hpp"
#include "sheep/sheepbase.hpp"
#include "support/test_world.hpp"

namespace fg::testing {

inline constexpr std::array<PictureDef, 1> kStandInPictures{{
    {.name = "test_box40", .width = 40, .height = 40, .origin_x = 20, .origin_y = 20, .mask = Mask::box},
}};

// A round runs while an object of this kind exists.
class RoundStandIn final : public Object {
 public:
  explicit RoundStandIn(World& w) : Object(w, "enemycreator1") {}
};

// A cloud as the sheep see it: 40 x 40, scaled as asked, with a path speed and a way of travel.
class CloudStandIn final : public Object {
 public:
  CloudStandIn(World& w, double scale = 1) : Object(w, "enemy") {
    set_picture("test_box40");
    image_xscale = image_yscale = scale;
  }
};

// An object of any kind without behaviour (an overlay, a panel button, the flying sheep).
class KindStandIn final : public Object {
 public:
  KindStandIn(World& w, std::string_view kind, bool shown = true) : Object(w, std::string(kind)) {
    set_picture("test_box40");
    visible = shown;
  }
};

class SheepField : public ::testing::Test {
 protected:
  SheepField() {
    add_clouds_catalog(t.catalog);
    add_sheep_catalog(t.catalog);
    add_battle_catalog(t.catalog);
    add_dialog_catalog(t.catalog);
    t.catalog.add_pictures(kStandInPictures);
    t->attach(state);
    t->add_path(kCloudPathName, Path{{{0, 0}, {-800, 0}}});
    state.level = 1;
  }

  // A base with its range circle, set up from the save as the room makes it.
  sheepbase& make_base(int base, double x = 400, double y = 300) {
    t->create<circleobj>(x, y, base);
    return t->create<sheepbase>(x, y, base);
  }
  void start_round() { t->create<RoundStandIn>(0, 0); }
  // A tap released over an object: its release handler, as the input phase runs it.
  static void release_over(Object& o) { o.on_release(); }

  TestWorld t;
  GameState state;
};

}  // namespace fg::testing
