// The in-game shop: opening and closing, the purchases and the timed chest openings.
#include "battle/shop.hpp"


#include "frame/checked_values.hpp"
#include "frame/modal_guard.hpp"
#include "frame/fades.hpp"
#include "frame/game.hpp"
#include "frame/messages.hpp"
#include "frame/panels.hpp"
#include "frame/savers.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

// Deeper (larger) draws first. The panel covers the whole field with its briefing, selector and
// side buttons (30 to 50), under the message boxes and the HUD and under the timed action's
// progress frame. The shop button and its face sit on the bottom bar.
constexpr double kPanelDepth = 20;
constexpr double kPanelButtonDepth = 15;
constexpr double kFaceDepth = 85;
constexpr double kButtonDepth = 80;

// The panel's title and its chest rows on the left, beside the counts the HUD writes at x 178.
struct PanelFace {
  std::string_view picture;
  double x, y;
};
constexpr std::array<PanelFace, 4> kPanelFaces{{
    {"shop_title", 30, 16},
    {"shop_goldchest_row", 30, 260},
    {"shop_silverchest_row", 30, 312},
    {"shop_bronzechest_row", 30, 365},
}};

std::string face_of(std::string_view kind) { return std::string(kind) + "_face"; }

// A shop button: hangs from its top left corner, hidden until it acts.
void set_up_button(Object& button, std::string_view kind) {
  button.set_picture(kind);
  button.depth = kPanelButtonDepth;
  button.visible = false;
}

constexpr std::array<std::string_view, 1> kOpeners{"ingameshop_btn"};
constexpr std::array<std::string_view, 4> kWaitsFor{"tutorialelementobj", "tutorialupgradeobj", "dialogobj",
                                                    "settingdialogobi"};
// clang-format off
constexpr std::array<PanelPart, 7> kParts{{
    {"bronzechestbtn1",  kShopColumnX, kChestOpenings[0].y, make_part<bronzechestbtn1>},
    {"silverchestbtn1",  kShopColumnX, kChestOpenings[1].y, make_part<silverchestbtn1>},
    {"goldchestbtn1",    kShopColumnX, kChestOpenings[2].y, make_part<goldchestbtn1>},
    {"buyleafbtn",       kShopColumnX, kPurchases[0].y,     make_part<buyleafbtn>},
    {"buyjellybtn",      kShopColumnX, kPurchases[1].y,     make_part<buyjellybtn>},
    {"buyredcloverbtn",  kShopColumnX, kPurchases[2].y,     make_part<buyredcloverbtn>},
    {"buygoldcloverbtn", kShopColumnX, kPurchases[3].y,     make_part<buygoldcloverbtn>},
}};
// clang-format on

}  // namespace

constinit const PanelRow kShopPanel{
    .name = "shop",
    .openers = kOpeners,
    .backdrop = {"ingameshop1", 0, 0, make_part<ingameshop1>},
    .parts = kParts,
    .waits_for = kWaitsFor,
    .steps_let_open = [](const GameState& s) { return s.tutorialintro >= 9; },
    .in_closing_region = [](double x, double y) { return x < 700 && y > 430; },
};

// --- the shop button -------------------------------------------------------------------------

ingameshop_btn::ingameshop_btn(World& w) : Object(w, "ingameshop_btn") {
  set_picture("ingameshop_btn");
  depth = kButtonDepth;
  visible = false;
}

void ingameshop_btn::on_release() { toggle_panel(world(), kShopPanel, *this); }

ingameshop_face::ingameshop_face(World& w) : Object(w, "ingameshop_face") { depth = kFaceDepth; }

void ingameshop_face::on_draw(Canvas& canvas) {
  const Object* button = world().first("ingameshop_btn");
  if (button == nullptr || button->visible) return;
  canvas.picture(world().catalog().picture("ingameshop_face"), 0, button->x, button->y, 1, 1, 0,
                 colours::white, 1);
}

// --- the panel -------------------------------------------------------------------------------

ingameshop1::ingameshop1(World& w) : Object(w, "ingameshop1") {
  set_picture("ingameshop1");
  depth = kPanelDepth;
}

void ingameshop1::on_draw(Canvas& canvas) {
  draw_self(canvas);
  const Catalog& catalog = world().catalog();
  const auto face = [&](std::string_view picture, double fx, double fy) {
    canvas.picture(catalog.picture(picture), 0, x + fx, y + fy, 1, 1, 0, colours::white, image_alpha);
  };
  for (const PanelFace& f : kPanelFaces) face(f.picture, f.x, f.y);
  for (const ChestOpening& c : kChestOpenings) face(face_of(c.kind), kShopColumnX, c.y);
  for (const Purchase& p : kPurchases) face(face_of(p.kind), kShopColumnX, p.y);
}

// --- the purchases ---------------------------------------------------------------------------

ShopBuyButton::ShopBuyButton(World& w, const Purchase& purchase)
    : Object(w, std::string(purchase.kind)), purchase_(purchase) {
  set_up_button(*this, purchase.kind);
}

void ShopBuyButton::on_release() {
  World& w = world();
  GameState& s = game_state(w);
  if (timed_action_running(s) || visible) return;
  // Short of the price: nothing happens and nothing is said.
  if (!(can_pay(s.whiteclover, purchase_.whiteclover_price) && can_pay(s.gold, purchase_.gold_price))) return;
  pay(s.whiteclover, purchase_.whiteclover_price);
  pay(s.gold, purchase_.gold_price);
  add_amount(s.*purchase_.good, purchase_.amount);
  alarm[flash] = kPurchaseFlashFrames;
  save(savers::kWallet, w.store(), s);
  visible = true;
  show_ginfo_short(w, std::string(purchase_.text));
}

void ShopBuyButton::on_alarm(int index) {
  if (index == flash) visible = false;
}

// --- the chest openings ----------------------------------------------------------------------

ShopChestButton::ShopChestButton(World& w, const ChestOpening& opening)
    : TimedActionButton(w, std::string(opening.kind), ProgressFrame::opening), opening_(opening) {
  set_up_button(*this, opening.kind);
}

void ShopChestButton::on_release() {
  World& w = world();
  GameState& s = game_state(w);
  if (timed_action_running(s) || visible) return;
  // Taken now, saved with the contents: a run that ends in between keeps the chest and the fee.
  start_if_paid({{opening_.chests, 1}, {opening_.fee, opening_.fee_amount}});
}

void ShopChestButton::roll() {
  World& w = world();
  GameState& s = game_state(w);
  s.unsaved.infotext = pay_row(roll_chain(opening_.contents, w.random()), s, w.random());
  save(savers::kChestResult, w.store(), s);
}

}  // namespace fg
