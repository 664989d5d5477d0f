// The Essence Vault screen in the farm: its opening one frame after the button, the slot
// selection by picture frame, the kind taps, the level-ups and the save of the essence state.
#include <array>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "essences/essence_vault.hpp"
#include "essences/essitemobj.hpp"
#include "farm/farm_fixture.hpp"

namespace fg {
namespace {

class EssenceVault : public testing::FarmRooms {
 protected:
  // Enters the farm past its guidance with the screen open.
  void open_screen() {
    state.newtutorial = 3;  // past the farm's first-run hint
    enter("farmroom");
    release_on("essbtnobj");
    t.steps(2);  // the screen's set-up, then the slots' pictures
    ASSERT_TRUE(t->exists("essbgobj"));
  }
  essitemobj& slot(int n) { return *t->first_as<essitemobj>("essitem" + std::to_string(n) + "obj"); }
  void tap_slot(int n) {
    slot(n).on_release();
    t.steps(1);
  }
  void tap_kind(int k) {
    release_on("esslist" + std::to_string(k) + "obj");
    t.steps(1);
  }
  std::array<int, kEssenceSlots> frames() {
    std::array<int, kEssenceSlots> f{};
    for (int n = 1; n <= kEssenceSlots; ++n) f[static_cast<std::size_t>(n - 1)] = static_cast<int>(slot(n).image_index);
    return f;
  }
};

TEST_F(EssenceVault, TheScreenOpensOneFrameAfterTheButtonWithNoKindChosen) {
  state.newtutorial = 3;
  enter("farmroom");
  u().esstype = 4;
  release_on("essbtnobj");
  EXPECT_EQ(u().menuopen, 1);
  EXPECT_FALSE(t->exists("essbgobj"));
  release_on("essbtnobj");  // ignored: the screen is on its way
  t.steps(1);
  // The 24 objects, made in their order at their places.
  const char* order[] = {"essbgobj", "essupgradebtn", "essvaultupgradebtn", "essitem1obj", "essitem6obj",
                         "esslist1obj", "esslist15obj"};
  long last = -1;
  for (const char* kind : order) {
    SCOPED_TRACE(kind);
    ASSERT_EQ(t->count(kind), 1);
    EXPECT_GT(t->first(kind)->creation_seq(), last);
    last = t->first(kind)->creation_seq();
  }
  EXPECT_EQ(t->count("essitemobj"), 6);
  EXPECT_EQ(t->count("esslistobj"), 15);
  EXPECT_EQ(t->first("essitem3obj")->x, 457);
  EXPECT_EQ(t->first("essitem3obj")->y, 155);
  EXPECT_EQ(t->first("esslist8obj")->x, 493);
  EXPECT_EQ(t->first("esslist8obj")->y, 297);
  EXPECT_FALSE(t->first("esslist8obj")->visible);
  EXPECT_EQ(t->first("essupgradebtn")->x, 100);
  EXPECT_EQ(t->first("essvaultupgradebtn")->y, 45);
  EXPECT_EQ(u().esstype, 0);
  EXPECT_EQ(u().essname, "Essence can be looted.");
  EXPECT_EQ(u().essitemupgradecost, "");
  EXPECT_EQ(drawn_at(52, 105), "Essence Vault Level 1");
  EXPECT_EQ(drawn_at(672, 98), "Upgrade Cost#300 White-Clover");
  EXPECT_EQ(drawn_at(366, 268), "x3");
  // The Upgrade button with no kind chosen changes nothing and says nothing.
  const double clovers = state.whiteclover;
  release_on("essupgradebtn");
  EXPECT_EQ(state.whiteclover, clovers);
  EXPECT_EQ(u().finfotext, "");
}

TEST_F(EssenceVault, TheButtonWaitsWhileAnotherFarmPanelIsOpen) {
  state.newtutorial = 3;
  enter("farmroom");
  release_on("elementcorrelationbtnobj");
  release_on("essbtnobj");
  t.steps(2);
  EXPECT_FALSE(t->exists("essbgobj"));
  // Back closes the chart; the button then opens the screen, and back closes it again.
  key_back();
  release_on("essbtnobj");
  t.steps(2);
  EXPECT_TRUE(t->exists("essbgobj"));
  release_on("elementcorrelationbtnobj");
  EXPECT_FALSE(t->exists("elementcorrelationobj"));
  key_back();
  EXPECT_FALSE(t->exists("essbgobj"));
  EXPECT_EQ(u().menuopen, 0);
}

TEST_F(EssenceVault, TheSlotsFollowTheirFrameTable) {
  put("essvaultlv", 3);
  put("essitem2", 7);
  open_screen();
  using F = std::array<int, kEssenceSlots>;
  // Locked slots show 0, empty ones 1, a filled one its kind's frame in its kind's tint.
  EXPECT_EQ(frames(), (F{1, 4, 1, 0, 0, 0}));
  EXPECT_EQ(slot(2).image_blend, 16711680u);
  EXPECT_EQ(slot(1).image_blend, 16777215u);
  struct Step { int slot; F frames; double essitem2; const char* message; };
  for (const Step& s : {
           Step{1, F{2, 4, 1, 0, 0, 0}, 7, ""},                               // empty: selected
           Step{3, F{1, 4, 2, 0, 0, 0}, 7, ""},                               // the selection moves
           Step{3, F{1, 4, 1, 0, 0, 0}, 7, ""},                               // selected: unselected
           Step{2, F{1, 2, 1, 0, 0, 0}, 0, ""},                               // filled: emptied, selected
           Step{5, F{1, 2, 1, 0, 0, 0}, 0, "Upgrade vault to unlock slots."},  // locked: no change
       }) {
    SCOPED_TRACE(s.slot);
    u().finfotext.clear();
    tap_slot(s.slot);
    EXPECT_EQ(frames(), s.frames);
    EXPECT_EQ(state.essitem(2), s.essitem2);
    EXPECT_EQ(u().finfotext, s.message);
  }
  EXPECT_EQ(slot(2).image_blend, 16777215u);
  // Every slot tap saves the essence state in the next frame, the locked one too.
  EXPECT_EQ(stored("essitem2"), 0);
}

TEST_F(EssenceVault, AKindTapFillsTheSelectedSlotOnly) {
  put("essvaultlv", 6);
  put("essitem1", 3);
  open_screen();
  // With no slot selected the kind is chosen and nothing is filled.
  tap_kind(7);
  EXPECT_EQ(u().esstype, 7);
  EXPECT_EQ(u().essname, "Cold Rush Lv.1");
  for (int n = 2; n <= 6; ++n) EXPECT_EQ(state.essitem(n), 0);
  // Slot 5, not the first empty one; a stock of 0 does not matter.
  tap_slot(5);
  tap_kind(7);
  EXPECT_EQ(state.essitem(5), 7);
  t.steps(1);
  EXPECT_EQ(slot(5).image_index, 4);
  EXPECT_FALSE(slot(5).selected());
  EXPECT_EQ(stored("essitem5"), 7);
  // The selection ended: a further kind fills nothing.
  tap_kind(8);
  EXPECT_EQ(state.essitem(5), 7);
  for (int n = 2; n <= 4; ++n) EXPECT_EQ(state.essitem(n), 0);
}

TEST_F(EssenceVault, AKindAlreadyInASlotIsRefusedButChosen) {
  put("essvaultlv", 6);
  put("essitem1", 3);
  open_screen();
  for (bool selected : {false, true}) {
    SCOPED_TRACE(selected);
    if (selected) tap_slot(4);
    tap_kind(3);
    EXPECT_EQ(u().finfotext, "Cannot equip more than once.");
    EXPECT_EQ(u().esstype, 3);
    EXPECT_EQ(u().essname, "Earth Essence Lv.1");
    EXPECT_EQ(state.essitem(1), 3);
    EXPECT_EQ(state.essitem(4), 0);
  }
  t.steps(1);
  EXPECT_TRUE(slot(4).selected());  // still selected and empty
}

TEST_F(EssenceVault, TheEssenceStateIsSavedOneFrameAfterAChange) {
  put("essvaultlv", 2);
  open_screen();
  slot(2).on_release();
  release_on("esslist12obj");
  EXPECT_EQ(state.essitem(2), 12);
  EXPECT_EQ(stored("essitem2"), std::nullopt);
  t.steps(1);
  EXPECT_EQ(stored("essitem2"), 12);
  // All 38 keys, written from memory.
  EXPECT_EQ(stored("whiteclover"), state.whiteclover);
  EXPECT_EQ(stored("essvaultlv"), 2);
  EXPECT_EQ(stored("esslist1"), 3);
  EXPECT_EQ(stored("esslist15lv"), 1);
  // Closing saves nothing more and keeps what the slots hold.
  key_back();
  EXPECT_FALSE(t->exists("essbgobj"));
  EXPECT_EQ(t->count("essitemobj") + t->count("esslistobj") + t->count("essupgradebtn") +
                t->count("essvaultupgradebtn"),
            0);
  EXPECT_EQ(u().menuopen, 0);
  EXPECT_EQ(state.essitem(2), 12);
  // Reopening starts with no kind chosen and no slot selected.
  release_on("essbtnobj");
  t.steps(2);
  EXPECT_EQ(u().esstype, 0);
  EXPECT_FALSE(slot(1).selected());
  EXPECT_EQ(slot(2).image_index, 4);
}

TEST_F(EssenceVault, KindLevelUpsPayTheShownPrice) {
  struct Case { int kind; double level; double clovers; bool paid; };
  for (const Case& c : {Case{1, 1, 50, true}, Case{1, 1, 49, false}, Case{12, 3, 150, true},
                        Case{13, 1, 99, false}, Case{13, 2, 200, true}, Case{15, 10, 1000, true}}) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " level " << c.level << " clovers " << c.clovers);
    put("whiteclover", c.clovers);
    put("esslist" + std::to_string(c.kind) + "lv", c.level);
    open_screen();
    tap_kind(c.kind);
    u().finfotext.clear();
    release_on("essupgradebtn");
    EXPECT_EQ(u().finfotext, c.paid ? "Upgrade Successful." : "Not enough White-Clover.");
    EXPECT_EQ(state.whiteclover, c.paid ? 0 : c.clovers);
    EXPECT_EQ(state.esslistlv(c.kind), c.paid ? c.level + 1 : c.level);
    t.steps(1);
    // The texts show the next level and its price, the save holds it with the wallet.
    const double lv = state.esslistlv(c.kind);
    EXPECT_EQ(u().essitemupgradecost,
              "Upgrade Cost:#" + std::to_string(static_cast<int>(lv) * (c.kind >= 13 ? 100 : 50)) + " White-Clover");
    EXPECT_EQ(stored("esslist" + std::to_string(c.kind) + "lv"), lv);
    EXPECT_EQ(stored("whiteclover"), state.whiteclover);
  }
}

