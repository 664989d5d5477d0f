// The tower panel's action button.
#include "towers/upgradenowbtnobj.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "farm/farm_layout.hpp"
#include "farm/farmcontrol.hpp"
#include "farm/tower_panel.hpp"
#include "frame/checked_values.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/messages.hpp"
#include "frame/modal_guard.hpp"
#include "frame/savers.hpp"
#include "frame/yesno_table.hpp"
#include "platform/world.hpp"
#include "towers/tower_growth.hpp"

namespace fg {

namespace {

// The open tabs the button serves, 1 level-up, 2 evolve, 3 smash; its face is the tab's frame.
inline constexpr int kLevelUpTab = 1, kEvolveTab = 2, kSmashTab = 3;
inline constexpr std::array<std::string_view, 3> kFaceWords{"LEVEL UP", "EVOLVE", "SMASH"};

// Over the status bar, under the farm's texts.
inline constexpr double kButtonDepth = -250;
// The face's word stands at the middle of the picture, which hangs below the button's place.
inline constexpr double kWordDrop = 13;

// The open tab when the button serves it, else none.
std::optional<int> served_tab(double currenttoweroption) {
  return whole_in(currenttoweroption, kLevelUpTab, kSmashTab);
}

void show_if_any(World& world, const std::string& message) {
  if (!message.empty()) show_finfo(world, message);
}

// What ends every release and every smash: the panel rebuilds from the new values in the next
// frame, and the store takes them at once.
void refresh_and_save(World& world) {
  request_farm_refresh(world, farmcontrol::tower_texts);
  request_farm_refresh(world, farmcontrol::material_texts);
  world.each("towerevolvebtnobj", [](Object& o) { o.alarm[towerevolvebtnobj::icons] = 1; });
  request_farm_refresh(world, farmcontrol::smash_preview);
  save(savers::kUpgradenowbtnobj, world.store(), game_state(world));
}

}  // namespace

upgradenowbtnobj::upgradenowbtnobj(World& w) : Object(w, "upgradenowbtnobj") {
  set_picture("upgradenowbtnobj");
  depth = kButtonDepth;
}

void upgradenowbtnobj::on_create() {
  image_speed = 0;
  follow_tab();
}

// The face is set in the step, after the taps, so that a tab chosen in this frame finds the
// button shown when the farm controller's material texts are rebuilt in the next one.
void upgradenowbtnobj::on_step() { follow_tab(); }

void upgradenowbtnobj::follow_tab() {
  const std::optional<int> tab = served_tab(game_state(world()).unsaved.currenttoweroption);
  visible = tab.has_value();
  if (tab) image_index = *tab - 1;
}

// Hidden or shown, every release ends with the refresh requests and both saves.
void upgradenowbtnobj::on_release() {
  World& w = world();
  GameState& s = game_state(w);
  request_farm_refresh(w, farmcontrol::material_texts);
  const double towertype = s.unsaved.towertype;
  switch (served_tab(s.unsaved.currenttoweroption).value_or(0)) {
    case kLevelUpTab: show_if_any(w, towers::level_up(s, towertype)); break;
    case kEvolveTab: show_if_any(w, towers::evolve(s, towertype)); break;
    case kSmashTab:
      // The smash itself waits for the Yes, which tests the copies and the gold.
      if (!dialog_open(w)) ask_yesno(w, kDestroyQuestionCode);
      break;
    default: break;
  }
  refresh_and_save(w);
  save(savers::kWallet, w.store(), s);
}

void upgradenowbtnobj::on_alarm(int index) {
  if (index != smash_pending) return;
  World& w = world();
  GameState& s = game_state(w);
  // The kind selected now: a change of kind while the question was open closed it unanswered.
  towers::SmashYield yield = towers::smash(s, w.random(), s.unsaved.towertype);
  if (yield.smashed) {
    currentore = yield.ore;
    currentspirit = yield.spirit;
    currentcrystal = yield.crystal;
  }
  show_if_any(w, yield.message);
  refresh_and_save(w);
}

void upgradenowbtnobj::on_draw(Canvas& canvas) {
  draw_self(canvas);
  const auto frame = static_cast<std::size_t>(image_index);
  if (frame >= kFaceWords.size()) return;
  TextStyle st;
  st.font = world().catalog().font(farm_layout::kLargeFont);
  st.colour = colours::white;
  st.halign = HAlign::center;
  st.valign = VAlign::middle;
  canvas.text(x, y + kWordDrop, kFaceWords[frame], st);
}

}  // namespace fg
