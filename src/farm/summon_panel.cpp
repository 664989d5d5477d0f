// The summon panel and the two summons.
#include "farm/summon_panel.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

#include "farm/farm_buttons.hpp"
#include "farm/farm_layout.hpp"
#include "farm/farmcontrol.hpp"
#include "farm/summon_tables.hpp"
#include "farm/tower_names.hpp"
#include "frame/checked_values.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/messages.hpp"
#include "frame/object_finger.hpp"
#include "frame/savers.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

// The big tower picture: its own folder builds it; the summons make it by name.
constexpr std::string_view kBigPicture = "towertypeobj";
constexpr double kBigPictureX = 235, kBigPictureY = 276;
constexpr double kBannerX = 400, kBannerY = 160;

// The summons make the picture themselves and it is not among kSummonParts, so on_close has to
// take it away.
void remove_big_pictures(World& world) { world.destroy_all(kBigPicture); }

// clang-format off
constexpr std::array<PanelPart, 2> kSummonParts{{
    {"summoncloverbtn", 295, 161, make_part<summoncloverbtn>},
    {"summongoldbtn",   295, 309, make_part<summongoldbtn>},
}};
// clang-format on

int roll_gold(World& world, SummonButton& button) {
  GameState& s = game_state(world);
  const int sum = summons::gold_sum(world.random());
  button.typerandom = sum;
  if (s.newtutorial == 0) {
    move_pointer(world, 71, 452);
    show_finfo(world, "Go Back.");
  }
  // Until "Fire Shooter" has been obtained once, the gold summon gives it whatever the roll.
  const bool first_summon = s.tower(tower_code(1, 1)).obtained == 0;
  // The draw has been made by now; the kept number is replaced, and gold_code is told of the first
  // summon as well as the sum.
  if (first_summon) button.typerandom = 1;
  return summons::gold_code(sum, first_summon);
}

int roll_clover(World& world, SummonButton& button) {
  const summons::CloverRoll r = summons::clover_roll(world.random());
  button.typerandom1 = r.typerandom1;
  button.typerandom2 = r.typerandom2;
  button.typerandom = r.typerandom;
  return summons::clover_code(r.typerandom);
}

}  // namespace

constinit const PanelRow kSummonPanel{
    .name = "summon panel",
    .openers = {},
    .backdrop = {"summontowerinfoobj", 0, 0, make_part<summontowerinfoobj>},
    .parts = kSummonParts,
    .holds = &Unsaved::menuopen,
    .on_close = remove_big_pictures,
};

// The two rows hold what differs between the summons. SummonButton reaches the wallet through the
// currency field pointer, so one routine charges gold or white clovers.
const SummonRow kGoldSummon{.kind = "summongoldbtn",
                            .price = 1000,
                            .currency = &GameState::gold,
                            .refusal = "Not enough gold.",
                            .saves = &savers::kSummongoldbtn,
                            .roll = roll_gold};
const SummonRow kCloverSummon{.kind = "summoncloverbtn",
                              .price = 100,
                              .currency = &GameState::whiteclover,
                              .refusal = "Not enough White-Clover.",
                              .saves = &savers::kSummoncloverbtn,
                              .roll = roll_clover};

// --- the opener and the backdrop -------------------------------------------------------------

summonbtnobj::summonbtnobj(World& w) : Object(w, "summonbtnobj") {
  set_picture("summonbtnobj");
  depth = farm_layout::kButtonDepth;
}

void summonbtnobj::on_release() {
  World& w = world();
  if (!farm_panel_may_open(w, kSummonPanel)) return;
  // Set at the tap, before the panel exists: the alarm opens it later, and meanwhile whatever
  // waits on menuopen already sees a panel open.
  game_state(w).unsaved.menuopen = 1;
  alarm[open] = 1;
}

void summonbtnobj::on_alarm(int index) {
  if (index == open) open_panel(world(), kSummonPanel);
}

summontowerinfoobj::summontowerinfoobj(World& w) : Object(w, "summontowerinfoobj") {
  set_picture("summontowerinfoobj");
  depth = farm_layout::kPanelDepth;
}

void summontowerinfoobj::on_create() {
  World& w = world();
  if (game_state(w).newtutorial == 0) {
    move_pointer(w, 524, 431);
    show_finfo(w, "Summon Towers with Gold.");
  }
}

// --- the summons -----------------------------------------------------------------------------

SummonButton::SummonButton(World& w, const SummonRow& row) : Object(w, row.kind), row_(row) {
  set_picture(row.kind);
  depth = farm_layout::kPanelPartDepth;
}

