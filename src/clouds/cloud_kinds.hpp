// The 46 enemy kinds of the clouds (1 to 45 and 50): stats, element by world, what each kind
// does when it is made and removed, and how it is drawn, as one table with its small side tables.
// What a kind does beyond its numbers is its row of hooks (clouds/cloud_hooks.hpp).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace fg {

inline constexpr int kCloudKindCount = 46;
inline constexpr int kFinalBoss = 50;
inline constexpr int kFixedBabyHpAfterDay = 89;  // babies take their fixed HP while `level` is above this

// A field that a kind raises in every cloud when it is made and takes back when it is removed.
enum class Broadcast { none, e1speed, dmg, defense };

// Which super-armour bar a kind draws: a boss while its skill runs (`bossatk` 1), a charging kind
// once a charge has ever started (`maxsuperarmor` above 0).
enum class ArmourBar { none, skill, charge };

// A cast point made at the cloud when it is made: kept (the cloud's `cast_point` timer removes
// it after `cast_point_frames`), or made and every cast point removed at once.
enum class CastPoint { none, kept, cleared };

struct CloudKind {
  int kind = 0;                 // enemy kind number
  std::string_view name = {};        // as the day briefing shows it
  std::string_view ability = {};     // the briefing's ability name, empty for none
  double hp = 0;                // hit points before the day's raise
  double hpup_share = 1;        // part of `hpup` added to the HP (Skeleton a fifth, God none)
  double hp_late = 0;           // fixed HP while `level` is above 89, 0 for none
  double dmg = 0;               // gate damage at contact
  double e1speed = 0;           // path pixels per frame
  double alpha = 1;             // transparency of the picture when made
  double scale = 1;             // of the picture and its mask
  double superarmor = 0;        // boss super armour (and its full value) when made
  double hpup_on_create = 0;    // added to `hpup` when made
  double hpup_on_removal = 0;   // added to `hpup` when removed
  Broadcast broadcast = Broadcast::none;  // raised in every cloud, itself included
  double broadcast_by = 0;      // by this much; its removal takes it back
  double elementdef_cut = 0;    // taken from every cloud's element defense while its own is above 0.1
  bool miss_all = false;        // sets `miss` in every cloud and leaves a smoke screen
  std::optional<double> place_x = std::nullopt;  // where it is moved when made
  std::optional<double> place_y = std::nullopt;
  CastPoint cast_point = CastPoint::none;
  double cast_point_frames = 0; // frames a kept cast point stays
  bool shake = false;           // a screen shake when made
  double walks_after = 0;       // frames it stands before it sets off at its own pace, 0 none
  // Gate contact.
  double hp_per_gate_dmg = 0;   // gate damage is its HP left over this, rounded; 0 for `dmg`
  bool floats = false;          // walks no road and so never reaches the gate, whatever it drifts over
  // Removal.
  std::string_view leaves = {};      // an object left where it was removed, empty for none
  int leaves_one_in = 1;        // its chance: one in this many
  std::string_view leaves_message = {};
  std::array<std::string_view, 6> clears{};  // every object of these kinds removed
  bool clears_while_first = false;  // ... only while an object of the first of them stands
  // Drawing.
  std::string_view picture = {};     // the kind picture over the body, empty for none
  std::string_view overlay = {};     // a picture drawn unscaled, unmirrored and opaque
  std::array<double, 2> overlay_dx{};  // its horizontal offsets from the cloud
  int overlays = 0;             // how many of those offsets are used
  ArmourBar armour_bar = ArmourBar::none;
  double second_bar_h = 0;      // height of a second HP bar above the cloud, 0 none
  double image_speed_after = 0; // animation speed set at the end of the drawing, 0 none
};

