// The boss companions and the objects removed clouds leave: their kinds and pictures.
#include "clouds/ability_objects.hpp"

#include <string>

#include "clouds/cloud_pictures.hpp"

namespace fg {

namespace {
// Gives the objects left on the field their kind name, picture and, through `FieldLeaving`, a
// common depth. They have no steps, alarms or overlaps here, so they only stand and show their
// picture.
KindName numbered(const char* before, int number, const char* after, const char* family) {
  return KindName(before + std::to_string(number) + after, family);
}
}  // namespace

FieldLeaving::FieldLeaving(World& w, KindName kind, std::string_view picture)
    : Object(w, std::move(kind)) {
  set_picture(picture);
  depth = cloud_depths::kFieldObject;
}

split::split(World& w) : FieldLeaving(w, "split", "split") {}

hardenskin::hardenskin(World& w) : FieldLeaving(w, "hardenskin", "hardenskin") {}

reflectiveskin::reflectiveskin(World& w) : FieldLeaving(w, "reflectiveskin", "reflectiveskin") {}

// The number goes into the picture name too: 2 gives "ancientpower2". That joined string is a
// temporary that ends with the base constructor call, so `FieldLeaving` must use the view at once
// and not keep it.
ancientpower::ancientpower(World& w, int number)
    : FieldLeaving(w, member("ancientpower", number), "ancientpower" + std::to_string(number)),
      number_(number) {}

// Number 3 makes the kind "gun3obj" in the family "gunobj"; all numbers share one picture.
gunobj::gunobj(World& w, int number)
    : FieldLeaving(w, numbered("gun", number, "obj", "gunobj"), "gunobj"), number_(number) {}

redline2obj::redline2obj(World& w) : FieldLeaving(w, "redline2obj", "redline2obj") {}

draculaobj::draculaobj(World& w) : FieldLeaving(w, "draculaobj", "draculaobj") {}

luciferobj::luciferobj(World& w) : FieldLeaving(w, "luciferobj", "luciferobj") {}

followobj::followobj(World& w, int number)
    : Object(w, numbered("follow", number, "obj", "followobj")), number_(number) {
  set_picture("followobj");
}

}  // namespace fg
