// Pictures of the spells, the spell panel and bar and the field objects, drawn in code. The
// reach of each field object and spell is its picture's mask.
#include "sheep/spell_catalog.hpp"

#include <array>

#include "frame/bar_panel_pictures.hpp"
#include "platform/catalog.hpp"

namespace fg {

namespace {

using bar_panel::face;
using bar_panel::kLine;
using bar_panel::kSelected;

// A round thing centred on its place.
constexpr PictureDef round(std::string_view name, int size, Colour fill, Colour line, Mask mask = Mask::ellipse) {
  return {.name = name, .width = size, .height = size, .origin_x = size / 2.0, .origin_y = size / 2.0,
          .mask = mask, .shape = Shape::ellipse, .fill = fill, .line = line};
}
// A spell panel entry (40 x 36, hanging from its top left corner) and its face on the backdrop.
constexpr PictureDef entry(std::string_view name, std::string_view label) {
  return {.name = name, .width = 40, .height = 36, .origin_x = 0, .origin_y = 0, .mask = Mask::box,
          .shape = Shape::rounded, .fill = kSelected, .line = kLine, .label = label};
}
constexpr PictureDef entry_face(std::string_view name, Colour fill, std::string_view label) {
  return {.name = name, .width = 40, .height = 36, .origin_x = 0, .origin_y = 0, .mask = Mask::none,
          .shape = Shape::rounded, .fill = fill, .line = kLine, .label = label};
}
// A cast button of the spell bar, centred on its place; white, so the round's black shows.
constexpr PictureDef cast_button(std::string_view name, std::string_view label) {
  return {.name = name, .width = 58, .height = 30, .origin_x = 29, .origin_y = 20, .mask = Mask::box,
          .shape = Shape::rounded, .fill = colours::white, .line = kLine, .label = label};
}

constexpr Colour kFire = rgb(235, 110, 90), kIce = rgb(120, 160, 240), kEarth = rgb(236, 150, 70),
                 kDark = rgb(130, 130, 140), kGold = rgb(240, 220, 90), kLegend = rgb(110, 210, 110);

// clang-format off
constexpr auto kPictures = std::to_array<PictureDef>({
    // Field objects of element hits.
    round("fireground", 36, rgb(230, 90, 30), rgb(150, 40, 10)),
    // Over the whole field; drawn faintly, the snow and the rain show the rest.
    {.name = "blizzardstart", .width = 800, .height = 480, .origin_x = 0, .origin_y = 0, .mask = Mask::box,
     .shape = Shape::box, .fill = rgb(220, 240, 255), .line = rgb(220, 240, 255)},
    {.name = "poisonstorm", .width = 800, .height = 480, .origin_x = 0, .origin_y = 0, .mask = Mask::box,
     .shape = Shape::box, .fill = rgb(60, 30, 70), .line = rgb(60, 30, 70)},
    round("splashaoe1", 70, rgb(236, 150, 70), rgb(128, 60, 0)),
    round("splashaoe2", 50, rgb(236, 150, 70), rgb(128, 60, 0)),
    round("splashstun1", 60, rgb(250, 230, 120), rgb(128, 60, 0)),
    round("splashstomp1", 70, rgb(128, 0, 0), rgb(60, 0, 0)),
    {.name = "flyingsheep1", .width = 44, .height = 40, .origin_x = 22, .origin_y = 20, .mask = Mask::box,
     .shape = Shape::sheep, .fill = kLegend, .line = rgb(30, 90, 30)},
    // Spell effects. The lingering spells reach as far as their particles fly (90 either way).
    round("firespell2", 44, rgb(255, 80, 30), rgb(160, 20, 0)),
    round("firespell22", 44, rgb(255, 80, 30), rgb(160, 20, 0)),
    round("waterspell2", 180, rgb(200, 240, 255), rgb(120, 200, 240)),
    round("darkspell2", 180, rgb(70, 40, 80), rgb(20, 0, 30)),
    round("goldspell2", 180, rgb(255, 240, 150), rgb(220, 180, 40)),
    round("earthspell2", 120, rgb(160, 90, 40), rgb(128, 0, 0)),
    {.name = "legendspell2", .width = 24, .height = 24, .origin_x = 12, .origin_y = 12, .mask = Mask::none,
     .shape = Shape::star, .fill = kLegend, .line = colours::white},
    round("legendspell22", 30, colours::white, rgb(255, 200, 120)),

    // The SPELL button of the bottom bar: its closed face, and the ring round it while open.
    {.name = "spell_on_face", .width = 60, .height = 38, .origin_x = 30, .origin_y = 19, .mask = Mask::none,
     .shape = Shape::rounded, .fill = rgb(190, 160, 240), .line = kLine, .label = "SPELL"},
    {.name = "spell_on", .width = 64, .height = 42, .origin_x = 32, .origin_y = 21, .mask = Mask::box,
     .shape = Shape::ring, .fill = kSelected, .line = kSelected},
    // The spell panel: its backdrop takes no taps, so the field above it stays free; it ends at
    // the bottom bar, whose SPELL button closes it again.
    {.name = "spellui", .width = 800, .height = 100, .origin_x = 0, .origin_y = 0, .mask = Mask::none,
     .shape = Shape::box, .fill = rgb(240, 232, 250), .line = kLine},
    entry_face("firespellbtn_face", kFire, "FIRE"),     entry("firespellbtn", "FIRE"),
    entry_face("icespellbtn_face", kIce, "ICE"),        entry("icespellbtn", "ICE"),
    entry_face("earthspellbtn_face", kEarth, "EARTH"),  entry("earthspellbtn", "EARTH"),
    entry_face("darkspellbtn_face", kDark, "DARK"),     entry("darkspellbtn", "DARK"),
    entry_face("goldspellbtn_face", kGold, "GOLD"),     entry("goldspellbtn", "GOLD"),
    entry_face("legendspellbtn_face", kLegend, "LEGEND"), entry("legendspellbtn", "LEGEND"),

    // The spell bar: the cast buttons and the frame a target marker draws round its button.
    cast_button("firespellobj", "FLAME"),  cast_button("waterspellobj", "MIST"),
    cast_button("earthspellobj", "QUAKE"), cast_button("darkspellobj", "POISON"),
    cast_button("goldspellobj", "BLESS"),  cast_button("legendspellobj", "APOC"),
    {.name = "spellmarker", .width = 64, .height = 36, .origin_x = 32, .origin_y = 23, .mask = Mask::none,
     .shape = Shape::ring, .fill = kSelected, .line = kSelected},
});
// clang-format on

}  // namespace

void add_spell_catalog(Catalog& catalog) { catalog.add_pictures(kPictures); }

}  // namespace fg
