// The three test tools that no room holds.
#include <gtest/gtest.h>

#include "frame/game_state.hpp"
#include "frame/stray_objects.hpp"
#include "platform/world.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

// The origin is the middle of the picture, so a player at x 110 covers about 90 to 130 and lies
// over a crate placed at 100.
constexpr std::array<PictureDef, 1> kPlayerPicture{{
    {.name = "player", .width = 40, .height = 40, .origin_x = 20, .origin_y = 20},
}};

class StrayObjects : public ::testing::Test {
 protected:
  StrayObjects() {
    // The pictures go in before any object is made, since taps and touches are judged by their
    // sizes.
    t.catalog.add_pictures(kStrayObjectPictures);
    t.catalog.add_pictures(kPlayerPicture);
    t->attach(state);
  }
  testing::TestWorld t;
  GameState state;
};

TEST_F(StrayObjects, ResetButtonSetsTestValuesAndSavesThem) {
  // These values differ from what the button sets, so an untouched field would show. The third
  // base is the exception: it must keep its 2.
  state.gold = 12;
  state.mainlifeupgrade = 7;
  state.mainlife = 3;
  state.damage = 55;
  state.firesheep = 4;
  state.sheepbase(1) = 3;
  state.sheepbase(2) = 6;
  state.sheepbase(3) = 2;
  state.sheepbasecost = 5;
  state.unsaved.fire.firedmg = 200;
  state.unsaved.shot.addlelement = 1;
  state.unsaved.legendon = 1;
  state.unsaved.upgrading = 1;
  state.unsaved.ginfotext = "Not enough gold";
  t->create<resetbtn>(200, 200);
  t.tap(200, 200);

  EXPECT_EQ(state.gold, 500000);
  EXPECT_EQ(state.whiteclover, 999);
  EXPECT_EQ(state.greenstone, 999);
  EXPECT_EQ(state.goldchest, 90);
  EXPECT_EQ(state.bronzechest, 50);
  EXPECT_EQ(state.mainlifeupgrade, 1);
  EXPECT_EQ(state.mainlife, 20);
  EXPECT_EQ(state.damage, 10);
  EXPECT_EQ(state.firesheep, 0);
  EXPECT_EQ(state.sheepbase(1), 0);
  EXPECT_EQ(state.sheepbase(2), 0);
  EXPECT_EQ(state.sheepbase(3), 2);  // only the first two bases
  EXPECT_EQ(state.sheepbasecost, 1);
  EXPECT_EQ(state.unsaved.fire.firedmg, 500);
  EXPECT_EQ(state.unsaved.shot.addlelement, 0);
  EXPECT_EQ(state.unsaved.legendon, 0);
  EXPECT_EQ(state.unsaved.upgrading, 0);
  EXPECT_EQ(state.unsaved.ginfotext, "");

  // Keys are read by their names on disk, where mainlifeupgrade is spelled "mainlifeu".
  auto stored = [&](std::string_view name) { return t.store().peek("datacs.ini", "Section", name); };
  EXPECT_EQ(stored("gold"), 500000);
  EXPECT_EQ(stored("jelly"), 999);
  EXPECT_EQ(stored("mainlifeu"), 1);
  EXPECT_EQ(stored("mainlife"), 20);
  EXPECT_EQ(stored("crirate"), 10);
  EXPECT_EQ(stored("legendsheep"), 0);
  EXPECT_EQ(stored("sheepbase2"), 0);
  // The third base is neither reset nor among the saved keys, so the file has no entry for it.
  EXPECT_FALSE(stored("sheepbase3"));
}

TEST_F(StrayObjects, ResetButtonIgnoresTapsElsewhere) {
  state.gold = 12;
  t->create<resetbtn>(200, 200);
  // The point is far from the button at 200, 200, so the tap must neither change the state nor
  // write to the disk.
  t.tap(600, 400);
  EXPECT_EQ(state.gold, 12);
  EXPECT_FALSE(t.store().peek("datacs.ini", "Section", "gold"));
}

TEST_F(StrayObjects, PositionTrackKeepsTheLastPress) {
  // The object stands at 0, 0 while both taps land elsewhere, so it has to note presses anywhere
  // in the room. The second press replaces the first.
  auto& track = t->create<positiontrack>(0, 0);
  t.tap(123, 45);
  t.tap(700, 300);
  EXPECT_EQ(track.posx, 700);
  EXPECT_EQ(track.posy, 300);
}

TEST_F(StrayObjects, CrateGainsAmmoWhileTouchingTheCannon) {
  class player final : public Object {
   public:
    explicit player(World& w) : Object(w, "player") { set_picture("player"); }
  };
  auto& box = t->create<crate>(100, 100);
  auto& cannon = t->create<player>(110, 100);
  t.steps(3);
  // Each frame of contact adds 100, so three frames give 300.
  EXPECT_EQ(box.ammo, 300);
  // At x 600 the cannon no longer touches the crate, and the ammo must then stay as it is, neither
  // growing nor falling back.
  cannon.x = 600;
  t.steps(2);
  EXPECT_EQ(box.ammo, 300);
}

}  // namespace
}  // namespace fg
