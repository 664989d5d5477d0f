// The loaders: their key groups against the counts the game gives, the defaults-first rule, the
// per-loader defaults, and the fresh installation's first start.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "frame/game_state.hpp"
#include "frame/loaders.hpp"
#include "frame/save_keys.hpp"
#include "frame/savers.hpp"
#include "platform/datetime.hpp"
#include "platform/ini_store.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

const double kNow = datetime_from_civil(2026, 3, 14, 9, 30, 0);

// A key looked up while the test runs, so the test spells names as the game does.
std::optional<KeyId> find_key(std::string_view name, SaveFile file) {
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    if (kKeys[i].name.view() == name && kKeyRows[kKeys[i].row].file == file) {
      return KeyId{static_cast<std::uint16_t>(i)};
    }
  }
  return std::nullopt;
}

class Store : public ::testing::Test {
 protected:
  void put(std::string_view name, double value, SaveFile file = SaveFile::datacs) {
    const SaveFileName& f = save_file(file);
    store.open(f.file);
    store.write(f.section, name, value);
    store.close();
  }
  std::optional<double> peek(std::string_view name, SaveFile file = SaveFile::datacs) {
    return store.peek(save_file(file).file, save_file(file).section, name);
  }
  testing::TempDir dir;
  IniStore store{dir.path()};
  GameState state;
};

