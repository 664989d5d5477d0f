// The range circle, the speed areas, the auras, the splashes and the cell marker.
#include "grid/grid_areas.hpp"

#include <array>
#include <string>

#include "grid/grid_catalog.hpp"
#include "grid/tower_tables.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

// Speed areas and splashes are hidden in the grid room and faint elsewhere.
void faint_outside_grid_room(Object& o, Colour tint) {
  if (o.world().room_name() == "gridroom") {
    o.visible = false;
    return;
  }
  o.image_alpha = towers::kAreaAlpha;
  o.image_blend = tint;
}

constexpr double kAuraAlpha = 0.3;  // a faint ring in its element's colour

std::size_t element_index(int element) { return static_cast<std::size_t>(element - 1); }

constexpr std::array<std::string_view, 3> kEarthSplashPictures{"earthsplash1spr", "earthsplash2spr",
                                                               "earthsplash3spr"};

}  // namespace

circletowerobj::circletowerobj(World& w) : Object(w, "circletowerobj") {
  set_picture("circletowerspr");
  depth = grid_depths::kRangeCircle;
}

void circletowerobj::on_create() { alarm[end] = kFrames; }
void circletowerobj::on_step() { image_alpha -= kFade; }
void circletowerobj::on_alarm(int index) {
  if (index == end) destroy();
}

circlespeedupobj::circlespeedupobj(World& w, int element)
    : Object(w, KindName(std::string(towers::kSpeedAreaKinds.at(element_index(element))),
                         std::string(towers::kSpeedAreaFamily))),
      element_(element) {
  set_picture("circlespeedupspr");
  depth = grid_depths::kArea;
}

void circlespeedupobj::on_create() {
  faint_outside_grid_room(*this, towers::kSpeedAreaTints[element_index(element_)]);
}

circleauraobj::circleauraobj(World& w, int element)
    : Object(w, KindName(std::string(towers::kAuraKinds.at(element_index(element))),
                         std::string(towers::kAuraFamily))),
      element_(element) {
  set_picture("circleauraspr");
  depth = grid_depths::kAura;
  image_blend = towers::kElementTints[element_index(element)];
  image_alpha = kAuraAlpha;
}

OneFrameSplash::OneFrameSplash(World& w, KindName kind, Colour tint)
    : Object(w, std::move(kind)), tint_(tint) {
  depth = grid_depths::kSplash;
}

void OneFrameSplash::on_create() {
  made_frame_ = world().frame();
  faint_outside_grid_room(*this, tint_);
}

// Made during a frame's overlaps, it takes part in the next frame's and goes in the step of the
// frame after, before that frame's overlaps.
void OneFrameSplash::on_step() {
  if (world().frame() >= made_frame_ + 2) destroy();
}

coldsplashobj::coldsplashobj(World& w) : OneFrameSplash(w, "coldsplashobj", colours::green) {
  set_picture("coldsplashspr");
}

earthsplashobj::earthsplashobj(World& w, int tier)
    : OneFrameSplash(w, KindName(std::string(towers::kEarthSplashKinds.at(static_cast<std::size_t>(tier - 1))),
                                 std::string(towers::kEarthSplashFamily)),
                     colours::orange),
      tier_(tier) {
  set_picture(kEarthSplashPictures.at(static_cast<std::size_t>(tier - 1)));
}

gridglowobj::gridglowobj(World& w) : Object(w, "gridglowobj") {
  set_picture("gridglowspr");
  depth = grid_depths::kMarker;
}

}  // namespace fg
