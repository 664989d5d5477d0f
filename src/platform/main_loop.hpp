// The one loop that runs the game on either back end, driven by the frame count.
#pragma once

namespace fg {

class Backend;
class Canvas;
class ScriptRunner;
class World;

// Runs frames until the game ends, `frames` frames have run (a negative count: no limit) or
// the script, when there is one, has ended. Each frame is drawn into `canvas`, which is the
// back end's own or a recording canvas in front of it. Returns the frames run.
long run_loop(World& world, Backend& backend, Canvas& canvas, ScriptRunner* script, long frames);

}  // namespace fg
