// One INI file in memory: the tolerant line reader and the plain text writer.
#include "platform/ini_document.hpp"

#include <charconv>
#include <span>
#include <cmath>
#include <system_error>

#include "platform/short_text.hpp"

namespace fg {

namespace {

constexpr std::size_t kNoSection = static_cast<std::size_t>(-1);
constexpr std::string_view kSpace = " \t\r";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";

std::string_view trim(std::string_view s) {
  const std::size_t first = s.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  const std::size_t last = s.find_last_not_of(kSpace);
  return s.substr(first, last - first + 1);
}

// Names come back from edited files; a control byte in one is damage, not a name.
bool plain_name(std::string_view name) {
  if (name.empty()) return false;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return false;
  }
  return true;
}

// The shortest text that reads back as exactly `value` ("12", "46383.437500123", "1e+300").
std::size_t format_number(double value, char* out) {
  // to_chars never looks at the locale: never a decimal comma.
  const std::to_chars_result r = std::to_chars(out, out + 32, value);
  return r.ec == std::errc{} ? static_cast<std::size_t>(r.ptr - out) : 0;
}

// A finite number, or nullopt ("nan", "inf", "1,5", "12abc", out of range).
std::optional<double> parse_number(std::string_view text) {
  // from_chars takes no '+'; edited files may hold one.
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('-')) return std::nullopt;
  }
  double value = 0;
  const char* end = text.data() + text.size();
  const std::from_chars_result r = std::from_chars(text.data(), end, value);
  if (r.ec != std::errc{} || r.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

bool IniDocument::parse(std::string_view text) {
  IniParser parser(*this);
  parser.feed(text);
  parser.finish();
  return parser.clean();
}

void IniParser::feed(std::string_view bytes) {
  if (first_ && !bytes.empty()) {
    first_ = false;
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    if (bytes.starts_with(kUtf16LittleMark) || bytes.starts_with(kUtf16BigMark)) {
      // Saved by an editor as UTF-16: not the format (so damaged), but its keys still count.
      utf16_ = bytes.starts_with(kUtf16LittleMark) ? Utf16::little : Utf16::big;
      damaged_ = true;
      bytes.remove_prefix(2);
    }
  }
  if (utf16_ == Utf16::none) {
    feed_text(bytes);
    return;
  }
  std::string narrow;
  narrow.reserve(bytes.size() / 2 + 1);
  for (const char c : bytes) {
    if (!half_) {
      half_ = c;
      continue;
    }
    const char low = utf16_ == Utf16::little ? *half_ : c;
    const char high = utf16_ == Utf16::little ? c : *half_;
    half_.reset();
    // Only plain ASCII is a save's text; anything else damages its line.
    narrow += high == 0 && low != 0 && static_cast<unsigned char>(low) < 0x80 ? low : '\x01';
  }
  feed_text(narrow);
}

void IniParser::feed_text(std::string_view bytes) {
  if (bytes.find('\0') != std::string_view::npos) damaged_ = true;
  while (!bytes.empty()) {
    // A lone CR ends a line too: files saved with old Mac line ends still read.
    const std::size_t end = bytes.find_first_of("\n\r");
    const std::string_view part = bytes.substr(0, end);
    if (!skipping_) {
      if (carry_.size() + part.size() > kIniMaxLineBytes) {
        // Damage, not data: the line is dropped up to its end.
        damaged_ = saw_text_ = true;
        skipping_ = true;
        carry_.clear();
      } else {
        carry_.append(part);
      }
    }
    if (end == std::string_view::npos) return;
    bytes.remove_prefix(end + 1);
    if (!skipping_) line(carry_);
    skipping_ = false;
    carry_.clear();
  }
}

void IniParser::finish() {
  if (!skipping_ && !carry_.empty()) line(carry_);
  carry_.clear();
  skipping_ = false;
}

void IniParser::line(std::string_view raw) {
  if (raw.find_first_not_of(" \t\r") == std::string_view::npos) return;
  saw_text_ = true;
  if (!doc_.parse_line(raw, current_)) damaged_ = true;
  if (current_ != kNoSection) saw_section_ = true;
}

bool IniDocument::parse_line(std::string_view raw, std::size_t& current) {
  const std::string_view line = trim(raw);
  if (line.empty() || line.front() == ';' || line.front() == '#') return true;
  if (line.front() == '[') {
    if (line.back() != ']') return false;
    const std::string_view name = trim(line.substr(1, line.size() - 2));
    if (!plain_name(name) || name.find_first_of("[]") != std::string_view::npos) return false;
    current = section_index(name);
    return true;
  }
  const std::size_t eq = line.find('=');
  if (eq == std::string_view::npos || current == kNoSection) return false;
  const std::string_view key = trim(line.substr(0, eq));
  std::string_view value = trim(line.substr(eq + 1));
  if (!plain_name(key)) return false;
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    value = trim(value.substr(1, value.size() - 2));
  }
  // A damaged value is skipped as a whole line: an earlier good value of the key stands.
  const std::optional<double> number = parse_number(value);
  if (!number) return false;
  set_in(sections_[current], key, *number);
  return true;
}

