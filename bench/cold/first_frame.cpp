// A fresh process's way to its first drawn frame, for BM_BattleFirstFrameColdProcess (which
// starts this program once for each of its runs): the heaviest battle (see battle_rig.hpp) set up
// and played 60 frames as the other battle benchmarks do, a software canvas made, and its first
// frame drawn. Prints the clock, the processor time and the page faults at each point on the way
// (see cold_points.hpp).
#include <cstdio>

#include "battle_rig.hpp"
#include "cold/cold_points.hpp"
#include "platform/sdl/software_canvas.hpp"

int main() {
  using namespace fg::bench;
  ColdPoint at[kColdPoints];
  at[kAtMain] = cold_point_now();
  BattleRig rig(true, "bench-cold-first");
  for (int i = 0; i < 60; ++i) rig.step();
  at[kBattleReady] = cold_point_now();
  fg::SoftwareCanvas canvas(rig.catalog);
  if (!canvas.ok()) return 1;
  at[kCanvasMade] = cold_point_now();
  rig.world.draw(canvas.canvas());
  canvas.finish();
  at[kFirstDrawn] = cold_point_now();
  write_cold_points(at, stdout);
  return 0;
}