inline constexpr std::array<CloudKind, kCloudKindCount> kCloudKinds{{
    // World 1, Babies Town.
    {.kind = 1, .name = "Baby Clouds", .hp = 10, .hp_late = 100, .dmg = 1, .e1speed = 2.5},
    {.kind = 2, .name = "Crying Baby", .ability = "Self Healing", .hp = 20, .hp_late = 150, .dmg = 2, .e1speed = 2.5},
    {.kind = 3, .name = "Angry Baby", .ability = "Run", .hp = 20, .hp_late = 200, .dmg = 4, .e1speed = 5},
    {.kind = 4, .name = "Naughty Baby", .ability = "Toughness", .hp = 30, .hp_late = 250, .dmg = 5, .e1speed = 2.5,
     .hpup_on_create = 5, .hpup_on_removal = -10, .overlay = "naughtyface", .overlay_dx = {-30, 30}, .overlays = 2},
    {.kind = 5, .name = "Giant Baby", .ability = "Summon Babies", .hp = 500, .dmg = 50, .e1speed = 0.5, .scale = 1.2,
     .superarmor = 5, .armour_bar = ArmourBar::skill},
    // World 2, DOJO.
    {.kind = 6, .name = "Dojo Student", .hp = 20, .dmg = 2, .e1speed = 2.5, .picture = "cloud2headband"},
    {.kind = 7, .name = "Assassin", .ability = "20% Dodge", .hp = 30, .dmg = 7, .e1speed = 3, .picture = "cloud3assassin"},
    {.kind = 8, .name = "Ninja", .ability = "Evasion", .hp = 50, .dmg = 10, .e1speed = 3, .picture = "cloud4ninja"},
    {.kind = 9, .name = "Dojo Master", .ability = "Smoke Screen", .hp = 100, .dmg = 50, .e1speed = 1, .miss_all = true,
     .clears = {"smokescreeneffect"}, .picture = "cloud5master"},
    {.kind = 10, .name = "Dojo Sensei", .ability = "illusion", .hp = 1000, .dmg = 100, .e1speed = 0.1, .superarmor = 5,
     .walks_after = 300000, .clears = {"senseiillusionobj", "senseifakerillusionobj"}, .clears_while_first = true,
     .picture = "cloud6sensei", .armour_bar = ArmourBar::skill},
    // World 3, Undead Land.
    {.kind = 11, .name = "Undead", .hp = 30, .dmg = 3, .e1speed = 2.5, .picture = "undead1spr"},
    {.kind = 12, .name = "Ghost", .ability = "Invisible", .hp = 40, .dmg = 8, .e1speed = 2.5, .alpha = 0.4},
    {.kind = 13, .name = "Zombie", .ability = "Suicide Bomb", .hp = 100, .dmg = 10, .e1speed = 1,
     .hp_per_gate_dmg = 20, .picture = "zombie1spr"},
    {.kind = 14, .name = "Skeleton", .ability = "Resurrection", .hp = 200, .hpup_share = 0.2, .dmg = 15, .e1speed = 0.6,
     .leaves = "tombobj", .picture = "skeletonspr"},
    {.kind = 15, .name = "Hell Lord", .ability = "Undying", .hp = 500, .dmg = 150, .e1speed = 0.5, .superarmor = 5,
     .leaves = "tombbossobj", .picture = "helllordspr", .armour_bar = ArmourBar::skill},
    // World 4, Elf Alfheimr.
    {.kind = 16, .name = "Wisp", .hp = 40, .dmg = 4, .e1speed = 2.5, .picture = "wispspr"},
    {.kind = 17, .name = "Druid", .ability = "Healing wave", .hp = 60, .dmg = 10, .e1speed = 1.5, .picture = "druidspr"},
    {.kind = 18, .name = "Treant", .ability = "Protector", .hp = 120, .dmg = 15, .e1speed = 1, .picture = "treantspr"},
    {.kind = 19, .name = "Huntress", .ability = "Night Sabre", .hp = 300, .dmg = 5, .e1speed = 0.5, .picture = "huntressspr"},
    {.kind = 20, .name = "Moon Rider", .ability = "Eclipse", .hp = 2000, .dmg = 200, .e1speed = 0.1, .superarmor = 10,
     .clears = {"eclipseobj", "elfcrescent2"}, .picture = "moonriderspr", .armour_bar = ArmourBar::skill},
    // World 5, Orc Burrow.
    {.kind = 21, .name = "Grunt", .hp = 50, .dmg = 5, .e1speed = 2.5, .picture = "gruntspr"},
    {.kind = 22, .name = "Troll", .ability = "Speed Boost", .hp = 70, .dmg = 10, .e1speed = 1.5,
     .broadcast = Broadcast::e1speed, .broadcast_by = 0.3, .picture = "trollspr"},
    {.kind = 23, .name = "Shaman", .ability = "Damage Boost", .hp = 140, .dmg = 10, .e1speed = 1,
     .broadcast = Broadcast::dmg, .broadcast_by = 3, .picture = "shamanspr"},
    {.kind = 24, .name = "Warlock", .ability = "Defense Aura", .hp = 300, .dmg = 15, .e1speed = 0.5,
     .broadcast = Broadcast::defense, .broadcast_by = 3, .elementdef_cut = 0.1, .picture = "warlockspr"},
    {.kind = 25, .name = "Typhoon Zorrik", .ability = "Typhoon", .hp = 2500, .dmg = 250, .e1speed = 0.1, .superarmor = 10,
     .clears = {"typhoonobj2", "typhoonobj"}, .picture = "typhoonzorrikspr", .armour_bar = ArmourBar::skill},
    // World 6, Alien Lair.
    {.kind = 26, .name = "Alien Minion", .hp = 60, .dmg = 6, .e1speed = 2.5, .picture = "minionspr"},
    {.kind = 27, .name = "Splitter", .ability = "Split", .hp = 70, .dmg = 10, .e1speed = 1.5,
     .leaves = "split", .leaves_one_in = 2, .picture = "splitterspr"},
    {.kind = 28, .name = "Hellraptor", .ability = "Harden Skin", .hp = 140, .dmg = 10, .e1speed = 1,
     .leaves = "hardenskin", .picture = "hellraptorspr"},
    {.kind = 29, .name = "Predator", .ability = "Reflective Shield", .hp = 300, .dmg = 15, .e1speed = 0.5,
     .leaves = "reflectiveskin", .picture = "predatorspr"},
    {.kind = 30, .name = "Alien Core", .ability = "Offensive Core", .hp = 5000, .dmg = 300, .e1speed = 0.1, .superarmor = 10,
     .place_x = 100, .cast_point = CastPoint::cleared, .shake = true, .picture = "aliencorespr",
     .armour_bar = ArmourBar::skill, .second_bar_h = 30, .image_speed_after = 0.5},
    // World 7, Ancient.
    {.kind = 31, .name = "Beast", .hp = 70, .dmg = 7, .e1speed = 2.5, .picture = "beastspr"},
    {.kind = 32, .name = "Griffin", .ability = "Ancient Speed", .hp = 80, .dmg = 11, .e1speed = 1.5,
     .leaves = "ancientpower1", .leaves_one_in = 3, .leaves_message = "Ancient Speed is dropped.", .picture = "griffinspr"},
    {.kind = 33, .name = "Uraeus", .ability = "Ancient Poison", .hp = 150, .dmg = 11, .e1speed = 1,
     .leaves = "ancientpower2", .leaves_one_in = 3, .leaves_message = "Ancient Poison is dropped.", .picture = "Uraeusspr"},
    {.kind = 34, .name = "Sphinx", .ability = "Ancient Shield", .hp = 400, .dmg = 20, .e1speed = 0.5,
     .leaves = "ancientpower3", .leaves_one_in = 3, .leaves_message = "Ancient Shield is dropped.", .picture = "sphinxspr"},
    {.kind = 35, .name = "Great Ancestor", .ability = "Unseen Power", .hp = 7000, .dmg = 400, .e1speed = 0.1,
     .superarmor = 50, .picture = "ancestorspr", .armour_bar = ArmourBar::skill},
    // World 8, Futuristic.
    {.kind = 36, .name = "Robot", .hp = 80, .dmg = 8, .e1speed = 2.5, .picture = "robotspr"},
    {.kind = 37, .name = "Cyborg", .ability = "Power Charge", .hp = 120, .dmg = 15, .e1speed = 1.5, .picture = "cyborgspr",
     .armour_bar = ArmourBar::charge},
    {.kind = 38, .name = "Tank", .ability = "Divine Shield", .hp = 300, .dmg = 20, .e1speed = 1, .picture = "tankspr",
     .armour_bar = ArmourBar::charge},
    {.kind = 39, .name = "Androidticons", .ability = "Laser Beam", .hp = 800, .dmg = 40, .e1speed = 0.5,
     .picture = "androidspr", .armour_bar = ArmourBar::charge},
    {.kind = 40, .name = "Professor-Y", .ability = "Activate Destroyer", .hp = 14000, .dmg = 500, .e1speed = 0.1,
     .superarmor = 3, .picture = "professorspr", .armour_bar = ArmourBar::skill},
    // World 9, Demon World.
    {.kind = 41, .name = "Demon Offspring", .hp = 90, .dmg = 9, .e1speed = 2.5, .picture = "offspringspr"},
    {.kind = 42, .name = "Vampire", .ability = "Blood Thirst", .hp = 240, .dmg = 30, .e1speed = 1.5,
     .picture = "vampirespr", .armour_bar = ArmourBar::charge},
    {.kind = 43, .name = "LifeStealer", .ability = "Life Steal", .hp = 600, .dmg = 40, .e1speed = 1,
     .picture = "lifestealerspr", .armour_bar = ArmourBar::charge},
    {.kind = 44, .name = "Grim Reaper", .ability = "Soul Steal", .hp = 1600, .dmg = 80, .e1speed = 0.5,
     .picture = "reaperspr", .armour_bar = ArmourBar::charge},
    {.kind = 45, .name = "Blood Demon", .ability = "Demon Force", .hp = 100000, .dmg = 1000, .e1speed = 0.1,
     .superarmor = 9, .clears = {"luciferobj", "draculaobj"}, .picture = "blooddemonspr", .armour_bar = ArmourBar::skill},
    // The final boss.
    {.kind = 50, .name = "God of Cloud", .hp = 2000000, .hpup_share = 0, .dmg = 99999, .e1speed = 0,
     .place_x = 300, .place_y = 240, .cast_point = CastPoint::kept, .cast_point_frames = 30, .shake = true,
     .floats = true,
     .clears = {"godatk1", "godatk2", "follow1obj", "follow2obj", "follow3obj", "follow4obj"},
     .overlay = "godobj", .overlays = 1, .second_bar_h = 100, .image_speed_after = 0.5},
}};

