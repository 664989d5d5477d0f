// The spell panel's row.
#include "sheep/spell_panel.hpp"

#include <array>
#include <string_view>

#include "frame/panels.hpp"

namespace fg {

namespace {

constexpr std::array<std::string_view, 1> kOpeners{"spell_on"};
// The makers and places come with the panel.
constexpr std::array<PanelPart, 6> kParts{{{"firespellbtn"}, {"icespellbtn"}, {"earthspellbtn"},
                                           {"darkspellbtn"}, {"goldspellbtn"}, {"legendspellbtn"}}};

}  // namespace

constinit const PanelRow kSpellPanel{
    .name = "spell panel",
    .openers = kOpeners,
    .backdrop = {"spellui"},
    .parts = kParts,
    .in_closing_region = [](double, double y) { return y < 280; },
};

}  // namespace fg
