// The savers: each group writes exactly its keys, from the values they name, and nothing else.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "frame/game_state.hpp"
#include "frame/key_group.hpp"
#include "frame/save_keys.hpp"
#include "frame/savers.hpp"
#include "platform/ini_store.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

// A KeyId holds a key's index in kKeys, so a loop over the table can name each key in turn. The
// cast is spelled out because braces refuse to narrow a size_t to 16 bits.
KeyId id_at(std::size_t i) { return KeyId{static_cast<std::uint16_t>(i)}; }

// The file and section come from the key itself, since a name such as "liketimer" stands in more
// than one file and the name alone would not tell which copy is meant. The result is empty when
// the store holds nothing for the key, which differs from a stored 0.
std::optional<double> peek(IniStore& store, KeyId id) {
  const SaveFileName& f = save_file(key_file(id));
  return store.peek(f.file, f.section, key_name(id));
}

// The names in has and lacks are samples that make a failure readable. The exact set is proved by
// count together with the walk over the whole key table in the test.
struct Case {
  std::string name;
  KeyGroup group;
  int count;
  std::vector<std::string_view> has, lacks;  // names in "datacs.ini"
};

// A key counts only if it belongs to datacs.ini, so a key of the same name in another file cannot
// satisfy a case.
bool in_group(const KeyGroup& group, std::string_view name) {
  bool found = false;
  group.each([&](KeyId k) { found = found || (key_name(k) == name && key_file(k) == SaveFile::datacs); });
  return found;
}

