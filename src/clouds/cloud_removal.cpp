// The cloud removal, whatever removes a cloud: the "+" gold text, the balloon or chest roll and
// the on-death effects of its kind (its numbers, then its `removed` hook); and the gate contact.
#include <string>

#include "clouds/cloud_effects.hpp"
#include "clouds/cloud_field.hpp"
#include "clouds/cloud_hooks.hpp"
#include "clouds/enemy.hpp"
#include "clouds/hit_frame.hpp"
#include "frame/chance.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "platform/numbers.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

constexpr int kGoldElement = 5;  // the gold spell's price sets the better drop odds

// One balloon or, failing that, one chest, the better the odds once the cloud has touched the
// gold spell.
void roll_drop(enemy& cloud, const GameState& state) {
  World& w = cloud.world();
  const double g = cloud.gspellstatus == 1 ? 1 : 0;
  const double price = state.spellcost(kGoldElement);
  if (percent_roll(w.random(), 10 + g * (20 + price / 25))) {
    w.make_by_name("bagobj", cloud.x, cloud.y);
  } else if (percent_roll(w.random(), 2 + g * price / 50)) {
    w.make_by_name("stoneloot1", cloud.x, cloud.y);
  }
}

// A world boss drops its world's soul with chance one in (world + 1).
void roll_soul(enemy& cloud, GameState& state, int kind) {
  World& w = cloud.world();
  const int boss_world = kind / 5;
  if (w.random().irandom(boss_world) != 0) return;
  state.unsaved.soulloottype = boss_world - 1;
  w.make_by_name("soullootobj", cloud.x, cloud.y);
}

}  // namespace

void enemy::on_destroy() {
  World& w = world();
  GameState& state = game_state(w);
  w.create<showgold1obj>(x, y);
  if (espellstatus == 1) w.destroy_all("giddystarobj");
  roll_drop(*this, state);
  if (const CloudKind* k = row()) on_death_effects(*k, state);
  // A gate left at 0 or below with no cloud to reach it would hold the round for ever.
  if (!w.exists("enemy")) defeat_if_fallen(w);
}

void enemy::on_death_effects(const CloudKind& k, GameState& state) {
  World& w = world();
  if (drops_soul(k.kind)) roll_soul(*this, state, k.kind);
  state.unsaved.hpup += k.hpup_on_removal;
  if (k.broadcast != Broadcast::none) add_in_every_cloud(w, k.broadcast, -k.broadcast_by);

  run_cloud_hook(*this, &CloudHooks::removed);

  if (!k.leaves.empty() && (k.leaves_one_in == 1 || w.random().irandom(k.leaves_one_in - 1) == 0)) {
    w.make_by_name(k.leaves, x, y);
    if (!k.leaves_message.empty()) show_cloud_message(w, k.leaves_message);
  }
  // The sensei's fake illusions stay when the real one is already gone.
  if (!k.clears_while_first || w.exists(k.clears[0])) {
    for (std::string_view kind : k.clears) {
      if (!kind.empty()) w.destroy_all(kind);
    }
  }
}

void enemy::touch_gate(Object& gate) {
  GameState& state = game_state(world());
  const CloudKind* k = row();
  if (k && k->floats) return;
  if (k && k->hp_per_gate_dmg > 0) dmg = round_whole(hitpoints / k->hp_per_gate_dmg);
  state.mainlife -= dmg;
  if (state.mainlife <= 0) start_defeat(world(), Overlay::unless_one_exists);
  destroy();
  leave_gore(world(), x, y, 1);
}

}  // namespace fg
