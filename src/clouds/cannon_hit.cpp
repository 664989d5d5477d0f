// The cannon hit: kind reactions, element effects, base and critical damage, the damage number
// and the cannon kill step.
#include "clouds/cannon_hit.hpp"

#include <cmath>
#include <string_view>

#include "frame/checked_values.hpp"
#include "battle/loot.hpp"
#include "battle/player.hpp"
#include "clouds/cloud_effects.hpp"
#include "clouds/cloud_field.hpp"
#include "clouds/cloud_hooks.hpp"
#include "clouds/enemy.hpp"
#include "clouds/hit_frame.hpp"
#include "clouds/hit_objects.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "platform/numbers.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

constexpr int kLegendLevelTop = 5;
constexpr double kPopupAbove = 20;           // the critical texts float up from here
constexpr double kSplashFrames = 1;          // the earth splashes go one frame after they are made
constexpr double kBlizzardFrames = 143;      // 133 frames of cold, then 10 to thaw
constexpr double kPoisonStormFrames = 133;
constexpr double kFlyingSheepFrames = 1000;
constexpr double kForever = 0;               // stays until something removes it

// An element level as the formulas use it: loaded levels are held to 0..5.
double level_of(double value) { return element_level_row(value); }

// The world, the shared values and the random source of one hit.
struct Hit {
  enemy& cloud;
  World& w;
  GameState& s;
  Random& r;
  bool percent(double p) const { return percent_roll(r, p); }  // p + 1 chances in 101
  Object& make(std::string_view kind, double x, double y, double life) const {
    return make_hit_object(w, kind, x, y, life);
  }
  bool none_of(std::string_view kind) const { return !w.exists(kind); }
};

// --- The kind's reaction and its super armour, before the miss test ------------------------

void wear_armour(enemy& c, const ArmourWear& row) {
  if (row.holds == Holds::skill ? c.bossatk != 1 : !(c.superarmor > 0)) return;
  c.superarmor -= 1;
  if (row.misses) c.miss = 1;
  if (c.superarmor > 0) return;
  if (row.holds == Holds::charge) {
    // A charge that has gone off has nothing left to break: its armour only wears away, with
    // no message, so the Androidticons and the Grim Reaper can charge again.
    if (!(c.alarm[enemy::charging] > 0)) return;
    c.alarm[enemy::charging] = 0;
  } else {
    c.bossatk = 0;
    c.superarmor = row.armour_after;
  }
  if (row.break_lands) c.miss = 0;
  run_cloud_hook(c, &CloudHooks::armour_break);
  show_armour_break(c, row.message);
}

void kind_reaction(enemy& c) {
  run_cloud_hook(c, &CloudHooks::cannon_hit);
  const CloudKind* row = c.row();
  if (const ArmourWear* wear = row ? armour_wear(row->kind) : nullptr) wear_armour(c, *wear);
}

// --- Element effects, in element order ----------------------------------------------------

// Burning ground by `firesize`: patches at these offsets from the cloud.
constexpr std::array<std::array<double, 3>, 3> kGroundOffsets{{{0, 0, 0}, {-18, 18, 0}, {-36, 36, 0}}};

void fire_effect(const Hit& h) {
  const FireTable& fire = h.s.unsaved.fire;
  player* cannon = h.w.first_as<player>("player");
  if (fire.fireulti == 1 && cannon && cannon->rapidfire == 0 && h.percent(5)) {
    cannon->alarm[player::rapid] = cannon::kRapidFireFrames;
    cannon->rapidfire = 1;
  }
  const int patches = clamp_whole(fire.firesize, 1, 3);
  for (int i = 0; i < patches; ++i) {
    const double dx = kGroundOffsets[static_cast<std::size_t>(patches - 1)][static_cast<std::size_t>(i)];
    h.make("fireground", h.cloud.x + dx, h.cloud.y, fire.firetime / 3);
  }
}

void ice_effect(const Hit& h) {
  enemy& c = h.cloud;
  const double level = level_of(h.s.icesheep);
  c.mcolor = 1;
  if (level >= 5 && h.percent(5) && h.none_of("blizzardstart")) {
    h.make("blizzardstart", 0, 0, kBlizzardFrames);
  }
  if (h.percent(level)) {
    c.path_speed = 0;  // frozen until a timer gives the speed back
  } else if (c.path_speed > 0) {
    c.path_speed = c.e1speed * cold_factor(level);
    c.alarm[enemy::slowed] = 16 + 16 * level;
  }
}

void earth_effect(const Hit& h) {
  enemy& c = h.cloud;
  const double level = level_of(h.s.earthsheep);
  h.make("splashaoe1", c.x, c.y, kSplashFrames);
  if (h.percent(level)) h.make("splashstun1", c.x, c.y, kSplashFrames);
  if (level >= 5 && h.percent(5)) h.make("splashstomp1", c.x, c.y, kSplashFrames);
  h.w.effects().create(EffectKind::ring, c.x, c.y, EffectSize::medium, colours::orange, true, h.r);
}

