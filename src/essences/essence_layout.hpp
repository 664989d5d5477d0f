// Where the Essence Vault screen's objects stand and how deep its parts draw, and the names of
// the essences' pictures.
#pragma once

#include <array>
#include <string_view>

namespace fg::essences {

struct Place {
  double x, y;
};

// The farm's Essence button, in the farm's free corner left of the vortex.
inline constexpr Place kEssenceButton{150, 150};
inline constexpr Place kBackdrop{0, 0};
inline constexpr Place kKindUpgrade{100, 402};
inline constexpr Place kVaultUpgrade{586, 45};

// The kind tap areas: kind k in column (k - 1) mod 5 and row (k - 1) div 5, from the top left.
inline constexpr std::array<double, 5> kKindX{333, 413, 493, 573, 653};
inline constexpr std::array<double, 3> kKindY{221, 297, 373};
constexpr Place kind_place(int k) {
  return {kKindX.at(static_cast<std::size_t>((k - 1) % 5)), kKindY.at(static_cast<std::size_t>((k - 1) / 5))};
}
inline constexpr double kKindTileSize = 66;

// The backdrop lies under the message box (depth -10), so the farm's white message line keeps
// its dark box, and under the farm's status bar, which stays readable at half opacity; the
// buttons and slots lie over both, under the farm controller's texts.
inline constexpr double kBackdropDepth = -5;
inline constexpr double kPartDepth = -250;

inline constexpr std::string_view kButtonPicture = "essbtnobj";
inline constexpr std::string_view kBackdropPicture = "essbgobj";
inline constexpr std::string_view kSlotPicture = "essitemobj";
inline constexpr std::string_view kKindPicture = "esslistobj";
inline constexpr std::string_view kKindUpgradePicture = "essupgradebtn";
inline constexpr std::string_view kVaultUpgradePicture = "essvaultupgradebtn";
// The emblems the art draws on a slot and a kind tile: by the slot's frame 3, 4 and 5.
inline constexpr std::array<std::string_view, 3> kEmblems{"essdamageemblem", "essrushemblem", "essspecialemblem"};
inline constexpr std::string_view kLockEmblem = "esslockemblem";

}  // namespace fg::essences
