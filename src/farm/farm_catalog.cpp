// Pictures and fonts of the farm hub and the vortex room, drawn in code.
#include "farm/farm_catalog.hpp"

#include <array>

#include "platform/catalog.hpp"

namespace fg {

namespace {

constexpr std::array<FontDef, 3> kFonts{{
    {.name = "farmlarge", .size_px = 18, .bold = true},   // names, prices, the material table, counts
    {.name = "farmmedium", .size_px = 16, .bold = true},  // the level lines
    {.name = "farmsmall", .size_px = 13, .bold = false},  // descriptions, lists, the tower stats
}};

constexpr Colour kButtonLine = rgb(60, 40, 20);

// A farm button: a rounded face with its word, centred on its object.
constexpr PictureDef button(std::string_view name, int width, int height, Colour fill, std::string_view label) {
  return {.name = name, .width = width, .height = height, .origin_x = width / 2.0, .origin_y = height / 2.0,
          .mask = Mask::box, .shape = Shape::rounded, .fill = fill, .line = kButtonLine, .label = label};
}

// clang-format off
constexpr auto kPictures = std::to_array<PictureDef>({
    // The farm's meadow, the room's background.
    {.name = "background40", .width = 800, .height = 480, .origin_x = 0, .origin_y = 0, .mask = Mask::none,
     .shape = Shape::box, .fill = rgb(176, 214, 128), .line = rgb(176, 214, 128)},
    // The status bar over the bottom of the view, from its object at the view's top.
    {.name = "farminfoobj", .width = 800, .height = 80, .origin_x = 0, .origin_y = -400, .mask = Mask::none,
     .shape = Shape::box, .fill = rgb(236, 222, 182), .line = rgb(120, 90, 50)},
    button("gridenterbtn", 140, 56, rgb(150, 128, 92), "GRID"),
    button("vortexenterbtn", 150, 110, rgb(130, 90, 200), "VORTEX"),
    button("wikifarmbtnobj", 100, 50, rgb(90, 160, 220), "WIKI"),
    button("elementcorrelationbtnobj", 130, 50, rgb(240, 200, 90), "ELEMENTS"),
    button("crystalbtnobj", 150, 80, rgb(120, 200, 220), "FUSION"),
    button("farmbackobj", 110, 44, rgb(230, 120, 70), "BACK"),
    // The grid's stands 400 below the view's top: its face sits over the status bar.
    {.name = "gridback_obj", .width = 110, .height = 44, .origin_x = 55, .origin_y = 50, .mask = Mask::box,
     .shape = Shape::rounded, .fill = rgb(230, 120, 70), .line = kButtonLine, .label = "BACK"},
    // The element chart over the farm, above the status bar.
    {.name = "elementcorrelationobj", .width = 640, .height = 330, .origin_x = -80, .origin_y = -40,
     .mask = Mask::none, .shape = Shape::rounded, .fill = rgb(250, 244, 220), .line = kButtonLine,
     .label = "ELEMENT CHART"},
    // The vortex room: the backdrop, and the selector's two pages over the whole view, drawn as
    // the frames of their zones.
    {.name = "sprite_vortex", .width = 800, .height = 480, .origin_x = 0, .origin_y = 0, .mask = Mask::none,
     .shape = Shape::box, .fill = rgb(168, 148, 214), .line = rgb(168, 148, 214)},
    {.name = "object_vortexbtn", .width = 800, .height = 480, .frames = 2, .origin_x = 0, .origin_y = 0,
     .mask = Mask::box, .shape = Shape::blank},
    {.name = "vortexzone", .width = 380, .height = 92, .frames = 1, .origin_x = 190, .origin_y = 46,
     .mask = Mask::none, .shape = Shape::rounded, .fill = rgb(232, 224, 250), .line = rgb(60, 40, 110)},
});
// clang-format on

}  // namespace

void add_farm_catalog(Catalog& catalog) {
  catalog.add_fonts(kFonts);
  catalog.add_pictures(kPictures);
}

}  // namespace fg