TEST(Loaders, GroupsHoldTheirKeys) {
  struct Case {
    Loader loader;
    int count;
    SaveFile file;
    std::vector<std::string_view> has, lacks;
  };
  const std::vector<Case> cases{
      {loaders::kMaindrawtextobj, 34, SaveFile::datacs,
       {"rate", "like", "newtutorial", "level", "latestlevel", "fspell", "lspell", "mainlife",
        "mainlifeu", "gold", "bronzechest", "damage", "crirate", "firesheep", "legendsheep",
        "sheepbasecost"},
       {"duntype", "wtower4", "sound", "playerenergy"}},
      {loaders::kTimeenergyObj, 7, SaveFile::datacs,
       {"playerlevel", "playerexp", "playerexpmax", "playerenergy", "playerenergymax", "mysec",
        "currentdatetimesave"},
       {"gold"}},
      {loaders::kObjectEvent, 4, SaveFile::datacs,
       {"gold", "whiteclover", "firstrunevent2", "currentdatetimeevent"}, {"jelly"}},
      {loaders::kSoundonoffobj, 1, SaveFile::datacs, {"sound"}, {}},
      {loaders::kLifebox, 46, SaveFile::datacs,
       {"level", "latestlevel", "duntype", "dunlevel", "mainlife", "mainlifeu", "wspell",
        "icharges", "lcharges", "tutorialintro", "tutorialsheep2", "wtower4", "wtower4p",
        "goldchest", "sheepbasecost"},
       {"rate", "like", "newtutorial", "sound", "wtower3", "ftower4p"}},
      {loaders::sheepbase(1), 8, SaveFile::datacs,
       {"sheepbase1", "s1level", "s1levelmax", "s1exp", "s1expmax", "s1grade", "s1talent",
        "s1talentlevel"},
       {"s2level", "sheepbase2"}},
      {loaders::sheepbase(9), 8, SaveFile::datacs, {"sheepbase9", "s9level", "s9talentlevel"},
       {"s8level", "s1level"}},
      {loaders::kGridcontrol, 278, SaveFile::datacs,
       {"ftower4lv", "ltower10lv", "ltower10ctype", "dtowersm2", "grid1", "grid56", "spaceuse",
        "spacemax", "essvaultlv", "essitem6", "esslist1", "esslist15lv", "oreo1", "crystalm0",
        "crystalm5", "bossdrop10", "atkup", "atkspeedup", "fatkup", "latkspeeduplv"},
       {"crystaltownlv", "crystal1", "ftower1", "ftower1p", "ftower1lvlimit", "gold"}},
      {loaders::kFarmcontrol, 210, SaveFile::datacs,
       {"wtower4", "ltower10p", "ftower1lvlimit", "crystaltownlv", "crystal15", "crystalm0",
        "crystalm5", "oreo3", "gold", "whiteclover", "firestone", "yellowstone", "greenstone"},
       {"ftower1lv", "ftower1ctype", "jelly", "upgradestone", "bossdrop1", "grid1"}},
      {loaders::kDrawtopbtnobj, 3, SaveFile::datacs, {"latestlevel", "latestwiki", "whiteclover"}, {}},
      {loaders::kMainspintextobj, 1, SaveFile::datacs, {"tutorialspin"}, {}},
      {loaders::kDrawbgspin, 1, SaveFile::datacs, {"level"}, {}},
      {loaders::kTimerobj, 3, SaveFile::datacs, {"spintimer", "liketimer", "spinchance"}, {}},
      {loaders::kObjWallPost, 1, SaveFile::datafb, {"like"}, {"liketimer"}},
      {loaders::kObjWallPostNew, 1, SaveFile::datafb, {"like"}, {}},
      {loaders::kObjWallPostNewTimes, 3, SaveFile::data, {"date2", "currentdatetimesave", "fbshare"}, {}},
      {loaders::kObjectPromo, 1, SaveFile::datafb2, {"quorinpromo"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loader.name);
    EXPECT_EQ(c.loader.keys.size(), c.count);
    EXPECT_EQ(c.loader.keys.file(), c.file);
    for (std::string_view name : c.has) {
      const std::optional<KeyId> k = find_key(name, c.file);
      ASSERT_TRUE(k) << name;
      EXPECT_TRUE(c.loader.keys.contains(*k)) << name;
    }
    for (std::string_view name : c.lacks) {
      const std::optional<KeyId> k = find_key(name, c.file);
      ASSERT_TRUE(k) << name;
      EXPECT_FALSE(c.loader.keys.contains(*k)) << name;
    }
    // No key twice in one burst.
    std::vector<int> seen(kKeyCount, 0);
    c.loader.keys.each([&](KeyId k) { EXPECT_EQ(++seen[k.index], 1) << key_name(k); });
  }
}

// "mainlife" takes 19 + the default upgrade level, not the level read after it.
TEST_F(Store, EveryDefaultIsSetBeforeTheFirstRead) {
  put("mainlifeu", 6);
  for (const Loader& loader : {loaders::kMaindrawtextobj, loaders::kLifebox}) {
    SCOPED_TRACE(loader.name);
    state.mainlife = 3;
    load(loader, store, state, kNow);
    EXPECT_EQ(state.mainlifeupgrade, 6);
    EXPECT_EQ(state.mainlife, 20);
  }
}

// Memory is a working copy: what was not saved is gone with the next load of its key.
TEST_F(Store, ALoadReplacesUnsavedChanges) {
  put("gold", 450);
  state.gold = 9000;      // kill gold of a round left through the menu
  state.jelly = 1;
  state.unsaved.towertype = 17;
  load(loaders::kMaindrawtextobj, store, state, kNow);
  EXPECT_EQ(state.gold, 450);
  EXPECT_EQ(state.jelly, 15);
  EXPECT_EQ(state.unsaved.towertype, 17);  // not a loaded value
}

TEST_F(Store, LoadersSetTheirOwnDefaults) {
  // Regression: the farm controller once started the crystal materials from 0, so a new
  // player's starter stock hung on which controller set up last.
  for (const Loader& loader : {loaders::kGridcontrol, loaders::kFarmcontrol, loaders::kGridcontrol}) {
    SCOPED_TRACE(loader.name);
    state.crystalm(0) = state.crystalm(1) = 99;
    load(loader, store, state, kNow);
    EXPECT_EQ(state.crystalm(0), 30);
    EXPECT_EQ(state.crystalm(1), 10);
    EXPECT_EQ(state.crystalm(2), 0);
  }

  load(loaders::kDrawtopbtnobj, store, state, kNow);
  EXPECT_EQ(state.latestlevel, 0);
  EXPECT_EQ(state.whiteclover, 0);
  EXPECT_EQ(state.latestwiki, 1);

  // The spin room's background defaults "level" to the latest day in memory.
  state.latestlevel = 37;
  load(loaders::kDrawbgspin, store, state, kNow);
  EXPECT_EQ(state.level, 37);
  put("level", 5);
  load(loaders::kDrawbgspin, store, state, kNow);
  EXPECT_EQ(state.level, 5);

  load(loaders::kTimeenergyObj, store, state, kNow);
  EXPECT_EQ(state.currentdatetimesave, kNow);
}

// A stored value over a loader's own default wins, as over any default.
TEST_F(Store, StoredValuesBeatEveryDefault) {
  put("crystalm0", 4);
  load(loaders::kFarmcontrol, store, state, kNow);
  EXPECT_EQ(state.crystalm(0), 4);
  EXPECT_EQ(state.crystalm(1), 10);
  put("currentdatetimesave", 46000.25);
  load(loaders::kTimeenergyObj, store, state, kNow);
  EXPECT_EQ(state.currentdatetimesave, 46000.25);
}

TEST_F(Store, ASheepBaseLoadsOnlyItsOwnVariables) {
  put("sheepbase3", 4);
  put("s3grade", 4);
  put("s4grade", 2);
  state.sheep(4).grade = 9;
  load(loaders::sheepbase(3), store, state, kNow);
  EXPECT_EQ(state.sheepbase(3), 4);
  EXPECT_EQ(state.sheep(3).grade, 4);
  EXPECT_EQ(state.sheep(3).levelmax, 5);
  EXPECT_EQ(state.sheep(4).grade, 9);
}

// The element speed keys and "like" of the save store are read and never written: whatever
// the game saves, their loads give the defaults.
TEST_F(Store, ReadOnlyKeysStayAtTheirDefaults) {
  state.unsaved.element_bonus(1).atkup = 0.7;
  state.unsaved.element_bonus(6).atkspeeduplv = 0.05;
  state.social.like = 2;
  save(KeyGroup{keys_of(Family::element_speed), key("like"), key("gold")}, store, state);
  EXPECT_TRUE(peek("gold"));
  EXPECT_FALSE(peek("fatkup"));
  EXPECT_FALSE(peek("latkspeeduplv"));
  EXPECT_FALSE(peek("like"));
  load(loaders::kGridcontrol, store, state, kNow);
  EXPECT_EQ(state.unsaved.element_bonus(1).atkup, 0);
  EXPECT_EQ(state.unsaved.element_bonus(6).atkspeeduplv, 0.2);
  load(loaders::kMaindrawtextobj, store, state, kNow);
  EXPECT_EQ(state.social.like, 0);
}

// A new installation's first start: the main page's load, the first-run gift, the energy
// timer's start; then every room's loaders find the first-run state.
TEST_F(Store, AFreshInstallationStartsInTheFirstRunState) {
  load(loaders::kMaindrawtextobj, store, state, kNow);
  EXPECT_TRUE(pay_first_run_gift(store, state, kNow));
  load(loaders::kTimeenergyObj, store, state, kNow);
  save(savers::kEnergyStart, store, state);

  // Only the gift's four keys and the energy timer's two are stored.
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    const KeyId id{static_cast<std::uint16_t>(i)};
    const bool expected = savers::kFirstRunGift.contains(id) || savers::kEnergyStart.contains(id);
    EXPECT_EQ(peek(key_name(id), key_file(id)).has_value(), expected) << key_name(id);
  }
  EXPECT_EQ(peek("gold"), 5000);
  EXPECT_EQ(peek("whiteclover"), 100);
  EXPECT_EQ(peek("firstrunevent2"), 1);
  EXPECT_EQ(peek("currentdatetimeevent"), kNow);

  GameState s;
  for (const Loader& l : {loaders::kMaindrawtextobj, loaders::kTimeenergyObj, loaders::kLifebox,
                          loaders::kGridcontrol, loaders::kFarmcontrol, loaders::kSoundonoffobj}) {
    load(l, store, s, kNow);
  }
  struct Case { std::string_view what; double value, expected; };
  for (const Case& c : {
           Case{"level", s.level, 1}, Case{"latestlevel", s.latestlevel, 1},
           Case{"gold", s.gold, 5000}, Case{"whiteclover", s.whiteclover, 100},
           Case{"upgradestone", s.upgradestone, 15}, Case{"jelly", s.jelly, 15},
           Case{"firestone", s.firestone, 3}, Case{"yellowstone", s.yellowstone, 0},
           Case{"greenstone", s.greenstone, 0}, Case{"goldchest", s.goldchest, 1},
           Case{"silverchest", s.silverchest, 1}, Case{"bronzechest", s.bronzechest, 1},
           Case{"damage", s.damage, 10}, Case{"bspeed", s.bspeed, 2},
           Case{"frate", s.frate, 100}, Case{"crirate", s.crirate, 10},
           Case{"mainlife", s.mainlife, 20}, Case{"mainlifeupgrade", s.mainlifeupgrade, 1},
           Case{"fspellcost", s.spellcost(1), 100}, Case{"lspellcost", s.spellcost(6), 100},
           Case{"playerenergy", s.playerenergy, 5}, Case{"playerenergymax", s.playerenergymax, 5},
           Case{"playerlevel", s.playerlevel, 1}, Case{"playerexp", s.playerexp, 0},
           Case{"playerexpmax", s.playerexpmax, 5}, Case{"spaceuse", s.spaceuse, 0},
           Case{"spacemax", s.spacemax, 10}, Case{"oreo1", s.oreo(1), 30},
           Case{"oreo2", s.oreo(2), 0}, Case{"oreo3", s.oreo(3), 0},
           Case{"esslist1", s.esslist(1), 3}, Case{"esslist2", s.esslist(2), 0},
           Case{"essvaultlv", s.essvaultlv, 1}, Case{"ftower1lv", s.tower(1).lv, 1},
           Case{"ltower10lvlimit", s.tower(60).lvlimit, 1}, Case{"gtower5", s.tower(45).obtained, 0},
           Case{"crystal7", s.crystal(7), 0}, Case{"sound", s.sound, 1},
       }) {
    EXPECT_EQ(c.value, c.expected) << c.what;
  }

  // The second start pays nothing.
  GameState again;
  load(loaders::kMaindrawtextobj, store, again, kNow + 1);
  EXPECT_FALSE(pay_first_run_gift(store, again, kNow + 1));
  EXPECT_EQ(again.currentdatetimeevent, kNow);
  EXPECT_EQ(peek("currentdatetimeevent"), kNow);
}

// The gift goes by its own mark, whatever the wallet holds.
TEST_F(Store, AStoreWithoutTheGiftMarkGetsTheGift) {
  put("gold", 321);
  put("whiteclover", 7);
  EXPECT_TRUE(pay_first_run_gift(store, state, kNow));
  EXPECT_EQ(state.gold, 5000);
  EXPECT_EQ(peek("gold"), 5000);
  EXPECT_EQ(peek("whiteclover"), 100);
}

// An older store that lacks a key gives its default on every load until something saves it.
TEST_F(Store, AMissingKeyKeepsGivingItsDefault) {
  put("gold", 1234);
  for (int visit = 0; visit < 2; ++visit) {
    state.tutorialspin = 3;
    load(loaders::kMainspintextobj, store, state, kNow);
    EXPECT_EQ(state.tutorialspin, 0);
  }
  state.tutorialspin = 4;
  save(KeyGroup{key("tutorialspin")}, store, state);
  state.tutorialspin = 0;
  load(loaders::kMainspintextobj, store, state, kNow);
  EXPECT_EQ(state.tutorialspin, 4);
}

}  // namespace
}  // namespace fg
