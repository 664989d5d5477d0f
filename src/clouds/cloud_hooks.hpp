// What each cloud kind does beyond its numbers, one row per kind: when it is made, every frame,
// when the cannon hits it, when its super armour breaks, when its charge is done and when it is
// removed. The numbers stay in the kind table; a hook left empty does nothing.
#pragma once

namespace fg {

class enemy;

using CloudHook = void (*)(enemy& cloud);

struct CloudHooks {
  int kind = 0;                      // enemy kind number
  CloudHook made = nullptr;          // at the end of its set-up, its walk started
  CloudHook every_frame = nullptr;   // after the HP cap and the damage over time
  CloudHook cannon_hit = nullptr;    // before the armour wear and the miss test
  CloudHook armour_break = nullptr;  // after the break has reset the armour, before its message
  CloudHook charge_done = nullptr;   // as the `charging` timer runs out, before it walks on
  CloudHook removed = nullptr;       // after the soul roll, HP raise and broadcasts are undone,
                                     // before what it leaves and clears
};

// The row of an enemy kind; a number that names no kind has an empty row (kind 0).
const CloudHooks& cloud_hooks(double kind);

// Runs one hook of the cloud's kind, when the kind has it: run_cloud_hook(c, &CloudHooks::made).
void run_cloud_hook(enemy& cloud, CloudHook CloudHooks::*hook);

}  // namespace fg