// The row index of an enemy kind, or -1 for a number that names no kind (46 to 49, fractions).
constexpr int kind_index(double kind) {
  if (!(kind >= 1 && kind <= kFinalBoss)) return -1;
  const int whole = static_cast<int>(kind);
  if (whole != kind) return -1;
  if (whole <= 45) return whole - 1;
  return whole == kFinalBoss ? kCloudKindCount - 1 : -1;
}
// The row of an enemy kind, or null.
constexpr const CloudKind* cloud_kind(double kind) {
  const int i = kind_index(kind);
  return i < 0 ? nullptr : &kCloudKinds[static_cast<std::size_t>(i)];
}

// The world that owns a kind: 5w - 4 .. 5w for worlds 1 to 9, and 10 for the final boss.
constexpr int world_of_kind(int kind) { return kind == kFinalBoss ? 10 : (kind + 4) / 5; }

// The world bosses 5, 10, .. 45 drop a soul of their world; the final boss drops none.
constexpr bool drops_soul(int kind) { return kind % 5 == 0 && kind < kFinalBoss; }

// Element and element defense by world (1 fire, 2 ice, 3 earth, 4 dark, 5 gold, 6 legend).
struct WorldElement {
  int enemyelement;
  double enemyelementdef;  // the factor that multiplies tower damage
};
inline constexpr std::array<WorldElement, 10> kWorldElements{{
    {0, 1.0}, {1, 0.9}, {4, 0.8}, {3, 0.7}, {2, 0.6}, {1, 0.5}, {4, 0.4}, {5, 0.3}, {6, 0.2}, {6, 0.1},
}};
constexpr const WorldElement& world_element(int kind) {
  return kWorldElements[static_cast<std::size_t>(world_of_kind(kind) - 1)];
}

