// The day briefing: its texts as data, their composition, and the briefing's three objects.
#include "battle/enemytext.hpp"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "battle/day_rosters.hpp"
#include "clouds/cloud_kinds.hpp"
#include "frame/checked_values.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "platform/catalog.hpp"
#include "platform/numbers.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

// The longest blocks, those of kinds 8 and 13, fill all six lines. A seventh line in a block does
// not compile until this is raised.
inline constexpr int kBlockLines = 6;

// The block the briefing shows under an enemy kind's roster line, each a line of its own
// (unused lines last, empty). The kind's name is the clouds' own.
struct BriefingKind {
  // Kinds run 1 to 45 and then jump to 50, so the number is not the table index plus one
  // throughout. kinds_complete holds the order to that of kCloudKinds.
  int kind;
  // Lines left out of the initializer are empty views. add_block skips them, and shown_kind_block
  // takes the first empty one as the end of the block.
  std::array<std::string_view, kBlockLines> block;
};

// clang-format off
constexpr std::array<BriefingKind, kCloudKindCount> kBriefingKinds{{
    {.kind = 1, .block = {"HP: 10", "DMG: 1"}},
    {.kind = 2, .block = {"HP: 20", "DMG: 2", "Ability: Self Healing"}},
    {.kind = 3, .block = {"HP: 20", "DMG: 4", "Ability: Run"}},
    {.kind = 4, .block = {"HP: 30", "DMG: 5", "Ability: Toughness", "+5 HP to next cloud spawn"}},
    {.kind = 5, .block = {"HP: 500", "DMG: 50", "Ability: Summon Babies"}},
    {.kind = 6, .block = {"HP: 20", "DMG: 2"}},
    {.kind = 7, .block = {"HP: 30", "DMG: 7", "Ability: 20% Dodge"}},
    {.kind = 8, .block = {"HP: 50", "DMG: 10", "Ability: Evasion", "Dodge rate increases", "with every hit,", "indicated by transparency."}},
    {.kind = 9, .block = {"HP: 100", "DMG: 50", "Ability: Smoke Screen", "Causes your attack to MISS"}},
    {.kind = 10, .block = {"HP: 1000", "DMG: 100", "Ability: illusion"}},
    {.kind = 11, .block = {"HP: 30", "DMG: 3"}},
    {.kind = 12, .block = {"HP: 40", "DMG: 8", "Ability: Invisible"}},
    {.kind = 13, .block = {"HP: 100", "DMG: 10% of its HP", "Ability: Suicide Bomb", "Explode on death", "dealing 20 DMG to", "gate."}},
    {.kind = 14, .block = {"HP: 200", "DMG: 15", "Ability: Resurrection"}},
    {.kind = 15, .block = {"HP: 500", "DMG: 150", "Ability: Undying"}},
    {.kind = 16, .block = {"HP: 40", "DMG: 4"}},
    {.kind = 17, .block = {"HP: 60", "DMG: 10", "Ability: Healing wave"}},
    {.kind = 18, .block = {"HP: 120", "DMG: 15", "Ability: Protector"}},
    {.kind = 19, .block = {"HP: 300", "DMG: 5", "Ability: Night Sabre"}},
    {.kind = 20, .block = {"HP: 2000", "DMG: 200", "Ability: Eclipse"}},
    {.kind = 21, .block = {"HP: 50", "DMG: 5"}},
    {.kind = 22, .block = {"HP: 70", "DMG: 10", "Ability: Speed Boost"}},
    {.kind = 23, .block = {"HP: 140", "DMG: 10", "Ability: Damage Boost"}},
    {.kind = 24, .block = {"HP: 300", "DMG: 15", "Ability: Defense Aura"}},
    {.kind = 25, .block = {"HP: 2500", "DMG: 250", "Ability: Typhoon"}},
    {.kind = 26, .block = {"HP: 60", "DMG: 6"}},
    {.kind = 27, .block = {"HP: 70", "DMG: 10", "Ability: Split"}},
    {.kind = 28, .block = {"HP: 140", "DMG: 10", "Ability: Harden Skin"}},
    {.kind = 29, .block = {"HP: 300", "DMG: 15", "Ability: Reflective Shield"}},
    {.kind = 30, .block = {"HP: 5000", "DMG: 300", "Ability: Offensive Core"}},
    {.kind = 31, .block = {"HP: 70", "DMG: 7"}},
    {.kind = 32, .block = {"HP: 80", "DMG: 11", "Ability: Ancient Speed"}},
    {.kind = 33, .block = {"HP: 150", "DMG: 11", "Ability: Ancient Poison"}},
    {.kind = 34, .block = {"HP: 400", "DMG: 20", "Ability: Ancient Shield"}},
    {.kind = 35, .block = {"HP: 7000", "DMG: 400", "Ability: Unseen Power"}},
    {.kind = 36, .block = {"HP: 80", "DMG: 8"}},
    {.kind = 37, .block = {"HP: 120", "DMG: 15", "Ability: Power Charge"}},
    {.kind = 38, .block = {"HP: 300", "DMG: 20", "Ability: Divine Shield"}},
    {.kind = 39, .block = {"HP: 800", "DMG: 40", "Ability: Laser Beam"}},
    {.kind = 40, .block = {"HP: 14000", "DMG: 500", "Ability: Activate Destroyer"}},
    {.kind = 41, .block = {"HP: 90", "DMG: 9"}},
    {.kind = 42, .block = {"HP: 240", "DMG: 30", "Ability: Blood Thirst"}},
    {.kind = 43, .block = {"HP: 600", "DMG: 40", "Ability: Life Steal"}},
    {.kind = 44, .block = {"HP: 1600", "DMG: 80", "Ability: Soul Steal"}},
    {.kind = 45, .block = {"HP: 100000", "DMG: 1000", "Ability: Demon Force"}},
    {.kind = 50, .block = {"HP: ????????", "DMG: ????????", "Ability: ????????"}},
}};

