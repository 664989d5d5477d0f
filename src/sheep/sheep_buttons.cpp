// The sheep info panel's buttons: the grade-up with its visibility and pulse, and the reset and
// the talent swap with their two questions.
#include "sheep/sheep_buttons.hpp"

#include <algorithm>

#include "frame/checked_values.hpp"
#include "frame/game.hpp"
#include "frame/key_group.hpp"
#include "frame/messages.hpp"
#include "frame/modal_guard.hpp"
#include "frame/savers.hpp"
#include "frame/yesno_table.hpp"
#include "platform/numbers.hpp"
#include "platform/world.hpp"
#include "sheep/panel_texts.hpp"
#include "sheep/sheep_catalog.hpp"
#include "sheep/sheep_rules.hpp"
#include "sheep/sheepbase.hpp"
#include "sheep/talents.hpp"

namespace fg {

namespace {

constexpr int kResetFirstCode = 3, kResetSecondCode = 4;
constexpr int kSwapFirstCode = 5, kSwapSecondCode = 6;
constexpr const char* kNotEnoughForConfirmed = "Not enough white clover";

constexpr double kPulseStep = 0.02, kPulseLowest = 0.5;

// Every grade-up tap writes the level, cap, exp, need and grade of all nine sheep.
constexpr KeyGroup kGradeUpSaver{keys_of("s{n}level"),  keys_of("s{n}levelmax"), keys_of("s{n}exp"),
                                 keys_of("s{n}expmax"), keys_of("s{n}grade"),    key("whiteclover")};

constexpr KeyGroup reset_saver(int base) {
  KeyGroup keys = savers::sheep_vars(base);
  keys.add(member_of(keys_of("sheepbase{n}"), base - 1));
  keys.add(key("whiteclover"));
  return keys;
}
constexpr KeyGroup swap_saver(int base) {
  return {member_of(keys_of("s{n}talent"), base - 1), member_of(keys_of("s{n}talentlevel"), base - 1),
          key("whiteclover")};
}
static_assert(kGradeUpSaver.size() == 46 && reset_saver(9).size() == 9 && swap_saver(1).size() == 3);

// The base of the panel being made.
int panel_base(World& w) { return clamp_whole(game_state(w).unsaved.selectedbase, 1, kSheepBases); }

sheepbase* base_object(World& w, int base) { return w.first_as<sheepbase>(sheep_base_row(base).kind); }

}  // namespace

// --- the grade-up ----------------------------------------------------------------------------

upgradesheepbtn::upgradesheepbtn(World& w) : Object(w, "upgradesheepbtn"), base_(panel_base(w)) {
  set_picture("upgradesheepbtn");
  depth = sheep_depths::kPanelButton;
}

void upgradesheepbtn::on_create() {
  visible = false;
  alarm[visibility] = kVisibilityFrames;
}

void upgradesheepbtn::on_alarm(int index) {
  if (index != visibility) return;
  alarm[visibility] = kVisibilityFrames;
  // Shown at the cap whatever the grade, so a sheep at the top grade is told so.
  const SheepVars& sheep = game_state(world()).sheep(base_);
  visible = sheep.level == sheep.levelmax;
}

void upgradesheepbtn::on_step() {
  if (image_alpha >= kPulseLowest && alphacontrol == 1) {
    image_alpha -= kPulseStep;
  } else {
    alphacontrol = 0;
    image_alpha = std::min(1.0, image_alpha + kPulseStep);
    if (image_alpha >= 1) alphacontrol = 1;
  }
}

void upgradesheepbtn::on_release() { grade_up(); }

void upgradesheepbtn::grade_up() {
  World& w = world();
  GameState& s = game_state(w);
  // Neither the dialogs nor the button's own visibility stop it: the tests below decide.
  if (!timed_action_running(s)) {
    randomlv = kLeastCapGain + w.random().irandom(kMostCapGain - kLeastCapGain);
    SheepVars& sheep = s.sheep(base_);
    const double price = grade_up_price(sheep.grade);
    if (sheep.grade >= kTopGrade) {
      show_ginfo_short(w, "MAX GRADE ATTAINED.");
    } else if (sheep.level != sheep.levelmax) {
      show_ginfo_short(w, "SHEEP HAS NOT REACH LVL CAP.");
    } else if (!pay(s.whiteclover, price)) {
      show_ginfo_short(w, "NOT ENOUGH WHITE CLOVER.");
    } else {
      // Level, exp and need stay: below its new cap the sheep gains exp and levels again.
      sheep.levelmax += randomlv;
      sheep.grade += 1;
      w.hide_all("whiteclovershowobj");
      show_ginfo_short(w, "LVL CAP INCREASE BY " + num_text(randomlv));
    }
  }
  // Whatever the outcome, also while a timed action runs.
  save(kGradeUpSaver, w.store(), s);
}

// --- the two-question buttons ----------------------------------------------------------------

ConfirmedSheepButton::ConfirmedSheepButton(World& w, std::string kind, int first_code, int second_code,
                                           double price)
    : Object(w, std::move(kind)),
      base_(panel_base(w)),
      first_code_(first_code),
      second_code_(second_code),
      price_(price) {
  depth = sheep_depths::kPanelButton;
}

void ConfirmedSheepButton::ask_first() {
  World& w = world();
  if (timed_action_running(game_state(w)) || w.exists("dialogobj")) return;
  ask_yesno(w, first_code_);
  stage_ = 1;
}

void ConfirmedSheepButton::on_alarm(int index) {
  World& w = world();
  const int stage = stage_;
  if (index == second_question) {
    // A second question that cannot be asked now drops the chain.
    stage_ = 0;
    if (stage == 1 && !timed_action_running(game_state(w)) && !w.exists("dialogobj")) {
      ask_yesno(w, second_code_);
      stage_ = 2;
    }
  } else if (index == confirmed) {
    stage_ = 0;
    if (stage == 2) pay_and_act();
  }
}

void ConfirmedSheepButton::pay_and_act() {
  World& w = world();
  GameState& s = game_state(w);
  if (!pay(s.whiteclover, price_)) {
    show_ginfo_short(w, kNotEnoughForConfirmed);
    return;
  }
  act();
}

destroysheepbtn::destroysheepbtn(World& w)
    : ConfirmedSheepButton(w, "destroysheepbtn", kResetFirstCode, kResetSecondCode, kResetPrice) {
  // Never shown: the backdrop marks its place, and it takes taps there all the same.
  set_picture("destroysheepbtn");
  visible = false;
}

void destroysheepbtn::act() {
  World& w = world();
  GameState& s = game_state(w);
  s.sheep(base()) = kNewSheep;
  s.sheepbase(base()) = kBasic;
  if (sheepbase* b = base_object(w, base())) {
    b->etype = std::string("Basic");
    b->dmg = std::string(sheepbase::kNoDamage);
    b->ability.clear();
    b->talent_txt.clear();
    b->image_blend = colours::white;
  }
  w.hide_all("swapbtnobj");
  w.hide_all("whiteclovershowobj");
  save(reset_saver(base()), w.store(), s);
}

swapbtnobj::swapbtnobj(World& w)
    : ConfirmedSheepButton(w, "swapbtnobj", kSwapFirstCode, kSwapSecondCode, kSwapPrice) {
  set_picture("swapbtnobj");
  visible = false;
}

void swapbtnobj::act() {
  World& w = world();
  GameState& s = game_state(w);
  SheepVars& sheep = s.sheep(base());
  give_rolled_talent(sheep, w.random());
  if (sheepbase* b = base_object(w, base())) b->talent_txt = talent_text(sheep.talent, sheep.talentlevel);
  save(swap_saver(base()), w.store(), s);
}

}  // namespace fg
