// The fifteen essence kinds as data, with the amounts, times and prices that follow from a
// kind's level, and the checks that turn saved values into a kind, a level or a vault level.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "frame/checked_values.hpp"
#include "frame/game_state.hpp"
#include "platform/geometry.hpp"

namespace fg::essences {

// What a use raises: an element damage bonus, an element speed bonus, or the gate's HP.
enum class Group { damage, rush, heal };

inline constexpr int kAllElements = 0;  // `element` of the kinds that raise all six

struct EssenceKind {
  std::string_view name;         // on the Essence Vault screen and in the vortex reward
  Group group;
  int element;                   // 1..6 the bonus it raises, kAllElements all six (unused for heal)
  std::string_view word;         // starts the activation message (empty for the heal)
  std::string_view end_message;  // shown when the effect ends
  Colour tint;                   // the slot's tint while it holds the kind
  int frame;                     // the slot's picture frame while it holds the kind
  std::string_view effect_line;  // the first line of the screen's description
  double price_factor;           // white clovers per level for the next level
};

// clang-format off
inline constexpr std::array<EssenceKind, kEssenceKinds> kKinds{{
    {.name = "Fire Essence",   .group = Group::damage, .element = 1, .word = "Fire",   .end_message = "Fire Essence effect fade off.",   .tint = colours::red,    .frame = 3, .effect_line = "Amplify All Fire Damage.",    .price_factor = 50},
    {.name = "Ice Essence",    .group = Group::damage, .element = 2, .word = "Ice",    .end_message = "Ice Essence effect fade off.",    .tint = colours::blue,   .frame = 3, .effect_line = "Amplify All Ice Damage.",     .price_factor = 50},
    {.name = "Earth Essence",  .group = Group::damage, .element = 3, .word = "Earth",  .end_message = "Earth Essence effect fade off.",  .tint = colours::orange, .frame = 3, .effect_line = "Amplify All Earth Damage.",   .price_factor = 50},
    {.name = "Dark Essence",   .group = Group::damage, .element = 4, .word = "Dark",   .end_message = "Dark Essence effect fade off.",   .tint = colours::black,  .frame = 3, .effect_line = "Amplify All Dark Damage.",    .price_factor = 50},
    {.name = "Gold Essence",   .group = Group::damage, .element = 5, .word = "Gold",   .end_message = "Gold Essence effect fade off.",   .tint = colours::yellow, .frame = 3, .effect_line = "Amplify All Gold Damage.",    .price_factor = 50},
    {.name = "Flame Rush",     .group = Group::rush,   .element = 1, .word = "Fire",   .end_message = "Flame Rush effect fade off.",     .tint = colours::red,    .frame = 4, .effect_line = "Boost Fire Attack Speed.",    .price_factor = 50},
    // Its end message names it "Ice Rush".
    {.name = "Cold Rush",      .group = Group::rush,   .element = 2, .word = "Ice",    .end_message = "Ice Rush effect fade off.",       .tint = colours::blue,   .frame = 4, .effect_line = "Boost Ice Attack Speed.",     .price_factor = 50},
    {.name = "Earth Rush",     .group = Group::rush,   .element = 3, .word = "Earth",  .end_message = "Earth Rush effect fade off.",     .tint = colours::orange, .frame = 4, .effect_line = "Boost Earth Attack Speed.",   .price_factor = 50},
    {.name = "Dark Rush",      .group = Group::rush,   .element = 4, .word = "Dark",   .end_message = "Dark Rush effect fade off.",      .tint = colours::black,  .frame = 4, .effect_line = "Boost Dark Attack Speed.",    .price_factor = 50},
    {.name = "Gold Rush",      .group = Group::rush,   .element = 5, .word = "Gold",   .end_message = "Gold Rush effect fade off.",      .tint = colours::yellow, .frame = 4, .effect_line = "Boost Gold Attack Speed.",    .price_factor = 50},
    {.name = "Legend Essence", .group = Group::damage, .element = 6, .word = "Legend", .end_message = "Legend Essence effect fade off.", .tint = colours::green,  .frame = 3, .effect_line = "Amplify All Legend Damage.",  .price_factor = 50},
    {.name = "Legend Rush",    .group = Group::rush,   .element = 6, .word = "Legend", .end_message = "Legend Rush effect fade off.",    .tint = colours::green,  .frame = 4, .effect_line = "Boost Legend Attack Speed.",  .price_factor = 50},
    {.name = "Angel Essence",  .group = Group::heal,   .element = 0, .word = "",       .end_message = "Angel Essence effect fade off.",  .tint = 32768,           .frame = 5, .effect_line = "Heal Gate Hp over time.",     .price_factor = 100},
    {.name = "Devil Essence",  .group = Group::damage, .element = kAllElements, .word = "ALL", .end_message = "Devil Essence effect fade off.", .tint = colours::red, .frame = 5, .effect_line = "Amplify ALL Damage.", .price_factor = 100},
    {.name = "God Essence",    .group = Group::rush,   .element = kAllElements, .word = "ALL", .end_message = "God Essence effect fade off.", .tint = colours::orange, .frame = 5, .effect_line = "Boost ALL Attack Speed.", .price_factor = 100},
}};
// clang-format on

static_assert(std::ranges::all_of(kKinds, [](const EssenceKind& k) {
  return k.element >= 0 && k.element <= kElementCount && k.frame >= 3 && k.frame <= 5 && k.price_factor > 0;
}));

inline constexpr int kAngelEssence = 13;
inline constexpr Colour kEmptyTint = colours::white;

// Kind `k` (1..15) of the table.
constexpr const EssenceKind& kind(int k) { return kKinds.at(static_cast<std::size_t>(k - 1)); }

// The picture frames of a slot besides the kinds' own.
inline constexpr int kLockedFrame = 0;
inline constexpr int kEmptyFrame = 1;
inline constexpr int kSelectedFrame = 2;

// Times, in frames: the active time grows with the level, the cool-down does not.
inline constexpr double kFramesPerShownSecond = 30;
inline constexpr double kCooldownFrames = 1800;
constexpr double active_frames(int level) { return 270 + 30 * level; }
constexpr int shown_seconds(int level) { return 9 + level; }

// What a use of a kind of level L adds.
constexpr double damage_amount(int level) { return 0.9 + 0.1 * level; }
constexpr double rush_amount(int level) { return 1 - 1 / (1.9 + 0.1 * level); }
constexpr double heal_amount(int level) { return 0.8 + 0.2 * level; }
// A rush essence is refused on a speed bonus at or above this; a bonus at or above 1 is cut.
inline constexpr double kRushStackLimit = 0.5;
inline constexpr double kSpeedCap = 1, kSpeedCut = 0.99;

// Prices in white clovers for the step from level L.
constexpr double kind_price(int k, int level) { return kind(k).price_factor * level; }
inline constexpr int kTopVaultLevel = 6;
constexpr double vault_price(int vault_level) { return 300 * vault_level; }

// A kind's level as the game uses it: levels are whole and start at 1; an edited value is held
// to 1..kMostLevel so every amount, time and price stays a plain finite number.
inline constexpr int kMostLevel = 1000000;
constexpr int level_of(double saved) { return clamp_whole(saved, 1, kMostLevel); }
int level(const GameState& state, int k);
// The vault level 1..6 (an edited value held to it).
constexpr int vault_level_of(double saved) { return clamp_whole(saved, 1, kTopVaultLevel); }
// The kind slot N holds, 0 when it is empty, locked or holds no kind of the table.
int held_kind(const GameState& state, int slot);

}  // namespace fg::essences