// A button destroyed during its roll would not reach on_alarm, which clears the flag; left at 1,
// it would block both buttons. Making a button therefore starts from 0.
void SummonButton::on_create() { game_state(world()).unsaved.running = 0; }

void SummonButton::on_release() {
  World& w = world();
  GameState& s = game_state(w);
  Unsaved& u = s.unsaved;
  // Tested before the roll lock, so a player who is short gets the message even while the other
  // summon runs.
  if (!can_pay(s.*row_.currency, row_.price)) {
    show_finfo(w, row_.refusal);
    return;
  }
  // One summon at a time across both buttons, and none while a banner is up; nothing is paid
  // before the result.
  if (u.running != 0 || w.exists("raretextobj")) return;
  u.running = 1;
  w.make_by_name(kBigPicture, kBigPictureX, kBigPictureY);
  u.towertype = 0;
  alarm[result] = kRollFrames;
}

void SummonButton::on_alarm(int index) {
  if (index != result) return;
  World& w = world();
  GameState& s = game_state(w);
  // Frees the lock, but the banner created below keeps both buttons refusing until it is gone.
  s.unsaved.running = 0;
  // The roll must come before the counts: roll_gold reads `obtained` to tell the first summon, and
  // would miss it once the count was raised.
  const int code = row_.roll(w, *this);
  s.unsaved.towertype = code;
  TowerKind& kind = s.tower(code);
  add_amount(kind.obtained, 1);
  add_amount(kind.p, 1);
  request_farm_refresh(w, farmcontrol::tower_texts);
  // The price was met at the tap and nothing can spend it during the roll: it is not tested
  // again.
  double& currency = s.*row_.currency;
  // The price comes off the amount held: 3500 gold less 1000 leaves 2500.
  currency = held_amount(currency) - row_.price;
  // Made after towertype is set, as the banner's on_create takes its tier from it.
  w.create<raretextobj>(kBannerX, kBannerY);
  // Saved last, so the saver reads the counts and the wallet as they stand after the summon.
  save(*row_.saves, w.store(), s);
}

// --- the rarity banner -----------------------------------------------------------------------

namespace {

// The burst colour of each grade 1..5.
constexpr std::array<Colour, 5> kGradeBursts{colours::white, colours::yellow, colours::orange, colours::green,
                                             colours::red};
constexpr std::array<std::string_view, 5> kGradePictures{"raretext1spr", "raretext2spr", "raretext3spr",
                                                         "raretext4spr", "raretext5spr"};

}  // namespace

raretextobj::raretextobj(World& w) : Object(w, "raretextobj") { depth = farm_layout::kBannerDepth; }

void raretextobj::on_create() {
  World& w = world();
  GameState& s = game_state(w);
  if (const SoundId success = w.catalog().sound("sound_success"); success != kNone) w.audio().play(success, false);
  alphaoff = 0;
  const int code = tower_code_or_none(s.unsaved.towertype);
  // With no valid code the banner falls back to tier 1, so a grade can still be worked out.
  const int tier = code == 0 ? 1 : tower_tier(code);
  raretxt = tier;
  // Both timers run from creation: fade_out only switches on_step to the fade, and remove destroys
  // the banner whatever its alpha.
  alarm[remove] = kLifeFrames;
  alarm[fade_out] = kFadeOutFrame;
  image_alpha = 0;
  image_xscale = image_yscale = 0.5;
  const int grade = towers::tower_grade(tier);
  raretype = grade;
  const auto g = static_cast<std::size_t>(grade - 1);
  set_picture(kGradePictures[g]);
  w.effects().create(EffectKind::firework, x, y, EffectSize::large, kGradeBursts[g], true, w.random());
}

// From 0 at 0.05 a step the banner is opaque after about 20 steps. The fade takes 0.1 a step,
// about 10 steps from full, and widens the banner by a further 0.1 each time.
void raretextobj::on_step() {
  if (alphaoff == 0) {
    if (image_alpha < 1) image_alpha = std::min(1.0, image_alpha + 0.05);
  } else {
    image_alpha -= 0.1;
    image_xscale += 0.1;
  }
  // Quick growth from 0.5 until the scale passes 1, then a slow drift of 0.002 a step. The height
  // copies the width, so the picture keeps its proportions.
  image_xscale += image_xscale <= 1 ? 0.05 : 0.002;
  image_yscale = image_xscale;
}

void raretextobj::on_alarm(int index) {
  if (index == fade_out) alphaoff = 1;
  if (index == remove) destroy();
}

}  // namespace fg
