// Each cloud kind's own behaviour, world by world, and the table of hooks at the end: one row per
// kind, in the kind table's order.
#include "clouds/cloud_hooks.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "battle/enemycreator1.hpp"
#include "battle/lifebox.hpp"
#include "clouds/alien_objects.hpp"
#include "clouds/cannon_hit.hpp"
#include "clouds/cloud_effects.hpp"
#include "clouds/cloud_field.hpp"
#include "clouds/cloud_kinds.hpp"
#include "clouds/demon_objects.hpp"
#include "clouds/destroyer.hpp"
#include "clouds/dojo_objects.hpp"
#include "clouds/elf_objects.hpp"
#include "clouds/enemy.hpp"
#include "clouds/god_objects.hpp"
#include "clouds/lasers.hpp"
#include "clouds/tombs.hpp"
#include "clouds/totems.hpp"
#include "clouds/typhoons.hpp"
#include "frame/checked_values.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/savers.hpp"
#include "platform/numbers.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

GameState& state_of(enemy& c) { return game_state(c.world()); }
Random& random_of(enemy& c) { return c.world().random(); }

// --- Shared by the kinds' abilities ---------------------------------------------------------

// A cue: a small effect at the cloud now and then that marks its state (raised HP, anger, a
// boss's presence). Each row draws its own chance.
struct CloudCue {
  int kind;
  double one_in;            // a chance of 1 in this many a frame
  EffectKind effect;
  Colour colour;
  bool above;               // over the objects, else under them
  double hp_at_least = -std::numeric_limits<double>::infinity();  // only while HP is at least this
};
// clang-format off
constexpr std::array<CloudCue, 11> kCloudCues{{
    {.kind = 1,  .one_in = 16, .effect = EffectKind::smoke, .colour = colours::yellow,    .above = true, .hp_at_least = 11},
    {.kind = 2,  .one_in = 16, .effect = EffectKind::smoke, .colour = colours::yellow,    .above = true, .hp_at_least = 21},
    {.kind = 3,  .one_in = 16, .effect = EffectKind::smoke, .colour = colours::red,       .above = true},
    {.kind = 3,  .one_in = 16, .effect = EffectKind::smoke, .colour = colours::yellow,    .above = true, .hp_at_least = 21},
    {.kind = 4,  .one_in = 16, .effect = EffectKind::smoke, .colour = colours::yellow,    .above = true, .hp_at_least = 31},
    {.kind = 5,  .one_in = 16, .effect = EffectKind::cloud, .colour = colours::white,     .above = true},
    {.kind = 10, .one_in = 16, .effect = EffectKind::cloud, .colour = colours::grey,      .above = false},
    {.kind = 15, .one_in = 16, .effect = EffectKind::cloud, .colour = colours::blue,      .above = false},
    {.kind = 20, .one_in = 16, .effect = EffectKind::cloud, .colour = colours::dark_grey, .above = false},
    {.kind = 25, .one_in = 16, .effect = EffectKind::cloud, .colour = colours::maroon,    .above = false},
    {.kind = 40, .one_in = 16, .effect = EffectKind::cloud, .colour = colours::white,     .above = false},
}};
// clang-format on

// The rows go by kind, so a kind's own rows are one run of the table, in table order.
static_assert(std::ranges::is_sorted(kCloudCues, {}, &CloudCue::kind));

// Each kind's run of cues, by the kind's place in the kind table, found once when compiled: a
// cloud's frame reads its run without a search. Only a kind's own number finds rows (a
// number that names no kind has none).
struct CueRun {
  std::uint8_t first = 0, end = 0;
};
constexpr std::array<CueRun, kCloudKindCount> kCueRuns = [] {
  std::array<CueRun, kCloudKindCount> runs{};
  for (std::size_t k = 0; k < kCloudKinds.size(); ++k) {
    std::size_t i = 0;
    while (i < kCloudCues.size() && kCloudCues[i].kind != kCloudKinds[k].kind) ++i;
    std::size_t end = i;
    while (end < kCloudCues.size() && kCloudCues[end].kind == kCloudKinds[k].kind) ++end;
    runs[k] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(end)};
  }
  return runs;
}();

