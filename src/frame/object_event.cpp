// The first-run gift: its payment, the days since the first run and its notice.
#include "frame/object_event.hpp"

#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/loaders.hpp"
#include "platform/datetime.hpp"
#include "platform/world.hpp"

namespace fg {

object_event::object_event(World& w) : Object(w, "object_event") { set_picture("object_event"); }

void object_event::on_create() {
  World& w = world();
  GameState& s = game_state(w);
  // Read before the gift's load: the main page's set-up has just loaded the stored day.
  const bool past_first_day = s.level >= kNoticeGoneFromLevel;
  const double now = w.clock().now();
  pay_first_run_gift(w.store(), s, now);
  // Whole days; the vortex selector shows them without decimals.
  s.unsaved.diffsaveevent = datetime_day_span(s.currentdatetimeevent, now);
  if (past_first_day) destroy();
}

void object_event::on_release() { destroy(); }

}  // namespace fg
