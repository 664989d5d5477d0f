// A new state holds the save registry's defaults.
#include "frame/game_state.hpp"

#include <stdexcept>

#include "frame/game.hpp"
#include "frame/save_keys.hpp"
#include "platform/world.hpp"

namespace fg {
namespace {

// The order must follow the element numbers, because `element_level` picks by position: element 5
// lands on index 4, `goldsheep`.
constexpr std::array<double GameState::*, kElementCount> kElementLevels{
    &GameState::firesheep, &GameState::icesheep,  &GameState::earthsheep,
    &GameState::darksheep, &GameState::goldsheep, &GameState::legendsheep};

}  // namespace

// A key's identifier is its row in `kKeys`, so one pass reaches every keyed slot; members without
// a key keep their in-class initialisers.
GameState::GameState() {
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    const KeyId id{static_cast<std::uint16_t>(i)};
    slot_of(*this, id) = fallback_of(id, 0);
  }
}

std::size_t GameState::at(int number, int first, int count) {
  // Checked before the subtraction, since a number below `first` would wrap to a huge index. With
  // 1 and 60, 60 gives 59 while 0 and 61 throw.
  if (number < first || number >= first + count) throw std::out_of_range("number outside its family");
  return static_cast<std::size_t>(number - first);
}

double& GameState::element_level(int element) { return this->*kElementLevels[at(element, 1, kElementCount)]; }
double GameState::element_level(int element) const { return this->*kElementLevels[at(element, 1, kElementCount)]; }

GameState& game_state(World& world) { return world.get<GameState>(); }

}  // namespace fg