[[gnu::noinline]] void show_cue_run(enemy& c, CueRun run) {
  World& w = c.world();
  for (std::size_t i = run.first; i < run.end; ++i) {
    const CloudCue* cue = &kCloudCues[i];
    if (!(c.hitpoints >= cue->hp_at_least)) continue;
    if (w.random().chance(cue->one_in)) {
      w.effects().create(cue->effect, c.x, c.y, EffectSize::small, cue->colour, cue->above, w.random());
    }
  }
}

// Most kinds have no cue: their frame only looks at the table.
inline void show_cues(enemy& c) {
  const int k = kind_index(c.mobtype2);
  if (k < 0) return;
  const CueRun run = kCueRuns[static_cast<std::size_t>(k)];
  if (run.first != run.end) show_cue_run(c, run);
}

enemycreator1* wave_controller(World& w) { return w.first_as<enemycreator1>("enemycreator1"); }

// A boss skill starts by trigger A, its HP window (both bounds included), or else by trigger B,
// a chance each frame; both only while `bossatk` is 0 and no object of `blocked_by` stands.
// Hits that break its super armour set `bossatk` back to 0 (the armour wear of the kind table,
// or the skill's own objects).
enum class Trigger { hp_window, chance };
using SkillStart = void (*)(enemy& boss, Trigger by);
struct BossSkill {
  int kind;
  double hp_low, hp_high;            // trigger A
  double one_in;                     // trigger B
  std::string_view blocked_by = {};  // neither trigger while one of these stands
  SkillStart start = nullptr;        // after `bossatk` is set to 1
  CloudHook active = nullptr;        // every frame while `bossatk` is 1, the start's frame too
};

void summon_start(enemy& c, Trigger);
void summon_babies(enemy& c);
void illusion_start(enemy& c, Trigger by);
void tomb_start(enemy& c, Trigger);
void tombs_while_active(enemy& c);
void eclipse_start(enemy& c, Trigger);
void blades_while_active(enemy& c);
void typhoon_charge_start(enemy& c, Trigger);
void typhoon_charging(enemy& c);
void alien_spawning_start(enemy& c, Trigger);
void skins_while_active(enemy& c);
void ancient_force_start(enemy& c, Trigger by);
void destroyer_start(enemy& c, Trigger);
void demonic_link_start(enemy& c, Trigger);

constexpr double kNoHpWindow = std::numeric_limits<double>::infinity();  // as hp_low: no trigger A

// clang-format off
constexpr std::array<BossSkill, 9> kBossSkills{{
    {.kind = 5,  .hp_low = 270,  .hp_high = 300,  .one_in = 401,  .start = &summon_start, .active = &summon_babies},
    {.kind = 10, .hp_low = 500,  .hp_high = 600,  .one_in = 401,  .start = &illusion_start},
    {.kind = 15, .hp_low = 300,  .hp_high = 450,  .one_in = 2001, .start = &tomb_start, .active = &tombs_while_active},
    {.kind = 20, .hp_low = 1100, .hp_high = 1200, .one_in = 501,  .blocked_by = "elfcrescent2",
     .start = &eclipse_start, .active = &blades_while_active},
    {.kind = 25, .hp_low = 1400, .hp_high = 1600, .one_in = 501,  .blocked_by = "typhoonobj",
     .start = &typhoon_charge_start, .active = &typhoon_charging},
    {.kind = 30, .hp_low = 2700, .hp_high = 3000, .one_in = 1001, .blocked_by = "aliencoreobj",
     .start = &alien_spawning_start, .active = &skins_while_active},
    {.kind = 35, .hp_low = 2500, .hp_high = 3000, .one_in = 501,  .start = &ancient_force_start},
    // Trigger A has no lower bound: at 500 HP or less the Destroyer starts again after each break.
    {.kind = 40, .hp_low = -kNoHpWindow, .hp_high = 500, .one_in = 401, .start = &destroyer_start},
    {.kind = 45, .hp_low = kNoHpWindow, .hp_high = kNoHpWindow, .one_in = 401, .start = &demonic_link_start},
}};
// clang-format on

