// The battle room for the round's tests: the real room entered on a day of the test's choosing,
// a tap on the start button, and a clear brought on at once.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "battle/enemycreator1.hpp"
#include "battle/player.hpp"
#include "battle/startbtnobj.hpp"
#include "battle_room.hpp"

namespace fg::testing {

// An object of a kind the room does not hold yet (a panel's part, a tutorial overlay, a boss's
// leftover), with no behaviour.
class RoomStandIn final : public Object {
 public:
  RoomStandIn(World& w, std::string kind) : Object(w, KindName(std::move(kind))) {}
};

class RoundRoom : public BattleRoom {
 protected:
  // Enters the battle room on `day` with `latest` unlocked. The energy is the energy timer's,
  // which the room does not load.
  void enter_day(double day, double latest, double energy = 10) {
    put("level", day);
    put("latestlevel", latest);
    enter();
    state.playerenergy = energy;
  }
  // Enters the battle room for a vortex run.
  void enter_vortex(double dungeon, double level) {
    put("duntype", dungeon);
    put("dunlevel", level);
    enter();
  }
  Object& make(std::string kind, double x = 0, double y = 0) {
    return t->create<RoomStandIn>(x, y, std::move(kind));
  }

  startbtnobj& start_button() { return *t->first_as<startbtnobj>("startbtnobj"); }
  enemycreator1* controller() { return t->first_as<enemycreator1>("enemycreator1"); }

  // A tap at the start button's place between rounds (press, then release in the next frame).
  void tap_start() { t.tap(kStartButtonX, kStartButtonY); }

  // Spawning spent and the field empty: the next check clears the day (in this frame's timers).
  void clear_now() {
    enemycreator1* c = controller();
    ASSERT_NE(c, nullptr);
    t->each("enemy", [](Object& o) { o.destroy(); });
    c->countcheck = 1;
    c->alarm[enemycreator1::clear_check] = 1;
    t.steps(1);
    ASSERT_EQ(controller(), nullptr);
  }
  // Starts a round and taps at each of `view_points` (places in the view) with the view at its
  // top and scrolled 200 down: none fires a cannon shot. The cannon, for what follows.
  const player& tap_round_buttons(std::span<const PathPoint> view_points) {
    tap_start();
    t.steps(3);  // the start button's volley reset
    const player& cannon = *t->first_as<player>("player");
    EXPECT_EQ(cannon.bulletcount, 0);
    for (const double top : {0.0, 200.0}) {
      SCOPED_TRACE(top);
      t->view().top = top;
      t.steps(1);
      for (const PathPoint& p : view_points) {
        SCOPED_TRACE(::testing::Message() << "at " << p.x << ", " << p.y);
        t.tap(p.x, p.y);
        EXPECT_EQ(cannon.bulletcount, 0);
      }
    }
    return cannon;
  }
  // A round started and cleared.
  void play_round() {
    tap_start();
    clear_now();
  }
};

}  // namespace fg::testing
