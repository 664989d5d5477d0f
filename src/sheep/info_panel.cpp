// The sheep info panel's row.
#include "sheep/info_panel.hpp"

#include <array>
#include <string_view>

#include "frame/panels.hpp"

namespace fg {

namespace {

constexpr std::array<std::string_view, 9> kOpeners{"info1_on", "info2_on", "info3_on", "info4_on", "info5_on",
                                                   "info6_on", "info7_on", "info8_on", "info9_on"};
constexpr std::array<std::string_view, 1> kAlsoHidden{"whiteclovershowobj"};
// The makers and places come with the panel.
constexpr std::array<PanelPart, 3> kParts{{{"upgradesheepbtn"}, {"destroysheepbtn"}, {"swapbtnobj"}}};

}  // namespace

constinit const PanelRow kSheepInfoPanel{
    .name = "sheep info panel",
    .openers = kOpeners,
    .backdrop = {"infoui"},
    .parts = kParts,
    .also_hidden = kAlsoHidden,
    .in_closing_region = [](double x, double y) { return y < 20 || y > 430 || (x > 650 && y < 300); },
};

}  // namespace fg
