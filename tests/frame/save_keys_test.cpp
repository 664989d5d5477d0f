// The key registry: the golden list of every key, the named exceptions, where each key's value
// lives, and an exact round trip of every key through the disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "frame/game_state.hpp"
#include "frame/loaders.hpp"
#include "frame/save_keys.hpp"
#include "frame/savers.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

KeyId id_at(std::size_t i) { return KeyId{static_cast<std::uint16_t>(i)}; }

// "file key default[ read-only]", as the golden list spells a key.
std::string golden_line(KeyId id) {
  std::ostringstream line;
  line << save_file(key_file(id)).file << ' ' << key_name(id) << ' ';
  if (key_row(id).fallback_now) {
    line << "now";
  } else {
    line << key_info(id).fallback;
  }
  if (key_read_only(id)) line << " read-only";
  return line.str();
}

TEST(SaveKeys, EveryKeyMatchesTheGoldenList) {
  std::ifstream in(std::string(FLOCKGATE_SOURCE_DIR) + "/tests/frame/golden_keys.txt");
  ASSERT_TRUE(in) << "golden_keys.txt not found";
  std::set<std::string> golden;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line.front() == '#') continue;
    EXPECT_TRUE(golden.insert(line).second) << "listed twice: " << line;
  }
  std::set<std::string> registry;
  for (std::size_t i = 0; i < kKeys.size(); ++i) registry.insert(golden_line(id_at(i)));
  for (const std::string& line : golden) EXPECT_TRUE(registry.count(line)) << "missing from the registry: " << line;
  for (const std::string& line : registry) EXPECT_TRUE(golden.count(line)) << "not in the golden list: " << line;
  EXPECT_EQ(registry.size(), golden.size());
}

TEST(SaveKeys, SectionsAreSpelledOncePerFile) {
  struct Case { SaveFile file; std::string_view name, section; };
  for (const Case& c : {Case{SaveFile::datacs, "datacs.ini", "Section"},
                        Case{SaveFile::datafb, "datafb.ini", "section"},
                        Case{SaveFile::datafb2, "datafb2.ini", "section"},
                        Case{SaveFile::data, "data.ini", "Section"}}) {
    EXPECT_EQ(save_file(c.file).file, c.name);
    EXPECT_EQ(save_file(c.file).section, c.section);
  }
}

// The few keys not named like their value, and the sheep keys, which are the bases' own.
TEST(SaveKeys, ExceptionsLeadToTheirValues) {
  GameState s;
  EXPECT_EQ(&slot_of(s, key("mainlifeu")), &s.mainlifeupgrade);
  EXPECT_EQ(&slot_of(s, key("fspell")), &s.spellcost(1));
  EXPECT_EQ(&slot_of(s, key("wspell")), &s.spellcost(2));
  EXPECT_EQ(&slot_of(s, key("lspell")), &s.spellcost(6));
  EXPECT_EQ(&slot_of(s, key("s4talentlevel")), &s.sheep(4).talentlevel);
  EXPECT_EQ(&slot_of(s, key("sheepbase9")), &s.sheepbase(9));
  // The value names themselves are no keys.
  for (std::string_view wrong : {"mainlifeupgrade", "fspellcost", "lspellcost", "s1"}) {
    for (const Key& k : kKeys) EXPECT_NE(k.name.view(), wrong);
  }
}

TEST(SaveKeys, FamiliesLeadToTheirMembers) {
  GameState s;
  struct Case { KeyId key; const double* value; };
  for (const Case& c : {
           Case{key("ftower1"), &s.tower(1).obtained},
           Case{key("wtower4p"), &s.tower(14).p},
           Case{key("ftower4lv"), &s.tower(4).lv},
           Case{key("ftower6lv"), &s.tower(6).lv},
           Case{key("ltower10lvlimit"), &s.tower(60).lvlimit},
           Case{key("dtower3ctype"), &s.tower(33).ctype},
           Case{key("dtowersm2"), &s.towersm(4, 2)},
           Case{key("grid17"), &s.grid(17)},
           Case{key("esslist12lv"), &s.esslistlv(12)},
           Case{key("esslist12"), &s.esslist(12)},
           Case{key("essitem6"), &s.essitem(6)},
           Case{key("crystalm0"), &s.crystalm(0)},
           Case{key("crystal15"), &s.crystal(15)},
           Case{key("oreo3"), &s.oreo(3)},
           Case{key("bossdrop9"), &s.bossdrop(9)},
           Case{key("gatkspeeduplv"), &s.unsaved.element_bonus(5).atkspeeduplv},
           Case{key("legendsheep"), &s.element_level(6)},
           Case{key("date2", SaveFile::data), &s.social.date2},
       }) {
    SCOPED_TRACE(key_name(c.key));
    EXPECT_EQ(&slot_of(s, c.key), c.value);
  }
}

