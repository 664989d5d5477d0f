// The tower hit in its steps, the extra effects of the tower kinds beside their codes, and the
// auras and splashes.
#include "clouds/tower_hit.hpp"

#include <algorithm>
#include <string_view>

#include "battle/lifebox.hpp"
#include "clouds/cloud_effects.hpp"
#include "clouds/cloud_field.hpp"
#include "clouds/hit_frame.hpp"
#include "clouds/sheep_hit.hpp"
#include "frame/checked_values.hpp"
#include "frame/game.hpp"
#include "grid/grid_areas.hpp"
#include "grid/tower_tables.hpp"
#include "grid/towerbullet.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

// Tower elements.
namespace el {
constexpr int fire = 1, ice = 2, earth = 3, dark = 4, gold = 5, legend = 6;
}  // namespace el
constexpr int kAuraTier = 8;
constexpr int kDojoMaster = 9;  // his own smoke never makes a hit on him miss
constexpr double kStunFrames = 30;
constexpr double kWorldPoisonFrames = 150;
constexpr double kWorldPoisonType = 4;
constexpr double kPoisonFramesPerLevel = 30;
constexpr double kBurnFrames = 30;    // the aura burn's damage a second, spread over a second
constexpr double kAuraRollOf = 3000;  // the earth and gold auras: level in 3000 each frame
// The auras' one-frame slow and raise: timers run before the motion and the overlaps, so a
// timer of 1 set in one frame's overlaps would end them before the next frame's motion and hits.
// Two frames, renewed in every frame of overlap, keep them for as long as the cloud stays inside
// and end them one frame after it leaves.
constexpr double kAuraFrames = 2;
constexpr double kColdSplashFrames = 90;
constexpr Colour kQuakeRing = 4235519;

// One tower hit being resolved.
struct Hit {
  enemy& cloud;
  World& w;
  GameState& s;
  int code;
  double level;
  double damage = 0;
};

double level_of(const GameState& s, int code) { return s.tower(code).lv; }

// The gate heal of the Cure Tower and the two healing crystals. It does not hold the gate at its
// maximum: the wave controller brings an overfull gate back.
void heal_gate_unclamped(World& w, double amount) {
  GameState& s = game_state(w);
  const auto* gate = w.first_as<lifebox>("lifebox");
  const double most = gate != nullptr ? gate->max_mainlife : max_mainlife_for(s.mainlifeupgrade);
  if (!(s.mainlife < most)) return;
  s.mainlife += amount;
  show_gate_heal(w);
}

void pay_tower_gold(World& w, const enemy& cloud, double gold) {
  add_amount(game_state(w).gold, gold);
  w.create<showgold2obj>(cloud.x, cloud.y, gold);
}

void make_at_cloud(Hit& h, std::string_view kind) { h.w.make_by_name(kind, h.cloud.x, h.cloud.y); }

// --- the extra effects, by tower kind ------------------------------------------------------------

void burning_ground(Hit& h) { make_at_cloud(h, "fireground"); }

template <int Tier>
void ice_slow(Hit& h) {
  constexpr std::array<double, 3> kShareBase{0, 0.09, 0.19};
  constexpr std::array<double, 3> kFrames{30, 60, 90};
  slow_unless_slower(h.cloud, kShareBase[Tier - 1] + h.level * 0.01, kFrames[Tier - 1]);
}

void cure(Hit& h) { heal_gate_unclamped(h.w, 0.02 * h.level); }

void cold_splash(Hit& h) { make_at_cloud(h, "coldsplashobj"); }

void stun(Hit& h) {
  if (!tower_percent_roll(h.w.random(), h.level) || h.cloud.path_speed == 0) return;
  h.cloud.path_speed = 0;
  h.cloud.alarm[enemy::stunned] = kStunFrames;
}

// The latest hit replaces the poison's type and time, also a longer or stronger poison.
template <int Type>
void dark_poison(Hit& h) {
  h.cloud.elpoison1 = 1;
  h.cloud.elpoisontype = Type;
  h.cloud.alarm[enemy::tower_poisoned] = h.level * kPoisonFramesPerLevel;
}

