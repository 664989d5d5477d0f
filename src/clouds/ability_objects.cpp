// The boss companions and the objects removed clouds leave: their kinds and pictures.
#include "clouds/ability_objects.hpp"

#include <string>

#include "clouds/cloud_pictures.hpp"

namespace fg {

namespace {
KindName numbered(const char* before, int number, const char* after, const char* family) {
  return KindName(before + std::to_string(number) + after, family);
}
}  // namespace

smokescreeneffect::smokescreeneffect(World& w) : Object(w, "smokescreeneffect") {
  set_picture("smokescreeneffect");
  depth = cloud_depths::kFieldObject;
}

tombobj::tombobj(World& w) : Object(w, "tombobj") {
  set_picture("tombobj");
  depth = cloud_depths::kFieldObject;
}

tombbossobj::tombbossobj(World& w) : Object(w, "tombbossobj") {
  set_picture("tombbossobj");
  depth = cloud_depths::kFieldObject;
}

split::split(World& w) : Object(w, "split") {
  set_picture("split");
  depth = cloud_depths::kFieldObject;
}

hardenskin::hardenskin(World& w) : Object(w, "hardenskin") {
  set_picture("hardenskin");
  depth = cloud_depths::kFieldObject;
}

reflectiveskin::reflectiveskin(World& w) : Object(w, "reflectiveskin") {
  set_picture("reflectiveskin");
  depth = cloud_depths::kFieldObject;
}

ancientpower::ancientpower(World& w, int number)
    : Object(w, member("ancientpower", number)), number_(number) {
  set_picture(kind());
  depth = cloud_depths::kFieldObject;
}

gunobj::gunobj(World& w, int number)
    : Object(w, numbered("gun", number, "obj", "gunobj")), number_(number) {
  set_picture("gunobj");
  depth = cloud_depths::kFieldObject;
}

redline2obj::redline2obj(World& w) : Object(w, "redline2obj") {
  set_picture("redline2obj");
  depth = cloud_depths::kFieldObject;
}

draculaobj::draculaobj(World& w) : Object(w, "draculaobj") {
  set_picture("draculaobj");
  depth = cloud_depths::kFieldObject;
}

luciferobj::luciferobj(World& w) : Object(w, "luciferobj") {
  set_picture("luciferobj");
  depth = cloud_depths::kFieldObject;
}

followobj::followobj(World& w, int number)
    : Object(w, numbered("follow", number, "obj", "followobj")), number_(number) {
  set_picture("followobj");
}

}  // namespace fg
