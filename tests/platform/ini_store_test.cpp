// The INI store in use: bursts, exact numbers, tolerant loading of damaged files, the backup.
#include "platform/ini_store.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <map>
#include <random>
#include <vector>

#include "platform/ini_document.hpp"
#include "platform/ini_test_support.hpp"
#include "support/temp_dir.hpp"

namespace fg {
namespace {

using test::file_text;
using test::put_file;
using testing::TempDir;

TEST(IniStore, BurstsReadDefaultsWriteAndReplace) {
  TempDir scratch("ini");
  const std::filesystem::path folder = scratch / "nested/saves";  // made by the store
  IniStore store(folder);
  EXPECT_TRUE(std::filesystem::is_directory(folder));

  store.open("datacs.ini");  // no such file yet
  EXPECT_EQ(store.read("Section", "gold", 7), 7);
  store.close();

  store.open("datacs.ini");
  store.write("Section", "gold", 100);
  store.write("Section", "gold", 150);  // a later write replaces the earlier one
  store.write("Section", "Gold", 1);    // keys and sections keep their case
  store.write("section", "gold", 2);
  store.close();
  store.open("datafb.ini");
  store.write("section", "like", 1);
  store.close();

  store.open("datacs.ini");
  EXPECT_EQ(store.read("Section", "gold", 0), 150);
  EXPECT_EQ(store.read("Section", "Gold", 0), 1);
  EXPECT_EQ(store.read("section", "gold", 0), 2);
  EXPECT_EQ(store.read("Section", "level", -1), -1);  // absent key
  EXPECT_EQ(store.read("Other", "gold", -1), -1);     // absent section
  store.close();
  EXPECT_EQ(store.peek("datafb.ini", "section", "like"), 1);
  EXPECT_EQ(store.peek("datafb.ini", "Section", "like"), std::nullopt);

  // Nothing reaches the disk before the end of the frame.
  EXPECT_FALSE(std::filesystem::exists(folder / "datacs.ini"));
  store.end_frame();
  store.sync();
  EXPECT_EQ(file_text(folder / "datacs.ini"), "[Section]\ngold=150\nGold=1\n\n[section]\ngold=2\n");
  EXPECT_EQ(file_text(folder / "datafb.ini"), "[section]\nlike=1\n");
  EXPECT_FALSE(store.health().failing);
}

// Many keys per section, as a full save holds: the key table grows many times over, keys that
// are prefixes of others or differ only in case stay apart, and sections keep their own keys.
TEST(IniStore, EveryKeyOfALargeFileKeepsItsOwnValue) {
  constexpr int kKeys = 1500;
  IniDocument doc;
  for (int i = 0; i < kKeys; ++i) {
    doc.set("A", "k" + std::to_string(i), i);
    doc.set("B", "k" + std::to_string(i), -i);
  }
  for (int i = 0; i < kKeys; i += 7) doc.set("A", "k" + std::to_string(i), i + 0.5);
  for (int i = 0; i < kKeys; ++i) {
    const std::string key = "k" + std::to_string(i);
    ASSERT_EQ(doc.get("A", key), i % 7 == 0 ? i + 0.5 : i) << key;
    ASSERT_EQ(doc.get("B", key), -i) << key;
    EXPECT_FALSE(doc.get("A", "K" + std::to_string(i)).has_value()) << key;
    EXPECT_FALSE(doc.get("A", key + "x").has_value()) << key;
  }
  EXPECT_FALSE(doc.get("A", "").has_value());
  EXPECT_FALSE(doc.get("C", "k1").has_value());
  EXPECT_EQ(doc.key_count(), 2u * kKeys);
  // Long keys, around the length a key is kept whole in the table, and longer.
  for (std::size_t n = 20; n <= 40; ++n) doc.set("A", std::string(n, 'z'), static_cast<double>(n));
  for (std::size_t n = 20; n <= 40; ++n) {
    ASSERT_EQ(doc.get("A", std::string(n, 'z')), static_cast<double>(n)) << n;
    EXPECT_FALSE(doc.get("A", std::string(n, 'z') + "y").has_value()) << n;
  }
  EXPECT_FALSE(doc.get("A", std::string(41, 'z')).has_value());
  // Read back from its text, in the order the keys first appeared.
  IniDocument again;
  ASSERT_TRUE(again.parse(doc.text()));
  EXPECT_EQ(again.text(), doc.text());
  EXPECT_EQ(again.get("A", "k1499"), 1499);
  EXPECT_EQ(doc.text().find("k0="), doc.text().find("[A]") + 4);
}

// Bursts made again and again, as groups are saved whenever their values change, with the
// keys of earlier bursts looked at first: six groups taking turns (more than the bursts
// kept), each repeated whole, or with one key moved to the other section, swapped for a
// look-alike (a prefix, a case, a key just over the length kept whole), cut short, made
// longer, or new, some longer than a burst keeps, and bursts of reads only. Every key ends up
// holding what was last written to it, in its own section.
TEST(IniStore, BurstsMadeAgainWriteEachKeyInItsOwnPlace) {
  std::vector<std::string> pool;
  for (int i = 0; i < 24; ++i) pool.push_back("k" + std::to_string(i));
  pool.insert(pool.end(), {"K1", "k1x", std::string(22, 'q'), std::string(23, 'q'),
                           std::string(24, 'q'), std::string(25, 'q')});
  const std::vector<std::string> sections = {"A", "B"};
  using Key = std::pair<std::string, std::string>;
  std::map<Key, double> held;
  IniDocument doc;
  std::mt19937 random(17);
  const auto pick = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  const auto any_key = [&] { return Key{sections[pick(2)], pool[pick(pool.size())]}; };
  std::vector<std::vector<Key>> groups(6);
  double value = 0;
  for (int round = 0; round < 1200; ++round) {
    std::vector<Key>& burst = groups[pick(groups.size())];
    switch (pick(7)) {
      case 0: break;                                                   // the same again
      case 1: if (!burst.empty()) burst[pick(burst.size())].first = sections[pick(2)]; break;
      case 2: if (!burst.empty()) burst[pick(burst.size())].second = pool[pick(pool.size())]; break;
      case 3: if (!burst.empty()) burst.pop_back(); break;
      case 4: burst.push_back(any_key()); break;
      case 5:
        burst.clear();
        for (std::size_t n = round % 50 == 0 ? 300 : 1 + pick(40); n > 0; --n) burst.push_back(any_key());
        break;
      case 6:  // reads only
        for (const Key& k : burst) EXPECT_EQ(doc.get(k.first, k.second), held.at(k));
        doc.end_burst();
        continue;
    }
    for (const auto& [section, key] : burst) {
      doc.set(section, key, ++value);
      held[{section, key}] = value;
    }
    doc.end_burst();
    for (const std::string& section : sections) {
      for (const std::string& key : pool) {
        const auto it = held.find({section, key});
        ASSERT_EQ(doc.get(section, key), it == held.end() ? std::nullopt : std::optional(it->second))
            << "round " << round << ": " << section << " " << key;
      }
    }
  }
  IniDocument again;
  ASSERT_TRUE(again.parse(doc.text()));
  EXPECT_EQ(again.text(), doc.text());
}

// A burst made again finds its keys by their texts, compared a few bytes at a time: keys and
// sections of every length up to a little past what a burst keeps, alike but for one byte at
// any place, stay apart.
TEST(IniStore, ABurstMadeAgainTellsNamesApartByEveryByte) {
  for (std::size_t n = 1; n <= 26; ++n) {
    std::string name(n, ' ');
    for (std::size_t i = 0; i < n; ++i) name[i] = static_cast<char>('a' + i % 26);
    for (std::size_t at = 0; at < n; ++at) {
      SCOPED_TRACE(::testing::Message() << "length " << n << ", byte " << at);
      std::string other = name;
      other[at] = static_cast<char>(other[at] - 'a' + 'A');
      IniDocument doc;
      for (int round = 0; round < 2; ++round) {  // the second round goes by the kept bursts
        doc.set("S", "first", 0);
        doc.set("S", name, 1);
        doc.set(name, "key", 3);
        doc.end_burst();
        doc.set("S", "first", 0);
        doc.set("S", other, 2);
        doc.set(other, "key", 4);
        doc.end_burst();
      }
      EXPECT_EQ(doc.get("S", name), 1);
      EXPECT_EQ(doc.get("S", other), 2);
      EXPECT_EQ(doc.get(name, "key"), 3);
      EXPECT_EQ(doc.get(other, "key"), 4);
      EXPECT_EQ(doc.key_count(), 5u);
    }
  }
}

TEST(IniStore, NonFiniteWriteReadsAsAbsentInMemoryAndOnDisk) {
  TempDir scratch("ini");
  IniStore store(scratch.path());
  store.open("data.ini");
  store.write("Section", "date2", 5);
  store.write("Section", "date2", std::numeric_limits<double>::quiet_NaN());
  store.write("Section", "fbshare", std::numeric_limits<double>::infinity());
  store.write("Section", "rate", 3);
  store.close();
  EXPECT_EQ(store.peek("data.ini", "Section", "date2"), std::nullopt);
  store.forget();
  EXPECT_EQ(file_text(scratch / "data.ini"), "[Section]\nrate=3\n");
  EXPECT_EQ(store.peek("data.ini", "Section", "date2"), std::nullopt);
  EXPECT_EQ(store.peek("data.ini", "Section", "fbshare"), std::nullopt);
}

TEST(IniStore, PeekLoadsFromDiskAndForgetReadsTheDiskAgain) {
  TempDir scratch("ini");
  put_file(scratch / "datacs.ini", "[Section]\ngold=10\n");
  IniStore store(scratch.path());
  EXPECT_EQ(store.peek("datacs.ini", "Section", "gold"), 10);

  // Once loaded the file is served from memory...
  put_file(scratch / "datacs.ini", "[Section]\ngold=20\n");
  EXPECT_EQ(store.peek("datacs.ini", "Section", "gold"), 10);
  // ...until it is forgotten.
  store.forget();
  EXPECT_EQ(store.peek("datacs.ini", "Section", "gold"), 20);

  // Writes not yet handed over are saved before the memory is dropped.
  store.open("datacs.ini");
  store.write("Section", "gold", 30);
  store.close();
  store.forget();
  EXPECT_EQ(store.peek("datacs.ini", "Section", "gold"), 30);
}

TEST(IniStore, DestructorSavesEverythingWritten) {
  TempDir scratch("ini");
  {
    IniStore store(scratch.path());
    store.open("datacs.ini");
    store.write("Section", "gold", 1);
    store.close();
    store.end_frame();
    store.open("datafb2.ini");
    store.write("section", "quorinpromo", 2);  // never handed over by an end_frame
    store.close();
  }
  EXPECT_EQ(file_text(scratch / "datacs.ini"), "[Section]\ngold=1\n");
  EXPECT_EQ(file_text(scratch / "datafb2.ini"), "[section]\nquorinpromo=2\n");
}

std::string value_key(std::size_t i) {
  std::string key = "v";  // built in steps: GCC 12 warns falsely on "v" + to_string(i)
  key += std::to_string(i);
  return key;
}

// Counts, date-times and awkward reals come back bit for bit, in any locale.
TEST(IniStore, NumbersRoundTripExactly) {
  const std::vector<double> values = {
      0,
      -0.0,
      1,
      -1,
      620,
      999999999,
      9007199254740992.0,  // 2^53
      1e15,
      0.1,
      1.0 / 3,
      -2.5,
      46383.437500123,  // a date-time with its time of day
      46383.4375,
      std::nextafter(46383.437500123, 1e9),
      45000.999988425926,
      std::numeric_limits<double>::max(),
      std::numeric_limits<double>::lowest(),
      std::numeric_limits<double>::min(),
      std::numeric_limits<double>::denorm_min(),
      std::numeric_limits<double>::epsilon(),
  };
  const std::string old_c_locale = std::setlocale(LC_ALL, nullptr);
  const std::locale old_locale;
  for (const char* locale_name : {"C", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
    if (std::setlocale(LC_ALL, locale_name) == nullptr) continue;  // not installed here
    std::locale::global(std::locale(locale_name));
    SCOPED_TRACE(locale_name);
    TempDir scratch("ini");
    IniStore store(scratch.path());
    store.open("datacs.ini");
    for (std::size_t i = 0; i < values.size(); ++i) {
      store.write("Section", value_key(i), values[i]);
    }
    store.close();
    store.forget();

    const std::string text = file_text(scratch / "datacs.ini").value_or("");
    EXPECT_NE(text.find("\nv11=46383.437500123\n"), std::string::npos) << text;
    EXPECT_EQ(text.find(','), std::string::npos) << text;

    store.open("datacs.ini");
    for (std::size_t i = 0; i < values.size(); ++i) {
      SCOPED_TRACE(i);
      const double back = store.read("Section", value_key(i), 12345);
      EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(values[i]))
          << back << " for " << values[i];
    }
    store.close();
  }
  std::locale::global(old_locale);
  std::setlocale(LC_ALL, old_c_locale.c_str());
}

// The files named "datacs.ini.damaged-..." in `folder`, with their texts.
std::vector<std::string> kept_aside(const std::filesystem::path& folder) {
  std::vector<std::string> texts;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with("datacs.ini.damaged-")) {
      texts.push_back(file_text(entry.path()).value_or("?"));
    }
  }
  return texts;
}