void corrosion(Hit& h) { h.cloud.enemyelementdef += 0.01; }

void world_poison(Hit& h) {
  if (!tower_real_roll(h.w.random(), 0.2 * h.level)) return;
  each_cloud(h.w, [](enemy& e) {
    e.elpoison1 = 1;
    e.elpoisontype = kWorldPoisonType;
    e.alarm[enemy::tower_poisoned] = kWorldPoisonFrames;
  });
}

template <int Gold>
void gold_roll(Hit& h) {
  if (tower_percent_roll(h.w.random(), h.level)) pay_tower_gold(h.w, h.cloud, Gold);
}

void windfall(Hit& h) {
  if (!tower_real_roll(h.w.random(), 0.1 * h.level)) return;
  if (balloon_roll(h.w.random())) {
    make_at_cloud(h, "bagobj");
  } else {
    pay_tower_gold(h.w, h.cloud, 10);
  }
}

// The God of Gold's loot by fresh rolls in turn, the rarest first: loot numbers 3 white clover,
// 2 legend ore, 1 gold ore, 0 iron ore. Granted before the pop-up that shows it is made.
void loot(Hit& h) {
  if (!tower_real_roll(h.w.random(), 0.1 * h.level)) return;
  Random& r = h.w.random();
  int loottype = 0;
  if (tower_percent_roll(r, 1)) {
    loottype = 3;
  } else if (tower_percent_roll(r, 5)) {
    loottype = 2;
  } else if (tower_percent_roll(r, 20)) {
    loottype = 1;
  }
  add_amount(loottype == 3 ? h.s.whiteclover : h.s.oreo(loottype + 1), 1);
  h.s.unsaved.loottype = loottype;
  make_at_cloud(h, "lootlist1oreobj");
}

void double_damage(Hit& h) {
  if (tower_percent_roll(h.w.random(), h.level)) h.damage *= 2;
}

void strike(Hit& h) {
  if (tower_percent_roll(h.w.random(), 10)) h.damage *= h.level + 1;
}

// After the damage: the quake takes this hit's damage, at the earth factor of the touched cloud,
// from every cloud, the touched one a second time; it removes none of the others.
void world_quake(Hit& h) {
  if (!tower_real_roll(h.w.random(), 0.2 * h.level)) return;
  h.w.create<shakingscreenobj>(h.cloud.x, h.cloud.y);
  h.w.effects().create(EffectKind::ring, h.cloud.x, h.cloud.y, EffectSize::large, kQuakeRing, true, h.w.random());
  const double lost = h.damage * element_advantage(el::earth, h.cloud.enemyelement);
  each_cloud(h.w, [lost](enemy& e) { e.hitpoints -= lost; });
}

struct TowerExtra {
  int code;
  void (*before)(Hit&) = nullptr;  // before the crystal
  void (*after)(Hit&) = nullptr;   // after the damage
};
// clang-format off
constexpr auto kTowerExtras = std::to_array<TowerExtra>({
    {.code = tower_code(el::fire, 4),    .before = burning_ground},
    {.code = tower_code(el::ice, 1),     .before = ice_slow<1>},
    {.code = tower_code(el::ice, 2),     .before = ice_slow<2>},
    {.code = tower_code(el::ice, 3),     .before = ice_slow<3>},
    {.code = tower_code(el::ice, 4),     .before = cure},
    {.code = tower_code(el::ice, 10),    .before = cold_splash},
    {.code = tower_code(el::earth, 4),   .before = stun},
    {.code = tower_code(el::earth, 10),  .after = world_quake},
    {.code = tower_code(el::dark, 1),    .before = dark_poison<1>},
    {.code = tower_code(el::dark, 2),    .before = dark_poison<2>},
    {.code = tower_code(el::dark, 3),    .before = dark_poison<3>},
    {.code = tower_code(el::dark, 4),    .before = corrosion},
    {.code = tower_code(el::dark, 10),   .before = world_poison},
    {.code = tower_code(el::gold, 1),    .before = gold_roll<1>},
    {.code = tower_code(el::gold, 2),    .before = gold_roll<2>},
    {.code = tower_code(el::gold, 3),    .before = gold_roll<3>},
    {.code = tower_code(el::gold, 4),    .before = windfall},
    {.code = tower_code(el::gold, 10),   .before = loot},
    {.code = tower_code(el::legend, 4),  .before = double_damage},
    {.code = tower_code(el::legend, 10), .before = strike},
});
// clang-format on

