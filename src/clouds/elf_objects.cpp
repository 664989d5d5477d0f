// The healing and protector areas, the night sabre, the moon blades and the eclipse.
#include "clouds/elf_objects.hpp"

#include "clouds/cloud_field.hpp"
#include "clouds/cloud_pictures.hpp"
#include "clouds/enemy.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

constexpr double kSpread = 50;     // the sparks fall within this of the area's centre
constexpr double kPuffSpread = 15;
constexpr double kHeal = 0.1;
constexpr double kProtectorDefense = 10;
constexpr double kProtectorElementDef = 0.1;
constexpr double kEclipseDepth = 450;  // over the clouds, under the texts and the bottom bar

void heal(enemy& c) {
  // A cloud that stays in one area for its whole 300 frames can gain about 30 HP. The test comes
  // before the addition, so the last gain can pass the maximum by less than 0.1.
  if (c.hitpoints < c.max_hitpoints) c.hitpoints += kHeal;
}
void protect(enemy& c) {
  // The values are assigned, not added, so the touch can repeat every frame and overlapping
  // protectors do not add up.
  c.defense = kProtectorDefense;
  c.enemyelementdef = kProtectorElementDef;
}
// HelpingArea keeps a reference to its row, so the rows must outlive the areas; at namespace scope
// they do.
constexpr AreaRow kHealingWave{.kind = "healingeffect", .colour = colours::green, .on_cloud = &heal};
constexpr AreaRow kProtector{.kind = "defenseeffect", .colour = colours::orange, .on_cloud = &protect};

}  // namespace

// --- The areas ------------------------------------------------------------------------------

HelpingArea::HelpingArea(World& w, const AreaRow& row) : Object(w, std::string(row.kind)), row_(row) {
  set_picture(row.kind);
  depth = cloud_depths::kFieldObject;
  on_overlap("enemy", &HelpingArea::touch);
}

void HelpingArea::on_create() { alarm[life] = kLifeFrames; }

void HelpingArea::on_step() {
  World& w = world();
  Random& r = w.random();
  if (r.chance(kSparkOneIn)) {
    // A real in [0, 100) less 50 puts the spark from 50 left of the centre to just under 50 right
    // of it.
    const double px = x + r.random(2 * kSpread) - kSpread;
    const double py = y + r.random(2 * kSpread) - kSpread;
    w.effects().create(EffectKind::spark, px, py, EffectSize::small, row_.colour, false, r);
  }
  if (r.chance(kPuffOneIn)) {
    // The puffs vary only in height, by up to 15 either way, and stay on the centre's x.
    w.effects().create(EffectKind::cloud, x, y + r.random(2 * kPuffSpread) - kPuffSpread, EffectSize::small,
                       row_.colour, false, r);
  }
}

void HelpingArea::on_alarm(int index) {
  if (index == life) destroy();
}

void HelpingArea::touch(Object& cloud) { row_.on_cloud(static_cast<enemy&>(cloud)); }

healingeffect::healingeffect(World& w) : HelpingArea(w, kHealingWave) {}

defenseeffect::defenseeffect(World& w) : HelpingArea(w, kProtector) {}

void defenseeffect::on_destroy() {
  // This also reaches clouds outside the area. One that still stands in another protector gets its
  // 10 back at its next touch.
  each_cloud(world(), [](enemy& e) { e.defense = 0; });
}

// --- The sabre and the blades ---------------------------------------------------------------

Crescent::Crescent(World& w, const char* kind) : Object(w, kind) {
  set_picture(kind);
  depth = cloud_depths::kFieldObject;
  on_overlap("lifebox", &Crescent::at_gate);
  on_overlap("bullet", &Crescent::shot);
}

void Crescent::on_step() {
  if (touches_field_border(*this)) take_random_direction(*this, kBounceSpeed);
}

void Crescent::on_destroy() {
  World& w = world();
  w.effects().create(EffectKind::ring, x, y, EffectSize::small, colours::cyan, false, w.random());
}

void Crescent::at_gate(Object&) {
  // A blade that is still charging stops here, so it neither damages the gate nor is used up by
  // touching it.
  if (!harms_gate()) return;
  hit_gate(world(), gate_damage());
  // The crescent goes with its hit, so an overlap that lasts several frames does not charge the
  // gate again.
  destroy();
}

void elfcrescent::on_create() {
  move_random_from({5, 6, 7}, kBounceSpeed);  // one of the three downward directions
  alarm[life] = kLifeFrames;
}

void elfcrescent::on_alarm(int index) {
  if (index == life) destroy();
}

void elfcrescent2::on_create() {
  World& w = world();
  image_alpha = 0.1;
  // The charge starts at 0.1 and needs 0.9 more. A time1 of 0.0025 takes about 360 frames, and
  // even the fastest blade needs about 180.
  time1 = w.random().random(1000000) * 0.000000005;
  // The count is of the blades standing now, not of those made so far, so after losses a later
  // blade can bring it to ten again. The blend colour also serves as the blade's type: gate_damage
  // and shot read it, so recolouring a blade changes what it does.
  if (w.count("elfcrescent2") == kYellowCount) {
    image_blend = colours::yellow;
  } else if (w.random().irandom(5) == 0) {
    image_blend = colours::red;
  }
}

void elfcrescent2::on_step() {
  // An eclipse only pauses the charge; what was gained stays, and a blade already at 1 flies on.
  if (!world().exists("eclipseobj")) image_alpha += time1;
  // The alarm is set again every frame once the blade is charged, which is what makes the aiming
  // repeat.
  if (image_alpha >= 1) alarm[fly] = 1;
  Crescent::on_step();
}

// Each frame from the one after it was charged it aims at the gate anew.
void elfcrescent2::on_alarm(int index) {
  if (index != fly) return;
  // Without a gate the blade keeps its present motion.
  if (const Object* gate = world().first("lifebox")) move_towards_point(gate->x, gate->y, kFlySpeed);
}

double elfcrescent2::gate_damage() const { return 3 + (image_blend == colours::red ? kRedExtra : 0); }

void elfcrescent2::shot(Object& bullet) {
  // This must come before the base handler, which removes only the blade that was hit.
  if (image_blend == colours::yellow) world().destroy_all("elfcrescent2");
  Crescent::shot(bullet);
}

// --- The eclipse ------------------------------------------------------------------------------

eclipseobj::eclipseobj(World& w) : Object(w, "eclipseobj") {
  set_picture("eclipseobj");
  depth = kEclipseDepth;
}

void eclipseobj::on_create() { image_alpha = 0; }

void eclipseobj::on_step() {
  // From 0 this takes about a hundred frames. The test allows a last step at the limit, so the
  // fade ends slightly above it and then holds.
  if (image_alpha <= kFullAlpha) image_alpha += kFadeStep;
  y = world().view().top;  // it keeps covering the view as the view moves
}

}  // namespace fg
