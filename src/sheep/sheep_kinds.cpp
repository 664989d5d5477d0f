// The sheep's kinds. The field objects of the element hits and the spell effects are made by
// name: the clouds' hits and the sheep talents make them through the registry.
#include "sheep/sheep_kinds.hpp"

#include <array>

#include "platform/world.hpp"
#include "sheep/element_field.hpp"
#include "sheep/info_panel.hpp"
#include "sheep/sheep_rules.hpp"
#include "sheep/spell_bar.hpp"
#include "sheep/spell_effects.hpp"

namespace fg {

namespace {

// clang-format off
constexpr auto kSheepKinds = std::to_array<KindDef>({
    {"info1obj"},
    // The CLOVER panel.
    {"button_on_element"}, {"bigclover1"}, {"elementui1"}, {"elementtop1"}, {"smallclover1"},
    {"firebtn1"}, {"icebtn1"}, {"earthbtn1"}, {"darkbtn1"}, {"goldbtn1"}, {"legendbtn1"},
    {"jelly2"}, {"buildbtn1"},
    // The sheep info panel.
    {"infoui"}, {"whiteclovershowobj"}, {"upgradesheepbtn"}, {"destroysheepbtn"}, {"swapbtnobj"},
    // The SPELL panel and the spell bar.
    {"spell_on"}, {"spell_on_face"}, {"spellui"}, {"spellpriceobj"},
    {"firespellbtn"}, {"icespellbtn"}, {"earthspellbtn"}, {"darkspellbtn"}, {"goldspellbtn"}, {"legendspellbtn"},
    // The field objects of element hits and talents.
    {"fireground", &made<fireground>}, {"blizzardstart", &made<blizzardstart>},
    {"poisonstorm", &made<poisonstorm>}, {"splashaoe1", &made<splashaoe1>},
    {"splashaoe2", &made<splashaoe2>}, {"splashstun1", &made<splashstun1>},
    {"splashstomp1", &made<splashstomp1>}, {"flyingsheep1", &made<flyingsheep1>},
    // The spell effects.
    {"firespell2", &made<firespell2>}, {"firespell22", &made<firespell22>},
    {"waterspell2", &made<waterspell2>}, {"earthspell2", &made<earthspell2>},
    {"darkspell2", &made<darkspell2>}, {"goldspell2", &made<goldspell2>},
    {"legendspell2", &made<legendspell2>}, {"legendspell22", &made<legendspell22>},
});

// The nine bases' toggles of the info panel.
constexpr auto kSheepFamilies = std::to_array<FamilyDef>({
    {.family = kInfoToggleFamily, .before = "info", .after = "_on", .first = 1, .last = kSheepBases},
});
// clang-format on

}  // namespace

void add_sheep_kinds(KindRegistry& kinds) {
  kinds.add(kSheepKinds);
  kinds.add(kSheepFamilies);
  for (int base = 1; base <= kSheepBases; ++base) {
    const SheepBaseRow& row = sheep_base_row(base);
    kinds.add_member(row.kind, kSheepBaseFamily, base);
    kinds.add_member(row.shot, kSheepShotFamily, base);
  }
  for (int element = 1; element <= kElementCount; ++element) {
    const SpellRow& spell = kSpells[static_cast<std::size_t>(element - 1)];
    kinds.add_member(spell.cast_button, kCastButtonFamily, element);
    kinds.add_member(spell.marker, "spellmarker", element);
  }
}

}  // namespace fg