// The charging kinds: the chance that a charge starts when the cloud is made (a whole number
// drawn from 0 to n is 0), its message, super armour and the frames until it goes off.
struct ChargeRoll {
  int kind;
  double n;
  std::string_view message;
  double armour;
  double frames;  // on the cloud's `charging` timer
};
inline constexpr std::array<ChargeRoll, 6> kChargeRolls{{
    {.kind = 37, .n = 3, .message = "Cyborg is charging power.", .armour = 3, .frames = 300},
    {.kind = 38, .n = 2, .message = "Tank attempting to cast#divine shield.", .armour = 5, .frames = 400},
    {.kind = 39, .n = 1, .message = "Androidticons charging Laser.", .armour = 5, .frames = 400},
    {.kind = 42, .n = 2, .message = "Vampire summoning blood shower.", .armour = 3, .frames = 300},
    {.kind = 43, .n = 2, .message = "Life stealer absorbing#Life Force.", .armour = 5, .frames = 400},
    {.kind = 44, .n = 1, .message = "Grim Reaper capturing soul.", .armour = 5, .frames = 400},
}};
constexpr const ChargeRoll* charge_roll(int kind) {
  for (const ChargeRoll& c : kChargeRolls) {
    if (c.kind == kind) return &c;
  }
  return nullptr;
}

