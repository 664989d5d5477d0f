// The game as the program sees it: one call that registers everything and names the first room.
#pragma once

#include <string>

namespace fg {

class World;

// Adds the game's catalogue rows (pictures, fonts, sounds) and its rooms to the world, and
// returns the room the game starts in.
std::string register_game(World& world);

}  // namespace fg
