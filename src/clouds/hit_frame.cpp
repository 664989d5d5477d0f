// The damage number, the miss text and the three kill steps.
#include "clouds/hit_frame.hpp"

#include "frame/checked_values.hpp"
#include "clouds/cloud_effects.hpp"
#include "clouds/gore.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {
constexpr int kGoreBits = 4;

void pay_kill_gold(enemy& cloud) { add_amount(game_state(cloud.world()).gold, cloud.goldgain); }
}  // namespace

// With `currenthitpoint` at 120 and `hitpoints` now at 95, the number shows 25. The colour code
// goes into the shared unsaved state before the number is created, and is stored even while
// numbers are off.
void record_hit(enemy& cloud, int colour_code) {
  Unsaved& u = game_state(cloud.world()).unsaved;
  const double lost = cloud.currenthitpoint - cloud.hitpoints;
  u.dmgelement = colour_code;
  if (u.showdmgon == 1) cloud.world().create<showdmgobj>(cloud.x, cloud.y - 20, lost, cloud.number_look());
}

void show_miss(enemy& cloud) {
  // The Dojo Master's smoke makes every hit miss; on the master himself no "MISS" is shown.
  const CloudKind* k = cloud.row();
  // A cloud without a kind row counts as an ordinary one and gets the text.
  if (k && k->miss_all) return;
  cloud.world().create<showmissobj>(cloud.x, cloud.y);
}

void leave_gore(World& world, double x, double y, int pools) {
  for (int i = 0; i < kGoreBits; ++i) world.create<gore1>(x, y);
  for (int i = 0; i < pools; ++i) world.create<blood_pool>(x, y);
}

bool tower_kill_step(enemy& cloud) {
  // The limit here is 0, while the other two steps kill below 1: a cloud left with 0.5 HP survives
  // this step but not those. The `alive` test comes first in all three, so one cloud cannot pay
  // its gold twice.
  if (!cloud.alive() || cloud.hitpoints > 0) return false;
  pay_kill_gold(cloud);
  leave_gore(cloud.world(), cloud.x, cloud.y, kGoreBits);
  cloud.destroy();
  return true;
}

bool gore_kill_step(enemy& cloud) {
  if (!cloud.alive() || cloud.hitpoints >= 1) return false;
  leave_gore(cloud.world(), cloud.x, cloud.y, 1);
  pay_kill_gold(cloud);
  cloud.destroy();
  return true;
}

bool cannon_kill_step(enemy& cloud) {
  if (!cloud.alive() || cloud.hitpoints >= 1) return false;
  World& w = cloud.world();
  w.effects().create(EffectKind::smoke, cloud.x, cloud.y, EffectSize::medium, colours::white, true, w.random());
  pay_kill_gold(cloud);
  cloud.destroy();
  return true;
}

}  // namespace fg
