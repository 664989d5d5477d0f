// The main page's links to other screens' objects, and a TEMPORARY stand-in (see the header).
#include "frame/mainpage_stubs.hpp"

#include "frame/fades.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/mainpage.hpp"
#include "frame/object_event.hpp"
#include "frame/save_keys.hpp"
#include "frame/savers.hpp"
#include "frame/timeenergy_obj.hpp"
#include "frame/yesno_table.hpp"
#include "platform/world.hpp"

namespace fg {

void create_energy_timer(World& world) { world.create<timeenergy_obj>(0, 0); }

void create_first_run_gift(World& world) { world.create<object_event>(0, 0); }

void ask_exit_question(World& world) { ask_yesno(world, kExitQuestionCode); }

emptyroom_stub::emptyroom_stub(World& w, std::string_view title, Guidance guidance)
    : Object(w, "emptyroom_stub"), title_(title), guidance_(guidance) {}

void emptyroom_stub::on_create() { world().create<darkoffobj>(kFadeX, kFadeY); }

void emptyroom_stub::on_back_key() {
  GameState& s = game_state(world());
  // The grid's back button would raise the guidance to 1 and the farm's to 2; the main page
  // then says "Tap on Start." and opens the battle button.
  if (guidance_ == Guidance::farm && s.newtutorial < 2) {
    s.newtutorial = 2;
    save(KeyGroup{key("newtutorial")}, world().store(), s);
  }
  world().goto_room("mainpage");
}

void emptyroom_stub::on_draw(Canvas& canvas) {
  TextStyle style;
  style.halign = HAlign::center;
  style.colour = colours::white;
  style.font = world().catalog().font("medtext");
  canvas.text(400, 190, title_, style);
  style.font = world().catalog().font("font2");
  canvas.text(400, 250, "Not built yet.#The back key (Esc) returns to the main page.", style);
}

}  // namespace fg
