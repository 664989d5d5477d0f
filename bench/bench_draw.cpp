// One full frame drawn by the software renderer: a world of 300 pictured objects (tinted, faded,
// mirrored and a few turned) over a background, and 100 texts, until every pixel is written.
// The pictures move every frame, so the canvas puts back only the background it kept and draws
// the rest anew, as in a game.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <string>

#include "bench_rig.hpp"
#include "platform/sdl/software_canvas.hpp"
#include "platform/world.hpp"

namespace {

using namespace fg;

constexpr int kPictures = 300;
constexpr int kTexts = 100;

constexpr std::array<PictureDef, 8> kBenchPictures{{
    {.name = "field", .width = 800, .height = 480, .origin_x = 0, .origin_y = 0, .shape = Shape::box,
     .fill = rgb(70, 140, 60), .line = rgb(40, 90, 40)},
    {.name = "cloud", .width = 96, .height = 64, .origin_x = 48, .origin_y = 32, .shape = Shape::cloud},
    {.name = "sheep", .width = 64, .height = 48, .origin_x = 32, .origin_y = 24, .shape = Shape::sheep},
    {.name = "tower", .width = 48, .height = 72, .origin_x = 24, .origin_y = 60, .shape = Shape::tower},
    {.name = "shot", .width = 16, .height = 16, .origin_x = 8, .origin_y = 8, .shape = Shape::star,
     .fill = colours::yellow},
    {.name = "hpbar", .width = 40, .height = 6, .origin_x = 20, .origin_y = 3, .shape = Shape::bar,
     .fill = colours::green},
    {.name = "button", .width = 120, .height = 40, .origin_x = 60, .origin_y = 20, .shape = Shape::rounded,
     .fill = colours::grey, .label = "START"},
    {.name = "cell", .width = 48, .height = 48, .frames = 10, .origin_x = 24, .origin_y = 24,
     .shape = Shape::box, .fill = rgb(120, 90, 60), .label = "{n}"},
}};

constexpr std::array<FontDef, 2> kBenchFonts{{
    {.name = "font", .size_px = 16},
    {.name = "bigtxt", .size_px = 28, .bold = true},
}};

class sprite final : public Object {
 public:
  sprite(World& w, int n) : Object(w, "sprite") {
    set_picture(kBenchPictures[static_cast<std::size_t>(1 + n % 7)].name);
    image_index = n % 10;
    if (n % 3 == 0) image_blend = rgb(255, 200, 200);
    if (n % 5 == 0) image_alpha = 0.7;
    if (n % 7 == 0) image_xscale = -1;
    if (n % 20 == 0) image_angle = 30;
    depth = n % 4;
  }
};

class label final : public Object {
 public:
  label(World& w, int n)
      : Object(w, "label"), text_("Gold " + std::to_string(n * 37) + (n % 4 == 0 ? "#Wave 3" : "")) {
    style_.font = w.catalog().font(n % 3 == 0 ? "bigtxt" : "font");
    style_.colour = n % 2 == 0 ? colours::white : colours::yellow;
    style_.halign = static_cast<HAlign>(n % 3);
    style_.valign = static_cast<VAlign>(n % 3);
  }
  void on_draw(Canvas& canvas) override { canvas.text(x, y, text_, style_); }

 private:
  std::string text_;
  TextStyle style_;
};

void BM_DrawFrameSoftware(benchmark::State& state) {
  bench::BenchWorld rig("bench-draw");
  Catalog& catalog = rig.catalog;
  World& world = rig.world;
  catalog.add_pictures(kBenchPictures);
  catalog.add_fonts(kBenchFonts);

  RoomDef room;
  room.name = "bench";
  for (int n = 0; n < kPictures; ++n) room.place<sprite>(20 + (n * 53) % 760, 20 + (n * 31) % 440, n);
  for (int n = 0; n < kTexts; ++n) room.place<label>(10 + (n * 71) % 780, 10 + (n * 43) % 460, n);
  world.add_room(std::move(room));
  world.set_backgrounds({catalog.picture("field")});
  world.start("bench");

  SoftwareCanvas canvas(catalog);
  if (!canvas.ok()) {
    state.SkipWithError("no software renderer");
    return;
  }
  // The first frame makes every picture and text texture; the timed frames reuse them.
  world.draw(canvas.canvas());
  canvas.finish();
  long frame = 0;
  for (auto _ : state) {
    // Each picture one to five pixels a frame along its row, round the screen (the walk over
    // the objects is timed too: microseconds).
    ++frame;
    world.each("sprite", [&](Object& o) {
      o.x = std::fmod(o.xstart + static_cast<double>(frame * (1 + static_cast<long>(o.ystart) % 5)), 800.0);
    });
    world.draw(canvas.canvas());
    canvas.finish();
  }
  state.counters["objects"] = world.object_count();
  state.counters["put_back"] = static_cast<double>(canvas.frames_put_back());
}
BENCHMARK(BM_DrawFrameSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