// Each kind's boss skill, by the kind's place in the kind table (null for none), found once
// when compiled.
constexpr std::array<const BossSkill*, kCloudKindCount> kSkillOfKind = [] {
  std::array<const BossSkill*, kCloudKindCount> skills{};
  for (std::size_t k = 0; k < kCloudKinds.size(); ++k) {
    for (const BossSkill& skill : kBossSkills) {
      if (skill.kind == kCloudKinds[k].kind) skills[k] = &skill;
    }
  }
  return skills;
}();

// A boss's frame runs only as its kind's hook, so its number always names a kind.
const BossSkill* boss_skill(double kind) {
  const int k = kind_index(kind);
  return k < 0 ? nullptr : kSkillOfKind[static_cast<std::size_t>(k)];
}

// The boss's frame: its cues, its triggers, then its active skill.
void boss_frame(enemy& c) {
  show_cues(c);
  const BossSkill* skill = boss_skill(c.mobtype2);
  if (skill == nullptr) return;
  World& w = c.world();
  if (c.bossatk == 0 && (skill->blocked_by.empty() || !w.exists(skill->blocked_by))) {
    std::optional<Trigger> by;
    if (c.hitpoints >= skill->hp_low && c.hitpoints <= skill->hp_high) {
      by = Trigger::hp_window;
    } else if (w.random().chance(skill->one_in)) {
      by = Trigger::chance;
    }
    if (by) {
      c.bossatk = 1;
      skill->start(c, *by);
    }
  }
  if (c.bossatk == 1 && skill->active) skill->active(c);
}

// --- World 1, Babies Town -------------------------------------------------------------------

constexpr Colour kLightCyan = 16645564;  // red 188, green 253, blue 253
constexpr double kSelfHealOneIn = 26;
constexpr double kSelfHeal = 0.5;

void baby_cues(enemy& c) { show_cues(c); }

void self_healing(enemy& c) {
  World& w = c.world();
  Random& r = w.random();
  if (r.chance(kSelfHealOneIn)) {
    const double px = c.x + 10 - r.random(20);
    const double py = c.y - r.random(10);
    w.effects().create(EffectKind::firework, px, py, EffectSize::small, kLightCyan, true, r);
    if (c.hitpoints < c.max_hitpoints) c.hitpoints += kSelfHeal;
  }
  show_cues(c);
}

// The counter a summoning Giant Baby keeps at 2, by `bosssummon`: Baby Clouds, Angry, Crying
// and Naughty Babies.
constexpr std::array<int, 4> kSummonedKinds{1, 3, 2, 4};
constexpr double kSummonCount = 2;
constexpr double kSummonTickFrames = 30;  // the wave controller's next spawn tick

void summon_start(enemy& c, Trigger) {
  World& w = c.world();
  if (enemycreator1* controller = wave_controller(w)) controller->alarm[enemycreator1::spawn] = kSummonTickFrames;
  c.bosssummon = w.random().irandom(3);
  show_cloud_message(w, "Boss is summoning cloud...");
}

void summon_babies(enemy& c) {
  enemycreator1* controller = wave_controller(c.world());
  const int summon = code_or_none(c.bosssummon + 1, static_cast<int>(kSummonedKinds.size()));
  if (controller && summon > 0) controller->counter(kSummonedKinds[static_cast<std::size_t>(summon - 1)]) = kSummonCount;
}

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
constexpr double kNinjaReturn = 0.003;    // and it comes back by this a frame
constexpr double kAlphaTolerance = 1e-9;  // so 1 - 0.2 x 4 counts as 0.2
constexpr int kIllusionFakes = 5;

void assassin_dodges(enemy& c) {
  if (random_of(c).irandom(4) == 1) c.miss = 1;
}

void ninja_evasion(enemy& c) {
  if (c.image_alpha < 1) c.image_alpha += kNinjaReturn;
}

// The bound 10 x opacity is rounded, so an opacity of 0.4 reached by steps of 0.2 gives 4.
void ninja_fades(enemy& c) {
  if (c.image_alpha > kNinjaFade + kAlphaTolerance) c.image_alpha -= kNinjaFade;
  if (random_of(c).irandom(round_whole(10 * c.image_alpha)) <= 2) c.miss = 1;
}

void smoke_screen(enemy& c) {
  each_cloud(c.world(), [](enemy& e) { e.miss = 1; });
}

