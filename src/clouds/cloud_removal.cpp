// The cloud removal, whatever removes a cloud: the "+" gold text, the balloon or chest roll and
// the on-death effect of its kind; and the gate contact.
#include <string>

#include "battle/enemycreator1.hpp"
#include "battle/lifebox.hpp"
#include "clouds/cloud_effects.hpp"
#include "clouds/cloud_field.hpp"
#include "clouds/enemy.hpp"
#include "clouds/hit_frame.hpp"
#include "clouds/made_by_name.hpp"
#include "frame/chance.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/savers.hpp"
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
    make_by_name(w, "bagobj", cloud.x, cloud.y);
  } else if (percent_roll(w.random(), 2 + g * price / 50)) {
    make_by_name(w, "stoneloot1", cloud.x, cloud.y);
  }
}

// A world boss drops its world's soul with chance one in (world + 1).
void roll_soul(enemy& cloud, GameState& state, int kind) {
  World& w = cloud.world();
  const int boss_world = kind / 5;
  if (w.random().irandom(boss_world) != 0) return;
  state.unsaved.soulloottype = boss_world - 1;
  make_by_name(w, "soullootobj", cloud.x, cloud.y);
}

// The Zombie's blast: a Zombie that dies at 0 HP or below takes a piece of the gate; if the gate
// then stands at 0 or below, by this or anything before, the defeat starts, a fifth of the gold
// is lost and the gate is refilled. Both values are saved in every case.
void suicide_bomb(enemy& cloud, GameState& state) {
  World& w = cloud.world();
  if (cloud.hitpoints <= 0) {
    w.create<shakingscreenobj>(cloud.x, cloud.y);
    w.effects().create(EffectKind::ellipse, cloud.x, cloud.y, EffectSize::large, colours::cyan, true, w.random());
    w.effects().create(EffectKind::ring, cloud.x, cloud.y, EffectSize::large, colours::cyan, true, w.random());
    state.mainlife -= state.duntype == 0 ? 20 : 3;
  }
  if (state.mainlife <= 0) {
    start_defeat(w, Overlay::always);
    state.gold -= round_whole(state.gold * 0.2);
    const lifebox* gate = w.first_as<lifebox>("lifebox");
    state.mainlife = gate ? gate->max_mainlife : max_mainlife_for(state.mainlifeupgrade);
  }
  save(savers::kGateAndGold, w.store(), state);
}

}  // namespace

void enemy::on_destroy() {
  World& w = world();
  GameState& state = game_state(w);
  w.create<showgold1obj>(x, y);
  if (espellstatus == 1) w.each("giddystarobj", [](Object& o) { o.destroy(); });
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

  switch (k.departure) {
    case Departure::giant_baby:
      empty_baby_counters(w);
      w.create<shakingscreenobj>(x, y);
      w.effects().create(EffectKind::ellipse, x, y, EffectSize::large, colours::white, true, w.random());
      w.effects().create(EffectKind::ring, x, y, EffectSize::large, colours::white, true, w.random());
      break;
    case Departure::dojo_master:
      each_cloud(w, [](enemy& e) { e.miss = 0; });
      break;
    case Departure::suicide_bomb:
      suicide_bomb(*this, state);
      break;
    case Departure::sensei:
    case Departure::none:
      break;
  }

  if (!k.leaves.empty() && (k.leaves_one_in == 1 || w.random().irandom(k.leaves_one_in - 1) == 0)) {
    make_by_name(w, k.leaves, x, y);
    if (!k.leaves_message.empty()) show_cloud_message(w, k.leaves_message);
  }
  // The sensei's fake illusions stay when the real one is already gone.
  if (k.departure != Departure::sensei || w.exists("senseiillusionobj")) {
    for (std::string_view kind : k.clears) {
      if (!kind.empty()) w.each(kind, [](Object& o) { o.destroy(); });
    }
  }
  // Each of them goes through its own removal.
  if (k.departure == Departure::giant_baby) each_cloud(w, [](enemy& e) { e.destroy(); });
}

void enemy::touch_gate(Object& gate) {
  GameState& state = game_state(world());
  const CloudKind* k = row();
  if (k && k->departure == Departure::suicide_bomb) dmg = round_whole(hitpoints / 20);
  state.mainlife -= dmg;
  if (state.mainlife <= 0) start_defeat(world(), Overlay::unless_one_exists);
  destroy();
  leave_gore(world(), x, y, 1);
}

}  // namespace fg
