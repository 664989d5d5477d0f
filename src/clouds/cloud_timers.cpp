// The cloud's HP cap, damage over time, status timers and charge casts.
#include "clouds/cloud_timers.hpp"

#include <string_view>

#include "clouds/cloud_effects.hpp"
#include "clouds/cloud_field.hpp"
#include "clouds/enemy.hpp"
#include "clouds/hit_objects.hpp"
#include "frame/checked_values.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

constexpr int kDark = 4;
constexpr int kDarkTowerTier = 8;  // the dark tower whose level weakens element defense
constexpr double kForever = 0;     // a stand-in kept until something removes it
constexpr double kSenseiSpeed = 0.1;

// --- Charge casts ---------------------------------------------------------------------------

using Cast = void (*)(enemy&, World&, GameState&);

void cyborg_charged(enemy& c, World& w, GameState&) {
  show_cloud_message(w, "Cyborg Fully Charge!");
  c.e1speed += 10;  // the speed along the path follows with the timer's last step
}

void divine_shield(enemy& c, World& w, GameState&) {
  c.defense += 35;
  c.enemyelementdef = 0.03;
  show_cloud_message(w, "Divine Shield is casted.");
}

void laser_beam(enemy& c, World& w, GameState&) { make_hit_object(w, "laserbeamobj", c.x, c.y, kForever); }

void blood_thirst(enemy& c, World& w, GameState&) {
  for (int i = 0; i < 30; ++i) {
    w.effects().create(EffectKind::rain, c.x, c.y, EffectSize::small, colours::red, true, w.random());
    each_cloud(w, [](enemy& e) { e.hitpoints += 20; });  // capped by each cloud's next frame
  }
  show_cloud_message(w, "Blood Thirst Active!");
}

// It may leave the gate at 0 or below without starting the defeat; the next damage does.
void life_steal(enemy&, World& w, GameState& s) {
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

void soul_steal(enemy& c, World& w, GameState&) {
  c.soullose = 1;
  show_cloud_message(w, "You soul is captured!");
}

void demonic_link(enemy& c, World& w, GameState&) {
  const Object* spark = w.first("demonatkobj");
  make_hit_object(w, "laserbeamobj", spark ? spark->x : c.x, spark ? spark->y : c.y, kForever);
  c.bossatk = 0;
  c.superarmor = 9;
  w.each("demonatkobj", [](Object& o) { o.destroy(); });
  show_cloud_message(w, "Demonic Link is formed!");
}

struct ChargeCast {
  int kind;
  Cast cast;
};
constexpr std::array<ChargeCast, 7> kChargeCasts{{
    {37, &cyborg_charged}, {38, &divine_shield}, {39, &laser_beam}, {42, &blood_thirst},
    {43, &life_steal},     {44, &soul_steal},    {45, &demonic_link},
}};

void charge_goes_off(enemy& c, World& w, GameState& s) {
  if (const CloudKind* k = c.row()) {
    for (const ChargeCast& cast : kChargeCasts) {
      if (cast.kind == k->kind) cast.cast(c, w, s);
    }
  }
  c.path_speed = c.e1speed;
}

}  // namespace

double damage_over_time(const enemy& c, const GameState& s) {
  const double dark = element_level_row(s.darksheep);
  double hp = 0;
  if (c.poison == 1) hp += s.damage * dark * 0.001;
  if (c.poison2 == 1) hp += s.damage * dark * 0.00033 * s.sheep(1).level;  // base 1's level, whoever fired
  if (c.poison3 == 1) hp += s.damage * c.dcharge * 0.00033;
  if (c.elpoison1 == 1) {
    const int type = code_or_none(c.elpoisontype, static_cast<int>(kTowerPoisonPerFrame.size()));
    if (type > 0) hp += kTowerPoisonPerFrame[static_cast<std::size_t>(type - 1)];
  }
  return hp;
}

void cloud_status_frame(enemy& c) {
  // Heals of the last frame may have passed the maximum until now.
  if (c.hitpoints >= c.max_hitpoints) c.hitpoints = c.max_hitpoints;
  c.hitpoints -= damage_over_time(c, game_state(c.world()));
}

void cloud_timer_ran_out(enemy& c, int index) {
  World& w = c.world();
  GameState& s = game_state(w);
  switch (index) {
    case cloud_timer::kSlow:
      c.path_speed = c.e1speed;
      c.mcolor = 0;
      break;
    case cloud_timer::kStun:
      c.path_speed = c.e1speed;
      c.wspellstatus = 0;
      break;
    case cloud_timer::kPoison:
      c.poison = 0;
      c.poison2 = 0;
      c.mcolor = 0;
      c.path_speed = c.e1speed;
      break;
    case cloud_timer::kQuake:
      c.path_speed = c.e1speed;
      // Every stun spark goes, those over other stunned clouds too.
      if (c.espellstatus == 1) w.each("giddystarobj", [](Object& o) { o.destroy(); });
      c.espellstatus = 0;
      break;
    case cloud_timer::kCharge:
      charge_goes_off(c, w, s);
      break;
    case cloud_timer::kDemonSpark:
      make_hit_object(w, "demonatkobj", c.x, c.y, kForever).image_blend = colours::red;
      break;
    case cloud_timer::kCastPoint:
      w.each("effectspawn", [](Object& o) { o.destroy(); });
      break;
    case cloud_timer::kTowerPoison:
      c.elpoison1 = 0;
      if (c.dtower8 == 1) {
        c.enemyelementdef -= s.tower(tower_code(kDark, kDarkTowerTier)).lv * 0.01;
        c.dtower8 = 0;
      }
      break;
    case cloud_timer::kSenseiWalk:
      c.path_speed = kSenseiSpeed;
      break;
    default:
      break;
  }
}

}  // namespace fg
