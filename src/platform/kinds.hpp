// The registry of object kinds: every kind name the game may make, query or name in a table,
// with its family and how it is made by name. It knows no game kind: each game folder adds a
// table of its own kinds beside its catalogue rows (see game/game.cpp), and the world holds the
// one registry of the run (World::kinds()).
//
// A row says:
//   - the kind's name, and its family when it is a member of one (a query for the family finds
//     every member; the family name is registered with its first member);
//   - its maker, when the kind can be made by name (World::make_by_name): null for a kind only
//     its own code makes (a controller its room places, a panel part its panel makes);
//   - whether it is built, or left for later work (KindState::later): such a kind is known, so
//     tables and queries may name it, and making it by name makes nothing, always. When its own
//     code lands, its folder registers it as built; a built row wins over a later one.
//
// With checking on (tests turn it on), a name the registry does not know, used by a query, an
// overlap, a maker by name or a new object, is reported to the checking handler at once.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/object.hpp"

namespace fg {

enum class KindState { built, later };

using KindMaker = Object& (*)(World& world, double x, double y);
using MemberMaker = Object& (*)(World& world, int number, double x, double y);

struct KindDef {
  std::string_view name;
  KindMaker make = nullptr;  // null: not made by name
  KindState state = KindState::built;
  std::string_view family = {};  // empty for a kind of no family
};

// A numbered family whose member n is named before + n + after ("gun" 3 "obj" is gun3obj).
// An empty family registers the numbered names alone, for kinds no query takes as a family.
struct FamilyDef {
  std::string_view family;
  std::string_view before;
  std::string_view after;
  int first = 1;
  int last = 1;
  MemberMaker make = nullptr;  // called with the member's number; null: not made by name
  KindState state = KindState::built;
};

class KindRegistry {
 public:
  void add(std::span<const KindDef> rows);
  void add(std::span<const FamilyDef> rows);
  void add(const KindDef& row) { add(std::span(&row, 1)); }
  // One member of a family whose names come from a table of the game's own.
  void add_member(std::string_view name, std::string_view family, int number,
                  MemberMaker make = nullptr, KindState state = KindState::built);

  bool known(std::string_view name) const;  // a registered kind or family
  bool built(std::string_view name) const;  // known and not left for later
  bool is_family(std::string_view name) const;
  bool makes(std::string_view name) const;  // built, with a maker by name
  std::string_view family_of(std::string_view name) const;  // empty for none or unknown
  // Makes an object of `kind` at (x, y): null for a kind left for later or one not made by
  // name; an unknown name is reported when checking.
  Object* make(World& world, std::string_view kind, double x, double y) const;

  std::vector<std::string> names() const;  // every kind and family, sorted
  std::vector<std::string> later_names() const;  // the kinds left for later, sorted
  // What registration got wrong: a row without a name, a name registered twice as built, or
  // as a kind and a family, or a later kind whose family differs between rows. Empty when the
  // tables agree.
  const std::vector<std::string>& problems() const { return problems_; }

  // Turns checking on: every unknown name met from now on goes to `on_unknown`.
  void check_names(std::function<void(std::string_view name)> on_unknown) { on_unknown_ = std::move(on_unknown); }
  bool checking() const { return static_cast<bool>(on_unknown_); }
  // Reports `name` when checking and the registry does not know it.
  void check(std::string_view name) const {
    if (on_unknown_ && !known(name)) on_unknown_(name);
  }

 private:
  struct Entry {
    std::string family;
    KindMaker make = nullptr;
    MemberMaker make_member = nullptr;
    int number = 0;
    KindState state = KindState::built;
    bool family_only = false;  // a family's own name, not a kind of its own
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  void put(std::string_view name, Entry entry);
  void put_family(std::string_view family, KindState state);
  const Entry* find(std::string_view name) const;

  std::unordered_map<std::string, Entry, Hash, std::equal_to<>> entries_;
  std::vector<std::string> problems_;
  std::function<void(std::string_view)> on_unknown_;
};

// Stands in for a kind whose own code is left for later: an object of that kind name without a
// picture or behaviour, so that what counts and removes that kind already works.
class StandIn final : public Object {
 public:
  StandIn(World& w, std::string_view kind) : Object(w, std::string(kind)) {}
};

}  // namespace fg
