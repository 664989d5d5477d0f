// The INI store in use: bursts, exact numbers, tolerant loading of damaged files, the backup.
#include "platform/ini_store.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <random>
#include <vector>

#include "platform/ini_test_support.hpp"

namespace fg {
namespace {

using test::file_text;
using test::put_file;
using test::ScratchDir;

TEST(IniStore, BurstsReadDefaultsWriteAndReplace) {
  ScratchDir scratch;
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
  EXPECT_FALSE(store.write_failed());
}

TEST(IniStore, NonFiniteWriteReadsAsAbsentInMemoryAndOnDisk) {
  ScratchDir scratch;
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
  ScratchDir scratch;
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
  ScratchDir scratch;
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
    ScratchDir scratch;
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

// Damaged or odd files: each case says what a load gives and whether the file became the backup.
TEST(IniStore, LoadingToleratesDamagedFiles) {
  enum class Backup { untouched, copy_of_file };
  struct Expect {
    std::string section, key;
    std::optional<double> value;  // nullopt: the read gives its default
  };
  struct Case {
    std::string name;
    std::optional<std::string> file;    // nullopt: no such file
    std::optional<std::string> backup;  // "datacs.ini.bak" before the load
    std::vector<Expect> expect;
    Backup backup_after;
  };
  const std::string good_backup = "[Section]\ngold=9\nlevel=9\n";

  std::mt19937 rng(20240611);
  std::string junk(65536, '\0');
  for (char& c : junk) c = static_cast<char>(rng());
  std::string oversized = "[Section]\ngold=5\n";
  while (oversized.size() < (std::size_t{3} << 20)) {
    oversized += "; " + std::string(1000, 'x') + "\n";
  }
  oversized += "level=3\n";  // beyond the size cap

  const std::vector<Case> cases = {
      {"clean file", "[Section]\ngold=5\nlevel=3\n", good_backup,
       {{"Section", "gold", 5}, {"Section", "level", 3}}, Backup::copy_of_file},
      {"garbage lines", "[Section]\ngold=5\nthis is not a key\n=7\n[broken\nlevel=3\n", good_backup,
       {{"Section", "gold", 5}, {"Section", "level", 3}}, Backup::untouched},
      {"CRLF, spaces, tabs, comments and a byte order mark",
       "\xEF\xBB\xBF; saved by hand\r\n# note\r\n [ Section ] \r\n  gold = 5 \r\n\tlevel=3\r\n",
       std::nullopt, {{"Section", "gold", 5}, {"Section", "level", 3}}, Backup::copy_of_file},
      {"NaN and infinities", "[Section]\ngold=nan\nlevel=inf\nmysec=-inf\nrate=1e999\nlike=2\n",
       std::nullopt,
       {{"Section", "gold", {}}, {"Section", "level", {}}, {"Section", "mysec", {}},
        {"Section", "rate", {}}, {"Section", "like", 2}},
       Backup::untouched},
      {"non-numbers", "[Section]\ngold=abc\nlevel=12abc\nmysec=1,5\nrate=\nlike=0x10\nsound=7\n",
       std::nullopt,
       {{"Section", "gold", {}}, {"Section", "level", {}}, {"Section", "mysec", {}},
        {"Section", "rate", {}}, {"Section", "like", {}}, {"Section", "sound", 7}},
       Backup::untouched},
      {"other number forms", "[Section]\ngold=+5\nlevel=-0\nmysec=1E3\nrate=.5\nlike=2.50\n",
       std::nullopt,
       {{"Section", "gold", 5}, {"Section", "level", 0}, {"Section", "mysec", 1000},
        {"Section", "rate", 0.5}, {"Section", "like", 2.5}},
       Backup::copy_of_file},
      {"duplicate keys: the last good one wins", "[Section]\ngold=1\ngold=2\nlevel=7\nlevel=oops\n",
       std::nullopt, {{"Section", "gold", 2}, {"Section", "level", 7}}, Backup::untouched},
      {"values in double quotes", "[Section]\ngold=\"12.5\"\nlevel=\" 3 \"\nrate=\"4\n",
       std::nullopt, {{"Section", "gold", 12.5}, {"Section", "level", 3}, {"Section", "rate", {}}},
       Backup::untouched},
      {"missing section", "[Other]\ngold=5\n", good_backup,
       {{"Section", "gold", {}}, {"Other", "gold", 5}}, Backup::copy_of_file},
      {"section of another case", "[section]\ngold=5\n", std::nullopt,
       {{"Section", "gold", {}}, {"section", "gold", 5}}, Backup::copy_of_file},
      {"section repeated", "[Section]\ngold=5\n[Other]\nx=1\n[Section]\nlevel=3\n", std::nullopt,
       {{"Section", "gold", 5}, {"Section", "level", 3}, {"Other", "x", 1}}, Backup::copy_of_file},
      {"keys before any section", "gold=5\n[Section]\nlevel=3\n", std::nullopt,
       {{"Section", "gold", {}}, {"Section", "level", 3}}, Backup::untouched},
      {"empty file with a backup", "", good_backup,
       {{"Section", "gold", 9}, {"Section", "level", 9}}, Backup::untouched},
      {"blank file with a backup", "\n  \r\n", good_backup, {{"Section", "gold", 9}},
       Backup::untouched},
      {"missing file with a backup", std::nullopt, good_backup, {{"Section", "gold", 9}},
       Backup::untouched},
      {"missing file, no backup", std::nullopt, std::nullopt, {{"Section", "gold", {}}},
       Backup::untouched},
      {"damaged file wins over the backup", "[Section]\nlevel=3\njunk\n", good_backup,
       {{"Section", "gold", {}}, {"Section", "level", 3}}, Backup::untouched},
      {"binary junk", junk + "\n[Section]\ngold=5\n", good_backup, {{"Section", "gold", 5}},
       Backup::untouched},
      {"a huge line", "[Section]\n" + std::string(1 << 19, '7') + "\ngold=5\n", std::nullopt,
       {{"Section", "gold", 5}}, Backup::untouched},
      {"a file past the size cap", oversized, std::nullopt,
       {{"Section", "gold", 5}, {"Section", "level", {}}}, Backup::untouched},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir scratch;
    const std::filesystem::path file = scratch / "datacs.ini";
    const std::filesystem::path backup = scratch / "datacs.ini.bak";
    if (c.file) put_file(file, *c.file);
    if (c.backup) put_file(backup, *c.backup);

    IniStore store(scratch.path());
    store.open("datacs.ini");
    for (const Expect& e : c.expect) {
      SCOPED_TRACE(e.section + "." + e.key);
      EXPECT_EQ(store.read(e.section, e.key, -42), e.value.value_or(-42));
    }
    store.close();
    store.sync();
    EXPECT_EQ(file_text(backup), c.backup_after == Backup::copy_of_file ? c.file : c.backup);

    // A save rewrites the file cleanly and keeps every value that survived the load.
    store.open("datacs.ini");
    store.write("Section", "saved", 1);
    store.close();
    store.forget();
    for (const Expect& e : c.expect) {
      SCOPED_TRACE("after a save: " + e.section + "." + e.key);
      EXPECT_EQ(store.peek("datacs.ini", e.section, e.key), e.value);
    }
    EXPECT_EQ(store.peek("datacs.ini", "Section", "saved"), 1);
  }
}

}  // namespace
}  // namespace fg
