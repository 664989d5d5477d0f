// The cloud's HP cap, damage over time and status timers; the charge timer runs the kind's cast.
#include "clouds/cloud_timers.hpp"

#include <algorithm>

#include "clouds/cloud_hooks.hpp"
#include "clouds/enemy.hpp"
#include "clouds/demon_objects.hpp"
#include "frame/checked_values.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

constexpr int kDark = 4;
constexpr int kDarkTowerTier = 8;  // the dark tower whose level weakens element defense
constexpr double kSenseiSpeed = 0.1;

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
    case enemy::slowed:
      c.path_speed = c.e1speed;
      c.mcolor = 0;
      break;
    case enemy::stunned:
      c.path_speed = c.e1speed;
      c.wspellstatus = 0;
      break;
    case enemy::poisoned:
      c.poison = 0;
      c.poison2 = 0;
      c.mcolor = 0;
      c.path_speed = c.e1speed;
      break;
    case enemy::quaked:
      c.path_speed = c.e1speed;
      // Every stun spark goes, those over other stunned clouds too.
      if (c.espellstatus == 1) w.destroy_all("giddystarobj");
      c.espellstatus = 0;
      break;
    case enemy::charging:
      run_cloud_hook(c, &CloudHooks::charge_done);
      c.path_speed = c.e1speed;
      break;
    case enemy::demon_spark:
      cast_demon_spark(w, c.x, c.y, colours::red);
      break;
    case enemy::cast_point:
      w.destroy_all("effectspawn");
      break;
    case enemy::tower_poisoned:
      c.elpoison1 = 0;
      if (c.dtower8 == 1) {
        // Never below 0: a factor below 0 would turn every tower hit into a heal.
        c.enemyelementdef = std::max(0.0, c.enemyelementdef - s.tower(tower_code(kDark, kDarkTowerTier)).lv * 0.01);
        c.dtower8 = 0;
      }
      break;
    case enemy::sensei_waits:
      c.path_speed = kSenseiSpeed;
      break;
    default:
      break;
  }
}

}  // namespace fg
