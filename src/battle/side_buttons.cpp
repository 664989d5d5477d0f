// Pause, game speed, gate repair and gate upgrade.
#include "battle/side_buttons.hpp"

#include "battle/lifebox.hpp"
#include "frame/modal_guard.hpp"
#include "battle/stage1_layout.hpp"
#include "frame/checked_values.hpp"
#include "frame/messages.hpp"
#include "frame/savers.hpp"
#include "frame/yesno_table.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

// Turns taps on four side buttons into a pause message, a faster or slower room, or a paid change
// to the gate. Taps that open a message or question only arm an alarm; the alarm handler does the
// work later, so conditions are checked again there. For repair and upgrade, the tap leads to a
// yes/no question, and payment happens under a separate alarm. Those two share the gold, the
// gate's life and its upgrade level in the game state, and save after each attempt.
constexpr int kRepairCode = 1;
constexpr int kGateUpgradeCode = 2;
constexpr const char* kPauseMessage = "Game Paused. Resume?";
constexpr const char* kUndamaged = "YOUR GATE IS UNDAMAGED.";
constexpr const char* kNotEnoughGold = "NOT ENOUGH GOLD.";

// Null when the room holds no lifebox, so callers test the result before using it.
lifebox* gate(World& w) { return w.first_as<lifebox>("lifebox"); }

// Once the spell bar follows the view (from the first round start of a visit), the button
// keeps to the top edge of the screen.
void keep_to_view_top(Object& button) {
  if (game_state(button.world()).unsaved.spellview == 1) {
    button.y = button.world().view().top + kSideButtonBelowViewTop;
  }
}

}  // namespace

// --- pause -----------------------------------------------------------------------------------

pausebtnobj::pausebtnobj(World& w) : Object(w, "pausebtnobj") {
  set_picture("pausebtnspr");
  depth = stage1::depth::kSideButton;
}

void pausebtnobj::on_release() {
  if (screen_held(game_state(world()))) return;
  // The dark screen goes up before the alarm brings the message, and stays until on_step sees the
  // message answered.
  put_darkscreen(world(), 0, 0);
  alarm[pause] = 1;
}

void pausebtnobj::on_alarm(int index) {
  if (index != pause) return;
  // The world stands still until the message is answered; its answer is always a resume.
  world().show_message(kPauseMessage);
  paused_ = true;
}

void pausebtnobj::on_step() {
  // paused_ limits the removal to the button's own pause; without it, each frame with no message
  // pending would also clear dark screens put up by others.
  if (paused_ && !world().message_pending()) {
    paused_ = false;
    remove_darkscreens(world());
  }
  keep_to_view_top(*this);
}

// --- speed -----------------------------------------------------------------------------------

speedbtnobj::speedbtnobj(World& w) : Object(w, "speedbtnobj") {
  set_picture("speedbtnspr");
  depth = stage1::depth::kSideButton;
}

void speedbtnobj::on_release() {
  if (screen_held(game_state(world()))) return;
  // Steps through the rows and wraps: 0 gives 1 (45 frames per second), 3 gives (3 + 1) % 4 = 0,
  // back to 30. The clamp keeps the index inside the table whatever speedstatus holds.
  const int next = (clamp_whole(speedstatus, 0, 3) + 1) % static_cast<int>(kSpeedStates.size());
  speedstatus = next;
  const SpeedState& state = kSpeedStates[static_cast<std::size_t>(next)];
  world().set_room_speed(state.frames_per_second);
  image_blend = state.tint;
}

void speedbtnobj::on_step() { keep_to_view_top(*this); }

// --- repair ----------------------------------------------------------------------------------

repairbtn::repairbtn(World& w) : Object(w, "repairbtn") {
  set_picture("repairbtnspr");
  depth = stage1::depth::kSideButton;
}

void repairbtn::on_release() {
  World& w = world();
  if (dialog_open(w)) return;
  GameState& s = game_state(w);
  // The code is set even when a panel holds the screen; the question is not.
  s.unsaved.yesnofunction = kRepairCode;
  if (!screen_held(s)) alarm[ask] = 1;
}

void repairbtn::on_alarm(int index) {
  World& w = world();
  GameState& s = game_state(w);
  lifebox* g = gate(w);
  switch (index) {
    case ask:
      if (g == nullptr) return;
      // Damage below one whole point counts as none: a maximum of 12 with 11 left asks, with 11.5
      // left it does not.
      if (g->max_mainlife - s.mainlife >= 1) {
        if (!w.exists("dialogobj")) ask_yesno(w, kRepairCode);
      } else {
        show_ginfo_short(w, kUndamaged);
      }
      break;
    case repair:
      // The gate is tested first, so no gold is taken when there is none to repair. At upgrade
      // level 3 the price is 30.
      if (g != nullptr && pay(s.gold, repair_price(s.mainlifeupgrade))) {
        s.mainlife = g->max_mainlife;
        // Ends the glow: the next glow alarm finds 0, draws no ring and does not re-arm itself.
        glowing = 0;
      } else {
        show_ginfo_short(w, kNotEnoughGold);
      }
      save(savers::kGateAndGold, w.store(), s);
      break;
    case glow:
      if (glowing == 1) {
        w.effects().create(EffectKind::ring, x, y, EffectSize::small, colours::orange, true, w.random());
        alarm[glow] = kGlowFrames;
      }
      break;
    default:
      break;
  }
}

// --- gate upgrade ----------------------------------------------------------------------------

gateupgradebtn::gateupgradebtn(World& w) : Object(w, "gateupgradebtn") {
  set_picture("gateupgradebtnspr");
  depth = stage1::depth::kSideButton;
}

void gateupgradebtn::on_release() {
  World& w = world();
  if (dialog_open(w)) return;
  GameState& s = game_state(w);
  if (!screen_held(s)) alarm[ask] = 1;
  s.unsaved.yesnofunction = kGateUpgradeCode;
}

void gateupgradebtn::on_alarm(int index) {
  World& w = world();
  GameState& s = game_state(w);
  if (index == ask) {
    ask_yesno(w, kGateUpgradeCode);
  } else if (index == upgrade) {
    lifebox* g = gate(w);
    const double level = s.mainlifeupgrade;
    // The price uses the level before the raise. At level 3 with a maximum of 12, 300 gold is
    // paid, life and maximum both become 13 and the level 4, so a later repair costs 40.
    if (g != nullptr && pay(s.gold, gate_upgrade_price(level))) {
      // A full repair comes with it; the new maximum is the repaired gate plus one.
      s.mainlife = g->max_mainlife;
      s.mainlifeupgrade = level + 1;
      s.mainlife += 1;
      g->max_mainlife = s.mainlife;
    } else {
      show_ginfo_short(w, kNotEnoughGold);
    }
    save(savers::kGateUpgrade, w.store(), s);
  }
}

}  // namespace fg
