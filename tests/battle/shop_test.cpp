// The in-game shop: opening under its guard and closing by the gate's ways, the purchases by
// wallet state, the repeat block, the chest openings with their frames and saves, the contents
// chains, and loot collected while a chest opens.
#include <string>
#include <vector>

#include "battle/loot.hpp"
#include "battle/loot_catalog.hpp"
#include "frame/panels.hpp"
#include "battle/shop.hpp"
#include "frame/messages.hpp"
#include "frame/savers.hpp"
#include "loot_fixture.hpp"
#include "platform/numbers.hpp"
#include "platform/random.hpp"

namespace fg {
namespace {

using testing::PanelStandIn;
using testing::LootField;

// Plays the shop through taps at the places of its buttons and reads the outcome from the state,
// the store and the objects in the world. The fixture sets the tutorial as over and places the
// shop button; tests that run through cases build a new world for each, so wallets, timers and
// blockers do not carry over. A tap on the shop button makes the column of buttons, a tap there
// buys a good or starts a chest opening, and an opening then runs for 166 frames with its roll and
// save at 133. The chest contents are tested apart from the room, with scripted draws fed straight
// to the chains.
class Shop : public LootField {
 protected:
  Shop() {
    state.tutorialintro = 9;
    t->create<ingameshop_btn>(kShopButtonX, kShopButtonY);
  }
  void tap_shop_button() { t.tap(kShopButtonX, kShopButtonY); }
  bool shop_open() { return t->exists("ingameshop1"); }
  // A tap on the middle of a button of the column.
  void tap_column(double y) { t.tap(kShopColumnX + 50, y + 25); }
  void tap(const Purchase& p) { tap_column(p.y); }
  void tap(const ChestOpening& c) { tap_column(c.y); }
};

// These names rest on the order of the tables, so moving a row there silently makes them stand for
// another good or chest.
constexpr const Purchase& kLeaf = kPurchases[0];
constexpr const Purchase& kJelly = kPurchases[1];
constexpr const Purchase& kSpicy = kPurchases[2];
constexpr const Purchase& kGoldClover = kPurchases[3];
constexpr const ChestOpening& kBronze = kChestOpenings[0];
constexpr const ChestOpening& kSilver = kChestOpenings[1];
constexpr const ChestOpening& kGold = kChestOpenings[2];

// --- opening and closing ---------------------------------------------------------------------------

TEST_F(Shop, TheButtonOpensTheSevenButtonsAndClosesThem) {
  tap_shop_button();
  ASSERT_TRUE(shop_open());
  // The shop button's visible flag follows the shop: set while it is open and cleared once it
  // closes.
  EXPECT_TRUE(t->first("ingameshop_btn")->visible);
  EXPECT_EQ(state.unsaved.btnactivate, 1);
  for (const ChestOpening& c : kChestOpenings) {
    const Object* b = t->first(c.kind);
    ASSERT_NE(b, nullptr) << c.kind;
    EXPECT_EQ(b->x, kShopColumnX);
    EXPECT_EQ(b->y, c.y);
    // The column buttons start hidden, and a tap that is accepted makes its button visible, which
    // the tests below use as the sign of success.
    EXPECT_FALSE(b->visible);
  }
  for (const Purchase& p : kPurchases) EXPECT_EQ(t->count(p.kind), 1) << p.kind;
  tap_shop_button();
  EXPECT_FALSE(shop_open());
  EXPECT_FALSE(t->first("ingameshop_btn")->visible);
  EXPECT_EQ(state.unsaved.btnactivate, 0);
  for (const Purchase& p : kPurchases) EXPECT_EQ(t->count(p.kind), 0) << p.kind;
  // Stands for the chest buttons, which must go together with the purchase buttons checked above.
  EXPECT_EQ(t->count("bronzechestbtn1"), 0);
}

TEST_F(Shop, TheButtonIsRefusedWhileAnythingElseHoldsTheScreen) {
  // The blockers are plain function pointers, so the lambdas below cannot capture anything and get
  // the world and the state as arguments.
  struct Case { const char* what; void (*set)(World&, GameState&); };
  for (const Case& c : std::vector<Case>{
           {"intro tutorial not over", [](World&, GameState& s) { s.tutorialintro = 8; }},
           {"a timed action", [](World&, GameState& s) { s.unsaved.upgrading = 1; }},
           {"element tutorial", [](World& w, GameState&) { w.create<PanelStandIn>(0, 0, "tutorialelementobj"); }},
           {"upgrade tutorial", [](World& w, GameState&) { w.create<PanelStandIn>(0, 0, "tutorialupgradeobj"); }},
           {"yes/no dialog", [](World& w, GameState&) { w.create<PanelStandIn>(0, 0, "dialogobj"); }},
           {"settings dialog", [](World& w, GameState&) { w.create<PanelStandIn>(0, 0, "settingdialogobi"); }},
           {"sheep info panel", [](World& w, GameState&) { w.create<PanelStandIn>(0, 0, "infoui"); }},
           {"base 1 info", [](World& w, GameState&) { w.create<PanelStandIn>(0, 0, "info1_on"); }},
           {"spell panel", [](World& w, GameState&) { w.create<PanelStandIn>(0, 0, "spell_on"); }},
           {"CLOVER panel", [](World& w, GameState&) { w.create<PanelStandIn>(0, 0, "button_on_element"); }},
           {"cannon panel", [](World& w, GameState&) { w.create<PanelStandIn>(0, 0, "button_on1"); }},
       }) {
    SCOPED_TRACE(c.what);
    testing::TestWorld w;
    add_loot_catalog(w.catalog);
    GameState s;
    w->attach(s);
    s.tutorialintro = 9;
    w->create<ingameshop_btn>(kShopButtonX, kShopButtonY);
    // The blocker comes after the button is in place and before the tap, so the guard must look at
    // the moment of the tap.
    c.set(w.world(), s);
    w.tap(kShopButtonX, kShopButtonY);
    EXPECT_FALSE(w->exists("ingameshop1"));
    EXPECT_EQ(s.unsaved.btnactivate, 0);
  }
  // Hidden bottom-bar buttons are closed panels.
  for (const char* kind : {"info1_on", "spell_on", "button_on_element", "button_on1"}) {
    // The same four kinds refuse the shop above while visible; hidden, they must not, so existing
    // alone does not count as open.
    t->create<PanelStandIn>(0, 0, kind).visible = false;
  }
  tap_shop_button();
  EXPECT_TRUE(shop_open());
}

TEST_F(Shop, TheGatesBackKeyAndBottomReleaseCloseItButNotDuringAnOpening) {
  state.bronzechest = 1;
  state.gold = 1000;
  tap_shop_button();
  tap(kBronze);
  ASSERT_EQ(state.unsaved.upgrading, 1);
  // Both ways of closing return how many panels they closed; while the opening runs they must
  // return 0 and leave the shop as it is.
  EXPECT_EQ(close_panels_by_back_key(t.world()), 0);
  EXPECT_EQ(close_panels_by_release(t.world(), 100, 450), 0);
  EXPECT_TRUE(shop_open());
  // The opening ends 166 frames after the release of its tap: 133 to the roll and 33 more until
  // the flag falls.
  t.steps(166);
  EXPECT_EQ(state.unsaved.upgrading, 0);
  EXPECT_EQ(close_panels_by_release(t.world(), 100, 450), 1);
  EXPECT_FALSE(shop_open());
  EXPECT_FALSE(t->first("ingameshop_btn")->visible);
  // Opening the shop again after the gate closed it shows that no flag was left behind to block
  // the button.
  tap_shop_button();
  EXPECT_EQ(close_panels_by_back_key(t.world()), 1);
  EXPECT_FALSE(shop_open());
  EXPECT_EQ(state.unsaved.btnactivate, 0);
}

// --- the purchases ---------------------------------------------------------------------------------

TEST_F(Shop, PurchasesAreAllowedOrDeniedByTheWallet) {
  struct Case { const Purchase* p; double whiteclover, gold; bool bought; };
  // Having exactly the price is enough. 19.5 is not rounded up to 20, plenty of gold does not
  // replace a missing clover, and the good priced in both needs both.
  for (const Case& c : {Case{&kLeaf, 15, 0, true}, Case{&kLeaf, 14, 5000, false},
                        Case{&kJelly, 20, 0, true}, Case{&kJelly, 19.5, 0, false},
                        Case{&kGoldClover, 25, 0, true}, Case{&kGoldClover, 24, 0, false},
                        Case{&kSpicy, 10, 2000, true}, Case{&kSpicy, 10, 1999, false},
                        Case{&kSpicy, 9, 2000, false}}) {
    SCOPED_TRACE(::testing::Message() << c.p->kind << " with " << c.whiteclover << " WC, " << c.gold << " gold");
    testing::TestWorld w;
    add_loot_catalog(w.catalog);
    GameState s;
    w->attach(s);
    s.tutorialintro = 9;
    w->create<ingameshop_btn>(kShopButtonX, kShopButtonY);
    w.tap(kShopButtonX, kShopButtonY);
    // The wallet is set after the shop has opened, so the check must read it at the tap and not
    // when the buttons were made.
    s.whiteclover = c.whiteclover;
    s.gold = c.gold;
    // The table names the good by a pointer to a state field, so one test body serves goods of
    // different fields.
    const double good = s.*c.p->good;
    w.tap(kShopColumnX + 50, c.p->y + 25);
    EXPECT_EQ(s.*c.p->good, good + (c.bought ? c.p->amount : 0));
    EXPECT_EQ(s.whiteclover, c.whiteclover - (c.bought ? c.p->whiteclover_price : 0));
    EXPECT_EQ(s.gold, c.gold - (c.bought ? c.p->gold_price : 0));
    EXPECT_EQ(w->first(c.p->kind)->visible, c.bought);
    EXPECT_EQ(w->count("textbox1"), c.bought ? 1 : 0);
    EXPECT_EQ(s.unsaved.ginfotext, c.bought ? c.p->text : "");
    if (c.bought) {
      EXPECT_EQ(w.stored("whiteclover"), s.whiteclover);
      EXPECT_EQ(w.stored("gold"), s.gold);
    } else {
      // A refused purchase writes nothing: the key is not even present in the new store.
      EXPECT_FALSE(w.stored("whiteclover").has_value());
    }
  }
}

TEST_F(Shop, ABuyButtonTakesNoRepeatWithin33Frames) {
  struct Case { int gap_frames; double bought; };
  for (const Case& c : {Case{10, 1}, Case{31, 1}, Case{40, 2}}) {
    SCOPED_TRACE(c.gap_frames);
    testing::TestWorld w;
    add_loot_catalog(w.catalog);
    GameState s;
    w->attach(s);
    s.tutorialintro = 9;
    // 100 clovers pay for two purchases of 15, so only the repeat block can stop the second one.
    s.whiteclover = 100;
    w->create<ingameshop_btn>(kShopButtonX, kShopButtonY);
    w.tap(kShopButtonX, kShopButtonY);
    w.tap(kShopColumnX + 50, kLeaf.y + 25);
    // With the two frames of the second tap added, the releases lie gap_frames apart: 8 + 2 for a
    // gap of 10.
    w.steps(c.gap_frames - 2);  // a tap takes two frames
    w.tap(kShopColumnX + 50, kLeaf.y + 25);
    // A new state has 15 leaves and each purchase adds 5, so one gives 20 and two give 25.
    EXPECT_EQ(s.upgradestone, 15 + 5 * c.bought);
    EXPECT_EQ(w.stored("upgradestone"), 15 + 5 * c.bought);
  }
}

// --- the chest openings ----------------------------------------------------------------------------

TEST_F(Shop, AChestOpeningNeedsAChestAndTheFee) {
  struct Case { const ChestOpening* c; double chests, fee; bool opens; };
  // The bronze fee is paid in gold, the other two in clovers. One unit short of the fee refuses
  // the opening, and half a chest does not count as a chest.
  for (const Case& c : {Case{&kBronze, 1, 1000, true}, Case{&kBronze, 1, 999, false},
                        Case{&kBronze, 0, 5000, false}, Case{&kSilver, 2, 5, true},
                        Case{&kSilver, 2, 4, false}, Case{&kSilver, 0.5, 50, false},
                        Case{&kGold, 1, 10, true}, Case{&kGold, 1, 9, false}}) {
    SCOPED_TRACE(::testing::Message() << c.c->kind << " with " << c.chests << " chests, fee " << c.fee);
    testing::TestWorld w;
    add_loot_catalog(w.catalog);
    GameState s;
    w->attach(s);
    s.tutorialintro = 9;
    w->create<ingameshop_btn>(kShopButtonX, kShopButtonY);
    w.tap(kShopButtonX, kShopButtonY);
    s.*c.c->chests = c.chests;
    s.*c.c->fee = c.fee;
    w.tap(kShopColumnX + 50, c.c->y + 25);
    // The chest and the fee leave the memory at the tap, long before the contents are rolled.
    EXPECT_EQ(s.*c.c->chests, c.chests - (c.opens ? 1 : 0));
    EXPECT_EQ(s.*c.c->fee, c.fee - (c.opens ? c.c->fee_amount : 0));
    // Both flags rise together but fall apart: upgrading2 at the roll, upgrading only when the
    // whole opening is over.
    EXPECT_EQ(s.unsaved.upgrading, c.opens ? 1 : 0);
    EXPECT_EQ(s.unsaved.upgrading2, c.opens ? 1 : 0);
    EXPECT_EQ(w->first(c.c->kind)->visible, c.opens);
    EXPECT_EQ(w->count("upgradebar2"), c.opens ? 1 : 0);
    EXPECT_EQ(w->count("upgradebarblue1"), c.opens ? 1 : 0);
    // No message comes with the tap; the result is known only after the roll.
    EXPECT_EQ(w->count("textbox1") + w->count("textbox2"), 0);
  }
}

TEST_F(Shop, EachOpeningSavesAtFrame133AndNotBefore) {
  for (const ChestOpening* c : {&kBronze, &kSilver, &kGold}) {
    SCOPED_TRACE(c->kind);
    testing::TestWorld w;
    add_loot_catalog(w.catalog);
    GameState s;
    w->attach(s);
    s.tutorialintro = 9;
    s.gold = 5000;
    s.whiteclover = 50;
    // Puts the figures from before the opening into the store, so the checks below can tell an
    // early save from none.
    save(savers::kChestResult, w.store(), s);
    w->create<ingameshop_btn>(kShopButtonX, kShopButtonY);
    w.tap(kShopButtonX, kShopButtonY);
    w.tap(kShopColumnX + 50, c->y + 25);  // frame 0 of the opening is the release
    // Read after the tap, so it is already one less than the count in the store.
    const double chests = s.*c->chests;
    // Frame 132 is the last before the roll. The store must still have the chest and the unpaid
    // fee: 5000 gold for bronze, 50 clovers for the others.
    w.steps(132);
    EXPECT_EQ(s.unsaved.upgrading2, 1);
    EXPECT_EQ(w.stored(c == &kBronze ? "bronzechest" : c == &kSilver ? "silverchest" : "goldchest"), chests + 1);
    EXPECT_EQ(w.stored(c == &kBronze ? "gold" : "whiteclover"), c == &kBronze ? 5000 : 50);
    EXPECT_EQ(s.unsaved.infotext, "");
    w.steps(1);
    EXPECT_EQ(s.unsaved.upgrading2, 0);
    EXPECT_EQ(s.unsaved.upgrading, 1);
    EXPECT_FALSE(s.unsaved.infotext.empty());
    // The roll's save takes the spent chest, the fee and the contents together, so the store and
    // the memory agree again.
    savers::kChestResult.each([&](KeyId k) { EXPECT_EQ(w.stored(key_name(k)), slot_of(s, k)) << key_name(k); });
    // 133 + 32 is frame 165, the last one of the opening; the next step ends it and removes the
    // bars.
    w.steps(32);
    EXPECT_EQ(s.unsaved.upgrading, 1);
    EXPECT_TRUE(w->first(c->kind)->visible);
    w.steps(1);
    EXPECT_EQ(s.unsaved.upgrading, 0);
    EXPECT_FALSE(w->first(c->kind)->visible);
    EXPECT_EQ(w->count("upgradebar2"), 0);
    EXPECT_EQ(w->count("upgradebarblue1"), 0);
  }
}

TEST_F(Shop, NoShopButtonActsWhileAChestOpens) {
  state.bronzechest = 2;
  state.silverchest = 1;
  state.gold = 3000;
  state.whiteclover = 100;
  tap_shop_button();
  tap(kBronze);
  // A second bronze chest and its fee are at hand, so only the running opening refuses this tap.
  // Let through, it would leave no chest and 1000 gold.
  tap(kBronze);
  tap(kSilver);
  tap(kLeaf);
  tap_shop_button();
  EXPECT_EQ(state.bronzechest, 1);
  EXPECT_EQ(state.silverchest, 1);
  EXPECT_EQ(state.gold, 2000);
  EXPECT_EQ(state.whiteclover, 100);
  EXPECT_TRUE(shop_open());
}

// --- the contents ----------------------------------------------------------------------------------

struct Content {
  // The rolls of the chain come first, in row order, then the draws for an amount if the row has
  // one.
  std::vector<double> draws;
  std::vector<std::pair<const char*, double>> raises;  // key and raise
  const char* text;
};

// The draws that fail the first n rolls of a chain (a draw above each p), then the given ones.
std::vector<double> after_failing(std::span<const LootRow> rows, std::size_t n, std::vector<double> then) {
  std::vector<double> out;
  // A roll equal to p wins, so p + 1 is the smallest whole draw that fails a row. Each failed row
  // uses up one draw.
  for (std::size_t i = 0; i < n; ++i) out.push_back(rows[i].p + 1);
  out.insert(out.end(), then.begin(), then.end());
  return out;
}

void expect_contents(std::span<const LootRow> rows, const std::vector<Content>& cases) {
  for (const Content& c : cases) {
    SCOPED_TRACE(c.text);
    ScriptedRandom random;
    for (double d : c.draws) random.push(d);
    GameState s;
    // A second untouched state gives the starting values, so the raises hold whatever a new game
    // begins with.
    GameState before;
    // The chain is rolled before the row is paid, so its draws are taken ahead of the amount's.
    // Swapping the two would read the script wrongly.
    EXPECT_EQ(pay_row(roll_chain(rows, random), s, random), c.text);
    for (const auto& [key, raise] : c.raises) {
      EXPECT_EQ(slot_of(s, testing::key_named(key)), slot_of(before, testing::key_named(key)) + raise) << key;
    }
    // A draw left over would mean a row that rolls for an amount less often than its case says.
    EXPECT_EQ(random.pending(), 0u);
  }
}

TEST(ChestContents, BronzeChainDrawByDraw) {
  const auto& r = kBronzeChestContents;
  // The gold row adds its second draw to 500, so 1000 gives 1500. The tenth row needs no roll of
  // its own: after nine failures the one draw left is the amount, 1 + 0 or 1 + 1 clovers.
  expect_contents(r, {
      {{50, 1000}, {{"gold", 1500}}, "1500 GOLD."},
      {{0, 0}, {{"gold", 500}}, "500 GOLD."},
      {after_failing(r, 1, {5}), {{"upgradestone", 1}}, "1 LEAF."},
      {after_failing(r, 2, {5}), {{"jelly", 1}}, "1 JELLY."},
      {after_failing(r, 3, {2}), {{"firestone", 1}}, "1 SPICY CLOVER."},
      {after_failing(r, 4, {1}), {{"yellowstone", 1}}, "1 GOLD CLOVER."},
      {after_failing(r, 5, {10}), {{"oreo1", 3}}, "3 IRON ORE."},
      {after_failing(r, 6, {10}), {{"oreo2", 2}}, "2 GOLD ORE."},
      {after_failing(r, 7, {10}), {{"crystalm0", 3}}, "3 CRYSTAL DEBRIS."},
      {after_failing(r, 8, {10}), {{"crystalm1", 1}}, "1 FLAME CRYSTAL."},
      {after_failing(r, 9, {0}), {{"whiteclover", 1}}, "1 WHITE CLOVER."},
      {after_failing(r, 9, {1}), {{"whiteclover", 2}}, "2 WHITE CLOVER."},
  });
}

TEST(ChestContents, SilverChainDrawByDraw) {
  const auto& r = kSilverChestContents;
  // Here the last row pays 5 clovers plus its draw, 5 for 0 and 10 for 5, again without a roll to
  // win it.
  expect_contents(r, {
      {{20}, {{"upgradestone", 3}}, "3 LEAF."},
      {after_failing(r, 1, {20}), {{"jelly", 3}}, "3 JELLY."},
      {after_failing(r, 2, {20}), {{"firestone", 1}}, "1 SPICY CLOVER."},
      {after_failing(r, 3, {20}), {{"yellowstone", 1}}, "1 GOLD CLOVER."},
      {after_failing(r, 4, {3}), {{"greenstone", 1}}, "1 LEGEND CLOVER."},
      {after_failing(r, 5, {10}), {{"oreo1", 10}}, "10 IRON ORE."},
      {after_failing(r, 6, {10}), {{"oreo2", 6}}, "6 GOLD ORE."},
      {after_failing(r, 7, {10}), {{"crystalm2", 1}}, "1 AQUA CRYSTAL."},
      {after_failing(r, 8, {10}), {{"crystalm3", 1}}, "1 EARTH CRYSTAL."},
      {after_failing(r, 9, {0}), {{"whiteclover", 5}}, "5 WHITE CLOVER."},
      {after_failing(r, 9, {5}), {{"whiteclover", 10}}, "10 WHITE CLOVER."},
  });
}

TEST(ChestContents, GoldChainDrawByDraw) {
  const auto& r = kGoldChestContents;
  // The last row takes two draws: 10 + 3 = 13 clovers, then 2000 + 1000 = 3000 gold. The text
  // names them the other way round.
  expect_contents(r, {
      {{20}, {{"upgradestone", 5}}, "5 LEAF."},
      {after_failing(r, 1, {20}), {{"jelly", 5}}, "5 JELLY."},
      {after_failing(r, 2, {20}), {{"firestone", 2}}, "2 SPICY CLOVER."},
      {after_failing(r, 3, {20}), {{"yellowstone", 2}}, "2 GOLD CLOVER."},
      {after_failing(r, 4, {10}), {{"greenstone", 1}}, "1 LEGEND CLOVER."},
      {after_failing(r, 5, {10}), {{"oreo2", 10}}, "10 GOLD ORE."},
      {after_failing(r, 6, {10}), {{"oreo3", 3}}, "3 LEGEND ORE."},
      {after_failing(r, 7, {10}), {{"crystalm4", 1}}, "1 GOLD CRYSTAL."},
      {after_failing(r, 8, {10}), {{"crystalm5", 1}}, "1 PURE CRYSTAL."},
      // The clovers are drawn first, then the gold.
      {after_failing(r, 9, {3, 1000}), {{"whiteclover", 13}, {"gold", 3000}}, "3000 GOLD & 13 WHITE CLOVER."},
      {after_failing(r, 9, {10, 3000}), {{"whiteclover", 20}, {"gold", 5000}}, "5000 GOLD & 20 WHITE CLOVER."},
  });
}

TEST(ChestContents, EachChainMatchesItsOverallChances) {
  // The chances are those of a whole chain, not of a single row. They fit whole rolls from 0 to
  // 100: bronze gold wins on 51 of 101, or 0.505, and the leaf after it on 50/101 * 6/101, or
  // 0.029. The last row takes what remains.
  struct Case { const char* chest; std::span<const LootRow> rows; std::vector<double> chances; };
  for (const Case& c : std::vector<Case>{
           {"bronze", kBronzeChestContents, {0.505, 0.029, 0.028, 0.013, 0.008, 0.045, 0.040, 0.036, 0.032, 0.263}},
           {"silver", kSilverChestContents, {0.208, 0.165, 0.130, 0.103, 0.016, 0.041, 0.037, 0.033, 0.029, 0.238}},
           {"gold", kGoldChestContents, {0.208, 0.165, 0.130, 0.103, 0.043, 0.038, 0.034, 0.030, 0.027, 0.221}},
       }) {
    SCOPED_TRACE(c.chest);
    constexpr int kDraws = 200000;
    // A fixed seed makes the run repeatable, so the test cannot fail by chance on one run and pass
    // on the next.
    SeededRandom random(3);
    std::vector<int> seen(c.rows.size());
    // The row number is the distance of the returned row from the start of the span, which holds
    // only while roll_chain returns a reference into that span and not a copy.
    for (int i = 0; i < kDraws; ++i) ++seen[static_cast<std::size_t>(&roll_chain(c.rows, random) - c.rows.data())];
    for (std::size_t row = 0; row < seen.size(); ++row) {
      // With 200000 draws the standard error of a chance near one half is about 0.0011, so 0.005
      // leaves room for scatter but still shows a p that is off by one in the first row.
      EXPECT_NEAR(seen[row] / double(kDraws), c.chances[row], 0.005) << c.rows[row].text;
    }
  }
}

// The faces carry the goods and the prices, which no text repeats: they must agree with the
// tables.
TEST(ShopPictures, EveryButtonShowsItsGoodAndPrice) {
  const auto label_of = [](std::string_view name) {
    for (const PictureDef& p : loot_pictures()) {
      if (p.name == name) return std::string(p.label);
    }
    // Records the failure and goes on with an empty label, so the remaining pictures are still
    // checked.
    ADD_FAILURE() << "no picture " << name;
    return std::string();
  };
  for (const Purchase& p : kPurchases) {
    for (const std::string& name : {std::string(p.kind), std::string(p.kind) + "_face"}) {
      const std::string label = label_of(name);
      // The space after the amount keeps 5 from matching a label that begins with 50.
      EXPECT_TRUE(label.starts_with(num_text(p.amount) + " ")) << name << ": " << label;
      EXPECT_NE(label.find(num_text(p.whiteclover_price) + " W"), std::string::npos) << name << ": " << label;
      // Goods without a gold price have 0 here, and their labels are not searched for one.
      if (p.gold_price > 0) {
        EXPECT_NE(label.find(num_text(p.gold_price) + " GOLD"), std::string::npos) << label;
      }
    }
  }
  for (const ChestOpening& c : kChestOpenings) {
    for (const std::string& name : {std::string(c.kind), std::string(c.kind) + "_face"}) {
      const std::string label = label_of(name);
      // The mark before and the space after enclose the number, so a fee of 5 is not found inside
      // 15.
      EXPECT_NE(label.find("#" + num_text(c.fee_amount) + " "), std::string::npos) << name << ": " << label;
    }
  }
}

// --- loot collected during an opening ---------------------------------------------------------

TEST_F(Shop, LootCollectedWhileAChestOpensKeepsTheOpeningOutOfTheStoreUntilItsRoll) {
  state.gold = 1000;
  state.bronzechest = 1;
  // The store starts with one chest and 1000 gold, the figures from before the opening.
  save(savers::kChestResult, t.store(), state);
  tap_shop_button();
  tap(kBronze);
  ASSERT_EQ(state.gold, 0);
  // A chest the last cloud left collects itself 50 frames into the opening.
  t.steps(40);
  draws({11, 1, 80});  // bronze
  // The alarm is set to 10 so that the collection falls on frame 50 of the opening, while the
  // chest and its fee are gone from the memory but not yet from the store.
  t->create<stoneloot1>(300, 300).alarm[0] = 10;
  t.steps(10);
  ASSERT_EQ(t->count("stoneloot1"), 0);
  // The memory went from 1 to 0 at the tap and back to 1 with the loot, while the store adds the
  // loot to its own 1. Saving the memory's count here would record the opening before its roll.
  EXPECT_EQ(state.bronzechest, 1);
  // The store knows the chest it gained and not the one being opened, nor its fee.
  EXPECT_EQ(stored("bronzechest"), 2);
  EXPECT_EQ(stored("gold"), 1000);
  // The roll's save brings everything together.
  draws({50, 200});  // 700 gold
  // 50 + 83 is frame 133, that of the roll.
  t.steps(83);
  EXPECT_EQ(state.unsaved.infotext, "700 GOLD.");
  EXPECT_EQ(stored("gold"), 700);
  // The store drops from 2 to 1 as the opened chest is taken off at last, and its gold is the 0
  // left after the fee plus the 700 won.
  EXPECT_EQ(stored("bronzechest"), 1);
}

}  // namespace
}  // namespace fg
