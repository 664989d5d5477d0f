// The cannon in the real battle room: a cloud on the road is shot by taps, through a reload,
// until it is removed and its gold text shows.
#include "battle/player.hpp"
#include "battle_room.hpp"
#include "clouds/enemy.hpp"
#include "platform/kinds.hpp"
#include "platform/headless/recording_canvas.hpp"

namespace fg {
namespace {

using testing::BattleRoom;

class CannonRound : public BattleRoom {};

TEST_F(CannonRound, TapsAtACloudOnTheRoadShootItUntilItIsRemovedAndItsGoldShows) {
  enter();
  t->create<StandIn>(0, 0, "enemycreator1");  // the round runs
  state.crirate = -1;                           // every hit takes 12: five of them for a Grunt
  state.unsaved.mobtype = 21;
  enemy& grunt = t->create<enemy>(kCloudSpawn.x, kCloudSpawn.y);
  const ObjectId id = grunt.id();
  const double gold = state.gold;
  t.steps(60);  // in over the legend stone, into the view
  const player& cannon = *t->first_as<player>("player");

  int shots = 0;
  bool reloaded = false;
  for (int frame = 0; frame < 1000 && t->find(id); ++frame) {
    if (!cannon.volley_left()) {
      reloaded = true;
      t.steps(1);
      continue;
    }
    const enemy& target = *static_cast<enemy*>(t->find(id));
    t->push_event({InputEvent::Type::press, target.x, target.y - t->view().top, 0});
    t.steps(1);
    if (!t->find(id)) break;
    t->push_event({InputEvent::Type::release, target.x, target.y - t->view().top, 0});
    t.steps(1);
    ++shots;
  }
  ASSERT_EQ(t->find(id), nullptr);
  EXPECT_EQ(shots, 5);
  EXPECT_TRUE(reloaded);
  EXPECT_EQ(state.gold, gold + 2);
  ASSERT_EQ(t->count("showgold1obj"), 1);

  // The gold text is drawn while a cloud is on the field.
  t->create<enemy>(kCloudSpawn.x, kCloudSpawn.y);
  RecordingCanvas canvas;
  t->draw(canvas);
  EXPECT_TRUE(canvas.has_text("+2"));
}

}  // namespace
}  // namespace fg
