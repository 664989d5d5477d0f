// The loot of the battle field: the dropped chest `stoneloot1`, the balloon `bagobj`, the ore
// pop-up `lootlist1oreobj` and the boss soul pop-up `soullootobj`; and the chains of percent
// rolls that pick what a balloon or an opened chest pays.
#pragma once

#include "frame/chance.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frame/game_state.hpp"
#include "frame/key_group.hpp"
#include "platform/object.hpp"

namespace fg {

class Random;

// --- chains of percent rolls ---------------------------------------------------------------------


// One value a loot row raises: by `base` plus, when `extra` is above 0, a whole number drawn
// from 0..extra.
struct Gain {
  double& (*slot)(GameState&) = nullptr;  // null: nothing
  double base = 0;
  double extra = 0;
};

// A link of a chain: its percent roll, what it pays and its text, in which "{0}" and "{1}" stand
// for the amounts of the first and the second gain.
struct LootRow {
  double p = 0;  // not rolled on a chain's last row, which stands when every roll before fails
  Gain first;
  Gain second = {};
  std::string_view text;
};

// The row a chain picks: each roll a fresh draw, tried only while every one before it failed.
const LootRow& roll_chain(std::span<const LootRow> rows, Random& random);
// Pays a row (its amounts drawn first then second) and gives its text.
std::string pay_row(const LootRow& row, GameState& state, Random& random);

// Where the loot rows put what they pay.
namespace slots {
template <double GameState::*Field>
double& field(GameState& s) { return s.*Field; }
template <int Ore>
double& ore(GameState& s) { return s.oreo(Ore); }
template <int Material>
double& crystal_material(GameState& s) { return s.crystalm(Material); }
}  // namespace slots

// A row with a fixed amount names that amount first, so its text cannot say another number.
constexpr bool text_names_amount(const LootRow& row) {
  if (row.first.extra > 0 || row.text.starts_with("{0}")) return true;
  const auto whole = static_cast<long>(row.first.base);
  std::string_view rest = row.text;
  long divisor = 1;
  while (divisor * 10 <= whole) divisor *= 10;
  for (; divisor > 0; divisor /= 10) {
    if (rest.empty() || rest.front() != static_cast<char>('0' + whole / divisor % 10)) return false;
    rest.remove_prefix(1);
  }
  return rest.starts_with(" ");
}

// --- saving what loot pays -----------------------------------------------------------------------

// A loot payment's save. Loot writes its keys from memory, but while a timed action waits for
// its roll (`upgrading2` 1) memory also holds what that action took at its tap, which the action
// saves only with its result. So in that time only the values the loot raised are written, each
// as the stored value plus the raise: a run that ends before the roll keeps the payment unspent,
// and the roll's own save then writes everything together.
class LootSave {
 public:
  // Takes the values of the group before the payment.
  LootSave(const KeyGroup& keys, const GameState& state);
  void save(World& world) const;

 private:
  const KeyGroup& keys_;
  std::vector<double> before_;
};

// --- the dropped chest ---------------------------------------------------------------------------

struct ChestGrade {
  Colour tint;
  double GameState::*count;
  std::string_view text;
};
// clang-format off
inline constexpr std::array<ChestGrade, 3> kChestGrades{{
    {.tint = colours::maroon, .count = &GameState::bronzechest, .text = "BRONZE CHEST GAINED."},
    {.tint = colours::white,  .count = &GameState::silverchest, .text = "SILVER CHEST GAINED."},
    {.tint = colours::yellow, .count = &GameState::goldchest,   .text = "GOLD CHEST GAINED."},
}};
// clang-format on
inline constexpr const ChestGrade& kBronzeGrade = kChestGrades[0];
inline constexpr const ChestGrade& kSilverGrade = kChestGrades[1];
inline constexpr const ChestGrade& kGoldGrade = kChestGrades[2];

// The grade chain: silver on 10; while the gold element level is 5 or more, gold on 0; gold on
// 0; bronze on 80; else untinted, which counts as silver.
const ChestGrade& roll_chest_grade(double goldsheep, Random& random);
// The grade a tint stands for; an untinted (or unknown) chest is silver.
const ChestGrade& chest_grade_of(Colour tint);

// Lies where a cloud left it; collected as soon as a finger is down over it or after 300 frames,
// lost once wholly outside the room.
class stoneloot1 final : public Object {
 public:
  enum Alarm : int { self_collect = 0 };
  static constexpr double kLieFrames = 300;
  static constexpr double kSparkle = 10;  // one frame in ten shows a spark
  static constexpr double kSparkReach = 15;
  explicit stoneloot1(World& w);
  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
  void on_hold() override;
  void on_outside_room() override;
  void on_draw(Canvas& canvas) override;

