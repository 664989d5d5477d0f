// Every key of the four save files, spelled once: a table of key rows (a single key, or a family
// numbered by element letter and member number), expanded at compile time. key("gold") and
// keys_of("{p}tower{n}lv") are looked up while compiling, so a misspelt key does not build.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string_view>

#include "frame/game_state.hpp"

namespace fg {

enum class SaveFile : std::uint8_t { datacs, datafb, datafb2, data };

struct SaveFileName {
  std::string_view file;
  std::string_view section;  // the one spelling every read and write of the file uses
};
inline constexpr std::array<SaveFileName, 4> kSaveFiles{{
    {.file = "datacs.ini", .section = "Section"},   // the whole progress
    {.file = "datafb.ini", .section = "section"},   // the social rewards' mark
    {.file = "datafb2.ini", .section = "section"},  // the promotion prompt
    {.file = "data.ini", .section = "Section"},     // the post reward's times
}};
constexpr const SaveFileName& save_file(SaveFile file) {
  return kSaveFiles[static_cast<std::size_t>(file)];
}

// The sets of keys the game names together. Rows of one set stand next to each other in the
// table, so a set is one run of keys; `single` marks keys that belong to no set.
enum class Family : std::uint8_t {
  single,
  tower_counts, tower_spares, tower_levels, tower_stages, tower_crystals, element_items,
  grid, sheep_elements, sheep_vars, essence, crystal, material, wallet, element_speed,
  day, dungeon, stone_charges, spell_prices, gate, cannon, element_levels, battle_tutorials,
  player, energy_clock, spin, first_run,
};

// Where a key's value lives in memory, given the key's element (1..6, 0 without letter) and
// member number.
using SlotFn = double& (*)(GameState&, int element, int number);

namespace slot {
template <double GameState::*Field>
double& field(GameState& s, int, int) { return s.*Field; }
template <auto Outer, auto Inner>
double& nested(GameState& s, int, int) { return (s.*Outer).*Inner; }
template <double& (GameState::*Member)(int)>
double& numbered(GameState& s, int, int number) { return (s.*Member)(number); }
template <double& (GameState::*Member)(int)>
double& by_element(GameState& s, int element, int) { return (s.*Member)(element); }
template <double TowerKind::*Field>
double& tower(GameState& s, int element, int tier) { return s.tower(tower_code(element, tier)).*Field; }
template <double SheepVars::*Field>
double& sheep(GameState& s, int, int base) { return s.sheep(base).*Field; }
template <double ElementBonus::*Field>
double& bonus(GameState& s, int element, int) { return s.unsaved.element_bonus(element).*Field; }
inline double& element_item(GameState& s, int element, int rank) { return s.towersm(element, rank); }
}  // namespace slot

// One row of the table. "{p}" in the pattern stands for the six element letters and "{n}" for
// the member numbers; a row without them is one key.
struct KeyRow {
  Family family = Family::single;
  std::string_view pattern;
  int first = 0;                         // first member number
  int count = 1;                         // member numbers per element letter
  double fallback = 0;                   // default when absent or unreadable
  std::span<const double> leading = {};  // defaults of the first members, where they differ
  SaveFile file = SaveFile::datacs;
  bool read_only = false;                // read and never written
  bool fallback_now = false;             // the default is the current date-time
  SlotFn slot = nullptr;
};

inline constexpr double kMainlifeuFallback = 1;
inline constexpr std::array<double, 1> kEsslistLeading{3};      // three essences of kind 1
inline constexpr std::array<double, 1> kOreoLeading{30};        // "Iron Ore"
inline constexpr std::array<double, 2> kCrystalmLeading{30, 10};  // the grid controller's

// clang-format off
inline constexpr auto kKeyRows = std::to_array<KeyRow>({
  // Tower keys: per tower kind, element letter and tier.
  {.family = Family::tower_counts,   .pattern = "{p}tower{n}",        .first = 1, .count = 10, .slot = slot::tower<&TowerKind::obtained>},
  {.family = Family::tower_spares,   .pattern = "{p}tower{n}p",       .first = 1, .count = 10, .slot = slot::tower<&TowerKind::p>},
  {.family = Family::tower_levels,   .pattern = "{p}tower{n}lv",      .first = 1, .count = 10, .fallback = 1, .slot = slot::tower<&TowerKind::lv>},
  {.family = Family::tower_stages,   .pattern = "{p}tower{n}lvlimit", .first = 1, .count = 10, .fallback = 1, .slot = slot::tower<&TowerKind::lvlimit>},
  {.family = Family::tower_crystals, .pattern = "{p}tower{n}ctype",   .first = 1, .count = 10, .slot = slot::tower<&TowerKind::ctype>},
  {.family = Family::element_items,  .pattern = "{p}towersm{n}",      .first = 1, .count = 4,  .slot = slot::element_item},
  // Grid keys.
  {.family = Family::grid, .pattern = "grid{n}", .first = 1, .count = 56, .slot = slot::numbered<&GameState::grid>},
  {.family = Family::grid, .pattern = "spaceuse", .slot = slot::field<&GameState::spaceuse>},
  {.family = Family::grid, .pattern = "spacemax", .fallback = 10, .slot = slot::field<&GameState::spacemax>},
  // Sheep keys: the bases' element numbers and their own variables.
  {.family = Family::sheep_elements, .pattern = "sheepbase{n}", .first = 1, .count = 9, .slot = slot::numbered<&GameState::sheepbase>},
  {.family = Family::sheep_vars, .pattern = "s{n}level",       .first = 1, .count = 9, .fallback = 1, .slot = slot::sheep<&SheepVars::level>},
  {.family = Family::sheep_vars, .pattern = "s{n}levelmax",    .first = 1, .count = 9, .fallback = 5, .slot = slot::sheep<&SheepVars::levelmax>},
  {.family = Family::sheep_vars, .pattern = "s{n}exp",         .first = 1, .count = 9, .slot = slot::sheep<&SheepVars::exp>},
  {.family = Family::sheep_vars, .pattern = "s{n}expmax",      .first = 1, .count = 9, .fallback = 5, .slot = slot::sheep<&SheepVars::expmax>},
  {.family = Family::sheep_vars, .pattern = "s{n}grade",       .first = 1, .count = 9, .fallback = 1, .slot = slot::sheep<&SheepVars::grade>},
  {.family = Family::sheep_vars, .pattern = "s{n}talent",      .first = 1, .count = 9, .slot = slot::sheep<&SheepVars::talent>},
  {.family = Family::sheep_vars, .pattern = "s{n}talentlevel", .first = 1, .count = 9, .slot = slot::sheep<&SheepVars::talentlevel>},
  // Essence keys.
  {.family = Family::essence, .pattern = "essvaultlv", .fallback = 1, .slot = slot::field<&GameState::essvaultlv>},
  {.family = Family::essence, .pattern = "essitem{n}",   .first = 1, .count = 6,  .slot = slot::numbered<&GameState::essitem>},
  {.family = Family::essence, .pattern = "esslist{n}",   .first = 1, .count = 15, .leading = kEsslistLeading, .slot = slot::numbered<&GameState::esslist>},
  {.family = Family::essence, .pattern = "esslist{n}lv", .first = 1, .count = 15, .fallback = 1, .slot = slot::numbered<&GameState::esslistlv>},
  // Crystal keys.
  {.family = Family::crystal, .pattern = "crystaltownlv", .fallback = 1, .slot = slot::field<&GameState::crystaltownlv>},
  {.family = Family::crystal, .pattern = "crystal{n}",  .first = 1, .count = 15, .slot = slot::numbered<&GameState::crystal>},
  {.family = Family::crystal, .pattern = "crystalm{n}", .first = 0, .count = 6, .leading = kCrystalmLeading, .slot = slot::numbered<&GameState::crystalm>},
  // Material keys ("bossdrop10" stays 0: no boss gives it).
  {.family = Family::material, .pattern = "oreo{n}",     .first = 1, .count = 3,  .leading = kOreoLeading, .slot = slot::numbered<&GameState::oreo>},
  {.family = Family::material, .pattern = "bossdrop{n}", .first = 1, .count = 10, .slot = slot::numbered<&GameState::bossdrop>},
  // Wallet keys.
  {.family = Family::wallet, .pattern = "gold",         .fallback = 100, .slot = slot::field<&GameState::gold>},
  {.family = Family::wallet, .pattern = "whiteclover",  .fallback = 10,  .slot = slot::field<&GameState::whiteclover>},
  {.family = Family::wallet, .pattern = "upgradestone", .fallback = 15,  .slot = slot::field<&GameState::upgradestone>},
  {.family = Family::wallet, .pattern = "jelly",        .fallback = 15,  .slot = slot::field<&GameState::jelly>},
  {.family = Family::wallet, .pattern = "firestone",    .fallback = 3,   .slot = slot::field<&GameState::firestone>},
  {.family = Family::wallet, .pattern = "yellowstone",  .slot = slot::field<&GameState::yellowstone>},
  {.family = Family::wallet, .pattern = "greenstone",   .slot = slot::field<&GameState::greenstone>},
  {.family = Family::wallet, .pattern = "goldchest",    .fallback = 1,   .slot = slot::field<&GameState::goldchest>},
  {.family = Family::wallet, .pattern = "silverchest",  .fallback = 1,   .slot = slot::field<&GameState::silverchest>},
  {.family = Family::wallet, .pattern = "bronzechest",  .fallback = 1,   .slot = slot::field<&GameState::bronzechest>},
  // Element speed keys: read, never written, so every load gives their defaults.
  {.family = Family::element_speed, .pattern = "atkup",      .read_only = true, .slot = slot::nested<&GameState::unsaved, &Unsaved::atkup>},
  {.family = Family::element_speed, .pattern = "atkspeedup", .read_only = true, .slot = slot::nested<&GameState::unsaved, &Unsaved::atkspeedup>},
  {.family = Family::element_speed, .pattern = "{p}atkup",        .read_only = true, .slot = slot::bonus<&ElementBonus::atkup>},
  {.family = Family::element_speed, .pattern = "{p}atkspeedup",   .read_only = true, .slot = slot::bonus<&ElementBonus::atkspeedup>},
  {.family = Family::element_speed, .pattern = "{p}atkspeeduplv", .fallback = 0.2, .read_only = true, .slot = slot::bonus<&ElementBonus::atkspeeduplv>},
  // Single keys.
  {.family = Family::day, .pattern = "level",       .fallback = 1, .slot = slot::field<&GameState::level>},
  {.family = Family::day, .pattern = "latestlevel", .fallback = 1, .slot = slot::field<&GameState::latestlevel>},
  {.family = Family::dungeon, .pattern = "duntype",  .slot = slot::field<&GameState::duntype>},
  {.family = Family::dungeon, .pattern = "dunlevel", .slot = slot::field<&GameState::dunlevel>},
  {.family = Family::stone_charges, .pattern = "icharges", .slot = slot::field<&GameState::icharges>},
  {.family = Family::stone_charges, .pattern = "dcharges", .slot = slot::field<&GameState::dcharges>},
  {.family = Family::stone_charges, .pattern = "fcharges", .slot = slot::field<&GameState::fcharges>},
  {.family = Family::stone_charges, .pattern = "echarges", .slot = slot::field<&GameState::echarges>},
  {.family = Family::stone_charges, .pattern = "lcharges", .slot = slot::field<&GameState::lcharges>},
  // The spell prices `fspellcost` .. `lspellcost` are kept under "fspell" .. "lspell".
  {.family = Family::spell_prices, .pattern = "{p}spell", .fallback = 100, .slot = slot::by_element<&GameState::spellcost>},
  // "mainlife" defaults to the gate maximum of the default upgrade level, since a loader sets
  // every default before reading "mainlifeu"; `mainlifeupgrade` is kept under "mainlifeu".
  {.family = Family::gate, .pattern = "mainlife",  .fallback = max_mainlife_for(kMainlifeuFallback), .slot = slot::field<&GameState::mainlife>},
  {.family = Family::gate, .pattern = "mainlifeu", .fallback = kMainlifeuFallback, .slot = slot::field<&GameState::mainlifeupgrade>},
  {.family = Family::cannon, .pattern = "damage",  .fallback = 10,  .slot = slot::field<&GameState::damage>},
  {.family = Family::cannon, .pattern = "bspeed",  .fallback = 2,   .slot = slot::field<&GameState::bspeed>},
  {.family = Family::cannon, .pattern = "frate",   .fallback = 100, .slot = slot::field<&GameState::frate>},
  {.family = Family::cannon, .pattern = "crirate", .fallback = 10,  .slot = slot::field<&GameState::crirate>},
  {.family = Family::element_levels, .pattern = "firesheep",   .slot = slot::field<&GameState::firesheep>},
  {.family = Family::element_levels, .pattern = "icesheep",    .slot = slot::field<&GameState::icesheep>},
  {.family = Family::element_levels, .pattern = "earthsheep",  .slot = slot::field<&GameState::earthsheep>},
  {.family = Family::element_levels, .pattern = "darksheep",   .slot = slot::field<&GameState::darksheep>},
  {.family = Family::element_levels, .pattern = "goldsheep",   .slot = slot::field<&GameState::goldsheep>},
  {.family = Family::element_levels, .pattern = "legendsheep", .slot = slot::field<&GameState::legendsheep>},
  {.pattern = "sheepbasecost", .fallback = 1, .slot = slot::field<&GameState::sheepbasecost>},
  {.family = Family::battle_tutorials, .pattern = "tutorialintro",   .slot = slot::field<&GameState::tutorialintro>},
  {.family = Family::battle_tutorials, .pattern = "tutorialupgrade", .slot = slot::field<&GameState::tutorialupgrade>},
  {.family = Family::battle_tutorials, .pattern = "tutorialelement", .slot = slot::field<&GameState::tutorialelement>},
  {.family = Family::battle_tutorials, .pattern = "tutorialsheep",   .slot = slot::field<&GameState::tutorialsheep>},
  {.family = Family::battle_tutorials, .pattern = "tutorialspell",   .slot = slot::field<&GameState::tutorialspell>},
  {.family = Family::battle_tutorials, .pattern = "tutorialsheep2",  .slot = slot::field<&GameState::tutorialsheep2>},
  {.pattern = "tutorialspin", .slot = slot::field<&GameState::tutorialspin>},
  {.pattern = "newtutorial",  .slot = slot::field<&GameState::newtutorial>},
  {.family = Family::player, .pattern = "playerlevel",     .fallback = 1, .slot = slot::field<&GameState::playerlevel>},
  {.family = Family::player, .pattern = "playerexp",       .slot = slot::field<&GameState::playerexp>},
  {.family = Family::player, .pattern = "playerexpmax",    .fallback = 5, .slot = slot::field<&GameState::playerexpmax>},
  {.family = Family::player, .pattern = "playerenergy",    .fallback = 5, .slot = slot::field<&GameState::playerenergy>},
  {.family = Family::player, .pattern = "playerenergymax", .fallback = 5, .slot = slot::field<&GameState::playerenergymax>},
  {.family = Family::energy_clock, .pattern = "mysec", .slot = slot::field<&GameState::mysec>},
  {.family = Family::energy_clock, .pattern = "currentdatetimesave", .fallback_now = true, .slot = slot::field<&GameState::currentdatetimesave>},
  {.pattern = "rate", .slot = slot::field<&GameState::rate>},
  // Nothing writes "like" in this file, so the main page always loads 0 over the mark.
  {.pattern = "like", .read_only = true, .slot = slot::nested<&GameState::social, &Social::like>},
  {.family = Family::spin, .pattern = "spinchance", .fallback = 5,     .slot = slot::field<&GameState::spinchance>},
  {.family = Family::spin, .pattern = "spintimer",  .fallback = 21600, .slot = slot::field<&GameState::spintimer>},
  {.family = Family::spin, .pattern = "liketimer",  .fallback = 7200,  .slot = slot::field<&GameState::liketimer>},
  {.pattern = "latestwiki", .fallback = 1, .slot = slot::field<&GameState::latestwiki>},
  {.pattern = "sound",      .fallback = 1, .slot = slot::field<&GameState::sound>},
  {.family = Family::first_run, .pattern = "firstrunevent2", .slot = slot::field<&GameState::firstrunevent2>},
  {.family = Family::first_run, .pattern = "currentdatetimeevent", .fallback_now = true, .slot = slot::field<&GameState::currentdatetimeevent>},
  // The small files.
  {.pattern = "like", .file = SaveFile::datafb, .slot = slot::nested<&GameState::social, &Social::like>},
  // Written with the mark by the like reward; nothing reads it back from this file.
  {.pattern = "liketimer", .fallback = 7200, .file = SaveFile::datafb, .slot = slot::field<&GameState::liketimer>},
  {.pattern = "quorinpromo", .file = SaveFile::datafb2, .slot = slot::nested<&GameState::social, &Social::quorinpromo>},
  {.pattern = "date2", .file = SaveFile::data, .slot = slot::nested<&GameState::social, &Social::date2>},
  {.pattern = "currentdatetimesave", .file = SaveFile::data, .fallback_now = true, .slot = slot::nested<&GameState::social, &Social::currentdatetimesave>},
  {.pattern = "fbshare", .file = SaveFile::data, .read_only = true, .slot = slot::nested<&GameState::unsaved, &Unsaved::fbshare>},
});
// clang-format on

// A key's name, kept in the expanded table.
struct KeyName {
  std::array<char, 24> text{};
  std::size_t size = 0;
  constexpr std::string_view view() const { return {text.data(), size}; }
};

// One expanded key.
struct Key {
  KeyName name;
  std::uint16_t row = 0;    // its row in kKeyRows
  std::int8_t element = 0;  // 1..6 when the name carries an element letter
  std::int16_t number = 0;  // its member number, when the name carries one
  double fallback = 0;
};

namespace detail {
constexpr bool has_element(const KeyRow& row) { return row.pattern.find("{p}") != std::string_view::npos; }
constexpr int row_size(const KeyRow& row) { return (has_element(row) ? kElementCount : 1) * row.count; }
constexpr int key_count() {
  int n = 0;
  for (const KeyRow& row : kKeyRows) n += row_size(row);
  return n;
}
constexpr KeyName make_name(std::string_view pattern, int element, int number) {
  KeyName name;
  auto put = [&name](char c) {
    if (name.size == name.text.size()) throw std::length_error("save key name too long");
    name.text[name.size++] = c;
  };
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern.substr(i, 3) == "{p}") {
      put(kElementLetters[static_cast<std::size_t>(element - 1)]);
      i += 2;
    } else if (pattern.substr(i, 3) == "{n}") {
      char digits[12]{};
      int len = 0;
      int v = number;
      do {
        digits[len++] = static_cast<char>('0' + v % 10);
        v /= 10;
      } while (v > 0);
      while (len > 0) put(digits[--len]);
      i += 2;
    } else {
      put(pattern[i]);
    }
  }
  return name;
}
constexpr auto expand_keys() {
  std::array<Key, key_count()> keys{};
  std::size_t at = 0;
  for (std::size_t r = 0; r < kKeyRows.size(); ++r) {
    const KeyRow& row = kKeyRows[r];
    const int elements = has_element(row) ? kElementCount : 0;
    for (int e = elements == 0 ? 0 : 1; e <= elements; ++e) {
      for (int i = 0; i < row.count; ++i) {
        Key& key = keys[at++];
        key.row = static_cast<std::uint16_t>(r);
        key.element = static_cast<std::int8_t>(e);
        key.number = static_cast<std::int16_t>(row.first + i);
        key.name = make_name(row.pattern, e, row.first + i);
        key.fallback = static_cast<std::size_t>(i) < row.leading.size() ? row.leading[static_cast<std::size_t>(i)] : row.fallback;
      }
    }
  }
  return keys;
}
}  // namespace detail

