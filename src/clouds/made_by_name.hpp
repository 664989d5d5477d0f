// The objects the clouds make by kind name: their companions and leavings, and the loot that
// the battle room owns. One table says how each kind is made.
#pragma once

#include <string_view>

#include "platform/object.hpp"

namespace fg {

// Makes an object of `kind` at (x, y) and returns it; null for a kind the table does not name.
Object* make_by_name(World& world, std::string_view kind, double x, double y);

// True when the table names `kind` (every name the cloud kind table uses is checked by a test).
bool made_by_name(std::string_view kind);

// Stands in for a kind whose own code has not been written yet: an object of that kind name
// without a picture or behaviour, so that what counts and removes that kind already works. Its
// row in the table moves to the real kind when that lands.
class StandIn final : public Object {
 public:
  StandIn(World& w, std::string_view kind);
};

}  // namespace fg
