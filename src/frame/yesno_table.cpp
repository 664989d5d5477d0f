// The yes-no function table and what Yes does with it.
#include "frame/yesno_table.hpp"

#include <algorithm>
#include <array>

#include "frame/checked_values.hpp"
#include "frame/dialog.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/key_group.hpp"
#include "frame/loaders.hpp"
#include "frame/messages.hpp"
#include "frame/save_keys.hpp"
#include "frame/savers.hpp"
#include "frame/world_table.hpp"
#include "platform/numbers.hpp"
#include "platform/world.hpp"

namespace fg {
namespace {

// Shared by the row for code 11 and the family that starts at code 22. Its "{v}" obliges each row
// that uses it to supply a `value`.
constexpr std::string_view kHireQuestion = "#Hire this sheep for {v} Gold?";
// The wiki's world tabs and the names their questions give the worlds.
constexpr std::span<const std::string_view> kWikiTabKinds{kWikiWorldTabKinds};
// Runs parallel to the tab kinds above: code 102 is member 2, so its asker is "left4btnobj" and
// its question names "Undead Land".
constexpr std::span<const std::string_view> kWikiWorldNames{kWikiWorldTitles};

// The row for code 11 takes entry 0 and the family from 22 takes the rest, so the list must hold
// exactly nine kinds for the family's eight members to pass the check below.
constexpr std::span<const std::string_view> kSheepBases{loaders::kSheepBaseKinds};

// Names both values a refill touches, so the payment and the energy it bought are saved together.
constexpr KeyGroup kRefillSaver{key("playerenergy"), key("whiteclover")};

// Reached through the `own` pointer of the kEnergyRefillCode row, which sets no timer, so the
// whole effect of that Yes happens here.
void refill_energy(World& world) {
  GameState& s = game_state(world);
  if (pay(s.whiteclover, kEnergyRefillPrice)) {
    // Replaces the energy instead of adding to it, so what was left before has no effect on the
    // result.
    s.playerenergy = held_amount(s.playerenergymax);
    save(kRefillSaver, world.store(), s);
  } else {
    show_ginfo_short(world, "Insufficient White-Clover.");
  }
}

// clang-format off
constexpr auto kTable = std::to_array<YesnoEntry>({
  {.code = kExitQuestionCode, .question = "#Are you sure you want to #exit game?",
   .asker = "maindrawtextobj", .alarm = 1},
  {.code = 1, .question = "#Repair Gate for {v} gold?",
   .value = [](const GameState& s) { return 10 * s.mainlifeupgrade; },
   .asker = "repairbtn", .alarm = 1},
  {.code = 2, .question = "#Upgrade Gate HP +1 for {v} gold?",
   .value = [](const GameState& s) { return 100 * s.mainlifeupgrade; },
   .asker = "gateupgradebtn", .alarm = 1},
  // The two-step confirmations: the first Yes has the asker open the second question.
  {.code = 3, .question = "Need 50 white clover to reset.#This sheep will lose talent,#grade & level. Confirm reset?",
   .asker = "destroysheepbtn", .alarm = 0},
  {.code = 4, .question = "Once reset, you may re-upgrade#sheep. Final confirmation to reset#sheep to grade 1 & level 1?",
   .asker = "destroysheepbtn", .alarm = 1},
  {.code = 5, .question = "Need 50 white clover to swap#talent. You will lose current#talent & gain new talent. Swap?",
   .asker = "swapbtnobj", .alarm = 0},
  {.code = 6, .question = "You gain new random talent#with random skill level 1-5.#Final confirmation of swap?",
   .asker = "swapbtnobj", .alarm = 1},
  // Sheep bases 1 .. 9 (codes 11 .. 99); the first base's hire also advances the sheep tutorial.
  {.code = 11, .question = kHireQuestion,
   .value = [](const GameState& s) { return 1000 * hire_count(s.sheepbasecost); },
   .asker = loaders::kSheepBaseKinds[0], .alarm = 1,
   .also = {.kind = "tutorialsheepobj", .alarm = 1,
            .when = [](const GameState& s) { return s.tutorialsheep == 1; }}},
  {.code = 22, .members = 8, .code_step = 11, .question = kHireQuestion,
   .value = [](const GameState& s) { return 1000 * hire_count(s.sheepbasecost); },
   .member_askers = kSheepBases.subspan(1), .alarm = 1},
  // Wiki tabs 2 .. 10 (codes 100 .. 108).
  {.code = 100, .members = 9, .code_step = 1,
   .question = "#Unlock {name} Wiki #for {v} White Clovers?",
   .value = [](const GameState& s) { return 10 * s.latestwiki; },
   .names = kWikiWorldNames, .member_askers = kWikiTabKinds, .alarm = 0},
  {.code = 111, .question = "#Buy 1 charge for 100 gold?#1 charge slow 1 enemy by 20%.",
   .asker = "icestoneobj", .alarm = 1},
  {.code = 222, .question = "#Buy 1 charge for 1 WhiteClover?#1 charge poison 1 enemy for 1%.",
   .asker = "darkstoneobj", .alarm = 1},
  {.code = 333, .question = "#Buy 1 charge for 1 SpicyClover?#Grant 2x DMG to 1 enemy.",
   .asker = "firestoneobj", .alarm = 1},
  {.code = 444, .question = "Buy 1 charge for 1 GoldClover?#1 charge reduces enemy #DMG & DEF by 30%.",
   .asker = "earthstoneobj", .alarm = 1},
  {.code = 555, .question = "Buy 1 charge for 1 LegendClover?#1 charge teleport 1 enemy.",
   .asker = "legendstoneobj", .alarm = 1},
  {.code = 666, .question = "#Are you sure you want to #back to Menu?",
   .asker = "lifebox", .alarm = 3},
  {.code = 1111, .question = "#Buy 1 Spin Coin for #50 WhiteClover?",
   .asker = "cloveraddspinobj", .alarm = 1},
  {.code = kEnergyRefillCode, .question = "Not enough Energy.#Refill Energy with#20 White-Clovers?",
   .asker = "startbtnobj", .own = refill_energy},
  {.code = 11111, .question = "#Are you sure you want to#destroy this tower?",
   .asker = "upgradenowbtnobj", .alarm = 0},
});
// clang-format on

constexpr int member_code(const YesnoEntry& e, int member) { return e.code + member * e.code_step; }

// Every row names an asker per member, a name per member where its question has one, and
// something for Yes to do; no code is in two rows.
static_assert([] {
  // This runs at compile time, so a row that breaks a rule stops the build and the lookups below
  // can index without checks of their own.
  for (const YesnoEntry& e : kTable) {
    if (e.members < 1) return false;
    if (e.members == 1 && (e.asker.empty() || !e.member_askers.empty())) return false;
    // A step below 1 would give several members one code, and a list of another length would leave
    // a member without its own asker.
    if (e.members > 1 && (e.code_step < 1 || static_cast<int>(e.member_askers.size()) != e.members)) {
      return false;
    }
    const bool has_name = e.question.find("{name}") != std::string_view::npos;
    // As `members` is at least 1, an empty `names` can't equal it, so a row without "{name}" may
    // leave the list out.
    if (has_name != (static_cast<int>(e.names.size()) == e.members)) return false;
    // Tested both ways: a "{v}" without a function would reach the player unreplaced, and a
    // function without "{v}" would have no effect.
    if ((e.question.find("{v}") != std::string_view::npos) != (e.value != nullptr)) return false;
    if (e.alarm < 0 && e.own == nullptr) return false;
    for (const YesnoEntry& f : kTable) {
      for (int i = 0; i < e.members; ++i) {
        for (int j = 0; j < f.members; ++j) {
          // A row is not compared with itself, since its step of at least 1 already keeps its
          // members apart. The family from 22 ends at 22 + 7 * 11 = 99, just below the wiki's 100.
          if (&e != &f && member_code(e, i) == member_code(f, j)) return false;
        }
      }
    }
  }
  return true;
}());

void replace_all(std::string& text, std::string_view what, std::string_view with) {
  // The search resumes behind the inserted text, so a replacement that contained the placeholder
  // could not loop forever.
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

}  // namespace

std::span<const YesnoEntry> yesno_table() { return kTable; }

std::string_view yesno_asker(const YesnoEntry& entry, int member) {
  if (entry.members == 1) return entry.asker;
  // A member out of range gets the nearest end of the family: with 8 members, 9 becomes index 7
  // and -1 becomes 0.
  return entry.member_askers[static_cast<std::size_t>(std::clamp(member, 0, entry.members - 1))];
}

std::optional<YesnoLookup> yesno_lookup(double code) {
  for (const YesnoEntry& e : kTable) {
    for (int i = 0; i < e.members; ++i) {
      // Code 44 matches the row of 22 as member 2, because 22 + 2 * 11 = 44. The pointer refers to
      // the constant table and so stays valid.
      if (code == member_code(e, i)) return YesnoLookup{&e, i};
    }
  }
  return std::nullopt;
}

std::string yesno_question(double code, const GameState& state) {
  const auto found = yesno_lookup(code);
  if (!found) return {};
  const YesnoEntry& e = *found->entry;
  std::string text(e.question);
  if (!e.names.empty()) replace_all(text, "{name}", e.names[static_cast<std::size_t>(found->member)]);
  // The price comes from the state alone, not from the member: with `latestwiki` at 3, each wiki
  // tab's question asks for 30 White Clovers.
  if (e.value) replace_all(text, "{v}", num_text(round_whole(e.value(state))));
  return text;
}

void run_yesno(World& world, double code) {
  const auto found = yesno_lookup(code);
  if (!found) return;
  const YesnoEntry& e = *found->entry;
  // Runs before the requests, so a `when` condition sees the state as this action left it.
  if (e.own) e.own(world);
  const GameState& state = game_state(world);
  // The timer is set on every object of the kind, not only on the one that asked.
  auto request = [&world](std::string_view kind, int alarm) {
    world.each(kind, [alarm](Object& o) { o.alarm[alarm] = 1; });
  };
  // The test keeps -1 from being used as an index into the timers.
  if (e.alarm >= 0) request(yesno_asker(e, found->member), e.alarm);
  // For code 11 the tutorial's timer is set as well, but only while `tutorialsheep` is 1; the
  // base's own request goes out either way.
  if (!e.also.kind.empty() && (e.also.when == nullptr || e.also.when(state))) {
    request(e.also.kind, e.also.alarm);
  }
}

void ask_yesno(World& world, int code) {
  GameState& state = game_state(world);
  // The code and its text are stored before the dialog is created, so it can't start with those of
  // an earlier question.
  state.unsaved.yesnofunction = code;
  state.unsaved.dinfotext = yesno_question(code, state);
  world.create<dialogobj>(kDialogX, kDialogY);
}

}  // namespace fg
