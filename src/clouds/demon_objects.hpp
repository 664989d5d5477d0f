// The Blood Demon's companions Dracula and Lucifer, the demon sparks of the demonic link, and the
// aim points `follow1obj` .. `follow4obj` that the companions, the sparks and the God of Cloud
// with its orbs move towards. A link breaks when the three actors (the boss and its two
// companions) are hit three times each in the order they cast; the windows say which hits count.
#pragma once

#include <array>
#include <string_view>

#include "clouds/health_bar.hpp"
#include "platform/object.hpp"

namespace fg {

class enemy;

// A cannon hit on an actor whose window is `window`: inside it (the boss's super armour above
// the window and at most 3 above) it takes one point, and the last point breaks the link with
// its message, a white ring at `at` and every spark gone; outside it the armour climbs back
// while below its full value.
void count_link_hit(enemy& boss, double window, const Object& at);

// A demon spark at (x, y), and every spark then takes `colour` as its caster's colour.
void cast_demon_spark(World& world, double x, double y, Colour colour);

struct CompanionRow {
  std::string_view kind;
  double x, y;              // where it jumps when made
  std::string_view picture;
  std::string_view aim;     // the aim point it moves towards, and removes when it goes
  Colour spark;
  double enemy::*window;    // its window among the boss's
};

// What Dracula and Lucifer share: they drift towards their aim point at 0.2 a frame, cast their
// spark on timer 0, take cannon hits for their boss and draw the boss's health bar.
class DemonCompanion : public Object {
 public:
  enum Alarm : int { cast = 0 };
  static constexpr double kSpeed = 0.2;
  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
  void on_draw(Canvas& canvas) override;
  void on_destroy() override;
  const CompanionRow& row() const { return row_; }

 protected:
  DemonCompanion(World& w, const CompanionRow& row);

 private:
  void shot(Object& bullet);
  const CompanionRow& row_;
  KindId aim_ = kNone;  // the aim point's kind, found once
  HealthBar bar_;
};

class draculaobj final : public DemonCompanion {
 public:
  explicit draculaobj(World& w);
};
class luciferobj final : public DemonCompanion {
 public:
  explicit luciferobj(World& w);
};

// A spark: white when cast, its caster's colour from the next frame; 1 a frame towards
// `follow3obj`.
class demonatkobj final : public Object {
 public:
  enum Alarm : int { colour = 0 };
  static constexpr double kSpeed = 1;
  explicit demonatkobj(World& w);
  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;

  Colour ccolor = colours::white;

 private:
  KindId aim_ = kNone;  // `follow3obj`, found once
};

struct AimRow {
  double period;         // frames between its jumps
  double x0, x_span;     // its area: x0 + a real in [0, x_span)
  double y0, y_span;     // y0 + a real in [0, y_span), below the view's top when tied to it
  bool tied_to_view;
  bool jumps_back;       // once wholly outside the room it jumps back to (back_x, back_y)
  double back_x, back_y;
};
inline constexpr std::array<AimRow, 4> kAimRows{{
    {.period = 100, .x0 = 50, .x_span = 300, .y0 = 200, .y_span = 150, .tied_to_view = true,
     .jumps_back = true, .back_x = 150, .back_y = 150},
    {.period = 100, .x0 = 400, .x_span = 300, .y0 = 200, .y_span = 150, .tied_to_view = true,
     .jumps_back = true, .back_x = 150, .back_y = 300},
    {.period = 100, .x0 = 50, .x_span = 700, .y0 = 200, .y_span = 200, .tied_to_view = true,
     .jumps_back = true, .back_x = 400, .back_y = 240},
    {.period = 150, .x0 = 100, .x_span = 400, .y0 = 100, .y_span = 300, .tied_to_view = false,
     .jumps_back = false, .back_x = 0, .back_y = 0},
}};

// An aim point: a target that jumps to a random spot of its area every period; it draws nothing.
class followobj final : public Object {
 public:
  enum Alarm : int { jump = 0 };
  followobj(World& w, int number);  // 1..4
  int number() const { return number_; }
  const AimRow& row() const;
  void on_create() override;
  void on_alarm(int index) override;
  void on_outside_room() override;

 private:
  int number_;
};

}  // namespace fg