std::optional<double> IniDocument::get(std::string_view section_name, std::string_view key) const {
  const Section* s = find_section(section_name);
  if (s == nullptr) return std::nullopt;
  const std::size_t place = s->index.find(key, s->keys);
  if (place == KeyIndex::kAbsent) return std::nullopt;
  const double value = s->values[place];
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

[[gnu::always_inline]] inline bool IniDocument::holds(const Written& w, std::string_view section, std::string_view key) const {
  static_assert(Written::kText <= kShortText);
  return w.size <= Written::kText && key.size() == w.size &&
         same_short_text(w.text, key.data(), key.size()) && w.section < sections_.size() &&
         same_text(sections_[w.section].name, section);
}

[[gnu::always_inline]] inline void IniDocument::store(Section& s, std::size_t place, double value) {
  s.values[place] = value;
  if (names_) changes_.push_back({s.first + static_cast<std::uint32_t>(place), value});
}

void IniDocument::set(std::string_view section_name, std::string_view key, double value) {
  // While the burst repeats a kept one, nothing of it is copied: only how far it matches.
  if (burst_.empty()) {
    if (matched_ == 0) like_ = burst_like(section_name, key);
    if (like_ < kBursts) {
      const std::vector<Written>& last = bursts_[like_];
      if (matched_ < last.size()) {
        const Written& w = last[matched_];
        if (holds(w, section_name, key)) {
          store(sections_[w.section], w.place, value);
          ++matched_;
          return;
        }
      }
      burst_.assign(last.begin(), last.begin() + static_cast<std::ptrdiff_t>(matched_));
    }
  } else if (like_ < kBursts && burst_.size() < bursts_[like_].size()) {
    // It parted from the kept burst: its later keys may still stand where they stood there.
    const Written& w = bursts_[like_][burst_.size()];
    if (holds(w, section_name, key)) {
      store(sections_[w.section], w.place, value);
      burst_.push_back(w);
      return;
    }
  }
  const std::size_t at = burst_.size();
  const std::size_t section = section_index(section_name);
  const std::size_t place = set_in(sections_[section], key, value);
  if (at >= kBurstKeys) return;
  Written w{.section = static_cast<std::uint32_t>(section),
            .place = static_cast<std::uint32_t>(place),
            .size = static_cast<std::uint8_t>(Written::kText + 1),
            .text = {}};
  if (key.size() <= Written::kText) {
    w.size = static_cast<std::uint8_t>(key.size());
    key.copy(w.text, key.size());
  }
  burst_.push_back(w);
}

std::size_t IniDocument::burst_like(std::string_view section, std::string_view key) const {
  for (std::size_t i = 0; i < kBursts; ++i) {
    if (!bursts_[i].empty() && holds(bursts_[i].front(), section, key)) return i;
  }
  return kBursts;
}

void IniDocument::end_burst() {
  // A burst of reads, or one that repeated an earlier one (or the start of it), changes none.
  if (!burst_.empty()) {
    // A burst that began like an earlier one takes its place, a new one the oldest place.
    std::size_t slot = like_;
    if (slot >= kBursts) {
      slot = next_slot_;
      next_slot_ = (next_slot_ + 1) % kBursts;
    }
    bursts_[slot].swap(burst_);
  }
  burst_.clear();
  matched_ = 0;
  like_ = kBursts;
}

std::size_t IniDocument::set_in(Section& s, std::string_view key, double value) {
  std::size_t place = s.index.find(key, s.keys);
  if (place == KeyIndex::kAbsent) {
    place = s.keys.size();
    s.keys.emplace_back(key);
    s.values.push_back(0);
    s.index.add(key, place);
    names_.reset();
    changes_.clear();  // a snapshot comes next: it holds them all
  }
  store(s, place, value);
  return place;
}

std::size_t IniDocument::KeyIndex::find(std::string_view key,
                                        const std::vector<std::string>& keys) const {
  if (slots_.empty()) return kAbsent;
  const std::uint32_t hash = hash_of(key);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.place == 0) return kAbsent;
    if (slot.hash != hash) continue;
    if (slot.size <= kInline ? slot.holds(key) : keys[slot.place - 1] == key) return slot.place - 1;
  }
}

