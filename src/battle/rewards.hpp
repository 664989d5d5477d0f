// The reward step of a won round: the campaign day's gold, experience, boss-day white clovers
// and the player's level-up, or a vortex dungeon's loot; its message, music cue and one save.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "frame/game_state.hpp"

namespace fg {

class Random;
class World;

// Runs the whole step now. The day clear asks for it one frame after a clear, with `level`
// already advanced (timer 1 of the start button calls it).
void run_reward_step(World& world);

// --- a campaign day ------------------------------------------------------------------------------

inline constexpr const char* kLevelUpText = "LEVEL UP. Space +1, Energy +1#You Gain 10 White-Clovers";

struct CampaignReward {
  int day = 0;              // the day cleared, `level` - 1
  bool boss_day = false;    // 10, 20, .. 100
  bool clovers = false;     // the boss day's clover payment
  double gold = 0;
  double whiteclover = 0;
  double exp = 0;
  std::string text;
};

// What clearing the day before `level` pays; on a boss day that is not the first clear a
// percent roll of 5 decides the clovers.
CampaignReward campaign_reward(double level, double latestlevel, Random& random);

// The level-up once `playerexp` is above `playerexpmax`: one level, the surplus dropped. True
// when it levelled.
bool level_up(GameState& state);

// --- a vortex dungeon ----------------------------------------------------------------------------

// Applies the loot of a dungeon type 1..7 at a level 1..7 and gives its text; any other level
// gives nothing.
std::string pay_vortex_loot(GameState& state, int dungeon_type, double dungeon_level, Random& random);

inline constexpr const char* kNoLootText = "No Loot.";

inline constexpr std::array<std::string_view, kElementCount> kElementWords{
    "Fire", "Ice", "Earth", "Dark", "Gold", "Legend"};
inline constexpr std::array<std::string_view, kItemRanks> kRankWords{"Jewel", "Spirit", "Relic", "God"};
inline constexpr std::array<std::string_view, kCrystalMaterials> kMaterialNames{
    "Crystal Debris", "Flame Crystal", "Aqua Crystal", "Earth Crystal", "Gold Crystal", "Pure Crystal"};
inline constexpr std::array<std::string_view, kOres> kOreNames{"Iron", "Gold", "Legend"};

inline constexpr int kCureTower = tower_code(2, 4);  // the Keeper of Life's tower, "wtower4"

}  // namespace fg