// Damaged or odd files, with and without a good backup: each case says what a load gives,
// whether the file became the backup and whether it was kept aside as damaged.
TEST(IniStore, LoadingToleratesDamagedFiles) {
  enum class After { backup_untouched, file_is_backup, file_kept_aside };
  struct Expect {
    std::string section, key;
    std::optional<double> value;  // nullopt: the read gives its default
  };
  struct Case {
    std::string name;
    std::optional<std::string> file;    // nullopt: no such file
    std::optional<std::string> backup;  // "datacs.ini.bak" before the load
    std::vector<Expect> expect;
    After after;
  };
  const std::string good_backup = "[Section]\ngold=9\nlevel=9\n";
  const std::vector<Expect> from_backup = {{"Section", "gold", 9}, {"Section", "level", 9}};

  std::mt19937 rng(20240611);
  std::string junk(65536, '\0');
  for (char& c : junk) c = static_cast<char>(rng());
  std::string oversized = "[Section]\ngold=5\n";
  while (oversized.size() < (std::size_t{3} << 20)) {
    oversized += "; " + std::string(1000, 'x') + "\n";
  }
  oversized += "level=3\n";  // beyond the size of a file that can become the backup
  std::string junk_lines;    // megabytes of junk lines before the keys
  while (junk_lines.size() < (std::size_t{4} << 20)) junk_lines += "%$#@! garbage\n";
  const std::string utf16 = [] {
    std::string out = "\xFF\xFE";
    for (const char c : std::string("[Section]\r\ngold=5\r\nlevel=3\r\n")) {
      out += c;
      out += '\0';
    }
    return out;
  }();

  const std::vector<Case> cases = {
      {"clean file", "[Section]\ngold=5\nlevel=3\n", good_backup,
       {{"Section", "gold", 5}, {"Section", "level", 3}}, After::file_is_backup},
      {"garbage lines", "[Section]\ngold=5\nthis is not a key\n=7\n[broken\nlevel=3\n", good_backup,
       from_backup, After::file_kept_aside},
      {"garbage lines, no backup", "[Section]\ngold=5\nthis is not a key\n=7\n[broken\nlevel=3\n",
       std::nullopt, {{"Section", "gold", 5}, {"Section", "level", 3}}, After::file_kept_aside},
      {"CRLF, spaces, tabs, comments and a byte order mark",
       "\xEF\xBB\xBF; saved by hand\r\n# note\r\n [ Section ] \r\n  gold = 5 \r\n\tlevel=3\r\n",
       std::nullopt, {{"Section", "gold", 5}, {"Section", "level", 3}}, After::file_is_backup},
      {"CR-only line ends", "[Section]\rgold=5\rlevel=3\r", good_backup,
       {{"Section", "gold", 5}, {"Section", "level", 3}}, After::file_is_backup},
      {"NaN and infinities", "[Section]\ngold=nan\nlevel=inf\nmysec=-inf\nrate=1e999\nlike=2\n",
       std::nullopt,
       {{"Section", "gold", {}}, {"Section", "level", {}}, {"Section", "mysec", {}},
        {"Section", "rate", {}}, {"Section", "like", 2}},
       After::file_kept_aside},
      {"non-numbers", "[Section]\ngold=abc\nlevel=12abc\nmysec=1,5\nrate=\nlike=0x10\nsound=7\n",
       std::nullopt,
       {{"Section", "gold", {}}, {"Section", "level", {}}, {"Section", "mysec", {}},
        {"Section", "rate", {}}, {"Section", "like", {}}, {"Section", "sound", 7}},
       After::file_kept_aside},
      {"other number forms", "[Section]\ngold=+5\nlevel=-0\nmysec=1E3\nrate=.5\nlike=2.50\n",
       std::nullopt,
       {{"Section", "gold", 5}, {"Section", "level", 0}, {"Section", "mysec", 1000},
        {"Section", "rate", 0.5}, {"Section", "like", 2.5}},
       After::file_is_backup},
      {"duplicate keys: the last good one wins", "[Section]\ngold=1\ngold=2\nlevel=7\nlevel=oops\n",
       std::nullopt, {{"Section", "gold", 2}, {"Section", "level", 7}}, After::file_kept_aside},
      {"values in double quotes", "[Section]\ngold=\"12.5\"\nlevel=\" 3 \"\nrate=\"4\n",
       std::nullopt, {{"Section", "gold", 12.5}, {"Section", "level", 3}, {"Section", "rate", {}}},
       After::file_kept_aside},
      {"another section only, beside a backup", "[Other]\ngold=5\n", good_backup, from_backup,
       After::file_kept_aside},
      {"section of another case, beside a backup", "[section]\ngold=5\n", good_backup, from_backup,
       After::file_kept_aside},
      {"section of another case, no backup", "[section]\ngold=5\n", std::nullopt,
       {{"Section", "gold", {}}, {"section", "gold", 5}}, After::file_is_backup},
      {"section repeated", "[Section]\ngold=5\n[Other]\nx=1\n[Section]\nlevel=3\n", std::nullopt,
       {{"Section", "gold", 5}, {"Section", "level", 3}, {"Other", "x", 1}}, After::file_is_backup},
      {"section header lost", "gold=5\nlevel=3\n", good_backup, from_backup,
       After::file_kept_aside},
      {"keys before any section", "gold=5\n[Section]\nlevel=3\n", std::nullopt,
       {{"Section", "gold", {}}, {"Section", "level", 3}}, After::file_kept_aside},
      {"truncated", "[Section]\ngold=5\nlev", good_backup, from_backup, After::file_kept_aside},
      {"truncated, no backup", "[Section]\ngold=5\nlev", std::nullopt, {{"Section", "gold", 5}},
       After::file_kept_aside},
      {"NUL-filled", std::string(4096, '\0'), good_backup, from_backup, After::file_kept_aside},
      {"NUL-filled, no backup", std::string(4096, '\0'), std::nullopt, {{"Section", "gold", {}}},
       After::file_kept_aside},
      {"a NUL inside a line", std::string("[Section]\ngold=5\0\nlevel=3\n", 26), good_backup,
       from_backup, After::file_kept_aside},
      {"UTF-16", utf16, good_backup, from_backup, After::file_kept_aside},
      {"UTF-16, no backup", utf16, std::nullopt, {{"Section", "gold", 5}, {"Section", "level", 3}},
       After::file_kept_aside},
      {"empty file with a backup", "", good_backup, from_backup, After::backup_untouched},
      {"blank file with a backup", "\n  \r\n", good_backup, from_backup, After::backup_untouched},
      {"missing file with a backup", std::nullopt, good_backup, from_backup,
       After::backup_untouched},
      {"missing file, no backup", std::nullopt, std::nullopt, {{"Section", "gold", {}}},
       After::backup_untouched},
      {"missing file, damaged backup", std::nullopt, "[Section]\ngold=9\njunk\n",
       {{"Section", "gold", 9}}, After::backup_untouched},
      {"damaged file and damaged backup: the one holding more",
       "[Section]\nlevel=3\njunk\n", "[Section]\ngold=9\nlevel=9\nmysec=4\njunk\n",
       {{"Section", "gold", 9}, {"Section", "mysec", 4}}, After::file_kept_aside},
      {"binary junk", junk + "\n[Section]\ngold=5\n", good_backup, from_backup,
       After::file_kept_aside},
      {"binary junk, no backup", junk + "\n[Section]\ngold=5\n", std::nullopt,
       {{"Section", "gold", 5}}, After::file_kept_aside},
      {"megabytes of junk before the keys", junk_lines + "[Section]\ngold=5\nlevel=3\n",
       std::nullopt, {{"Section", "gold", 5}, {"Section", "level", 3}}, After::file_kept_aside},
      {"a huge line", "[Section]\n" + std::string(1 << 19, '7') + "\ngold=5\n", std::nullopt,
       {{"Section", "gold", 5}}, After::file_kept_aside},
      {"a file too large to be a backup", oversized, good_backup,
       {{"Section", "gold", 9}, {"Section", "level", 9}}, After::file_kept_aside},
      {"a file too large to be a backup, no backup", oversized, std::nullopt,
       {{"Section", "gold", 5}, {"Section", "level", 3}}, After::file_kept_aside},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir scratch("ini");
    const std::filesystem::path file = scratch / "datacs.ini";
    const std::filesystem::path backup = scratch / "datacs.ini.bak";
    if (c.file) put_file(file, *c.file);
    if (c.backup) put_file(backup, *c.backup);

    ::testing::internal::CaptureStderr();
    IniStore store(scratch.path());
    store.open("datacs.ini");
    for (const Expect& e : c.expect) {
      SCOPED_TRACE(e.section + "." + e.key);
      EXPECT_EQ(store.read(e.section, e.key, -42), e.value.value_or(-42));
    }
    store.close();
    store.sync();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(file_text(backup), c.after == After::file_is_backup ? c.file : c.backup);
    if (c.after == After::file_kept_aside) {
      // Kept whole under a name of its own, and said once.
      EXPECT_EQ(kept_aside(scratch.path()), std::vector<std::string>{*c.file});
      EXPECT_NE(said.find("datacs.ini is damaged; it is kept as datacs.ini.damaged-"),
                std::string::npos)
          << said;
    } else {
      EXPECT_TRUE(kept_aside(scratch.path()).empty());
      EXPECT_EQ(said, "");
    }

    // A save rewrites the file cleanly and keeps every value that survived the load; the
    // backup is not refreshed from it during this run.
    store.open("datacs.ini");
    store.write("Section", "saved", 1);
    store.close();
    store.forget();
    for (const Expect& e : c.expect) {
      SCOPED_TRACE("after a save: " + e.section + "." + e.key);
      EXPECT_EQ(store.peek("datacs.ini", e.section, e.key), e.value);
    }
    EXPECT_EQ(store.peek("datacs.ini", "Section", "saved"), 1);
    EXPECT_EQ(file_text(backup), c.after == After::file_is_backup ? c.file : c.backup);
  }
}

