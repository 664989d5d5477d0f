// A battle field for the loot, reward and shop tests: the loot's and the shop's pictures, the
// game state, scripted draws and the save keys read back by name.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "battle/loot_catalog.hpp"
#include "frame/game_state.hpp"
#include "frame/save_keys.hpp"
#include "platform/world.hpp"
#include "support/test_world.hpp"

namespace fg::testing {

// An object of a kind whose own code lives elsewhere: enough to exist, be shown or hidden.
class PanelStandIn final : public Object {
 public:
  PanelStandIn(World& w, std::string_view kind) : Object(w, std::string(kind)) {}
};

// The key of that name, looked up while running.
inline KeyId key_named(std::string_view name) {
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    if (kKeys[i].name.view() == name && key_file(KeyId{static_cast<std::uint16_t>(i)}) == SaveFile::datacs) {
      return KeyId{static_cast<std::uint16_t>(i)};
    }
  }
  ADD_FAILURE() << "no save key " << name;
  return KeyId{};
}

class LootField : public ::testing::Test {
 protected:
  LootField() {
    add_loot_catalog(t.catalog);
    t->attach(state);
  }
  void draws(std::initializer_list<double> values) {
    for (double v : values) t.random.push(v);
  }
  std::optional<double> stored(std::string_view key) { return t.stored(key); }
  // The value of a save key in memory.
  double& value(std::string_view key) { return slot_of(state, key_named(key)); }
  void press(double x, double y) {
    t->push_event({InputEvent::Type::press, x, y, 0});
    t.steps(1);
  }
  void release(double x, double y) {
    t->push_event({InputEvent::Type::release, x, y, 0});
    t.steps(1);
  }

  GameState state;
  TestWorld t;
};

}  // namespace fg::testing
