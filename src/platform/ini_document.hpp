// One INI file in memory: sections of keys holding reals, a tolerant reader and a writer of the
// plain text form ("[Section]" then "key=value" lines).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fg {

// Lines longer than this are damage, not data: a save line is a key and a number.
inline constexpr std::size_t kIniMaxLineBytes = 4096;

// A value written since the last hand-over: its place among every section's values, one section
// after another (the order of a snapshot's values), and the number.
struct IniChange {
  std::uint32_t at;
  double value;
};
using IniChanges = std::vector<IniChange>;

// What a document holds at one moment, taken cheaply (the values copied, the names shared until
// a key or a section is added) and turned into the file's text later, on another thread.
class IniSnapshot {
 public:
  std::string text() const;  // the same text as IniDocument::text() when it was taken
  // Brings the values up to date with what the document recorded since (see
  // IniDocument::changes), in order. A change that names no value here is ignored.
  void apply(std::span<const IniChange> changes);

 private:
  friend class IniDocument;
  struct Names {
    std::vector<std::string> sections;
    std::vector<std::vector<std::string>> keys;  // by section, in order
  };
  std::shared_ptr<const Names> names_;
  std::vector<double> values_;  // every section's values, one section after another
};

class IniDocument {
 public:
  // Adds what `text` holds, line by line; damaged lines are skipped. False when the text does
  // not parse whole (see IniParser::clean).
  bool parse(std::string_view text);

  // Nullopt when the section or key is absent or holds no finite number.
  std::optional<double> get(std::string_view section, std::string_view key) const;
  // Creates the section and the key as needed. A value that is not finite makes the key read
  // as absent and leaves it out of the text, so memory and disk agree. The keys of the last
  // burst are looked at first (see end_burst).
  void set(std::string_view section, std::string_view key, double value);
  // Ends a burst of sets. A burst made again (a group of keys saved each time its values
  // change, in the same order) then finds each key where the earlier one left it, in the
  // order written, without hashing it or reading the table: a burst made every few frames
  // finds the table cold, and this reads one short run of memory instead. The last few
  // bursts are kept, told apart by their first key.
  void end_burst();

  // The whole file as text, sections and keys in the order they first appeared.
  std::string text() const;
  // What the document holds now. Taking it clears changes() and starts recording them anew.
  IniSnapshot snapshot();
  // Every value written since the last snapshot, in order, as long as changes_complete(): a
  // snapshot taken then with these applied holds what the document holds. The caller may
  // empty it (or swap in an empty buffer) once the changes are handed on.
  IniChanges& changes() { return changes_; }
  // False until the first snapshot and once a key or a section is added after it: then only
  // a new snapshot says what the document holds.
  bool changes_complete() const { return names_ != nullptr; }

  // Keys held, over all sections: how much of a save a damaged file still holds.
  std::size_t key_count() const;
  bool has_section(std::string_view name) const { return find_section(name) != nullptr; }
  // True when the two documents share at least one section name.
  bool shares_a_section_with(const IniDocument& other) const;

 private:
  friend class IniParser;
  // A section's keys by name: an open table of (hash, place) pairs in one array, so a lookup
  // made cold (a save burst every few frames) touches one slot and the key it names, not a
  // chain of separately allocated nodes.
  class KeyIndex {
   public:
    static constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);
    // The key's place in `keys`, or kAbsent.
    std::size_t find(std::string_view key, const std::vector<std::string>& keys) const;
    // Records that keys[place] is `key` (not yet in the table).
    void add(std::string_view key, std::size_t place);

   private:
    // A short key is kept in its slot too, so finding it reads nothing else.
    static constexpr std::size_t kInline = 23;
    struct Slot {
      std::uint32_t hash;
      std::uint32_t place;  // its place + 1; 0 for an empty slot
      std::uint8_t size;    // the key's length when at most kInline, else kInline + 1
      char text[kInline];
      bool holds(std::string_view key) const {
        return size <= kInline ? key.size() == size && std::string_view(text, size) == key
                               : false;
      }
    };
    static std::uint32_t hash_of(std::string_view key) {
      return static_cast<std::uint32_t>(std::hash<std::string_view>{}(key));
    }
    void insert(const Slot& slot);
    std::vector<Slot> slots_;  // a power of two long, at most half full
    std::size_t used_ = 0;
  };
  struct Section {
    std::string name;
    std::vector<std::string> keys;  // in the order they first appeared
    std::vector<double> values;     // by key; a write only stores the number
    KeyIndex index;
    std::uint32_t first = 0;  // the place of its first value in a snapshot's values
  };

  // A key written in a burst: where it is, and its text when short enough to be found again.
  struct Written {
    static constexpr std::size_t kText = 23;
    std::uint32_t section;
    std::uint32_t place;
    std::uint8_t size;  // kText + 1 for a longer key, never found this way
    char text[kText];
  };
  static constexpr std::size_t kBurstKeys = 256;  // a longer burst is only partly kept
  static constexpr std::size_t kBursts = 4;       // bursts kept
  bool holds(const Written& w, std::string_view section, std::string_view key) const;
  // The kept burst that begins with this key, or kBursts.
  std::size_t burst_like(std::string_view section, std::string_view key) const;

  std::size_t section_index(std::string_view name);  // adds the section when missing
  const Section* find_section(std::string_view name) const;
  std::size_t set_in(Section& section, std::string_view key, double value);  // gives the place
  void store(Section& section, std::size_t place, double value);
  bool parse_line(std::string_view line, std::size_t& current);

  std::vector<Section> sections_;
  std::shared_ptr<const IniSnapshot::Names> names_;  // null once a key or section is added
  IniChanges changes_;  // recorded while names_ is set
  // Keys only ever stay where they are put, so what a burst found stays true.
  std::array<std::vector<Written>, kBursts> bursts_;
  std::size_t next_slot_ = 0;   // the oldest place, for a new burst
  std::vector<Written> burst_;  // the burst under way, once it stops repeating bursts_[like_]
  std::size_t like_ = kBursts;  // the kept burst it began like
  std::size_t matched_ = 0;     // how many of its first keys were that burst's
};

// Reads a file into a document chunk by chunk, so a file of any length is read in bounded
// memory: the good lines are kept, and the parser tells whether the text parsed whole.
class IniParser {
 public:
  explicit IniParser(IniDocument& doc) : doc_(doc) {}
  void feed(std::string_view bytes);
  void finish();  // the last line, when the text does not end with a line end

  // Every line a section, a key line, a comment or blank; no NUL; some text under a section
  // header. A blank text is not clean either: it holds nothing.
  bool clean() const { return !damaged_ && saw_section_; }
  bool blank() const { return !saw_text_; }

 private:
  void feed_text(std::string_view bytes);
  void line(std::string_view raw);
  enum class Utf16 { none, little, big };

  IniDocument& doc_;
  std::string carry_;  // the unfinished line of the last chunk
  bool skipping_ = false;  // inside a line longer than kIniMaxLineBytes
  bool first_ = true;      // nothing read yet: a byte order mark may come
  Utf16 utf16_ = Utf16::none;
  std::optional<char> half_;  // UTF-16: the first byte of a pair split between chunks
  bool damaged_ = false, saw_section_ = false, saw_text_ = false;
  std::size_t current_ = static_cast<std::size_t>(-1);  // no section yet
};

}  // namespace fg