// The next start after a load that fell back: the file written since is clean, and the damaged
// backup it replaces is kept aside first; nothing either file held is ever deleted.
TEST(IniStore, ADamagedBackupIsKeptAsideBeforeItIsRefreshed) {
  TempDir scratch("ini");
  put_file(scratch / "datacs.ini", "[Section]\ngold=5\njunk\n");
  put_file(scratch / "datacs.ini.bak", "[Section]\ngold=4\nlevel=8\njunk\n");
  ::testing::internal::CaptureStderr();
  {
    IniStore store(scratch.path());
    store.open("datacs.ini");
    EXPECT_EQ(store.read("Section", "level", 0), 8);  // the backup holds more
    store.write("Section", "gold", 6);
    store.close();
  }
  {
    IniStore store(scratch.path());  // the next start
    EXPECT_EQ(store.peek("datacs.ini", "Section", "gold"), 6);
    store.sync();
  }
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(file_text(scratch / "datacs.ini.bak"), "[Section]\ngold=6\nlevel=8\n");
  std::vector<std::string> aside;
  for (const auto& entry : std::filesystem::directory_iterator(scratch.path())) {
    const std::string name = entry.path().filename().string();
    if (name.find(".damaged-") != std::string::npos) aside.push_back(*file_text(entry.path()));
  }
  std::sort(aside.begin(), aside.end());
  EXPECT_EQ(aside, (std::vector<std::string>{"[Section]\ngold=4\nlevel=8\njunk\n",
                                             "[Section]\ngold=5\njunk\n"}));
}

