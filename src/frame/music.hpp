// The game's three tunes: the main page's, the battle's and the boss's, each a generated loop.
#pragma once

#include <string_view>

namespace fg {

class Catalog;

inline constexpr std::string_view kMainStartSound = "mainstartsound";  // the main page
inline constexpr std::string_view kStageSound = "sound_stage";         // a battle day
inline constexpr std::string_view kBossSound = "sound_boss";           // a boss day's round

void add_music_catalog(Catalog& catalog);

}  // namespace fg
