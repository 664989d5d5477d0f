// The Fusion Facility: its opening and closing, fusion with and without materials and its
// messages, the two material icons, the five texts of the selected kind and the facility level.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "crystal_fixture.hpp"
#include "crystals/crystal_texts.hpp"
#include "farm/farm_buttons.hpp"

namespace fg {
namespace {

using testing::CrystalScreens;

// Opens from leftover selection state, so the zeros and empty name after the tap show that opening
// resets them, not that they were never set.
TEST_F(CrystalScreens, TheFusionFacilityOpensWithItsPartsAndClosesWithTheBackButton) {
  enter("farmroom");
  EXPECT_TRUE(panel_built(kFusionFacilityPanel));
  u().crystaltype = 3;  // from the tower panel's crystal tab
  u().crytalbtnon = 1;
  u().crystalname = "Corrupted Crystal";
  release_on("crystalbtnobj");
  EXPECT_EQ(u().menuopen, 1);
  EXPECT_EQ(u().crystaltype, 0);
  EXPECT_EQ(u().crytalbtnon, 0);
  EXPECT_EQ(u().crystalname, "");
  for (const char* kind : {"crystalbackobj", "fusebtnobj", "crystalupgradebtnobj", "crystaldebrisobj", "crystaliconobj"}) {
    EXPECT_EQ(t->count(kind), 1) << kind;
  }
  // The family count and the lookup by name work together: fifteen slots in all and at least one
  // under each of fifteen names means exactly one of each.
  EXPECT_EQ(t->count(crystals::kSlotFamily), kCrystalKinds);
  for (int k = 1; k <= kCrystalKinds; ++k) {
    const Object* o = t->first(slot(k));
    ASSERT_NE(o, nullptr) << k;
    EXPECT_EQ(o->x, crystals::slot_x(k));
    EXPECT_EQ(o->y, crystals::slot_y(k));
  }
  // Literal coordinates, because the loop above takes both the layout and the expectation from
  // slot_x and slot_y and would follow a change in them without failing.
  EXPECT_EQ(t->first("crystal11obj")->x, 333);  // the third row starts at the left
  EXPECT_EQ(t->first("crystal11obj")->y, 373);
  EXPECT_FALSE(t->first("crystaldebrisobj")->visible);
  EXPECT_FALSE(t->first("crystaliconobj")->visible);
  release_on("crystalbtnobj");  // open already: nothing more
  // A second set of slots laid over the first would make this 30.
  EXPECT_EQ(t->count(crystals::kSlotFamily), kCrystalKinds);

  release_on("farmbackobj");
  EXPECT_EQ(u().menuopen, 0);
  // Besides the parts checked at opening, this list names the marker and the slots, so nothing of
  // the screen may stay behind in the room.
  for (const char* kind : {"crystalbackobj", "fusebtnobj", "crystalupgradebtnobj", "crystaldebrisobj", "crystaliconobj",
                           "equipedobj", "crystal_slots"}) {
    EXPECT_EQ(t->count(kind), 0) << kind;
  }
  EXPECT_EQ(t->room_name(), "farmroom");
}

// A fusion costs 20 debris times the kind, and 10, 20 or 30 of the family's material by the kind's
// place in its group of three. Most refused cases are short of just one material, often by a
// single unit, so each of the two limits is tested alone.
TEST_F(CrystalScreens, FusionWithAndWithoutMaterials) {
  struct Case {
    int kind;
    double debris, family;  // owned before
    bool fused;
    const char* message;
  };
  for (const Case& c : {
           // Only kind 1 answers a successful fusion with a message; the other kinds that succeed
           // expect an empty text.
           Case{1, 20, 10, true, "Go to TOWER to Equip Crystal."},
           Case{1, 19, 10, false, "Not enough materials."},
           Case{1, 20, 9, false, "Not enough materials."},
           Case{3, 60, 30, true, ""},
           Case{3, 500, 20, false, "Not enough materials."},
           Case{4, 80, 10, true, ""},
           Case{4, 79, 100, false, "Not enough materials."},
           Case{13, 260, 10, true, ""},
           Case{13, 259, 10, false, "Not enough materials."},
           Case{15, 300, 30, true, ""},
           Case{15, 300, 29, false, "Not enough materials."},
       }) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " with " << c.debris << " and " << c.family);
    // The family number is also the index of its material in crystalm; index 0 is the debris that
    // every kind uses.
    const int f = crystals::family_of(c.kind);
    // A level equal to the kind is the lowest that unlocks its slot. One lower and the tap would
    // select nothing, which the assertion below would catch.
    put("crystaltownlv", c.kind);
    open_fusion_facility();
    tap_slot(c.kind);
    ASSERT_EQ(u().crystaltype, c.kind);
    // Clears every material first, so the starter stock or an earlier case cannot pay for this
    // one.
    for (int m = 0; m < kCrystalMaterials; ++m) state.crystalm(m) = 0;
    state.crystalm(0) = c.debris;
    state.crystalm(f) = c.family;
    state.crystalm(f == 1 ? 2 : 1) = 40;  // another family's material, never spent
    state.crystal(c.kind) = 2;
    u().finfotext.clear();
    // Counted before the tap, since boxes may already be open; only the difference belongs to the
    // fusion.
    const int boxes = t->count("ftextbox");  // the farm's own first-run hint among them
    release_on("fusebtnobj");
    // What the case should cost, or 0 when refused. Kind 3 costs 20 x 3 = 60 debris and 10 x (2 %
    // 3 + 1) = 30 of its material; kind 13 costs 260 and, as the first of its group, 10.
    const double d = c.fused ? 20.0 * c.kind : 0, a = c.fused ? 10.0 * ((c.kind - 1) % 3 + 1) : 0;
    EXPECT_EQ(state.crystal(c.kind), c.fused ? 3 : 2);
    EXPECT_EQ(state.crystalm(0), c.debris - d);
    EXPECT_EQ(state.crystalm(f), c.family - a);
    EXPECT_EQ(state.crystalm(f == 1 ? 2 : 1), 40);
    EXPECT_EQ(u().finfotext, c.message);
    // The first character tells whether the message is empty: a text opens one new box, a silent
    // fusion none.
    EXPECT_EQ(t->count("ftextbox"), boxes + (*c.message != 0 ? 1 : 0));
    // The 21 keys, whatever happened.
    EXPECT_EQ(stored("crystal" + std::to_string(c.kind)), state.crystal(c.kind));
    EXPECT_EQ(stored("crystalm0"), state.crystalm(0));
    EXPECT_EQ(stored("crystalm" + std::to_string(f)), state.crystalm(f));
    // Next frame the owned amounts show what is left.
    t.steps(1);
    // Debris first, then the family's material, as whole numbers: a refused kind 1 with 19 and 10
    // reads "19##10".
    EXPECT_EQ(u().crystalown, std::to_string(int(state.crystalm(0))) + "##" + std::to_string(int(state.crystalm(f))));
  }
}

