// The yes-no function table: every question of the shared yes/no dialog, by its code, with the
// question's text and what Yes does. Most askers are asked back through one of their own timers
// (set to 1, so they act in the next frame, after the dialog has closed): such an asker only
// gives its kind that timer's handler. A Yes that no asker carries out names a function of its
// own in its row.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace fg {

class GameState;
class World;

// A timer of every object of a kind that Yes sets to 1.
struct YesnoRequest {
  std::string_view kind;
  int alarm = 0;
  bool (*when)(const GameState&) = nullptr;  // only while this holds; null: always
};

// One code, or a numbered family of codes whose members differ only in their asker (and in the
// name put into the question).
struct YesnoEntry {
  int code = 0;         // the code of the first member
  int members = 1;
  int code_step = 0;    // between the codes of two members
  // The question: "{v}" stands for `value` written as a whole number, "{name}" for the member's
  // entry of `names`; "#" is the line break.
  std::string_view question;
  double (*value)(const GameState&) = nullptr;
  std::span<const std::string_view> names = {};
  std::string_view asker = {};                           // the asker's kind
  std::span<const std::string_view> member_askers = {};  // a family's instead, one per member
  int alarm = -1;       // the asker's timer that Yes sets to 1; -1: none
  YesnoRequest also = {};                // a second request, where the kind is not empty
  void (*own)(World&) = nullptr;         // what Yes does itself, before the dialog closes
};

std::span<const YesnoEntry> yesno_table();
// The kind that asks a member's question (member 0 for the first).
std::string_view yesno_asker(const YesnoEntry& entry, int member);

// The row of a code and the member it names; nullopt for a code the table lacks (also a
// fraction, NaN or a number out of range).
struct YesnoLookup {
  const YesnoEntry* entry;
  int member;  // 0 for the first
};
std::optional<YesnoLookup> yesno_lookup(double code);

// The question of a code as the dialog shows it; "" for an unknown code.
std::string yesno_question(double code, const GameState& state);

// What Yes does for a code: its own action, then each request. An unknown code does nothing.
void run_yesno(World& world, double code);

// Asks a question: sets `yesnofunction` and `dinfotext` and opens the dialog at (400, 200).
// The asker checks first that no dialog is open and that its own conditions hold.
void ask_yesno(World& world, int code);

// The main page's exit question.
inline constexpr int kExitQuestionCode = 0;

// The energy refill offer: its Yes is done by the dialog itself, 20 white clovers for full energy.
inline constexpr int kEnergyRefillCode = 1112;
inline constexpr double kEnergyRefillPrice = 20;

}  // namespace fg
