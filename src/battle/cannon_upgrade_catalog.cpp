// Pictures of the cannon upgrade panel: its backdrop with the faces of its buttons, the buttons'
// selected looks, the LEAF button's open look and the jelly warning's backdrop.
#include "battle/cannon_upgrade_catalog.hpp"

#include <array>

#include "frame/bar_panel_pictures.hpp"
#include "platform/catalog.hpp"

namespace fg {

namespace {

using bar_panel::kLine;
constexpr Colour kFace = rgb(226, 204, 150);      // a button not selected
using bar_panel::kSelected;
constexpr Colour kDarkPanel = rgb(34, 40, 62);    // behind white texts

using bar_panel::face;
using bar_panel::part;

// clang-format off
constexpr auto kPictures = std::to_array<PictureDef>({
    {.name = "upgrade1", .width = 800, .height = 50, .origin_x = 0, .origin_y = 0, .mask = Mask::none,
     .shape = Shape::box, .fill = rgb(250, 240, 212), .line = kLine},
    face("damage1_face", 60, kFace, "DAMAGE"),     part("damage1", 60, kSelected, "DAMAGE"),
    face("bspeed1_face", 60, kFace, "BULLETS"),    part("bspeed1", 60, kSelected, "BULLETS"),
    face("frate1_face", 60, kFace, "RELOAD"),      part("frate1", 60, kSelected, "RELOAD"),
    face("crirate1_face", 60, kFace, "CRITICAL"),  part("crirate1", 60, kSelected, "CRITICAL"),
    // The jelly count is written in the upper half, so the word keeps to the lower one.
    face("jelly1_face", 60, rgb(236, 170, 214), "#JELLY"),
    part("jelly1", 60, rgb(150, 230, 110), "#JELLY ON"),
    face("upgradebtn_face", 112, rgb(240, 140, 60), "UPGRADE"),
    part("upgradebtn", 112, rgb(170, 170, 170), "WAIT"),
    {.name = "upgrade1_arrow", .width = 22, .height = 14, .origin_x = 0, .origin_y = 0,
     .mask = Mask::none, .shape = Shape::arrow, .fill = rgb(90, 160, 60), .line = kLine},
    {.name = "upgrade1_leaf", .width = 14, .height = 14, .origin_x = 0, .origin_y = 0,
     .mask = Mask::none, .shape = Shape::ellipse, .fill = rgb(80, 170, 60), .line = rgb(30, 80, 20)},
    // On the bottom bar, its centre its place: open, and the face of the closed button.
    {.name = "button_on1", .width = 70, .height = 40, .origin_x = 35, .origin_y = 20,
     .mask = Mask::box, .shape = Shape::rounded, .fill = rgb(150, 220, 110), .line = kLine,
     .label = "LEAF"},
    {.name = "button_on1_face", .width = 70, .height = 40, .origin_x = 35, .origin_y = 20,
     .mask = Mask::none, .shape = Shape::rounded, .fill = kFace, .line = kLine, .label = "LEAF"},
    {.name = "jellytxtbg1", .width = 400, .height = 66, .origin_x = 0, .origin_y = 0,
     .mask = Mask::none, .shape = Shape::rounded, .fill = kDarkPanel, .line = rgb(236, 170, 214)},
});
// clang-format on

}  // namespace

void add_cannon_upgrade_catalog(Catalog& catalog) { catalog.add_pictures(kPictures); }

}  // namespace fg
