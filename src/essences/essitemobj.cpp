// The essence slots: their pictures, the battle use with its refusals, timers and messages, and
// the selection on the Essence Vault screen.
#include "essences/essitemobj.hpp"

#include <algorithm>

#include "battle/lifebox.hpp"
#include "essences/essence_table.hpp"
#include "essences/essence_vault.hpp"
#include "essences/essence_art.hpp"
#include "essences/essence_layout.hpp"
#include "farm/farm_layout.hpp"
#include "frame/game.hpp"
#include "frame/messages.hpp"
#include "frame/savers.hpp"
#include "platform/numbers.hpp"
#include "platform/world.hpp"

namespace fg {

namespace essences {

// Makes the text battle_use shows once an essence is spent. Damage and rush put the kind's own
// word in front, while the heal text names the gate and ignores the word.
std::string activation_message(int k, int level) {
  const EssenceKind& row = essences::kind(k);
  const std::string seconds = num_text(shown_seconds(level)) + " sec.";
  switch (row.group) {
    case Group::damage: return std::string(row.word) + " damage amplified for " + seconds;
    case Group::rush: return std::string(row.word) + " Attack Speed-Up for " + seconds;
    case Group::heal: return "Gate Hp Recover for " + seconds;
  }
  return {};
}

// The saved value goes through vault_level_of before the comparison; vault level 3 opens slots 1
// to 3. `slot` must be 1 to 6, because slot_row looks it up with at(), which throws for other
// numbers.
bool slot_unlocked(const GameState& state, int slot) {
  return vault_level_of(state.essvaultlv) >= slot_row(slot).unlocked_at;
}

int level(const GameState& state, int k) { return level_of(state.esslistlv(k)); }

// 0 stands for locked as well as for empty, so callers need just one test before they use or draw
// a kind. A kind stored in a locked slot is ignored.
int held_kind(const GameState& state, int slot) {
  if (!slot_unlocked(state, slot)) return 0;
  return essence_kind_or_none(state.essitem(slot));
}

namespace {

// The elements a kind raises: its own, or all six.
template <class Fn>
void each_target(const EssenceKind& row, Fn fn) {
  for (int e = 1; e <= kElementCount; ++e) {
    if (row.element == kAllElements || row.element == e) fn(e);
  }
}

// A rush essence is refused while any bonus it would raise stands at the stacking limit.
bool speed_already_boosted(const GameState& s, const EssenceKind& row) {
  bool boosted = false;
  // One element at the limit refuses the whole use, even for a kind that raises all six. The
  // negated less-than also counts a NaN bonus as boosted.
  each_target(row, [&](int e) { boosted = boosted || !(s.unsaved.element_bonus(e).atkspeedup < kRushStackLimit); });
  return boosted;
}

// Keeps a bonus below 1: a rise to 1.1 becomes 0.99, while 0.8 stays as it is.
void cut_speed(ElementBonus& b) {
  if (b.atkspeedup >= kSpeedCap) b.atkspeedup = kSpeedCut;
}

// The gate heals on its own timer, so this only sets it: battle_use passes 1 and end_effect passes
// 0. With no lifebox in the room nothing happens.
void set_gate_heal(World& w, double frames) {
  if (lifebox* gate = w.first_as<lifebox>("lifebox")) gate->alarm[lifebox::regenerate] = frames;
}

}  // namespace

}  // namespace essences

using namespace essences;

essitemobj::essitemobj(World& w, int number)
    : Object(w, KindName("essitem" + std::to_string(number) + "obj", "essitemobj")), number_(number) {
  set_picture(essences::kSlotPicture);
  depth = essences::kPartDepth;
}

// The frame is the state here, so code that changes image_index also changes the selection.
bool essitemobj::selected() const { return image_index == kSelectedFrame; }

void essitemobj::on_create() {
  starty = y;
  // A battle starts in the build layout, where the slots stand out of view.
  if (world().room_name() == "stage1") x += kBuildLayoutShift;
  cd = ready;
  image_speed = 0;
  // refresh_picture sets no frame for a locked slot, so this one stays until the vault opens it.
  image_index = kLockedFrame;
  alarm[picture_refresh] = 1;
}

void essitemobj::on_step() {
  if (world().room_name() == "stage1") y = world().view().top + starty;
}

void essitemobj::on_alarm(int index) {
  switch (index) {
    case picture_refresh: refresh_picture(); break;
    case effect_end: end_effect(); break;
    case cooldown_end:
      cd = ready;
      image_alpha = 1;
      break;
    default: break;
  }
}

void essitemobj::refresh_picture() {
  const GameState& s = game_state(world());
  const int k = held_kind(s, number_);
  // A selected slot is empty too, so it is left out here; otherwise the redraw would wipe the
  // selection. Once a kind is put in, the next line replaces the selected frame and the selection
  // ends.
  if (slot_unlocked(s, number_) && k == 0 && !selected()) image_index = kEmptyFrame;
  if (k != 0) image_index = essences::kind(k).frame;
  image_blend = k != 0 ? essences::kind(k).tint : kEmptyTint;
}

void essitemobj::on_release() {
  const std::string& room = world().room_name();
  if (room == "stage1") {
    battle_use();
  } else if (room == "farmroom") {
    screen_tap();
  }
  // Follows refused taps too, since the early returns in battle_use come back to here.
  after_tap();
}

void essitemobj::battle_use() {
  World& w = world();
  GameState& s = game_state(w);
  const int k = held_kind(s, number_);
  if (k == 0) return;
  // The refusals all stand before the first change, so a refused tap costs no essence and starts
  // no timer.
  if (cd == active) return show_finfo(w, kAlreadyActive);
  if (cd == cooling) return show_finfo(w, kCoolingDown);
  const EssenceKind& row = essences::kind(k);
  if (row.group == Group::rush && speed_already_boosted(s, row)) return show_finfo(w, kCannotStack);
  if (!(s.esslist(k) >= 1)) return show_finfo(w, kNoMoreEssence);

  const int lv = level(s, k);
  // end_effect goes by this and not by the slot, so it undoes the kind that was used, whatever the
  // slot holds by then.
  used_kind_ = k;
  added_.fill(0);
  switch (row.group) {
    case Group::damage:
      each_target(row, [&](int e) {
        s.unsaved.element_bonus(e).atkup += damage_amount(lv);
        added_[static_cast<std::size_t>(e - 1)] = damage_amount(lv);
      });
      break;
    case Group::rush:
      // What the use adds is what the bonus rose by once a rise to 1 or more is cut to 0.99.
      each_target(row, [&](int e) {
        ElementBonus& b = s.unsaved.element_bonus(e);
        const double before = b.atkspeedup;
        b.atkspeedup += rush_amount(lv);
        // Cut before the difference is taken: if the sum reached 1.1 the bonus is now 0.99, and
        // added_ records only the rise up to 0.99. With the full amount recorded, end_effect would
        // take away more than was given.
        cut_speed(b);
        added_[static_cast<std::size_t>(e - 1)] = b.atkspeedup - before;
      });
      break;
    case Group::heal: set_gate_heal(w, 1); break;
  }
  cd = active;
  s.esslist(k) -= 1;
  alarm[effect_end] = active_frames(lv);
  image_alpha = 0.5;
  show_finfo(w, activation_message(k, lv));
}

void essitemobj::after_tap() {
  World& w = world();
  GameState& s = game_state(w);
  for (ElementBonus& b : s.unsaved.bonus) cut_speed(b);
  save(savers::kEssenceStocks, w.store(), s);
}

void essitemobj::end_effect() {
  World& w = world();
  GameState& s = game_state(w);
  if (used_kind_ == 0) return;  // no use started this timer
  const EssenceKind& row = essences::kind(used_kind_);
  switch (row.group) {
    case Group::damage:
      each_target(row, [&](int e) { s.unsaved.element_bonus(e).atkup -= added_[static_cast<std::size_t>(e - 1)]; });
      break;
    case Group::rush:
      each_target(row, [&](int e) { s.unsaved.element_bonus(e).atkspeedup -= added_[static_cast<std::size_t>(e - 1)]; });
      break;
    case Group::heal: set_gate_heal(w, 0); break;
  }
  added_.fill(0);
  // With this back at 0, a further effect_end does nothing instead of starting the cool-down
  // again.
  used_kind_ = 0;
  alarm[cooldown_end] = kCooldownFrames;
  cd = cooling;
  show_finfo(w, std::string(row.end_message));
}

void essitemobj::screen_tap() {
  World& w = world();
  GameState& s = game_state(w);
  if (!slot_unlocked(s, number_)) {
    show_finfo(w, kLockedSlot);
  } else {
    if (!selected()) {
      // The selection moves here: a selected slot is always empty, so the other only redraws.
      w.each("essitemobj", [&](Object& o) {
        auto& other = static_cast<essitemobj&>(o);
        if (slot_unlocked(s, other.number()) && other.selected()) other.image_index = kEmptyFrame;
      });
      image_index = kSelectedFrame;
    } else {
      image_index = kEmptyFrame;
    }
    // Selecting and deselecting both empty the slot, so a tap on a filled slot drops its kind. The
    // frame set above survives the redraw, because refresh_picture then sees kind 0.
    s.essitem(number_) = 0;
    alarm[picture_refresh] = 1;
  }
  request_essence_save(w);
}

void essitemobj::on_draw(Canvas& canvas) {
  World& w = world();
  const GameState& s = game_state(w);
  draw_essence_slot_art(w, canvas, *this);
  TextStyle st;
  st.font = w.catalog().font(farm_layout::kLargeFont);
  st.halign = HAlign::center;
  if (cd == active || cd == cooling) {
    // `cd` tells which of the two timers is running; a ready slot shows no countdown.
    const double left = cd == active ? alarm[effect_end] : alarm[cooldown_end];
    st.colour = cd == active ? colours::white : colours::dark_grey;
    canvas.text(x + 30, y + 10, num_text(round_whole(left / kFramesPerShownSecond)), st);
  }
  if (const int k = held_kind(s, number_); k != 0) {
    st.colour = colours::black;
    canvas.text(x + 30, y + 44, "x" + num_text(s.esslist(k)), st);
  }
}

void refresh_essence_slots(World& world) {
  world.each("essitemobj", [](Object& o) { o.alarm[essitemobj::picture_refresh] = 1; });
}

}  // namespace fg
