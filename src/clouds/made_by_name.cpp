// How each kind that the clouds make by name is made.
#include "clouds/made_by_name.hpp"

#include <array>
#include <string>

#include "battle/loot.hpp"
#include "clouds/ability_objects.hpp"
#include "clouds/dojo_objects.hpp"
#include "clouds/elf_objects.hpp"
#include "clouds/tombs.hpp"
#include "clouds/typhoons.hpp"
#include "sheep/element_field.hpp"
#include "sheep/spell_effects.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

using Maker = Object& (*)(World&, std::string_view kind, double x, double y);

// Gives every class the one `Maker` signature, so that the table can hold plain function pointers.
// The kind name is ignored because `T` already settles what is made.
template <class T>
Object& make(World& w, std::string_view, double x, double y) { return w.create<T>(x, y); }
// For classes that serve several kinds and tell them apart by a number given to their constructor:
// "gun3obj" becomes a `gunobj` made with 3. The number is part of the template, so each kind gets
// a function of its own.
template <class T, int N>
Object& make_member(World& w, std::string_view, double x, double y) { return w.create<T>(x, y, N); }

// `kind` only views its text, so a row must be given a string that outlives the table, as the
// literals below do.
struct MadeKind {
  std::string_view kind;
  Maker make;
};

// The array size must be changed along with the rows. Too small a number does not compile, but too
// large a one does, and leaves rows at the end with an empty name and a null maker, which a search
// for an empty name would find and `make_by_name` would then call. A name should also stand only
// once, as the search stops at the first match.
constexpr std::array<MadeKind, 50> kMadeKinds{{
    // The clouds' own objects. The illusions and typhoons need their boss and are made by it.
    {"smokescreeneffect", &make<smokescreeneffect>},
    {"tombobj", &make<tombobj>},
    {"tombobj2", &make<tombobj2>},
    {"tombbossobj", &make<tombbossobj>},
    {"tombeffect", &make<tombeffect>},
    {"teleporteffect", &make<teleporteffect>},
    {"healingeffect", &make<healingeffect>},
    {"defenseeffect", &make<defenseeffect>},
    {"elfcrescent", &make<elfcrescent>},
    {"elfcrescent2", &make<elfcrescent2>},
    {"eclipseobj", &make<eclipseobj>},
    {"reflectedbullet", &make<reflectedbullet>},
    {"reflectedbullet2", &make<reflectedbullet2>},
    {"split", &make<split>},
    {"hardenskin", &make<hardenskin>},
    {"reflectiveskin", &make<reflectiveskin>},
    {"ancientpower1", &make_member<ancientpower, 1>},
    {"ancientpower2", &make_member<ancientpower, 2>},
    {"ancientpower3", &make_member<ancientpower, 3>},
    {"gun1obj", &make_member<gunobj, 1>},
    {"gun2obj", &make_member<gunobj, 2>},
    {"gun3obj", &make_member<gunobj, 3>},
    {"gun4obj", &make_member<gunobj, 4>},
    {"redline2obj", &make<redline2obj>},
    {"draculaobj", &make<draculaobj>},
    {"luciferobj", &make<luciferobj>},
    {"follow1obj", &make_member<followobj, 1>},
    {"follow2obj", &make_member<followobj, 2>},
    {"follow3obj", &make_member<followobj, 3>},
    {"follow4obj", &make_member<followobj, 4>},
    // Loot of the battle room.
    {"bagobj", &make<bagobj>},
    {"stoneloot1", &make<stoneloot1>},
    {"soullootobj", &make<soullootobj>},
    {"lootlist1oreobj", &make<lootlist1oreobj>},
    // The field objects of element hits and the spell effects that hits and talents make.
    {"fireground", &make<fireground>},
    {"blizzardstart", &make<blizzardstart>},
    {"poisonstorm", &make<poisonstorm>},
    {"splashaoe1", &make<splashaoe1>},
    {"splashaoe2", &make<splashaoe2>},
    {"splashstun1", &make<splashstun1>},
    {"splashstomp1", &make<splashstomp1>},
    {"flyingsheep1", &make<flyingsheep1>},
    {"firespell2", &make<firespell2>},
    {"firespell22", &make<firespell22>},
    {"waterspell2", &make<waterspell2>},
    {"earthspell2", &make<earthspell2>},
    {"darkspell2", &make<darkspell2>},
    {"goldspell2", &make<goldspell2>},
    {"legendspell2", &make<legendspell2>},
    {"legendspell22", &make<legendspell22>},
}};

// Compares whole names, case included, row by row. The pointer leads into the constant table, so
// it stays valid for the whole run; null means that the kind has no row.
const MadeKind* find(std::string_view kind) {
  for (const MadeKind& m : kMadeKinds) {
    if (m.kind == kind) return &m;
  }
  return nullptr;
}

}  // namespace

// Copies the name into a string of its own, so the caller's text need not outlive this call.
StandIn::StandIn(World& w, std::string_view kind) : Object(w, std::string(kind)) {}

// An unknown kind creates nothing and returns null, so a caller must be ready for that. For a
// known one, the object is created in `world` at the given point and its address is returned.
Object* make_by_name(World& world, std::string_view kind, double x, double y) {
  const MadeKind* m = find(kind);
  return m ? &m->make(world, kind, x, y) : nullptr;
}

// Answers from the same table as `make_by_name` but creates nothing, so the two cannot disagree on
// which kinds are known.
bool made_by_name(std::string_view kind) { return find(kind) != nullptr; }

}  // namespace fg
