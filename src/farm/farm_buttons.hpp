// The farm hub's buttons: the ways to the grid room, the vortex room and the wiki (each through
// the fade-out), the element chart and the Fusion Facility's opener; the farm's back button,
// which closes the open farm panel or else returns to the main page; and the grid room's back
// button to the farm. The farm's panels are rows of the panel table holding `menuopen`.
#pragma once

#include <string>

#include <string_view>

#include "frame/panels.hpp"
#include "platform/object.hpp"

namespace fg {

class GameState;

// A farm button that leaves for a room through the fade-out.
struct FarmRoomRow {
  const char* kind;
  std::string_view room;
  // A refusal the button shows instead of leaving, whatever `menuopen` is; null: none.
  const char* (*refusal)(const GameState&) = nullptr;
};
extern const FarmRoomRow kGridEnterRow;
extern const FarmRoomRow kVortexEnterRow;
extern const FarmRoomRow kWikiFarmRow;

class FarmRoomButton : public Object {
 public:
  enum Alarm : int { leave = 0 };
  FarmRoomButton(World& w, const FarmRoomRow& row);
  void on_release() override;
  void on_alarm(int index) override;

 private:
  const FarmRoomRow& row_;
};

class gridenterbtn final : public FarmRoomButton {
 public:
  explicit gridenterbtn(World& w) : FarmRoomButton(w, kGridEnterRow) {}
};
class vortexenterbtn final : public FarmRoomButton {
 public:
  explicit vortexenterbtn(World& w) : FarmRoomButton(w, kVortexEnterRow) {}
};
class wikifarmbtnobj final : public FarmRoomButton {
 public:
  explicit wikifarmbtnobj(World& w) : FarmRoomButton(w, kWikiFarmRow) {}
};

// The element chart: a picture over the farm until the back button closes it. It draws the
// element advantage table: a tower's damage factor by its element (rows) against the cloud's
// element (columns, none first).
class elementcorrelationobj final : public Object {
 public:
  explicit elementcorrelationobj(World& w);
  void on_draw(Canvas& canvas) override;

  // Where the chart writes its words, in room units: the title, the corner's two headings, the
  // cloud elements across, the tower elements down and the factors between.
  static constexpr double kTitleY = 62;
  static constexpr double kHeaderY = 118, kFirstRowY = 154, kRowStep = 34;
  static constexpr double kLabelX = 160, kFirstColumnX = 250, kColumnStep = 72;
  static constexpr double column_x(int cloud_element) { return kFirstColumnX + kColumnStep * cloud_element; }
  static constexpr double row_y(int tower_element) { return kFirstRowY + kRowStep * (tower_element - 1); }
  // A factor as the chart writes it: "x1.5", "x1", "x0.8".
  static std::string factor_text(double factor);
};

// The farm's panels: the element chart and the Fusion Facility (whose backdrop, buttons, icons
// and slots are the crystals' own).
extern const PanelRow kElementChartPanel;
extern const PanelRow kFusionFacilityPanel;

// A farm panel opener: opens its panel while `menuopen` is 0 and no dialog is open.
bool farm_panel_may_open(World& world, const PanelRow& panel);

class elementcorrelationbtnobj final : public Object {
 public:
  explicit elementcorrelationbtnobj(World& w);
  void on_release() override;
};

class crystalbtnobj final : public Object {
 public:
  explicit crystalbtnobj(World& w);
  void on_release() override;
};

// The farm's back button: stands 70 lower while a panel is open.
class farmbackobj final : public Object {
 public:
  static constexpr double kOpenDrop = 70;
  explicit farmbackobj(World& w);
  void on_create() override;
  void on_step() override;
  void on_release() override;
  void on_back_key() override;
  double starty = 0;
};
// What the farm's back button and the back key do in the farm.
void farm_back(World& world);

// The grid room's back button: 400 below the view's top, to the farm at once.
class gridback_obj final : public Object {
 public:
  static constexpr double kViewOffset = 400;
  explicit gridback_obj(World& w);
  void on_step() override;
  void on_release() override;
  void on_back_key() override;
};
void grid_back(World& world);

}  // namespace fg