// Days 91 to 99 bring back an earlier world's boss under a name and a block of its own.
struct ReturningBoss {
  // The key that returning_boss searches by. Each day may stand here once, as the search stops at
  // the first match.
  int day;
  // Checked at compile time against the day, for example 5 * (93 - 90) = 15 for day 93. day_body
  // picks the entry by day and does not read this field.
  int kind;
  // Replaces the cloud's own name on every roster line of the day, so it suits a day that fields a
  // single kind.
  std::string_view name;
  // Shown in place of the kind's own block: day 91 shows 50000 HP where kind 5 otherwise shows
  // 500.
  std::array<std::string_view, kBlockLines> block;
};
// Day 100 has no entry here. Its boss is a kind of its own, 50, and takes its name and block from
// the ordinary tables.
constexpr std::array<ReturningBoss, 9> kReturningBosses{{
    {.day = 91, .kind = 5, .name = "Enchanted Baby", .block = {"HP: 50000", "DMG: 99999", "Ability: Summon god babies"}},
    {.day = 92, .kind = 10, .name = "Celestial Sensei", .block = {"HP: 250000", "DMG: 99999", "Ability: Illusion"}},
    {.day = 93, .kind = 15, .name = "HellLord X", .block = {"HP: 100000", "DMG: 99999", "Ability: Undying"}},
    {.day = 94, .kind = 20, .name = "Moon Flyer", .block = {"HP: 350000", "DMG: 99999", "Ability: Eclipse"}},
    {.day = 95, .kind = 25, .name = "Typhoon King", .block = {"HP: 400000", "DMG: 99999", "Ability: Typhoon"}},
    {.day = 96, .kind = 30, .name = "Alien Heart", .block = {"HP: 450000", "DMG: 99999", "Ability: Core Attack"}},
    {.day = 97, .kind = 35, .name = "Greatest Ancestor", .block = {"HP: 500000", "DMG: 99999", "Ability: Unseen Power"}},
    {.day = 98, .kind = 40, .name = "Professor Z", .block = {"HP: 600000", "DMG: 99999", "Ability: Activate Destroyer"}},
    {.day = 99, .kind = 45, .name = "Sky Demon", .block = {"HP: 800000", "DMG: 9999", "Ability: Demon Force"}},
}};

// A vortex run's body: the dungeon's name and level by dungeon type 1..7 (Mining Site without
// the leading line break), and the element of world L's clouds by level 1..7.
constexpr std::array<std::string_view, kDungeonTypes> kDungeonNames{
    "#Essence Valley Lv ", "#Elemental Tomb Lv ", "#Treasure Map  Lv ", "#Keeper of Life Map Lv ",
    "#Crystal Cave Lv ", "#Gold Vault Lv ", "Mining Site Lv "};
// The first break ends the level line and the second leaves a blank line. With a name that starts
// with a break, "5 waves" stands on the body's fourth line; for Mining Site it stands on the
// third.
constexpr std::string_view kDungeonWaves = "##5 waves";
// This text is drawn at the same point as the body, not appended to it. Its four leading breaks
// push it to the fifth line, clear of "5 waves" in both layouts, so adding a line to the body
// means adding a break here.
constexpr std::array<std::string_view, kDungeonLevels> kDungeonElements{
    "####Element: None", "####Element: Fire", "####Element: Dark", "####Element: Earth",
    "####Element: Ice", "####Element: Fire", "####Element: Dark"};

