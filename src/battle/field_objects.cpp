// The road, the range circles and the element stones.
#include "battle/field_objects.hpp"

#include <algorithm>
#include <stdexcept>

#include "battle/battle_setup.hpp"
#include "clouds/cloud_path.hpp"
#include "battle/stage1_layout.hpp"
#include "frame/game.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

constexpr double kRoadWidth = 50;         // a cloud's width, give or take
constexpr double kRoadEdge = 5;           // the darker verge on each side
constexpr Colour kRoadColour = rgb(222, 200, 150);
constexpr Colour kVergeColour = rgb(120, 95, 60);
constexpr double kPadRadius = 24;         // the worn patch a sheep base stands on
constexpr Colour kPadColour = rgb(90, 70, 45);

const StoneRow& stone_row(std::string_view kind) {
  const auto it = std::ranges::find(kStoneRows, kind, &StoneRow::kind);
  if (it == kStoneRows.end()) throw std::logic_error("no stone row for this kind");
  return *it;
}

}  // namespace

battlefield::battlefield(World& w) : Object(w, "battlefield") { depth = stage1::depth::kRoad; }

void battlefield::on_draw(Canvas& canvas) {
  // The verge first, then the road over it; a disc at each corner rounds the bends.
  for (const auto& [colour, width] : {std::pair{kVergeColour, kRoadWidth + 2 * kRoadEdge},
                                      std::pair{kRoadColour, kRoadWidth}}) {
    for (std::size_t i = 0; i + 1 < kCloudPathPoints.size(); ++i) {
      const PathPoint a = kCloudPathPoints[i], b = kCloudPathPoints[i + 1];
      canvas.line(a.x, a.y, b.x, b.y, colour, 1, width);
      canvas.circle(b.x, b.y, width / 2, colour, 1, false);
    }
  }
  for (const PathPoint& p : stage1::kBasePlaces) {
    canvas.circle(p.x, p.y + 10, kPadRadius, kPadColour, 0.45, false);
  }
}

std::string circleobj::kind_name(int number) { return "circle" + std::to_string(number) + "obj"; }

circleobj::circleobj(World& w, int number)
    : Object(w, KindName(kind_name(number), "circleobj")), number_(number) {
  set_picture("circlespr");
  depth = stage1::depth::kRangeCircle;
  image_alpha = 0.6;
}

ElementStone::ElementStone(World& w, const StoneRow& row) : Object(w, std::string(row.kind)), row_(row) {
  set_picture("elementstonespr");
  depth = stage1::depth::kStone;
}

void ElementStone::on_create() {
  image_blend = row_.tint;
  image_alpha = game_state(world()).latestlevel > row_.charged_after ? 0.8 : 0.5;
}

icestoneobj::icestoneobj(World& w) : ElementStone(w, stone_row("icestoneobj")) {}
darkstoneobj::darkstoneobj(World& w) : ElementStone(w, stone_row("darkstoneobj")) {}
firestoneobj::firestoneobj(World& w) : ElementStone(w, stone_row("firestoneobj")) {}
earthstoneobj::earthstoneobj(World& w) : ElementStone(w, stone_row("earthstoneobj")) {}
legendstoneobj::legendstoneobj(World& w) : ElementStone(w, stone_row("legendstoneobj")) {}

}  // namespace fg
