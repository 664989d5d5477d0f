// A small room with the battle HUD and the LEAF button, for the HUD's and the cannon upgrade
// panel's tests; other kinds the two read are put in by the tests as stand-ins.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/cannon_upgrade.hpp"
#include "battle/cursor.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "game/game.hpp"
#include "platform/headless/recording_canvas.hpp"
#include "platform/world.hpp"
#include "support/test_world.hpp"

namespace fg::testing {

// An object of a kind that the HUD or the panel only looks at (the wave controller
// `enemycreator1`, a dialog, a panel button of another screen), shown or hidden.
class StandIn final : public Object {
 public:
  StandIn(World& w, std::string kind, bool shown) : Object(w, std::move(kind)) { visible = shown; }
};

class HudRoom : public ::testing::Test {
 protected:
  HudRoom() {
    register_game(t.world(), state);
    RoomDef room;
    room.name = "hudroom";
    room.place<cursor>(0, 0);
    room.place<button_on1>(kLeafButtonX, kLeafButtonY);
    t->add_room(room);
    t->start("hudroom");
    // Past the battle tutorials that hold the LEAF button.
    state.tutorialintro = 9;
    state.tutorialupgrade = 5;
  }

  Object& stand_in(std::string_view kind, bool shown = true, double x = 0, double y = 0) {
    return t->create<StandIn>(x, y, std::string(kind), shown);
  }
  // Taps the middle of the first object of a kind (hidden objects take taps too).
  void tap_kind(std::string_view kind) {
    const Object* o = t->first(kind);
    ASSERT_NE(o, nullptr) << kind;
    const Box b = o->bbox();
    t.tap((b.left + b.right) / 2 - t->view().left, (b.top + b.bottom) / 2 - t->view().top);
  }
  void open_panel() {
    tap_kind("button_on1");
    ASSERT_TRUE(t->exists("upgrade1"));
  }
  // Opens the panel with a stat selected (a tap on the selected stat would clear it).
  void select(std::string_view stat_button) {
    if (!t->exists("upgrade1")) open_panel();
    if (!t->first(stat_button)->visible) tap_kind(stat_button);
    ASSERT_TRUE(t->first(stat_button)->visible);
  }
  std::vector<DrawnText> drawn() {
    RecordingCanvas canvas;
    t->draw(canvas);
    return canvas.texts();
  }
  // The texts drawn at a place, in drawing order.
  std::vector<DrawnText> drawn_at(double x, double y) {
    std::vector<DrawnText> out;
    for (const DrawnText& d : drawn()) {
      if (d.x == x && d.y == y) out.push_back(d);
    }
    return out;
  }
  std::string text_at(double x, double y) {
    const auto at = drawn_at(x, y);
    return at.empty() ? std::string("(none)") : at.back().text;
  }
  FontId font(std::string_view name) { return t.catalog.font(name); }

  GameState state;
  TestWorld t;
};

}  // namespace fg::testing
