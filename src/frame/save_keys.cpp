// The save key registry's checks and its two lookups that need the state.
#include "frame/save_keys.hpp"

#include <algorithm>

namespace fg {
namespace {

// Compares each pair of expanded keys once. The file is part of the test because "like",
// "liketimer" and "currentdatetimesave" each stand in two files; within one file, key() would
// return only the first of two equal names.
constexpr bool names_are_unique() {
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    for (std::size_t j = i + 1; j < kKeys.size(); ++j) {
      if (kKeys[i].name.view() == kKeys[j].name.view() &&
          kKeyRows[kKeys[i].row].file == kKeyRows[kKeys[j].row].file) {
        return false;
      }
    }
  }
  return true;
}
static_assert(names_are_unique(), "a save key is spelled twice in one file");
// A row with several members needs "{n}", or they would all expand to the same name.
static_assert(std::ranges::all_of(kKeyRows, [](const KeyRow& row) {
  return row.count >= 1 && (row.count == 1 || row.pattern.find("{n}") != std::string_view::npos);
}));
// Each set is one run of keys (keys_of fails to build otherwise).
static_assert(keys_of(Family::wallet).count == 10);
// 56 numbered cells plus "spaceuse" and "spacemax".
static_assert(keys_of(Family::grid).count == 58);
static_assert(keys_of(Family::sheep_elements).count + keys_of(Family::sheep_vars).count == 72);
static_assert(keys_of(Family::essence).count == 37);
static_assert(keys_of(Family::crystal).count == 22);
static_assert(keys_of(Family::material).count == 13);
static_assert(keys_of(Family::element_speed).count == 20);
// Five rows of 6 letters by 10 tiers give 300, and the items add 6 by 4.
static_assert(keys_of(Family::tower_counts).count + keys_of(Family::tower_spares).count +
                  keys_of(Family::tower_levels).count + keys_of(Family::tower_stages).count +
                  keys_of(Family::tower_crystals).count + keys_of(Family::element_items).count ==
              324);
static_assert(std::ranges::count_if(kKeys, [](const Key& k) {
                return kKeyRows[k.row].file == SaveFile::datacs;
              }) == 608);
// The 608 above plus six keys in the small files.
static_assert(kKeyCount == 614);

}  // namespace

// The row's function picks the field from the key's element and number: element 2, number 3 of
// "{p}tower{n}lv" gives that tower kind's lv. Writing through the result changes the state itself.
double& slot_of(GameState& state, KeyId id) {
  const Key& k = key_info(id);
  return kKeyRows[k.row].slot(state, k.element, k.number);
}

}  // namespace fg