// One quote a day, in the voice of that day's clouds.
constexpr std::array<DayQuote, kRosterDays> kDayQuotes{{
    {{{ 9, "Goo goo, ga ga!"}, {15, "We just want to play!"}}},  // 1
    {{{12, "Waaah! Nobody lets"}, {18, "us in the gate!"}}},  // 2
    {{{ 8, "Sniff... we kiss our"}, {14, "own boo-boos better."}}},  // 3
    {{{14, "Angry babies run fast!"}, {20, "No nap today!"}}},  // 4
    {{{10, "Grrr! Hand over"}, {16, "your milk bottles!"}}},  // 5
    {{{ 7, "First we cry,"}, {13, "then we get angry,"}, {19, "then we get in."}}},  // 6
    {{{16, "Hee hee! Every one"}, {10, "of us makes the next"}, {16, "one chubbier!"}}},  // 7
    {{{11, "Naughty and proud."}, {17, "Catch us if you can!"}}},  // 8
    {{{ 9, "The whole nursery"}, {15, "is on its way!"}}},  // 9
    {{{ 8, "MAMA!! Little ones,"}, {14, "come to big brother!"}}},  // 10
    {{{13, "Hi-yah! Lesson one:"}, {19, "kick down the gate."}}},  // 11
    {{{10, "You will not see"}, {16, "the blade coming."}}},  // 12
    {{{15, "Students, follow"}, {21, "the assassins!"}}},  // 13
    {{{ 7, "Hit me once,"}, {13, "miss me twice."}}},  // 14
    {{{18, "Ninja shadows,"}, {12, "student numbers."}}},  // 15
    {{{12, "Silent feet,"}, {18, "sharp clouds."}}},  // 16
    {{{ 9, "The smoke clears..."}, {15, "and so does your aim."}}},  // 17
    {{{14, "The master sees all."}, {20, "Assassins, strike!"}}},  // 18
    {{{10, "Bow to the dojo,"}, {16, "little sheep."}}},  // 19
    {{{ 8, "Which of me is real?"}, {14, "Guess wrong, farmer."}}},  // 20
    {{{11, "Braaains... no,"}, {17, "wool! Woooool!"}}},  // 21
    {{{14, "Boo! You can't hit"}, {20, "what you can't see."}}},  // 22
    {{{ 9, "The ghosts lead,"}, {15, "the dead follow."}}},  // 23
    {{{12, "Let me hug your gate..."}, {22, "BOOM."}}},  // 24
    {{{17, "Rotten and ready,"}, {11, "here we come!"}}},  // 25
    {{{10, "Zombies in front,"}, {16, "ghosts behind."}}},  // 26
    {{{13, "Bones break,"}, {19, "bones come back."}}},  // 27
    {{{ 8, "Rattle, rattle,"}, {14, "here we go again."}}},  // 28
    {{{15, "The graveyard gates"}, {21, "are wide open."}}},  // 29
    {{{ 9, "Death is only a nap"}, {15, "for the Hell Lord."}}},  // 30
    {{{12, "Float, little wisps,"}, {18, "light the way."}}},  // 31
    {{{10, "The forest heals"}, {16, "its children."}}},  // 32
    {{{16, "Wisps and druids,"}, {10, "one green wave."}}},  // 33
    {{{ 7, "Slow roots,"}, {13, "thick bark,"}, {19, "sore sheep."}}},  // 34
    {{{11, "The old trees march"}, {17, "at last."}}},  // 35
    {{{14, "Heal the treants!"}, {20, "Hold the line!"}}},  // 36
    {{{ 9, "Under the moon"}, {15, "the sabre sings."}}},  // 37
    {{{13, "Hunt the sheep,"}, {19, "spare the grass."}}},  // 38
    {{{ 8, "All of Alfheimr"}, {14, "walks tonight."}}},  // 39
    {{{10, "When the moon goes dark,"}, {16, "so does your farm."}}},  // 40
    {{{15, "Grunt smash!"}, {21, "Grunt smash gate!"}}},  // 41
    {{{ 9, "Troll go fast,"}, {15, "sheep go slow."}}},  // 42
    {{{12, "Run, trolls, run!"}, {18, "Grunts, keep up!"}}},  // 43
    {{{ 7, "Drums of war,"}, {13, "hit harder!"}}},  // 44
    {{{16, "Shaman says:"}, {22, "more damage!"}}},  // 45
    {{{11, "Trolls run,"}, {17, "shamans chant."}}},  // 46
    {{{13, "My aura guards"}, {19, "every orc."}}},  // 47
    {{{ 8, "Shields up,"}, {14, "trolls go!"}}},  // 48
    {{{10, "The burrow empties"}, {16, "onto your road."}}},  // 49
    {{{12, "Feel the storm"}, {18, "of Zorrik!"}}},  // 50
    {{{14, "Bleep! Earth sheep"}, {20, "detected."}}},  // 51
    {{{ 9, "Cut one,"}, {15, "meet two."}}},  // 52
    {{{11, "Split and multiply,"}, {17, "minions!"}}},  // 53
    {{{ 7, "Our skin grows harder"}, {13, "with every hit."}}},  // 54
    {{{16, "Raptors hunt,"}, {22, "minions follow."}}},  // 55
    {{{10, "Split them,"}, {16, "harden up!"}}},  // 56
    {{{13, "Your shots come"}, {19, "right back to you."}}},  // 57
    {{{ 8, "Reflect, split,"}, {14, "repeat."}}},  // 58
    {{{12, "The mothership"}, {18, "sends its regards."}}},  // 59
    {{{ 9, "The Core beats..."}, {15, "and your gate breaks."}}},  // 60
    {{{11, "Sand in our fur,"}, {17, "war in our hearts."}}},  // 61
    {{{15, "Wings of the"}, {21, "old kings!"}}},  // 62
    {{{ 8, "Beasts below,"}, {14, "griffins above."}}},  // 63
    {{{12, "Ssss... a little"}, {18, "ancient poison."}}},  // 64
    {{{10, "The serpents"}, {16, "have awoken."}}},  // 65
    {{{14, "Poison and wings,"}, {20, "the old way."}}},  // 66
    {{{ 7, "Answer my riddle:"}, {13, "what breaks first?"}}},  // 67
    {{{13, "The sphinx shields,"}, {19, "the griffins fly."}}},  // 68
    {{{ 9, "The tombs are"}, {15, "empty tonight."}}},  // 69
    {{{11, "I was old when"}, {17, "your farm was dust."}}},  // 70
    {{{16, "BEEP. TARGET:"}, {22, "FARM GATE."}}},  // 71
    {{{ 8, "Charging..."}, {14, "charging..."}, {20, "READY."}}},  // 72
    {{{12, "Robots,"}, {18, "roll out!"}}},  // 73
    {{{10, "Divine shield"}, {16, "online."}}},  // 74
    {{{14, "Tanks lead,"}, {20, "robots follow."}}},  // 75
    {{{ 9, "Power charge,"}, {15, "full armour."}}},  // 76
    {{{11, "Laser warming up."}, {17, "Please hold still."}}},  // 77
    {{{ 7, "Lasers and cyborgs,"}, {13, "engage!"}}},  // 78
    {{{13, "Upgrade complete."}, {19, "Invasion begins."}}},  // 79
    {{{10, "My destroyer"}, {16, "never misses!"}}},  // 80
    {{{12, "Little demons"}, {18, "want to play too."}}},  // 81
    {{{15, "Your gate looks"}, {21, "so... juicy."}}},  // 82
    {{{ 8, "Thirsty?"}, {14, "We are."}}},  // 83
    {{{11, "Your life"}, {17, "is my life now."}}},  // 84
    {{{14, "Steal it all,"}, {20, "leave the wool."}}},  // 85
    {{{ 9, "Blood and life,"}, {15, "both are ours."}}},  // 86
    {{{13, "I come for"}, {19, "every soul."}}},  // 87
    {{{ 7, "The reaper smiles"}, {13, "at your sheep."}}},  // 88
    {{{10, "The gates of hell"}, {16, "open for you."}}},  // 89
    {{{12, "Lucifer, Dracula,"}, {18, "bring me the sheep!"}}},  // 90
    {{{ 9, "I grew up, and so"}, {15, "did my babies!"}}},  // 91
    {{{11, "The heavens taught me"}, {17, "a new trick."}}},  // 92
    {{{14, "Back from the dead,"}, {20, "one more time."}}},  // 93
    {{{ 8, "Now I fly"}, {14, "above the moon."}}},  // 94
    {{{12, "Kneel before"}, {18, "the storm king!"}}},  // 95
    {{{10, "The Core has grown"}, {16, "a heart."}}},  // 96
    {{{16, "Older. Wiser."}, {22, "Greater."}}},  // 97
    {{{13, "Y was a test."}, {19, "Z is the answer."}}},  // 98
    {{{ 9, "The sky turns red."}, {15, "Your wool is next."}}},  // 99
    {{{ 7, "I am every cloud"}, {13, "you ever saw."}, {25, "Kneel."}}},  // 100
}};
// clang-format on

