// One INI file in memory: sections of keys holding reals, a tolerant reader and a writer of the
// plain text form ("[Section]" then "key=value" lines).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace fg {

// Lines longer than this are damage, not data: a save line is a key and a number.
inline constexpr std::size_t kIniMaxLineBytes = 4096;

class IniDocument {
 public:
  // Adds what `text` holds, line by line; damaged lines are skipped. False when any line was
  // damaged (the caller then keeps no backup of this text).
  bool parse(std::string_view text);

  // Nullopt when the section or key is absent or holds no finite number.
  std::optional<double> get(std::string_view section, std::string_view key) const;
  // Creates the section and the key as needed. A value that is not finite makes the key read
  // as absent and leaves it out of the text, so memory and disk agree.
  void set(std::string_view section, std::string_view key, double value);

  // The whole file as text, sections and keys in the order they first appeared.
  std::string text() const;

 private:
  struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  struct Entry {
    double value = 0;
    std::string line;  // "key=value\n", kept ready so saving a frame is only copying text
  };
  struct Section {
    std::string name;
    std::vector<Entry> entries;
    std::unordered_map<std::string, std::size_t, StringHash, std::equal_to<>> index;
  };

  std::size_t section_index(std::string_view name);  // adds the section when missing
  const Section* find_section(std::string_view name) const;
  void set_in(Section& section, std::string_view key, double value);
  bool parse_line(std::string_view line, std::size_t& current);

  std::vector<Section> sections_;
};

}  // namespace fg
