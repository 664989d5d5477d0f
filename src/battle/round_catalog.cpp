// The battle day's pictures and sounds, drawn and made in code.
#include "battle/round_catalog.hpp"

#include <array>

#include "platform/catalog.hpp"

namespace fg {

namespace {

// clang-format off
constexpr std::array<PictureDef, 3> kPictures{{
    {.name = round_pictures::kStartButton, .width = 88, .height = 36, .origin_x = 44, .origin_y = 18,
     .mask = Mask::box, .shape = Shape::rounded, .fill = rgb(120, 200, 90), .line = rgb(40, 80, 30),
     .label = "START"},
    // Hanging from its top middle, below the long message box that may show with it.
    {.name = round_pictures::kWarning, .width = 320, .height = 56, .origin_x = 160, .origin_y = 0,
     .mask = Mask::none, .shape = Shape::rounded, .fill = rgb(200, 30, 30), .line = rgb(255, 230, 120),
     .label = "WARNING: BOSS"},
    {.name = round_pictures::kWinStar, .width = 48, .height = 48, .origin_x = 24, .origin_y = 24,
     .mask = Mask::none, .shape = Shape::star, .fill = rgb(255, 214, 64), .line = rgb(150, 100, 20)},
}};

constexpr std::array<SoundDef, 2> kSounds{{
    // A falling siren at each flash of the boss warning.
    {.name = round_sounds::kWarning, .shape = SoundShape::sweep, .frequency_hz = 880, .end_hz = 440,
     .seconds = 0.5, .volume = 0.5},
    // A bright chord for the campaign's end.
    {.name = round_sounds::kWin, .shape = SoundShape::chord, .frequency_hz = 523, .end_hz = 523,
     .seconds = 1.6, .volume = 0.5},
}};
// clang-format on

}  // namespace

void add_round_catalog(Catalog& catalog) {
  catalog.add_pictures(kPictures);
  catalog.add_sounds(kSounds);
}

}  // namespace fg