TEST_F(CrystalScreens, FusionRepeatsWhileMaterialsLastAndNeedsASelection) {
  put("crystaltownlv", 2);
  // Kind 2 costs 40 debris and 20 of material 1, so 120 and 60 pay for exactly three fusions and
  // the fourth finds both at 0.
  put("crystalm0", 120);
  put("crystalm1", 60);
  open_fusion_facility();
  u().finfotext.clear();  // the farm's first-run hint
  release_on("fusebtnobj");  // nothing selected: no fusion, no message, still saved
  EXPECT_EQ(u().finfotext, "");
  EXPECT_EQ(stored("crystalm0"), 120);
  EXPECT_EQ(stored("crystal15"), 0);
  tap_slot(2);
  for (int i = 0; i < 3; ++i) release_on("fusebtnobj");
  EXPECT_EQ(state.crystal(2), 3);
  EXPECT_EQ(state.crystalm(0), 0);
  EXPECT_EQ(state.crystalm(1), 0);
  EXPECT_EQ(u().finfotext, "");
  release_on("fusebtnobj");
  EXPECT_EQ(u().finfotext, "Not enough materials.");
  EXPECT_EQ(state.crystal(2), 3);
  // Closing and opening again: no kind, so the button fuses nothing.
  release_on("farmbackobj");
  // Plenty of both materials, so the missing selection is the only thing left that can stop the
  // fusion.
  put("crystalm0", 500);
  state.crystalm(0) = 500;
  state.crystalm(1) = 500;
  release_on("crystalbtnobj");
  release_on("fusebtnobj");
  EXPECT_EQ(state.crystal(2), 3);
}

