// The cannon's pictures and sounds, drawn and made in code.
#include "battle/cannon_catalog.hpp"

#include <array>

#include "platform/catalog.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

inline constexpr int kSpinnerFrames = 8;

// clang-format off
constexpr std::array<PictureDef, 6> kCannonPictures{{
    {.name = cannon_pictures::kCannon, .width = 44, .height = 26, .origin_x = 22, .origin_y = 13,
     .mask = Mask::box, .shape = Shape::rounded, .fill = rgb(64, 64, 72), .line = rgb(20, 20, 24),
     .label = "CANNON"},
    // White, tinted by the elements it takes; its ellipse is what it hits.
    {.name = cannon_pictures::kShot, .width = 30, .height = 30, .origin_x = 15, .origin_y = 15,
     .mask = Mask::ellipse, .shape = Shape::ellipse, .fill = colours::white, .line = rgb(90, 90, 90)},
    {.name = cannon_pictures::kCrosshair, .width = 36, .height = 36, .origin_x = 18, .origin_y = 18,
     .mask = Mask::none, .shape = Shape::ring, .fill = colours::red, .line = colours::red},
    // Its inside is where the filling goes: 90 by 24 from 1 left of and 12 above its place.
    {.name = cannon_pictures::kReloadBar, .width = 94, .height = 28, .origin_x = 3, .origin_y = 14,
     .mask = Mask::none, .shape = Shape::box, .fill = rgb(40, 36, 30), .line = rgb(240, 232, 200)},
    {.name = cannon_pictures::kReloadFill, .width = 8, .height = 8, .origin_x = 0, .origin_y = 0,
     .mask = Mask::none, .shape = Shape::bar, .fill = rgb(250, 200, 60), .line = rgb(250, 200, 60)},
    {.name = cannon_pictures::kReloadSpinner, .width = 24, .height = 24, .frames = kSpinnerFrames,
     .origin_x = 12, .origin_y = 12, .mask = Mask::none, .shape = Shape::star, .fill = colours::white,
     .line = rgb(60, 60, 60), .label = "{n}"},
}};

// A short burst for the shot, a rising chirp for an empty volley.
constexpr std::array<SoundDef, 2> kCannonSounds{{
    {.name = cannon_sounds::kShot, .shape = SoundShape::noise, .frequency_hz = 220, .end_hz = 220,
     .seconds = 0.12, .volume = 0.45},
    {.name = cannon_sounds::kReload, .shape = SoundShape::sweep, .frequency_hz = 300, .end_hz = 700,
     .seconds = 0.18, .volume = 0.4},
}};
// clang-format on

}  // namespace

void add_cannon_catalog(Catalog& catalog) {
  catalog.add_pictures(kCannonPictures);
  catalog.add_sounds(kCannonSounds);
}

void play_cannon_sound(World& world, std::string_view name) {
  const SoundId sound = world.catalog().sound(name);
  if (sound != kNone) world.audio().play(sound, false);
}

}  // namespace fg
