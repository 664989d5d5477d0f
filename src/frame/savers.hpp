// The savers' key groups: what each saving object writes from memory in one burst, named for
// the object (or the moment) that writes it. Callers run save(savers::kWallet, store, state).
#pragma once

#include "frame/game_state.hpp"
#include "frame/key_group.hpp"
#include "frame/save_keys.hpp"
#include "platform/ini_store.hpp"

namespace fg {

// Writes every key of the group from memory in one burst. Keys that the game only reads are
// never written.
void save(const KeyGroup& keys, IniStore& store, const GameState& state);

namespace savers {

// The ten wallet keys: the loot, chest and shop objects, and the release of `upgradenowbtnobj`.
inline constexpr KeyGroup kWallet{keys_of(Family::wallet)};

// `upgradenowbtnobj`'s level-up, evolution or smash: 228 keys in this order (each spare-copy
// key from its own kind's value). Its release handler then writes kWallet.
inline constexpr KeyGroup kUpgradenowbtnobj{
    key("gold"), key("firestone"), key("yellowstone"), key("greenstone"), key("whiteclover"),
    keys_of("oreo{n}"), keys_of(Family::tower_levels), keys_of(Family::element_items),
    keys_of("bossdrop{n}"), keys_of(Family::tower_stages), keys_of("crystalm{n}"),
    keys_of(Family::tower_spares)};

// A tower button (tier 1..10) that places a tower: the 56 cell keys, "spaceuse", "spacemax"
// and the six spare-copy keys of its tier.
constexpr KeyGroup towericonbtnobj(int tier) {
  return {keys_of("grid{n}"), key("spaceuse"), key("spacemax"),
          element_column(keys_of(Family::tower_spares), tier - 1)};
}

// A grid cell (1..56) whose tower is taken back: its own cell key, "spaceuse" and the sixty
// spare-copy keys.
constexpr KeyGroup gridobj(int cell) {
  return {member_of(keys_of("grid{n}"), cell - 1), key("spaceuse"), keys_of(Family::tower_spares)};
}

// The gold and White-Clover summons: the key paid, then for each element in order its ten
// counts and its ten spare copies (121 keys).
constexpr KeyGroup summon_keys(KeyRange paid) {
  KeyGroup group{paid};
  const KeyRange counts = keys_of(Family::tower_counts), spares = keys_of(Family::tower_spares);
  for (int e = 0; e < kElementCount; ++e) {
    group.add(KeyRange(counts.first + e * kTowerTiers, kTowerTiers));
    group.add(KeyRange(spares.first + e * kTowerTiers, kTowerTiers));
  }
  return group;
}
inline constexpr KeyGroup kSummongoldbtn = summon_keys(key("gold"));
inline constexpr KeyGroup kSummoncloverbtn = summon_keys(key("whiteclover"));

// A crystal slot's tap: the fifteen crystal stocks and the sixty crystals equipped.
inline constexpr KeyGroup kCrystalSlot{keys_of("crystal{n}"), keys_of(Family::tower_crystals)};
// A fusion: the crystal materials and stocks.
inline constexpr KeyGroup kFusebtnobj{keys_of("crystalm{n}"), keys_of("crystal{n}")};
// A Fusion Facility level-up.
inline constexpr KeyGroup kCrystalupgradebtnobj{key("crystaltownlv"), key("gold")};
// The six crystal materials: the vortex "Crystal Cave".
inline constexpr KeyGroup kCrystalMaterials{keys_of("crystalm{n}")};

// `essbgobj` timer 0: "whiteclover" and all 37 essence keys.
inline constexpr KeyGroup kEssbgobj{key("whiteclover"), keys_of(Family::essence)};
// The fifteen essence stocks: an essence slot's use, the vortex "Essence Valley".
inline constexpr KeyGroup kEssenceStocks{keys_of("esslist{n}")};

// The day clear: the day, the 63 sheep variables, "whiteclover", "gold" and "mainlife".
inline constexpr KeyGroup kDayClear{
    keys_of(Family::day), keys_of(Family::sheep_vars), key("whiteclover"), key("gold"),
    key("mainlife")};
// The reward step, campaign and vortex alike: 65 keys.
inline constexpr KeyGroup kRewardStep{
    key("wtower4"), key("wtower4p"), key("gold"), key("firestone"), key("yellowstone"),
    key("greenstone"), key("whiteclover"), key("goldchest"), key("silverchest"),
    key("bronzechest"), keys_of("oreo{n}"), keys_of("crystalm{n}"),
    keys_of(Family::element_items), keys_of(Family::player), key("spacemax"), key("mainlife"),
    keys_of("esslist{n}")};

// Loot and the shop in the battle room.
inline constexpr KeyGroup kChestResult{keys_of(Family::wallet), keys_of("oreo{n}"), keys_of("crystalm{n}")};
inline constexpr KeyGroup kBagobj{key("oreo2"), key("oreo1"), keys_of(Family::wallet)};
inline constexpr KeyGroup kSoullootobj{keys_of("bossdrop{n}")};

// The battle room's panels and the gate.
inline constexpr KeyGroup kElementBuild{
    key("jelly"), key("upgradestone"), key("gold"), key("firestone"), key("yellowstone"),
    key("greenstone"), keys_of(Family::element_levels)};
inline constexpr KeyGroup kCannonUpgrade{
    key("jelly"), key("upgradestone"), key("gold"), keys_of(Family::cannon)};
// The defeat, the gate repair and a cloud's removal.
inline constexpr KeyGroup kGateAndGold{key("mainlife"), key("gold")};
inline constexpr KeyGroup kGateUpgrade{key("mainlifeu"), key("gold"), key("mainlife")};

// The next battle's dungeon: the main page's battle button and the vortex selector.
inline constexpr KeyGroup kDungeonChoice{keys_of(Family::dungeon)};

// A sheep base (1..9): a hire or element change, and the base's own variables.
constexpr KeyGroup sheepbase_hire(int base) {
  return {key("gold"), member_of(keys_of("sheepbase{n}"), base - 1), key("sheepbasecost")};
}
constexpr KeyGroup sheep_vars(int base) {
  const int i = base - 1;
  return {member_of(keys_of("s{n}level"), i), member_of(keys_of("s{n}levelmax"), i),
          member_of(keys_of("s{n}exp"), i),   member_of(keys_of("s{n}expmax"), i),
          member_of(keys_of("s{n}grade"), i), member_of(keys_of("s{n}talent"), i),
          member_of(keys_of("s{n}talentlevel"), i)};
}

// Timed saves of the energy timer: after its start-up catch-up; each second once "mysec" has
// reached 60; at an energy point; every 60 seconds.
inline constexpr KeyGroup kEnergyStart{key("playerenergy"), key("currentdatetimesave")};
inline constexpr KeyGroup kEnergySeconds{key("mysec")};
inline constexpr KeyGroup kEnergyPoint{key("mysec"), key("playerenergy")};
inline constexpr KeyGroup kEnergyClock{key("currentdatetimesave")};
// Timed saves of the free-spin timer: every 1800 frames, and when a free spin is due.
inline constexpr KeyGroup kSpinClock{key("spintimer"), key("liketimer")};
inline constexpr KeyGroup kFreeSpin{key("spinchance"), key("spintimer")};

// The first-run gift.
inline constexpr KeyGroup kFirstRunGift{key("gold"), key("whiteclover"), keys_of(Family::first_run)};

// The test button `resetbtn`.
inline constexpr KeyGroup kResetbtn{
    keys_of(Family::wallet), keys_of(Family::gate), keys_of(Family::cannon),
    keys_of(Family::element_levels), key("sheepbase1"), key("sheepbase2"), key("sheepbasecost")};

}  // namespace savers
}  // namespace fg
