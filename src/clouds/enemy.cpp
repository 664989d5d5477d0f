// The cloud's set-up: its kind and HP raise taken from the values its creator set, its kind's
// row applied in order, its walk along the clouds' path from where it was made, then its kind's
// `made` hook; and its frame, the status frame then its kind's `every_frame` hook.
#include "clouds/enemy.hpp"

#include <algorithm>

#include "clouds/cloud_path.hpp"
#include "clouds/cannon_hit.hpp"
#include "clouds/cloud_effects.hpp"
#include "clouds/cloud_field.hpp"
#include "clouds/cloud_hooks.hpp"
#include "clouds/cloud_pictures.hpp"
#include "clouds/cloud_timers.hpp"
#include "clouds/field_hits.hpp"
#include "clouds/sheep_hit.hpp"
#include "clouds/tower_hit.hpp"
#include "grid/tower_tables.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {
constexpr int kFinalDay = 100;  // no cloud walks the path on the last day
}  // namespace

enemy::enemy(World& w) : Object(w, "enemy") {
  depth = cloud_depths::kCloud;
  on_overlap("lifebox", &enemy::touch_gate);
  add_overlap(kSheepShotFamily, [this](Object& shot) { hit_by_sheep_shot(*this, shot); });
  on_overlap("bullet", &enemy::hit_by_cannon);
  // The tower shots, auras and earth splashes by family: one handler each, the member's number
  // read from the partner.
  add_overlap(towers::kShotFamily, [this](Object& shot) { hit_by_tower_shot(*this, shot); });
  add_overlap(towers::kAuraFamily, [this](Object& aura) { in_aura(*this, aura); });
  add_overlap(towers::kEarthSplashFamily, [this](Object& splash) { hit_by_earth_splash(*this, splash); });
  add_overlap("coldsplashobj", [this](Object& splash) {
    if (splash.alive()) feel_cold_splash(*this);
  });
  for (const FieldHit& row : field_hits()) {
    add_overlap(row.kind, [this, hit = row.hit](Object& partner) {
      if (alive() && partner.alive()) hit(*this, partner);
    });
  }
}

void enemy::on_step() {
  cloud_status_frame(*this);
  run_cloud_hook(*this, &CloudHooks::every_frame);
}

void enemy::on_alarm(int index) { cloud_timer_ran_out(*this, index); }

const showdmgobj::Look& enemy::number_look() {
  if (!number_look_.current(world())) number_look_ = showdmgobj::Look::of(world());
  return number_look_;
}

void enemy::hit_by_cannon(Object&) { resolve_cannon_hit(*this); }

void enemy::on_create() {
  GameState& state = game_state(world());
  const Catalog& catalog = world().catalog();
  set_picture("cloud1");
  body_ = sprite_index;
  bar_back_ = catalog.picture("spr_healthbarback");
  bar_fill_ = catalog.picture("spr_healthbar");
  armour_fill_ = catalog.picture("spr_superarmorbar");
  image_speed = 0.7;

  // A number that names no kind makes a Baby Clouds, the kind the record starts as.
  const CloudKind* k = cloud_kind(state.unsaved.mobtype);
  const CloudKind& kind = k ? *k : kCloudKinds.front();
  const WorldElement& element = world_element(kind.kind);
  enemyelement = element.enemyelement;
  enemyelementdef = element.enemyelementdef;
  apply_row(kind, state);

  max_hitpoints = hitpoints;
  poison = 0;
  poison2 = 0;
  goldgain = 2;
  dir = 1;
  mcolor = 0;

  join_the_road(kind);
  run_cloud_hook(*this, &CloudHooks::made);
}

void enemy::join_the_road(const CloudKind& kind) {
  if (game_state(world()).level == kFinalDay) return;
  // The road is placed where the cloud starts. A cloud made off the field away from the spawn
  // point (the world-6 boss below the view, a tomb's skeleton above it) or moved by its kind
  // (the Alien Core to x 100) would walk a copy of the road outside the room and never reach
  // the gate, so it joins the road where it passes nearest instead.
  const bool at_spawn = x == kCloudSpawn.x && y == kCloudSpawn.y;
  const bool off_field = x < 0 || x > world().room_width() || y < 0 || y > world().room_height();
  if (!at_spawn && (off_field || kind.place_x)) {
    path_join_nearest(cloud_path(world()), e1speed);
  } else {
    path_start(cloud_path(world()), e1speed);
  }
}

void enemy::apply_row(const CloudKind& k, GameState& state) {
  Unsaved& u = state.unsaved;
  mobtype2 = k.kind;
  hitpoints = state.level > kFixedBabyHpAfterDay && k.hp_late > 0 ? k.hp_late : k.hp + u.hpup * k.hpup_share;
  dmg = k.dmg;
  e1speed = k.e1speed;
  image_alpha = k.alpha;
  image_xscale = image_yscale = k.scale;
  u.hpup += k.hpup_on_create;

  // Raises and cuts reach the clouds that exist now, this one included.
  if (k.broadcast != Broadcast::none) add_in_every_cloud(world(), k.broadcast, k.broadcast_by);
  if (k.elementdef_cut > 0 && enemyelementdef > 0.1) {
    each_cloud(world(), [&](enemy& e) { e.enemyelementdef = std::max(0.0, e.enemyelementdef - k.elementdef_cut); });
  }
  if (k.miss_all) {
    each_cloud(world(), [](enemy& e) { e.miss = 1; });
    world().make_by_name("smokescreeneffect", x, y);
  }

  if (k.place_x) x = *k.place_x;
  if (k.place_y) y = *k.place_y;
  for (const Companion& c : kCompanions) {
    if (c.kind == k.kind) world().make_by_name(c.object, c.x, c.y);
  }
  if (k.cast_point != CastPoint::none) {
    world().create<effectspawn>(x, y);
    if (k.cast_point == CastPoint::cleared) world().destroy_all("effectspawn");
  }
  if (k.shake) world().create<shakingscreenobj>(x, y);

  superarmor = maxsuperarmor = k.superarmor;
  if (k.cast_point_frames > 0) alarm[cast_point] = k.cast_point_frames;
  if (k.walks_after > 0) alarm[sensei_waits] = k.walks_after;
  roll_charge();
}

void enemy::roll_charge() {
  const ChargeRoll* c = charge_roll(static_cast<int>(mobtype2));
  if (!c || world().random().irandom(c->n) != 0) return;
  show_cloud_message(world(), c->message);
  superarmor = maxsuperarmor = c->armour;
  alarm[charging] = c->frames;
}

}  // namespace fg
