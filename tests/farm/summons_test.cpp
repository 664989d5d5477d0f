// The tower summons: the gold summon's chain of gates and its table, the White-Clover bands and
// breadths, the first summon, the roll, the payment, the banner and the save.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "farm/summon_panel.hpp"
#include "farm/summon_tables.hpp"
#include "farm_fixture.hpp"
#include "frame/savers.hpp"

namespace fg {
namespace {

using testing::FarmRooms;

// The gold sum from scripted draws: which draws the chain asks for tells where it stopped.
TEST(GoldSummon, TheChainStopsAtTheFirstFailedGate) {
  struct Case {
    const char* what;
    std::vector<double> draws;   // as irandom answers them
    int sum;
    std::vector<double> bounds;  // the n of every irandom(n) the chain drew
  };
  const Case cases[] = {
      {"gate 1 fails", {0, 1}, 1, {2, 2}},
      {"start 3, gate 1 fails", {2, 2}, 3, {2, 2}},
      {"gate 1 passes, gate 2 fails", {1, 0, 2, 3}, 5, {2, 2, 2, 3}},
      {"gates 1 to 3 pass, gate 4 fails", {0, 0, 0, 0, 1, 0, 1, 5}, 6, {2, 2, 2, 3, 2, 4, 1, 5}},
      {"every gate at its highest", {2, 0, 2, 0, 2, 0, 1, 0, 1, 0, 1, 0, 4}, 20,
       {2, 2, 2, 3, 2, 4, 1, 5, 1, 6, 1, 20, 4}},
      {"gate 6 fails", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7}, 6, {2, 2, 2, 3, 2, 4, 1, 5, 1, 6, 1, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedRandom random;
    for (double d : c.draws) random.push(d);
    EXPECT_EQ(summons::gold_sum(random), c.sum);
    EXPECT_EQ(random.answered_bounds(), c.bounds);
  }
}

TEST(GoldSummon, SumsGiveTheirKindsAndTheFirstSummonGivesFireShooter) {
  struct Case {
    int sum;
    int code;
  };
  for (const Case& c : {Case{1, 1}, Case{2, 11}, Case{3, 21}, Case{4, 2}, Case{9, 23}, Case{10, 31}, Case{11, 41},
                        Case{12, 32}, Case{15, 43}, Case{16, 4}, Case{19, 34}, Case{20, 44}}) {
    SCOPED_TRACE(c.sum);
    EXPECT_EQ(summons::gold_code(c.sum, false), c.code);
    EXPECT_EQ(summons::gold_code(c.sum, true), 1);
  }
  // Dark and Gold kinds need a sum of 10 or more.
  for (int sum = 1; sum <= 9; ++sum) EXPECT_LE(tower_element(summons::gold_code(sum, false)), 3);
}

TEST(CloverSummon, BandEdges) {
  struct Case {
    int roll;
    int tier;
  };
  for (const Case& c : {Case{1, 5}, Case{39, 5}, Case{40, 6}, Case{69, 6}, Case{70, 7}, Case{89, 7}, Case{90, 8},
                        Case{96, 8}, Case{97, 9}, Case{99, 9}, Case{100, 10}}) {
    SCOPED_TRACE(c.roll);
    EXPECT_EQ(summons::clover_band(c.roll).tier, c.tier);
  }
}

TEST(CloverSummon, BreadthEdgesForTheLowerBandsAndTheTopBand) {
  const summons::Band& low = summons::clover_band(50);
  const summons::Band& top = summons::clover_band(100);
  struct Case {
    int roll;
    int k_low, k_top;
  };
  for (const Case& c : {Case{1, 2, 2}, Case{69, 2, 2}, Case{70, 4, 4}, Case{89, 4, 4}, Case{90, 5, 7}, Case{98, 5, 7},
                        Case{99, 5, 9}, Case{100, 5, 9}}) {
    SCOPED_TRACE(c.roll);
    EXPECT_EQ(summons::clover_breadth(c.roll, low), c.k_low);
    EXPECT_EQ(summons::clover_breadth(c.roll, top), c.k_top);
  }
}

// Whole rolls from scripted draws: the tier roll, the breadth roll, then the slot.
TEST(CloverSummon, RollsPickTheSlotAndItsKind) {
  struct Case {
    const char* what;
    double tier_draw, breadth_draw, slot_draw;
    int slot, code;
    double slot_bound;  // the k the slot was drawn with
  };
  const Case cases[] = {
      {"tier 5, narrow: Earth 5", 0, 68, 2, 3, 25, 2},
      {"tier 5, widest: Legend 1", 38, 89, 5, 6, 51, 5},
      {"tier 8, wide: Legend 4", 89, 89, 5, 24, 54, 5},
      {"tier 9, middle: Gold 9", 98, 69, 4, 29, 49, 4},
      {"tier 10, wide: Legend 8", 99, 97, 7, 38, 58, 7},
      {"tier 10, widest: Legend 10", 99, 98, 9, 40, 60, 9},
      {"tier 10, narrow: Ice 10", 99, 0, 1, 32, 20, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedRandom random;
    for (double d : {c.tier_draw, c.breadth_draw, c.slot_draw}) random.push(d);
    const summons::CloverRoll r = summons::clover_roll(random);
    EXPECT_EQ(r.typerandom, c.slot);
    EXPECT_EQ(summons::clover_code(r.typerandom), c.code);
    EXPECT_EQ(random.answered_bounds(), (std::vector<double>{99, 99, c.slot_bound}));
  }
}

TEST(Summons, SaveThePaidKeyAndThenEachElementsCountsAndSpares) {
  std::vector<std::string> expected{"gold"};
  for (char letter : kElementLetters) {
    for (const char* ending : {"", "p"}) {
      for (int tier = 1; tier <= kTowerTiers; ++tier) {
        expected.push_back(std::string(1, letter) + "tower" + std::to_string(tier) + ending);
      }
    }
  }
  std::vector<std::string> gold, clover;
  savers::kSummongoldbtn.each([&](KeyId k) { gold.emplace_back(key_name(k)); });
  savers::kSummoncloverbtn.each([&](KeyId k) { clover.emplace_back(key_name(k)); });
  EXPECT_EQ(gold, expected);
  expected.front() = "whiteclover";
  EXPECT_EQ(clover, expected);
}

// --- in the farm -----------------------------------------------------------------------------

class SummonPanel : public FarmRooms {
 protected:
  void open() {
    enter("farmroom");
    release_on("summonbtnobj");
    t.steps(1);
  }
  SummonButton& button(const char* kind) { return *t->first_as<SummonButton>(kind); }
  // The draws of the next roll. The pointer's rings draw from the same source: it goes first.
  void script(std::initializer_list<double> draws) {
    t->destroy_all("object_finger");
    t.random.clear();
    for (double d : draws) t.random.push(d);
  }
  // A tap that starts a roll on scripted draws. The big picture flashes from the same source
  // every frame of the roll, so it is taken away at once.
  void start_roll(const char* kind) {
    release_on(kind);
    t->destroy_all("towertypeobj");
  }
};

TEST_F(SummonPanel, OpensOneFrameAfterTheTapWithTheGoldHint) {
  enter("farmroom");
  release_on("summonbtnobj");
  EXPECT_EQ(u().menuopen, 1);
  EXPECT_FALSE(t->exists("summontowerinfoobj"));
  t.steps(1);
  const std::vector<Object*> made{t->first("summontowerinfoobj"), t->first("summoncloverbtn"),
                                  t->first("summongoldbtn")};
  for (Object* o : made) ASSERT_NE(o, nullptr);
  EXPECT_LT(made[0]->creation_seq(), made[1]->creation_seq());
  EXPECT_LT(made[1]->creation_seq(), made[2]->creation_seq());
  EXPECT_EQ(made[1]->x, 295);
  EXPECT_EQ(made[1]->y, 161);
  EXPECT_EQ(made[2]->y, 309);
  EXPECT_EQ(u().finfotext, "Summon Towers with Gold.");
  Object* finger = t->first("object_finger");
  ASSERT_NE(finger, nullptr);
  EXPECT_EQ(finger->x, 524);
  EXPECT_EQ(finger->y, 431);
  EXPECT_EQ(t->count("object_finger"), 1);
  // A second tap while it is open opens nothing more.
  release_on("summonbtnobj");
  t.steps(1);
  EXPECT_EQ(t->count("summontowerinfoobj"), 1);
}

TEST_F(SummonPanel, NoHintPastTheFirstRun) {
  state.newtutorial = 3;
  put("newtutorial", 3);
  open();
  EXPECT_EQ(u().finfotext, "");
  EXPECT_FALSE(t->exists("object_finger"));
}

TEST_F(SummonPanel, GoldSummonResult) {
  put("gold", 2500);
  open();
  // Whatever the roll, the first result is Fire tier 1: a sum of 6 here.
  script({2, 0, 2, 1});
  start_roll("summongoldbtn");
  EXPECT_EQ(u().running, 1);
  EXPECT_EQ(u().towertype, 0);
  EXPECT_EQ(state.gold, 2500) << "nothing is paid at the tap";
  t.steps(29);
  EXPECT_EQ(u().running, 1);
  EXPECT_FALSE(stored("ftower1"));
  t.steps(1);
  EXPECT_EQ(u().running, 0);
  EXPECT_EQ(u().towertype, 1);
  EXPECT_EQ(button("summongoldbtn").typerandom, 1);
  EXPECT_EQ(state.tower(1).obtained, 1);
  EXPECT_EQ(state.tower(1).p, 1);
  EXPECT_EQ(state.gold, 1500);
  EXPECT_EQ(stored("gold"), 1500);
  EXPECT_EQ(stored("ftower1"), 1);
  EXPECT_EQ(stored("ftower1p"), 1);
  EXPECT_EQ(stored("ltower10p"), 0);
  EXPECT_EQ(t->count("raretextobj"), 1);
  EXPECT_EQ(u().finfotext, "Go Back.");
  Object* finger = t->first("object_finger");
  ASSERT_NE(finger, nullptr);
  EXPECT_EQ(finger->x, 71);
  EXPECT_EQ(finger->y, 452);
  // The texts of the kind one frame later.
  t.steps(1);
  EXPECT_EQ(u().towername, "Fire Shooter Lv.1 / 10#Rarity: Grade 1");

  // While the banner is up no summon starts; once it is gone the next one rolls normally.
  release_on("summongoldbtn");
  EXPECT_EQ(u().running, 0);
  t.steps(89);
  EXPECT_FALSE(t->exists("raretextobj"));
  script({0, 0, 1, 0, 2, 0, 1, 1});  // 1 + 2 + 3 + 2 = 8: Ice tier 3
  start_roll("summongoldbtn");
  t.steps(30);
  EXPECT_EQ(button("summongoldbtn").typerandom, 8);
  EXPECT_EQ(u().towertype, 13);
  EXPECT_EQ(stored("wtower3"), 1);
  EXPECT_EQ(stored("gold"), 500);
}

TEST_F(SummonPanel, PricesAndRefusals) {
  struct Case {
    const char* kind;
    const char* key;
    double held;
    bool rolls;
    const char* message;
  };
  const Case cases[] = {
      {"summongoldbtn", "gold", 999, false, "Not enough gold."},
      {"summongoldbtn", "gold", 1000, true, ""},
      {"summoncloverbtn", "whiteclover", 99, false, "Not enough White-Clover."},
      {"summoncloverbtn", "whiteclover", 100, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.held));
    put(c.key, c.held);
    put("newtutorial", 3);
    state.newtutorial = 3;
    open();
    release_on(c.kind);
    EXPECT_EQ(u().running, c.rolls ? 1 : 0);
    EXPECT_EQ(u().finfotext, c.message);
    EXPECT_EQ(t->count("towertypeobj"), c.rolls ? 1 : 0) << "the big picture of the roll";
    t.steps(30);
    EXPECT_EQ(stored(c.key), c.rolls ? std::optional<double>(0) : std::optional<double>(c.held));
    EXPECT_EQ(t->count("raretextobj"), c.rolls ? 1 : 0);
  }
}

TEST_F(SummonPanel, OneSummonAtATimeAcrossBothButtons) {
  put("gold", 5000);
  put("whiteclover", 50);
  open();
  release_on("summongoldbtn");
  // The White-Clover price is not met: refused with its message even during the roll.
  release_on("summoncloverbtn");
  EXPECT_EQ(u().finfotext, "Not enough White-Clover.");
  put("whiteclover", 500);
  state.whiteclover = 500;
  release_on("summoncloverbtn");
  EXPECT_EQ(button("summoncloverbtn").alarm[SummonButton::result], 0) << "ignored while the gold one rolls";
  // The back button closes nothing while it rolls or while the banner stands.
  release_on("farmbackobj");
  EXPECT_TRUE(t->exists("summontowerinfoobj"));
  t.steps(30);
  release_on("farmbackobj");
  EXPECT_TRUE(t->exists("summontowerinfoobj"));
  t.steps(90);
  release_on("farmbackobj");
  EXPECT_FALSE(t->exists("summontowerinfoobj"));
  EXPECT_FALSE(t->exists("summongoldbtn"));
  EXPECT_EQ(u().menuopen, 0);
  EXPECT_EQ(u().towertype, 1) << "the last result stays selected";
}

TEST_F(SummonPanel, CloverSummonHasNoHintAndNoFirstSummonRule) {
  put("whiteclover", 100);
  open();
  u().finfotext.clear();
  script({99, 98, 9});
  start_roll("summoncloverbtn");
  t.steps(30);
  EXPECT_EQ(u().towertype, 60);
  EXPECT_EQ(state.tower(60).obtained, 1);
  EXPECT_EQ(state.tower(1).obtained, 0);
  EXPECT_EQ(stored("whiteclover"), 0);
  EXPECT_EQ(stored("ltower10"), 1);
  EXPECT_EQ(u().finfotext, "");
  const auto* banner = t->first_as<raretextobj>("raretextobj");
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->raretxt, 10);
  EXPECT_EQ(banner->raretype, 5);
}

// The banner's course: fades in over 20 frames while it grows, fades out from frame 80.
TEST_F(SummonPanel, RarityBannerByTierAndItsCourse) {
  enter("farmroom");
  struct Case {
    int code;
    int grade;
    const char* picture;
  };
  for (const Case& c : {Case{41, 1, "raretext1spr"}, Case{2, 1, "raretext1spr"}, Case{13, 2, "raretext2spr"},
                        Case{45, 3, "raretext3spr"}, Case{58, 4, "raretext4spr"}, Case{20, 5, "raretext5spr"},
                        Case{60, 5, "raretext5spr"}}) {
    SCOPED_TRACE(c.code);
    u().towertype = c.code;
    auto& banner = t->create<raretextobj>(400, 160);
    EXPECT_EQ(banner.raretype, c.grade);
    EXPECT_EQ(banner.sprite_index, t->catalog().picture(c.picture));
    EXPECT_EQ(banner.image_alpha, 0);
    EXPECT_EQ(banner.image_xscale, 0.5);
    banner.destroy();
  }
  auto& banner = t->create<raretextobj>(400, 160);
  t.steps(20);
  EXPECT_NEAR(banner.image_alpha, 1, 1e-9);
  EXPECT_GT(banner.image_xscale, 1);
  t.steps(60);
  EXPECT_EQ(banner.alphaoff, 1);
  t.steps(10);
  EXPECT_FALSE(t->exists("raretextobj"));
}

}  // namespace
}  // namespace fg
