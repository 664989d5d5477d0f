// The main page's links to objects of other screens.
#pragma once

#include "platform/object.hpp"

namespace fg {

// Creates the energy timer `timeenergy_obj` at (0, 0); it lives through the run.
void create_energy_timer(World& world);
// Creates the first-run gift `object_event` at (0, 0).
void create_first_run_gift(World& world);
// The main page's exit question (yes-no code 0), through the yes/no dialog; its Yes sets the
// main page drawer's timer 1, which ends the game.
void ask_exit_question(World& world);

}  // namespace fg
