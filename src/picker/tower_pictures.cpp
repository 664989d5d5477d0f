// The tower strip and the big tower picture.
#include "picker/tower_pictures.hpp"

#include <cstddef>
#include <string>

#include "frame/checked_values.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "grid/tower_tables.hpp"
#include "picker/picker_layout.hpp"
#include "platform/world.hpp"

namespace fg {

std::optional<Colour> element_tint(double element) {
  const std::optional<int> e = whole_in(element, 1, kElementCount);
  if (!e) return std::nullopt;
  return towers::kElementTints[static_cast<std::size_t>(*e - 1)];
}

std::optional<Colour> code_tint(double code) {
  const int c = tower_code_or_none(code);
  if (c == 0) return std::nullopt;
  return element_tint(tower_element(c));
}

towericonshowobj::towericonshowobj(World& w) : Object(w, "towericonshowobj") {
  set_picture("towericonshowobj");
  depth = picker::kStripDepth;
}

void towericonshowobj::on_alarm(int index) {
  if (index == retint) tint();
}

void towericonshowobj::tint() {
  // Any other value keeps the tint it had: a strip just made stays in its own colours.
  if (const std::optional<Colour> c = element_tint(game_state(world()).unsaved.elementselect)) image_blend = *c;
}

void towericonshowobj::on_draw(Canvas& canvas) {
  draw_self(canvas);
  // The ten tower icons in the strip's tint, one under each button; then the six tab faces
  // under the tabs, whose own pictures are only the highlight of the chosen one.
  const PictureId icon = world().catalog().picture("towericon");
  if (icon != kNone) {
    for (int tier = 1; tier <= kTowerTiers; ++tier) {
      canvas.picture(icon, tier - 1, x + picker::button_row(tier).x + picker::kButtonWidth / 2,
                     y + picker::kButtonY + picker::kButtonHeight / 2, 1, 1, 0, image_blend, image_alpha);
    }
  }
  for (int e = 1; e <= kElementCount; ++e) {
    const PictureId face = world().catalog().picture("elementtab" + std::to_string(e));
    if (face != kNone) canvas.picture(face, 0, x + picker::tab_row(e).x, y + picker::kTabY, 1, 1, 0, colours::white, image_alpha);
  }
}

towertypeobj::towertypeobj(World& w) : Object(w, "towertypeobj") {
  set_picture("towertypeobj");
  depth = picker::kBigPictureDepth;
}

void towertypeobj::on_create() {
  // The frame of the kind selected so far (-1 with none): every maker changes `towertype` only
  // after making the picture. The tint waits for the first frame's update, which runs before
  // the picture is first drawn.
  image_speed = 0;
  image_index = game_state(world()).unsaved.towertype - 1;
}

void towertypeobj::on_step() {
  const double code = game_state(world()).unsaved.towertype;
  image_index = code - 1;
  if (code == 0) {
    // A summon rolls: one of the first nine kinds in a random colour, new every frame.
    Random& r = world().random();
    image_index = r.irandom(8);
    const auto channel = [&r] { return static_cast<int>(r.random(255)); };
    const int red = channel();
    const int green = channel();
    const int blue = channel();
    image_blend = rgb(red, green, blue);
    return;
  }
  if (const std::optional<Colour> c = code_tint(code)) image_blend = *c;
}

}  // namespace fg
