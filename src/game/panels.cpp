// The table of every panel, from the rows their folders write.
#include "frame/panels.hpp"

#include <array>

#include "battle/cannon_upgrade.hpp"
#include "battle/shop.hpp"
#include "essences/essence_vault.hpp"
#include "farm/farm_buttons.hpp"
#include "farm/summon_panel.hpp"
#include "farm/tower_panel.hpp"
#include "sheep/clover_panel.hpp"
#include "sheep/info_panel.hpp"
#include "sheep/spell_panel.hpp"

namespace fg {

namespace {

// The order the closings test them in.
constexpr auto kPanels = std::to_array<const PanelRow*>({
    &kCannonPanel, &kCloverPanel, &kSheepInfoPanel, &kShopPanel, &kSpellPanel, &kElementChartPanel,
    &kFusionFacilityPanel,
    &kEssenceVaultPanel,
    &kSummonPanel,
    &kTowerPanel,
});

}  // namespace

std::span<const PanelRow* const> panel_rows() { return kPanels; }

}  // namespace fg