 private:
  void collect();
};

// --- the balloon ---------------------------------------------------------------------------------

// clang-format off
inline constexpr auto kBalloonRows = std::to_array<LootRow>({
    {.p = 75, .first = {&slots::field<&GameState::gold>, 0, 100},      .text = "{0} GOLD GAINED."},
    {.p = 10, .first = {&slots::field<&GameState::whiteclover>, 1},    .text = "1 WHITE CLOVER GAINED."},
    {.p = 5,  .first = {&slots::field<&GameState::upgradestone>, 1},   .text = "1 LEAF GAINED."},
    {.p = 1,  .first = {&slots::field<&GameState::jelly>, 1},          .text = "1 JELLY GAINED."},
    {.p = 1,  .first = {&slots::field<&GameState::firestone>, 1},      .text = "1 SPICY CLOVER GAINED."},
    {.p = 0,  .first = {&slots::field<&GameState::yellowstone>, 1},    .text = "1 GOLD CLOVER GAINED."},
    {.p = 10, .first = {&slots::ore<2>, 1},                            .text = "1 GOLD ORE GAINED."},
    {         .first = {&slots::ore<1>, 1},                            .text = "1 IRON ORE GAINED."},
});
// clang-format on
static_assert(std::ranges::all_of(kBalloonRows, text_names_amount));

// Rises, then swings left and right; pays as soon as a finger is down over it, or once it has
// floated wholly out of the room.
class bagobj final : public Object {
 public:
  enum Alarm : int { climb = 0, swing1 = 1, swing2 = 2, swing3 = 3, swing4 = 4 };
  static constexpr double kRiseFrames = 66;
  static constexpr double kSwingFrames = 50;
  static constexpr double kFirstRise = 1;  // units a frame, upward
  static constexpr double kClimb = 2;
  static constexpr double kDrift = 0.5;    // units a frame, sideways
  explicit bagobj(World& w);
  void on_create() override;
  void on_alarm(int index) override;
  void on_hold() override;
  void on_outside_room() override;

 private:
  void pay();
};

// --- the pop-ups ---------------------------------------------------------------------------------

// What the two pop-ups share: thrown up, stopped after 20 frames, fading, gone after 60.
class LootPopUp : public Object {
 public:
  enum Alarm : int { end = 0, stop = 1 };
  static constexpr double kThrowSpeed = 10;  // units a frame, upward
  static constexpr double kGravity = 1;
  static constexpr double kSideways = 5;     // the sideways speed is drawn from -5 up to 5
  static constexpr double kFade = 0.02;      // opacity a frame
  static constexpr double kStopFrames = 20;
  static constexpr double kEndFrames = 60;
  LootPopUp(World& w, std::string_view kind);
  void on_create() override;
  void on_step() override;
  void on_alarm(int index) override;
};

// The look of each `loottype`: the ore picture untinted, yellow or green, or the clover.
struct OreLook {
  std::string_view picture;
  Colour tint;
};
// clang-format off
inline constexpr std::array<OreLook, 4> kOreLooks{{
    {.picture = "lootlist1ore",    .tint = colours::white},   // 0 iron ore
    {.picture = "lootlist1ore",    .tint = colours::yellow},  // 1 gold ore
    {.picture = "lootlist1ore",    .tint = colours::green},   // 2 legend ore
    {.picture = "lootlist1clover", .tint = colours::white},   // 3 white clover
}};
// clang-format on

// Shows the loot a gold tower's hit has already granted, by `loottype` when made.
class lootlist1oreobj final : public LootPopUp {
 public:
  explicit lootlist1oreobj(World& w);
  void on_create() override;
};

// Grants the boss soul numbered `soulloottype` + 1 (souls 1..9) when made and saves the souls.
class soullootobj final : public LootPopUp {
 public:
  static constexpr int kSouls = 9;  // no boss gives soul 10
  explicit soullootobj(World& w);
  void on_create() override;
};

}  // namespace fg