void IniDocument::KeyIndex::add(std::string_view key, std::size_t place) {
  if (2 * (used_ + 1) > slots_.size()) {
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
    for (const Slot& slot : old) {
      if (slot.place != 0) insert(slot);
    }
  }
  Slot slot{};
  slot.hash = hash_of(key);
  slot.place = static_cast<std::uint32_t>(place + 1);
  if (key.size() <= kInline) {
    slot.size = static_cast<std::uint8_t>(key.size());
    key.copy(slot.text, key.size());
  } else {
    slot.size = kInline + 1;
  }
  insert(slot);
  ++used_;
}

void IniDocument::KeyIndex::insert(const Slot& slot) {
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = slot.hash & mask;
  while (slots_[i].place != 0) i = (i + 1) & mask;
  slots_[i] = slot;
}

std::size_t IniDocument::section_index(std::string_view name) {
  for (std::size_t i = 0; i < sections_.size(); ++i) {
    if (sections_[i].name == name) return i;
  }
  sections_.emplace_back();
  sections_.back().name = std::string(name);
  names_.reset();
  changes_.clear();
  return sections_.size() - 1;
}

const IniDocument::Section* IniDocument::find_section(std::string_view name) const {
  for (const Section& s : sections_) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

std::size_t IniDocument::key_count() const {
  std::size_t n = 0;
  for (const Section& s : sections_) n += s.keys.size();
  return n;
}

bool IniDocument::shares_a_section_with(const IniDocument& other) const {
  for (const Section& s : sections_) {
    if (other.has_section(s.name)) return true;
  }
  return false;
}

namespace {

// "[Section]" and its "key=value" lines, a blank line between sections; a key whose value is
// not finite is left out, so memory and disk agree.
template <class Keys, class Values>
void append_section(std::string& out, std::string_view name, const Keys& keys, const Values& values) {
  if (!out.empty()) out += '\n';
  out.append(1, '[').append(name).append("]\n");
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const double value = values[i];
    if (!std::isfinite(value)) continue;
    char digits[32];
    const std::size_t n = format_number(value, digits);
    out.append(keys[i]).append(1, '=').append(digits, n).append(1, '\n');
  }
}

constexpr std::size_t kLineGuess = 24;  // bytes a key line takes, give or take

}  // namespace

std::string IniDocument::text() const {
  std::string out;
  out.reserve(key_count() * kLineGuess + sections_.size() * 16);
  for (const Section& s : sections_) append_section(out, s.name, s.keys, s.values);
  return out;
}

IniSnapshot IniDocument::snapshot() {
  IniSnapshot shot;
  if (!names_) {
    auto names = std::make_shared<IniSnapshot::Names>();
    std::uint32_t first = 0;
    for (Section& s : sections_) {
      names->sections.push_back(s.name);
      names->keys.push_back(s.keys);
      s.first = first;
      first += static_cast<std::uint32_t>(s.keys.size());
    }
    names_ = std::move(names);
  }
  changes_.clear();
  shot.names_ = names_;
  shot.values_.reserve(key_count());
  for (const Section& s : sections_) shot.values_.insert(shot.values_.end(), s.values.begin(), s.values.end());
  return shot;
}

void IniSnapshot::apply(std::span<const IniChange> changes) {
  for (const IniChange& c : changes) {
    if (c.at < values_.size()) values_[c.at] = c.value;
  }
}

std::string IniSnapshot::text() const {
  std::string out;
  if (!names_) return out;
  out.reserve(values_.size() * kLineGuess + names_->sections.size() * 16);
  std::size_t first = 0;
  for (std::size_t i = 0; i < names_->sections.size(); ++i) {
    const auto& keys = names_->keys[i];
    append_section(out, names_->sections[i], keys, std::span<const double>(values_).subspan(first, keys.size()));
    first += keys.size();
  }
  return out;
}

}  // namespace fg
