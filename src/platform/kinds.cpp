// The registry of object kinds.
#include "platform/kinds.hpp"

#include <algorithm>

namespace fg {

// Registration and lookup share one map keyed by name, so kinds and families draw on the same
// names. Both forms of add, and add_member, put the kind itself first and then its family name, if
// it has one. A clash never stops registration: it is noted in problems_ and the entry already
// there stays, except that a built row replaces a later one. Lookups of a single name go through
// find and leave the table unchanged.
void KindRegistry::add(std::span<const KindDef> rows) {
  for (const KindDef& row : rows) {
    put(row.name, Entry{.family = std::string(row.family), .make = row.make, .state = row.state});
    if (!row.family.empty()) put_family(row.family, row.state);
  }
}

void KindRegistry::add(std::span<const FamilyDef> rows) {
  for (const FamilyDef& row : rows) {
    // Both ends count: first 2 and last 4 register members 2, 3 and 4, and a last below first
    // registers none.
    for (int n = row.first; n <= row.last; ++n) {
      std::string name(row.before);
      name += std::to_string(n);
      name += row.after;
      add_member(name, row.family, n, row.make, row.state);
    }
  }
}

void KindRegistry::add_member(std::string_view name, std::string_view family, int number,
                              MemberMaker make, KindState state) {
  put(name, Entry{.family = std::string(family), .make_member = make, .number = number, .state = state});
  if (!family.empty()) put_family(family, state);
}

void KindRegistry::put(std::string_view name, Entry entry) {
  if (name.empty()) {
    problems_.emplace_back("a row without a name");
    return;
  }
  auto it = entries_.find(name);
  if (it == entries_.end()) {
    entries_.emplace(std::string(name), std::move(entry));
    return;
  }
  Entry& old = it->second;
  const std::string quoted = "\"" + std::string(name) + "\"";
  // Tested before the states, since a family's entry has a state too: a built kind would otherwise
  // overwrite a family still marked later.
  if (old.family_only) {
    problems_.push_back(quoted + " is a family and a kind");
  } else if (old.state == KindState::built && entry.state == KindState::built) {
    problems_.push_back(quoted + " is registered twice");
  } else if (old.state == KindState::later && entry.state == KindState::built) {
    // The whole entry is replaced, family included, so a family that differs from the later row's
    // is not reported.
    old = std::move(entry);  // its own code has landed, and knows its family
  } else if (old.state == entry.state && old.family != entry.family) {
    problems_.push_back(quoted + " is registered in two families");
  }
}

// Callers leave out empty family names. A later member never turns a built family back, so the
// order of rows does not matter to its state.
void KindRegistry::put_family(std::string_view family, KindState state) {
  auto it = entries_.find(family);
  if (it == entries_.end()) {
    Entry entry;
    entry.state = state;
    entry.family_only = true;
    entries_.emplace(std::string(family), std::move(entry));
  } else if (!it->second.family_only) {
    problems_.push_back("\"" + std::string(family) + "\" is a family and a kind");
  } else if (state == KindState::built) {
    it->second.state = KindState::built;  // built once any member is
  }
}

const KindRegistry::Entry* KindRegistry::find(std::string_view name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second;
}

bool KindRegistry::known(std::string_view name) const { return find(name) != nullptr; }

bool KindRegistry::built(std::string_view name) const {
  const Entry* e = find(name);
  return e != nullptr && e->state == KindState::built;
}

bool KindRegistry::is_family(std::string_view name) const {
  const Entry* e = find(name);
  return e != nullptr && e->family_only;
}

bool KindRegistry::makes(std::string_view name) const {
  const Entry* e = find(name);
  return e != nullptr && e->state == KindState::built && (e->make != nullptr || e->make_member != nullptr);
}

// The view points into the entry's own string, so it must not be kept across further registration,
// which may replace that entry.
std::string_view KindRegistry::family_of(std::string_view name) const {
  const Entry* e = find(name);
  return e == nullptr ? std::string_view{} : std::string_view(e->family);
}

// Only an unknown name reaches check. A built family passes the state test but has neither maker,
// so it ends at the last return.
Object* KindRegistry::make(World& world, std::string_view kind, double x, double y) const {
  const Entry* e = find(kind);
  if (e == nullptr) {
    check(kind);
    return nullptr;
  }
  if (e->state != KindState::built) return nullptr;
  if (e->make != nullptr) return &e->make(world, x, y);
  if (e->make_member != nullptr) return &e->make_member(world, e->number, x, y);
  return nullptr;
}

std::vector<std::string> KindRegistry::names() const {
  std::vector<std::string> out;
  out.reserve(entries_.size());
  for (const auto& [name, e] : entries_) out.push_back(name);
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> KindRegistry::later_names() const {
  std::vector<std::string> out;
  for (const auto& [name, e] : entries_) {
    if (e.state == KindState::later && !e.family_only) out.push_back(name);
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace fg
