// The crystal slots `crystal1obj` .. `crystal15obj` (one class with its kind number), which the
// Fusion Facility and the tower panel's crystal tab lay out at the same places: a tap selects
// the kind for fusion when the facility level allows it and, while the tower panel is open,
// equips it on the selected tower kind or takes it off; every tap saves the fifteen stocks and
// the sixty equipped crystals. Also the equipped marker `equipedobj` and the crystal tab's
// picture of the fifteen crystals `crystalicononlyobj`.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "frame/game_state.hpp"
#include "platform/object.hpp"

namespace fg {

class World;

namespace crystals {

// The fifteen slots answer to this family, so they go and come back together.
inline constexpr std::string_view kSlotFamily = "crystal_slots";
// The slots' kind names, in kind order.
inline constexpr std::array<std::string_view, kCrystalKinds> kSlotKinds{
    "crystal1obj",  "crystal2obj",  "crystal3obj",  "crystal4obj",  "crystal5obj",
    "crystal6obj",  "crystal7obj",  "crystal8obj",  "crystal9obj",  "crystal10obj",
    "crystal11obj", "crystal12obj", "crystal13obj", "crystal14obj", "crystal15obj"};

// The farm's texts over everything; then the markers, the slots' covers and the crystal
// pictures, all over the farm's status bar, which the third row of slots reaches into.
inline constexpr double kArtDepth = -215;
inline constexpr double kSlotDepth = -220;
inline constexpr double kMarkerDepth = -225;

// What a tap did to the selected tower kind.
enum class SlotOutcome { nothing, equipped, taken_off };

// Steps of a tap on slot `kind` with tower kind `code` (1..60) selected on the open tower panel:
// a kind carried by the tower kind blocks the equip; the kind itself is taken off (and not put
// back by the same tap); otherwise one crystal from the stock is equipped. Moves no marker.
SlotOutcome equip_or_take_off(GameState& state, int code, int kind);

}  // namespace crystals

class crystalobj final : public Object {
 public:
  enum Alarm : int { marker = 0, lock = 1 };
  static constexpr double kMarkerFrames = 3;
  crystalobj(World& w, int kind);
  int kind_number() const { return kind_; }
  void on_create() override;
  void on_alarm(int index) override;
  void on_release() override;

 private:
  void lock_test();
  int kind_;
};

// Marks the slot of the kind the selected tower kind carries; only the crystal tab keeps it.
class equipedobj final : public Object {
 public:
  explicit equipedobj(World& w);
  void on_step() override;
};

// The crystal tab's picture of the fifteen crystals, under the slots.
class crystalicononlyobj final : public Object {
 public:
  explicit crystalicononlyobj(World& w);
  void on_draw(Canvas& canvas) override;
};

// Draws the fifteen crystals, each in its family's tint, at the slot places.
void draw_crystal_art(World& world, Canvas& canvas);

}  // namespace fg
