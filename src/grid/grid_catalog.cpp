// Pictures and sounds of the tower grid, drawn and made in code.
#include "grid/grid_catalog.hpp"

#include <array>

#include "grid/grid_layout.hpp"
#include "platform/catalog.hpp"

namespace fg {

namespace {

constexpr int kCell = static_cast<int>(grid_layout::kCellSize);

// A round area of the given diameter, centred on its object.
constexpr PictureDef area(std::string_view name, int diameter, Shape shape) {
  return {.name = name, .width = diameter, .height = diameter, .origin_x = diameter / 2.0,
          .origin_y = diameter / 2.0, .mask = Mask::ellipse, .shape = shape,
          .fill = colours::white, .line = colours::white};
}

// clang-format off
constexpr std::array<PictureDef, 13> kPictures{{
    // The cell's box, one frame per tier (0 empty); drawn as the pad and the tower below.
    {.name = "gridobjspr", .width = kCell, .height = kCell, .frames = kTowerTiers + 1,
     .origin_x = kCell / 2.0, .origin_y = kCell / 2.0, .mask = Mask::box, .shape = Shape::blank},
    {.name = "gridpadspr", .width = kCell, .height = kCell, .origin_x = kCell / 2.0,
     .origin_y = kCell / 2.0, .mask = Mask::none, .shape = Shape::rounded,
     .fill = rgb(150, 128, 92), .line = rgb(92, 74, 48)},
    // White, so the element's tint shows; the label is the tier.
    {.name = "gridtowerspr", .width = 34, .height = 36, .frames = kTowerTiers, .origin_x = 17,
     .origin_y = 18, .mask = Mask::none, .shape = Shape::tower, .fill = colours::white,
     .line = rgb(40, 40, 40), .label = "{n}"},
    {.name = "towerbulletspr", .width = 8, .height = 8, .origin_x = 4, .origin_y = 4,
     .mask = Mask::ellipse, .shape = Shape::ellipse, .fill = colours::white, .line = colours::white},
    // The range circle at scale 1 spans a tier-1 cell's reach: half a cell and its range.
    {.name = "circletowerspr", .width = 140, .height = 140, .origin_x = 70, .origin_y = 70,
     .mask = Mask::none, .shape = Shape::ring, .fill = colours::white, .line = colours::white},
    // A speed area covers its own cell and the eight around it.
    area("circlespeedupspr", 120, Shape::ellipse),
    // An aura reaches the bottom lane of the road from the front row.
    area("circleauraspr", 200, Shape::ring),
    area("coldsplashspr", 64, Shape::ellipse),
    // The earth splashes: 1, 1.5 and 2 metres.
    area("earthsplash1spr", 48, Shape::ellipse),
    area("earthsplash2spr", 72, Shape::ellipse),
    area("earthsplash3spr", 96, Shape::ellipse),
    {.name = "gridglowspr", .width = kCell + 8, .height = kCell + 8, .origin_x = kCell / 2.0 + 4,
     .origin_y = kCell / 2.0 + 4, .mask = Mask::none, .shape = Shape::ring,
     .fill = rgb(255, 240, 120), .line = rgb(255, 240, 120)},
    // The tower picker's backdrop: the band at the top of the view under the strip, the tabs,
    // the buttons and the spare counts; a tap on it outside the tabs and buttons closes it.
    {.name = "gridtowerbackspr", .width = 800, .height = 150, .origin_x = 0, .origin_y = 0,
     .mask = Mask::box, .shape = Shape::rounded, .fill = rgb(46, 52, 70), .line = rgb(20, 22, 30)},
}};

// The spare counts under the picker's tower buttons.
constexpr std::array<FontDef, 1> kFonts{{
    {.name = "bigtxtbg", .size_px = 20, .bold = true},
}};

// The element shot sounds but fire's, which the sheep's shots share: short and quiet, since
// many towers fire at once.
constexpr std::array<SoundDef, 5> kSounds{{
    {.name = "sound_watershot",  .shape = SoundShape::sweep, .frequency_hz = 900, .end_hz = 1300, .seconds = 0.06, .volume = 0.15},
    {.name = "sound_earthshot",  .shape = SoundShape::noise, .frequency_hz = 200, .end_hz = 200,  .seconds = 0.05, .volume = 0.15},
    {.name = "sound_darkshot",   .shape = SoundShape::sweep, .frequency_hz = 400, .end_hz = 200,  .seconds = 0.07, .volume = 0.15},
    {.name = "sound_goldshot",   .shape = SoundShape::tone,  .frequency_hz = 1800, .end_hz = 1800, .seconds = 0.04, .volume = 0.12},
    {.name = "sound_legendshot", .shape = SoundShape::chord, .frequency_hz = 660, .end_hz = 990,  .seconds = 0.08, .volume = 0.15},
}};
// clang-format on

}  // namespace

void add_grid_catalog(Catalog& catalog) {
  catalog.add_pictures(kPictures);
  catalog.add_sounds(kSounds);
  catalog.add_fonts(kFonts);
}

}  // namespace fg
