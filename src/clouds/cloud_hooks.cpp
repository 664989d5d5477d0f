// Each cloud kind's own behaviour, world by world, and the table of hooks at the end: one row per
// kind, in the kind table's order.
#include "clouds/cloud_hooks.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "frame/checked_values.hpp"
#include "battle/enemycreator1.hpp"
#include "battle/lifebox.hpp"
#include "clouds/cannon_hit.hpp"
#include "clouds/cloud_effects.hpp"
#include "clouds/cloud_field.hpp"
#include "clouds/cloud_kinds.hpp"
#include "clouds/enemy.hpp"
#include "clouds/hit_objects.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/savers.hpp"
#include "platform/numbers.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

constexpr double kForever = 0;  // a stand-in kept until something removes it

GameState& state_of(enemy& c) { return game_state(c.world()); }
Random& random_of(enemy& c) { return c.world().random(); }
void destroy_all(World& w, std::string_view kind) { w.each(kind, [](Object& o) { o.destroy(); }); }

// --- World 1, Babies Town -------------------------------------------------------------------

// Every cloud goes with the Giant Baby, each through its own removal.
void giant_baby_removed(enemy& c) {
  World& w = c.world();
  empty_baby_counters(w);
  w.create<shakingscreenobj>(c.x, c.y);
  w.effects().create(EffectKind::ellipse, c.x, c.y, EffectSize::large, colours::white, true, w.random());
  w.effects().create(EffectKind::ring, c.x, c.y, EffectSize::large, colours::white, true, w.random());
  each_cloud(w, [](enemy& e) { e.destroy(); });
}

// --- World 2, DOJO ----------------------------------------------------------------------------

constexpr double kNinjaFade = 0.2;        // each cannon hit takes this off the Ninja's opacity
constexpr double kAlphaTolerance = 1e-9;  // so 1 - 0.2 x 4 counts as 0.2

void assassin_dodges(enemy& c) {
  if (random_of(c).irandom(4) == 1) c.miss = 1;
}

// The bound 10 x opacity is rounded, so an opacity of 0.4 reached by steps of 0.2 gives 4.
void ninja_fades(enemy& c) {
  if (c.image_alpha > kNinjaFade + kAlphaTolerance) c.image_alpha -= kNinjaFade;
  if (random_of(c).irandom(round_whole(10 * c.image_alpha)) <= 2) c.miss = 1;
}

void dojo_master_smokes(enemy& c) {
  each_cloud(c.world(), [](enemy& e) { e.miss = 1; });
  c.hitpoints -= state_of(c).damage;
}

void dojo_master_removed(enemy& c) {
  each_cloud(c.world(), [](enemy& e) { e.miss = 0; });
}

void sensei_illusion(enemy& c) {
  if (c.bossatk != 1) return;
  c.miss = 1;
  // The real illusion has broken the armour already: this hit ends the illusion and lands.
  if (c.superarmor <= 0) {
    c.bossatk = 0;
    c.miss = 0;
    c.superarmor = 5;
  }
}

// --- World 3, Undead Land ---------------------------------------------------------------------

void ghost_shows(enemy& c) { c.image_alpha = 0.2; }

// The Zombie's blast: a Zombie that dies at 0 HP or below takes a piece of the gate; if the gate
// then stands at 0 or below, by this or anything before, the defeat starts, a fifth of the gold
// is lost and the gate is refilled. Both values are saved in every case.
void zombie_removed(enemy& c) {
  World& w = c.world();
  GameState& state = state_of(c);
  if (c.hitpoints <= 0) {
    w.create<shakingscreenobj>(c.x, c.y);
    w.effects().create(EffectKind::ellipse, c.x, c.y, EffectSize::large, colours::cyan, true, w.random());
    w.effects().create(EffectKind::ring, c.x, c.y, EffectSize::large, colours::cyan, true, w.random());
    state.mainlife -= state.duntype == 0 ? 20 : 3;
  }
  if (state.mainlife <= 0) {
    start_defeat(w, Overlay::always);
    const double gold = held_amount(state.gold);
    state.gold = gold - round_whole(gold * 0.2);
    const lifebox* gate = w.first_as<lifebox>("lifebox");
    state.mainlife = gate ? gate->max_mainlife : max_mainlife_for(state.mainlifeupgrade);
  }
  save(savers::kGateAndGold, w.store(), state);
}

