// Values of a game state by their save key's name, and a check that an action changed exactly
// the values it should.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "frame/game_state.hpp"
#include "frame/save_keys.hpp"

namespace fg::testing {

// The value held under the "datacs.ini" key `name`.
inline double& value_of(GameState& state, std::string_view name) {
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    const KeyId id{static_cast<std::uint16_t>(i)};
    if (key_name(id) == name && key_file(id) == SaveFile::datacs) return slot_of(state, id);
  }
  throw std::invalid_argument("no such key");
}

// Every value of "datacs.ini" by its key.
inline std::map<std::string, double> snapshot(GameState& state) {
  std::map<std::string, double> values;
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    const KeyId id{static_cast<std::uint16_t>(i)};
    if (key_file(id) == SaveFile::datacs) values[std::string(key_name(id))] = slot_of(state, id);
  }
  return values;
}

// A value an action is expected to leave at `after`.
struct Change {
  std::string key;
  double after;
};

// Every key holds what it held in `before`, but the changed ones, which hold their new values.
inline void expect_only(GameState& state, std::map<std::string, double> before, const std::vector<Change>& changes) {
  for (const Change& c : changes) before[c.key] = c.after;
  for (const auto& [key, value] : snapshot(state)) {
    const double want = before.at(key);
    if (std::isnan(want)) {
      EXPECT_TRUE(std::isnan(value)) << key;
    } else {
      EXPECT_EQ(value, want) << key;
    }
  }
}

// Distinct values for every key, so that a value written under another's key shows.
inline void fill_distinct(GameState& state) {
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    const KeyId id{static_cast<std::uint16_t>(i)};
    slot_of(state, id) = 1000 + static_cast<double>(i);
  }
}

}  // namespace fg::testing
