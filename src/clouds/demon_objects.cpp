// The companions, the demon sparks, the aim points and the counting of link hits.
#include "clouds/demon_objects.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "clouds/cannon_hit.hpp"
#include "clouds/cloud_field.hpp"
#include "clouds/cloud_pictures.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

constexpr int kBloodDemon = 45;
constexpr double kFullArmour = 9;
// A window holds the armour values above its start and up to start + 3. Three spans cover full
// armour of 9: above 6 to 9, above 3 to 6, and above 0 to 3.
constexpr double kWindowSpan = 3;
constexpr double kFirstWindow = 6;   // the first caster's window: its hits take more
constexpr double kCompanionExtra = 4;  // x `damage` more on a companion in the first window
constexpr Colour kLightRed = 8421631;
constexpr Colour kNavy = 8388608;
constexpr double kSparkOneIn = 6;

// `window` points to a field of the boss rather than holding a number, so a hit uses the value the
// boss has at that moment.
constexpr CompanionRow kDracula{.kind = "draculaobj", .x = 200, .y = 200, .picture = "draculaspr",
                                .aim = "follow1obj", .spark = colours::black, .window = &enemy::draculahit};
constexpr CompanionRow kLucifer{.kind = "luciferobj", .x = 600, .y = 200, .picture = "luciferobj",
                                .aim = "follow2obj", .spark = colours::green, .window = &enemy::luciferhit};

}  // namespace

// --- the link ---------------------------------------------------------------------------------

void count_link_hit(enemy& boss, double window, const Object& at) {
  // A hit lowers the armour only during the link and inside its own window; otherwise it gives a
  // point back, up to the maximum. With window 6, three hits take 9 down to 6, which is outside,
  // and a fourth raises it to 7 if the maximum allows.
  if (boss.bossatk == 1 && boss.superarmor > window && boss.superarmor <= window + kWindowSpan) {
    boss.superarmor -= 1;
    // Getting past this line takes armour of at most 1 before the hit, so only a window starting
    // below 1 can break the link.
    if (boss.superarmor > 0) return;
    World& w = boss.world();
    boss.alarm[enemy::charging] = 0;
    boss.bossatk = 0;
    boss.superarmor = kFullArmour;
    show_cloud_message(w, "You break Demonic link.");
    w.effects().create(EffectKind::ring, at.x, at.y, EffectSize::medium, colours::white, true, w.random());
    w.destroy_all("demonatkobj");
  } else if (boss.superarmor < boss.maxsuperarmor) {
    boss.superarmor += 1;
  }
}

// The colour is set on the sparks of the whole world, not just the new one. A spark copies
// `ccolor` to its tint once, when its alarm runs out, so older sparks keep their tint while one
// still waiting takes the colour of the latest cast.
void cast_demon_spark(World& world, double x, double y, Colour colour) {
  world.create<demonatkobj>(x, y);
  world.each("demonatkobj", [&](Object& o) { static_cast<demonatkobj&>(o).ccolor = colour; });
}

// --- the companions ---------------------------------------------------------------------------

DemonCompanion::DemonCompanion(World& w, const CompanionRow& row) : Object(w, std::string(row.kind)), row_(row) {
  set_picture(row.picture);
  depth = cloud_depths::kFieldObject;
  on_overlap("bullet", &DemonCompanion::shot);
}

void DemonCompanion::on_create() {
  World& w = world();
  bar_.load(w.catalog());
  aim_ = w.query_kind(row_.aim);
  // The row's place replaces the position the companion was made at, and the smoke comes after the
  // jump so that it rises there.
  jump_to(row_.x, row_.y);
  w.effects().create(EffectKind::smoke, x, y, EffectSize::large, kLightRed, true, w.random());
}

void DemonCompanion::on_step() {
  if (const Object* aim = world().first(aim_)) move_towards_point(aim->x, aim->y, kSpeed);
}

