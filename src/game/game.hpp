// The game as the program sees it: one call that registers everything and names the first room.
#pragma once

#include <string>

namespace fg {

class World;
class GameState;
class KindRegistry;

// Attaches the game's shared values to the world, adds every folder's catalogue rows (pictures,
// fonts, sounds) and the rooms, and returns the room the game starts in. The caller owns both
// and keeps the state alive as long as the world.
std::string register_game(World& world, GameState& state);

// Adds every folder's kinds to `kinds` (register_game does this for the world's own registry;
// tests call it for worlds that register only part of the game).
void register_kinds(KindRegistry& kinds);

}  // namespace fg
