// Pictures of the battle room, drawn in code.
#include "battle/battle_catalog.hpp"

#include <array>

#include "platform/catalog.hpp"

namespace fg {

namespace {

// A flat field, stretched over the room; named "background" and its number (0 and 5..13).
constexpr PictureDef field(std::string_view name, Colour colour) {
  return {.name = name, .width = 40, .height = 48, .origin_x = 0, .origin_y = 0,
          .mask = Mask::none, .shape = Shape::box, .fill = colour, .line = colour};
}

constexpr PictureDef button(std::string_view name, int width, Colour fill, std::string_view label) {
  return {.name = name, .width = width, .height = 36, .origin_x = width / 2.0, .origin_y = 18,
          .mask = Mask::box, .shape = Shape::rounded, .fill = fill, .line = rgb(60, 45, 30),
          .label = label};
}

// clang-format off
constexpr std::array<PictureDef, 10> kBackgrounds{{
    field("background0",  rgb(122, 186,  92)),  // Babies Town: meadow
    field("background5",  rgb(196, 160, 112)),  // DOJO: sanded boards
    field("background6",  rgb(108, 100, 118)),  // Undead Land: ashen moor
    field("background7",  rgb( 64, 134,  78)),  // Elf Alfheimr: deep forest
    field("background8",  rgb(146, 112,  72)),  // Orc Burrow: mud
    field("background9",  rgb( 92,  74, 132)),  // Alien Lair: violet crust
    field("background10", rgb(204, 182, 122)),  // Ancient: desert
    field("background11", rgb( 98, 128, 158)),  // Futuristic: steel
    field("background12", rgb(118,  42,  40)),  // Demon World: embers
    field("background13", rgb(214, 206, 168)),  // ByoGod Celestial: cloud floor
}};

constexpr std::array<PictureDef, 12> kPictures{{
    {.name = "lifeboxspr", .width = 56, .height = 72, .origin_x = 28, .origin_y = 36,
     .mask = Mask::box, .shape = Shape::gate, .fill = rgb(168, 116, 62), .line = rgb(70, 44, 20)},
    button("pausebtnspr", 40, rgb(240, 240, 240), "II"),
    // White, so the speed state's tint shows as the button's colour.
    button("speedbtnspr", 40, colours::white, ">>"),
    button("repairbtnspr", 56, rgb(250, 214, 110), "FIX"),
    button("gateupgradebtnspr", 56, rgb(150, 214, 140), "HP+1"),
    {.name = "main_ui1spr", .width = 800, .height = 47, .origin_x = 0, .origin_y = 0,
     .mask = Mask::box, .shape = Shape::box, .fill = rgb(244, 232, 196), .line = rgb(120, 90, 50)},
    // Small marks on the bottom bar naming the figures beside them: the gate, gold, white clovers.
    {.name = "baricon_gate", .width = 16, .height = 16, .origin_x = 8, .origin_y = 8,
     .mask = Mask::none, .shape = Shape::gate, .fill = rgb(168, 116, 62), .line = rgb(70, 44, 20)},
    {.name = "baricon_gold", .width = 16, .height = 16, .origin_x = 8, .origin_y = 8,
     .mask = Mask::none, .shape = Shape::ellipse, .fill = rgb(250, 204, 60), .line = rgb(150, 110, 20)},
    {.name = "baricon_whiteclover", .width = 16, .height = 16, .origin_x = 8, .origin_y = 8,
     .mask = Mask::none, .shape = Shape::heart, .fill = colours::white, .line = rgb(60, 140, 60)},
    // A sheep reaches 100 units past its own box, so a circle this wide shows its range.
    {.name = "circlespr", .width = 240, .height = 240, .origin_x = 120, .origin_y = 120,
     .mask = Mask::ellipse, .shape = Shape::ring, .fill = colours::white, .line = colours::white},
    // White, tinted by its element.
    // A bend of the road: nothing to see, only its box touches the clouds.
    {.name = "pathmarker", .width = 20, .height = 20, .origin_x = 10, .origin_y = 10,
     .mask = Mask::box, .shape = Shape::blank},
    {.name = "elementstonespr", .width = 30, .height = 36, .origin_x = 15, .origin_y = 18,
     .mask = Mask::box, .shape = Shape::diamond, .fill = colours::white, .line = rgb(40, 40, 40)},
}};
// clang-format on

}  // namespace

void add_battle_catalog(Catalog& catalog) {
  catalog.add_pictures(kBackgrounds);
  catalog.add_pictures(kPictures);
}

}  // namespace fg