// --- World 4, Elf Alfheimr --------------------------------------------------------------------

void eclipse_ends(enemy& c) { destroy_all(c.world(), "eclipseobj"); }

// --- World 5, Orc Burrow ----------------------------------------------------------------------

// The still typhoon at the boss and moving ones at random points, one more for each HP mark
// the boss has fallen to.
void typhoons_released(enemy& c) {
  World& w = c.world();
  const enemy* first = first_cloud(w);
  const double t = std::max(1.0, first ? first->typhoontime : c.typhoontime);
  make_hit_object(w, "typhoonobj", c.x, c.y, t);
  int moving = 1;
  for (double mark : {1800.0, 1200.0, 400.0}) {
    if (c.hitpoints <= mark) ++moving;
  }
  for (int i = 0; i < moving; ++i) {
    make_hit_object(w, "typhoonobj2", 100 + w.random().random(500), 100 + w.random().random(100), 2 * t);
  }
}

// --- World 6, Alien Lair ----------------------------------------------------------------------

void alien_core_hurts(enemy& c) {
  if (c.world().exists("aliencoreobj")) c.hitpoints -= state_of(c).damage;
}

// --- World 7, Ancient -------------------------------------------------------------------------

void reveal(World& w, std::string_view kind) {
  w.each(kind, [](Object& o) {
    o.image_alpha = 1;
    o.visible = true;
  });
}

// The shield and one of the other two forces come into the open.
void ancient_forces_revealed(enemy& c) {
  World& w = c.world();
  reveal(w, "ancientpower3");
  c.ancienttype = w.random().irandom(2);
  if (c.ancienttype == 0) reveal(w, "ancientpower1");
  if (c.ancienttype == 1) reveal(w, "ancientpower2");
}

// --- World 8, Futuristic ----------------------------------------------------------------------

void cyborg_charged(enemy& c) {
  show_cloud_message(c.world(), "Cyborg Fully Charge!");
  c.e1speed += 10;  // the speed along the path follows with the timer's last step
}

void divine_shield(enemy& c) {
  c.defense += 35;
  c.enemyelementdef = 0.03;
  show_cloud_message(c.world(), "Divine Shield is casted.");
}

void laser_beam(enemy& c) { make_hit_object(c.world(), "laserbeamobj", c.x, c.y, kForever); }

// --- World 9, Demon World ---------------------------------------------------------------------

void blood_thirst(enemy& c) {
  World& w = c.world();
  for (int i = 0; i < 30; ++i) {
    w.effects().create(EffectKind::rain, c.x, c.y, EffectSize::small, colours::red, true, w.random());
    each_cloud(w, [](enemy& e) { e.hitpoints += 20; });  // capped by each cloud's next frame
  }
  show_cloud_message(w, "Blood Thirst Active!");
}

// It may leave the gate at 0 or below without starting the defeat; the next damage does.
void life_steal(enemy& c) {
  World& w = c.world();
  GameState& s = state_of(c);
  const Object* gate = w.first("lifebox");
  for (int i = 0; i < 20; ++i) {
    if (gate) {
      const double at_x = gate->x + w.random().random(30) - 15;
      w.effects().create(EffectKind::smokeup, at_x, gate->y, EffectSize::small, colours::red, true, w.random());
    }
    each_cloud(w, [](enemy& e) { e.hitpoints += 20; });
    if (s.mainlife >= 0) s.mainlife -= 1;
  }
  show_cloud_message(w, "Life is stolen!");
}

void soul_steal(enemy& c) {
  c.soullose = 1;
  show_cloud_message(c.world(), "You soul is captured!");
}

// The demonic link counts a hit only inside this demon's window; any other hit lets the
// armour climb back.
void demonic_link_hit(enemy& c) {
  if (c.bossatk == 1 && c.superarmor > c.bdemonhit && c.superarmor <= c.bdemonhit + 3) {
    c.superarmor -= 1;
    if (c.superarmor <= 0) {
      c.alarm[enemy::charging] = 0;
      c.bossatk = 0;
      c.superarmor = 9;
      show_armour_break(c, "You break Demonic link.");
      destroy_all(c.world(), "demonatkobj");
    }
  } else if (c.superarmor < c.maxsuperarmor) {
    c.superarmor += 1;
  }
  if (!(c.hitpoints < 0) && c.bdemonhit == 6) c.hitpoints -= 3 * state_of(c).damage;
}