void dark_effect(const Hit& h) {
  enemy& c = h.cloud;
  const double level = level_of(h.s.darksheep);
  c.mcolor = 2;
  c.poison = 1;
  c.alarm[enemy::poisoned] = 30 * level;  // 0 at level 0, which stops the timer: poisoned for good, harmlessly
  if (level >= 5 && h.percent(5) && h.none_of("poisonstorm")) h.make("poisonstorm", 0, 0, kPoisonStormFrames);
}

// The cannon poison bites at every hit while it runs, from this hit's dark flag or an earlier one.
void cannon_poison(const Hit& h) {
  enemy& c = h.cloud;
  if (c.poison == 1 && h.s.damage > c.defense) {
    c.hitpoints -= (h.s.damage - c.defense) * level_of(h.s.darksheep) * 0.1;
  }
}

void gold_effect(const Hit& h) {
  const double level = level_of(h.s.goldsheep);
  add_amount(h.s.gold, level);
  // Read before the legend and base damage of this hit.
  if (h.cloud.hitpoints <= 0) add_amount(h.s.gold, h.cloud.goldgain * level * 0.1);
}

struct LegendBonus {
  double level;     // legend level
  double chance;    // percent
  double times;     // x `damage`
};
constexpr std::array<LegendBonus, 3> kLegendBonuses{{{3, 10, 2}, {4, 20, 3}, {5, 30, 4}}};

void legend_effect(const Hit& h) {
  enemy& c = h.cloud;
  const double level = level_of(h.s.legendsheep);
  const double day = h.s.level;
  // The instant kill removes the cloud; the rest of the hit still runs on it.
  if (std::fmod(day, 10) != 0 && day <= 89 && h.percent(level) && c.alive()) c.destroy();
  for (const LegendBonus& b : kLegendBonuses) {
    if (b.level == level && h.percent(b.chance)) {
      c.hitpoints -= b.times * h.s.damage;
      h.w.create<showcriobj2>(c.x, c.y - kPopupAbove);
    }
  }
  if (level >= kLegendLevelTop && h.percent(5) && h.none_of("flyingsheep1")) {
    h.make("flyingsheep1", 1000, 220, kFlyingSheepFrames);
  }
}

void land(const Hit& h) {
  enemy& c = h.cloud;
  const ShotFlags& f = h.s.unsaved.shot;
  if (f.addelement == 1) fire_effect(h);
  if (f.addielement == 1) ice_effect(h);
  if (f.addeelement == 1) earth_effect(h);
  if (f.adddelement == 1) dark_effect(h);
  cannon_poison(h);
  if (f.addgelement == 1) gold_effect(h);
  if (f.addlelement == 1) legend_effect(h);

  const double hit = h.s.damage * (1.2 + c.fcharge);  // a spent flame stone charge adds a damage
  if (hit > c.defense) c.hitpoints -= hit - c.defense;
  if (h.percent(h.s.crirate)) {
    c.hitpoints -= hit;
    h.w.create<showcriobj>(c.x, c.y - kPopupAbove);
  }
}

// The kill step of a cannon hit; a chest may drop first when the shot carried gold.
void kill_step(const Hit& h) {
  enemy& c = h.cloud;
  if (!(c.hitpoints < 1)) return;
  if (h.s.unsaved.shot.addgelement == 1 && h.r.irandom(1000) <= 4 * level_of(h.s.goldsheep)) {
    h.make("stoneloot1", c.x, c.y, kForever);
  }
  if (cannon_kill_step(c)) return;
  // The instant kill of this hit has removed the cloud already: the kill pays all the same,
  // without a second removal.
  h.w.effects().create(EffectKind::smoke, c.x, c.y, EffectSize::medium, colours::white, true, h.r);
  add_amount(h.s.gold, c.goldgain);
}

}  // namespace

void show_armour_break(enemy& cloud, std::string_view text) {
  World& w = cloud.world();
  show_cloud_message(w, text);
  w.effects().create(EffectKind::ring, cloud.x, cloud.y, EffectSize::medium, colours::white, true, w.random());
}

void resolve_cannon_hit(enemy& cloud) {
  World& w = cloud.world();
  const Hit h{cloud, w, game_state(w), w.random()};
  cloud.currenthitpoint = cloud.hitpoints;
  kind_reaction(cloud);
  if (cloud.miss == 0) {
    land(h);
  } else {
    show_miss(cloud);
  }
  cloud.miss = 0;
  record_hit(cloud, kHitColourWhite);
  kill_step(h);
  h.s.unsaved.shot = ShotFlags{};
}

}  // namespace fg
