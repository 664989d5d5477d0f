// Pictures and the shot sound of the sheep and the CLOVER panel, drawn in code.
#include "sheep/sheep_catalog.hpp"

#include <array>

#include "frame/bar_panel_pictures.hpp"
#include "platform/catalog.hpp"

namespace fg {

namespace {

using bar_panel::kLine;
using bar_panel::kSelected;

using bar_panel::face;
using bar_panel::part;

// clang-format off
constexpr auto kPictures = std::to_array<PictureDef>({
    // White wool and a dark head: the base's tint shows the element (grey for dark).
    {.name = "sheepspr", .width = 40, .height = 40, .origin_x = 20, .origin_y = 20, .mask = Mask::box,
     .shape = Shape::sheep, .fill = colours::white, .line = rgb(40, 40, 40)},
    // An empty pen with a sign: a base still to be hired.
    {.name = "sheepbaseemptyspr", .width = 40, .height = 40, .origin_x = 20, .origin_y = 20,
     .mask = Mask::box, .shape = Shape::rounded, .fill = rgb(176, 138, 88), .line = rgb(90, 60, 30),
     .label = "+"},
    // White, so the base's element colour shows on it.
    {.name = "firebulletspr", .width = 12, .height = 12, .origin_x = 6, .origin_y = 6,
     .mask = Mask::ellipse, .shape = Shape::ellipse, .fill = colours::white, .line = rgb(60, 60, 60)},
    // Takes no taps: the info toggle under it does.
    {.name = "info1objspr", .width = 18, .height = 18, .origin_x = 9, .origin_y = 9, .mask = Mask::none,
     .shape = Shape::ellipse, .fill = rgb(70, 130, 220), .line = colours::white, .label = "i"},

    // The sheep info panel. An open panel's toggle rings its marker. The backdrop ends above the
    // bottom bar, where a release closes the panel, and takes no taps, so the buttons on it reach
    // their objects; the buttons too stay above y 430.
    {.name = "info_on", .width = 22, .height = 22, .origin_x = 11, .origin_y = 11, .mask = Mask::box,
     .shape = Shape::ring, .fill = kSelected, .line = kSelected},
    {.name = "infoui", .width = 800, .height = 95, .origin_x = 0, .origin_y = 0, .mask = Mask::none,
     .shape = Shape::box, .fill = rgb(246, 240, 222), .line = kLine},
    {.name = "whiteclovershowobj", .width = 18, .height = 18, .origin_x = 0, .origin_y = 0,
     .mask = Mask::none, .shape = Shape::heart, .fill = colours::white, .line = rgb(40, 110, 40)},
    {.name = "upgradesheepbtn", .width = 40, .height = 24, .origin_x = 0, .origin_y = 0, .mask = Mask::box,
     .shape = Shape::rounded, .fill = rgb(120, 200, 90), .line = kLine, .label = "UP"},
    // The reset button is never shown; the backdrop draws its face in its place.
    {.name = "destroysheepbtn", .width = 40, .height = 24, .origin_x = 0, .origin_y = 0, .mask = Mask::box,
     .shape = Shape::blank},
    {.name = "destroysheepbtn_face", .width = 40, .height = 24, .origin_x = 0, .origin_y = 0,
     .mask = Mask::none, .shape = Shape::rounded, .fill = rgb(226, 120, 100), .line = kLine, .label = "RESET"},
    {.name = "swapbtnobj", .width = 28, .height = 24, .origin_x = 0, .origin_y = 0, .mask = Mask::box,
     .shape = Shape::rounded, .fill = rgb(170, 140, 230), .line = kLine, .label = "SWAP"},

    // The CLOVER panel. The backdrop and its top piece take no taps, so the field stays free.
    {.name = "elementui1", .width = 800, .height = 50, .origin_x = 0, .origin_y = 0, .mask = Mask::none,
     .shape = Shape::box, .fill = rgb(236, 246, 222), .line = kLine},
    {.name = "elementtop1", .width = 800, .height = 143, .origin_x = 0, .origin_y = 0, .mask = Mask::none,
     .shape = Shape::box, .fill = rgb(246, 250, 236), .line = kLine},
    // Made at (-135, 383), drawn beside the clover count at (470, 442).
    {.name = "smallclover1", .width = 18, .height = 18, .origin_x = -583, .origin_y = -57,
     .mask = Mask::none, .shape = Shape::heart, .fill = rgb(236, 246, 236), .line = rgb(40, 110, 40)},
    face("firebtn1_face", 60, rgb(235, 110, 90), "FIRE"),       part("firebtn1", 60, kSelected, "FIRE"),
    face("icebtn1_face", 60, rgb(120, 160, 240), "ICE"),        part("icebtn1", 60, kSelected, "ICE"),
    face("earthbtn1_face", 60, rgb(236, 150, 70), "EARTH"),     part("earthbtn1", 60, kSelected, "EARTH"),
    face("darkbtn1_face", 60, rgb(130, 130, 140), "DARK"),      part("darkbtn1", 60, kSelected, "DARK"),
    face("goldbtn1_face", 60, rgb(240, 220, 90), "GOLD"),       part("goldbtn1", 60, kSelected, "GOLD"),
    face("legendbtn1_face", 60, rgb(110, 210, 110), "LEGEND"),  part("legendbtn1", 60, kSelected, "LEGEND"),
    // The jelly count is written in the upper half, so the word keeps to the lower one.
    face("jelly2_face", 60, rgb(236, 170, 214), "#JELLY"),
    part("jelly2", 60, rgb(150, 230, 110), "#JELLY ON"),
    face("buildbtn1_face", 112, rgb(240, 140, 60), "BUILD"),
    part("buildbtn1", 112, rgb(170, 170, 170), "WAIT"),
    {.name = "cloverpanel_gold", .width = 12, .height = 12, .origin_x = 0, .origin_y = 0, .mask = Mask::none,
     .shape = Shape::ellipse, .fill = rgb(250, 200, 40), .line = rgb(150, 100, 10)},
    {.name = "cloverpanel_clover", .width = 12, .height = 12, .origin_x = 0, .origin_y = 0, .mask = Mask::none,
     .shape = Shape::heart, .fill = rgb(90, 180, 80), .line = rgb(40, 110, 40)},
    // On the bottom bar, centred on their place: the clover (pale, so its tint shows) and the
    // ring round it while the panel is open.
    {.name = "bigclover1", .width = 64, .height = 40, .origin_x = 32, .origin_y = 20, .mask = Mask::none,
     .shape = Shape::heart, .fill = rgb(236, 246, 236), .line = rgb(40, 110, 40), .label = "CLOVER"},
    {.name = "button_on_element", .width = 76, .height = 46, .origin_x = 38, .origin_y = 23,
     .mask = Mask::box, .shape = Shape::ring, .fill = kSelected, .line = kSelected},
});

// A short bright chirp, quieter than the cannon: sheep fire often.
constexpr std::array<SoundDef, 1> kSounds{{
    {.name = "sound_fireshot", .shape = SoundShape::sweep, .frequency_hz = 1400, .end_hz = 900,
     .seconds = 0.06, .volume = 0.25},
}};
// clang-format on

}  // namespace

void add_sheep_catalog(Catalog& catalog) {
  catalog.add_pictures(kPictures);
  catalog.add_sounds(kSounds);
}

}  // namespace fg
