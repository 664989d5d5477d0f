// The game's shared values as every screen reaches them through the world.
#pragma once

namespace fg {

class World;
class GameState;

// The game's shared values of a world the game has been registered in.
GameState& game_state(World& world);

}  // namespace fg
