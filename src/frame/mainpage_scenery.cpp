// The main page's scenery and the pictures of the page's other living parts.
#include "frame/mainpage_scenery.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "frame/depths.hpp"
#include "platform/effects.hpp"
#include "platform/random.hpp"
#include "platform/world.hpp"

namespace fg {
namespace {

// All of it behind the page's button faces; the big sheep stands in front of the sky.
constexpr double kCloudDepth = depths::kPageFaces + 30;
constexpr double kFlySheepDepth = depths::kPageFaces + 25;
constexpr double kShotDepth = depths::kPageFaces + 24;
constexpr double kSheepDepth = depths::kPageFaces + 20;

// Where new clouds and flying sheep come in: whole numbers from first to first + span.
constexpr double kCloudFirstY = 20, kCloudSpanY = 200;
constexpr double kFlySheepFirstY = 50, kFlySheepSpanY = 170;
// The clouds' animation speed is 0.5 + 0.1 x a whole number 0..4; their speed 3 up to 9.
constexpr double kCloudAnimationBase = 0.5, kCloudAnimationStep = 0.1;
constexpr int kCloudAnimationSteps = 4;
constexpr double kCloudSpeedMin = 3, kCloudSpeedSpan = 6;
// The flying sheep's speed: 3 up to 8; its scale.
constexpr double kFlySheepSpeedMin = 3, kFlySheepSpeedSpan = 5;
constexpr double kFlySheepScale = 0.5;
// A puff of aura rises from 10 up to 30 units above the sheep's position.
constexpr double kAuraRiseMin = 10, kAuraRiseSpan = 20;
// How much the sheep swells while it plays its animation.
constexpr double kBreath = 0.06;

constexpr Colour kWoolLine = rgb(60, 45, 40);

// clang-format off
constexpr auto kPictures = std::to_array<PictureDef>({
    {.name = "mainsheep", .width = 140, .height = 100, .frames = 8, .origin_x = 70, .origin_y = 50,
     .mask = Mask::none, .shape = Shape::sheep, .fill = colours::white, .line = kWoolLine},
    {.name = "maincloud", .width = 100, .height = 56, .frames = 4, .origin_x = 50, .origin_y = 28,
     .mask = Mask::ellipse, .shape = Shape::cloud, .fill = rgb(250, 250, 255), .line = rgb(150, 160, 190)},
    {.name = "mainflysheep", .width = 80, .height = 60, .origin_x = 40, .origin_y = 30,
     .mask = Mask::box, .shape = Shape::sheep, .fill = rgb(255, 250, 235), .line = kWoolLine},
    {.name = "mainfirebullet", .width = 12, .height = 12, .origin_x = 6, .origin_y = 6,
     .mask = Mask::ellipse, .shape = Shape::ellipse, .fill = rgb(255, 150, 40), .line = rgb(200, 60, 0)},
    // The sound switch: shown half transparent while all sound is off.
    {.name = "soundonoffobj", .width = 72, .height = 36, .origin_x = 36, .origin_y = 18,
     .shape = Shape::rounded, .fill = rgb(250, 200, 60), .line = rgb(60, 40, 20), .label = "SOUND"},
    // The first-run gift's notice, made at (0, 0): it hangs in the band between the element line
    // and the calendar, clear of every button.
    {.name = "object_event", .width = 500, .height = 76, .origin_x = -10, .origin_y = -316,
     .shape = Shape::rounded, .fill = rgb(255, 246, 205), .line = rgb(190, 100, 20),
     .label = "NEW PLAYER GIFT: 5000 Gold + 100 White Clovers!#Tap here to close."},
});
// clang-format on

}  // namespace

void add_scenery_catalog(Catalog& catalog) { catalog.add_pictures(kPictures); }

bool chance_2_in_101(Random& random) { return random.irandom(100) <= 1; }

bool chance_1_in_51(Random& random) { return random.irandom(50) == 1; }

// --- the big sheep ---------------------------------------------------------------------------

mainsheep::mainsheep(World& w) : Object(w, "mainsheep") {
  set_picture("mainsheep");
  depth = kSheepDepth;
}

void mainsheep::on_create() {
  image_speed = kAnimationSpeed;
  image_alpha = 0.8;
  mainsheepeffect = 1 + world().random().irandom(5);
}

void mainsheep::on_step() {
  World& w = world();
  Random& r = w.random();
  if (chance_2_in_101(r)) w.create<maincloud>(kCloudX, kCloudFirstY + r.irandom(kCloudSpanY));
  // The draw is made every frame; only its success waits for the sky to be free.
  if (chance_2_in_101(r) && !w.exists("mainflysheep")) {
    w.create<mainflysheep>(kFlySheepX, kFlySheepFirstY + r.irandom(kFlySheepSpanY));
  }
  if (chance_1_in_51(r)) {
    const double rise = kAuraRiseMin + r.random(kAuraRiseSpan);
    const int aura = std::clamp(static_cast<int>(mainsheepeffect), 1, 6);
    w.effects().create(EffectKind::cloud, x, y - rise, EffectSize::medium,
                       kAuraColours[static_cast<std::size_t>(aura - 1)], false, r);
  }
}

void mainsheep::on_animation_end() {
  image_speed = 0;
  alarm[rest] = kRestFrames;
}

void mainsheep::on_alarm(int index) {
  if (index == rest) image_speed = kAnimationSpeed;
}

void mainsheep::on_draw(Canvas& canvas) {
  if (sprite_index == kNone) return;
  // The wool swells and settles once over each play of the animation.
  const double frames = image_number();
  const double swell = image_speed == 0 ? 0 : kBreath * std::sin(std::numbers::pi * image_index / frames);
  canvas.picture(sprite_index, static_cast<int>(image_index) % image_number(), x, y,
                 image_xscale * (1 + swell / 2), image_yscale * (1 + swell), image_angle,
                 image_blend, image_alpha);
}

// --- the clouds ------------------------------------------------------------------------------

maincloud::maincloud(World& w) : Object(w, "maincloud") {
  set_picture("maincloud");
  depth = kCloudDepth;
  on_overlap<maincloud>("mainfirebullet", &maincloud::shot_down);
}

void maincloud::on_create() {
  Random& r = world().random();
  image_speed = kCloudAnimationBase + kCloudAnimationStep * r.irandom(kCloudAnimationSteps);
  motion_set(180, kCloudSpeedMin + r.random(kCloudSpeedSpan));
  alarm[life] = kLifeFrames;
}

void maincloud::on_alarm(int index) {
  if (index == life) destroy();
}

// The shot ends with the cloud it touched; a shot that touches two clouds at once takes one.
void maincloud::shot_down(Object& shot) {
  shot.destroy();
  destroy();
}

void maincloud::on_destroy() {
  world().effects().create(EffectKind::smoke, x, y, EffectSize::large, colours::white, false,
                           world().random());
}

// --- the flying sheep and its shot -----------------------------------------------------------

mainflysheep::mainflysheep(World& w) : Object(w, "mainflysheep") {
  set_picture("mainflysheep");
  depth = kFlySheepDepth;
}

void mainflysheep::on_create() {
  motion_set(0, kFlySheepSpeedMin + world().random().random(kFlySheepSpeedSpan));
  image_xscale = image_yscale = kFlySheepScale;
  firing = 0;
  touch = 0;
  alarm[life] = kLifeFrames;
}

void mainflysheep::on_step() {
  World& w = world();
  const Object* target = w.nearest("maincloud", x, y);
  if (target != nullptr && World::gap(*this, *target) < kRangePx && firing == 0) {
    firing = 1;
    alarm[reload] = kReloadFrames;
    w.create<mainfirebullet>(x, y).move_towards_point(target->x, target->y, kShotSpeed);
  }
  if (y < kTurnY && touch == 0) {
    y += 1;
  } else {
    y -= 1;
    touch = 1;
  }
}

void mainflysheep::on_alarm(int index) {
  if (index == reload) firing = 0;
  if (index == life) {
    world().effects().create(EffectKind::smoke, x, y, EffectSize::large, colours::white, true,
                             world().random());
    destroy();
  }
}

mainfirebullet::mainfirebullet(World& w) : Object(w, "mainfirebullet") {
  set_picture("mainfirebullet");
  depth = kShotDepth;
}

void mainfirebullet::on_step() {
  if (gone_for_good()) {
    destroy();
    return;
  }
  world().effects().create(EffectKind::flare, x, y, EffectSize::small, colours::white, false,
                           world().random());
}

// Wholly beyond one edge and not heading back: a straight flight never returns from there.
bool mainfirebullet::gone_for_good() const {
  const Box b = bbox();
  const double w = world().room_width(), h = world().room_height();
  return (b.right < 0 && hspeed() <= 0) || (b.left > w && hspeed() >= 0) ||
         (b.bottom < 0 && vspeed() <= 0) || (b.top > h && vspeed() >= 0);
}

}  // namespace fg
