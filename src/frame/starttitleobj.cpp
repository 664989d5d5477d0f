// The title and its prompt, drawn on a panel centred on the object.
#include "frame/starttitleobj.hpp"

#include "platform/world.hpp"

namespace fg {

starttitleobj::starttitleobj(World& w) : Object(w, "starttitleobj") {
  set_picture("starttitlepanel");
}

void starttitleobj::on_draw(Canvas& canvas) {
  draw_self(canvas);
  TextStyle style;
  style.halign = HAlign::center;
  style.valign = VAlign::middle;
  style.colour = colours::white;
  style.font = world().catalog().font("bigtxt");
  canvas.text(x, y - 30, "flockgate", style);
  style.font = world().catalog().font("font2");
  canvas.text(x, y + 35, "Tap to start", style);
}

}  // namespace fg
