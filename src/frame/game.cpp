// The game's registration: the catalogue rows of the frame and the rooms table.
#include "frame/game.hpp"

#include <array>

#include "frame/game_state.hpp"
#include "frame/rooms.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

// Line heights in view units; DejaVu Sans at these sizes fits the game's text columns.
constexpr std::array<FontDef, 3> kFonts{{
    {.name = "font", .size_px = 14, .bold = false},    // small texts and numbers
    {.name = "font2", .size_px = 16, .bold = false},   // messages and panel texts
    {.name = "bigtxt", .size_px = 28, .bold = true},   // titles and damage numbers
}};

constexpr std::array<PictureDef, 1> kPictures{{
    {.name = "starttitlepanel", .width = 360, .height = 180, .origin_x = 180, .origin_y = 90,
     .mask = Mask::box, .shape = Shape::rounded, .fill = rgb(70, 110, 160), .line = colours::white},
}};

}  // namespace

GameState& game_state(World& world) { return world.get<GameState>(); }

std::string register_game(World& world, GameState& state) {
  world.attach(state);
  Catalog& catalog = world.catalog();
  catalog.add_fonts(kFonts);
  catalog.add_pictures(kPictures);
  add_rooms(world);
  return std::string(kFirstRoom);
}

}  // namespace fg
