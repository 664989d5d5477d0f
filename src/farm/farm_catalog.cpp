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

// A rarity banner, centred on its object so that it grows about its middle.
constexpr PictureDef banner(std::string_view name, Colour fill, std::string_view label) {
  return {.name = name, .width = 320, .height = 90, .origin_x = 160, .origin_y = 45, .mask = Mask::none,
          .shape = Shape::rounded, .fill = fill, .line = kButtonLine, .label = label};
}

// An option tab of the tower panel, by its top left corner.
constexpr PictureDef tab(std::string_view name, Colour fill, std::string_view label) {
  return {.name = name, .width = 112, .height = 52, .origin_x = 0, .origin_y = 0, .mask = Mask::box,
          .shape = Shape::rounded, .fill = fill, .line = kButtonLine, .label = label};
}
// A material icon beside a row of the material table, white so that its tint shows.
constexpr PictureDef icon(std::string_view name, int frames, Shape shape) {
  return {.name = name, .width = 24, .height = 24, .frames = frames, .origin_x = 12, .origin_y = 12,
          .mask = Mask::none, .shape = shape, .fill = colours::white, .line = kButtonLine};
}

constexpr std::array<SoundDef, 1> kSounds{{
    {.name = "sound_success", .shape = SoundShape::chord, .frequency_hz = 660, .seconds = 0.5, .volume = 0.5},
}};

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
    // The element chart over the farm, above the status bar; the chart writes its table itself.
    {.name = "elementcorrelationobj", .width = 640, .height = 330, .origin_x = -80, .origin_y = -40,
     .mask = Mask::none, .shape = Shape::rounded, .fill = rgb(250, 244, 220), .line = kButtonLine},
    // The summon panel: its opener, the backdrop over the farm and the two summons, placed by
    // their top left corners; the rarity banners of the five grades.
    button("summonbtnobj", 130, 56, rgb(240, 170, 70), "SUMMON"),
    {.name = "summontowerinfoobj", .width = 800, .height = 400, .origin_x = 0, .origin_y = 0, .mask = Mask::none,
     .shape = Shape::rounded, .fill = rgb(250, 238, 206), .line = kButtonLine},
    {.name = "summoncloverbtn", .width = 260, .height = 124, .origin_x = 0, .origin_y = 0, .mask = Mask::box,
     .shape = Shape::rounded, .fill = rgb(200, 240, 200), .line = kButtonLine, .label = "100 WHITE-CLOVER"},
    {.name = "summongoldbtn", .width = 260, .height = 124, .origin_x = 0, .origin_y = 0, .mask = Mask::box,
     .shape = Shape::rounded, .fill = rgb(250, 220, 110), .line = kButtonLine, .label = "1000 GOLD"},
    banner("raretext1spr", rgb(235, 235, 235), "GRADE 1"),
    banner("raretext2spr", rgb(250, 230, 90), "GRADE 2"),
    banner("raretext3spr", rgb(250, 160, 70), "GRADE 3"),
    banner("raretext4spr", rgb(120, 220, 110), "GRADE 4"),
    banner("raretext5spr", rgb(240, 90, 80), "GRADE 5"),
    // The tower panel: its opener, the backdrop, the faces of the four option tabs and their
    // highlights (the tabs' own pictures, placed by their top left corners), and the material
    // icons: ore, element item (a frame per rank), boss soul (a frame per soul), clover, crystal.
    button("towerinfobtnobj", 130, 56, rgb(200, 150, 220), "TOWERS"),
    {.name = "towerinfobj", .width = 800, .height = 400, .origin_x = 0, .origin_y = 0, .mask = Mask::none,
     .shape = Shape::rounded, .fill = rgb(236, 226, 200), .line = kButtonLine},
    tab("towertab1face", rgb(214, 200, 170), "LEVEL UP"), tab("towerupgradeslotobj", rgb(255, 214, 90), "LEVEL UP"),
    tab("towertab2face", rgb(214, 200, 170), "EVOLVE"), tab("towerevolvebtnobj", rgb(255, 214, 90), "EVOLVE"),
    tab("towertab3face", rgb(214, 200, 170), "SMASH"), tab("towersmashbtnobj", rgb(255, 214, 90), "SMASH"),
    tab("towertab4face", rgb(214, 200, 170), "CRYSTAL"), tab("towercrystalbtnobj", rgb(255, 214, 90), "CRYSTAL"),
    // The ore drawn grey, as the battle's ore pop-up draws it: untinted it is the iron ore, and
    // the gold and legend ores' tints show on it.
    {.name = "oreobj", .width = 24, .height = 24, .origin_x = 12, .origin_y = 12, .mask = Mask::none,
     .shape = Shape::diamond, .fill = rgb(200, 200, 200), .line = rgb(60, 60, 60)},
    icon("towersmicon", 4, Shape::ellipse), icon("soulobj", 10, Shape::ellipse),
    icon("clovertowershowobj", 1, Shape::ellipse), icon("smashcrystalobj", 1, Shape::rounded),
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
  catalog.add_sounds(kSounds);
}

}  // namespace fg
