// The moves between the build layout and the round layout.
#include "battle/round_layout.hpp"

#include "battle/side_buttons.hpp"
#include "battle/view_scroll.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

// The offsets are added to wherever each object stands, so a second call with the same sign shifts
// it twice; dayselectobj goes up 300 with +1 and down 300 with -1.
void move_all(World& world, const LayoutMove& m, double sign) {
  world.each(m.kind, [&](Object& o) {
    o.x += sign * m.dx;
    o.y += sign * m.dy;
  });
}

}  // namespace

void enter_round_layout(World& world) {
  const bool spell_bar = game_state(world).unsaved.spellview == 1;
  world.each("circleobj", [](Object& o) { o.visible = false; });
  world.each("repairbtn", [](Object& o) {
    // The walk hands out plain Objects, so the cast is needed to reach `glowing`, and a null
    // result is passed over.
    if (auto* button = dynamic_cast<repairbtn*>(&o)) button->glowing = 0;
  });
  for (const LayoutMove& m : kRoundLayout) {
    if (!m.spell_bar || spell_bar) move_all(world, m, +1);
  }
  if (spell_bar) {
    for (std::string_view kind : kSpellCastButtons) {
      world.each(kind, [](Object& o) { o.image_blend = colours::white; });
    }
  }
}

void enter_build_layout(World& world) {
  // A startbtnobj sent 1000 right at the round start gets -1000 here.
  for (const LayoutMove& m : kRoundLayout) move_all(world, m, -1);
  world.create<viewmoveup>(0, 0);
}

}  // namespace fg
