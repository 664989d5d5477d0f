// The clouds' pictures: the white body that every cloud wears, one costume badge per kind over
// it (leaving the body's edge free for the status tints), the bars, faces, gore and the objects
// of the field.
#include "clouds/cloud_pictures.hpp"

#include <algorithm>
#include <array>

#include "clouds/cloud_kinds.hpp"

namespace fg {

namespace {

// A kind picture: a badge over the lower half of the body, in the body's frames.
constexpr PictureDef badge(std::string_view name, Shape shape, Colour fill, Colour line,
                           std::string_view label, int width, int height) {
  return {.name = name, .width = width, .height = height, .frames = kCloudFrames,
          .origin_x = width / 2.0, .origin_y = height / 2.0 - 6, .mask = Mask::none,
          .shape = shape, .fill = fill, .line = line, .label = label};
}
// Sizes of the badges: the plain kinds, the kinds with an ability, the bosses.
constexpr int kSmallW = 40, kSmallH = 18;
constexpr int kMidW = 48, kMidH = 20;
constexpr int kBossW = 60, kBossH = 28;

constexpr auto kPictures = std::to_array<PictureDef>({
    // The body of every cloud and the shape of its tints.
    {.name = "cloud1", .width = 64, .height = 48, .frames = kCloudFrames, .origin_x = 32, .origin_y = 26,
     .mask = Mask::ellipse, .shape = Shape::cloud, .fill = colours::white, .line = rgb(90, 110, 140)},
    // The bars: a dark backing and the fills stretched over it.
    {.name = "spr_healthbarback", .width = 22, .height = 8, .origin_x = 11, .origin_y = 4,
     .mask = Mask::none, .shape = Shape::bar, .fill = rgb(40, 40, 40), .line = colours::black},
    {.name = "spr_healthbar", .width = 20, .height = 6, .origin_x = 0, .origin_y = 0,
     .mask = Mask::none, .shape = Shape::bar, .fill = rgb(230, 40, 40), .line = rgb(230, 40, 40)},
    {.name = "spr_superarmorbar", .width = 20, .height = 6, .origin_x = 0, .origin_y = 0,
     .mask = Mask::none, .shape = Shape::bar, .fill = rgb(250, 200, 40), .line = rgb(250, 200, 40)},
    // The Naughty Baby's two faces and the God of Cloud over its body.
    {.name = "naughtyface", .width = 18, .height = 18, .frames = kCloudFrames, .origin_x = 9, .origin_y = 9,
     .mask = Mask::none, .shape = Shape::ellipse, .fill = rgb(255, 160, 180), .line = colours::black, .label = ":P"},
    {.name = "godobj", .width = 130, .height = 120, .frames = kCloudFrames, .origin_x = 65, .origin_y = 72,
     .mask = Mask::none, .shape = Shape::star, .fill = rgb(255, 215, 60), .line = rgb(120, 40, 0), .label = "GOD OF#CLOUD"},
    // World 2, DOJO.
    badge("cloud2headband", Shape::bar, rgb(220, 30, 30), colours::white, "STUDENT", kSmallW, kSmallH),
    badge("cloud3assassin", Shape::box, rgb(60, 60, 70), rgb(255, 80, 80), "ASSASSIN", kMidW, kMidH),
    badge("cloud4ninja", Shape::box, colours::black, colours::white, "NINJA", kMidW, kMidH),
    badge("cloud5master", Shape::rounded, rgb(120, 60, 20), rgb(255, 230, 120), "MASTER", kMidW, kMidH),
    badge("cloud6sensei", Shape::rounded, rgb(250, 250, 250), rgb(200, 0, 0), "SENSEI", kBossW, kBossH),
    // World 3, Undead Land.
    badge("undead1spr", Shape::ellipse, rgb(130, 150, 120), colours::black, "UNDEAD", kSmallW, kSmallH),
    badge("zombie1spr", Shape::rounded, rgb(90, 170, 70), colours::black, "ZOMBIE", kMidW, kMidH),
    badge("skeletonspr", Shape::box, rgb(240, 240, 225), colours::black, "SKELETON", kMidW, kMidH),
    badge("helllordspr", Shape::triangle, rgb(130, 0, 0), rgb(255, 220, 0), "HELL#LORD", kBossW, kBossH + 8),
    // World 4, Elf Alfheimr.
    badge("wispspr", Shape::ellipse, rgb(190, 255, 255), rgb(0, 70, 160), "WISP", kSmallW - 8, kSmallH),
    badge("druidspr", Shape::rounded, rgb(40, 130, 50), colours::white, "DRUID", kMidW, kMidH),
    badge("treantspr", Shape::box, rgb(110, 75, 35), rgb(170, 255, 120), "TREANT", kMidW, kMidH),
    badge("huntressspr", Shape::diamond, rgb(50, 160, 90), colours::white, "HUNTRESS", kMidW + 4, kMidH + 8),
    badge("moonriderspr", Shape::ellipse, rgb(30, 30, 100), rgb(255, 240, 120), "MOON#RIDER", kBossW, kBossH + 4),
    // World 5, Orc Burrow.
    badge("gruntspr", Shape::box, rgb(110, 140, 60), colours::black, "GRUNT", kSmallW, kSmallH),
    badge("trollspr", Shape::rounded, rgb(70, 130, 120), colours::white, "TROLL", kMidW, kMidH),
    badge("shamanspr", Shape::diamond, rgb(150, 80, 170), colours::white, "SHAMAN", kMidW + 4, kMidH + 8),
    badge("warlockspr", Shape::triangle, rgb(70, 30, 110), rgb(120, 255, 255), "WARLOCK", kMidW + 4, kMidH + 10),
    badge("typhoonzorrikspr", Shape::ellipse, rgb(70, 140, 210), colours::white, "TYPHOON#ZORRIK", kBossW, kBossH + 4),
    // World 6, Alien Lair.
    badge("minionspr", Shape::ellipse, rgb(120, 230, 80), colours::black, "MINION", kSmallW, kSmallH),
    badge("splitterspr", Shape::diamond, rgb(200, 240, 70), colours::black, "SPLITTER", kMidW + 4, kMidH + 8),
    badge("hellraptorspr", Shape::triangle, rgb(170, 60, 30), rgb(255, 230, 90), "RAPTOR", kMidW + 4, kMidH + 10),
    badge("predatorspr", Shape::box, rgb(80, 70, 50), rgb(140, 255, 140), "PREDATOR", kMidW, kMidH),
    badge("aliencorespr", Shape::ellipse, rgb(170, 0, 200), colours::white, "ALIEN#CORE", kBossW, kBossH + 4),
    // World 7, Ancient.
    badge("beastspr", Shape::rounded, rgb(140, 100, 60), colours::white, "BEAST", kSmallW, kSmallH),
    badge("griffinspr", Shape::triangle, rgb(210, 170, 60), colours::black, "GRIFFIN", kMidW + 4, kMidH + 10),
    badge("Uraeusspr", Shape::diamond, rgb(40, 120, 70), rgb(255, 230, 90), "URAEUS", kMidW + 4, kMidH + 8),
    badge("sphinxspr", Shape::rounded, rgb(225, 195, 120), colours::black, "SPHINX", kMidW, kMidH),
    badge("ancestorspr", Shape::star, rgb(235, 200, 80), rgb(110, 20, 0), "ANCESTOR", kBossW + 6, kBossH + 14),
    // World 8, Futuristic.
    badge("robotspr", Shape::box, rgb(175, 175, 195), colours::black, "ROBOT", kSmallW, kSmallH),
    badge("cyborgspr", Shape::rounded, rgb(90, 110, 150), rgb(255, 200, 200), "CYBORG", kMidW, kMidH),
    badge("tankspr", Shape::box, rgb(90, 110, 60), colours::black, "TANK", kMidW + 8, kMidH),
    badge("androidspr", Shape::diamond, rgb(205, 205, 235), rgb(0, 60, 200), "ANDROID", kMidW + 4, kMidH + 8),
    badge("professorspr", Shape::rounded, rgb(240, 245, 255), rgb(0, 70, 220), "PROF. Y", kBossW, kBossH),
    // World 9, Demon World.
    badge("offspringspr", Shape::triangle, rgb(200, 60, 60), colours::black, "IMP", kSmallW, kSmallH + 6),
    badge("vampirespr", Shape::heart, rgb(130, 0, 40), colours::white, "VAMPIRE", kMidW, kMidH + 8),
    badge("lifestealerspr", Shape::diamond, rgb(150, 0, 90), colours::white, "LIFE#STEALER", kMidW + 4, kMidH + 10),
    badge("reaperspr", Shape::triangle, rgb(20, 20, 20), colours::white, "REAPER", kMidW + 4, kMidH + 10),
    badge("blooddemonspr", Shape::star, rgb(170, 0, 0), rgb(255, 230, 0), "BLOOD#DEMON", kBossW + 6, kBossH + 14),
    // Gore and blood.
    {.name = "spr_gore1", .width = 8, .height = 8, .frames = kGoreFrames, .origin_x = 4, .origin_y = 4,
     .mask = Mask::box, .shape = Shape::ellipse, .fill = rgb(170, 0, 0), .line = rgb(90, 0, 0)},
    {.name = "spr_blood_pool", .width = 30, .height = 12, .frames = kBloodPoolFrames, .origin_x = 15, .origin_y = 6,
     .mask = Mask::none, .shape = Shape::ellipse, .fill = rgb(120, 0, 0), .line = rgb(80, 0, 0)},
    // The cast point pulls sparks; it is seen only by what it makes.
    {.name = "effectspawn", .width = 24, .height = 24, .origin_x = 12, .origin_y = 12,
     .mask = Mask::ellipse, .shape = Shape::blank},
    {.name = "specialfx", .width = 6, .height = 6, .origin_x = 3, .origin_y = 3,
     .mask = Mask::ellipse, .shape = Shape::ellipse, .fill = colours::white, .line = colours::white},
    // The field objects of the boss kinds and of removed clouds.
    {.name = "smokescreeneffect", .width = 8, .height = 8, .origin_x = 4, .origin_y = 4,
     .mask = Mask::none, .shape = Shape::blank},
    // The Sensei's illusions look like the Sensei; the fakes are only fainter.
    {.name = "senseiillusion", .width = 64, .height = 48, .origin_x = 32, .origin_y = 26,
     .mask = Mask::ellipse, .shape = Shape::cloud, .fill = colours::white, .line = rgb(200, 0, 0), .label = "SENSEI"},
    // A tomb is drawn unscaled; its own picture, scaled by the tomb's row, is where a shot
    // touches it.
    {.name = "tombspr", .width = 30, .height = 36, .origin_x = 15, .origin_y = 18,
     .mask = Mask::box, .shape = Shape::rounded, .fill = rgb(130, 130, 140), .line = colours::black, .label = "RIP"},
    {.name = "tombmask", .width = 110, .height = 130, .origin_x = 55, .origin_y = 65,
     .mask = Mask::box, .shape = Shape::blank},
    {.name = "tombbossmask", .width = 72, .height = 84, .origin_x = 36, .origin_y = 42,
     .mask = Mask::box, .shape = Shape::blank},
    // The areas of world 4 show their edge; the sparks fill them.
    {.name = "healingeffect", .width = 120, .height = 120, .origin_x = 60, .origin_y = 60,
     .mask = Mask::ellipse, .shape = Shape::ring, .fill = colours::green, .line = colours::green},
    {.name = "defenseeffect", .width = 120, .height = 120, .origin_x = 60, .origin_y = 60,
     .mask = Mask::ellipse, .shape = Shape::ring, .fill = colours::orange, .line = colours::orange},
    {.name = "elfcrescent", .width = 26, .height = 26, .origin_x = 13, .origin_y = 13,
     .mask = Mask::ellipse, .shape = Shape::diamond, .fill = rgb(150, 255, 255), .line = rgb(0, 60, 120)},
    // A moon blade is white; its tint makes the red and the yellow ones.
    {.name = "elfcrescent2", .width = 28, .height = 28, .origin_x = 14, .origin_y = 14,
     .mask = Mask::ellipse, .shape = Shape::star, .fill = colours::white, .line = rgb(40, 40, 90)},
    {.name = "eclipseobj", .width = 800, .height = 480, .origin_x = 0, .origin_y = 0,
     .mask = Mask::none, .shape = Shape::box, .fill = rgb(10, 10, 40), .line = rgb(10, 10, 40)},
    {.name = "typhoonobj", .width = 56, .height = 72, .origin_x = 28, .origin_y = 36,
     .mask = Mask::ellipse, .shape = Shape::cloud, .fill = rgb(190, 195, 210), .line = rgb(90, 90, 110),
     .label = "@"},
    {.name = "typhoonobj2", .width = 44, .height = 56, .origin_x = 22, .origin_y = 28,
     .mask = Mask::ellipse, .shape = Shape::cloud, .fill = rgb(200, 205, 220), .line = rgb(90, 90, 110),
     .label = "@"},
    {.name = "reflectedbullet", .width = 12, .height = 12, .origin_x = 6, .origin_y = 6,
     .mask = Mask::ellipse, .shape = Shape::ellipse, .fill = colours::white, .line = rgb(120, 120, 160)},
    {.name = "split", .width = 20, .height = 20, .origin_x = 10, .origin_y = 10,
     .mask = Mask::ellipse, .shape = Shape::ellipse, .fill = rgb(150, 240, 80), .line = colours::black},
    {.name = "hardenskin", .width = 34, .height = 34, .origin_x = 17, .origin_y = 17,
     .mask = Mask::ellipse, .shape = Shape::diamond, .fill = rgb(150, 100, 50), .line = colours::black},
    {.name = "reflectiveskin", .width = 34, .height = 34, .origin_x = 17, .origin_y = 17,
     .mask = Mask::ellipse, .shape = Shape::diamond, .fill = rgb(190, 240, 255), .line = rgb(0, 90, 160)},
    // A totem draws only its health bar; its picture is where a shot touches it.
    {.name = "ancientpower1", .width = 30, .height = 44, .origin_x = 15, .origin_y = 22,
     .mask = Mask::box, .shape = Shape::blank},
    {.name = "ancientpower2", .width = 30, .height = 44, .origin_x = 15, .origin_y = 22,
     .mask = Mask::box, .shape = Shape::blank},
    {.name = "ancientpower3", .width = 30, .height = 44, .origin_x = 15, .origin_y = 22,
     .mask = Mask::box, .shape = Shape::blank},
    {.name = "gunobj", .width = 36, .height = 24, .origin_x = 18, .origin_y = 12,
     .mask = Mask::box, .shape = Shape::box, .fill = rgb(70, 70, 80), .line = rgb(255, 60, 60), .label = "GUN"},
    // Turned by -90 degrees when made, it runs down the side edge from its place.
    {.name = "redline2obj", .width = 970, .height = 4, .origin_x = 0, .origin_y = 2,
     .mask = Mask::none, .shape = Shape::bar, .fill = rgb(220, 0, 0), .line = rgb(220, 0, 0)},
    {.name = "draculaspr", .width = 56, .height = 40, .origin_x = 28, .origin_y = 20,
     .mask = Mask::ellipse, .shape = Shape::cloud, .fill = rgb(110, 0, 20), .line = colours::white, .label = "DRACULA"},
    {.name = "luciferobj", .width = 56, .height = 40, .origin_x = 28, .origin_y = 20,
     .mask = Mask::ellipse, .shape = Shape::cloud, .fill = rgb(80, 0, 110), .line = colours::white, .label = "LUCIFER"},
    {.name = "demonatkobj", .width = 18, .height = 18, .origin_x = 9, .origin_y = 9,
     .mask = Mask::none, .shape = Shape::star, .fill = colours::white, .line = rgb(60, 0, 0)},
    // The offensive core is drawn as the Alien Core's picture; this is where a shot touches it.
    {.name = "aliencoreobj", .width = 60, .height = 44, .origin_x = 30, .origin_y = 22,
     .mask = Mask::ellipse, .shape = Shape::blank},
    {.name = "laserbeamobj", .width = 16, .height = 16, .origin_x = 8, .origin_y = 8,
     .mask = Mask::ellipse, .shape = Shape::ellipse, .fill = rgb(255, 240, 120), .line = rgb(255, 120, 0)},
    {.name = "laserbeam2obj", .width = 14, .height = 14, .origin_x = 7, .origin_y = 7,
     .mask = Mask::ellipse, .shape = Shape::ellipse, .fill = colours::white, .line = rgb(80, 80, 80)},
    // The orbs and their shots are seen through their sparks; these are where shots touch them.
    {.name = "godatk1", .width = 36, .height = 36, .origin_x = 18, .origin_y = 18,
     .mask = Mask::ellipse, .shape = Shape::blank},
    {.name = "godatk2", .width = 14, .height = 14, .origin_x = 7, .origin_y = 7,
     .mask = Mask::ellipse, .shape = Shape::blank},
    {.name = "followobj", .width = 8, .height = 8, .origin_x = 4, .origin_y = 4,
     .mask = Mask::none, .shape = Shape::blank},
});

constexpr std::array<FontDef, 1> kFonts{{
    {.name = "popupfont", .size_px = 16, .bold = true},  // the rising texts
}};

constexpr const PictureDef* find_picture(std::string_view name) {
  for (const PictureDef& p : kPictures) {
    if (p.name == name) return &p;
  }
  return nullptr;
}
// Every picture a kind draws over its body exists and has the body's frames, so the cloud's
// frame number means the same in all of them.
static_assert(std::ranges::all_of(kCloudKinds, [](const CloudKind& k) {
  for (std::string_view name : {k.picture, k.overlay}) {
    if (name.empty()) continue;
    const PictureDef* p = find_picture(name);
    if (!p || p->frames != kCloudFrames) return false;
  }
  return true;
}));

}  // namespace

std::span<const PictureDef> cloud_pictures() { return kPictures; }
std::span<const FontDef> cloud_fonts() { return kFonts; }

void add_clouds_catalog(Catalog& catalog) {
  catalog.add_pictures(kPictures);
  catalog.add_fonts(kFonts);
}

}  // namespace fg