// Days whose roster has more than one kind and still shows the block of the kind new that day.
struct NewKindDay {
  // The day on which day_body overrides its usual choice of block.
  int day;
  // Must be one of that day's roster kinds: the block is added only when the loop over the roster
  // lines reaches this kind.
  int kind;
};
// Without an entry here a day of several kinds lists names and counts only. On day 17 the block
// goes under the line of kind 9 and the other kinds get none.
constexpr std::array<NewKindDay, 3> kNewKindDays{{{2, 2}, {4, 3}, {17, 9}}};
// Days that list the Baby Clouds first, before the stronger kind new that day.
constexpr std::array<int, 2> kBabiesFirstDays{2, 4};
// An enemy kind number, not a count; day_body moves the entry of this kind to the front.
constexpr int kBabyClouds = 1;
// The boss's two companions on days 90 and 99, listed under it.
constexpr std::array<int, 2> kCompanionDays{90, 99};
// Fixed text, so the two counts are not taken from the roster and do not follow a change to it.
constexpr std::array<std::string_view, 2> kCompanionLines{"1 x Lucifer", "1 x Dracula"};

// Serves both stage_heading and the loot line, so moving it changes which days are headed as boss
// stages as well as which ones pay.
constexpr int kLastBossDay = 90;     // boss days 10 .. 90 pay white clovers
// Day 90 therefore sets its loot line directly under the boss's block; its two companion lines
// already lengthen the body.
constexpr int kLootGapUpTo = 80;     // their loot line follows a blank line up to this day
// Tested ahead of the ordinary headings, so this day is not announced as a Guardian stage although
// it ends in 9.
constexpr int kSubBossDay = 99;
// Besides its heading, this day gets a blank line between the boss's name and its block, and a
// loot line of its own.
constexpr int kFinalDay = 100;

