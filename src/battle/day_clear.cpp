// The day clear's check and its steps, in the order they run, with the leftovers and the stone
// notices as tables by day.
#include "battle/day_clear.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/battle_setup.hpp"
#include "battle/enemycreator1.hpp"
#include "battle/enemytext.hpp"
#include "battle/lifebox.hpp"
#include "battle/rewards.hpp"
#include "battle/round_layout.hpp"
#include "battle/side_buttons.hpp"
#include "battle/startbtnobj.hpp"
#include "clouds/cloud_field.hpp"
#include "frame/checked_values.hpp"
#include "frame/game.hpp"
#include "frame/loaders.hpp"
#include "frame/savers.hpp"
#include "frame/tutorials.hpp"
#include "platform/random.hpp"
#include "platform/world.hpp"
#include "sheep/talents.hpp"

namespace fg {

namespace {

constexpr double kGlowFrames = 10;
constexpr double kRewardFrames = 1;

// A vortex clear saves what the campaign's does but the day.
constexpr KeyGroup kVortexClear{keys_of(Family::sheep_vars), key("whiteclover"), key("gold"), key("mainlife")};

// --- the bosses' leftovers -----------------------------------------------------------------------

constexpr std::array<std::string_view, 1> kSkeletonTombKinds{"tombobj"};
constexpr std::array<std::string_view, 3> kTombKinds{"tombobj", "tombobj2", "tombbossobj"};
constexpr std::array<std::string_view, 3> kAlienKinds{"hardenskin", "reflectiveskin", "aliencoreobj"};
constexpr std::array<std::string_view, 5> kDestroyerKinds{"redline2obj", "gun1obj", "gun2obj", "gun3obj", "gun4obj"};
constexpr std::array<std::string_view, 6> kDemonKinds{"draculaobj", "follow1obj", "luciferobj",
                                                      "follow2obj", "follow3obj", "demonatkobj"};
constexpr Leftovers kSkeletonTombs{kSkeletonTombKinds};
constexpr Leftovers kTombs{kTombKinds};
constexpr Leftovers kAlienLeftovers{kAlienKinds};
constexpr Leftovers kDestroyerLeftovers{kDestroyerKinds};
constexpr Leftovers kDemonLeftovers{kDemonKinds, "follow3obj"};

struct LeftoverRow {
  int first, last;  // days, or a vortex run's world
  std::array<const Leftovers*, 4> groups;
  std::size_t count;
};
// clang-format off
constexpr std::array<LeftoverRow, 6> kCampaignLeftovers{{
    {27, 29,  {&kSkeletonTombs}, 1},
    {30, 30,  {&kTombs}, 1},
    {60, 60,  {&kAlienLeftovers}, 1},
    {80, 80,  {&kDestroyerLeftovers}, 1},
    {90, 90,  {&kDemonLeftovers}, 1},
    {91, 100, {&kTombs, &kAlienLeftovers, &kDestroyerLeftovers, &kDemonLeftovers}, 4},
}};
// A vortex run fields one world's kinds: what its bosses leave goes with its clear.
constexpr std::array<LeftoverRow, 4> kVortexLeftovers{{
    {3, 3, {&kTombs}, 1},
    {6, 6, {&kAlienLeftovers}, 1},
    {8, 8, {&kDestroyerLeftovers}, 1},
    {9, 9, {&kDemonLeftovers}, 1},
}};
// clang-format on

std::span<const Leftovers* const> leftovers_in(std::span<const LeftoverRow> rows, int n) {
  const auto row = std::ranges::find_if(rows, [&](const LeftoverRow& r) { return r.first <= n && n <= r.last; });
  if (row == rows.end()) return {};
  return std::span<const Leftovers* const>(row->groups).first(row->count);
}

void remove_leftovers(World& w, std::span<const Leftovers* const> groups) {
  for (const Leftovers* group : groups) {
    if (!group->only_while.empty() && !w.exists(group->only_while)) continue;
    for (std::string_view kind : group->kinds) w.each(kind, [](Object& o) { o.destroy(); });
  }
}

// --- the stone notice ------------------------------------------------------------------------------

// The clear of `day` schedules the stone notice of the next day: while the stone named is
// missing, or, with none named, on the first clear of the day (the latest day).
struct NoticeDay {
  int day;
  std::string_view missing_stone;
};
constexpr std::array<NoticeDay, 10> kNoticeDays{{
    {1, "icestoneobj"}, {10, {}}, {11, "darkstoneobj"}, {20, {}}, {21, "firestoneobj"},
    {30, {}}, {31, "earthstoneobj"}, {40, {}}, {41, "legendstoneobj"}, {50, {}},
}};

bool notice_follows(const World& w, const GameState& s, int day) {
  const auto row = std::ranges::find(kNoticeDays, day, &NoticeDay::day);
  if (row == kNoticeDays.end()) return false;
  return row->missing_stone.empty() ? s.latestlevel == day : !w.exists(row->missing_stone);
}

// --- the clear -----------------------------------------------------------------------------------

bool gate_has_fallen(const lifebox* gate) { return gate != nullptr && (gate->gameover != 0 || !gate->visible); }

void clear_day(World& w, enemycreator1& controller) {
  GameState& s = game_state(w);
  const int dungeon = dungeon_type_or_none(s.duntype);
  const auto day = whole_in(s.level, 1, kLastDay);  // the day just played

  day_clear_tutorials(w);
  for (std::string_view base : loaders::kSheepBaseKinds) w.each(base, [](Object& o) { o.visible = true; });
  w.destroy_all("ancientpower2");
  // Whatever still flies at the gate goes, so the day cleared is not lost between rounds.
  for (std::string_view kind : kGateAttackerKinds) w.each(kind, [](Object& o) { o.destroy(); });

  // A vortex run's clear removes what its own world left and takes no part in the campaign's
  // stone notices.
  if (dungeon != 0) {
    remove_leftovers(w, vortex_leftovers(dungeon_level(s.dunlevel)));
  } else if (day) {
    if (notice_follows(w, s, *day)) {
      w.each("startbtnobj", [](Object& o) { o.alarm[startbtnobj::stone_notice] = startbtnobj::kStoneNoticeFrames; });
    }
    remove_leftovers(w, campaign_leftovers(*day));
  }

  enter_build_layout(w);
  for (int base = 1; base <= kSheepBases; ++base) roll_first_talent(s.sheep(base), w.random());

  // The campaign's day advances; a vortex run leaves the day and the latest day alone.
  if (dungeon == 0) {
    s.level += 1;
    if (s.latestlevel < s.level) s.latestlevel += 1;
  }
  const bool campaign_won = dungeon == 0 && s.level > kLastDay;
  if (campaign_won) w.goto_room("winroom");
  save(dungeon == 0 ? savers::kDayClear : kVortexClear, w.store(), s);

  show_briefing(w);
  controller.countcheck = 0;
  // The first day of a new world (11, 21, .. 91) shows that world's background.
  if (dungeon == 0 && std::fmod(s.level, 10) == 1 && s.level > 10 && s.level < kLastDay) {
    w.set_background(campaign_background(s.level));
  }
  controller.destroy();

  // The rewards come one frame later, with the next day selected. After day 100 the room ends
  // with this frame, so they are paid now.
  if (campaign_won) {
    run_reward_step(w);
  } else {
    w.each("startbtnobj", [](Object& o) { o.alarm[startbtnobj::rewards] = kRewardFrames; });
  }
}

}  // namespace

std::span<const Leftovers* const> campaign_leftovers(int day) { return leftovers_in(kCampaignLeftovers, day); }
std::span<const Leftovers* const> vortex_leftovers(int dungeon_level) {
  return leftovers_in(kVortexLeftovers, dungeon_level);
}

void run_clear_check(enemycreator1& controller) {
  World& w = controller.world();
  GameState& s = game_state(w);
  const lifebox* gate = w.first_as<lifebox>("lifebox");
  // A lost round pays nothing and advances nothing.
  if (gate_has_fallen(gate)) return;

  const double most = gate != nullptr ? gate->max_mainlife : max_mainlife_for(s.mainlifeupgrade);
  if (s.mainlife >= most) s.mainlife = most;
  if (s.mainlife < most) {
    w.each("repairbtn", [](Object& o) {
      if (auto* button = dynamic_cast<repairbtn*>(&o)) button->glowing = 1;
      o.alarm[repairbtn::glow] = kGlowFrames;
    });
  }
  const bool field_empty = !w.exists("enemy");
  if (field_empty && s.mainlife <= 0) {
    // Nothing is left to take the gate's last HP: the round is lost, not held for ever.
    defeat_if_fallen(w);
  } else if (field_empty && controller.countcheck == 1 && s.mainlife > 0) {
    clear_day(w, controller);
    return;
  }
  controller.alarm[enemycreator1::clear_check] = enemycreator1::kCheckFrames;
}

}  // namespace fg
