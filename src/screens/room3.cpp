// The spin room's objects around the wheels, and the free-spin timer.
#include "screens/room3.hpp"

#include <array>
#include <cmath>

#include "frame/checked_values.hpp"
#include "frame/depths.hpp"
#include "frame/dialog.hpp"
#include "frame/fades.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/key_group.hpp"
#include "frame/loaders.hpp"
#include "frame/messages.hpp"
#include "frame/modal_guard.hpp"
#include "frame/savers.hpp"
#include "frame/world_table.hpp"
#include "frame/yesno_table.hpp"
#include "platform/catalog.hpp"
#include "platform/numbers.hpp"
#include "platform/world.hpp"
#include "screens/spin_wheels.hpp"

namespace fg {
namespace {

// Runs the room where coins for the prize wheels are counted down to, bought and shown. The set-up
// object makes the wheels, loads saved values and may make a tutorial; the timer starts one alarm
// later, loads its clock and then adds a coin whenever the countdown runs out. Buying goes through
// a yes/no dialog, with the question and its code passed in the unsaved part of the shared
// GameState. The drawers keep no copies of the numbers: they read that state at each drawing,
// layered by depth.
constexpr int kBuyCode = 1111;
constexpr double kSpinCoinPrice = 50;
constexpr KeyGroup kSpinPurchase{key("whiteclover"), key("spinchance")};

constexpr double kFacesDepth = 10;  // under the buttons
constexpr double kCountsDepth = depths::kMessageBox + 5;
// Larger depths draw first, so this keeps the counts in front of depth 0 and behind the message
// box if the box's depth is ever changed.
static_assert(kCountsDepth < 0 && kCountsDepth > depths::kMessageBox);

Unsaved& unsaved(World& world) { return game_state(world).unsaved; }

// Gate for leaving and buying: an open dialog or a nonzero spin refuses both. The timer's set-up
// below writes spin as 1 while the tutorial exists and 0 otherwise.
bool room_free(World& world) { return !dialog_open(world) && unsaved(world).spin == 0; }

// Only the horizontal alignment is set; a caller that wants text centred on its y sets valign
// itself.
TextStyle centred(const Catalog& catalog, std::string_view font, Colour colour) {
  TextStyle style;
  style.font = catalog.font(font);
  style.colour = colour;
  style.halign = HAlign::center;
  return style;
}

// Expects a whole number that is not negative: 5 gives "05", 12 stays "12".
std::string two_digits(double v) { return (v < 10 ? "0" : "") + num_text(v); }

}  // namespace

// Rounds to whole seconds first, so the three parts agree. For 3725 the hours are 1, the remaining
// 125 seconds give 2 minutes, and 5 seconds are left: "1 : 02 : 05". Hours are not padded.
std::string countdown_text(double spintimer) {
  double s = round_whole(spintimer);
  // The timer runs below zero until its next check, and this shows zero meanwhile. The negated
  // test also catches a value that is not a number.
  if (!(s > 0)) s = 0;
  const double hours = std::floor(s / 3600);
  const double minutes = std::floor(std::fmod(s, 3600) / 60);
  const double seconds = std::fmod(s, 60);
  return num_text(hours) + " : " + two_digits(minutes) + " : " + two_digits(seconds);
}

// --- set-up, drawers -------------------------------------------------------------------------

// Its question stands on the dialog, so it draws above it.
mainspintextobj::mainspintextobj(World& w) : Object(w, "mainspintextobj") { depth = depths::kDialogText; }

void mainspintextobj::on_create() {
  World& w = world();
  GameState& s = game_state(w);
  for (Wheel wheel : {Wheel::gold, Wheel::clover, Wheel::chest}) {
    w.create<prizewheel>(kWheelMadeX, kWheelY, wheel);
  }
  load(loaders::kMainspintextobj, w.store(), s, w.clock().now());
  // Has to exist before the timer's set-up alarm, which looks for it to decide whether the room is
  // held.
  if (s.tutorialspin != 4) w.create<tutorialspinobj>(0, 0);
  w.create<darkoffobj>(kFadeX, kFadeY);
  s.unsaved.btnactivate = 0;
  show_info(w, kFreeSpinNotice);
}

// Same gate and target as the BACK button. The room changes at the end of the frame, so the rest
// of this frame still runs here.
void mainspintextobj::on_back_key() {
  if (room_free(world())) world().goto_room("mainpage");
}

void mainspintextobj::on_draw(Canvas& canvas) {
  const Unsaved& u = unsaved(world());
  // A refusal of a purchase made after it stands in its place for its short box; its box lies
  // under an open dialog, over which only the question is written.
  if (!u.infotext.empty() && !dialog_open(world()) && !covered_by_newer_message(world(), Channel::info)) {
    draw_channel_text(world(), canvas, kChannelX, spinroom::kInfoY, u.infotext, colours::white);
  }
  if (dialog_open(world())) {
    draw_channel_text(world(), canvas, kChannelX, spinroom::kQuestionY, u.dinfotext, colours::black);
  }
}

drawbgspin::drawbgspin(World& w) : Object(w, "drawbgspin") {}

void drawbgspin::on_create() {
  GameState& s = game_state(world());
  load(loaders::kDrawbgspin, world().store(), s, world().clock().now());
  // Comes after the load, so the row is chosen by the level as the load leaves it.
  world().set_background(world_row(s.level).background);
}

// Under the message box (the room's messages stand over its coin count, which lies inside the
// box), over the buttons and their faces.
drawtextbelow::drawtextbelow(World& w) : Object(w, "drawtextbelow") { depth = kCountsDepth; }

void drawtextbelow::on_draw(Canvas& canvas) {
  const GameState& s = game_state(world());
  const TextStyle style = centred(world().catalog(), "medtext", colours::black);
  canvas.text(spinroom::kCoinsX, spinroom::kCoinsY, num_text(round_whole(s.spinchance)), style);
  canvas.text(spinroom::kCountdownX, spinroom::kCountdownY, countdown_text(s.spintimer), style);
}

spinroomfaces::spinroomfaces(World& w) : Object(w, "spinroomfaces") { depth = kFacesDepth; }

void spinroomfaces::on_draw(Canvas& canvas) {
  const Catalog& cat = world().catalog();
  const Colour face = rgb(238, 226, 196), edge = rgb(110, 80, 40);
  TextStyle word = centred(cat, "font2", colours::black);
  word.valign = VAlign::middle;
  // The choice buttons' faces: the chosen one lights over its own.
  for (const Object* b : world().all("wheelchoicebtn")) {
    const Box box = b->bbox();
    canvas.rectangle(box.left, box.top, box.right, box.bottom, face, 1, false);
    canvas.rectangle(box.left, box.top, box.right, box.bottom, edge, 1, true);
  }
  // The words go by wheel number, not by the buttons found above, so kChoiceX must stay in the
  // order of the Wheel values.
  for (int i = 0; i < kWheels; ++i) {
    canvas.text(spinroom::kChoiceX[i], spinroom::kChoiceY, wheel_row(static_cast<Wheel>(i)).word, word);
  }
  // Under the spin button, which fades out while no coin is left.
  const Object* spin = world().first("spinbtnobj");
  // The button may be absent, so the pointer is tested before its box is read.
  if (spin != nullptr && !(game_state(world()).spinchance > 0)) {
    const Box box = spin->bbox();
    canvas.rectangle(box.left, box.top, box.right, box.bottom, rgb(200, 190, 180), 1, false);
    canvas.rectangle(box.left, box.top, box.right, box.bottom, edge, 1, true);
    canvas.text(spin->x, spin->y, "NO COIN", word);
  }
  const TextStyle caption = centred(cat, "font2", colours::black);
  canvas.text(spinroom::kCoinsX, spinroom::kCoinsY - 34, "SPIN COINS", caption);
  canvas.text(spinroom::kCountdownX, spinroom::kCountdownY - 34, "FREE COIN IN", caption);
}

wheelpointerobj::wheelpointerobj(World& w) : Object(w, "wheelpointerobj") { depth = depths::kTextDrawer; }

void wheelpointerobj::on_draw(Canvas& canvas) { draw_wheel_pointer(canvas, kWheelX, kWheelY, kWheelRadius); }

// --- buttons ---------------------------------------------------------------------------------

cloveraddspinobj::cloveraddspinobj(World& w) : Object(w, "cloveraddspinobj") {
  set_picture("cloveraddspinobj");
}

// Buying takes two alarms: ask puts up the question, buy takes the payment. Nothing is paid here.
void cloveraddspinobj::on_release() {
  if (!room_free(world())) return;
  unsaved(world()).yesnofunction = kBuyCode;
  alarm[ask] = 1;
}

void cloveraddspinobj::on_alarm(int index) {
  World& w = world();
  GameState& s = game_state(w);
  if (index == ask) {
    s.unsaved.dinfotext = yesno_question(kBuyCode, s);
    // A dialog already standing is kept, so two never stack; it shows the new question, since the
    // text is read at each drawing.
    if (!w.exists("dialogobj")) w.create<dialogobj>(kDialogX, kDialogY);
  } else if (index == buy) {
    // The coin is added only when pay() accepts the price; otherwise the count stays and a short
    // notice appears.
    if (pay(s.whiteclover, kSpinCoinPrice)) {
      s.spinchance += 1;
    } else {
      show_ginfo_short(w, "NOT ENOUGH CLOVER.");
    }
    // Clover and coins go out in one save, so the price and what it bought are stored by the same
    // call. A refusal saves too.
    save(kSpinPurchase, w.store(), s);
  }
}

backbtn::backbtn(World& w) : Object(w, "backbtn") { set_picture("backbtn"); }

void backbtn::on_release() {
  if (room_free(world())) world().goto_room("mainpage");
}

// --- the free-spin timer ---------------------------------------------------------------------

timerobj::timerobj(World& w) : Object(w, "timerobj") {}

// Waiting for an alarm lets the room's other objects be created first, whatever their order, so
// the set-up can find the tutorial.
void timerobj::on_create() { alarm[set_up] = 1; }

void timerobj::on_step() {
  if (!counting_) return;
  GameState& s = game_state(world());
  // Counts frames, not clock time: at 30 frames a second each step takes 1/30, so 30 steps make
  // one second. The room speed must not be zero.
  s.spintimer -= 1.0 / world().room_speed();
}

void timerobj::on_alarm(int index) {
  World& w = world();
  GameState& s = game_state(w);
  switch (index) {
    case set_up:
      alarm[save_clock] = kSaveFrames;
      alarm[check] = kCheckFrames;
      // The spin tutorial holds the room until its last tap; the timer frees everything else.
      s.unsaved.spin = w.exists("tutorialspinobj") ? 1 : 0;
      load(loaders::kTimerobj, w.store(), s, w.clock().now());
      // Only after the load, so no step counts down a value the load is about to replace.
      counting_ = true;
      break;
    case check:
      // At most one coin a check. The period restarts in full, so a timer at -0.5 loses that half
      // second instead of carrying it over.
      if (s.spintimer <= 0) {
        s.spintimer = kPeriodSeconds;
        s.spinchance += 1;
        save(savers::kFreeSpin, w.store(), s);
      }
      alarm[check] = kCheckFrames;
      // Falls by one a check, not a frame, and has no floor here.
      s.liketimer -= 1;
      break;
    case save_clock:
      // Between these saves the countdown lives only in memory, apart from the save made with a
      // free coin.
      save(savers::kSpinClock, w.store(), s);
      // Set again by hand each time; without this the clock would be saved only once.
      alarm[save_clock] = kSaveFrames;
      break;
    default:
      break;
  }
}

// --- pictures --------------------------------------------------------------------------------

namespace {
// clang-format off
constexpr auto kSpinRoomPictures = std::to_array<PictureDef>({
    {.name = "cloveraddspinobj", .width = 130, .height = 56, .origin_x = 65, .origin_y = 28,
     .shape = Shape::rounded, .fill = rgb(120, 200, 110), .line = rgb(40, 80, 30),
     .label = "+1 COIN#50 WhiteClover"},
    {.name = "backbtn", .width = 90, .height = 44, .origin_x = 45, .origin_y = 22,
     .shape = Shape::rounded, .fill = rgb(230, 90, 50), .line = rgb(60, 40, 20), .label = "BACK"},
});
// clang-format on
}  // namespace

// The names in the table above must match those the button constructors give to set_picture().
void add_spinroom_catalog(Catalog& catalog) {
  add_wheel_catalog(catalog);
  catalog.add_pictures(kSpinRoomPictures);
  add_tutorialspin_catalog(catalog);
}

}  // namespace fg