// Searches by number because kind 50 sits at index 45, so a kind cannot be turned into an index by
// subtracting one. The pointer is into a constant table and stays valid.
constexpr const BriefingKind* briefing_kind(int kind) {
  for (const BriefingKind& k : kBriefingKinds) {
    if (k.kind == kind) return &k;
  }
  // Reached for 0, for 46 to 49 and for numbers above 50. Callers must test for null before
  // reading a block.
  return nullptr;
}
// A non-null result switches day_body to the returning boss's name and block together, so the two
// cannot come from different tables.
constexpr const ReturningBoss* returning_boss(int day) {
  for (const ReturningBoss& b : kReturningBosses) {
    if (b.day == day) return &b;
  }
  // The usual case: each day outside 91 to 99 uses the cloud's own name and block.
  return nullptr;
}
// Works at compile time and takes a span, so day lists of different lengths can share it. An empty
// list gives false.
constexpr bool listed(std::span<const int> days, int day) {
  return std::ranges::find(days, day) != days.end();
}

// Every cloud kind has a block of at least its HP and DMG lines.
constexpr bool kinds_complete() {
  // Compares the two tables index by index, so an entry added, dropped or moved in just one of
  // them stops the build. An entry missing at the end is zero-filled, and its kind 0 fails the
  // comparison.
  for (std::size_t i = 0; i < kBriefingKinds.size(); ++i) {
    const BriefingKind& k = kBriefingKinds[i];
    if (k.kind != kCloudKinds[i].kind || k.block[0].empty() || k.block[1].empty()) return false;
  }
  return true;
}
// day_body relies on these rules without testing them again: it stops at the first empty line, and
// it turns the indent into an unsigned count of spaces.
constexpr bool quotes_well_formed() {
  for (const DayQuote& q : kDayQuotes) {
    int used = 0;
    for (const QuoteLine& l : q) {
      if (l.text.empty()) continue;
      if (used != &l - q.data()) return false;  // unused lines last
      // A '#' inside a quote would become a line break once the body is joined, splitting the line
      // and dropping the indent of its second half.
      if (l.indent < 7 || l.indent > 25 || l.text.find('#') != std::string_view::npos) return false;
      ++used;
    }
    // Also catches a table with fewer rows than kRosterDays, since the missing days are filled
    // with empty lines.
    if (used == 0) return false;
  }
  return true;
}
static_assert(kinds_complete());
static_assert(quotes_well_formed(), "1 to 3 lines a day, indented by 7 to 25 spaces, no line breaks");
// A returning boss is world (day - 90)'s boss.
static_assert(std::ranges::all_of(kReturningBosses, [](const ReturningBoss& b) { return b.kind == 5 * (b.day - 90); }));

// Days 99 and 100 are tested first because the cut-off after day 90 would leave them without a
// heading. Day 89 gives the Guardian heading, day 90 the boss heading and day 95 an empty view,
// which day_body takes as no heading at all.
std::string_view stage_heading(int day) {
  if (day == kFinalDay) return "FINAL BOSS Stage";
  if (day == kSubBossDay) return "SUB-BOSS Stage";
  if (day > kLastBossDay) return {};
  if (day % 10 == 0) return "BOSS Stage";
  if (day % 10 == 9) return "Guardian Stage";
  return {};
}

