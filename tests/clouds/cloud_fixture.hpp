// A battle field for the cloud tests: the clouds' pictures, the game state, a straight clouds'
// path and a stand-in gate; clouds are made as the wave controller makes them.
#pragma once

#include <array>
#include <initializer_list>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "clouds/cloud_path.hpp"
#include "clouds/cloud_effects.hpp"
#include "clouds/cloud_field.hpp"
#include "clouds/cloud_pictures.hpp"
#include "clouds/enemy.hpp"
#include "frame/game_state.hpp"
#include "platform/world.hpp"
#include "support/test_world.hpp"

namespace fg::testing {

inline constexpr std::array<PictureDef, 2> kCloudFieldPictures{{
    {.name = "test_gate", .width = 60, .height = 60, .origin_x = 30, .origin_y = 30, .mask = Mask::box},
    {.name = "test_shot", .width = 10, .height = 10, .origin_x = 5, .origin_y = 5, .mask = Mask::box},
}};

// The gate as far as the clouds see it: an object of kind `lifebox` that they can touch.
class GateStandIn final : public Object {
 public:
  explicit GateStandIn(World& w) : Object(w, "lifebox") { set_picture("test_gate"); }
};

// The cannon's shot as the clouds' objects see it: a small mask of kind `bullet`. Made between
// frames, it meets the overlaps of the next frame only.
class ShotStandIn final : public Object {
 public:
  explicit ShotStandIn(World& w) : Object(w, "bullet") { set_picture("test_shot"); }
  void on_create() override { alarm[0] = 2; }
  void on_alarm(int) override { destroy(); }
};

inline constexpr double kMiss = 1;  // a scripted value that fails a 1-in-N chance
inline constexpr double kHit = 0;   // one that meets it

class CloudField : public ::testing::Test {
 protected:
  CloudField() {
    add_clouds_catalog(t.catalog);
    t.catalog.add_pictures(kCloudFieldPictures);
    t->attach(state);
    // Left from the spawn point, then down: 400 units, then 300.
    t->add_path(kCloudPathName, Path{{{850, 45}, {450, 45}, {450, 345}}});  // from the spawn point
    state.level = 1;
    state.mainlife = 20;
    state.mainlifeupgrade = 1;
  }

  // Sets the kind and HP raise as the wave controller does, then makes the cloud.
  enemy& make(double kind, double x = 850, double y = 45) {
    state.unsaved.mobtype = kind;
    return t->create<enemy>(x, y);
  }
  int count(std::string_view kind) { return t->count(kind); }
  // One frame whose first draws are answered by `draws`; returns the bounds of the whole numbers
  // drawn for them.
  std::vector<double> frame(std::initializer_list<double> draws) {
    t.random.clear();
    for (double d : draws) t.random.push(d);
    t.steps(1);
    std::vector<double> asked = t.random.answered_bounds();
    t.random.clear();
    return asked;
  }
  // A cannon shot at (x, y) and the frame in which it touches what stands there.
  void shoot_at(double x, double y) {
    t->create<ShotStandIn>(x, y);
    t.steps(1);
  }

  TestWorld t;
  GameState state;
};

}  // namespace fg::testing
