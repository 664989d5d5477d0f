// The battle room's two layouts as data: what the round start moves out of view or into it, by
// how much, and the day clear's way back by the opposite offsets.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace fg {

class World;

struct LayoutMove {
  std::string_view kind;   // every living object of this kind (or family) moves
  double dx = 0;           // room units at the round start; the day clear moves by the opposite
  double dy = 0;
  bool spell_bar = false;  // at the round start only while `spellview` is 1; back at every clear
};

inline constexpr double kRoundShift = 1000;  // the build layout's buttons, off to the right

// clang-format off
inline constexpr auto kRoundLayout = std::to_array<LayoutMove>({
    {.kind = "startbtnobj",       .dx = kRoundShift},
    {.kind = "pausebtnobj",       .dx = kRoundShift},   // into view: the set-up put it 1000 left
    {.kind = "settingbtnobj",     .dx = kRoundShift},
    {.kind = "spell_on",          .dx = kRoundShift},
    {.kind = "button_on1",        .dx = kRoundShift},
    {.kind = "button_on_element", .dx = kRoundShift},
    {.kind = "ingameshop_btn",    .dx = kRoundShift},   // its closed face follows it
    {.kind = "main_ui1",          .dx = kRoundShift},
    {.kind = "bigclover1",        .dx = kRoundShift},
    {.kind = "repairbtn",         .dx = kRoundShift},
    {.kind = "gateupgradebtn",    .dx = kRoundShift},
    // The essence slots stand 800 right of their places between rounds.
    {.kind = "essitem1obj", .dx = -800}, {.kind = "essitem2obj", .dx = -800},
    {.kind = "essitem3obj", .dx = -800}, {.kind = "essitem4obj", .dx = -800},
    {.kind = "essitem5obj", .dx = -800}, {.kind = "essitem6obj", .dx = -800},
    {.kind = "reloadobj",         .dx = -200},
    {.kind = "dayselectobj",      .dy = -300},
    {.kind = "selectleftobj",     .dy = -300},
    {.kind = "selectrightobj",    .dy = -300},
    {.kind = "mobtextobj",        .dx = -400},
    // The spell bar: the six cast buttons, their target markers and the price row's anchor.
    {.kind = "firespellobj",  .dx = -kRoundShift, .spell_bar = true},
    {.kind = "waterspellobj", .dx = -kRoundShift, .spell_bar = true},
    {.kind = "earthspellobj", .dx = -kRoundShift, .spell_bar = true},
    {.kind = "darkspellobj",  .dx = -kRoundShift, .spell_bar = true},
    {.kind = "goldspellobj",  .dx = -kRoundShift, .spell_bar = true},
    {.kind = "legendspellobj", .dx = -kRoundShift, .spell_bar = true},
    {.kind = "spelltopobj",   .dx = -kRoundShift, .spell_bar = true},
    {.kind = "wspelltop",     .dx = -kRoundShift, .spell_bar = true},
    {.kind = "espelltop",     .dx = -kRoundShift, .spell_bar = true},
    {.kind = "dspelltop",     .dx = -kRoundShift, .spell_bar = true},
    {.kind = "gspelltop",     .dx = -kRoundShift, .spell_bar = true},
    {.kind = "lspelltop",     .dx = -kRoundShift, .spell_bar = true},
    {.kind = "spellpriceobj", .dx = -kRoundShift, .spell_bar = true},
});
// clang-format on

// The six spell cast buttons in element order; the round start sets their opacity by the
// element's level and, with the spell bar, their tint.
inline constexpr std::array<std::string_view, 6> kSpellCastButtons{
    "firespellobj", "waterspellobj", "earthspellobj", "darkspellobj", "goldspellobj", "legendspellobj"};

// Each row moves along one axis, and the spell bar is the thirteen rows marked so.
static_assert(std::ranges::all_of(kRoundLayout, [](const LayoutMove& m) { return (m.dx == 0) != (m.dy == 0); }));
static_assert(std::ranges::count_if(kRoundLayout, [](const LayoutMove& m) { return m.spell_bar; }) == 13);

// The round start's part: the moves (the spell bar only while `spellview` is 1, its cast
// buttons then tinted white), the range circles hidden and the repair button's glow off.
void enter_round_layout(World& world);
// The day clear's part: every move reversed, the spell bar's always, and the view scrolled back
// to its top. The range circles stay hidden.
void enter_build_layout(World& world);

}  // namespace fg
