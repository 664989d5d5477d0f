// The six essence slots `essitem1obj` .. `essitem6obj`, one kind with its number. On the farm's
// Essence Vault screen a tap selects a slot for the next kind tap; in the battle room a tap on a
// filled, ready slot spends one essence of its kind for a timed boost or the gate heal, which a
// cool-down follows.
#pragma once

#include <array>
#include <string>

#include "frame/game_state.hpp"
#include "platform/object.hpp"

namespace fg {

namespace essences {

// What tells one slot from another.
struct SlotRow {
  int unlocked_at;  // `essvaultlv` from which the slot can be used
  double screen_x;  // its place on the Essence Vault screen
  double battle_x;  // its round place in the battle room (the build layout is 800 further right)
};
inline constexpr double kScreenY = 155;
inline constexpr double kBattleBelowTop = 405;  // the round places, below the view's top
inline constexpr std::array<SlotRow, kEssenceSlots> kSlots{{
    {.unlocked_at = 1, .screen_x = 296, .battle_x = 420},
    {.unlocked_at = 2, .screen_x = 376, .battle_x = 483},
    {.unlocked_at = 3, .screen_x = 457, .battle_x = 546},
    {.unlocked_at = 4, .screen_x = 537, .battle_x = 609},
    {.unlocked_at = 5, .screen_x = 618, .battle_x = 672},
    {.unlocked_at = 6, .screen_x = 698, .battle_x = 735},
}};
constexpr const SlotRow& slot_row(int n) { return kSlots.at(static_cast<std::size_t>(n - 1)); }
inline constexpr double kBuildLayoutShift = 800;  // right of the round places between rounds

// The slot's messages.
inline constexpr const char* kAlreadyActive = "Essence is already Active.";
inline constexpr const char* kCoolingDown = "Essence under Cool-down.";
inline constexpr const char* kCannotStack = "Cannot stack Speed Boost.";
inline constexpr const char* kNoMoreEssence = "No more Essence.";
inline constexpr const char* kLockedSlot = "Upgrade vault to unlock slots.";

// The activation message of kind `k` at `level`.
std::string activation_message(int k, int level);

// Slot N is usable at the vault level the state holds.
bool slot_unlocked(const GameState& state, int slot);

}  // namespace essences

class essitemobj final : public Object {
 public:
  enum Alarm : int { picture_refresh = 0, effect_end = 1, cooldown_end = 2 };
  // The values of `cd`.
  static constexpr double ready = 0, cooling = 1, active = 2;

  essitemobj(World& w, int number);
  int number() const { return number_; }
  bool selected() const;  // it shows the selected frame (the screen's only record of it)

  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
  void on_release() override;
  void on_draw(Canvas& canvas) override;

  double cd = ready;
  double starty = 0;  // the height it was placed at

  // What the running effect added to each element's bonus (damage or speed by its kind), so
  // that its end takes away exactly that.
  const std::array<double, kElementCount>& added() const { return added_; }

 private:
  void battle_use();
  void screen_tap();
  void after_tap();
  void refresh_picture();
  void end_effect();

  int number_;
  int used_kind_ = 0;  // the kind of the running effect
  std::array<double, kElementCount> added_{};
};

// Sets timer 0 of all six slots to 1: each redraws its picture in the next frame.
void refresh_essence_slots(World& world);

}  // namespace fg
