// The main page's links to other screens' objects.
#include "frame/mainpage_stubs.hpp"

#include "frame/object_event.hpp"
#include "frame/timeenergy_obj.hpp"
#include "frame/yesno_table.hpp"
#include "platform/world.hpp"

namespace fg {

void create_energy_timer(World& world) { world.create<timeenergy_obj>(0, 0); }

void create_first_run_gift(World& world) { world.create<object_event>(0, 0); }

void ask_exit_question(World& world) { ask_yesno(world, kExitQuestionCode); }

}  // namespace fg
