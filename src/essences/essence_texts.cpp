// The essence texts of the Essence Vault screen.
#include "essences/essence_texts.hpp"

#include <cmath>
#include <cstdlib>

#include "essences/essence_table.hpp"
#include "frame/game_state.hpp"
#include "platform/numbers.hpp"

namespace fg::essences {

std::string heal_text(double amount) {
  // The amount moves in steps of 0.2, so one decimal shows it exactly.
  const long long tenths = std::llround(amount * 10);
  // Working in whole tenths hides binary rounding: 1.2 gives 12 and reads "1.2", while 2.0 gives
  // 20 and reads "2".
  const std::string whole = std::to_string(tenths / 10);
  return tenths % 10 == 0 ? whole : whole + "." + std::to_string(std::llabs(tenths % 10));
}

namespace {

std::string value_line(const EssenceKind& k, int level) {
  switch (k.group) {
    // This is damage_amount as a percentage, kept in whole numbers: level 3 adds 0.9 + 0.3 = 1.2,
    // shown as 120%.
    case Group::damage: return "Damage Increase: " + num_text(90 + 10 * level) + "%";
    // The percentage is 1 / (1 - rush_amount) - 1: level 1 has 0.5, which gives 100%.
    case Group::rush: return "Speed Increase: " + num_text(90 + 10 * level) + "%";
    case Group::heal: return "Heal Amount: " + heal_text(heal_amount(level)) + " per sec";
  }
  return {};
}

}  // namespace

// The texts of no kind are written first, so the early return leaves no name or price of an
// earlier choice behind.
void rebuild_texts(GameState& state) {
  Unsaved& u = state.unsaved;
  u.essname = kNoKindName;
  u.essdescription = kNoKindHint;
  u.essitemupgradecost.clear();
  const int k = essence_kind_or_none(u.esstype);
  if (k == 0) return;
  const EssenceKind& row = kind(k);
  const int lv = level(state, k);
  u.essname = std::string(row.name) + " Lv." + num_text(lv);
  // The 60 is kCooldownFrames / kFramesPerShownSecond, 1800 / 30, written out by hand; a change
  // there needs one here.
  u.essdescription = std::string(row.effect_line) + "##" + value_line(row, lv) + "#Duration: " +
                     num_text(shown_seconds(lv)) + " sec#Cool Down: 60 sec";
  u.essitemupgradecost = "Upgrade Cost:#" + num_text(kind_price(k, lv)) + " White-Clover";
}

}  // namespace fg::essences
