// The skins, the splits and the offensive core.
#include "clouds/alien_objects.hpp"

#include <cmath>

#include "battle/lifebox.hpp"
#include "clouds/cloud_field.hpp"
#include "clouds/cloud_pictures.hpp"
#include "clouds/typhoons.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "grid/tower_tables.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {
// Drives the skins, the splits and the core through frame steps, alarms and the overlap handlers
// their constructors register. Skins end by their alarm or a stun splash, while splits and the
// core lose hit points to cannon shots through `CannonTarget`. The objects feed one another: the
// core makes splits, a split's end makes the splash kind that removes skins, and the core's end
// removes the skins itself.
constexpr Colour kNavy = 8388608;
constexpr Colour kSilver = 12632256;
constexpr double kHealingAlpha = 0.3;
constexpr double kCoreAlpha = 0.7;
constexpr double kCoreAnimation = 0.5;

void effect(World& w, EffectKind kind, double x, double y, EffectSize size, Colour colour) {
  w.effects().create(kind, x, y, size, colour, true, w.random());
}
}  // namespace

// --- the skins --------------------------------------------------------------------------------

AlienSkin::AlienSkin(World& w, const char* kind) : Object(w, kind) {
  set_picture(kind);
  depth = cloud_depths::kFieldObject;
  on_overlap("splashstun1", &AlienSkin::stunned);
}

void AlienSkin::on_create() {
  effect(world(), EffectKind::smoke, x, y, EffectSize::large, kNavy);
  alarm[life] = kLifeFrames;
  image_xscale = image_yscale = kScale;
}

void AlienSkin::on_alarm(int index) {
  if (index == life) destroy();
}

void AlienSkin::on_destroy() { effect(world(), EffectKind::smokeup, x, y, EffectSize::medium, kSilver); }

void AlienSkin::stunned(Object&) { destroy(); }

hardenskin::hardenskin(World& w) : AlienSkin(w, "hardenskin") {
  on_overlap(towers::kShotFamily, &hardenskin::tower_shot);
}

void hardenskin::tower_shot(Object& shot) { shot.destroy(); }

reflectiveskin::reflectiveskin(World& w) : AlienSkin(w, "reflectiveskin") {
  on_overlap("bullet", &reflectiveskin::shot);
}

// The base version must run too, since it sets the life alarm and the scale. Only the opacity
// differs: this skin starts wholly clear.
void reflectiveskin::on_create() {
  AlienSkin::on_create();
  image_alpha = 0;
}

// Counted in whole frames, so the skin is full in exactly its 1000th frame.
void reflectiveskin::on_step() {
  if (frames_ < kFullFrames) ++frames_;
  // Worked out afresh from the count instead of added up, so no rounding error builds up: 250
  // frames give 0.25. The cap above holds it at 1.
  image_alpha = frames_ * kFadeIn;
}

void reflectiveskin::shot(Object&) {
  // Goes by the frame count, not by `image_alpha`: at 999 frames the shot still becomes a
  // `reflectedbullet2`, at 1000 a `reflectedbullet`.
  if (full()) {
    world().create<reflectedbullet>(x, y);
  } else {
    world().create<reflectedbullet2>(x, y);
  }
}

// --- the split --------------------------------------------------------------------------------

split::split(World& w) : CannonTarget(w, "split") {
  set_picture("split");
  on_overlap("lifebox", &split::at_gate);
}

void split::on_create() {
  World& w = world();
  set_full_hp(kHp);
  // The course is set once, here. Without a gate the split gets no speed from this method.
  if (const Object* gate = w.first("lifebox")) move_towards_point(gate->x, gate->y, kSpeed);
  heal = w.random().irandom(3) <= 0 ? 1 : 0;
}

void split::at_gate(Object&) {
  World& w = world();
  GameState& s = game_state(w);
  if (heal == 1) {
    const lifebox* gate = w.first_as<lifebox>("lifebox");
    // Without a gate object the maximum is worked out from the upgrade level instead.
    const double most = gate ? gate->max_mainlife : max_mainlife_for(s.mainlifeupgrade);
    // Healing stops at the maximum: with a maximum of 100, a life of 98 becomes 100, not 103. A
    // life already above the maximum is left as it is.
    if (s.mainlife <= most) s.mainlife = std::fmin(s.mainlife + kGateChange, most);
  } else if (s.mainlife >= 0) {
    // The loss is not held at 0: a life of 3 becomes -2, which is why the defeat test below takes
    // 0 or less.
    s.mainlife -= kGateChange;
  }
  if (s.mainlife <= 0) start_defeat(w, Overlay::always);
  destroy();
}

// Runs for a split shot down by the cannon as well as for one that reached the gate, so both leave
// the splash.
void split::on_destroy() {
  World& w = world();
  w.effects().create(EffectKind::smoke, x, y, EffectSize::small, kNavy, true, w.random());
  w.make_by_name("splashstun1", x, y);
}

void split::on_draw(Canvas& canvas) {
  draw_bar(canvas);
  const int frame = static_cast<int>(std::floor(image_index));
  if (heal == 1) {
    canvas.picture(sprite_index, frame, x, y, 1, 1, 0, colours::black, kHealingAlpha);
  } else {
    canvas.picture(sprite_index, frame, x, y, 1, 1, 0, colours::white, 1);
  }
}

// --- the offensive core -----------------------------------------------------------------------

aliencoreobj::aliencoreobj(World& w) : CannonTarget(w, "aliencoreobj") { set_picture("aliencoreobj"); }

void aliencoreobj::on_create() {
  World& w = world();
  drawn_ = w.catalog().picture("aliencorespr");
  // An `hpup` of 1000 gives 500 + 200 = 700 hit points, fixed when the core is made.
  set_full_hp(500 + game_state(w).unsaved.hpup / 5);
  set_hspeed(w.random().irandom(1) == 0 ? -kSpeed : kSpeed);
  // Wherever the core was created, it starts from this fixed place, so the puff below uses the
  // same constants.
  jump_to(kX, kY);
  effect(w, EffectKind::smoke, kX, kY, EffectSize::large, kNavy);
}

void aliencoreobj::on_step() {
  World& w = world();
  if (w.random().chance(kSplitOneIn)) w.create<split>(x, y);
  if (heads_out_sideways(*this)) reverse_horizontal();
  frame_ += kCoreAnimation;
}

void aliencoreobj::on_destroy() {
  World& w = world();
  effect(w, EffectKind::ring, x, y, EffectSize::medium, kNavy);
  w.destroy_all("reflectiveskin");
  w.destroy_all("hardenskin");
}

void aliencoreobj::on_draw(Canvas& canvas) {
  // `frame_` grows by 0.5 a step, so each picture shows for two steps; the remainder wraps the
  // ever-growing count back into the animation.
  canvas.picture(drawn_, static_cast<int>(std::floor(frame_)) % kCloudFrames, x, y, 1, 1, 0, colours::black,
                 kCoreAlpha);
  draw_bar(canvas);
}

}  // namespace fg