// Empty lines are dropped rather than added as blanks, so a block takes only the room it needs:
// two lines for kind 1, six for kind 8.
void add_block(std::vector<std::string>& lines, const std::array<std::string_view, kBlockLines>& block) {
  for (std::string_view l : block) {
    if (!l.empty()) lines.emplace_back(l);
  }
}

// Puts '#', the line break of the drawn texts, between lines but not after the last. An empty
// entry becomes a blank line: "a", "", "b" gives "a##b". No lines give an empty string.
std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += '#';
    out += lines[i];
  }
  return out;
}

// The body of a campaign day 1..100.
std::string day_body(int day) {
  // Throws std::out_of_range for a day outside 1 to 100. compose_briefing avoids that by passing
  // the day of a roster it has already found.
  const DayRoster& roster = day_roster(day);
  std::vector<std::string> lines;
  // The empty entry after the heading is a blank line, so on a headed day the roster starts on the
  // third line.
  if (const std::string_view h = stage_heading(day); !h.empty()) {
    lines.emplace_back(h);
    lines.emplace_back();
  }
  // Sorting needs a copy: the roster is constant, and its order is a separate matter from the
  // order shown here.
  std::vector<KindCount> entries(roster.named().begin(), roster.named().end());
  // Highest kind number first, which puts a world's boss, its kind 5w, above the other kinds of
  // that world.
  std::ranges::sort(entries, [](const KindCount& a, const KindCount& b) { return a.kind > b.kind; });
  if (listed(kBabiesFirstDays, day)) {
    // Stable, so the other kinds keep their descending order behind the babies: kinds 3, 1 become
    // 1, 3.
    std::ranges::stable_partition(entries, [](const KindCount& c) { return c.kind == kBabyClouds; });
  }
  // A day with one kind shows that kind's block. Otherwise 0 is kept, which matches no entry
  // because named() stops at kind 0.
  int block_kind = entries.size() == 1 ? entries.front().kind : 0;
  for (const NewKindDay& n : kNewKindDays) {
    if (n.day == day) block_kind = n.kind;
  }
  // A Guardian day lists its four kinds line under line.
  const bool gaps = entries.size() < static_cast<std::size_t>(kMaxRosterKinds);
  const ReturningBoss* returning = returning_boss(day);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const KindCount& e = entries[i];
    // Separates entries without leaving a blank line above the first one.
    if (i > 0 && gaps) lines.emplace_back();
    const std::string_view name = returning != nullptr ? returning->name : shown_kind_name(e.kind);
    lines.push_back(num_text(e.count) + " x " + std::string(name));
    // Runs for every entry, so a companion day needs a roster of one kind or the two lines would
    // repeat. They come before the block, which on these days follows the companions and not the
    // boss's name.
    if (listed(kCompanionDays, day)) lines.insert(lines.end(), kCompanionLines.begin(), kCompanionLines.end());
    if (e.kind != block_kind) continue;
    if (day == kFinalDay) lines.emplace_back();
    // Looked up by day before the kind's own block, since the returning boss shares its kind
    // number with the earlier world's boss.
    if (returning != nullptr) {
      add_block(lines, returning->block);
    } else if (const BriefingKind* k = briefing_kind(e.kind)) {
      add_block(lines, k->block);
    }
  }
  // The rate is fixed text; the amount is the world number, so day 30 lists 3 clovers and day 90
  // lists 9.
  if (day % 10 == 0 && day <= kLastBossDay) {
    if (day <= kLootGapUpTo) lines.emplace_back();
    lines.push_back("Loot: 5% rate, " + num_text(day / 10) + " WhiteClover");
  } else if (day == kFinalDay) {
    lines.emplace_back();
    lines.emplace_back("Loot: ????????");
  }
  // The quote stands on the tenth line, or after a blank line below a longer roster.
  const std::size_t quote_at = std::max<std::size_t>(kQuoteFirstLine - 1, lines.size() + 1);
  lines.resize(quote_at);
  for (const QuoteLine& q : day_quote(day)) {
    // Stopping here loses nothing, because quotes_well_formed allows unused lines only at the end.
    if (q.text.empty()) break;
    lines.push_back(std::string(static_cast<std::size_t>(q.indent), ' ') + std::string(q.text));
  }
  return joined(lines);
}

// Depths: the backdrop under the texts, the close button above both. The briefing lies on the
// field just over the bottom bar (100), under every panel of the bar (the cannon upgrade panel
// at 90, the CLOVER, SPELL and sheep info panels at 45, the shop at 20), which a player may open
// while it is still up: a panel covers it rather than its words standing over the panel's.
constexpr double kBackdropDepth = 99;
constexpr double kTextDepth = 98;
constexpr double kCloseDepth = 97;

