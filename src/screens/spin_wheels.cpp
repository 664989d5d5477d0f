// The prize wheels: the prize table, the turning, the judgement and the wheels' look.
#include "screens/spin_wheels.hpp"

#include <cmath>

#include "frame/checked_values.hpp"
#include "frame/depths.hpp"
#include "frame/game.hpp"
#include "frame/key_group.hpp"
#include "frame/messages.hpp"
#include "frame/savers.hpp"
#include "platform/catalog.hpp"
#include "platform/numbers.hpp"
#include "platform/random.hpp"
#include "platform/world.hpp"

namespace fg {
namespace {

using S = GameState;

// clang-format off
constexpr std::array<WheelRow, kWheels> kWheelRows{{
    {.kind = "coinwheelobj", .choice_kind = "coinwheelbtnobj", .word = "GOLD", .prizes = {{
        {&S::gold, 20000, 10000}, {&S::gold, 400, 0},  {&S::gold, 2000, 0}, {&S::gold, 600, 0},
        {&S::gold, 6000, 1000},   {&S::gold, 1000, 0}, {&S::gold, 4000, 100}, {&S::gold, 200, 0}}}},
    {.kind = "cloverwheelobj", .choice_kind = "cloverwheelbtnobj", .word = "CLOVER", .prizes = {{
        {&S::whiteclover, 1000, 10000}, {&S::whiteclover, 6, 0},  {&S::firestone, 2, 0},
        {&S::whiteclover, 20, 0},       {&S::greenstone, 2, 1000}, {&S::whiteclover, 40, 20},
        {&S::yellowstone, 2, 100},      {&S::whiteclover, 4, 0}}}},
    {.kind = "chestwheelobj", .choice_kind = "chestwheelbtnobj", .word = "CHEST", .prizes = {{
        {&S::goldchest, 2, 10000},  {&S::bronzechest, 2, 0}, {&S::silverchest, 2, 0},
        {&S::bronzechest, 4, 0},    {&S::silverchest, 6, 1000}, {&S::bronzechest, 4, 0},
        {&S::silverchest, 4, 100},  {&S::bronzechest, 2, 0}}}},
}};

constexpr std::array<PrizeName, 8> kPrizeNames{{
    {&S::gold,        " gold.",          "GOLD"},
    {&S::whiteclover, " WhiteClover.",   "WC"},
    {&S::firestone,   " SPICY Clover.",  "SPICY"},
    {&S::greenstone,  " LEGEND Clover.", "LEGEND"},
    {&S::yellowstone, " GOLD Clover.",   "GOLD CL"},
    {&S::goldchest,   " GOLD Chest.",    "GOLD CH"},
    {&S::bronzechest, " Bronze Chest.",  "BRONZE"},
    {&S::silverchest, " Silver Chest.",  "SILVER"},
}};
// clang-format on

// Every prize has a name; sectors 1, 2, 3 and 7 pay at once on every wheel.
static_assert([] {
  for (const WheelRow& row : kWheelRows) {
    for (const SectorPrize& p : row.prizes) {
      bool named = false;
      for (const PrizeName& n : kPrizeNames) named = named || n.value == p.value;
      if (!named || p.amount <= 0) return false;
    }
    for (int s : {1, 2, 3, 7}) {
      if (row.prizes[static_cast<std::size_t>(s)].rare_roll != 0) return false;
    }
  }
  return true;
}());

// Saved at every tap of the spin button, and at every judgement of a stopped wheel.
constexpr KeyGroup kSpinTap{key("whiteclover"), key("gold"), key("spinchance")};
constexpr KeyGroup kJudgement{key("firestone"), key("yellowstone"), key("greenstone"),
                              key("goldchest"), key("silverchest"), key("bronzechest"),
                              key("whiteclover"), key("gold")};

constexpr int kTurnOnFrames = 45;   // after a failed rare roll: on into the next sector
constexpr int kLuckBase = 200;
constexpr double kLuckSpread = 360;  // luck is 200 + a whole number 0 .. 360
constexpr double kFreeSpinOneIn = 4; // a whole number 0 .. 4 that is 0 returns the coin
constexpr double kPulseStep = 0.02;

// Sector s of a wheel turned by `angle` spans these screen angles (counter-clockwise from the
// right): the sector the angle selects stands under the pointer at 90 degrees.
constexpr double sector_start(int s, double angle) { return 45 - kSectorDegrees * s + angle; }

Unsaved& unsaved(World& world) { return game_state(world).unsaved; }

}  // namespace

const WheelRow& wheel_row(Wheel wheel) { return kWheelRows[static_cast<std::size_t>(wheel)]; }

const PrizeName& prize_name(double GameState::*value) {
  for (const PrizeName& n : kPrizeNames) {
    if (n.value == value) return n;
  }
  return kPrizeNames[0];
}

std::string prize_message(const SectorPrize& prize) {
  return "You gain " + num_text(round_whole(prize.amount)) + std::string(prize_name(prize.value).ending);
}

double spin_turn(int luck) {
  double degrees = 0;
  for (int left = luck; left > 0; --left) degrees += left > 60 ? round_whole(left / 60.0) : 1;
  return degrees;
}

double settle_angle(double angle) {
  // A damaged or huge angle still lands inside a sector.
  if (!std::isfinite(angle)) angle = 0;
  angle = std::fmod(angle, 360);
  if (angle < 0) angle += 360;
  angle = std::floor(angle);
  if (std::fmod(angle, kSectorDegrees) == 0) angle += 1;
  return angle;
}

void draw_wheel(Canvas& canvas, const Catalog& catalog, const WheelRow& row, double x, double y,
                double radius, double angle, bool labels) {
  constexpr std::array<Colour, 2> kPlain{rgb(250, 236, 200), rgb(200, 230, 250)};
  constexpr Colour kRare = rgb(250, 200, 60);
  const Colour edge = rgb(70, 50, 30);
  TextStyle label;
  label.font = catalog.font("font");
  label.colour = colours::black;
  label.halign = HAlign::center;
  label.valign = VAlign::middle;
  canvas.circle(x, y, radius + 6, edge, 1, false);
  for (int s = 0; s < kSectors; ++s) {
    const SectorPrize& prize = row.prizes[static_cast<std::size_t>(s)];
    const Colour fill = prize.rare_roll > 0 ? kRare : kPlain[static_cast<std::size_t>(s % 2)];
    const double from = sector_start(s, angle);
    // Spokes close together fill the sector.
    for (double a = from + 1.5; a < from + kSectorDegrees; a += 2.5) {
      canvas.line(x, y, x + lengthdir_x(radius, a), y + lengthdir_y(radius, a), fill, 1, 9);
    }
    canvas.line(x, y, x + lengthdir_x(radius, from), y + lengthdir_y(radius, from), edge, 1, 2);
    if (!labels) continue;
    const double mid = from + kSectorDegrees / 2;
    const std::string text = num_text(prize.amount) + "#" + std::string(prize_name(prize.value).short_name);
    canvas.text(x + lengthdir_x(radius * 0.64, mid), y + lengthdir_y(radius * 0.64, mid), text, label);
  }
  canvas.circle(x, y, radius, edge, 1, true);
  canvas.circle(x, y, radius * 0.14, edge, 1, false);
}

void draw_wheel_pointer(Canvas& canvas, double x, double y, double radius) {
  const Colour red = rgb(220, 40, 40);
  const double size = radius / 6;
  const double tip = y - radius + size;
  // A wedge pointing down into the rim, drawn as lines that narrow to the tip.
  for (double w = size / 2; w > 0; w -= 1) {
    const double at = tip - 2 * w;
    canvas.line(x - w, at, x + w, at, red, 1, 2);
  }
}

// --- the wheels -------------------------------------------------------------------------------

prizewheel::prizewheel(World& w, Wheel wheel) : Object(w, std::string(wheel_row(wheel).kind)), wheel_(wheel) {
  set_picture("prizewheel");
}

void prizewheel::on_create() {
  x = kWheelX;
  y = kWheelY;
  // The room starts on the gold wheel: the other two stand hidden until chosen.
  visible = wheel_ == Wheel::gold;
}

void prizewheel::on_draw(Canvas& canvas) {
  draw_wheel(canvas, world().catalog(), wheel_row(wheel_), x, y, kWheelRadius, image_angle);
}

prizewheel* turning_wheel(World& world) {
  for (const WheelRow& row : kWheelRows) {
    auto* wheel = world.first_as<prizewheel>(row.kind);
    if (wheel != nullptr && wheel->visible) return wheel;
  }
  return nullptr;
}

wheelchoicebtn::wheelchoicebtn(World& w, Wheel wheel)
    : Object(w, KindName(std::string(wheel_row(wheel).choice_kind), "wheelchoicebtn")), wheel_(wheel) {
  set_picture("wheelchoicebtn");
  image_alpha = 0.5;  // its face's word shows through
}

void wheelchoicebtn::on_create() { visible = wheel_ == Wheel::gold; }

void wheelchoicebtn::on_release() {
  Unsaved& u = unsaved(world());
  if (visible || u.spin != 0) return;
  u.btnactivate = 1;
  for (const WheelRow& row : kWheelRows) {
    const bool chosen = &row == &wheel_row(wheel_);
    world().each(row.choice_kind, [chosen](Object& o) { o.visible = chosen; });
    world().each(row.kind, [chosen](Object& o) { o.visible = chosen; });
  }
}

// --- the spin button -------------------------------------------------------------------------

spinbtnobj::spinbtnobj(World& w) : Object(w, "spinbtnobj") { set_picture("spinbtnobj"); }

void spinbtnobj::on_release() {
  GameState& s = game_state(world());
  if (s.unsaved.spin == 0 && s.spinchance > 0) {
    Random& random = world().random();
    luck = kLuckBase + static_cast<int>(random.irandom(kLuckSpread));
    s.unsaved.spin = 1;
    reward = 1;
    s.spinchance -= 1;
    if (random.irandom(kFreeSpinOneIn) == 0) s.spinchance += 1;
  }
  save(kSpinTap, world().store(), s);
}

void spinbtnobj::on_step() {
  pulse();
  if (reward != 1) return;
  prizewheel* wheel = turning_wheel(world());
  if (wheel == nullptr) return;
  if (luck > 0) {
    wheel->image_angle += luck > 60 ? round_whole(luck / 60.0) : 1;
    luck -= 1;
  } else {
    reward = 0;
    judge(*wheel);
  }
}

void spinbtnobj::pulse() {
  if (!(game_state(world()).spinchance > 0)) {
    image_alpha = 0;
    return;
  }
  if (image_alpha >= 0.5 && alphacontrol == 1) {
    image_alpha -= kPulseStep;
  } else {
    alphacontrol = 0;
    image_alpha += kPulseStep;
    if (image_alpha >= 1) alphacontrol = 1;
  }
}

void spinbtnobj::judge(prizewheel& wheel) {
  GameState& s = game_state(world());
  wheel.image_angle = settle_angle(wheel.image_angle);
  const int sector = sector_of(wheel.image_angle);
  const SectorPrize& prize = wheel_row(wheel.wheel()).prizes[static_cast<std::size_t>(sector)];
  if (prize.rare_roll > 0 && world().random().irandom(prize.rare_roll) != 0) {
    // Not this time: the wheel creeps on into the next sector, which is judged in its turn.
    luck = kTurnOnFrames;
    reward = 1;
  } else {
    add_amount(s.*prize.value, prize.amount);
    show_info(world(), prize_message(prize));
  }
  save(kJudgement, world().store(), s);
}

// --- pictures --------------------------------------------------------------------------------

namespace {
// clang-format off
constexpr auto kWheelPictures = std::to_array<PictureDef>({
    // The wheels draw themselves; the picture gives their size and round mask.
    {.name = "prizewheel", .width = 340, .height = 340, .origin_x = 170, .origin_y = 170,
     .mask = Mask::ellipse, .shape = Shape::blank},
    // The chosen wheel's button lights over its face.
    {.name = "wheelchoicebtn", .width = 110, .height = 48, .origin_x = 55, .origin_y = 24,
     .shape = Shape::rounded, .fill = rgb(255, 214, 90), .line = rgb(200, 120, 0)},
    {.name = "spinbtnobj", .width = 130, .height = 70, .origin_x = 65, .origin_y = 35,
     .shape = Shape::rounded, .fill = rgb(230, 70, 60), .line = rgb(90, 20, 10), .label = "SPIN!"},
});
// clang-format on
}  // namespace

void add_wheel_catalog(Catalog& catalog) { catalog.add_pictures(kWheelPictures); }

}  // namespace fg
