// The clouds' kinds. What the cloud kinds make when they are made or removed is made by name.
#include "clouds/clouds_kinds.hpp"

#include <array>

#include "clouds/alien_objects.hpp"
#include "clouds/demon_objects.hpp"
#include "clouds/destroyer.hpp"
#include "clouds/dojo_objects.hpp"
#include "clouds/elf_objects.hpp"
#include "clouds/god_objects.hpp"
#include "clouds/lasers.hpp"
#include "clouds/tombs.hpp"
#include "clouds/totems.hpp"
#include "clouds/typhoons.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

// clang-format off
constexpr auto kCloudsKinds = std::to_array<KindDef>({
    {"enemy"},
    // Hit and timer effects, the gore.
    {"showdmgobj"}, {"showdamageobj"}, {"showcriobj"}, {"showcriobj2"}, {"showmissobj"},
    {"showgold1obj"}, {"showgold2obj"}, {"effectspawn"}, {"specialfx"}, {"giddystarobj"},
    {"shakingscreenobj"}, {"gore1"}, {"blood_pool"},
    // The objects the cloud kinds make and leave, and their abilities' objects.
    {"smokescreeneffect", &made<smokescreeneffect>}, {"tombobj", &made<tombobj>},
    {"tombobj2", &made<tombobj2>}, {"tombbossobj", &made<tombbossobj>}, {"tombeffect", &made<tombeffect>},
    {"teleporteffect", &made<teleporteffect>}, {"healingeffect", &made<healingeffect>},
    {"defenseeffect", &made<defenseeffect>}, {"elfcrescent", &made<elfcrescent>},
    {"elfcrescent2", &made<elfcrescent2>}, {"eclipseobj", &made<eclipseobj>},
    {"reflectedbullet", &made<reflectedbullet>}, {"reflectedbullet2", &made<reflectedbullet2>},
    {"split", &made<split>}, {"hardenskin", &made<hardenskin>}, {"reflectiveskin", &made<reflectiveskin>},
    {"redline2obj", &made<redline2obj>}, {"draculaobj", &made<draculaobj>},
    {"luciferobj", &made<luciferobj>},
    {"senseiillusionobj"}, {"senseifakerillusionobj"}, {"typhoonobj"}, {"typhoonobj2"},
    {"laserbeamobj", &made<laserbeamobj>}, {"laserbeam2obj", &made<laserbeam2obj>},
    {"demonatkobj", &made<demonatkobj>}, {"aliencoreobj", &made<aliencoreobj>},
    {"godatk1", &made<godatk1>}, {"godatk2", &made<godatk2>},
});

// One row covers a run of numbered kinds: a member's name is `before`, its number, then `after`,
// so the last row stands for follow1obj to follow4obj, both ends included. The followobj
// constructor clamps its number to 1..4 and builds the same names, so a change of range or
// spelling here has to be made there too. The companions and the demon sparks look their aim
// points up by these names.
constexpr auto kCloudsFamilies = std::to_array<FamilyDef>({
    {.family = "ancientpower", .before = "ancientpower", .after = "", .first = 1, .last = 3, .make = &made_member<ancientpower>},
    {.family = "gunobj", .before = "gun", .after = "obj", .first = 1, .last = 4, .make = &made_member<gunobj>},
    {.family = "followobj", .before = "follow", .after = "obj", .first = 1, .last = 4, .make = &made_member<followobj>},
});
// clang-format on

}  // namespace

// Both tables have to be registered before a cloud makes one of these objects by name, as the
// `leaves` of its kind does on removal. Such names are plain strings, so a spelling that differs
// from its row still compiles. Rows without a maker, such as showgold1obj, belong to kinds that
// code creates by type.
void add_clouds_kinds(KindRegistry& kinds) {
  kinds.add(kCloudsKinds);
  kinds.add(kCloudsFamilies);
}

}  // namespace fg