// A new player has exactly one Blade Crystal's worth: the starter stock, whichever controller
// set up last.
TEST_F(CrystalScreens, ANewPlayerFusesOneBladeCrystal) {
  open_fusion_facility();
  // Nothing is put in the store beforehand, so these amounts come from the set-up itself. One
  // fusion takes 20 and 10, leaving 10 and 0, too little of either for a second.
  EXPECT_EQ(state.crystalm(0), 30);
  EXPECT_EQ(state.crystalm(1), 10);
  tap_slot(1);
  release_on("fusebtnobj");
  EXPECT_EQ(u().finfotext, "Go to TOWER to Equip Crystal.");
  release_on("fusebtnobj");
  EXPECT_EQ(u().finfotext, "Not enough materials.");
  EXPECT_EQ(state.crystal(1), 1);
  EXPECT_EQ(stored("crystalm0"), 10);
  EXPECT_EQ(stored("crystalm1"), 0);
}

TEST_F(CrystalScreens, TheIconsShowTheSelectedKindsFamily) {
  // Unlocks up to kind 12, the highest tapped below. The four kinds come from four different
  // groups of three, so each tap has to change the tint.
  put("crystaltownlv", 12);
  open_fusion_facility();
  for (const auto& [kind, tint] : {std::pair{7, 4235519u}, {12, 65535u}, {1, 255u}, {5, 16776960u}}) {
    SCOPED_TRACE(kind);
    tap_slot(kind);
    t.steps(1);
    EXPECT_TRUE(t->first("crystaldebrisobj")->visible);
    EXPECT_TRUE(t->first("crystaliconobj")->visible);
    EXPECT_EQ(t->first("crystaliconobj")->image_blend, tint);
  }
}

// Sets the selection directly and rebuilds the texts without a slot or a lock between, which lets
// it try 0 and 16, the values just outside the kinds.
TEST_F(CrystalScreens, TheTextsOfTheSelectedKind) {
  struct Case {
    double kind;
    const char *name, *info, *detail, *need;
  };
  state.crystalm(0) = 30;
  state.crystalm(2) = 7;
  // Large enough that a default floating-point format could turn to an exponent; the text must
  // read 1000000.
  state.crystalm(5) = 1e6;
  for (const Case& c : {
           Case{0, "", "", "", ""},
           Case{1, "Blade Crystal", "Crystal Debris##Flame Crystal", "Addition 1 Damage per hit.", "20##10"},
           Case{4, "Cure Crystal", "Crystal Debris##Aqua Crystal", "Heal gate HP by 0.1 per hit.", "80##10"},
           Case{15, "ByoGod", "Crystal Debris##Pure Crystal", "Addition 10 Damage per hit AND increase damage by 200%.",
                "300##30"},
           Case{16, "", "", "", ""},  // no such kind
       }) {
    SCOPED_TRACE(c.kind);
    u().crystaltype = c.kind;
    rebuild_crystal_texts(state);
    EXPECT_EQ(u().crystalname, c.name);
    EXPECT_EQ(u().crystalinfo, c.info);
    EXPECT_EQ(u().crystaldetail, c.detail);
    EXPECT_EQ(u().crystalneed, c.need);
  }
  // Kind 4 reads material 2 and kind 13 material 5, each after the same debris amount.
  u().crystaltype = 4;
  rebuild_crystal_texts(state);
  EXPECT_EQ(u().crystalown, "30##7");
  u().crystaltype = 13;
  rebuild_crystal_texts(state);
  EXPECT_EQ(u().crystalown, "30##1000000");
}

