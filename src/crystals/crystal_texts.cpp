// The Fusion Facility's texts for the selected crystal kind.
#include "crystals/crystal_texts.hpp"

#include <string>

#include "crystals/crystal_kinds.hpp"
#include "frame/game_state.hpp"
#include "platform/numbers.hpp"

namespace fg {

void rebuild_crystal_texts(GameState& state) {
  Unsaved& u = state.unsaved;
  for (std::string* text : {&u.crystalname, &u.crystalinfo, &u.crystaldetail, &u.crystalneed, &u.crystalown}) {
    text->clear();
  }
  const int k = crystals::selected_kind(state);
  if (k == 0) return;
  const int f = crystals::family_of(k);
  const crystals::CrystalKind& kind = crystals::kind_row(k);
  // "#" breaks a line: each pair stands on the first and the third line, beside the two icons.
  u.crystalname = kind.name;
  u.crystalinfo = std::string(crystals::kDebrisName) + "##" + std::string(crystals::family_row(f).material);
  u.crystaldetail = kind.effect;
  u.crystalneed = num_text(crystals::fusion_debris(k)) + "##" + num_text(crystals::fusion_family(k));
  u.crystalown = num_text(round_whole(state.crystalm(0))) + "##" + num_text(round_whole(state.crystalm(f)));
}

}  // namespace fg
