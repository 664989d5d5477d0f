// What a cloud does, every frame while it overlaps them, with the objects that lie on the
// field: the spell effects, the field objects of element hits, the element stones (spending
// one charge each, once per cloud) and the path markers that turn its picture. One row per
// kind; the cloud registers them all when it is made.
#pragma once

#include <span>
#include <string_view>

#include "clouds/enemy.hpp"

namespace fg {

struct FieldHit {
  std::string_view kind;
  void (*hit)(enemy& cloud, Object& partner);
};
// The cloud registers each row's handler when it is made.
std::span<const FieldHit> field_hits();

}  // namespace fg
