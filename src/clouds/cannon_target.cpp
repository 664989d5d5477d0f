// The cannon's hits on the field objects with hit points.
#include "clouds/cannon_target.hpp"

#include "clouds/cloud_pictures.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "platform/world.hpp"

namespace fg {

CannonTarget::CannonTarget(World& w, KindName kind) : Object(w, std::move(kind)) {
  depth = cloud_depths::kFieldObject;
  on_overlap("bullet", &CannonTarget::shot);
}

void CannonTarget::set_full_hp(double hp) {
  bar_.load(world().catalog());
  hitpoints = max_hitpoints = hp;
}

void CannonTarget::shot(Object&) {
  hitpoints -= game_state(world()).damage;
  if (hitpoints <= 0) destroy();
}

}  // namespace fg