// Where the briefing's texts stand, relative to the briefing (made at (0, 0)).
constexpr double kHeadingX = 50, kHeadingY = 90;
// The energy text is right-aligned, so this is its right edge and longer numbers grow to the left,
// towards the heading.
constexpr double kEnergyRight = 220, kEnergyY = 95;
// Shared by the body and the vortex element text, which are drawn over each other and kept apart
// by their line breaks alone.
constexpr double kBodyX = 50, kBodyY = 130;

constexpr Colour kParchment = rgb(250, 244, 222);
constexpr Colour kFrame = rgb(110, 80, 40);

// clang-format off
constexpr auto kPictures = std::to_array<PictureDef>({
    // Drawn at the briefing's place relative to (0, 0), where the start button makes it; it
    // takes no taps.
    {.name = "mobtextobj", .width = 340, .height = 320, .origin_x = -30, .origin_y = -70,
     .mask = Mask::none, .shape = Shape::rounded, .fill = kParchment, .line = kFrame},
    {.name = "closeenemybtnobj", .width = 30, .height = 30, .origin_x = 15, .origin_y = 15,
     .mask = Mask::box, .shape = Shape::rounded, .fill = rgb(214, 72, 56), .line = kFrame, .label = "X"},
    // The DAY selector's label carries the arrows' faces; the arrows themselves are tap regions
    // that show only as a flash.
    {.name = "dayselectobj", .width = 160, .height = 36, .origin_x = 80, .origin_y = 18,
     .mask = Mask::none, .shape = Shape::rounded, .fill = rgb(250, 214, 110), .line = kFrame,
     .label = "<      DAY      >"},
    {.name = "selectleftobj", .width = 44, .height = 36, .origin_x = 22, .origin_y = 18,
     .mask = Mask::box, .shape = Shape::rounded, .fill = colours::white, .line = colours::white},
    {.name = "selectrightobj", .width = 44, .height = 36, .origin_x = 22, .origin_y = 18,
     .mask = Mask::box, .shape = Shape::rounded, .fill = colours::white, .line = colours::white},
});
// clang-format on

}  // namespace

// The table also holds the three pictures of the DAY selector. Each name must equal the string an
// object's constructor passes to set_picture, so rename them together.
void add_briefing_catalog(Catalog& catalog) { catalog.add_pictures(kPictures); }

// Gives an empty view for a number that is no cloud kind. It knows nothing of the day, so a
// returning boss's special name does not come from here.
std::string_view shown_kind_name(int kind) {
  const CloudKind* k = cloud_kind(kind);
  return k == nullptr ? std::string_view{} : k->name;
}

// Gives only the used lines: two for kind 1, and all six for kind 8, where no empty line is found
// and the search ends at the array's end. An unknown kind gives an empty span. The span points
// into the constant table, so callers may keep it.
std::span<const std::string_view> shown_kind_block(int kind) {
  const BriefingKind* k = briefing_kind(kind);
  if (k == nullptr) return {};
  const auto used = std::ranges::find(k->block, std::string_view{}) - k->block.begin();
  return std::span<const std::string_view>(k->block).first(static_cast<std::size_t>(used));
}

// Clamps where day_roster throws: day 0 gets the quote of day 1 and day 101 that of day 100. After
// the clamp the index is 0 to 99, within the table.
const DayQuote& day_quote(int day) {
  return kDayQuotes.at(static_cast<std::size_t>(std::clamp(day, 1, kRosterDays) - 1));
}

// Builds all texts from the state alone and changes nothing, so it can be called as often as
// needed. A vortex run is decided first and ignores the campaign day.
Briefing compose_briefing(const GameState& state) {
  Briefing b;
  if (const int dungeon = dungeon_type_or_none(state.duntype); dungeon != 0) {
    const int level = dungeon_level(state.dunlevel);
    b.heading = "Vortex";
    b.energy = "Energy#" + num_text(level);
    // Types start at 1 and the table at 0. Type 1 at level 3 gives "#Essence Valley Lv 3##5
    // waves".
    b.body = std::string(kDungeonNames[static_cast<std::size_t>(dungeon - 1)]) + num_text(level) +
             std::string(kDungeonWaves);
    b.element = std::string(kDungeonElements[static_cast<std::size_t>(level - 1)]);
    return b;
  }
  b.heading = "Day " + num_text(state.level);
  // One energy per started block of ten days: day 10 costs 1, day 11 costs 2 and day 100 costs 10.
  // The level is a floating-point number, so the division keeps the fraction that ceil rounds up.
  b.energy = "Energy#" + num_text(std::ceil(state.level / 10));
  // The body stays empty when the level names no day, as with 101; heading and energy are still
  // filled in.
  if (const DayRoster* roster = find_day_roster(state.level)) b.body = day_body(roster->day);
  return b;
}