void DemonCompanion::on_alarm(int index) {
  if (index == cast) cast_demon_spark(world(), x, y, row_.spark);
}

// The hit counts against the link by this companion's window and takes the cannon's damage from
// the boss, more in the first window; no defence or element plays a part.
void DemonCompanion::shot(Object&) {
  World& w = world();
  enemy* boss = boss_of(w, kBloodDemon);
  if (!boss) return;
  const double window = boss->*row_.window;
  count_link_hit(*boss, window, *this);
  const double damage = game_state(w).damage;
  // Both subtractions test for HP below 0 first. With damage 10 in the first window, a boss at 100
  // loses 10 + 40 and is left with 50, while one at 5 drops to -5 and is spared the extra.
  if (boss->hitpoints >= 0) boss->hitpoints -= damage;
  if (window == kFirstWindow && boss->hitpoints >= 0) boss->hitpoints -= kCompanionExtra * damage;
}

// The bar shows the boss's HP, since hits on a companion are taken from the boss; without a boss
// there is no bar.
void DemonCompanion::on_draw(Canvas& canvas) {
  draw_self(canvas);
  if (const enemy* boss = boss_of(world(), kBloodDemon)) bar_.draw(canvas, x, y, boss->hitpoints, boss->max_hitpoints);
}

void DemonCompanion::on_destroy() {
  World& w = world();
  w.effects().create(EffectKind::ring, x, y, EffectSize::medium, kNavy, true, w.random());
  w.destroy_all(row_.aim);
}

draculaobj::draculaobj(World& w) : DemonCompanion(w, kDracula) {}
luciferobj::luciferobj(World& w) : DemonCompanion(w, kLucifer) {}

// --- the sparks -------------------------------------------------------------------------------

demonatkobj::demonatkobj(World& w) : Object(w, "demonatkobj") {
  set_picture("demonatkobj");
  depth = cloud_depths::kFieldObject;
}

// The spark starts white because `ccolor` is set only after it has been created; the alarm of 1
// puts off the copy until then.
void demonatkobj::on_create() {
  image_blend = colours::white;
  alarm[colour] = 1;
  aim_ = world().query_kind("follow3obj");
}

void demonatkobj::on_alarm(int index) {
  if (index == colour) image_blend = ccolor;
}

void demonatkobj::on_step() {
  World& w = world();
  if (const Object* aim = w.first(aim_)) move_towards_point(aim->x, aim->y, kSpeed);
  if (w.random().chance(kSparkOneIn)) {
    w.effects().create(EffectKind::spark, x, y, EffectSize::medium, image_blend, true, w.random());
  }
}

// --- the aim points ---------------------------------------------------------------------------

followobj::followobj(World& w, int number)
    : Object(w, KindName("follow" + std::to_string(std::clamp(number, 1, 4)) + "obj", "followobj")),
      number_(std::clamp(number, 1, 4)) {
  set_picture("followobj");
}

// The clamp in the constructor keeps the index within 0..3, so `kAimRows` needs a row for each of
// the four numbers.
const AimRow& followobj::row() const { return kAimRows[static_cast<std::size_t>(number_ - 1)]; }

void followobj::on_create() { alarm[jump] = row().period; }

void followobj::on_alarm(int index) {
  if (index != jump) return;
  World& w = world();
  const AimRow& a = row();
  const double nx = a.x0 + w.random().random(a.x_span);
  // For a row tied to the view, `y0` counts from the view's top edge, so the target area scrolls
  // with it; other rows use room positions.
  const double ny = (a.tied_to_view ? w.view().top : 0) + a.y0 + w.random().random(a.y_span);
  jump_to(nx, ny);
  // The alarm is set again after each jump, which keeps the point moving once a period.
  alarm[jump] = a.period;
}

void followobj::on_outside_room() {
  if (row().jumps_back) jump_to(row().back_x, row().back_y);
}

}  // namespace fg
