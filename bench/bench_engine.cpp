// A heavy engine frame: 500 moving objects of three kinds, each kind with overlap handlers.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "bench_rig.hpp"
#include "platform/world.hpp"

namespace {

using namespace fg;

// Times world.step() on a crowd that keeps moving, so motion, timers and overlap tests all have
// work in each timed step. Rig fills a started room with movers, and the engine then drives them
// through on_create, on_alarm, on_step and touched. Each mover counts its own touches, and the
// benchmark sums them after the loop to report how much overlap work a frame held.
constexpr std::array<PictureDef, 3> kPictures{{
    {.name = "walker", .width = 40, .height = 30, .origin_x = 20, .origin_y = 15, .mask = Mask::ellipse},
    {.name = "shot", .width = 8, .height = 8, .origin_x = 4, .origin_y = 4, .mask = Mask::box},
    {.name = "area", .width = 96, .height = 96, .origin_x = 48, .origin_y = 48, .mask = Mask::ellipse},
}};

// Bounces around the room, with a timer and one overlap kind each.
class mover : public Object {
 public:
  mover(World& w, const char* kind, const char* picture, const char* partner) : Object(w, kind) {
    set_picture(picture);
    on_overlap(partner, &mover::touched);
  }
  void on_create() override {
    // The added 1 keeps every mover in motion; the random first alarm spreads the timers over
    // different frames.
    motion_set(world().random().random(360), 1 + world().random().random(3));
    alarm[0] = 1 + world().random().irandom(30);
  }
  // Sets the timer again from its own handler, so it keeps firing through a run of any length.
  void on_alarm(int) override { alarm[0] = 30; }
  void on_step() override {
    // Turn back only when heading out, so nothing sticks at an edge.
    if ((x < 0 && hspeed() < 0) || (x > 800 && hspeed() > 0)) reverse_horizontal();
    if ((y < 0 && vspeed() < 0) || (y > 480 && vspeed() > 0)) reverse_vertical();
  }
  void touched(Object&) { ++touches; }
  long touches = 0;
};

// 500 movers of the three kinds, scattered over the room.
struct Rig : bench::BenchWorld {
  Rig() : BenchWorld("bench-engine") {
    // Must come before the movers, whose constructor sets a picture by name.
    catalog.add_pictures(kPictures);
    RoomDef room;
    room.name = "bench";
    world.add_room(room);
    world.start("bench");
    for (int i = 0; i < 500; ++i) {
      const double x = random.random(800), y = random.random(480);
      // Clouds and shotkinds name each other as partner, while auras name clouds and no kind names
      // auras. 500 movers split 167, 167 and 166.
      switch (i % 3) {
        case 0: world.create<mover>(x, y, "cloud", "walker", "shotkind"); break;
        case 1: world.create<mover>(x, y, "shotkind", "shot", "cloud"); break;
        default: world.create<mover>(x, y, "aura", "area", "cloud"); break;
      }
    }
  }
};

void BM_EngineFrame500(benchmark::State& state) {
  Rig rig;
  for (auto _ : state) rig.world.step();
  long touches = 0;
  // The cast relies on Rig creating these kinds only as mover.
  rig.world.each("cloud", [&](Object& o) { touches += static_cast<mover&>(o).touches; });
  rig.world.each("aura", [&](Object& o) { touches += static_cast<mover&>(o).touches; });
  rig.world.each("shotkind", [&](Object& o) { touches += static_cast<mover&>(o).touches; });
  state.counters["touches_per_frame"] = static_cast<double>(touches) / static_cast<double>(state.iterations());
  state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EngineFrame500)->Unit(benchmark::kMicrosecond);

}  // namespace
