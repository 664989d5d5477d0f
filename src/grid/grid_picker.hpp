// The tower picker's frame in the grid room: the opener `gridelementopenobj`, which lays the
// picker out at the top of the view, and the backdrop `gridtowerbackobj`, which holds the view
// still and selects fire while the picker is open and closes the whole picker when an armed tap
// is released over it. The strip, the element tabs and the tower buttons are another folder's
// kinds: the opener makes them by name and the closing removes them by name.
#pragma once

#include <array>
#include <string_view>

#include "frame/game_state.hpp"
#include "platform/object.hpp"

namespace fg {

namespace picker_frame {

// The strip stands at the view's top-left corner; the tabs and the buttons at the picker's own
// places (picker/picker_layout.hpp), from the view's top-left corner at the opening.
inline constexpr double kStripX = 0, kStripY = 0;
// The spare counts, drawn centred under the buttons, from the view's top as it stands.
inline constexpr std::array<double, kTowerTiers> kCountX{60, 134, 209, 283, 357, 431, 505, 580, 654, 728};
inline constexpr double kCountY = 130;

// The picker's parts by kind or family, as the opener makes them after the backdrop.
inline constexpr std::string_view kStrip = "towericonshowobj";
inline constexpr std::string_view kTabs = "elementselectobj";
inline constexpr std::string_view kButtons = "towericonbtnobj";
// What a closing removes, in this order: the farm's tower panel backdrop (never made here, yet
// gone after a close), the marker of the chosen cell, the backdrop itself, then the parts.
inline constexpr std::array<std::string_view, 6> kClosingRemoves{
    "towerinfobj", "gridglowobj", "gridtowerbackobj", kStrip, kTabs, kButtons};

}  // namespace picker_frame

class gridelementopenobj final : public Object {
 public:
  explicit gridelementopenobj(World& w) : Object(w, "gridelementopenobj") {}
  void on_create() override;  // the whole opening; the opener then stays, inert
};

class gridtowerbackobj final : public Object {
 public:
  enum Alarm : int { arm = 0 };
  static constexpr double kArmFrames = 5;  // taps on it count from then on

  explicit gridtowerbackobj(World& w);
  void on_create() override;
  void on_alarm(int index) override;
  void on_release() override;
  void on_global_release() override;

  double canclick = 0;  // 1 once armed

 private:
  bool closing_ = false;  // an armed tap was released over it in this frame's input
};

// Whether the picker is open: a backdrop exists.
bool picker_open(const World& world);

}  // namespace fg
