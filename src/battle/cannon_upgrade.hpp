// The cannon upgrade panel: the LEAF button `button_on1` that opens and closes it, its backdrop,
// the four stat buttons, the JELLY switch, the upgrade button with its timed roll and the jelly
// warning backdrop. The panel's texts are the HUD's.
#pragma once

#include <array>
#include <string_view>

#include "battle/cannon_upgrade_stats.hpp"
#include "frame/timed_action.hpp"
#include "platform/object.hpp"

namespace fg {

class GameState;
class Random;
struct PanelRow;

// Where the panel's objects stand, each picture hanging from its top left corner.
inline constexpr double kPanelX = 0, kPanelY = 383;
inline constexpr std::array<double, 4> kStatButtonX{6, 70, 134, 198};  // in the order of kCannonStats
inline constexpr double kStatButtonY = 385;
inline constexpr double kJellySwitchX = 615, kJellySwitchY = 385;
inline constexpr double kUpgradeButtonX = 680, kUpgradeButtonY = 385;
inline constexpr double kJellyWarningX = 380, kJellyWarningY = 295;
// The LEAF button on the bottom bar, left of the LEAF count; its centre.
inline constexpr double kLeafButtonX = 335, kLeafButtonY = 456;

inline constexpr const char* kMaxLevelText = "MAX Level Attained!";

// A panel button or switch that exists and is shown (shown means selected, on or open).
bool shown(const World& world, std::string_view kind);
// The stat whose button is shown, or null.
const CannonStat* selected_cannon_stat(const World& world);
bool cannon_panel_open(const World& world);

// The panel's row: opened by `button_on1`, closed by a release above y 350 and by the back key
// once the upgrade tutorial is over.
extern const PanelRow kCannonPanel;

// The LEAF button: shown while the panel is open.
class button_on1 final : public Object {
 public:
  explicit button_on1(World& w);
  void on_release() override;
};

// The closed LEAF button's face, drawn where the button stands (the button itself shows only
// while the panel is open, and moves with the layouts).
class button_on1_face final : public Object {
 public:
  explicit button_on1_face(World& w);
  void on_draw(Canvas& canvas) override;
};

// The backdrop; it also draws the faces of the buttons that stand on it, since a button's own
// picture only shows while it is selected.
class upgrade1 final : public Object {
 public:
  explicit upgrade1(World& w);
  void on_draw(Canvas& canvas) override;
};

// What the four stat buttons share: a tap selects the stat or, on the selected one, clears the
// selection and turns the JELLY switch off.
class CannonStatButton : public Object {
 public:
  CannonStatButton(World& w, const CannonStat& stat);
  void on_release() override;
  const CannonStat& stat() const { return stat_; }

 private:
  const CannonStat& stat_;
};

class damage1 final : public CannonStatButton {
 public:
  explicit damage1(World& w) : CannonStatButton(w, kCannonStats[0]) {}
};
class bspeed1 final : public CannonStatButton {
 public:
  explicit bspeed1(World& w) : CannonStatButton(w, kCannonStats[1]) {}
};
class frate1 final : public CannonStatButton {
 public:
  explicit frate1(World& w) : CannonStatButton(w, kCannonStats[2]) {}
};
class crirate1 final : public CannonStatButton {
 public:
  explicit crirate1(World& w) : CannonStatButton(w, kCannonStats[3]) {}
};

// The JELLY switch: on (shown) protects the stat from losing levels at the next roll.
class jelly1 final : public Object {
 public:
  explicit jelly1(World& w);
  void on_release() override;
};

// The upgrade button: its tap pays the LEAF and starts the timed upgrade; shown while it runs.
// It keeps the four LEAF prices, worked out from the stats when it is made and again after each
// roll.
class upgradebtn final : public TimedActionButton {
 public:
  explicit upgradebtn(World& w);
  void on_create() override;
  void on_release() override;

  // `damageneed`, `bspeedneed`, `frateneed`, `crirateneed`, in the order of kCannonStats.
  double need(const CannonStat& stat) const;

 private:
  void work_out_prices();
  void roll() override;
  std::array<double, kCannonStats.size()> need_{};
};

// Behind the jelly warning, which the HUD writes while the panel is open.
class jellytxtbg1 final : public Object {
 public:
  explicit jellytxtbg1(World& w);
};

// The failed roll's loss of levels, drawing from the game's random source as it goes: a 1 in 3
// chance that it starts, then one level from the first level of `drop_from` on, one more from
// the second on a further 1 in 3, one more from the third on a further 1 in 3.
void drop_levels(const CannonStat& stat, double& value, Random& random);

}  // namespace fg
