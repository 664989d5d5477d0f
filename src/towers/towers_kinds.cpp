// The action button is made by name: the tower panel's opener creates it with the panel.
#include "towers/towers_kinds.hpp"

#include <array>

#include "platform/catalog.hpp"
#include "platform/world.hpp"
#include "towers/upgradenowbtnobj.hpp"

namespace fg {

namespace {

constexpr auto kTowersKinds = std::to_array<KindDef>({
    {"upgradenowbtnobj", &made<upgradenowbtnobj>},
});

// Three faces, level-up, evolve and smash, told apart by the word the button writes on them.
// It hangs from just above its place, under the panel's cost line and over the status bar's top.
constexpr auto kPictures = std::to_array<PictureDef>({
    {.name = "upgradenowbtnobj", .width = 130, .height = 34, .frames = 3, .origin_x = 65, .origin_y = 4,
     .mask = Mask::box, .shape = Shape::rounded, .fill = rgb(214, 120, 40), .line = rgb(60, 40, 20)},
});

}  // namespace

void add_towers_kinds(KindRegistry& kinds) { kinds.add(kTowersKinds); }

void add_towers_catalog(Catalog& catalog) { catalog.add_pictures(kPictures); }

}  // namespace fg
