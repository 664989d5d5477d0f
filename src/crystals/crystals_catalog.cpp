// Pictures of the Fusion Facility, the crystal slots and the equipped marker.
#include "crystals/crystals_catalog.hpp"

#include <array>

#include "crystals/crystal_kinds.hpp"
#include "platform/catalog.hpp"

namespace fg {

namespace {

constexpr Colour kLine = rgb(40, 50, 80);
// A slot's place: its top left corner, the stock count drawn under its middle.
constexpr int kSlotWidth = 66, kSlotHeight = 44;

// clang-format off
constexpr auto kPictures = std::to_array<PictureDef>({
    // The facility over the farm, above the status bar.
    {.name = "crystalbackobj", .width = 800, .height = 400, .origin_x = 0, .origin_y = 0, .mask = Mask::none,
     .shape = Shape::rounded, .fill = rgb(126, 166, 206), .line = kLine},
    // One crystal per kind, tinted by its family when drawn.
    {.name = "crystalart", .width = kSlotWidth, .height = kSlotHeight, .frames = kCrystalKinds, .origin_x = 0,
     .origin_y = 0, .mask = Mask::none, .shape = Shape::diamond, .fill = colours::white, .line = kLine},
    // A slot's lock cover; hidden, the slot still takes taps over the same box.
    {.name = "crystalobj", .width = kSlotWidth, .height = kSlotHeight, .origin_x = 0, .origin_y = 0,
     .mask = Mask::box, .shape = Shape::rounded, .fill = rgb(160, 160, 170), .line = kLine, .label = "LOCKED"},
    {.name = "equipedobj", .width = kSlotWidth, .height = kSlotHeight, .origin_x = 0, .origin_y = 0,
     .mask = Mask::none, .shape = Shape::ring, .fill = rgb(40, 200, 60), .line = rgb(40, 200, 60),
     .label = "EQUIPPED"},
    {.name = "fusebtnobj", .width = 150, .height = 50, .origin_x = 75, .origin_y = 25, .mask = Mask::box,
     .shape = Shape::rounded, .fill = rgb(250, 190, 70), .line = kLine, .label = "FUSE"},
    // The cost line is drawn under it, centred at x 670.
    {.name = "crystalupgradebtnobj", .width = 168, .height = 46, .origin_x = 0, .origin_y = 0, .mask = Mask::box,
     .shape = Shape::rounded, .fill = rgb(120, 210, 120), .line = kLine, .label = "LEVEL UP"},
    {.name = "crystaldebrisobj", .width = 12, .height = 12, .origin_x = 0, .origin_y = 6, .mask = Mask::none,
     .shape = Shape::diamond, .fill = rgb(150, 150, 160), .line = kLine},
    // It stands by the third line of the material list.
    {.name = "crystaliconobj", .width = 12, .height = 12, .origin_x = 0, .origin_y = 18, .mask = Mask::none,
     .shape = Shape::diamond, .fill = colours::white, .line = kLine},
});
// clang-format on

}  // namespace

void add_crystals_catalog(Catalog& catalog) { catalog.add_pictures(kPictures); }

}  // namespace fg