// A save that exists but is no readable regular file is left exactly as it is: the game runs
// from the backup, saves nothing over it, says so, and the exit tells.
TEST(IniStore, AnUnreadableSaveIsLeftUntouched) {
  enum class Kind { fifo, folder, no_permission };
  for (const Kind kind : {Kind::fifo, Kind::folder, Kind::no_permission}) {
    SCOPED_TRACE(static_cast<int>(kind));
    TempDir scratch("ini");
    const std::filesystem::path file = scratch / "datacs.ini";
    put_file(scratch / "datacs.ini.bak", "[Section]\ngold=9\n");
    switch (kind) {
      case Kind::fifo: ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); break;
      case Kind::folder: std::filesystem::create_directory(file); break;
      case Kind::no_permission:
        if (::geteuid() == 0) continue;  // root reads it anyway
        put_file(file, "[Section]\ngold=5\n");
        std::filesystem::permissions(file, std::filesystem::perms::none);
        break;
    }
    const auto before = std::filesystem::symlink_status(file);

    ::testing::internal::CaptureStderr();
    IniStore store(scratch.path());
    store.open("datacs.ini");  // a FIFO must not hang here
    EXPECT_EQ(store.read("Section", "gold", 0), 9);
    store.write("Section", "gold", 10);
    store.close();
    store.end_frame();
    store.sync();
    EXPECT_TRUE(store.health().off);
    EXPECT_FALSE(store.finish());
    const std::string said = ::testing::internal::GetCapturedStderr();

    EXPECT_NE(said.find("cannot read " + file.string()), std::string::npos) << said;
    EXPECT_NE(said.find("was not saved this run"), std::string::npos) << said;
    EXPECT_EQ(std::filesystem::symlink_status(file).type(), before.type());
    EXPECT_EQ(file_text(scratch / "datacs.ini.bak"), "[Section]\ngold=9\n");
    if (kind == Kind::no_permission) {
      std::filesystem::permissions(file, std::filesystem::perms::owner_all);
      EXPECT_EQ(file_text(file), "[Section]\ngold=5\n");
    }
  }
}

// One game per save folder: a second store on a folder in use says so and writes nothing.
TEST(IniStore, ASecondStoreOnTheSameFolderIsRefused) {
  TempDir scratch("ini");
  put_file(scratch / "datacs.ini", "[Section]\ngold=5\n");
  put_file(scratch / "datacs.ini.tmp-1-0", "left by a run that ended");
  IniStore first(scratch.path());
  EXPECT_FALSE(first.folder_in_use());
  EXPECT_FALSE(std::filesystem::exists(scratch / "datacs.ini.tmp-1-0"));  // the holder tidies
  {
    IniStore second(scratch.path());
    EXPECT_TRUE(second.folder_in_use());
    second.open("datacs.ini");
    EXPECT_EQ(second.read("Section", "gold", 0), 5);
    second.write("Section", "gold", 6);
    second.close();
  }
  EXPECT_EQ(file_text(scratch / "datacs.ini"), "[Section]\ngold=5\n");
  EXPECT_FALSE(std::filesystem::exists(scratch / "datacs.ini.bak"));
}

}  // namespace
}  // namespace fg