// What the farm draws for the facility: the level and the price follow a level-up at once.
TEST_F(CrystalScreens, TheLevelChainFromOneToThreeWithSixThousandGold) {
  // Each level costs 2000 times the current one: 2000 and then 4000 use up the gold exactly, and
  // the third tap is refused with 0 left.
  put("gold", 6000);
  open_fusion_facility();
  EXPECT_EQ(drawn_at(50, 105), "Fusion Facility Level 1");
  EXPECT_EQ(drawn_at(670, 98), "Upgrade Cost#2000G");
  EXPECT_TRUE(covered(2));
  release_on("crystalupgradebtnobj");
  EXPECT_EQ(state.crystaltownlv, 2);
  EXPECT_EQ(state.gold, 4000);
  EXPECT_EQ(stored("crystaltownlv"), 2);
  EXPECT_EQ(stored("gold"), 4000);
  EXPECT_EQ(drawn_at(670, 98), "Upgrade Cost#4000G");
  EXPECT_TRUE(covered(2));  // the slots look again next frame
  t.steps(1);
  EXPECT_FALSE(covered(2));
  EXPECT_TRUE(covered(3));
  release_on("crystalupgradebtnobj");
  t.steps(1);
  EXPECT_EQ(state.crystaltownlv, 3);
  EXPECT_EQ(state.gold, 0);
  EXPECT_FALSE(covered(3));
  EXPECT_TRUE(covered(4));
  release_on("crystalupgradebtnobj");
  EXPECT_EQ(u().finfotext, "Not enough gold.");
  EXPECT_EQ(state.crystaltownlv, 3);
  EXPECT_EQ(stored("crystaltownlv"), 3);
  EXPECT_EQ(stored("gold"), 0);
  EXPECT_EQ(drawn_at(50, 105), "Fusion Facility Level 3");
}

TEST_F(CrystalScreens, TheLevelButtonAtTheTopAndWithDamagedLevels) {
  struct Case {
    double level, gold;
    double level_after, gold_after;
    const char* message;
  };
  // The price at level 14 is 14 x 2000 = 28000, tried with the exact sum and with one less. At
  // level -3 it would be -6000, which a plain comparison with 100 gold would let through and which
  // would add gold.
  for (const Case& c : {
           Case{14, 28000, 15, 0, ""},
           Case{14, 27999, 14, 27999, "Not enough gold."},
           Case{15, 1e9, 15, 1e9, "Max level attained."},
           Case{40, 1e9, 40, 1e9, "Max level attained."},  // above the top, from a save
           Case{-3, 100, -3, 100, "Not enough gold."},     // a price below 0 is never charged
       }) {
    SCOPED_TRACE(c.level);
    put("crystaltownlv", c.level);
    put("gold", c.gold);
    open_fusion_facility();
    u().finfotext.clear();
    release_on("crystalupgradebtnobj");
    t.steps(1);
    EXPECT_EQ(state.crystaltownlv, c.level_after);
    EXPECT_EQ(state.gold, c.gold_after);
    EXPECT_EQ(u().finfotext, c.message);
    // The last slot opens at level 15, so it is uncovered at 40 too and stays covered at -3.
    EXPECT_EQ(covered(15), c.level_after < 15);
    EXPECT_EQ(stored("crystaltownlv"), c.level_after);
  }
  // The facility is still open from the last case, whose message was "Not enough gold.", so the
  // text below must come from this tap. Ordered comparisons with NaN are false, yet the level has
  // to count as the top and not as one that can be bought.
  state.crystaltownlv = std::nan("");
  release_on("crystalupgradebtnobj");
  EXPECT_EQ(u().finfotext, "Max level attained.");
}

}  // namespace
}  // namespace fg
