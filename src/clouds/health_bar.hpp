// The small health bar that the field objects with hit points draw over themselves (tombs,
// splits, the offensive core, totems, orbs) and that the Blood Demon's companions draw of their
// boss: a backing at (x - 2, y - 39) and over it a fill from (x - 12, y - 42), 20 units wide at
// full HP and 6 high.
#pragma once

#include "platform/canvas.hpp"
#include "platform/catalog.hpp"

namespace fg {

class HealthBar {
 public:
  static constexpr double kWidth = 20;
  static constexpr double kHeight = 6;
  // Looks the two pictures up once.
  void load(const Catalog& catalog);
  // Nothing with no HP to measure it by (`max_hp` 0 or below, or not a number); a bar at 0 HP
  // or below shows its backing only.
  void draw(Canvas& canvas, double x, double y, double hp, double max_hp) const;

 private:
  PictureId back_ = kNone;
  PictureId fill_ = kNone;
};

}  // namespace fg
