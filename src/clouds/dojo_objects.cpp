// The smoke screen and the Sensei's illusions.
#include "clouds/dojo_objects.hpp"

#include "clouds/cloud_field.hpp"
#include "clouds/cloud_pictures.hpp"
#include "clouds/enemy.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {
constexpr Colour kSilver = 12632256;
}  // namespace

smokescreeneffect::smokescreeneffect(World& w) : Object(w, "smokescreeneffect") {
  set_picture("smokescreeneffect");
  depth = cloud_depths::kFieldObject;
}

void smokescreeneffect::on_step() {
  World& w = world();
  Random& r = w.random();
  if (!r.chance(kPuffOneIn)) return;
  const double px = r.random(View::kWidth);
  // The view's top is added so that the puffs stay on the visible field wherever the view stands.
  const double py = w.view().top + r.random(View::kHeight);
  w.effects().create(EffectKind::cloud, px, py, EffectSize::large, colours::grey, true, r);
}

SenseiIllusion::SenseiIllusion(World& w, const char* kind, ObjectId boss) : Object(w, kind), boss_(boss) {
  set_picture("senseiillusion");
  depth = cloud_depths::kFieldObject;
}

// The Sensei is kept by id and looked up on each call, so a cloud that has gone gives null instead
// of a dangling pointer. The kind test comes before the cast because the cast itself checks
// nothing.
enemy* SenseiIllusion::boss() const {
  Object* o = world().find(boss_);
  return o && o->is("enemy") ? static_cast<enemy*>(o) : nullptr;
}

senseiillusionobj::senseiillusionobj(World& w, ObjectId boss) : SenseiIllusion(w, "senseiillusionobj", boss) {
  on_overlap("bullet", &senseiillusionobj::shot);
}

void senseiillusionobj::on_create() {
  image_alpha = kAlpha;
  world().effects().create(EffectKind::smoke, x, y, EffectSize::large, colours::white, true, world().random());
}

void senseiillusionobj::on_destroy() {
  world().effects().create(EffectKind::smoke, x, y, EffectSize::large, colours::white, true, world().random());
}

void senseiillusionobj::shot(Object&) {
  enemy* sensei = boss();
  if (!sensei) return;
  // With 2 points left, the first shot leaves 1 and returns; the second leaves 0 and breaks the
  // skill. Without a Sensei the shot has no effect.
  sensei->superarmor -= 1;
  if (sensei->superarmor > 0) return;  // the break leaves 0: the next cannon hit ends the skill
  World& w = world();
  // The steps after this use only the world and the Sensei, both fetched earlier, and none of this
  // object's own fields.
  destroy();
  // The misses are cleared on the other clouds too, not just on the Sensei.
  each_cloud(w, [](enemy& e) { e.miss = 0; });
  w.destroy_all("senseifakerillusionobj");
  show_cloud_message(w, "You broke boss SuperArmor#& stop boss illusion.");
  w.effects().create(EffectKind::ring, sensei->x, sensei->y, EffectSize::medium, colours::white, true, w.random());
}

senseifakerillusionobj::senseifakerillusionobj(World& w, ObjectId boss)
    : SenseiIllusion(w, "senseifakerillusionobj", boss) {
  on_overlap("bullet", &senseifakerillusionobj::shot);
}

void senseifakerillusionobj::on_create() {
  World& w = world();
  // irandom includes its upper bound, so the alpha is one of 0.3, 0.4 and so on up to 0.8. A fake
  // is therefore fainter than the real illusion at 0.9, which is how the two can be told apart.
  image_alpha = 0.3 + 0.1 * w.random().irandom(5);
  w.effects().create(EffectKind::smoke, x, y, EffectSize::large, kSilver, true, w.random());
}

void senseifakerillusionobj::on_destroy() {
  world().effects().create(EffectKind::smoke, x, y, EffectSize::large, colours::white, true, world().random());
}

void senseifakerillusionobj::shot(Object&) {
  enemy* sensei = boss();
  // The test comes before the addition, so a Sensei at 99.8 of 100 goes to 100.3 here; the HP cap
  // belongs to the cloud's own step.
  if (sensei && sensei->hitpoints < sensei->max_hitpoints) sensei->hitpoints += kHeal;
}

}  // namespace fg