void dojo_master_smokes(enemy& c) {
  smoke_screen(c);
  c.hitpoints -= state_of(c).damage;
}

void dojo_master_removed(enemy& c) {
  each_cloud(c.world(), [](enemy& e) { e.miss = 0; });
}

void illusion_start(enemy& c, Trigger by) {
  World& w = c.world();
  if (by == Trigger::chance) {
    if (enemycreator1* controller = wave_controller(w)) controller->alarm[enemycreator1::spawn] = kSummonTickFrames;
  }
  const FieldPoint real = random_field_point(w.random());
  w.create<senseiillusionobj>(real.x, real.y, c.id());
  for (int i = 0; i < kIllusionFakes; ++i) {
    const FieldPoint p = random_field_point(w.random());
    w.create<senseifakerillusionobj>(p.x, p.y, c.id());
  }
  c.miss = 1;
  show_cloud_message(w, "Boss casting illusion...");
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

constexpr double kGhostFade = 0.01;
constexpr double kGhostFaintest = 0.1;
constexpr double kTombOneIn = 2001;

void ghost_invisible(enemy& c) {
  if (c.image_alpha > kGhostFaintest) c.image_alpha -= kGhostFade;
}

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

template <class Tomb>
void raise_tomb(World& w) {
  const FieldPoint p = random_field_point(w.random());
  w.create<Tomb>(p.x, p.y);
  show_cloud_message(w, "Boss summoning tomb...");
}

void tomb_start(enemy& c, Trigger) { raise_tomb<tombobj2>(c.world()); }

void tombs_while_active(enemy& c) {
  if (random_of(c).chance(kTombOneIn)) raise_tomb<tombobj>(c.world());
}

// --- World 4, Elf Alfheimr --------------------------------------------------------------------

constexpr double kAreaOneIn = 1501;
constexpr double kSabreOneIn = 301;
constexpr double kBladeBase = 30;      // a blade when a whole number 0 .. 30 + HP / 33 is 0
constexpr double kBladeHpStep = 33;
constexpr int kBladeDay = 94;          // the raised Moon Rider's day
constexpr double kBladeDayOneIn = 91;

// Two areas at once, one at a random point and one at the caster.
template <class Area>
void cast_areas(enemy& c, std::string_view message) {
  World& w = c.world();
  if (!w.random().chance(kAreaOneIn)) return;
  const FieldPoint p = random_field_point(w.random());
  w.create<Area>(p.x, p.y);
  w.create<Area>(c.x, c.y);
  show_cloud_message(w, message);
}

void healing_wave(enemy& c) { cast_areas<healingeffect>(c, "Druid form healing wave..."); }

void protector(enemy& c) { cast_areas<defenseeffect>(c, "Treant creates protector..."); }

void night_sabre(enemy& c) {
  if (random_of(c).chance(kSabreOneIn)) c.world().create<elfcrescent>(c.x, c.y);
}

// While any moon blade stands, hits on the Moon Rider miss.
void moon_rider_frame(enemy& c) {
  if (c.world().exists("elfcrescent2")) c.miss = 1;
  boss_frame(c);
}

void eclipse_start(enemy& c, Trigger) {
  World& w = c.world();
  w.create<eclipseobj>(w.view().left, w.view().top);
  show_cloud_message(w, "Boss creating Eclipse...");
}

void make_blade(World& w) {
  const FieldPoint p = random_field_point(w.random());
  w.create<elfcrescent2>(p.x, p.y);
}

// The lower its HP, the faster the blades come.
void blades_while_active(enemy& c) {
  World& w = c.world();
  if (w.random().irandom(kBladeBase + hp_for_chances(c.hitpoints) / kBladeHpStep) == 0) make_blade(w);
  if (state_of(c).level == kBladeDay && w.random().chance(kBladeDayOneIn)) make_blade(w);
}

void eclipse_ends(enemy& c) { c.world().destroy_all("eclipseobj"); }

// --- World 5, Orc Burrow ----------------------------------------------------------------------

constexpr double kTyphoonChargePerFrame = 2;

void typhoon_charge_start(enemy& c, Trigger) {
  c.typhoontime = 0;
  show_cloud_message(c.world(), "Boss charging typhoon...");
}

void typhoon_charging(enemy& c) { c.typhoontime += kTyphoonChargePerFrame; }

// The still typhoon at the boss and moving ones at random points, one more for each HP mark
// the boss has fallen to. They live as long as this boss charged, the moving ones twice that.
void typhoons_released(enemy& c) {
  World& w = c.world();
  w.create<typhoonobj>(c.x, c.y, c.typhoontime);
  int moving = 1;
  for (double mark : {1800.0, 1200.0, 400.0}) {
    if (c.hitpoints <= mark) ++moving;
  }
  for (int i = 0; i < moving; ++i) {
    const double px = 100 + w.random().random(500);
    w.create<typhoonobj2>(px, 100 + w.random().random(100), 2 * c.typhoontime);
  }
}

// --- World 6, Alien Lair ----------------------------------------------------------------------

constexpr double kCoreX = 400, kCoreY = 600;
constexpr double kHardenBase = 300, kReflectiveBase = 900;  // a skin when 0 .. HP / 5 + this is 0
constexpr double kSkinHpStep = 5;
constexpr int kSkinDay = 96;  // the raised Alien Core's day
constexpr double kHardenDayOneIn = 301, kReflectiveDayOneIn = 901;

void alien_spawning_start(enemy& c, Trigger) {
  World& w = c.world();
  w.create<aliencoreobj>(kCoreX, kCoreY);
  show_cloud_message(w, "Alien is spawning...");
}

template <class Skin>
void make_skin(World& w) {
  const FieldPoint p = random_field_point(w.random());
  w.create<Skin>(p.x, p.y);
}

// The lower its HP, the faster the skins come.
void skins_while_active(enemy& c) {
  World& w = c.world();
  Random& r = w.random();
  const double hp = hp_for_chances(c.hitpoints);
  if (r.irandom(hp / kSkinHpStep + kHardenBase) == 0) make_skin<hardenskin>(w);
  if (r.irandom(hp / kSkinHpStep + kReflectiveBase) == 0) make_skin<reflectiveskin>(w);
  if (state_of(c).level == kSkinDay) {
    if (r.chance(kHardenDayOneIn)) make_skin<hardenskin>(w);
    if (r.chance(kReflectiveDayOneIn)) make_skin<reflectiveskin>(w);
  }
}

void alien_core_hurts(enemy& c) {
  if (c.world().exists("aliencoreobj")) c.hitpoints -= state_of(c).damage;
}

// --- World 7, Ancient -------------------------------------------------------------------------

constexpr double kFaintAlpha = 0.1;  // totems raised by the HP window show faintly

// A shield and, with equal chances, a speed or a poison totem, each at its own random point;
// faint and shown after the HP window, clear and hidden after the chance. Every totem of the two
// kinds takes the look, those already standing too.
void ancient_force_start(enemy& c, Trigger by) {
  World& w = c.world();
  const FieldPoint shield_at = random_field_point(w.random());
  w.create<ancientpower>(shield_at.x, shield_at.y, static_cast<int>(ancientpower::shield));
  c.ancienttype = w.random().irandom(1);
  const int second = c.ancienttype == 0 ? ancientpower::speed : ancientpower::poison;
  const FieldPoint second_at = random_field_point(w.random());
  w.create<ancientpower>(second_at.x, second_at.y, second);
  show_cloud_message(w, "Ancient Force is Created...");
  const bool faint = by == Trigger::hp_window;
  for (int member : {static_cast<int>(ancientpower::shield), second}) {
    w.each("ancientpower", [&](Object& o) {
      if (static_cast<ancientpower&>(o).number() != member) return;
      o.image_alpha = faint ? kFaintAlpha : 0;
      o.visible = faint;
    });
  }
}

// Full opacity, so the full smoke; the visibility stays as it was.
void reveal(World& w, int member) {
  w.each("ancientpower", [&](Object& o) {
    if (static_cast<ancientpower&>(o).number() == member) o.image_alpha = 1;
  });
}

// The shield and, by a roll of three, the speed, the poison or neither come into the open.
void ancient_forces_revealed(enemy& c) {
  World& w = c.world();
  reveal(w, ancientpower::shield);
  c.ancienttype = w.random().irandom(2);
  if (c.ancienttype == 0) reveal(w, ancientpower::speed);
  if (c.ancienttype == 1) reveal(w, ancientpower::poison);
}

// --- World 8, Futuristic ----------------------------------------------------------------------

constexpr double kRechargeOneIn = 1001;
constexpr double kRechargeArmour = 3;
constexpr double kRechargeFrames = 300;

void cyborg_charged(enemy& c) {
  show_cloud_message(c.world(), "Cyborg Fully Charge!");
  c.e1speed += 10;  // the speed along the path follows with the timer's last step
}

void divine_shield(enemy& c) {
  c.defense += 35;
  c.enemyelementdef = 0.03;
  show_cloud_message(c.world(), "Divine Shield is casted.");
}

void laser_beam(enemy& c) { c.world().create<laserbeamobj>(c.x, c.y); }

// Once its armour is worn away, the cloud may charge again with 3 points and 300 frames; its
// message is the one of its first charge.
void recharge(enemy& c) {
  if (!(c.superarmor <= 0) || !random_of(c).chance(kRechargeOneIn)) return;
  if (const ChargeRoll* roll = charge_roll(static_cast<int>(c.mobtype2))) show_cloud_message(c.world(), roll->message);
  c.superarmor = c.maxsuperarmor = kRechargeArmour;
  c.alarm[enemy::charging] = kRechargeFrames;
}

void destroyer_start(enemy& c, Trigger) {
  World& w = c.world();
  c.gunattack = 1 + w.random().irandom(3);
  activate_gun(w, static_cast<int>(c.gunattack));
  show_cloud_message(w, "Boss activates Destroyer...");
}

// Its guns fall silent with it (they keep riding their edges).
void destroyer_removed(enemy& c) { stop_every_gun(c.world()); }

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

// Charging again once its armour is worn away; a captured soul makes every hit on every cloud
// miss.
void reaper_frame(enemy& c) {
  recharge(c);
  if (c.soullose == 1) each_cloud(c.world(), [](enemy& e) { e.miss = 1; });
}

// The link's caster orders: when each actor casts its spark (frames after the start) and the
// windows that say which hits count; the first caster's window is 6, the last's 0.
struct LinkOrder {
  double boss_spark, lucifer_spark, dracula_spark;
  double bdemonhit, luciferhit, draculahit;
};
constexpr std::array<LinkOrder, 4> kLinkOrders{{
    {100, 200, 300, 6, 3, 0},
    {300, 100, 200, 0, 6, 3},
    {200, 300, 100, 3, 0, 6},
    {100, 300, 200, 6, 0, 3},
}};
constexpr double kLinkFrames = 1200;

void demonic_link_start(enemy& c, Trigger) {
  World& w = c.world();
  c.alarm[enemy::charging] = kLinkFrames;
  c.gunattack = 1 + w.random().irandom(3);
  const LinkOrder& order = kLinkOrders[static_cast<std::size_t>(c.gunattack - 1)];
  c.alarm[enemy::demon_spark] = order.boss_spark;
  w.each("luciferobj", [&](Object& o) { o.alarm[DemonCompanion::cast] = order.lucifer_spark; });
  w.each("draculaobj", [&](Object& o) { o.alarm[DemonCompanion::cast] = order.dracula_spark; });
  c.bdemonhit = order.bdemonhit;
  c.luciferhit = order.luciferhit;
  c.draculahit = order.draculahit;
  show_cloud_message(w, "Bosses creating Demonic link!");
}

// A hit on the boss counts against the link by its own window, and takes 3 x `damage` more
// while that window is the first.
void demonic_link_hit(enemy& c) {
  count_link_hit(c, c.bdemonhit, c);
  if (!(c.hitpoints < 0) && c.bdemonhit == 6) c.hitpoints -= 3 * state_of(c).damage;
}

void demonic_link_formed(enemy& c) {
  World& w = c.world();
  const Object* spark = w.first("demonatkobj");
  w.create<laserbeamobj>(spark ? spark->x : c.x, spark ? spark->y : c.y);
  c.bossatk = 0;
  c.superarmor = 9;
  w.destroy_all("demonatkobj");
  show_cloud_message(w, "Demonic Link is formed!");
}

// --- The final boss ---------------------------------------------------------------------------

constexpr double kGodCloudOneIn = 61;
constexpr double kGodGlide = 0.1;  // of its distance to the roaming point, each frame
constexpr double kOrbOneIn = 501;

// It glides a tenth of the way to its roaming point each frame and releases orbs: one now and
// then while none stands, and further ones the more often the lower its HP.
void god_frame(enemy& c) {
  World& w = c.world();
  Random& r = w.random();
  if (r.chance(kGodCloudOneIn)) {
    w.effects().create(EffectKind::cloud, c.x, c.y, EffectSize::medium, colours::white, false, r);
  }
  if (const Object* aim = w.first("follow4obj")) {
    c.move_towards_point(aim->x, aim->y, kGodGlide * std::hypot(aim->x - c.x, aim->y - c.y));
  }
  if (!w.exists("godatk1") && r.chance(kOrbOneIn)) w.create<godatk1>(c.x, c.y);
  if (r.random(1) < further_orb_chance(c.hitpoints)) w.create<godatk1>(c.x, c.y);
}

// --- The table --------------------------------------------------------------------------------

// clang-format off
constexpr std::array<CloudHooks, kCloudKindCount> kCloudHooks{{
    // World 1, Babies Town.
    {.kind = 1, .every_frame = &baby_cues},
    {.kind = 2, .every_frame = &self_healing},
    {.kind = 3, .every_frame = &baby_cues},
    {.kind = 4, .every_frame = &baby_cues},
    {.kind = 5, .every_frame = &boss_frame, .removed = &giant_baby_removed},
    // World 2, DOJO.
    {.kind = 6},
    {.kind = 7, .cannon_hit = &assassin_dodges},
    {.kind = 8, .every_frame = &ninja_evasion, .cannon_hit = &ninja_fades},
    {.kind = 9, .every_frame = &smoke_screen, .cannon_hit = &dojo_master_smokes, .removed = &dojo_master_removed},
    {.kind = 10, .every_frame = &boss_frame, .cannon_hit = &sensei_illusion},
    // World 3, Undead Land.
    {.kind = 11},
    {.kind = 12, .every_frame = &ghost_invisible, .cannon_hit = &ghost_shows},
    {.kind = 13, .removed = &zombie_removed},
    {.kind = 14},
    {.kind = 15, .every_frame = &boss_frame},
    // World 4, Elf Alfheimr.
    {.kind = 16},
    {.kind = 17, .every_frame = &healing_wave},
    {.kind = 18, .every_frame = &protector},
    {.kind = 19, .every_frame = &night_sabre},
    {.kind = 20, .every_frame = &moon_rider_frame, .armour_break = &eclipse_ends},
    // World 5, Orc Burrow.
    {.kind = 21},
    {.kind = 22},
    {.kind = 23},
    {.kind = 24},
    {.kind = 25, .every_frame = &boss_frame, .armour_break = &typhoons_released},
    // World 6, Alien Lair.
    {.kind = 26},
    {.kind = 27},
    {.kind = 28},
    {.kind = 29},
    {.kind = 30, .every_frame = &boss_frame, .cannon_hit = &alien_core_hurts},
    // World 7, Ancient.
    {.kind = 31},
    {.kind = 32},
    {.kind = 33},
    {.kind = 34},
    {.kind = 35, .every_frame = &boss_frame, .armour_break = &ancient_forces_revealed},
    // World 8, Futuristic.
    {.kind = 36},
    {.kind = 37, .charge_done = &cyborg_charged},
    {.kind = 38, .charge_done = &divine_shield},
    {.kind = 39, .every_frame = &recharge, .charge_done = &laser_beam},
    {.kind = 40, .every_frame = &boss_frame, .removed = &destroyer_removed},
    // World 9, Demon World.
    {.kind = 41},
    {.kind = 42, .charge_done = &blood_thirst},
    {.kind = 43, .charge_done = &life_steal},
    {.kind = 44, .every_frame = &reaper_frame, .charge_done = &soul_steal},
    {.kind = 45, .every_frame = &boss_frame, .cannon_hit = &demonic_link_hit, .charge_done = &demonic_link_formed},
    // The final boss.
    {.kind = 50, .every_frame = &god_frame},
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
