// The 100 day rosters as one table, with the checks that keep each row to its day's world.
#include "battle/day_rosters.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace fg {

namespace {

// Rows are {kind, count} pairs, strongest kind first. A world w owns kinds 5w - 4 .. 5w, 5w its
// boss; kind 50 is the final boss.
// clang-format off
constexpr std::array<DayRoster, kRosterDays> kDayRosters{{
    // World 1, Babies Town.
    {.day =   1, .counts = {{{ 1, 10}}}},
    {.day =   2, .counts = {{{ 2,  1}, { 1, 10}}}},
    {.day =   3, .counts = {{{ 2,  5}}}},
    {.day =   4, .counts = {{{ 3,  2}, { 1, 10}}}},
    {.day =   5, .counts = {{{ 3,  5}}}},
    {.day =   6, .counts = {{{ 3,  3}, { 2,  3}}}},
    {.day =   7, .counts = {{{ 4,  5}}}},
    {.day =   8, .counts = {{{ 4,  5}, { 1, 10}}}},
    {.day =   9, .counts = {{{ 4,  5}, { 3,  5}, { 2,  5}, { 1, 10}}}},
    {.day =  10, .counts = {{{ 5,  1}}}, .first_tick_frames = 120, .boss_warning = true},
    // World 2, DOJO.
    {.day =  11, .counts = {{{ 6, 20}}}},
    {.day =  12, .counts = {{{ 7, 10}}}},
    {.day =  13, .counts = {{{ 7, 10}, { 6, 20}}}},
    {.day =  14, .counts = {{{ 8,  3}}}},
    {.day =  15, .counts = {{{ 8,  3}, { 6, 20}}}},
    {.day =  16, .counts = {{{ 8,  3}, { 7,  3}}}},
    {.day =  17, .counts = {{{ 9,  1}, { 6, 20}}}},
    {.day =  18, .counts = {{{ 9,  1}, { 7, 10}}}},
    {.day =  19, .counts = {{{ 9,  1}, { 8,  2}, { 7,  3}, { 6, 20}}}},
    {.day =  20, .counts = {{{10,  1}}}, .first_tick_frames = 120, .boss_warning = true},
    // World 3, Undead Land.
    {.day =  21, .counts = {{{11, 30}}}},
    {.day =  22, .counts = {{{12, 15}}}},
    {.day =  23, .counts = {{{12, 15}, {11, 30}}}},
    {.day =  24, .counts = {{{13, 10}}}},
    {.day =  25, .counts = {{{13, 10}, {11, 30}}}},
    {.day =  26, .counts = {{{13, 10}, {12, 15}}}},
    {.day =  27, .counts = {{{14,  5}}}},
    {.day =  28, .counts = {{{14,  5}, {12, 15}}}},
    {.day =  29, .counts = {{{14,  5}, {13, 10}, {12, 15}, {11, 30}}}},
    {.day =  30, .counts = {{{15,  1}}}, .first_tick_frames = 120, .boss_warning = true},
    // World 4, Elf Alfheimr.
    {.day =  31, .counts = {{{16, 30}}}},
    {.day =  32, .counts = {{{17, 15}}}},
    {.day =  33, .counts = {{{17, 15}, {16, 30}}}},
    {.day =  34, .counts = {{{18, 10}}}},
    {.day =  35, .counts = {{{18, 10}, {16, 30}}}},
    {.day =  36, .counts = {{{18, 10}, {17, 15}}}},
    {.day =  37, .counts = {{{19,  5}}}},
    {.day =  38, .counts = {{{19,  5}, {17, 15}}}},
    {.day =  39, .counts = {{{19,  5}, {18, 10}, {17, 15}, {16, 30}}}},
    {.day =  40, .counts = {{{20,  1}}}, .first_tick_frames = 120, .boss_warning = true},
    // World 5, Orc Burrow.
    {.day =  41, .counts = {{{21, 30}}}},
    {.day =  42, .counts = {{{22, 15}}}},
    {.day =  43, .counts = {{{22, 15}, {21, 30}}}},
    {.day =  44, .counts = {{{23, 10}}}},
    {.day =  45, .counts = {{{23, 10}, {21, 30}}}},
    {.day =  46, .counts = {{{23, 10}, {22, 15}}}},
    {.day =  47, .counts = {{{24,  5}}}},
    {.day =  48, .counts = {{{24,  5}, {22, 15}}}},
    {.day =  49, .counts = {{{24,  5}, {23, 10}, {22, 15}, {21, 30}}}},
    {.day =  50, .counts = {{{25,  1}}}, .first_tick_frames = 120, .boss_warning = true},
    // World 6, Alien Lair.
    {.day =  51, .counts = {{{26, 30}}}},
    {.day =  52, .counts = {{{27, 15}}}},
    {.day =  53, .counts = {{{27, 15}, {26, 30}}}},
    {.day =  54, .counts = {{{28, 10}}}},
    {.day =  55, .counts = {{{28, 10}, {26, 30}}}},
    {.day =  56, .counts = {{{28, 10}, {27, 15}}}},
    {.day =  57, .counts = {{{29,  5}}}},
    {.day =  58, .counts = {{{29,  5}, {27, 15}}}},
    {.day =  59, .counts = {{{29,  5}, {28, 10}, {27, 15}, {26, 30}}}},
    {.day =  60, .counts = {{{30,  1}}}, .first_tick_frames = 120, .boss_warning = true},
    // World 7, Ancient.
    {.day =  61, .counts = {{{31, 30}}}},
    {.day =  62, .counts = {{{32, 15}}}},
    {.day =  63, .counts = {{{32, 15}, {31, 30}}}},
    {.day =  64, .counts = {{{33, 10}}}},
    {.day =  65, .counts = {{{33, 10}, {31, 30}}}},
    {.day =  66, .counts = {{{33, 10}, {32, 15}}}},
    {.day =  67, .counts = {{{34,  5}}}},
    {.day =  68, .counts = {{{34,  5}, {32, 15}}}},
    {.day =  69, .counts = {{{34,  5}, {33, 10}, {32, 15}, {31, 30}}}},
    {.day =  70, .counts = {{{35,  1}}}, .first_tick_frames = 120, .boss_warning = true},
    // World 8, Futuristic.
    {.day =  71, .counts = {{{36, 40}}}},
    {.day =  72, .counts = {{{37, 20}}}},
    {.day =  73, .counts = {{{37, 20}, {36, 40}}}},
    {.day =  74, .counts = {{{38, 12}}}},
    {.day =  75, .counts = {{{38, 12}, {36, 40}}}},
    {.day =  76, .counts = {{{38, 12}, {37, 20}}}},
    {.day =  77, .counts = {{{39,  6}}}},
    {.day =  78, .counts = {{{39,  6}, {37, 20}}}},
    {.day =  79, .counts = {{{39,  6}, {38, 12}, {37, 20}, {36, 40}}}},
    {.day =  80, .counts = {{{40,  1}}}, .first_tick_frames = 120, .boss_warning = true},
    // World 9, Demon World.
    {.day =  81, .counts = {{{41, 40}}}},
    {.day =  82, .counts = {{{42, 20}}}},
    {.day =  83, .counts = {{{42, 20}, {41, 40}}}},
    {.day =  84, .counts = {{{43, 12}}}},
    {.day =  85, .counts = {{{43, 12}, {41, 40}}}},
    {.day =  86, .counts = {{{43, 12}, {42, 20}}}},
    {.day =  87, .counts = {{{44,  6}}}},
    {.day =  88, .counts = {{{44,  6}, {42, 20}}}},
    {.day =  89, .counts = {{{44,  6}, {43, 12}, {42, 20}, {41, 40}}}},
    {.day =  90, .counts = {{{45,  1}}}, .first_tick_frames = 120, .boss_warning = true},
    // The world bosses come back, raised, and then the final boss.
    {.day =  91, .counts = {{{ 5,  1}}}, .hpup = 50000},
    {.day =  92, .counts = {{{10,  1}}}, .hpup = 250000},
    {.day =  93, .counts = {{{15,  1}}}, .hpup = 100000},
    {.day =  94, .counts = {{{20,  1}}}, .hpup = 350000},
    {.day =  95, .counts = {{{25,  1}}}, .hpup = 400000},
    {.day =  96, .counts = {{{30,  1}}}, .hpup = 450000},
    {.day =  97, .counts = {{{35,  1}}}, .hpup = 500000},
    {.day =  98, .counts = {{{40,  1}}}, .hpup = 600000},
    {.day =  99, .counts = {{{45,  1}}}, .hpup = 800000},
    {.day = 100, .counts = {{{50,  1}}}, .first_tick_frames = 180, .boss_warning = true},
}};
// clang-format on

constexpr int kFinalBossKind = 50;
// Splits the row check below: days before it and after 90 must be raised returning bosses, and the
// day itself takes the last branch, with its own kind and first tick.
constexpr int kFinalBossDay = 100;

// Integer division after adding 9 rounds up, so a world runs from a day ending in 1 to the next
// multiple of ten: day 1 gives 10 / 10 = 1, day 10 gives 19 / 10 = 1 and day 11 gives 20 / 10 = 2.
constexpr int world_of(int day) { return (day + 9) / 10; }
// Also true for day 100, but the row check asks it only up to day 90, so the final boss needs no
// exception here.
constexpr bool boss_day(int day) { return day % 10 == 0; }

// The lookups at the end of the file index the table by day - 1 and never search it, so a swapped,
// repeated or skipped row would hand out another day's clouds. This ties each position to its day.
constexpr bool rows_in_order() {
  for (std::size_t i = 0; i < kDayRosters.size(); ++i) {
    if (kDayRosters[i].day != static_cast<int>(i) + 1) return false;
  }
  return true;
}

// Named entries come first, strongest kind first (so each kind once), each with clouds; the
// rest is empty.
constexpr bool entries_well_formed(const DayRoster& r) {
  // n divides the fixed-size array: slots before it must be filled, slots from it on must be zero
  // in both fields.
  const int n = r.kinds();
  if (n == 0) return false;
  for (int i = 0; i < kMaxRosterKinds; ++i) {
    const KindCount& c = r.counts[static_cast<std::size_t>(i)];
    if (i < n && c.count <= 0) return false;
    // A count typed without its kind, or a kind standing after an empty slot, fails here instead
    // of being silently left out of the day.
    if (i >= n && (c.kind != 0 || c.count != 0)) return false;
    // The comparison is strict, so a repeated kind fails as well as a rising one; day 9 passes
    // with 4, 3, 2, 1. The i < n bound matters: two empty slots side by side would compare 0 <= 0
    // and reject a good row.
    if (i > 0 && i < n && r.counts[static_cast<std::size_t>(i - 1)].kind <= c.kind) return false;
  }
  return true;
}

// Days 1 to 90 field their own world's kinds; a boss day its boss alone, with the warning and
// the longer first tick. Days 91 to 99 bring back world (day - 90)'s boss alone with a raise;
// day 100 the final boss.
constexpr bool row_fits_its_day(const DayRoster& r) {
  const int d = r.day;
  if (d <= 90) {
    // Day 47 gives world 5, whose kinds are 21 to 25; its only kind, 24, is in range and is not
    // the boss 25, so the row passes.
    const int w = world_of(d);
    for (const KindCount& c : r.named()) {
      if (c.kind < 5 * w - 4 || c.kind > 5 * w) return false;
      // Comparing the two truths rejects both mistakes at once: a boss on an ordinary day and an
      // ordinary kind on a boss day.
      if ((c.kind == 5 * w) != boss_day(d)) return false;
    }
    // Rows that name no first tick pass only while the struct's default is 30, so changing that
    // default breaks the build here. The cloud total is held to 1 on boss days alone; ordinary
    // days may field any positive counts.
    return r.hpup == 0 && r.boss_warning == boss_day(d) &&
           r.first_tick_frames == (boss_day(d) ? 120 : 30) && (!boss_day(d) || r.clouds() == 1);
  }
  if (d < kFinalBossDay) {
    // Day 91 must field kind 5 and day 99 kind 45. The raise has only to be positive, with no
    // order between days, and these bosses come without the warning and with the ordinary first
    // tick.
    return r.kinds() == 1 && r.counts[0].kind == 5 * (d - 90) && r.counts[0].count == 1 &&
           r.hpup > 0 && !r.boss_warning && r.first_tick_frames == 30;
  }
  // With the rows in order, only day 100 gets this far.
  return r.kinds() == 1 && r.counts[0].kind == kFinalBossKind && r.counts[0].count == 1 &&
         r.hpup == 0 && r.boss_warning && r.first_tick_frames == 180;
}

// These checks run at compile time, so a bad edit to the table stops the build and the lookups
// need no checks of the rows at run time.
static_assert(rows_in_order(), "one row per day, days 1..100");
static_assert(std::ranges::all_of(kDayRosters, entries_well_formed));
static_assert(std::ranges::all_of(kDayRosters, row_fits_its_day));
// Worked examples: day 47 sets `warlock` 5; day 79 sets `android` 6, `tank` 12, `cyborg` 20 and
// `robot` 40; day 93's raise is below day 92's.
static_assert(kDayRosters[46].count_of(24) == 5 && kDayRosters[46].clouds() == 5);
// Indices are one below the day: 78 is day 79.
static_assert(kDayRosters[78].count_of(39) == 6 && kDayRosters[78].count_of(38) == 12 &&
              kDayRosters[78].count_of(37) == 20 && kDayRosters[78].count_of(36) == 40);
// 100000 against 250000: sorting the raises into rising order would fail here.
static_assert(kDayRosters[92].hpup < kDayRosters[91].hpup);

}  // namespace

// The span views the static table without copying it, so it stays valid for the whole run.
std::span<const DayRoster> day_rosters() { return kDayRosters; }

// For callers that already hold a whole day: one outside the table is an error and throws, where
// find_day_roster answers null.
const DayRoster& day_roster(int day) {
  if (day < 1 || day > kRosterDays) throw std::out_of_range("no roster for day " + std::to_string(day));
  return kDayRosters[static_cast<std::size_t>(day - 1)];
}

// Takes a level held as a double, which may be no day at all: 47 finds the row at index 46, while
// 0, 47.5 and 101 give null, which the caller must check for.
const DayRoster* find_day_roster(double level) {
  // This has to come before the cast, since converting NaN or a value too large for an int is
  // undefined. Written as a negated range because every comparison with NaN is false.
  if (!(level >= 1 && level <= kRosterDays)) return nullptr;  // NaN too
  const int day = static_cast<int>(level);
  // The cast drops the fraction, so 47.5 becomes 47, no longer equals the level and is refused
  // rather than rounded to a day.
  if (day != level) return nullptr;
  return &kDayRosters[static_cast<std::size_t>(day - 1)];
}

}  // namespace fg
