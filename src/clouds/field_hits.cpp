// The cloud's hits by spell effects, field objects, element stones and path markers.
#include "clouds/field_hits.hpp"

#include <array>
#include <ranges>

#include "clouds/cloud_effects.hpp"
#include "clouds/hit_frame.hpp"
#include "frame/checked_values.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/key_group.hpp"
#include "frame/savers.hpp"
#include "platform/world.hpp"
#include "sheep/element_field.hpp"
#include "sheep/element_stones.hpp"

namespace fg {

namespace {

constexpr double kStunFrames = 90;         // the stun splash, timer 1
constexpr double kStompFrames = 100;       // the stomp, timer 1
constexpr double kMistAfterFrames = 10;    // the mist's slow lasts this long after the last touch
constexpr double kMistWindowPerLevel = 90; // the mist's window, timer 1, per ice level
constexpr double kQuakeFrames = 60;        // + `espellcost` / 3.3
constexpr double kStarAbove = 30;
constexpr double kDamageTextAbove = 20;
constexpr double kBlizzardSlow = 0.2;

GameState& state_of(enemy& c) { return game_state(c.world()); }
double level(double value) { return element_level_row(value); }
void shake(World& w) { w.create<shakingscreenobj>(0, 0); }
void puff(World& w, double x, double y, EffectKind kind, EffectSize size, Colour colour, bool above) {
  w.effects().create(kind, x, y, size, colour, above, w.random());
}
void lose(enemy& c, double hp) {
  c.hitpoints -= hp;
  gore_kill_step(c);
}

// --- spell effects ----------------------------------------------------------------------------

void fireball(enemy& c, Object&) {
  const GameState& s = state_of(c);
  lose(c, s.damage * s.spellcost(1) * 0.0002);
}

void chilling_mist(enemy& c, Object&) {
  const GameState& s = state_of(c);
  if (c.espellstatus == 0) {
    c.path_speed = c.e1speed * (0.65 - s.spellcost(2) / 2000);
    c.mcolor = 1;
    // The mist's slow ends 10 frames after the cloud leaves it (this timer also ends poisons).
    c.alarm[enemy::poisoned] = kMistAfterFrames;
  } else {
    c.path_speed = 0;  // the earthquake's stun holds
  }
  if (c.wspellstatus == 0) {
    c.alarm[enemy::stunned] = level(s.icesheep) * kMistWindowPerLevel;
    c.wspellstatus = 1;
  }
}

void earthquake(enemy& c, Object&) {
  World& w = c.world();
  c.espellstatus = 1;
  c.path_speed = 0;
  c.alarm[enemy::quaked] = kQuakeFrames + state_of(c).spellcost(3) / 3.3;
  w.create<giddystarobj>(c.x, c.y - kStarAbove);
  shake(w);
}

void poison_pool(enemy& c, Object&) {
  const GameState& s = state_of(c);
  lose(c, s.damage * s.spellcost(4) * 0.0001);
}

void god_bless(enemy& c, Object&) { c.gspellstatus = 1; }

void meteor(enemy& c, Object& meteor) {
  World& w = c.world();
  const GameState& s = state_of(c);
  // The first cloud handled takes the hit and ends the meteor, whichever of the two is older.
  meteor.destroy();
  puff(w, c.x, c.y, EffectKind::ellipse, EffectSize::large, colours::white, true);
  puff(w, c.x, c.y, EffectKind::flare, EffectSize::large, colours::white, false);
  c.hitpoints -= s.damage * (2 + s.spellcost(6) / 100);
  shake(w);
  w.create<showdamageobj>(c.x, c.y - kDamageTextAbove);
  gore_kill_step(c);
}

// --- field objects of element hits ------------------------------------------------------------

void burning_ground(enemy& c, Object&) {
  const FireTable& fire = state_of(c).unsaved.fire;
  if (fire.firedmg > 0) lose(c, state_of(c).damage / fire.firedmg);
}

void blizzard(enemy& c, Object& o) {
  const auto& b = static_cast<const blizzardstart&>(o);
  if (b.slowstart == 1) {
    if (c.path_speed != 0) c.path_speed = c.e1speed * kBlizzardSlow;
    c.mcolor = 1;
  } else {
    // The thaw gives every cloud in it its walking speed back, a stopped one too.
    c.path_speed = c.e1speed;
    c.mcolor = 0;
  }
}

void poison_storm(enemy& c, Object&) {
  const GameState& s = state_of(c);
  c.hitpoints -= s.damage * level(s.darksheep) * 0.001;  // no kill step: the storm only weakens
  c.mcolor = 2;
}

void cannon_earth_splash(enemy& c, Object&) {
  const GameState& s = state_of(c);
  lose(c, s.damage * level(s.earthsheep) * 0.2);
}

void sheep_earth_splash(enemy& c, Object&) {
  const GameState& s = state_of(c);
  // Base 1's level, whichever base fired.
  lose(c, s.damage * (1 + s.sheep(1).level) / 100);
}

void stun_splash(enemy& c, Object&) {
  c.path_speed = 0;
  c.alarm[enemy::stunned] = kStunFrames;
}

void stomp(enemy& c, Object&) {
  c.path_speed = 0;
  shake(c.world());
  c.alarm[enemy::stunned] = kStompFrames;
  lose(c, state_of(c).damage);
}

// --- element stones ---------------------------------------------------------------------------

struct StoneSpend {
  std::string_view stone;
  double enemy::*flag;     // 1 once this cloud has spent one of the stone's charges
  void (*effect)(enemy&);
  Colour puff;
};

void legend_stone(enemy& c) {
  c.world().make_by_name("teleporteffect", c.x, c.y);
  c.path_position = 0;  // back to the start of its path
}
void earth_stone(enemy& c) {
  c.dmg *= 0.7;
  if (c.defense > 0) c.defense *= 0.7;
}
void dark_stone(enemy& c) {
  c.poison3 = 1;
  c.mcolor = 2;
}
void ice_stone(enemy& c) {
  c.e1speed -= c.e1speed * 0.2;
  // A slowed, stopped or poisoned cloud takes the lower speed when that state ends.
  if (c.mcolor == 0 && c.path_speed != 0) c.path_speed = c.e1speed;
  c.mcolor = 1;
}

// clang-format off
constexpr std::array<StoneSpend, 5> kStoneSpends{{
    {"legendstoneobj", &enemy::lcharge, legend_stone, colours::green},
    {"earthstoneobj",  &enemy::echarge, earth_stone,  colours::maroon},
    {"firestoneobj",   &enemy::fcharge, nullptr,      colours::red},     // doubles later cannon hits
    {"darkstoneobj",   &enemy::dcharge, dark_stone,   colours::black},
    {"icestoneobj",    &enemy::icharge, ice_stone,    colours::cyan},
}};
// clang-format on

template <std::size_t row>
void stone(enemy& c, Object&) {
  const StoneSpend& spend = kStoneSpends[row];
  const StoneSale& sale = stone_sale(spend.stone);
  World& w = c.world();
  GameState& s = game_state(w);
  double& charges = s.*sale.charges;
  if (!(charges >= 1) || c.*spend.flag != 0) return;
  charges -= 1;
  c.*spend.flag = 1;
  if (spend.effect != nullptr) spend.effect(c);
  puff(w, c.x, c.y, EffectKind::smoke, EffectSize::medium, spend.puff, true);
  save(KeyGroup{sale.charges_key}, w.store(), s);
}

// --- path markers -----------------------------------------------------------------------------

void turn_to_own_facing(enemy& c, Object&) { c.dir = 2; }
void turn_mirrored(enemy& c, Object&) { c.dir = 3; }

// clang-format off
constexpr auto kFieldHits = std::to_array<FieldHit>({
    {"firespell2",     fireball},
    {"firespell22",    fireball},
    {"waterspell2",    chilling_mist},
    {"earthspell2",    earthquake},
    {"darkspell2",     poison_pool},
    {"goldspell2",     god_bless},
    {"legendspell22",  meteor},
    {"fireground",     burning_ground},
    {"blizzardstart",  blizzard},
    {"poisonstorm",    poison_storm},
    {"splashaoe1",     cannon_earth_splash},
    {"splashaoe2",     sheep_earth_splash},
    {"splashstun1",    stun_splash},
    {"splashstomp1",   stomp},
    {"legendstoneobj", stone<0>},
    {"earthstoneobj",  stone<1>},
    {"firestoneobj",   stone<2>},
    {"darkstoneobj",   stone<3>},
    {"icestoneobj",    stone<4>},
    {"pathmarker1",    turn_to_own_facing},
    {"pathmarker2",    turn_to_own_facing},
    {"pathmarker3",    turn_mirrored},
});
// clang-format on

}  // namespace

std::span<const FieldHit> field_hits() { return kFieldHits; }

}  // namespace fg
