// The spin tutorial: created hidden by the spin room's set-up; each tap shows the next of its
// three pictures of how the wheel works, and the tap after the last one closes it for good.
// The room stays locked under it, so the first picture also comes up by itself once the intro
// line's box is gone: a player who does not tap is not left before a room that does nothing.
#include <array>
#include <string_view>

#include "frame/depths.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/key_group.hpp"
#include "frame/messages.hpp"
#include "frame/savers.hpp"
#include "platform/catalog.hpp"
#include "platform/world.hpp"
#include "screens/room3.hpp"
#include "screens/spin_wheels.hpp"

namespace fg {
namespace {

constexpr double kLastStep = 3;
constexpr double kDoneStep = 4;
constexpr KeyGroup kTutorialSaver{key("tutorialspin")};

// One picture of the tutorial: what it lights up and what it says.
struct TutorialPage {
  Box lit;                 // the part of the room it points at
  std::string_view title;
  std::string_view text;
  bool mini_wheel;         // draws a small wheel stopping under its pointer
};

// clang-format off
constexpr std::array<TutorialPage, 3> kPages{{
    {.lit = {.left = 405, .top = 30, .right = 775, .bottom = 90},
     .title = "1/3  Choose a wheel",
     .text = "These three buttons choose the wheel you spin:#GOLD pays gold, CLOVER pays clovers,#CHEST pays chests.",
     .mini_wheel = false},
    {.lit = {.left = 460, .top = 130, .right = 760, .bottom = 330},
     .title = "2/3  Spin it",
     .text = "Tap SPIN! to turn the wheel. Each spin costs one#spin coin, and one spin in five gives it back.#A free coin comes after 6 hours of play time;#+1 COIN buys one for 50 WhiteClover.",
     .mini_wheel = false},
    {.lit = {.left = 40, .top = 30, .right = 396, .bottom = 400},
     .title = "3/3  Win the prize",
     .text = "The wheel slows down and stops. The sector#under the red pointer is your prize. The gold#sectors are rare: they pay only now and then,#else the wheel creeps on into the next one.",
     .mini_wheel = true},
}};
// clang-format on

constexpr double kPanelLeft = 250, kPanelTop = 340, kPanelRight = 790, kPanelBottom = 470;

}  // namespace

tutorialspinobj::tutorialspinobj(World& w) : Object(w, "tutorialspinobj") {
  set_picture("tutorialspin");
  depth = depths::kDialogText - 50;  // over the room and its dialog
  image_speed = 0;
}

void tutorialspinobj::on_create() {
  GameState& s = game_state(world());
  s.tutorialspin = 0;
  s.unsaved.spin = 1;
  visible = false;
  alarm[show_first] = kTextbox2Row.life_frames;
}

void tutorialspinobj::on_alarm(int index) {
  if (index == show_first && game_state(world()).tutorialspin == 0) next_step();
}

void tutorialspinobj::next_step() {
  GameState& s = game_state(world());
  s.tutorialspin += 1;
  image_index = s.tutorialspin;
  visible = true;
}

void tutorialspinobj::on_release() {
  GameState& s = game_state(world());
  if (s.tutorialspin < kLastStep) return next_step();
  destroy();
  s.tutorialspin = kDoneStep;
  s.unsaved.spin = 0;
  save(kTutorialSaver, world().store(), s);
}

void tutorialspinobj::on_draw(Canvas& canvas) {
  const int step = static_cast<int>(game_state(world()).tutorialspin);
  if (step < 1 || step > static_cast<int>(kPages.size())) return;
  const TutorialPage& page = kPages[static_cast<std::size_t>(step - 1)];
  const Catalog& cat = world().catalog();
  const Colour light = rgb(255, 214, 90);
  canvas.rectangle(0, 0, 800, 480, colours::black, 0.55, false);
  // A glowing frame round what the page is about.
  for (int ring = 0; ring < 4; ++ring) {
    canvas.rectangle(page.lit.left - ring, page.lit.top - ring, page.lit.right + ring,
                     page.lit.bottom + ring, light, 1, true);
  }
  const double from_x = (kPanelLeft + kPanelRight) / 2, from_y = kPanelTop;
  const double to_x = (page.lit.left + page.lit.right) / 2;
  const double to_y = page.lit.bottom < kPanelTop ? page.lit.bottom + 6 : page.lit.top;
  if (page.lit.bottom < kPanelTop) canvas.line(from_x, from_y, to_x, to_y, light, 1, 4);
  canvas.rectangle(kPanelLeft, kPanelTop, kPanelRight, kPanelBottom, rgb(40, 50, 80), 0.95, false);
  canvas.rectangle(kPanelLeft, kPanelTop, kPanelRight, kPanelBottom, light, 1, true);
  TextStyle text;
  text.font = cat.font("font2");
  text.colour = colours::white;
  double text_left = kPanelLeft + 14;
  if (page.mini_wheel) {
    // The pointer reads the sector at the top: this small wheel has stopped on 400 gold.
    const double cx = kPanelLeft + 62, cy = kPanelTop + 72, r = 48;
    draw_wheel(canvas, cat, wheel_row(Wheel::gold), cx, cy, r, 64, false);
    draw_wheel_pointer(canvas, cx, cy, r);
    text_left = kPanelLeft + 124;
  }
  TextStyle title = text;
  title.colour = light;
  canvas.text(text_left, kPanelTop + 10, page.title, title);
  canvas.text(text_left, kPanelTop + 34, page.text, text);
  TextStyle hint = text;
  hint.halign = HAlign::right;
  canvas.text(kPanelRight - 10, kPanelBottom - 22, step == 3 ? "Tap to start" : "Tap to go on", hint);
}

namespace {
constexpr std::array<PictureDef, 1> kTutorialPictures{{
    // Frames 1 to 3 are drawn by the tutorial itself; the picture covers the room to take taps.
    {.name = "tutorialspin", .width = 800, .height = 480, .frames = 4, .origin_x = 0, .origin_y = 0,
     .mask = Mask::box, .shape = Shape::blank},
}};
}  // namespace

void add_tutorialspin_catalog(Catalog& catalog) { catalog.add_pictures(kTutorialPictures); }

}  // namespace fg
