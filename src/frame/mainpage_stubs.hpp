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
// In the farm's place it also ends the farm's and the grid's steps of the first-run guidance
// as those rooms would, so that a new player sent to the farm can then start a battle.
class emptyroom_stub final : public Object {
 public:
  enum class Guidance { none, farm };
  emptyroom_stub(World& w, std::string_view title, Guidance guidance = Guidance::none);
  void on_create() override;
  void on_back_key() override;
  void on_draw(Canvas& canvas) override;

 private:
  std::string_view title_;
  Guidance guidance_;
};

}  // namespace fg
