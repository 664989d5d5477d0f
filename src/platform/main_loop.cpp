// The one loop of both back ends.
#include "platform/main_loop.hpp"

#include "platform/backend.hpp"
#include "platform/headless/script.hpp"
#include "platform/world.hpp"

namespace fg {

// Each frame polls, steps, draws, presents and sleeps, in that order.
long run_loop(World& world, Backend& backend, Canvas& canvas, ScriptRunner* script, long frames) {
  long frame = 0;
  for (; !world.quit_requested() && frame != frames; ++frame) {
    // Asked before anything else, so a frame the script refuses is neither run nor counted in the
    // result.
    if (script != nullptr && !script->before_frame()) break;
    backend.poll(world);
    world.step();
    world.draw(canvas);
    backend.present();
    backend.sleep_until_next_frame(world.room_speed());
  }
  return frame;
}

}  // namespace fg
