// The rooms table: every room of the game, with the objects placed in it.
#pragma once

#include <string_view>

namespace fg {

class World;

inline constexpr std::string_view kFirstRoom = "mainpage";

void add_rooms(World& world);

}  // namespace fg
