// The game's registration: every folder's kinds and catalogue rows, and the rooms table.
#include "game/game.hpp"

#include <array>

#include "battle/battle_catalog.hpp"
#include "battle/battle_kinds.hpp"
#include "battle/cannon_catalog.hpp"
#include "battle/cannon_upgrade_catalog.hpp"
#include "battle/enemytext.hpp"
#include "battle/loot_catalog.hpp"
#include "battle/round_catalog.hpp"
#include "clouds/cloud_pictures.hpp"
#include "clouds/clouds_kinds.hpp"
#include "crystals/crystals_catalog.hpp"
#include "crystals/crystals_kinds.hpp"
#include "essences/essence_art.hpp"
#include "essences/essences_kinds.hpp"
#include "farm/farm_catalog.hpp"
#include "farm/farm_kinds.hpp"
#include "frame/dialog.hpp"
#include "frame/failpage.hpp"
#include "frame/frame_kinds.hpp"
#include "frame/game_state.hpp"
#include "frame/mainpage_catalog.hpp"
#include "frame/mainpage_scenery.hpp"
#include "frame/music.hpp"
#include "frame/settings_dialog.hpp"
#include "frame/timed_action.hpp"
#include "frame/tutorials.hpp"
#include "game/rooms.hpp"
#include "grid/grid_catalog.hpp"
#include "grid/grid_kinds.hpp"
#include "picker/picker_catalog.hpp"
#include "picker/picker_kinds.hpp"
#include "platform/world.hpp"
#include "screens/room3.hpp"
#include "screens/screens_kinds.hpp"
#include "screens/social.hpp"
#include "screens/wikiroom.hpp"
#include "sheep/sheep_catalog.hpp"
#include "sheep/sheep_kinds.hpp"
#include "sheep/spell_catalog.hpp"
#include "towers/towers_kinds.hpp"

namespace fg {

namespace {

// Line heights in view units; DejaVu Sans at these sizes fits the game's text columns.
constexpr std::array<FontDef, 3> kFonts{{
    {.name = "font", .size_px = 14, .bold = false},    // small texts and numbers
    {.name = "font2", .size_px = 16, .bold = false},   // messages and panel texts
    // Titles, damage numbers and the main page's element line, which must fit in 368 units.
    {.name = "bigtxt", .size_px = 22, .bold = true},
}};

}  // namespace


void register_kinds(KindRegistry& kinds) {
  add_frame_kinds(kinds);
  add_clouds_kinds(kinds);
  add_battle_kinds(kinds);
  add_sheep_kinds(kinds);
  add_screens_kinds(kinds);
  add_grid_kinds(kinds);
  add_farm_kinds(kinds);
  add_crystals_kinds(kinds);
  add_essences_kinds(kinds);
  add_towers_kinds(kinds);
  add_picker_kinds(kinds);
}

std::string register_game(World& world, GameState& state) {
  world.attach(state);
  register_kinds(world.kinds());
  Catalog& catalog = world.catalog();
  catalog.add_fonts(kFonts);
  add_mainpage_catalog(catalog);
  add_dialog_catalog(catalog);
  add_failpage_catalog(catalog);
  add_scenery_catalog(catalog);
  add_settings_catalog(catalog);
  add_music_catalog(catalog);
  add_timed_action_catalog(catalog);
  add_tutorial_catalog(catalog);
  add_clouds_catalog(catalog);
  add_cannon_upgrade_catalog(catalog);
  add_battle_catalog(catalog);
  add_cannon_catalog(catalog);
  add_briefing_catalog(catalog);
  add_sheep_catalog(catalog);
  add_spell_catalog(catalog);
  add_loot_catalog(catalog);
  add_round_catalog(catalog);
  add_wiki_catalog(catalog);
  add_spinroom_catalog(catalog);
  add_grid_catalog(catalog);
  add_social_catalog(catalog);
  add_farm_catalog(catalog);
  add_crystals_catalog(catalog);
  add_essences_catalog(catalog);
  add_towers_catalog(catalog);
  add_picker_catalog(catalog);
  add_rooms(world);
  // Every folder's pictures are in: number the room backgrounds.
  world.set_backgrounds(backgrounds_by_number(catalog));
  return std::string(kFirstRoom);
}

}  // namespace fg
