// The tower picker's kinds.
#include "picker/picker_kinds.hpp"

#include <array>

#include "frame/game_state.hpp"
#include "picker/elementselectobj.hpp"
#include "picker/tower_pictures.hpp"
#include "picker/towericonbtnobj.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

// Both constructors take only the world, so a plain row per name is enough.
constexpr auto kPickerKinds = std::to_array<KindDef>({
    {"towericonshowobj", &made<towericonshowobj>},
    {"towertypeobj", &made<towertypeobj>},
});

// These constructors also take a number, so one row covers a run such as elementselectobj1 to
// elementselectobj6. The bounds must match the layout tables, which tab_row and button_row index
// with N - 1 unchecked.
constexpr auto kPickerFamilies = std::to_array<FamilyDef>({
    {.family = "elementselectobj", .before = "elementselectobj", .after = "", .first = 1, .last = kElementCount,
     .make = &made_member<elementselectobj>},
    {.family = "towericonbtnobj", .before = "towericonbtnobj", .after = "", .first = 1, .last = kTowerTiers,
     .make = &made_member<towericonbtnobj>},
});

}  // namespace

void add_picker_kinds(KindRegistry& kinds) {
  kinds.add(kPickerKinds);
  kinds.add(kPickerFamilies);
}

}  // namespace fg
