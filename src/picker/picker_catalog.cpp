// Pictures of the tower picker, drawn in code.
#include "picker/picker_catalog.hpp"

#include <array>

#include "frame/game_state.hpp"
#include "picker/picker_layout.hpp"
#include "platform/catalog.hpp"

namespace fg {

namespace {

constexpr int kTabW = static_cast<int>(picker::kTabWidth);
constexpr int kTabH = static_cast<int>(picker::kTabHeight);
constexpr int kButtonW = static_cast<int>(picker::kButtonWidth);
constexpr int kButtonH = static_cast<int>(picker::kButtonHeight);
constexpr Colour kLine = rgb(40, 30, 20);

// The face of element tab N under its tab, in the element's colour with its word.
constexpr PictureDef tab_face(std::string_view name, Colour fill, Colour word, std::string_view label) {
  return {.name = name, .width = kTabW, .height = kTabH, .origin_x = 0, .origin_y = 0, .mask = Mask::none,
          .shape = Shape::rounded, .fill = fill, .line = word, .label = label};
}

// clang-format off
constexpr auto kPictures = std::to_array<PictureDef>({
    // The strip holds no look of its own: it draws the ten tower icons and the six tab faces.
    {.name = "towericonshowobj", .width = 800, .height = 130, .origin_x = 0, .origin_y = 0, .mask = Mask::none,
     .shape = Shape::blank},
    // White, so the strip's tint shows; the label is the tier.
    {.name = "towericon", .width = 50, .height = 54, .frames = kTowerTiers, .origin_x = 25, .origin_y = 27,
     .mask = Mask::none, .shape = Shape::tower, .fill = colours::white, .line = kLine, .label = "{n}"},
    // A tab's own picture is its highlight, laid over the face the strip draws.
    {.name = "elementselectobj", .width = kTabW, .height = kTabH, .frames = kElementCount, .origin_x = 0,
     .origin_y = 0, .mask = Mask::box, .shape = Shape::ring, .fill = rgb(255, 250, 180), .line = rgb(255, 250, 180)},
    tab_face("elementtab1", colours::red, colours::white, "FIRE"),
    tab_face("elementtab2", colours::cyan, kLine, "ICE"),
    tab_face("elementtab3", colours::orange, kLine, "EARTH"),
    tab_face("elementtab4", colours::dark_grey, colours::white, "DARK"),
    tab_face("elementtab5", colours::yellow, kLine, "GOLD"),
    tab_face("elementtab6", colours::green, kLine, "LEGEND"),
    // A button is its tap area; it draws one of two faces by its frame.
    {.name = "towericonbtnobj", .width = kButtonW, .height = kButtonH, .frames = 2, .origin_x = 0, .origin_y = 0,
     .mask = Mask::box, .shape = Shape::blank},
    {.name = "towerbtnhighlight", .width = kButtonW, .height = kButtonH, .origin_x = 0, .origin_y = 0,
     .mask = Mask::none, .shape = Shape::ring, .fill = rgb(255, 250, 180), .line = rgb(255, 250, 180)},
    {.name = "towerbtnlock", .width = kButtonW, .height = kButtonH, .origin_x = 0, .origin_y = 0,
     .mask = Mask::none, .shape = Shape::rounded, .fill = rgb(70, 70, 80), .line = rgb(200, 200, 210),
     .label = "LOCK"},
    // The big picture: one frame per tower type code, white so the element's tint shows. It
    // hangs to the right of where it is made, so it stands between the kind's description
    // (written from x 40, its longest lines reaching about 228) and the panel's own controls
    // (the summon buttons from x 295, the material table from x 315).
    {.name = "towertypeobj", .width = 56, .height = 72, .frames = kTowerKinds, .origin_x = -4, .origin_y = 36,
     .mask = Mask::none, .shape = Shape::tower, .fill = colours::white, .line = kLine},
});
// clang-format on

}  // namespace

void add_picker_catalog(Catalog& catalog) { catalog.add_pictures(kPictures); }

}  // namespace fg
