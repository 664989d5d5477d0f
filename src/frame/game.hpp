// The game as the program sees it: one call that registers everything and names the first room.
#pragma once

#include <string>

namespace fg {

class World;
class GameState;

// Attaches the game's shared values to the world, adds the game's catalogue rows (pictures,
// fonts, sounds) and its rooms, and returns the room the game starts in. The caller owns both
// and keeps the state alive as long as the world.
std::string register_game(World& world, GameState& state);

// The game's shared values of a world set up by register_game.
GameState& game_state(World& world);

}  // namespace fg
