// The main page's links to objects of other screens, and a TEMPORARY stand-in, to be replaced
// by the issues that build the real rooms: a back-key object for the rooms that are still empty.
#pragma once

#include <string_view>

#include "platform/object.hpp"

namespace fg {

// Creates the energy timer `timeenergy_obj` at (0, 0); it lives through the run.
void create_energy_timer(World& world);
// Creates the first-run gift `object_event` at (0, 0).
void create_first_run_gift(World& world);
// The main page's exit question (yes-no code 0), through the yes/no dialog; its Yes sets the
// main page drawer's timer 1, which ends the game.
void ask_exit_question(World& world);

// TEMPORARY: stands in a room that is still empty, says which room it is, fades the room in and
// returns to the main page on the back key.
class emptyroom_stub final : public Object {
 public:
  emptyroom_stub(World& w, std::string_view title);
  void on_create() override;
  void on_back_key() override;
  void on_draw(Canvas& canvas) override;

 private:
  std::string_view title_;
};

}  // namespace fg