const TowerExtra* extra_of(int code) {
  const auto* it = std::ranges::find(kTowerExtras, code, &TowerExtra::code);
  return it == kTowerExtras.end() ? nullptr : it;
}

// The earth tiers whose shots only leave their splash.
constexpr int kSplashTiers = 3;
bool leaves_splash(int code) { return tower_element(code) == el::earth && tower_tier(code) <= kSplashTiers; }

// --- the steps --------------------------------------------------------------------------------

void apply_crystal(Hit& h) {
  const int kind = crystal_kind_or_none(h.s.tower(h.code).ctype);
  const CrystalHit& c = kCrystalHits[static_cast<std::size_t>(kind)];
  h.damage = h.damage * c.times + c.plus;
  h.cloud.enemyelementdef += c.defense_up;
  if (c.defense_to >= 0) h.cloud.enemyelementdef = c.defense_to;
  if (c.gate_heal > 0) heal_gate_unclamped(h.w, c.gate_heal);
  if (c.gold > 0) add_amount(h.s.gold, c.gold);
  if (c.cannot_miss) h.cloud.missoff = 1;
}

// Tower hits never clear `miss`; `missoff` lasts this one hit.
void miss_rule(Hit& h) {
  enemy& c = h.cloud;
  if (c.miss == 1 && c.missoff == 0 && c.mobtype2 != kDojoMaster) {
    h.damage = 0;
    show_miss(c);
  }
  c.missoff = 0;
}

// The steps of every tower hit of `code`, with the kind's extra effect when `extra` is given.
void tower_hit_steps(enemy& cloud, int code, const TowerExtra* extra) {
  World& w = cloud.world();
  GameState& s = game_state(w);
  Hit h{.cloud = cloud, .w = w, .s = s, .code = code, .level = level_of(s, code)};
  const int element = tower_element(code);
  const towers::TowerKindRow& row = towers::tower_kind_row(code);
  h.damage = row.base + row.step * h.level;
  h.damage += h.damage * s.unsaved.element_bonus(element).atkup;
  if (extra != nullptr && extra->before != nullptr) extra->before(h);
  apply_crystal(h);
  h.damage *= cloud.enemyelementdef;
  miss_rule(h);
  cloud.currenthitpoint = cloud.hitpoints;
  cloud.hitpoints -= h.damage * element_advantage(element, cloud.enemyelement);
  if (extra != nullptr && extra->after != nullptr) extra->after(h);
  record_hit(cloud, element);
  tower_kill_step(cloud);
}

// --- the auras --------------------------------------------------------------------------------

double aura_level(const enemy& cloud, int element) {
  return level_of(game_state(cloud.world()), tower_code(element, kAuraTier));
}

// The fire and legend auras' burn: no miss, no crystal, no damage number.
void burn(enemy& cloud, int element) {
  const GameState& s = game_state(cloud.world());
  double d = (0.9 + 0.1 * aura_level(cloud, element)) / kBurnFrames;
  d += d * s.unsaved.element_bonus(element).atkup;
  cloud.hitpoints -= d * cloud.enemyelementdef * element_advantage(element, cloud.enemyelement);
  tower_kill_step(cloud);
}

// The non-stacking slow, or the renewal of an aura's own short slow already on the cloud; a
// tower's longer slow is left to run out.
void aura_slow(enemy& cloud, double share) {
  if (cloud.mcolor == 1 && cloud.alarm[enemy::slowed] > 0 && cloud.alarm[enemy::slowed] <= kAuraFrames) {
    cloud.alarm[enemy::slowed] = kAuraFrames;
    return;
  }
  slow_unless_slower(cloud, share, kAuraFrames);
}

bool aura_roll(World& w, double level) { return 1 + w.random().irandom(kAuraRollOf - 1) <= level; }

}  // namespace

