// Pictures and fonts of the main page and the shared message boxes, fades and pointer.
#include "frame/mainpage_catalog.hpp"

#include <array>
#include <string>

namespace fg {

namespace {

constexpr std::array<FontDef, 2> kFonts{{
    {.name = "bigtext", .size_px = 40, .bold = true},  // the day on the main page
    {.name = "medtext", .size_px = 30, .bold = true},  // the world's name
}};

constexpr Colour kPanel = rgb(28, 38, 66);
constexpr Colour kButtonLine = rgb(60, 40, 20);
constexpr Colour kFlash = colours::white;

// A room background: one light colour over the whole room, so black texts read on it.
constexpr PictureDef background(std::string_view name, Colour colour) {
  return {.name = name, .width = 800, .height = 480, .origin_x = 0, .origin_y = 0,
          .mask = Mask::none, .shape = Shape::box, .fill = colour, .line = colour};
}

// clang-format off
constexpr auto kPictures = std::to_array<PictureDef>({
    // Message boxes: the text is drawn over them, centred on x 400 (224 + 176).
    {.name = "ftextbox", .width = 352, .height = 56, .origin_x = 0, .origin_y = 0, .mask = Mask::none,
     .shape = Shape::rounded, .fill = kPanel, .line = colours::white},
    {.name = "textbox1", .width = 352, .height = 52, .origin_x = 0, .origin_y = 0, .mask = Mask::none,
     .shape = Shape::rounded, .fill = rgb(70, 30, 30), .line = colours::white},
    {.name = "textbox2", .width = 352, .height = 52, .origin_x = 0, .origin_y = 0, .mask = Mask::none,
     .shape = Shape::rounded, .fill = kPanel, .line = colours::yellow},
    {.name = "darkscreenobj", .width = 900, .height = 580, .origin_x = 50, .origin_y = 50,
     .mask = Mask::none, .shape = Shape::box, .fill = colours::black, .line = colours::black},
    {.name = "upgradebarblue1", .width = 318, .height = 14, .origin_x = 0, .origin_y = 7,
     .mask = Mask::none, .shape = Shape::bar, .fill = rgb(40, 120, 230), .line = rgb(20, 50, 120)},
    // The pointer's tip is its origin; it is turned to point down.
    {.name = "object_finger", .width = 56, .height = 30, .frames = 2, .origin_x = 56, .origin_y = 15,
     .mask = Mask::none, .shape = Shape::arrow, .fill = rgb(255, 230, 90), .line = rgb(120, 60, 0)},
    // The calendar marker.
    {.name = "checkptbtn", .width = 22, .height = 46, .origin_x = 11, .origin_y = 23,
     .mask = Mask::box, .shape = Shape::rounded, .fill = colours::white, .line = rgb(60, 40, 20)},
    // The hidden buttons' own pictures are their flash; the faces below carry the words.
    {.name = "mainleftbtnobj", .width = 56, .height = 44, .origin_x = 28, .origin_y = 22,
     .shape = Shape::rounded, .fill = kFlash, .line = kFlash},
    {.name = "mainrightbtnobj", .width = 56, .height = 44, .origin_x = 28, .origin_y = 22,
     .shape = Shape::rounded, .fill = kFlash, .line = kFlash},
    {.name = "mainstepbtn_face", .width = 56, .height = 44, .origin_x = 28, .origin_y = 22,
     .mask = Mask::none, .shape = Shape::arrow, .fill = rgb(250, 200, 60), .line = kButtonLine},
    {.name = "mainbigselectbtn", .width = 220, .height = 100, .origin_x = 110, .origin_y = 50,
     .shape = Shape::rounded, .fill = kFlash, .line = kFlash},
    {.name = "mainbigselectbtn_face", .width = 220, .height = 100, .origin_x = 110, .origin_y = 50,
     .mask = Mask::none, .shape = Shape::rounded, .fill = rgb(230, 90, 50), .line = kButtonLine,
     .label = "START"},
    {.name = "mainfarmbtnobj", .width = 220, .height = 70, .origin_x = 110, .origin_y = 35,
     .shape = Shape::rounded, .fill = kFlash, .line = kFlash},
    {.name = "mainfarmbtnobj_face", .width = 220, .height = 70, .origin_x = 110, .origin_y = 35,
     .mask = Mask::none, .shape = Shape::rounded, .fill = rgb(110, 180, 70), .line = kButtonLine,
     .label = "FARM"},
    {.name = "mainspinbtnobj", .width = 105, .height = 50, .origin_x = 52, .origin_y = 25,
     .shape = Shape::rounded, .fill = kFlash, .line = kFlash},
    {.name = "mainspinbtnobj_face", .width = 105, .height = 50, .origin_x = 52, .origin_y = 25,
     .mask = Mask::none, .shape = Shape::rounded, .fill = rgb(180, 110, 220), .line = kButtonLine,
     .label = "SPIN"},
    {.name = "mainwikibtnobj", .width = 105, .height = 50, .origin_x = 52, .origin_y = 25,
     .shape = Shape::rounded, .fill = kFlash, .line = kFlash},
    {.name = "mainwikibtnobj_face", .width = 105, .height = 50, .origin_x = 52, .origin_y = 25,
     .mask = Mask::none, .shape = Shape::rounded, .fill = rgb(90, 160, 220), .line = kButtonLine,
     .label = "WIKI"},
    // The main page's backgrounds by world (the battle room has its own numbers too).
    background("background1", rgb(196, 232, 170)),   // Babies Town
    background("background2", rgb(236, 214, 170)),   // DOJO
    background("background3", rgb(196, 192, 210)),   // Undead Land
    background("background14", rgb(170, 222, 180)),  // Elf Alfheimr
    background("background15", rgb(222, 200, 150)),  // Orc Burrow
    background("background16", rgb(170, 220, 214)),  // Alien Lair
    background("background17", rgb(226, 216, 180)),  // Ancient
    background("background18", rgb(190, 206, 230)),  // Futuristic
    background("background19", rgb(236, 180, 170)),  // Demon World
    background("background20", rgb(246, 232, 160)),  // ByoGod Celestial
});
// clang-format on

constexpr int kMaxBackground = 63;  // background numbers looked for: 0..63

}  // namespace

void add_mainpage_catalog(Catalog& catalog) {
  catalog.add_fonts(kFonts);
  catalog.add_pictures(kPictures);
}

std::vector<PictureId> backgrounds_by_number(const Catalog& catalog) {
  std::vector<PictureId> out;
  for (int n = 0; n <= kMaxBackground; ++n) {
    const PictureId id = catalog.picture("background" + std::to_string(n));
    if (id != kNone) {
      out.resize(static_cast<std::size_t>(n) + 1, kNone);
      out[static_cast<std::size_t>(n)] = id;
    }
  }
  return out;
}

}  // namespace fg
