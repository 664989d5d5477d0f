// The tower panel: its opener `towerinfobtnobj`, the backdrop `towerinfobj`, the four option
// tabs that choose `currenttoweroption` (level-up, evolve, smash, crystal) and the six material
// icons beside the material table. The action button, the picker and the crystal slots it lays
// out are made by name: their own folders build them.
#pragma once

#include "frame/panels.hpp"
#include "platform/object.hpp"

namespace fg {

// The panel as the back button closes it: every object the opener made, the crystal sub-view and
// the big tower picture. The opener makes the first part (the action button), then the backdrop,
// then the other parts in their order.
extern const PanelRow kTowerPanel;

// Removes the crystal slots, the crystal picture and every equipped marker.
void remove_crystal_subview(World& world);

// The farm's tower panel button: a press selects the fire tab, a release opens the panel.
class towerinfobtnobj final : public Object {
 public:
  explicit towerinfobtnobj(World& w);
  void on_press() override;
  void on_release() override;
};

class towerinfobj final : public Object {
 public:
  explicit towerinfobj(World& w);
  void on_draw(Canvas& canvas) override;  // the panel and the faces of the four tabs
};

// An option tab: its picture is its highlight, shown only while it is the selected tab; it takes
// taps shown or not, and it acts also while the yes/no dialog is open.
class OptionTab : public Object {
 public:
  OptionTab(World& w, const char* kind, int option);
  void on_create() override;
  void on_step() override;

 protected:
  // Selects this tab: `currenttoweroption` and the highlights.
  void select();

 private:
  int option_;
};

class towerupgradeslotobj final : public OptionTab {
 public:
  explicit towerupgradeslotobj(World& w) : OptionTab(w, "towerupgradeslotobj", 1) {}
  void on_release() override;
};

class towerevolvebtnobj final : public OptionTab {
 public:
  enum Alarm : int { icons = 0 };  // the evolve icon refresh
  explicit towerevolvebtnobj(World& w) : OptionTab(w, "towerevolvebtnobj", 2) {}
  void on_release() override;
  void on_alarm(int index) override;
};

class towersmashbtnobj final : public OptionTab {
 public:
  explicit towersmashbtnobj(World& w) : OptionTab(w, "towersmashbtnobj", 3) {}
  void on_release() override;
};

class towercrystalbtnobj final : public OptionTab {
 public:
  enum Alarm : int { lay_out = 0 };
  explicit towercrystalbtnobj(World& w) : OptionTab(w, "towercrystalbtnobj", 4) {}
  void on_press() override;
  void on_alarm(int index) override;
};

// A material icon: shown on the tabs of its row, some tinted every frame by the selected kind.
struct IconRow {
  const char* kind;
  const char* picture;
  unsigned tabs;  // bit n: shown while `currenttoweroption` is n; 0: left as it is
  Colour (*tint)(int code) = nullptr;  // every frame; null: set by a refresh
  bool still = false;                  // its picture does not animate
};

class MaterialIcon : public Object {
 public:
  MaterialIcon(World& w, const IconRow& row);
  void on_create() override;
  void on_step() override;

 private:
  const IconRow& row_;
};

extern const IconRow kOreIcon, kSpiritIcon, kSoulIcon, kCloverIcon, kSpiritSmashIcon, kSmashCrystalIcon;

class oreobj final : public MaterialIcon {
 public:
  explicit oreobj(World& w) : MaterialIcon(w, kOreIcon) {}
};
class spiritobj final : public MaterialIcon {
 public:
  explicit spiritobj(World& w) : MaterialIcon(w, kSpiritIcon) {}
};
class soulobj final : public MaterialIcon {
 public:
  explicit soulobj(World& w) : MaterialIcon(w, kSoulIcon) {}
};
class clovertowershowobj final : public MaterialIcon {
 public:
  explicit clovertowershowobj(World& w) : MaterialIcon(w, kCloverIcon) {}
};
// Shows a random element item every 60 frames; tinted by the smash tab.
class spiritobjsmash final : public MaterialIcon {
 public:
  enum Alarm : int { change = 0, tint = 1 };
  static constexpr double kChangeFrames = 60;
  explicit spiritobjsmash(World& w) : MaterialIcon(w, kSpiritSmashIcon) {}
  void on_create() override;
  void on_alarm(int index) override;
};
class smashcrystalobj final : public MaterialIcon {
 public:
  enum Alarm : int { tint = 0 };
  explicit smashcrystalobj(World& w) : MaterialIcon(w, kSmashCrystalIcon) {}
  void on_alarm(int index) override;
};

// The tints of the icons by tower type code.
Colour ore_tint(int code);
Colour clover_tint(int code);
Colour smash_tint(int code);

}  // namespace fg
