// The Fusion Facility's own objects: the backdrop `crystalbackobj` with the fifteen crystal
// pictures, the Fuse button `fusebtnobj` and its two material icons, and the facility level
// button `crystalupgradebtnobj` (2000 x level gold a level, up to 15).
#pragma once

#include <string_view>

#include "platform/object.hpp"

namespace fg {

class GameState;

namespace crystals {

// Over the status bar (the backdrop ends where the bar begins, so the bar still shows), with
// the crystal pictures it draws.
inline constexpr double kBackdropDepth = -210;
inline constexpr double kButtonDepth = -250;

inline constexpr std::string_view kKindOneHint = "Go to TOWER to Equip Crystal.";
inline constexpr std::string_view kShortOfMaterials = "Not enough materials.";
inline constexpr std::string_view kShortOfGold = "Not enough gold.";
inline constexpr std::string_view kTopLevelReached = "Max level attained.";

enum class FuseOutcome { none_selected, fused, short_of_materials };
// One crystal of kind `kind` (1..15) from its price in Crystal Debris and family material, when
// both stocks hold at least the price; otherwise nothing changes.
FuseOutcome fuse(GameState& state, int kind);

enum class LevelOutcome { raised, short_of_gold, at_top };
// One facility level for 2000 x level gold while the level is below 15.
LevelOutcome raise_level(GameState& state);

}  // namespace crystals

class crystalbackobj final : public Object {
 public:
  explicit crystalbackobj(World& w);
  void on_draw(Canvas& canvas) override;
};

class fusebtnobj final : public Object {
 public:
  explicit fusebtnobj(World& w);
  void on_create() override;
  void on_release() override;
};

// Shown while a kind is selected, beside the first of the two material lines.
class crystaldebrisobj final : public Object {
 public:
  explicit crystaldebrisobj(World& w);
  void on_create() override { on_step(); }
  void on_step() override;
};

// Shown while a kind is selected, beside the family material's line, in the family's tint.
class crystaliconobj final : public Object {
 public:
  explicit crystaliconobj(World& w);
  void on_create() override { on_step(); }
  void on_step() override;
};

class crystalupgradebtnobj final : public Object {
 public:
  explicit crystalupgradebtnobj(World& w);
  void on_release() override;
};

}  // namespace fg