double element_advantage(int tower_element, double cloud_element) {
  const int column = whole_in(cloud_element, 0, kElementCount).value_or(0);
  return kElementAdvantage.at(static_cast<std::size_t>(tower_element - 1))[static_cast<std::size_t>(column)];
}

bool tower_percent_roll(Random& random, double p) { return 1 + random.irandom(99) <= p; }
bool tower_real_roll(Random& random, double x) { return random.random(99) <= x; }
bool balloon_roll(Random& random) { return random.irandom(99) <= 10; }

void slow_unless_slower(enemy& cloud, double share, double frames) {
  const double slowed = cloud.e1speed * (1 - share);
  if (cloud.mcolor != 0 || cloud.path_speed == 0 || cloud.path_speed < slowed) return;
  cloud.mcolor = 1;
  cloud.path_speed = slowed;
  cloud.alarm[enemy::slowed] = frames;
}

void resolve_tower_hit(enemy& cloud, int code) {
  if (code < 1 || code > kTowerKinds || !cloud.alive()) return;
  if (leaves_splash(code)) {
    cloud.world().make_by_name(towers::kEarthSplashKinds[static_cast<std::size_t>(tower_tier(code) - 1)], cloud.x, cloud.y);
    return;
  }
  tower_hit_steps(cloud, code, extra_of(code));
}

void resolve_earth_splash_hit(enemy& cloud, int tier) {
  if (tier < 1 || tier > kSplashTiers || !cloud.alive()) return;
  tower_hit_steps(cloud, tower_code(el::earth, tier), nullptr);
}

void feel_aura(enemy& cloud, int element) {
  World& w = cloud.world();
  const double level = aura_level(cloud, element);
  switch (element) {
    case el::fire:
      burn(cloud, el::fire);
      break;
    case el::ice:
      aura_slow(cloud, 0.01 * level);
      break;
    case el::earth:
      if (aura_roll(w, level) && cloud.path_speed != 0) {
        cloud.path_speed = 0;
        cloud.alarm[enemy::stunned] = kStunFrames;
      }
      break;
    case el::dark:
      // Once however many dark auras overlap; the cloud's timer 10 takes it back a frame later.
      if (cloud.dtower8 == 0) {
        cloud.enemyelementdef += 0.01 * level;
        cloud.dtower8 = 1;
        cloud.alarm[enemy::tower_poisoned] = kAuraFrames;
      } else if (cloud.alarm[enemy::tower_poisoned] <= kAuraFrames) {
        cloud.alarm[enemy::tower_poisoned] = kAuraFrames;  // a dark tower's longer poison stays
      }
      break;
    case el::gold:
      if (aura_roll(w, level)) pay_tower_gold(w, cloud, 1);
      break;
    case el::legend:
      aura_slow(cloud, 0.01 * level);
      burn(cloud, el::legend);
      break;
    default:
      break;
  }
}

void feel_cold_splash(enemy& cloud) {
  const double level = level_of(game_state(cloud.world()), tower_code(el::ice, 10));
  slow_unless_slower(cloud, 0.09 + 0.01 * level, kColdSplashFrames);
}

// A shot already gone (its lifetime ran out, or something removed it earlier in this frame)
// resolves nothing, even while this frame's overlaps still meet it; a shot that touches several
// clouds at once is resolved by the first of them alone.
void hit_by_tower_shot(enemy& cloud, Object& shot) {
  auto* tower_shot = dynamic_cast<towerbullet*>(&shot);
  if (tower_shot == nullptr || !tower_shot->alive() || !cloud.alive() || !tower_shot->claim_hit()) return;
  resolve_tower_hit(cloud, tower_shot->code());
}

void in_aura(enemy& cloud, Object& aura) {
  const auto* a = dynamic_cast<const circleauraobj*>(&aura);
  if (a != nullptr && a->alive() && cloud.alive()) feel_aura(cloud, a->element());
}

void hit_by_earth_splash(enemy& cloud, Object& splash) {
  const auto* s = dynamic_cast<const earthsplashobj*>(&splash);
  if (s != nullptr && s->alive()) resolve_earth_splash_hit(cloud, s->tier());
}

}  // namespace fg
