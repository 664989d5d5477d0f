// The start button: the briefing when the room starts, the pulse, the round start with its
// guards and the energy refill offer, the element-stone notice and the timers it serves.
#include "battle/startbtnobj.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "battle/battle_setup.hpp"
#include "battle/day_rosters.hpp"
#include "battle/enemycreator1.hpp"
#include "battle/enemytext.hpp"
#include "frame/modal_guard.hpp"
#include "battle/player.hpp"
#include "battle/rewards.hpp"
#include "battle/round_catalog.hpp"
#include "battle/round_layout.hpp"
#include "clouds/cloud_effects.hpp"
#include "frame/checked_values.hpp"
#include "frame/game.hpp"
#include "frame/loaders.hpp"
#include "frame/messages.hpp"
#include "frame/panels.hpp"
#include "frame/savers.hpp"
#include "frame/tutorials.hpp"
#include "frame/yesno_table.hpp"
#include "platform/numbers.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

constexpr KeyGroup kEnergyPaid{key("playerenergy")};
constexpr double kCastableAlpha = 1, kUnbuiltAlpha = 0.4;

// Overlays that hold the start button while they exist.
constexpr std::array<std::string_view, 4> kHoldingTutorials{
    "tutorialelementobj", "tutorialsheep2obj", "tutorialsheepobj", "tutorialupgradeobj"};

// The element-stone notice of the day just reached: a stone revealed where none stands yet, or
// a stone fully charged on the first visit of the day after its world.
struct StoneNotice {
  int level;               // the day reached
  std::string_view stone;  // a kind of kStoneRows
  bool reveal;             // made at `at` when none exists; otherwise charged while `latestlevel` is the day
  PathPoint at;            // where a revealed stone stands for the rest of the visit
  std::string_view message;
};
// clang-format off
constexpr std::array<StoneNotice, 10> kStoneNotices{{
    {2,  "icestoneobj",    true,  {90, 64},   "Icy Element Stone is revealed!"},
    {11, "icestoneobj",    false, {},         "Icy Element Stone is fully Charge!#Tap on it to buy charges."},
    {12, "darkstoneobj",   true,  {84, 208},  "Dark Element Stone is revealed!"},
    {21, "darkstoneobj",   false, {},         "Dark Element Stone is fully Charge!#Tap on it to buy charges."},
    {22, "firestoneobj",   true,  {86, 366},  "Flame Element Stone is revealed!"},
    {31, "firestoneobj",   false, {},         "Flame Element Stone is fully Charge!#Tap on it to buy charges."},
    {32, "earthstoneobj",  true,  {325, 368}, "Earth Element Stone is revealed!"},
    {41, "earthstoneobj",  false, {},         "Earth Element Stone is fully Charge!#Tap on it to buy charges."},
    {42, "legendstoneobj", true,  {385, 190}, "Legend Element Stone is revealed!"},
    {51, "legendstoneobj", false, {},         "Legend Element Stone is fully Charge!#Tap on it to buy charges."},
}};
// clang-format on
constexpr double kChargedAlpha = 0.8;

const StoneRow* stone_row(std::string_view kind) {
  const auto row = std::ranges::find(kStoneRows, kind, &StoneRow::kind);
  return row == kStoneRows.end() ? nullptr : &*row;
}

}  // namespace

double day_energy_cost(const GameState& state) {
  if (dungeon_type_or_none(state.duntype) != 0) return dungeon_level(state.dunlevel);
  return std::ceil(state.level / 10);
}

startbtnobj::startbtnobj(World& w) : Object(w, "startbtnobj") {
  set_picture(round_pictures::kStartButton);
  depth = round_depths::kStartButton;
}

void startbtnobj::on_create() {
  alphacontrol = 1;
  set_up_briefing(world());
}

void startbtnobj::on_step() {
  if (image_alpha >= 0.5 && alphacontrol == 1) {
    image_alpha -= kPulsePerFrame;
  } else {
    alphacontrol = 0;
    image_alpha += kPulsePerFrame;
    if (image_alpha >= 1) alphacontrol = 1;
  }
}

void startbtnobj::on_release() {
  tap();
  // Whatever the tap did, the cannon has a full volley two frames later.
  alarm[full_volley] = kFullVolleyFrames;
}