// This object's existence is what marks the briefing as open: the DAY arrows, the close button and
// show_briefing all test for it. Closing therefore destroys it, while the backdrop and button are
// only hidden and used again.
Enemytext::Enemytext(World& w) : Object(w, "Enemytext") { depth = kTextDepth; }

// Composes the texts anew at each draw, so a day stepped by the arrows shows at the next draw
// without anyone telling this object.
void Enemytext::on_draw(Canvas& canvas) {
  const Briefing b = compose_briefing(game_state(world()));
  Catalog& catalog = world().catalog();
  TextStyle style;
  style.colour = colours::black;
  style.font = catalog.font("bigtxt");
  canvas.text(x + kHeadingX, y + kHeadingY, b.heading, style);
  style.font = catalog.font("font2");
  style.halign = HAlign::right;
  canvas.text(x + kEnergyRight, y + kEnergyY, b.energy, style);
  // The one style is reused for all texts. Without this reset the body would stay right-aligned
  // and run off to the left of its place.
  style.halign = HAlign::left;
  if (!b.body.empty()) canvas.text(x + kBodyX, y + kBodyY, b.body, style);
  if (!b.element.empty()) canvas.text(x + kBodyX, y + kBodyY, b.element, style);
}

mobtextobj::mobtextobj(World& w) : Object(w, "mobtextobj") {
  set_picture("mobtextobj");
  depth = kBackdropDepth;
}

closeenemybtnobj::closeenemybtnobj(World& w) : Object(w, "closeenemybtnobj") {
  set_picture("closeenemybtnobj");
  depth = kCloseDepth;
}

// Only starts the fade; on_step carries it out and the alarm ends it. A further release during the
// fade is ignored, so it cannot restart the timer and put off the closing.
void closeenemybtnobj::on_release() {
  if (fade != 0) return;
  fade = 1;
  alarm[faded] = kBriefingFadeFrames;
}

// Fades the button and the backdrop by the same amount each frame. The texts are not faded and
// stay until the alarm removes them.
void closeenemybtnobj::on_step() {
  if (fade != 1) return;
  image_alpha -= kBriefingFadePerFrame;
  world().each("mobtextobj", [](Object& o) { o.image_alpha -= kBriefingFadePerFrame; });
}

void closeenemybtnobj::on_alarm(int index) {
  // With the briefing already gone the fade stays as it is until the briefing is shown again.
  if (index != faded || !world().exists("Enemytext")) return;
  // Hidden rather than destroyed, because show_briefing makes only the text object anew and
  // expects to find the backdrop still there.
  world().hide_all("mobtextobj");
  world().destroy_all("Enemytext");
  visible = false;
  // Stops on_step from lowering the alpha further and lets the next release start a new fade. The
  // lowered alpha remains until show_briefing sets it back to 1.
  fade = 0;
}

// Both go to (0, 0) because the text offsets and the backdrop's picture origin are measured from
// there. It does not look for existing objects, so a second call would make a second pair.
void set_up_briefing(World& world) {
  world.create<mobtextobj>(0, 0);
  world.create<Enemytext>(0, 0);
}

// Works from any state: closed, open or half faded. An arrow released over a closed briefing calls
// this instead of stepping the day, so the first tap only reopens it.
void show_briefing(World& world) {
  if (!world.exists("Enemytext")) world.create<Enemytext>(0, 0);
  world.each("mobtextobj", [](Object& o) {
    o.visible = true;
    o.image_alpha = 1;
  });
  world.each("closeenemybtnobj", [](Object& o) {
    o.visible = true;
    o.image_alpha = 1;
    // Cancels a fade under way. Left running, the timer would close the briefing that has just
    // been shown again.
    o.alarm[closeenemybtnobj::faded] = 0;
    // `fade` belongs to the button class and each() hands over plain objects, hence the cast. If
    // it stayed at 1, on_step would go on fading the button and its releases would be ignored.
    if (auto* button = dynamic_cast<closeenemybtnobj*>(&o)) button->fade = 0;
  });
}

// Does nothing when the briefing is already closed. Called during a fade, it leaves `fade` at 1,
// since the button's alarm returns early once the text is gone; show_briefing clears it later.
void remove_briefing_for_round(World& world) {
  if (!world.exists("Enemytext")) return;
  world.each("closeenemybtnobj", [](Object& o) { o.visible = false; });
  // From here on the briefing counts as closed, so an arrow's next release shows it again before
  // any day is stepped.
  world.each("Enemytext", [](Object& o) { o.destroy(); });
}

}  // namespace fg