// What wears a kind's super armour down, one point a cannon hit: a boss skill holds it while
// `bossatk` is 1, a charge while the armour is above 0. A break shows its message with a ring;
// what else it does is the kind's `armour_break` hook.
enum class Holds { skill, charge };
struct ArmourWear {
  int kind;
  Holds holds;
  std::string_view message;
  double armour_after = 0;      // a skill's armour after its break
  bool misses = false;          // hits miss while the skill runs, the breaking one too
  bool break_lands = false;     // the breaking hit lands
};
// clang-format off
inline constexpr std::array<ArmourWear, 12> kArmourWears{{
    {.kind = 5,  .holds = Holds::skill, .message = "You break boss SuperArmor#& stop boss summoning.", .armour_after = 5},
    {.kind = 15, .holds = Holds::skill, .message = "You break boss SuperArmor#& stop boss summoning.", .armour_after = 5,
     .break_lands = true},
    {.kind = 20, .holds = Holds::skill, .message = "You destroyed Eclipse.", .armour_after = 10, .misses = true},
    {.kind = 25, .holds = Holds::skill, .message = "You stop his charge,#typhoon is released.", .armour_after = 10},
    {.kind = 30, .holds = Holds::skill, .message = "You stop alien spawning.", .armour_after = 10},
    {.kind = 35, .holds = Holds::skill, .message = "Ancient Force is revealed.", .armour_after = 50},
    {.kind = 37, .holds = Holds::charge, .message = "You stop cyborg power charge."},
    {.kind = 38, .holds = Holds::charge, .message = "You break divine shield."},
    {.kind = 39, .holds = Holds::charge, .message = "Laser beam is discharged."},
    {.kind = 42, .holds = Holds::charge, .message = "You stop Blood Thirst."},
    {.kind = 43, .holds = Holds::charge, .message = "You stop Life Steal."},
    {.kind = 44, .holds = Holds::charge, .message = "You stop Soul Steal."},
}};
// clang-format on
constexpr const ArmourWear* armour_wear(int kind) {
  for (const ArmourWear& a : kArmourWears) {
    if (a.kind == kind) return &a;
  }
  return nullptr;
}
constexpr bool armour_holds(int kind, Holds holds) {
  return std::ranges::any_of(kArmourWears, [&](const ArmourWear& a) { return a.kind == kind && a.holds == holds; });
}

