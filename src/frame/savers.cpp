// Writing a saver's group in one burst.
#include "frame/savers.hpp"

#include <array>

namespace fg {
namespace {

// No saver writes a key that the game only reads ("like" of the save store, "fbshare" and the
// element speed keys).
constexpr auto kFixedSavers = std::to_array<const KeyGroup*>({
    &savers::kWallet,          &savers::kUpgradenowbtnobj, &savers::kSummongoldbtn,
    &savers::kSummoncloverbtn, &savers::kCrystalSlot,      &savers::kFusebtnobj,
    &savers::kCrystalupgradebtnobj, &savers::kCrystalMaterials, &savers::kEssbgobj,
    &savers::kEssenceStocks,   &savers::kDayClear,         &savers::kRewardStep,
    &savers::kChestResult,     &savers::kBagobj,           &savers::kSoullootobj,
    &savers::kElementBuild,    &savers::kCannonUpgrade,    &savers::kGateAndGold,
    &savers::kGateUpgrade,     &savers::kDungeonChoice,    &savers::kEnergyStart,
    &savers::kEnergySeconds,   &savers::kEnergyPoint,      &savers::kEnergyClock,
    &savers::kSpinClock,       &savers::kFreeSpin,         &savers::kFirstRunGift,
    &savers::kResetbtn});
static_assert([] {
  for (const KeyGroup* group : kFixedSavers) {
    if (!group->writable()) return false;
  }
  for (int n = 1; n <= kTowerTiers; ++n) {
    if (!savers::towericonbtnobj(n).writable()) return false;
  }
  return true;
}());

}  // namespace

void save(const KeyGroup& keys, IniStore& store, const GameState& state) {
  // The slots only locate the values; nothing is changed through them here.
  GameState& located = const_cast<GameState&>(state);
  const SaveFileName& file = save_file(keys.file());
  store.open(file.file);
  keys.each([&](KeyId k) {
    if (!key_read_only(k)) store.write(file.section, key_name(k), slot_of(located, k));
  });
  store.close();
}

}  // namespace fg
