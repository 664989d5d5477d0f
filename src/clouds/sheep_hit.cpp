// The sheep shot hit: the element table by shot tint, the talent table, and the hit's frame.
#include "clouds/sheep_hit.hpp"

#include <algorithm>

#include "battle/lifebox.hpp"
#include "clouds/hit_frame.hpp"
#include "frame/checked_values.hpp"
#include "frame/chance.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "platform/world.hpp"
#include "sheep/firebullet.hpp"
#include "sheep/sheep_rules.hpp"
#include "sheep/talents.hpp"

namespace fg {

namespace {

constexpr double kSlowFrames = 90;       // the ice slow, timer 0
constexpr double kStunFrames = 90;       // the Stunner's stop, timer 1
constexpr double kPoisonFramesPerLevel = 30;  // the dark poison, timer 2, per dark level
constexpr double kHealSmokeBelow = 30;

GameState& state_of(enemy& cloud) { return game_state(cloud.world()); }

// --- element effects, by the shot's tint ----------------------------------------------------------

void fire_hit(enemy& cloud, double level) {
  const GameState& s = state_of(cloud);
  cloud.hitpoints -= s.damage / 10;
  if (percent_roll(cloud.world().random(), s.crirate)) cloud.hitpoints -= s.damage * (9 + level) / 100;
}

void ice_hit(enemy& cloud, double level) {
  // Not over the cannon's own ice, nor on a cloud already tinted or standing still.
  if (state_of(cloud).unsaved.shot.addielement == 1 || cloud.mcolor != 0 || cloud.path_speed == 0) return;
  cloud.mcolor = 1;
  // A slow never turns a cloud round, however high the level.
  cloud.path_speed = cloud.e1speed * std::max(0.0, 0.91 - level / 100);
  cloud.alarm[enemy::slowed] = kSlowFrames;
}

void earth_hit(enemy& cloud, double) { cloud.world().make_by_name("splashaoe2", cloud.x, cloud.y); }

void dark_hit(enemy& cloud, double) {
  cloud.poison2 = 1;
  cloud.mcolor = 2;
  cloud.alarm[enemy::poisoned] = kPoisonFramesPerLevel * element_level_row(state_of(cloud).darksheep);
}

void gold_hit(enemy& cloud, double level) {
  if (percent_roll(cloud.world().random(), 9 + level)) add_amount(state_of(cloud).gold, 1);
}

void legend_hit(enemy& cloud, double level) { cloud.hitpoints -= state_of(cloud).damage * (0.48 + level / 50); }

const std::array<SheepShotElement, kElementCount> kElements{{
    {colours::red, fire_hit},       {colours::blue, ice_hit},     {colours::orange, earth_hit},
    {colours::black, dark_hit},     {colours::yellow, gold_hit},  {colours::green, legend_hit},
}};

// --- talent effects -----------------------------------------------------------------------------

void heal(enemy& cloud, int, double) {
  World& w = cloud.world();
  if (heal_gate(w, 1)) show_gate_heal(w);
}

void meteor(enemy& cloud, int, double) {
  World& w = cloud.world();
  const double x = 200 + w.random().random(800);
  const double y = -150 + w.random().random(100);
  w.make_by_name("legendspell22", x, y);
}

void stun(enemy& cloud, int, double) {
  cloud.path_speed = 0;
  cloud.alarm[enemy::stunned] = kStunFrames;
}

// clang-format off
constexpr std::array<TalentEffect, kTalentRows> kTalentEffects{{
    {},                                                                        // none
    {.effect = [](enemy& c, int, double t) { c.hitpoints -= 3 * t; }},          // Damager
    {.effect = heal},                                                          // Heal
    {.effect = [](enemy& c, int, double) { add_amount(state_of(c).gold, 1); }},          // Greed
    {.effect = meteor},                                                        // Meteor
    {.effect = [](enemy& c, int, double) { c.hitpoints -= 20; }},              // DeathBlow
    // Stunner: not on a cloud the earthquake holds or the Chilling Mist slows.
    {.may_act = [](const enemy& c) { return c.espellstatus == 0 && c.wspellstatus == 0; }, .effect = stun},
    {.effect = [](enemy& c, int, double t) { c.hitpoints -= state_of(c).damage * 0.05 * t; }},  // Slayer
    {.makes = {"bagobj"}},                                                     // Balloon
    {.makes = {"stoneloot1"}},                                                 // Treasurer
    {.makes = {"splashstomp1"}},                                               // Stomper
    {.effect = [](enemy& c, int base, double) { exp_step(state_of(c).sheep(base), kScholarGain); }},  // Scholar
    {.makes = {"firespell2", "firespell22"}},                                  // FlameBurst
    {.makes = {"waterspell2"}},                                                // Freezer
    {.makes = {"darkspell2"}},                                                 // BlackHeart
    {.makes = {"goldspell2"}},                                                 // Blessing
    {.makes = {"legendspell2"}},                                               // Ultimate
}};
// clang-format on

// Every talent does something; no talent does nothing.
static_assert([] {
  for (std::size_t i = 0; i < kTalentEffects.size(); ++i) {
    const bool acts = kTalentEffects[i].effect != nullptr || !kTalentEffects[i].makes[0].empty();
    if (acts != (i != 0)) return false;
  }
  return true;
}());

void talent_step(enemy& cloud, int base) {
  World& w = cloud.world();
  const SheepVars& sheep = state_of(cloud).sheep(base);
  const int talent = talent_or_none(sheep.talent);
  const TalentEffect& row = kTalentEffects[static_cast<std::size_t>(talent)];
  const double talent_level = talent_level_or_none(sheep.talentlevel);
  if (row.may_act != nullptr && !row.may_act(cloud)) return;
  if (!talent_acts(talent_row(talent), talent_level, w.random())) return;
  if (row.effect != nullptr) row.effect(cloud, base, talent_level);
  for (std::string_view kind : row.makes) {
    if (!kind.empty()) w.make_by_name(kind, cloud.x, cloud.y);
  }
}

}  // namespace

std::span<const SheepShotElement> sheep_shot_elements() { return kElements; }
std::span<const TalentEffect> talent_effects() { return kTalentEffects; }

void show_gate_heal(World& w) {
  if (const Object* gate = w.first("lifebox")) {
    w.effects().create(EffectKind::smokeup, gate->x, gate->y + kHealSmokeBelow, EffectSize::medium,
                       colours::green, true, w.random());
  }
}

bool heal_gate(World& world, double amount) {
  GameState& s = game_state(world);
  const auto* gate = world.first_as<lifebox>("lifebox");
  const double most = gate != nullptr ? gate->max_mainlife : max_mainlife_for(s.mainlifeupgrade);
  if (!(s.mainlife < most)) return false;
  s.mainlife = std::min(s.mainlife + amount, most);
  return true;
}

void resolve_sheep_shot_hit(enemy& cloud, int base) {
  World& w = cloud.world();
  cloud.currenthitpoint = cloud.hitpoints;
  if (cloud.miss != 0) {
    show_miss(cloud);
  } else {
    const double level = checked_sheep_level(state_of(cloud).sheep(base).level);
    // All shots of one base carry its colour, but one that passed the flying sheep is green:
    // the first of the kind decides.
    if (const Object* first = w.first(sheep_base_row(base).shot)) {
      const auto it = std::ranges::find(kElements, first->image_blend, &SheepShotElement::tint);
      if (it != kElements.end()) it->apply(cloud, level);
    }
    talent_step(cloud, base);
  }
  record_hit(cloud, kHitColourWhite);
  gore_kill_step(cloud);
}

void hit_by_sheep_shot(enemy& cloud, Object& shot) {
  auto* sheep_shot = dynamic_cast<firebullet*>(&shot);
  if (sheep_shot == nullptr) return;
  resolve_sheep_shot_hit(cloud, sheep_shot->base());
  sheep_shot->touch_cloud();
}

}  // namespace fg