inline constexpr int kKeyCount = detail::key_count();
inline constexpr std::array<Key, kKeyCount> kKeys = detail::expand_keys();

// A key by its place in kKeys.
struct KeyId {
  std::uint16_t index = 0;
  friend constexpr bool operator==(KeyId, KeyId) = default;
};

constexpr const Key& key_info(KeyId id) { return kKeys[id.index]; }
constexpr const KeyRow& key_row(KeyId id) { return kKeyRows[key_info(id).row]; }
constexpr std::string_view key_name(KeyId id) { return key_info(id).name.view(); }
constexpr SaveFile key_file(KeyId id) { return key_row(id).file; }
constexpr bool key_read_only(KeyId id) { return key_row(id).read_only; }

// The key of that name in that file; any other name stops the build.
consteval KeyId key(std::string_view name, SaveFile file = SaveFile::datacs) {
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    if (kKeys[i].name.view() == name && kKeyRows[kKeys[i].row].file == file) {
      return KeyId{static_cast<std::uint16_t>(i)};
    }
  }
  throw std::invalid_argument("no such save key");
}

// Keys first, first + stride, ... (count of them) of kKeys.
struct KeyRange {
  std::uint16_t first = 0;
  std::uint16_t count = 0;
  std::uint16_t stride = 1;
  constexpr KeyRange() = default;
  constexpr KeyRange(KeyId id) : first(id.index), count(1) {}  // NOLINT: a key is a range of one
  constexpr KeyRange(int first_key, int keys, int step = 1)
      : first(static_cast<std::uint16_t>(first_key)),
        count(static_cast<std::uint16_t>(keys)),
        stride(static_cast<std::uint16_t>(step)) {}
  constexpr KeyId at(int i) const { return KeyId{static_cast<std::uint16_t>(first + i * stride)}; }
};

