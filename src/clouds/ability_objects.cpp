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

FieldPiece::FieldPiece(World& w, KindName kind, std::string_view picture)
    : Object(w, std::move(kind)) {
  set_picture(picture);
  depth = cloud_depths::kFieldObject;
}

smokescreeneffect::smokescreeneffect(World& w) : FieldPiece(w, "smokescreeneffect", "smokescreeneffect") {}

tombobj::tombobj(World& w) : FieldPiece(w, "tombobj", "tombobj") {}

tombbossobj::tombbossobj(World& w) : FieldPiece(w, "tombbossobj", "tombbossobj") {}

split::split(World& w) : FieldPiece(w, "split", "split") {}

hardenskin::hardenskin(World& w) : FieldPiece(w, "hardenskin", "hardenskin") {}

reflectiveskin::reflectiveskin(World& w) : FieldPiece(w, "reflectiveskin", "reflectiveskin") {}

ancientpower::ancientpower(World& w, int number)
    : FieldPiece(w, member("ancientpower", number), "ancientpower" + std::to_string(number)),
      number_(number) {}

gunobj::gunobj(World& w, int number)
    : FieldPiece(w, numbered("gun", number, "obj", "gunobj"), "gunobj"), number_(number) {}

redline2obj::redline2obj(World& w) : FieldPiece(w, "redline2obj", "redline2obj") {}

draculaobj::draculaobj(World& w) : FieldPiece(w, "draculaobj", "draculaobj") {}

luciferobj::luciferobj(World& w) : FieldPiece(w, "luciferobj", "luciferobj") {}

followobj::followobj(World& w, int number)
    : Object(w, numbered("follow", number, "obj", "followobj")), number_(number) {
  set_picture("followobj");
}

}  // namespace fg