// Two keys that lead to one value would lose one of them in a round trip. Only the keys of the
// same value in two files share it.
TEST(SaveKeys, EveryKeyHasAValueOfItsOwn) {
  GameState s;
  const std::set<std::pair<std::string_view, std::string_view>> shared{
      {"like", "like"}, {"liketimer", "liketimer"}};
  std::map<const double*, KeyId> owner;
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    const auto [it, fresh] = owner.emplace(&slot_of(s, id_at(i)), id_at(i));
    if (!fresh) {
      EXPECT_TRUE(shared.count({key_name(it->second), key_name(id_at(i))}))
          << key_name(it->second) << " and " << key_name(id_at(i)) << " share a value";
      EXPECT_NE(key_file(it->second), key_file(id_at(i)));
    }
  }
}

TEST(SaveKeys, ANewStateHoldsTheDefaults) {
  GameState s;
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    SCOPED_TRACE(key_name(id_at(i)));
    EXPECT_EQ(slot_of(s, id_at(i)), fallback_of(id_at(i), 0));
  }
  EXPECT_EQ(s.mainlife, 20);
  EXPECT_EQ(s.esslist(1), 3);
  EXPECT_EQ(s.esslist(2), 0);
  EXPECT_EQ(s.oreo(1), 30);
  EXPECT_EQ(s.tower(60).lv, 1);
}

// Every key is loaded by some loader; only the like reward's copy of "liketimer" is never read.
TEST(SaveKeys, EveryKeyHasALoader) {
  std::vector<Loader> all{loaders::kMaindrawtextobj, loaders::kTimeenergyObj, loaders::kObjectEvent,
                          loaders::kSoundonoffobj,   loaders::kLifebox,       loaders::kGridcontrol,
                          loaders::kFarmcontrol,     loaders::kDrawtopbtnobj, loaders::kMainspintextobj,
                          loaders::kDrawbgspin,      loaders::kTimerobj,      loaders::kObjWallPost,
                          loaders::kObjWallPostNew,  loaders::kObjWallPostNewTimes,
                          loaders::kObjectPromo};
  for (int b = 1; b <= kSheepBases; ++b) all.push_back(loaders::sheepbase(b));
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    const KeyId id = id_at(i);
    bool loaded = false;
    for (const Loader& l : all) loaded = loaded || l.keys.contains(id);
    EXPECT_EQ(loaded, id != key("liketimer", SaveFile::datafb)) << key_name(id);
  }
}

// Every key written with a value of its own comes back exactly, counts and date-times alike;
// the keys the game only reads come back as their defaults.
TEST(SaveKeys, EveryKeyRoundTripsExactly) {
  testing::TestWorld t;
  GameState written;
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    // Large counts, fractions and date-times with their seconds, all different.
    const double value = key_row(id_at(i)).fallback_now ? 46023.0 + static_cast<double>(i) / 7919.0
                                                        : 123456789.0 * static_cast<double>(i + 1) + 0.125;
    slot_of(written, id_at(i)) = value;
  }
  // The shared values are written once per file by the last key that shares them.
  for (std::size_t r = 0; r < kKeyRows.size(); ++r) {
    const int first = static_cast<int>(std::distance(
        kKeys.begin(), std::ranges::find_if(kKeys, [r](const Key& k) { return k.row == r; })));
    int size = 0;
    for (const Key& k : kKeys) size += k.row == r;
    save(KeyGroup{KeyRange(first, size)}, t.store(), written);
  }
  t.store().sync();
  t.store().forget();

  GameState loaded;
  for (std::size_t i = 0; i < kKeys.size(); ++i) slot_of(loaded, id_at(i)) = -1;
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    const KeyId id = id_at(i);
    load(Loader{.name = "probe", .keys = {id}}, t.store(), loaded, 45000);
    SCOPED_TRACE(key_name(id));
    if (key_read_only(id)) {
      EXPECT_EQ(slot_of(loaded, id), fallback_of(id, 45000));
      EXPECT_FALSE(t.store().peek(save_file(key_file(id)).file, save_file(key_file(id)).section, key_name(id)));
    } else {
      EXPECT_EQ(slot_of(loaded, id), slot_of(written, id));
    }
  }
}

}  // namespace
}  // namespace fg