// The objects some bosses bring with them, in the order they are made.
struct Companion {
  int kind;
  std::string_view object;
  double x, y;
};
inline constexpr std::array<Companion, 15> kCompanions{{
    {40, "gun1obj", 90, 480},     {40, "gun2obj", 90, 480},     {40, "gun3obj", 710, 480},
    {40, "gun4obj", 710, 480},    {40, "redline2obj", 65, -10}, {40, "redline2obj", 767, -10},
    {45, "draculaobj", 90, 240},  {45, "follow1obj", 150, 150}, {45, "luciferobj", 400, 65},
    {45, "follow2obj", 150, 300}, {45, "follow3obj", 400, 65},
    {50, "follow1obj", 150, 150}, {50, "follow2obj", 150, 300}, {50, "follow3obj", 400, 65},
    {50, "follow4obj", 400, 240},
}};

namespace cloud_kind_checks {
constexpr bool rows_in_order() {
  for (std::size_t i = 0; i + 1 < kCloudKinds.size(); ++i) {
    if (kCloudKinds[i].kind != static_cast<int>(i) + 1) return false;
  }
  return kCloudKinds.back().kind == kFinalBoss;
}
}  // namespace cloud_kind_checks
static_assert(cloud_kind_checks::rows_in_order(), "rows are kinds 1..45 then 50");
static_assert(std::ranges::all_of(kCloudKinds, [](const CloudKind& k) { return k.hp > 0 && k.dmg > 0; }));
static_assert(std::ranges::all_of(kCloudKinds, [](const CloudKind& k) { return k.e1speed >= 0 && !k.name.empty(); }));
static_assert(std::ranges::all_of(kCloudKinds, [](const CloudKind& k) {
  return k.overlays >= 0 && k.overlays <= static_cast<int>(k.overlay_dx.size()) && k.leaves_one_in >= 1;
}));
// Every world boss has a skill bar, and all but the Giant Baby a kind picture; the charging kinds
// draw a charge bar.
static_assert(std::ranges::all_of(kCloudKinds, [](const CloudKind& k) {
  return !drops_soul(k.kind) || (k.armour_bar == ArmourBar::skill && (k.kind == 5 || !k.picture.empty()));
}));
static_assert(std::ranges::all_of(kChargeRolls, [](const ChargeRoll& c) {
  return kind_index(c.kind) >= 0 &&
         kCloudKinds[static_cast<std::size_t>(kind_index(c.kind))].armour_bar == ArmourBar::charge;
}));
static_assert(std::ranges::all_of(kArmourWears, [](const ArmourWear& a) {
  return kind_index(a.kind) >= 0 && (a.holds == Holds::skill) == drops_soul(a.kind) &&
         (a.holds == Holds::skill) == (a.armour_after > 0);
}));
// Every charging kind's charge can be broken.
static_assert(std::ranges::all_of(kChargeRolls, [](const ChargeRoll& c) {
  return armour_holds(c.kind, Holds::charge);
}));
static_assert(std::ranges::all_of(kCloudKinds, [](const CloudKind& k) {
  return (k.cast_point == CastPoint::kept) == (k.cast_point_frames > 0) && (!k.clears_while_first || !k.clears[0].empty());
}));
static_assert(std::ranges::all_of(kCompanions, [](const Companion& c) { return kind_index(c.kind) >= 0; }));

}  // namespace fg