namespace detail {
constexpr int first_key_of_row(std::size_t row) {
  int n = 0;
  for (std::size_t r = 0; r < row; ++r) n += row_size(kKeyRows[r]);
  return n;
}
}  // namespace detail

// Every key of the row with that pattern ("{p}tower{n}lv", "grid{n}").
consteval KeyRange keys_of(std::string_view pattern, SaveFile file = SaveFile::datacs) {
  for (std::size_t r = 0; r < kKeyRows.size(); ++r) {
    if (kKeyRows[r].pattern == pattern && kKeyRows[r].file == file) {
      return KeyRange(detail::first_key_of_row(r), detail::row_size(kKeyRows[r]));
    }
  }
  throw std::invalid_argument("no such save key row");
}

// Every key of a set.
consteval KeyRange keys_of(Family f) {
  if (f == Family::single) throw std::invalid_argument("single keys form no set");
  int first = -1, count = 0;
  for (std::size_t r = 0; r < kKeyRows.size(); ++r) {
    if (kKeyRows[r].family != f) continue;
    const int at = detail::first_key_of_row(r);
    if (first < 0) first = at;
    if (first + count != at) throw std::invalid_argument("rows of a set must stand together");
    count += detail::row_size(kKeyRows[r]);
  }
  if (first < 0) throw std::invalid_argument("empty set");
  return KeyRange(first, count);
}

// Member `index` (from 0) of a range.
constexpr KeyRange member_of(KeyRange range, int index) {
  if (index < 0 || index >= range.count) throw std::out_of_range("no such member");
  return KeyRange(range.first + index * range.stride, 1);
}
// Of a row numbered per element letter, the six keys of one member number (from 0): the six
// spare-copy keys of one tier.
constexpr KeyRange element_column(KeyRange element_row, int index) {
  const int per_element = element_row.count / kElementCount;
  if (index < 0 || index >= per_element) throw std::out_of_range("no such member");
  return KeyRange(element_row.first + index, kElementCount, per_element);
}

// Where a key's value lives.
double& slot_of(GameState& state, KeyId id);
// A key's default; date-times default to `now`.
constexpr double fallback_of(KeyId id, double now) {
  return key_row(id).fallback_now ? now : key_info(id).fallback;
}

}  // namespace fg
