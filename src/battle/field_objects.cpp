// The road, the range circles and the path markers.
#include "battle/field_objects.hpp"

#include <string>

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

pathmarker::pathmarker(World& w, int number)
    : Object(w, KindName("pathmarker" + std::to_string(number), "pathmarker")) {
  set_picture("pathmarker");
  visible = false;
}

}  // namespace fg