void startbtnobj::tap() {
  World& w = world();
  GameState& s = game_state(w);
  if (dungeon_type_or_none(s.duntype) == 0 && find_day_roster(s.level) == nullptr) {
    // No round on a day without roster; the state after day 100 leads to the campaign's end.
    if (s.level > kLastDay) w.goto_room("winroom");
    return;
  }
  const double cost = day_energy_cost(s);
  if (!can_pay(s.playerenergy, cost)) {
    // The intro holds the screen up to its step 7, which asks for this very tap: the refill is
    // offered there too, or a player out of energy would wait for the energy timer with no word.
    const bool held = screen_held(s) && !intro_waits_for_start(w);
    if (!held && !dialog_open(w)) ask_yesno(w, kEnergyRefillCode);
    return;
  }
  if (round_may_start()) start_round(cost);
}

bool startbtnobj::round_may_start() const {
  const World& w = world();
  const GameState& s = game_state(world());
  for (std::string_view kind : kHoldingTutorials) {
    if (w.exists(kind)) return false;
  }
  // The intro waits for its step 7 while it is shown; without its overlay it holds nothing.
  if (!(s.tutorialintro >= tutorial_step::kIntroStart) && w.exists("tutorialintroobj")) return false;
  return !dialog_open(w) && !timed_action_running(s) && !any_panel_open(w);
}

void startbtnobj::start_round(double cost) {
  World& w = world();
  GameState& s = game_state(w);
  // 1. The intro's step 7 is this very tap; after the sheep tutorial the spell overlay comes.
  round_start_tutorials(w);
  // 2. The energy, paid and saved; the first round of the campaign's day 1 shows where to aim.
  pay(s.playerenergy, cost);
  show_ginfo_long(w, num_text(round_whole(s.playerenergy)) + " Energy Remaining.");
  save(kEnergyPaid, w.store(), s);
  if (dungeon_type_or_none(s.duntype) == 0 && s.level == 1) show_aiming_pointer(w);
  // 3. Bases without a sheep stay out of the round.
  for (int base = 1; base <= kSheepBases; ++base) {
    if (base_element_or_none(s.sheepbase(base)) != 0) continue;
    w.each(loaders::kSheepBaseKinds[static_cast<std::size_t>(base - 1)], [](Object& o) { o.visible = false; });
  }
  // 4. A spell whose element is not built yet shows faded.
  for (int element = 1; element <= kElementCount; ++element) {
    const double alpha = s.element_level(element) >= 1 ? kCastableAlpha : kUnbuiltAlpha;
    w.each(kSpellCastButtons[static_cast<std::size_t>(element - 1)], [&](Object& o) { o.image_alpha = alpha; });
  }
  // 5. The round layout, this button with it.
  enter_round_layout(w);
  fspell = wspell = espell = dspell = gspell = lspell = 1;
  w.create<enemycreator1>(0, 0);
  remove_briefing_for_round(w);
}

void startbtnobj::on_alarm(int index) {
  World& w = world();
  switch (index) {
    case rewards:
      run_reward_step(w);
      break;
    case stone_notice:
      show_stone_notice();
      break;
    case notice_end:
      remove_darkscreens(w);
      if (Object* spark = w.find(notice_spark_)) spark->destroy();
      notice_spark_ = 0;
      break;
    case full_volley:
      if (auto* cannon = w.first_as<player>("player")) cannon->bulletcount = 0;
      break;
    default:
      break;
  }
}

void startbtnobj::show_stone_notice() {
  World& w = world();
  const GameState& s = game_state(w);
  const auto day = whole_in(s.level, 1, kLastDay);
  const auto notice = std::ranges::find_if(kStoneNotices, [&](const StoneNotice& n) { return day == n.level; });
  if (notice == kStoneNotices.end()) return;
  const StoneRow* row = stone_row(notice->stone);
  if (row == nullptr) return;

  Object* stone = w.first(notice->stone);
  if (notice->reveal) {
    if (stone != nullptr) return;
    stone = &row->make(w, notice->at.x, notice->at.y);
  } else {
    // A stone that is not on the field has nothing to charge.
    if (s.latestlevel != s.level || stone == nullptr) return;
    stone->image_alpha = kChargedAlpha;
  }
  notice_spark_ = w.create<effectspawn>(stone->x, stone->y).id();
  put_darkscreen(w, -50, -50);  // at half opacity
  alarm[notice_end] = kNoticeEndFrames;
  show_ginfo_long(w, std::string(notice->message));
}

}  // namespace fg
