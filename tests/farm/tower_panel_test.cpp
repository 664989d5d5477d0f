// The tower panel: its opener and what it makes, the option tabs and `currenttoweroption`, the
// highlights, the material icons and their tints, the crystal sub-view and the closing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "farm/farmcontrol.hpp"
#include "farm/tower_panel.hpp"
#include "farm_fixture.hpp"
#include "platform/sdl/picture_art.hpp"

namespace fg {
namespace {

using testing::FarmRooms;

// An object of a kind another folder builds, for what the panel removes.
class Stand final : public Object {
 public:
  Stand(World& w, std::string kind) : Object(w, KindName(std::move(kind))) {}
};

class TowerPanel : public FarmRooms {
 protected:
  void open() {
    state.newtutorial = 3;
    enter("farmroom");
    release_on("towerinfobtnobj");
  }
  // A kind selected as a tower button would, with its evolution stage.
  void select(int code, double stage = 1) {
    u().towertype = code;
    state.tower(code).lvlimit = stage;
  }
  void press_on(std::string_view kind) { t->first(kind)->on_press(); }
  void tap_tab(std::string_view kind) {
    if (kind == "towercrystalbtnobj") {
      press_on(kind);
    } else {
      release_on(kind);
    }
  }
  bool shown(std::string_view kind) { return t->first(kind)->visible; }
};

TEST_F(TowerPanel, TheOpenerMakesItsObjectsInOrderAtTheirPlaces) {
  state.newtutorial = 3;
  enter("farmroom");
  u().towertype = 12;
  u().currenttoweroption = 3;
  u().elementselect = 4;
  press_on("towerinfobtnobj");
  EXPECT_EQ(u().elementselect, 1);
  EXPECT_FALSE(t->exists("towerinfobj")) << "the press opens nothing";
  release_on("towerinfobtnobj");
  EXPECT_EQ(u().menuopen, 1);
  EXPECT_EQ(u().towertype, 0);
  EXPECT_EQ(u().currenttoweroption, 0);
  // The action button, the backdrop, then the rest of the parts; kinds whose folders have not
  // landed are not made.
  std::vector<PanelPart> order{kTowerPanel.parts.front(), kTowerPanel.backdrop};
  order.insert(order.end(), kTowerPanel.parts.begin() + 1, kTowerPanel.parts.end());
  EXPECT_EQ(order.size(), 29u);
  long last = -1;
  int made = 0;
  for (const PanelPart& part : order) {
    SCOPED_TRACE(part.kind);
    const Object* o = t->first(part.kind);
    if (!t->kinds().built(part.kind)) {
      EXPECT_EQ(o, nullptr);
      continue;
    }
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(t->count(part.kind), 1);
    EXPECT_EQ(o->xstart, part.x);
    EXPECT_EQ(o->ystart, part.y);
    EXPECT_GT(o->creation_seq(), last);
    last = o->creation_seq();
    ++made;
  }
  EXPECT_GE(made, 12);
  // A second release while it is open, and a press, change nothing.
  u().elementselect = 3;
  press_on("towerinfobtnobj");
  release_on("towerinfobtnobj");
  EXPECT_EQ(u().elementselect, 3);
  EXPECT_EQ(t->count("towerinfobj"), 1);
}

// Before the guidance is done the vortex button answers every tap over it, panel or not: no
// control of the tower panel stands over it.
TEST_F(TowerPanel, TapsOnTheTabsReachNoHubButton) {
  enter("farmroom");
  release_on("towerinfobtnobj");
  select(12);
  for (const char* tab : {"towerupgradeslotobj", "towerevolvebtnobj", "towersmashbtnobj", "towercrystalbtnobj"}) {
    SCOPED_TRACE(tab);
    u().finfotext.clear();
    const Box box = t->first(tab)->bbox();
    t.tap((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    EXPECT_NE(u().finfotext, "Complete Tutorial First.");
  }
}

TEST_F(TowerPanel, OpensWithNoTabNoHighlightAndNoIcon) {
  open();
  t.steps(1);
  for (const char* tab : {"towerupgradeslotobj", "towerevolvebtnobj", "towersmashbtnobj", "towercrystalbtnobj"}) {
    EXPECT_FALSE(shown(tab)) << tab;
  }
  for (const char* icon : {"oreobj", "spiritobj", "soulobj", "clovertowershowobj", "spiritobjsmash", "smashcrystalobj"}) {
    EXPECT_FALSE(shown(icon)) << icon;
  }
  EXPECT_FALSE(shown("upgradenowbtnobj"));
}

// Every option tab on every starting tab, with and without a kind, and the evolve tab at the
// last stage.
TEST_F(TowerPanel, OptionTransitionTable) {
  struct Case {
    const char* tab;
    int code;
    double stage;
    double before;  // `currenttoweroption`
    double after;
    double crystal_on_after;  // `crytalbtnon`, starting from 1
    const char* message;
  };
  const Case cases[] = {
      {"towerupgradeslotobj", 12, 1, 0, 1, 0, ""},
      {"towerupgradeslotobj", 12, 1, 4, 1, 0, ""},
      {"towerupgradeslotobj", 0, 1, 0, 0, 0, ""},
      {"towerevolvebtnobj", 12, 4, 1, 2, 0, ""},
      {"towerevolvebtnobj", 12, 5, 1, 0, 0, "Max Evolution Attained."},
      {"towerevolvebtnobj", 0, 5, 0, 0, 0, ""},
      {"towersmashbtnobj", 45, 1, 2, 3, 0, ""},
      {"towersmashbtnobj", 0, 1, 0, 0, 0, ""},
      {"towercrystalbtnobj", 45, 1, 3, 4, 1, ""},
      {"towercrystalbtnobj", 60, 5, 0, 4, 1, ""},
      {"towercrystalbtnobj", 0, 1, 0, 0, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tab) + " code " + std::to_string(c.code) + " from " + std::to_string(c.before));
    open();
    if (c.code != 0) select(c.code, c.stage);
    u().currenttoweroption = c.before;
    u().crytalbtnon = 1;
    u().finfotext.clear();
    t->first("farmcontrol")->alarm[farmcontrol::material_texts] = 0;
    tap_tab(c.tab);
    EXPECT_EQ(u().currenttoweroption, c.after);
    EXPECT_EQ(u().crytalbtnon, c.crystal_on_after);
    EXPECT_EQ(u().finfotext, c.message);
    EXPECT_EQ(t->first("farmcontrol")->alarm[farmcontrol::material_texts], 1) << "every tap asks for timer 1";
    t.steps(1);
    // The selected tab's highlight alone is shown.
    for (const char* tab : {"towerupgradeslotobj", "towerevolvebtnobj", "towersmashbtnobj", "towercrystalbtnobj"}) {
      EXPECT_EQ(shown(tab), c.after != 0 && std::string_view(tab) == c.tab) << tab;
    }
  }
}

TEST_F(TowerPanel, TheEvolveIconsFollowTheNextEvolution) {
  struct Case {
    int code;
    double stage;
    double item_frame, soul_frame;
    Colour item_tint;
  };
  // Tier 9 at stage 1 uses boss soul 6; dark kinds are dark grey here.
  for (const Case& c : {Case{1, 1, 0, 0, colours::red}, Case{14, 4, 3, 3, colours::cyan}, Case{35, 2, 1, 3, colours::dark_grey},
                        Case{49, 1, 0, 5, colours::yellow}, Case{60, 3, 2, 7, colours::green}}) {
    SCOPED_TRACE(c.code);
    open();
    select(c.code, c.stage);
    release_on("towerevolvebtnobj");
    t.steps(1);
    EXPECT_EQ(t->first("spiritobj")->image_index, c.item_frame);
    EXPECT_EQ(t->first("spiritobj")->image_blend, c.item_tint);
    EXPECT_EQ(t->first("soulobj")->image_index, c.soul_frame);
    EXPECT_TRUE(shown("spiritobj"));
    EXPECT_TRUE(shown("soulobj"));
    EXPECT_TRUE(shown("clovertowershowobj"));
    EXPECT_FALSE(shown("oreobj"));
    EXPECT_FALSE(shown("spiritobjsmash"));
  }
}

// The evolution that reaches the last stage: the icon refresh the action button asks for
// closes the tab one frame later.
TEST_F(TowerPanel, TheIconRefreshClosesTheEvolveTabAtTheLastStage) {
  open();
  select(7, 4);
  release_on("towerevolvebtnobj");
  t.steps(1);
  EXPECT_EQ(u().currenttoweroption, 2);
  state.tower(7).lvlimit = 5;
  t->first("towerevolvebtnobj")->alarm[towerevolvebtnobj::icons] = 1;
  t.steps(1);
  EXPECT_EQ(u().currenttoweroption, 0);
  EXPECT_EQ(u().finfotext, "Max Evolution Attained.");
}

TEST_F(TowerPanel, IconTintsByKind) {
  struct Case {
    int code;
    Colour ore, clover, smash;
  };
  for (const Case& c : {Case{0, colours::white, colours::red, colours::white},
                        Case{5, colours::white, colours::red, colours::red},
                        Case{20, colours::white, colours::red, colours::cyan},
                        Case{30, colours::white, colours::red, colours::orange},
                        Case{31, colours::yellow, colours::yellow, colours::white},
                        Case{50, colours::yellow, colours::yellow, colours::yellow},
                        Case{51, colours::green, colours::green, colours::green}}) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(ore_tint(c.code), c.ore);
    EXPECT_EQ(clover_tint(c.code), c.clover);
    EXPECT_EQ(smash_tint(c.code), c.smash);
  }
  // On the smash tab the icons take the smash tint one frame after the tap; the ore icon every
  // frame.
  open();
  select(34);
  release_on("towersmashbtnobj");
  t.steps(1);
  EXPECT_EQ(t->first("smashcrystalobj")->image_blend, colours::white);
  EXPECT_EQ(t->first("spiritobjsmash")->image_blend, colours::white);
  EXPECT_EQ(t->first("oreobj")->image_blend, colours::yellow);
  for (const char* icon : {"oreobj", "spiritobjsmash", "smashcrystalobj"}) EXPECT_TRUE(shown(icon)) << icon;
  EXPECT_FALSE(shown("spiritobj"));
}

// The ore icon as the player sees it: its picture's pixels under the ore's tint. Iron ore is the
// untinted picture, so the picture itself must read as ore, not as a white tile.
TEST_F(TowerPanel, TheThreeOresShowAsStonesOfTheirOwnColours) {
  open();
  const PictureDef& def = t.catalog.picture_def(t->first("oreobj")->sprite_index);
  PictureArt art(t.catalog);
  const auto image = art.paint(def, 0);
  ASSERT_NE(image, nullptr);
  const std::uint32_t centre = image->at(image->width() / 2, image->height() / 2);
  EXPECT_EQ(image->at(0, 0) >> 24, 0u) << "a stone leaves its corners clear";
  EXPECT_EQ(centre >> 24, 255u);
  struct Seen {
    int r, g, b;
  };
  auto seen = [&](Colour tint) {
    return Seen{static_cast<int>((centre >> 16) & 255) * colour_red(tint) / 255,
                static_cast<int>((centre >> 8) & 255) * colour_green(tint) / 255,
                static_cast<int>(centre & 255) * colour_blue(tint) / 255};
  };
  const Seen iron = seen(ore_tint(1)), gold = seen(ore_tint(31)), legend = seen(ore_tint(51));
  EXPECT_TRUE(iron.r == iron.g && iron.g == iron.b && iron.r < 230 && iron.r > 100)
      << "iron ore is grey: " << iron.r << " " << iron.g << " " << iron.b;
  EXPECT_TRUE(gold.r > gold.b + 100 && gold.g > gold.b + 100) << "gold ore is yellow";
  EXPECT_TRUE(legend.g > legend.r + 100 && legend.g > legend.b + 100) << "legend ore is green";
}

TEST_F(TowerPanel, TheSmashItemIconChangesEverySixtyFrames) {
  open();
  Object& icon = *t->first("spiritobjsmash");
  EXPECT_EQ(icon.image_speed, 0);
  t.steps(59);
  EXPECT_EQ(icon.image_index, 0);
  EXPECT_EQ(icon.alarm[spiritobjsmash::change], 1) << "it changes in the next frame";
  t.random.clear();
  t.random.push(3);
  icon.on_alarm(spiritobjsmash::change);
  EXPECT_EQ(icon.image_index, 3);
  EXPECT_EQ(t.random.answered_bounds(), std::vector<double>{3});
  EXPECT_EQ(icon.alarm[spiritobjsmash::change], spiritobjsmash::kChangeFrames);
}

TEST_F(TowerPanel, TheCrystalTabLaysOutItsSubViewAndOtherTabsRemoveIt) {
  open();
  select(12);
  press_on("towercrystalbtnobj");
  EXPECT_EQ(t->first("towercrystalbtnobj")->alarm[towercrystalbtnobj::lay_out], 1);
  t.steps(1);
  for (const char* tab : {"towerupgradeslotobj", "towerevolvebtnobj", "towersmashbtnobj"}) {
    SCOPED_TRACE(tab);
    press_on("towercrystalbtnobj");
    // What the crystals' folder makes on the layout, stood in for here.
    for (const char* kind : {"crystal1obj", "crystal15obj", "crystalicononlyobj", "equipedobj"}) {
      t->create<Stand>(0, 0, kind);
    }
    release_on(tab);
    for (const char* kind : {"crystal1obj", "crystal15obj", "crystalicononlyobj", "equipedobj"}) {
      EXPECT_FALSE(t->exists(kind)) << kind;
    }
    EXPECT_EQ(u().crytalbtnon, 0);
  }
}

TEST_F(TowerPanel, TheBackButtonClosesEverythingAndKeepsTheKind) {
  open();
  select(22);
  release_on("towersmashbtnobj");
  for (const char* kind : {"towertypeobj", "crystal3obj", "equipedobj", "crystalicononlyobj"}) {
    t->create<Stand>(0, 0, kind);
  }
  release_on("farmbackobj");
  t.steps(1);
  for (const char* kind : {"towerinfobj", "upgradenowbtnobj", "towerupgradeslotobj", "towercrystalbtnobj", "oreobj",
                           "soulobj", "smashcrystalobj", "towertypeobj", "crystal3obj", "equipedobj",
                           "crystalicononlyobj"}) {
    EXPECT_FALSE(t->exists(kind)) << kind;
  }
  EXPECT_EQ(u().menuopen, 0);
  EXPECT_EQ(u().currenttoweroption, 0);
  EXPECT_EQ(u().towertype, 22);
  EXPECT_EQ(t->room_name(), "farmroom");
}

// The farm controller's timer 1 builds the level-up and evolve texts only in the farm, with the
// action button shown; its timer 2 the smash preview on the smash tab alone.
TEST_F(TowerPanel, MaterialTextsFollowTheTabsOneFrameLater) {
  put("oreo1", 70);
  open();
  t.steps(1);
  select(1);
  // A real tap: the action button shows itself in the frame of the release, before the
  // request is served.
  t.tap(350, 186);
  EXPECT_EQ(u().currenttoweroption, 1);
  EXPECT_EQ(u().upgradematerial, "");
  t.steps(1);
  EXPECT_EQ(u().upgradematerial, "Iron Ore");
  EXPECT_EQ(u().useupgradematerial, "10");
  EXPECT_EQ(u().ownupgradematerial, "70");
  EXPECT_EQ(u().costupgradematerial, "50");
  EXPECT_EQ(drawn_at(350, 265), "Iron Ore");
  EXPECT_EQ(drawn_at(535, 364), "Cost $: 50");
  release_on("towersmashbtnobj");
  t.steps(1);
  EXPECT_EQ(u().upgradematerial, "Iron Ore##Jewel/Spirit/Relic/God##Flame Crystal");
  EXPECT_EQ(u().costupgradematerial, "500");
  // The crystal tab leaves them as they are, undrawn.
  press_on("towercrystalbtnobj");
  t.steps(1);
  EXPECT_EQ(u().costupgradematerial, "500");
  EXPECT_EQ(drawn_at(535, 364), "(none)");
  // No tab: emptied by the drawing.
  u().currenttoweroption = 0;
  EXPECT_EQ(drawn_at(535, 364), "(none)");
  EXPECT_EQ(u().upgradematerial, "");
}

TEST_F(TowerPanel, TimerOneWritesNothingOutsideTheFarmOrWithoutTheShownButton) {
  open();
  select(1);
  u().currenttoweroption = 1;
  t->first("upgradenowbtnobj")->destroy();
  t->first("farmcontrol")->alarm[farmcontrol::material_texts] = 1;
  t.steps(1);
  EXPECT_EQ(u().upgradematerial, "");
  enter("gridroom");
  select(1);
  u().currenttoweroption = 1;
  t->create<Stand>(0, 0, "upgradenowbtnobj");
  t->first("farmcontrol")->alarm[farmcontrol::material_texts] = 1;
  t.steps(1);
  EXPECT_EQ(u().upgradematerial, "");
}

}  // namespace
}  // namespace fg