TEST_F(EssenceVault, TheVaultRisesToSixAndUnlocksItsSlot) {
  struct Case { double level; double clovers; const char* message; double after; };
  for (const Case& c : {Case{1, 299, "Not enough White-Clover.", 1}, Case{1, 300, "", 2},
                        Case{5, 1500, "", 6}, Case{6, 5000, "Max Level Attained.", 6}}) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level << " clovers " << c.clovers);
    put("essvaultlv", c.level);
    put("whiteclover", c.clovers);
    open_screen();
    const int next = static_cast<int>(c.level) + 1;
    release_on("essvaultupgradebtn");
    EXPECT_EQ(u().finfotext, c.message);
    EXPECT_EQ(state.essvaultlv, c.after);
    EXPECT_EQ(state.whiteclover, c.after > c.level ? 0 : c.clovers);
    EXPECT_EQ(drawn_at(52, 105), "Essence Vault Level " + std::to_string(static_cast<int>(c.after)));
    t.steps(1);
    EXPECT_EQ(stored("essvaultlv"), c.after);
    if (c.after > c.level) {
      EXPECT_EQ(slot(next).image_index, 1);  // the newly unlocked slot, empty
      tap_slot(next);
      EXPECT_TRUE(slot(next).selected());
    }
  }
}

}  // namespace
}  // namespace fg
