// Running a loader: defaults first, then one burst of reads.
#include "frame/loaders.hpp"

#include <cmath>

#include "frame/savers.hpp"

namespace fg {
namespace {

// Every loader's own defaults name keys of its own group.
constexpr bool overrides_in_group(const Loader& loader) {
  // An override outside the group would change a value that the burst never reads back from the
  // store.
  for (const FallbackOverride& o : loader.overrides) {
    if (!loader.keys.contains(o.key)) return false;
  }
  return true;
}
static_assert(overrides_in_group(loaders::kObjectEvent));
static_assert(overrides_in_group(loaders::kDrawtopbtnobj));
static_assert(overrides_in_group(loaders::kDrawbgspin));
// Both controllers load every crystal material over the registry's starter stock.
static_assert(loaders::kFarmcontrol.keys.contains(key("crystalm0")));
static_assert(loaders::kGridcontrol.keys.contains(key("crystalm0")));
static_assert(loaders::kFarmcontrol.overrides.size() == 0 && loaders::kGridcontrol.overrides.size() == 0);

}  // namespace

void set_defaults(const KeyGroup& keys, GameState& state, double now) {
  keys.each([&](KeyId k) { slot_of(state, k) = fallback_of(k, now); });
}

void load(const Loader& loader, IniStore& store, GameState& state, double now) {
  set_defaults(loader.keys, state, now);
  for (const FallbackOverride& o : loader.overrides) {
    // A `from` key must lie outside the group, or the pass above has already reset it.
    // `drawbgspin` relies on this: `level` takes the `latestlevel` held in memory.
    slot_of(state, o.key) = o.from ? slot_of(state, *o.from) : o.value;
  }
  // One open is enough because `KeyGroup::add` rejects ranges from a second file.
  const SaveFileName& file = save_file(loader.keys.file());
  store.open(file.file);
  loader.keys.each([&](KeyId k) {
    double& value = slot_of(state, k);
    const double stored = store.read(file.section, key_name(k), value);
    if (std::isfinite(stored)) value = stored;
  });
  store.close();
}

// The load replaces gold and white clovers in memory even when nothing is paid, so unsaved changes
// to them are lost. The flag is set before the save so that it goes out in the same burst as the
// gift, and a later call that reads it back returns false.
bool pay_first_run_gift(IniStore& store, GameState& state, double now) {
  load(loaders::kObjectEvent, store, state, now);
  if (state.firstrunevent2 != 0) return false;
  state.firstrunevent2 = 1;
  state.gold = kFirstRunGold;
  state.whiteclover = kFirstRunWhiteclover;
  save(savers::kFirstRunGift, store, state);
  return true;
}

}  // namespace fg
