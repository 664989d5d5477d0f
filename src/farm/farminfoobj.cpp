// The status bar.
#include "farm/farminfoobj.hpp"

#include <array>

#include "farm/farm_layout.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "platform/numbers.hpp"
#include "platform/world.hpp"

namespace fg {

farminfoobj::farminfoobj(World& w) : Object(w, "farminfoobj") {
  set_picture("farminfoobj");
  depth = farm_layout::kBarDepth;
}

void farminfoobj::on_step() {
  World& w = world();
  if (w.room_name() == "gridroom") y = w.view().top;  // stays on screen while the grid scrolls
  // The texts take the same test in on_draw, so picture and figures dim together.
  image_alpha = game_state(w).unsaved.menuopen != 0 ? 0.5 : 1;
}

// Only the minutes are rounded; seconds below 10 get a leading zero. So 4 and 7 give "4 : 07",
// while 4 and 12 give "4 : 12".
std::string energy_countdown_text(double drawmin, double drawsec) {
  return num_text(round_whole(drawmin)) + (drawsec < 10 ? " : 0" : " : ") + num_text(drawsec);
}

// The picture goes first, so that the figures land on it. One TextStyle then serves all the text:
// each group changes font, alignment or colour, while the alpha set at the start holds to the end.
void farminfoobj::on_draw(Canvas& canvas) {
  draw_self(canvas);
  World& w = world();
  const GameState& s = game_state(w);
  const Unsaved& u = s.unsaved;
  // The text positions are screen positions, so the scroll offset is added to each; outside the
  // grid room it is 0.
  const double top = w.room_name() == "gridroom" ? w.view().top : 0;
  TextStyle st;
  st.colour = colours::black;
  st.alpha = u.menuopen != 0 ? 0.5 : 1;
  st.halign = HAlign::center;
  st.font = w.catalog().font(farm_layout::kBarLevelFont);
  canvas.text(50, top + 445, num_text(s.playerlevel), st);
  st.halign = HAlign::right;
  st.font = w.catalog().font(farm_layout::kBarFont);
  struct Line {
    double x, y;
    std::string text;
  };
  // With right alignment, x is where a figure ends, so longer numbers grow to the left, towards
  // the captions.
  const std::array<Line, 6> lines{{
      {325, 423, num_text(s.playerexp) + " / " + num_text(s.playerexpmax)},
      {325, 453, num_text(s.spaceuse) + " / " + num_text(s.spacemax)},
      {554, 423, num_text(s.playerenergy) + " / " + num_text(s.playerenergymax)},
      {554, 453, energy_countdown_text(u.drawmin, u.drawsec)},
      {786, 423, num_text(s.gold)},
      {786, 453, num_text(s.whiteclover)},
  }};
  for (const Line& l : lines) canvas.text(l.x, top + l.y, l.text, st);
  // The bar's captions, part of its picture.
  struct Caption {
    double x, y;
    const char* text;
  };
  static constexpr std::array<Caption, 7> kCaptions{{{32, 408, "LV"}, {120, 428, "EXP"}, {120, 458, "SPACE"},
                                                     {360, 428, "ENERGY"}, {360, 458, "NEXT"}, {592, 428, "GOLD"},
                                                     {592, 458, "W-CLOVER"}}};
  st.halign = HAlign::left;
  st.font = w.catalog().font(farm_layout::kSmallFont);
  st.colour = rgb(110, 80, 40);
  for (const Caption& c : kCaptions) canvas.text(c.x, top + c.y, c.text, st);
}

}  // namespace fg
