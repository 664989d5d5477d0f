// The orbs and the orb shots.
#include "clouds/god_objects.hpp"

#include <cstddef>

#include "clouds/cloud_field.hpp"
#include "clouds/cloud_pictures.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {
constexpr std::array<const char*, 3> kOrbAims{"follow3obj", "follow2obj", "follow1obj"};

// Draws one entry with equal chances and returns a copy of it. `irandom` includes its upper bound,
// hence the size minus 1: three entries give an index of 0, 1 or 2. The list must not be empty.
template <class List>
auto pick(Random& r, const List& list) {
  return list[static_cast<std::size_t>(r.irandom(static_cast<double>(list.size()) - 1))];
}
}  // namespace

// At 0 HP this gives 0.5 / 200 = 0.0025, and at 200000 HP 0.5 / 400 = 0.00125, so a weakened boss
// releases further orbs more often.
double further_orb_chance(double hp) { return 0.5 / (hp_for_chances(hp) / 1000 + 200); }

// --- the orb ----------------------------------------------------------------------------------

godatk1::godatk1(World& w) : Object(w, "godatk1") {
  set_picture("godatk1");
  depth = cloud_depths::kFieldObject;
  on_overlap("bullet", &godatk1::shot);
}

void godatk1::on_create() {
  World& w = world();
  bar_.load(w.catalog());
  w.effects().create(EffectKind::smoke, x, y, EffectSize::medium, colours::white, true, w.random());
  hitpoints = max_hitpoints = kHp;
  reversed = false;
  // The aim is kept as a kind name, not as a pointer, so `on_step` can look the object up afresh
  // and never holds on to one that has gone.
  aim_ = pick(w.random(), kOrbAims);
  colour = pick(w.random(), kGodColours);
  alarm[burst] = kBurstFrames;
}

void godatk1::on_step() {
  World& w = world();
  // Aiming again in each frame lets the orb follow an aim point that moves. While none of that
  // kind stands, its motion is left as it was.
  if (const Object* aim = w.first(aim_)) move_towards_point(aim->x, aim->y, kSpeed);
  if (w.random().chance(kSparkOneIn)) {
    w.effects().create(EffectKind::spark, x, y, EffectSize::large, colour, true, w.random());
  }
}

// From 15 HP, twelve hits bring the orb down to 3. The thirteenth sets `reversed` and raises it to
// 4, and the twenty-fourth brings it back to 15. `reversed` is not cleared again, so hits after
// that change nothing.
void godatk1::shot(Object&) {
  if (hitpoints > kLowest && !reversed) {
    hitpoints -= 1;
  } else if (hitpoints < kHp) {
    reversed = true;
    hitpoints += 1;
  }
}

void godatk1::on_alarm(int index) {
  if (index != burst) return;
  World& w = world();
  // The bound is inclusive, so 3 HP gives 4 shots and 15 HP gives 16. The orb has to be destroyed
  // after the loop, because each new shot looks for a standing orb to compare its colour with.
  for (int i = 0; i <= hitpoints; ++i) w.create<godatk2>(x, y);
  destroy();
}

void godatk1::on_destroy() {
  World& w = world();
  w.effects().create(EffectKind::smoke, x, y, EffectSize::medium, colours::white, true, w.random());
}

void godatk1::on_draw(Canvas& canvas) { bar_.draw(canvas, x, y, hitpoints, max_hitpoints); }

// --- the orb shot -----------------------------------------------------------------------------

godatk2::godatk2(World& w) : Object(w, "godatk2") {
  set_picture("godatk2");
  depth = cloud_depths::kFieldObject;
  on_overlap("bullet", &godatk2::shot);
  on_overlap("lifebox", &godatk2::at_gate);
}

void godatk2::on_create() {
  World& w = world();
  colour = pick(w.random(), kGodColours);
  const auto* first = static_cast<const godatk1*>(w.first("godatk1"));
  // A shot draws its own colour, so it matches a given orb one time in three. The damage is
  // settled here, as the orb is about to go; with no orb found it is the lower value.
  gate_damage = first && first->colour == colour ? kMatchingDamage : kOtherDamage;
  move_random_from({0, 1, 2, 3, 4, 5, 6, 7}, kSpeed);
}

void godatk2::on_step() {
  World& w = world();
  w.effects().create(EffectKind::spark, x, y, EffectSize::small, colour, true, w.random());
  if (touches_field_border(*this)) {
    // The turn happens only while the shot touches the border. Once it is back inside it keeps
    // this course, now at speed 5 instead of 3.
    if (const Object* gate = w.first("lifebox")) move_towards_point(gate->x, gate->y, kToGateSpeed);
  }
}

void godatk2::at_gate(Object&) {
  World& w = world();
  hit_gate(w, gate_damage);
  w.effects().create(EffectKind::ellipse, x, y, EffectSize::small, colours::white, true, w.random());
  destroy();
}

}  // namespace fg
