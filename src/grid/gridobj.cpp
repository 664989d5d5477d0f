// The grid cell: set-up, support effects, refresh, firing and taps.
#include "grid/gridobj.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/stage1_layout.hpp"
#include "frame/game.hpp"
#include "frame/messages.hpp"
#include "frame/object_finger.hpp"
#include "frame/savers.hpp"
#include "grid/grid_areas.hpp"
#include "grid/grid_catalog.hpp"
#include "grid/grid_layout.hpp"
#include "grid/grid_picker.hpp"
#include "grid/gridmovescreen.hpp"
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
  clouds_ = w.query_kind("enemy");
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
  Object* target = w.nearest(clouds_, x, y);
  if (target == nullptr) return;
  // Only the nearest cloud by position is measured, box to box; a gap equal to the range
  // does not fire.
  if (!(World::gap(*this, *target) < gridrange)) return;

  const int e = tower_element(code);
  alarm[fire] = towers::firing_timer(
      towers::firing_delay(code, area_bonus(e), s.unsaved.element_bonus(e).atkspeedup));
  image_xscale = image_yscale = towers::kPulseScale;
  alarm[pulse_end] = towers::kPulseFrames;
  if (!shot_look_.found_for(code)) shot_look_ = towerbullet::Look::of(w.catalog(), code);
  towerbullet& shot = w.create<towerbullet>(x, y, code, shot_look_);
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

// A release over the cell, unless it lands on the grid room's status bar or back button. In the
// grid room a tap chooses an empty cell or takes a tower back;
// a tap in another room, or one the grid room blocks (the picker's backdrop over the cell, the
// view being dragged), only shows the range of the tower the cell shows.
void gridobj::on_release() {
  World& w = world();
  if (under_room_controls()) return;
  GameState& s = game_state(w);
  for (const CellHintRow& hint : kCellHints) {
    if (hint.cell == number_ && s.newtutorial == hint.newtutorial) {
      move_pointer_in_view(w, hint.x, hint.y);
      show_finfo(w, std::string(hint.message));
    }
  }
  if (!grid_tap()) {
    show_range();
  } else if (s.grid(number_) == 0) {
    choose();
  } else {
    take_back();
  }
}

bool gridobj::under_room_controls() const {
  const World& w = world();
  if (w.room_name() != "gridroom") return false;
  const double fx = w.finger_x(), fy = w.finger_y();
  if (fy - w.view().top >= grid_layout::kGridRoomBarTop) return true;
  const std::vector<Object*> backs = w.all(grid_layout::kGridRoomBack);
  return std::ranges::any_of(backs, [&](const Object* b) { return b->contains_point(fx, fy); });
}

bool gridobj::grid_tap() const {
  const World& w = world();
  return w.room_name() == "gridroom" && !w.would_overlap(*this, x, y, "gridtowerbackobj") &&
         !grid_view_dragged(w);
}

// The next placement goes here; the first choice opens the picker, later ones only move it.
void gridobj::choose() {
  World& w = world();
  Unsaved& u = game_state(w).unsaved;
  w.destroy_all("gridglowobj");
  w.create<gridglowobj>(x, y);
  u.gridno = number_;
  if (u.menuopen == 0) {
    u.menuopen = 1;
    w.create<gridelementopenobj>(0, 0);
  }
}

// At once and without asking; the picker, its target and the marker stay as they are. A value
// that is no tower type code (only a damaged save holds one) is cleared the same way, with no
// copy to give back and no space to free.
void gridobj::take_back() {
  World& w = world();
  GameState& s = game_state(w);
  const double value = s.grid(number_);
  const int code = towers::cell_code(value);
  if (code != 0) s.tower(code).p += 1;
  s.spaceuse -= towers::cell_tier(value);
  s.grid(number_) = 0;
  grid = 0;
  alarm[refresh] = 1;
  save(savers::gridobj(number_), w.store(), s);
}

// The frame, not the value, decides: in the grid room it catches up one frame after a change.
// Outside the grid room the band along the bottom of the view belongs to the battle's bar and
// its buttons, which cover the front row between rounds and the spells during one.
void gridobj::show_range() {
  World& w = world();
  if (image_index == 0) return;
  if (w.room_name() != "gridroom" && w.finger_y() - w.view().top >= stage1::kBottomBar.y) return;
  w.destroy_all("circletowerobj");
  circletowerobj& circle = w.create<circletowerobj>(x, y);
  circle.image_xscale = circle.image_yscale = rangecircle;
}

// The pad, and over it the tower of the cell's tier in its element's colour.
void gridobj::on_draw(Canvas& canvas) {
  if (pad_picture_ != kNone) canvas.picture(pad_picture_, 0, x, y, 1, 1, 0, colours::white, 1);
  // The frame, like a blocked tap, follows the value at the refresh.
  if (image_index > 0 && tower_picture_ != kNone) {
    canvas.picture(tower_picture_, static_cast<int>(image_index) - 1, x, y, image_xscale, image_yscale, 0,
                   image_blend, image_alpha);
  }
}

}  // namespace fg
