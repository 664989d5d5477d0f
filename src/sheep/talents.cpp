// The talent texts, the test of a talent on a hit, and the talent roll.
#include "sheep/talents.hpp"

#include "frame/chance.hpp"
#include "frame/game_state.hpp"
#include "platform/numbers.hpp"
#include "platform/random.hpp"

namespace fg {

namespace {

// The level chain: a draw 0..100 below `below` gives `level`; each step draws afresh.
struct TalentLevelStep {
  double below;
  int level;
};
constexpr std::array<TalentLevelStep, 4> kTalentLevelSteps{{{5, 5}, {10, 4}, {20, 3}, {30, 2}}};
constexpr int kLowestTalentLevel = 1;
constexpr double kRareTalentOneIn = 11;  // then any of 1..16
constexpr int kCommonTalents = 11;       // otherwise one of 1..11
constexpr double kFirstTalentLevel = 5;  // the sheep level of the first roll

}  // namespace

std::string talent_text(double talent, double talent_level) {
  const Talent& row = talent_row(talent);
  if (row.chance == TalentChance::never) return std::string(kNoTalentText);
  const int t = talent_level_or_none(talent_level);
  return std::string(row.name) + ": Level " + num_text(t) + " / 5#" + std::string(row.before) +
         num_text(row.figure_per_level * t) + std::string(row.after);
}

bool talent_acts(const Talent& talent, double talent_level, Random& random) {
  const double t = talent_level_or_none(talent_level);
  switch (talent.chance) {
    case TalentChance::never: return false;
    case TalentChance::every_hit: return true;
    case TalentChance::percent: return percent_roll(random, talent.per_level * t);
    case TalentChance::per_thousand: return random.irandom(1000) <= talent.per_level * t;
  }
  return false;
}

TalentDraw roll_talent(Random& random) {
  const bool rare = random.irandom(kRareTalentOneIn - 1) == 0;
  const int talent = 1 + static_cast<int>(random.irandom(rare ? kTalents - 1 : kCommonTalents - 1));
  int level = kLowestTalentLevel;
  for (const TalentLevelStep& step : kTalentLevelSteps) {
    if (random.irandom(100) < step.below) {
      level = step.level;
      break;
    }
  }
  return {talent, level};
}

void give_rolled_talent(SheepVars& sheep, Random& random) {
  const TalentDraw draw = roll_talent(random);
  sheep.talent = draw.talent;
  sheep.talentlevel = draw.level;
}

bool roll_first_talent(SheepVars& sheep, Random& random) {
  if (sheep.talent != 0 || sheep.level != kFirstTalentLevel) return false;
  give_rolled_talent(sheep, random);
  return true;
}

}  // namespace fg
