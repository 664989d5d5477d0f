// The spin room's three prize wheels, their choice buttons and the spin button: how a wheel
// turns, where it stops and what each sector pays.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "frame/game_state.hpp"
#include "platform/object.hpp"

namespace fg {

class Catalog;

inline constexpr int kSectors = 8;
inline constexpr double kSectorDegrees = 45;

// What one sector pays: an amount of one wallet value.
struct SectorPrize {
  double GameState::*value;
  double amount;
  double rare_roll;  // 0: pays at once; n: pays only when a whole number drawn from 0..n is 0
};

// A wallet value's name in the prize message and on the wheel.
struct PrizeName {
  double GameState::*value;
  std::string_view ending;  // "You gain 400" + " gold."
  std::string_view short_name;
};

enum class Wheel { gold = 0, clover = 1, chest = 2 };
inline constexpr int kWheels = 3;

struct WheelRow {
  std::string_view kind;         // the wheel
  std::string_view choice_kind;  // its choice button
  std::string_view word;         // on its choice button
  std::array<SectorPrize, kSectors> prizes;
};

const WheelRow& wheel_row(Wheel wheel);
const PrizeName& prize_name(double GameState::*value);
// "You gain 400 gold."
std::string prize_message(const SectorPrize& prize);

// The degrees a spin of `luck` frames turns: luck / 60 rounded a frame while more than 60
// frames are left, then one degree a frame.
double spin_turn(int luck);
// A stopped wheel's angle brought into 0 .. 360 and moved off a border: a whole number from
// 1 to 359 strictly inside one sector.
double settle_angle(double angle);
constexpr int sector_of(double settled_angle) { return static_cast<int>(settled_angle / kSectorDegrees); }

inline constexpr double kWheelX = 218, kWheelY = 222;  // where the wheels stand once made
inline constexpr double kWheelMadeX = 213;             // where the room's set-up makes them
inline constexpr double kWheelRadius = 165;

// Draws a wheel turned counter-clockwise by `angle`: sector s lies under the pointer at the
// top exactly while the angle is inside sector s.
// Small wheels go without their prize words.
void draw_wheel(Canvas& canvas, const Catalog& catalog, const WheelRow& row, double x, double y,
                double radius, double angle, bool labels = true);
// The pointer over a wheel's top.
void draw_wheel_pointer(Canvas& canvas, double x, double y, double radius);

// A prize wheel: `coinwheelobj`, `cloverwheelobj` or `chestwheelobj`. Its angle is
// `image_angle`; it is shown while it is the chosen wheel.
class prizewheel final : public Object {
 public:
  prizewheel(World& w, Wheel wheel);
  void on_create() override;
  void on_draw(Canvas& canvas) override;
  Wheel wheel() const { return wheel_; }

 private:
  Wheel wheel_;
};

// A wheel's choice button: shown while its wheel is the chosen one.
class wheelchoicebtn final : public Object {
 public:
  wheelchoicebtn(World& w, Wheel wheel);
  void on_create() override;
  void on_release() override;

 private:
  Wheel wheel_;
};

class spinbtnobj final : public Object {
 public:
  explicit spinbtnobj(World& w);
  void on_release() override;
  void on_step() override;

  int luck = 0;          // frames of turning left
  int reward = 0;        // 1 while the wheel turns or waits for its judgement
  int alphacontrol = 1;  // the pulse: 1 falling, 0 rising

 private:
  void pulse();
  void judge(prizewheel& wheel);
};

// The wheel that turns and pays: the first shown in the order gold, clover, chest.
prizewheel* turning_wheel(World& world);

void add_wheel_catalog(Catalog& catalog);

}  // namespace fg