TEST(Savers, EachGroupWritesExactlyItsKeys) {
  const std::vector<Case> cases{
      {"wallet", savers::kWallet, 10,
       {"gold", "whiteclover", "upgradestone", "jelly", "firestone", "yellowstone", "greenstone",
        "goldchest", "silverchest", "bronzechest"},
       {"mainlife"}},
      {"upgradenowbtnobj", savers::kUpgradenowbtnobj, 228,
       {"gold", "whiteclover", "greenstone", "oreo3", "crystalm0", "ltowersm4", "bossdrop10",
        "ftower4lv", "ltower10lvlimit", "wtower4p"},
       {"jelly", "upgradestone", "goldchest", "ftower1", "ftower1ctype", "crystal1"}},
      {"towericonbtnobj1", savers::towericonbtnobj(1), 64,
       {"grid1", "grid56", "spaceuse", "spacemax", "ftower1p", "wtower1p", "ltower1p"},
       {"ftower2p", "ftower1", "ltower10p"}},
      {"towericonbtnobj10", savers::towericonbtnobj(10), 64,
       {"ftower10p", "ltower10p", "grid30"}, {"ltower9p", "ltower1p"}},
      {"gridobj17", savers::gridobj(17), 62,
       {"grid17", "spaceuse", "ftower1p", "ltower10p"}, {"grid16", "grid18", "spacemax"}},
      {"crystal slot", savers::kCrystalSlot, 75,
       {"crystal1", "crystal15", "ftower1ctype", "ltower10ctype"}, {"crystalm0", "crystaltownlv"}},
      {"fusebtnobj", savers::kFusebtnobj, 21, {"crystalm0", "crystalm5", "crystal15"}, {"crystaltownlv"}},
      {"crystalupgradebtnobj", savers::kCrystalupgradebtnobj, 2, {"crystaltownlv", "gold"}, {}},
      {"day clear", savers::kDayClear, 68,
       {"level", "latestlevel", "s1level", "s9talentlevel", "s3grade", "whiteclover", "gold",
        "mainlife"},
       {"sheepbase1", "mainlifeu", "jelly"}},
      {"reward step", savers::kRewardStep, 65,
       {"wtower4", "wtower4p", "gold", "bronzechest", "oreo2", "crystalm5", "dtowersm3",
        "playerlevel", "playerenergymax", "spacemax", "mainlife", "esslist15"},
       {"jelly", "upgradestone", "esslist1lv", "spaceuse", "bossdrop1"}},
      {"summongoldbtn", savers::kSummongoldbtn, 121, {"ftower1", "ltower10p", "gold"}, {"whiteclover"}},
      {"summoncloverbtn", savers::kSummoncloverbtn, 121, {"ftower1", "ltower10", "whiteclover"}, {"gold"}},
      {"essbgobj", savers::kEssbgobj, 38,
       {"whiteclover", "essvaultlv", "essitem1", "essitem6", "esslist1", "esslist15lv"}, {"gold"}},
      {"essence stocks", savers::kEssenceStocks, 15, {"esslist1", "esslist15"}, {"esslist1lv"}},
      {"chest result", savers::kChestResult, 19, {"gold", "oreo1", "crystalm5"}, {"bossdrop1"}},
      {"bagobj", savers::kBagobj, 12, {"oreo1", "oreo2", "bronzechest"}, {"oreo3"}},
      {"soullootobj", savers::kSoullootobj, 10, {"bossdrop1", "bossdrop10"}, {}},
      {"element build", savers::kElementBuild, 12,
       {"jelly", "upgradestone", "gold", "firestone", "yellowstone", "greenstone", "firesheep",
        "legendsheep"},
       {"whiteclover"}},
      {"cannon upgrade", savers::kCannonUpgrade, 7,
       {"jelly", "upgradestone", "gold", "damage", "bspeed", "frate", "crirate"}, {}},
      {"gate and gold", savers::kGateAndGold, 2, {"mainlife", "gold"}, {"mainlifeu"}},
      {"gate upgrade", savers::kGateUpgrade, 3, {"mainlifeu", "gold", "mainlife"}, {}},
      {"dungeon choice", savers::kDungeonChoice, 2, {"duntype", "dunlevel"}, {}},
      {"sheepbase hire 4", savers::sheepbase_hire(4), 3, {"gold", "sheepbase4", "sheepbasecost"}, {"sheepbase1"}},
      {"sheep vars 2", savers::sheep_vars(2), 7,
       {"s2level", "s2levelmax", "s2exp", "s2expmax", "s2grade", "s2talent", "s2talentlevel"},
       {"sheepbase2", "s1level", "s3level"}},
      {"energy start", savers::kEnergyStart, 2, {"playerenergy", "currentdatetimesave"}, {"mysec"}},
      {"energy seconds", savers::kEnergySeconds, 1, {"mysec"}, {}},
      {"energy point", savers::kEnergyPoint, 2, {"mysec", "playerenergy"}, {}},
      {"energy clock", savers::kEnergyClock, 1, {"currentdatetimesave"}, {}},
      {"spin clock", savers::kSpinClock, 2, {"spintimer", "liketimer"}, {"spinchance"}},
      {"free spin", savers::kFreeSpin, 2, {"spinchance", "spintimer"}, {"liketimer"}},
      {"first-run gift", savers::kFirstRunGift, 4,
       {"gold", "whiteclover", "firstrunevent2", "currentdatetimeevent"}, {}},
      {"resetbtn", savers::kResetbtn, 25,
       {"gold", "bronzechest", "mainlifeu", "mainlife", "damage", "crirate", "firesheep",
        "legendsheep", "sheepbase1", "sheepbase2", "sheepbasecost"},
       {"sheepbase3", "s1level"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The counts are kept by hand, so a key added to or dropped from a group fails here until its
    // case is changed as well. For example, the 62 of gridobj(17) are its one cell, spaceuse and
    // the p keys of 60 tower kinds.
    EXPECT_EQ(c.group.size(), c.count);
    for (std::string_view name : c.has) EXPECT_TRUE(in_group(c.group, name)) << name;
    for (std::string_view name : c.lacks) EXPECT_FALSE(in_group(c.group, name)) << name;

    // Each case gets a directory and store of its own, because a key left by the case before would
    // look like one written by this group. The directory is declared first, so it outlives the
    // store that uses it.
    testing::TempDir dir;
    IniStore store(dir.path());
    // A new state is enough here: only the presence of a key is checked, and a key written as 0
    // still counts as stored.
    GameState state;
    save(c.group, store, state);
    int written = 0;
    // The walk covers the whole registry and not just the group, so a key written outside the
    // group fails as surely as one left out.
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
      const bool stored = peek(store, id_at(i)).has_value();
      EXPECT_EQ(stored, c.group.contains(id_at(i))) << key_name(id_at(i));
      written += stored;
    }
    // This counts distinct stored keys, so a group that reached its size by naming one key twice
    // would fail here.
    EXPECT_EQ(written, c.count);
  }
}

// Each key is written from its own value: a tower button's spare keys from the kinds of its
// tier, a cell's key from that cell, a base's variables from that base.
TEST(Savers, KeysAreWrittenFromTheirOwnValues) {
  testing::TempDir dir;
  IniStore store(dir.path());
  GameState state;
  // Each kind gets a value of its own, so a key written from the wrong kind shows. Codes run in
  // tens by element: tier 4 is code 4 for "ftower4p", 14 for "wtower4p" and 54 for "ltower4p",
  // which gives 104, 114 and 154.
  for (int code = 1; code <= kTowerKinds; ++code) state.tower(code).p = 100 + code;
  // With 56 cells the remainder is the cell's own number, so grid33 must read 33.
  for (int cell = 1; cell <= kGridCells; ++cell) state.grid(cell) = cell % 61;
  state.sheep(7).grade = 3;
  state.sheep(7).talent = 12;
  // Both groups go to datacs.ini and are read back only after the second save, so the second must
  // also leave the keys of the first in place.
  save(savers::towericonbtnobj(4), store, state);
  save(savers::sheep_vars(7), store, state);
  auto stored = [&](std::string_view name) { return store.peek("datacs.ini", "Section", name); };
  EXPECT_EQ(stored("ftower4p"), 104);
  EXPECT_EQ(stored("wtower4p"), 114);
  EXPECT_EQ(stored("ltower4p"), 154);
  EXPECT_EQ(stored("grid33"), 33);
  EXPECT_EQ(stored("s7grade"), 3);
  EXPECT_EQ(stored("s7talent"), 12);
}

// A group's keys all belong to one file, since one burst opens one file.
TEST(Savers, AGroupOpensOneFile) {
  EXPECT_THROW((KeyGroup{key("gold"), key("like", SaveFile::datafb)}), std::invalid_argument);
  // The range starts at the last key and asks for two, so it runs one past the end of the table.
  EXPECT_THROW((KeyGroup{KeyRange(kKeyCount - 1, 2)}), std::out_of_range);
  // Cells run from 1 to 56 and tiers start at 1, so 57 and 0 are the first numbers outside.
  EXPECT_THROW(savers::gridobj(57), std::out_of_range);
  EXPECT_THROW(savers::towericonbtnobj(0), std::out_of_range);
}

}  // namespace
}  // namespace fg