void demonic_link_formed(enemy& c) {
  World& w = c.world();
  const Object* spark = w.first("demonatkobj");
  make_hit_object(w, "laserbeamobj", spark ? spark->x : c.x, spark ? spark->y : c.y, kForever);
  c.bossatk = 0;
  c.superarmor = 9;
  destroy_all(w, "demonatkobj");
  show_cloud_message(w, "Demonic Link is formed!");
}

// --- The table --------------------------------------------------------------------------------

// clang-format off
constexpr std::array<CloudHooks, kCloudKindCount> kCloudHooks{{
    // World 1, Babies Town.
    {.kind = 1},
    {.kind = 2},
    {.kind = 3},
    {.kind = 4},
    {.kind = 5, .removed = &giant_baby_removed},
    // World 2, DOJO.
    {.kind = 6},
    {.kind = 7, .cannon_hit = &assassin_dodges},
    {.kind = 8, .cannon_hit = &ninja_fades},
    {.kind = 9, .cannon_hit = &dojo_master_smokes, .removed = &dojo_master_removed},
    {.kind = 10, .cannon_hit = &sensei_illusion},
    // World 3, Undead Land.
    {.kind = 11},
    {.kind = 12, .cannon_hit = &ghost_shows},
    {.kind = 13, .removed = &zombie_removed},
    {.kind = 14},
    {.kind = 15},
    // World 4, Elf Alfheimr.
    {.kind = 16},
    {.kind = 17},
    {.kind = 18},
    {.kind = 19},
    {.kind = 20, .armour_break = &eclipse_ends},
    // World 5, Orc Burrow.
    {.kind = 21},
    {.kind = 22},
    {.kind = 23},
    {.kind = 24},
    {.kind = 25, .armour_break = &typhoons_released},
    // World 6, Alien Lair.
    {.kind = 26},
    {.kind = 27},
    {.kind = 28},
    {.kind = 29},
    {.kind = 30, .cannon_hit = &alien_core_hurts},
    // World 7, Ancient.
    {.kind = 31},
    {.kind = 32},
    {.kind = 33},
    {.kind = 34},
    {.kind = 35, .armour_break = &ancient_forces_revealed},
    // World 8, Futuristic.
    {.kind = 36},
    {.kind = 37, .charge_done = &cyborg_charged},
    {.kind = 38, .charge_done = &divine_shield},
    {.kind = 39, .charge_done = &laser_beam},
    {.kind = 40},
    // World 9, Demon World.
    {.kind = 41},
    {.kind = 42, .charge_done = &blood_thirst},
    {.kind = 43, .charge_done = &life_steal},
    {.kind = 44, .charge_done = &soul_steal},
    {.kind = 45, .cannon_hit = &demonic_link_hit, .charge_done = &demonic_link_formed},
    // The final boss.
    {.kind = 50},
}};
// clang-format on

constexpr bool rows_match_the_kind_table() {
  for (std::size_t i = 0; i < kCloudHooks.size(); ++i) {
    if (kCloudHooks[i].kind != kCloudKinds[i].kind) return false;
  }
  return true;
}
static_assert(rows_match_the_kind_table(), "one row of hooks per kind, in the kind table's order");
// An armour break is only reached through the kind's armour wear.
static_assert(std::ranges::all_of(kCloudHooks, [](const CloudHooks& h) {
  return !h.armour_break || armour_holds(h.kind, Holds::skill) || armour_holds(h.kind, Holds::charge);
}));
// The Giant Baby's removal takes every cloud with it before what a kind leaves or clears.
static_assert(kCloudKinds[4].leaves.empty() && kCloudKinds[4].clears[0].empty());

constexpr CloudHooks kNoHooks{};

}  // namespace

const CloudHooks& cloud_hooks(double kind) {
  const int i = kind_index(kind);
  return i < 0 ? kNoHooks : kCloudHooks[static_cast<std::size_t>(i)];
}

void run_cloud_hook(enemy& cloud, CloudHook CloudHooks::*hook) {
  if (const CloudHook h = cloud_hooks(cloud.mobtype2).*hook) h(cloud);
}

}  // namespace fg
