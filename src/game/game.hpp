// The game as the program sees it: one call that registers everything and names the first room.
#pragma once

#include <string>

namespace fg {

class World;
class GameState;

// Attaches the game's shared values to the world, adds every folder's catalogue rows (pictures,
// fonts, sounds) and the rooms, and returns the room the game starts in. The caller owns both
// and keeps the state alive as long as the world.
std::string register_game(World& world, GameState& state);

}  // namespace fg
