// The grid cell: set-up, support effects, refresh, firing and the battle's tap.
#include "grid/gridobj.hpp"

#include "battle/stage1_layout.hpp"
#include "frame/game.hpp"
#include "grid/grid_areas.hpp"
#include "grid/grid_catalog.hpp"
#include "grid/tower_tables.hpp"
#include "grid/towerbullet.hpp"
#include "platform/numbers.hpp"
#include "platform/world.hpp"

namespace fg {

gridobj::gridobj(World& w, int number) : Object(w, member("gridobj", number)), number_(number) {
  set_picture("gridobjspr");
  tower_picture_ = w.catalog().picture("gridtowerspr");
  pad_picture_ = w.catalog().picture("gridpadspr");
  depth = grid_depths::kCell;
  on_overlap(towers::kSpeedAreaFamily, &gridobj::in_speed_area);
}

void gridobj::on_create() {
  World& w = world();
  GameState& s = game_state(w);
  const double value = s.grid(number_);
  const int code = towers::cell_code(value);
  // 1. The support effect, on the values the controller has just reset.
  if (code != 0) apply_support(s, code);
  // 2, 3. A still picture and no area bonus yet.
  image_speed = 0;
  atkspeedup.fill(0);
  // 4 .. 7. Tier, range, circle scale, frame and tint.
  const towers::TierRow& row = towers::tier_row(value);
  gridrange = row.gridrange;
  rangecircle = row.rangecircle;
  show_value(value);
  // 8. Only the battle room's cells fire, and only with a tower.
  if (w.room_name() == "stage1" && code != 0) alarm[fire] = 1;
}

void gridobj::apply_support(GameState& s, int code) {
  const int e = tower_element(code);
  ElementBonus& bonus = s.unsaved.element_bonus(e);
  const double level = s.tower(code).lv;
  switch (towers::kTierRows[static_cast<std::size_t>(tower_tier(code))].support) {
    case towers::Support::speed_area:
      world().create<circlespeedupobj>(x, y, e);
      bonus.atkspeeduplv = level * towers::kSpeedAreaPerLevel;
      break;
    case towers::Support::damage_bonus: bonus.atkup += level * towers::kDamageBonusPerLevel; break;
    case towers::Support::speed_bonus: bonus.atkspeedup += level * towers::kSpeedBonusPerLevel; break;
    case towers::Support::aura: world().create<circleauraobj>(x, y, e); break;
    case towers::Support::none: break;
  }
}

void gridobj::show_value(double value) {
  grid = towers::cell_tier(value);
  image_index = grid;
  image_blend = towers::cell_tint(value);
}

void gridobj::on_alarm(int index) {
  switch (index) {
    case refresh: show_value(game_state(world()).grid(number_)); break;
    case fire: fire_check(); break;
    case pulse_end: image_xscale = image_yscale = 1; break;
    default: break;
  }
}

void gridobj::fire_check() {
  World& w = world();
  const GameState& s = game_state(w);
  alarm[fire] = 1;
  const int code = towers::cell_code(s.grid(number_));
  if (code == 0) return;
  Object* target = w.nearest("enemy", x, y);
  if (target == nullptr) return;
  // Only the nearest cloud by position is measured, box to box; a gap equal to the range
  // does not fire.
  if (!(World::gap(*this, *target) < gridrange)) return;

  const int e = tower_element(code);
  alarm[fire] = towers::firing_timer(
      towers::firing_delay(code, area_bonus(e), s.unsaved.element_bonus(e).atkspeedup));
  image_xscale = image_yscale = towers::kPulseScale;
  alarm[pulse_end] = towers::kPulseFrames;
  towerbullet& shot = w.create<towerbullet>(x, y, code);
  shot.set_speed(towers::kShotSpeed);
  const towers::Point aim = towers::lead_point({x, y}, {target->x, target->y}, target->path_speed,
                                               target->direction());
  shot.set_direction(point_direction(x, y, aim.x, aim.y));
}

void gridobj::in_speed_area(Object& area) {
  const auto* speed_area = dynamic_cast<const circlespeedupobj*>(&area);
  if (speed_area == nullptr) return;
  const int e = speed_area->element();
  atkspeedup.at(static_cast<std::size_t>(e - 1)) = game_state(world()).unsaved.element_bonus(e).atkspeeduplv;
}

// Outside the grid room a tap on a cell that shows a tower shows its range circle; the grid
// room's own taps (choosing a cell, taking a tower back) come with the tower picker. The band
// along the bottom of the view belongs to the battle's bar and its buttons, which cover the
// front row between rounds and the spells during one.
void gridobj::on_release() {
  World& w = world();
  if (w.room_name() == "gridroom" || image_index == 0) return;
  if (w.finger_y() - w.view().top >= stage1::kBottomBar.y) return;
  w.destroy_all("circletowerobj");
  circletowerobj& circle = w.create<circletowerobj>(x, y);
  circle.image_xscale = circle.image_yscale = rangecircle;
}

// The pad, and over it the tower of the cell's tier in its element's colour.
void gridobj::on_draw(Canvas& canvas) {
  if (pad_picture_ != kNone) canvas.picture(pad_picture_, 0, x, y, 1, 1, 0, colours::white, 1);
  if (grid > 0 && tower_picture_ != kNone) {
    canvas.picture(tower_picture_, static_cast<int>(grid) - 1, x, y, image_xscale, image_yscale, 0,
                   image_blend, image_alpha);
  }
}

}  // namespace fg
