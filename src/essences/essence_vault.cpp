// The Essence Vault screen: its opening, the kind taps, the level-ups and the save.
#include "essences/essence_vault.hpp"

#include <array>
#include <string>
#include <utility>

#include "essences/essence_art.hpp"
#include "essences/essence_layout.hpp"
#include "essences/essence_table.hpp"
#include "essences/essence_texts.hpp"
#include "essences/essitemobj.hpp"
#include "farm/farm_buttons.hpp"
#include "farm/farm_layout.hpp"
#include "farm/farmcontrol.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/messages.hpp"
#include "frame/savers.hpp"
#include "platform/world.hpp"

namespace fg {

namespace essences {

const char* raise_kind_level(GameState& state) {
  const int k = essence_kind_or_none(state.unsaved.esstype);
  // Null tells the button to show no message.
  if (k == 0) return nullptr;
  const int lv = level(state, k);
  // The level is written only after the payment succeeds, so a short stock leaves it as it was.
  // The price follows the current level: a Fire Essence at level 3 costs 50 x 3 = 150.
  if (!pay(state.whiteclover, kind_price(k, lv))) return kTooFewClovers;
  state.esslistlv(k) = lv + 1;
  return kUpgradeDone;
}

VaultRaise raise_vault_level(GameState& state) {
  const int lv = vault_level_of(state.essvaultlv);
  // The top is tested before the payment, so a tap at level 6 costs nothing.
  if (lv >= kTopVaultLevel) return {.message = kVaultAtTop};
  if (!pay(state.whiteclover, vault_price(lv))) return {.message = kTooFewClovers};
  // The new level is built from the checked value, not the saved one: a saved 0 counts as 1, costs
  // 300 and becomes 2.
  state.essvaultlv = lv + 1;
  return {.raised = true};
}

}  // namespace essences

using namespace essences;

namespace {

// Blank texts are not the texts of no kind; those come from rebuild_texts.
void empty_texts(Unsaved& u) {
  u.essname.clear();
  u.essdescription.clear();
  u.essitemupgradecost.clear();
}

// With esstype back at 0, a rebuild after the opening gives the texts of no kind, whatever was
// chosen on the last visit.
void vault_opens(World& world) {
  Unsaved& u = game_state(world).unsaved;
  empty_texts(u);
  u.esstype = 0;
}

// clang-format off
constexpr std::array<std::string_view, kEssenceSlots> kSlotKinds{
    "essitem1obj", "essitem2obj", "essitem3obj", "essitem4obj", "essitem5obj", "essitem6obj"};
constexpr std::array<std::string_view, kEssenceKinds> kKindAreas{
    "esslist1obj", "esslist2obj", "esslist3obj", "esslist4obj", "esslist5obj",
    "esslist6obj", "esslist7obj", "esslist8obj", "esslist9obj", "esslist10obj",
    "esslist11obj", "esslist12obj", "esslist13obj", "esslist14obj", "esslist15obj"};
// clang-format on

// The screen's parts after its backdrop, in the order they are made: the two buttons, slots 1
// to 6 and the kind areas 1 to 15.
template <std::size_t... S, std::size_t... K>
constexpr auto vault_parts(std::index_sequence<S...>, std::index_sequence<K...>) {
  // The index packs count from 0 while slots and kinds count from 1, hence the + 1: S = 0 makes
  // essitem1obj as slot 1. The name arrays must therefore stay in number order.
  return std::array<PanelPart, 2 + sizeof...(S) + sizeof...(K)>{{
      {"essupgradebtn", kKindUpgrade.x, kKindUpgrade.y, make_part<essupgradebtn>},
      {"essvaultupgradebtn", kVaultUpgrade.x, kVaultUpgrade.y, make_part<essvaultupgradebtn>},
      PanelPart{kSlotKinds[S], kSlots[S].screen_x, kScreenY, make_member<essitemobj, static_cast<int>(S) + 1>}...,
      PanelPart{kKindAreas[K], kind_place(static_cast<int>(K) + 1).x, kind_place(static_cast<int>(K) + 1).y,
                make_member<esslistobj, static_cast<int>(K) + 1>}...,
  }};
}
constexpr auto kVaultParts =
    vault_parts(std::make_index_sequence<kEssenceSlots>{}, std::make_index_sequence<kEssenceKinds>{});
static_assert(kVaultParts.size() == 23, "with the backdrop, the screen is 24 objects");

// n must be 1 to 6, or at() throws. The result is null while that slot object does not exist, so
// callers test it.
essitemobj* slot_object(World& world, int n) {
  return world.first_as<essitemobj>(kSlotKinds.at(static_cast<std::size_t>(n - 1)));
}

}  // namespace

// constinit guarantees the row is built at compile time, so static data in other source files can
// refer to it without depending on initialization order.
constinit const PanelRow kEssenceVaultPanel{
    .name = "Essence Vault",
    .openers = {},
    .backdrop = {"essbgobj", kBackdrop.x, kBackdrop.y, make_part<essbgobj>},
    .parts = kVaultParts,
    .holds = &Unsaved::menuopen,
    .on_open = vault_opens,
};

// Setting the alarm again only restarts the same timer, so several requests in one frame end in
// one save.
void request_essence_save(World& world) {
  world.each("essbgobj", [](Object& o) { o.alarm[essbgobj::save_state] = 1; });
}

// --- the button ------------------------------------------------------------------------------

essbtnobj::essbtnobj(World& w) : Object(w, "essbtnobj") {
  set_picture(kButtonPicture);
  depth = farm_layout::kButtonDepth;
}

void essbtnobj::on_release() {
  World& w = world();
  // The test comes before any write, so a refused tap leaves the state untouched.
  if (!farm_panel_may_open(w, kEssenceVaultPanel)) return;
  Unsaved& u = game_state(w).unsaved;
  // The menu flag is taken at the tap, although the screen itself is made only when the alarm
  // fires, so the frame between already counts as having a menu open.
  u.menuopen = 1;
  empty_texts(u);
  request_farm_refresh(w, farmcontrol::essence_texts);
  alarm[open_screen] = 1;
}

void essbtnobj::on_alarm(int index) {
  if (index != open_screen) return;
  World& w = world();
  // The panel has to open before the rebuild, because vault_opens blanks the texts and resets
  // esstype; the other way round the screen would start with empty texts.
  open_panel(w, kEssenceVaultPanel);
  // The screen opens with the texts of no kind: its set-up counts as running before the
  // refresh that the tap asked for in the same frame.
  rebuild_texts(game_state(w));
}

// --- the backdrop ----------------------------------------------------------------------------

essbgobj::essbgobj(World& w) : Object(w, "essbgobj") {
  set_picture(kBackdropPicture);
  depth = kBackdropDepth;
}

void essbgobj::on_alarm(int index) {
  // The state is read when the alarm fires, not when the save was asked for, so changes made in
  // between are saved too.
  if (index == save_state) save(savers::kEssbgobj, world().store(), game_state(world()));
}

void essbgobj::on_draw(Canvas& canvas) {
  // The backdrop's picture fills the whole view, so the tiles must be drawn after it.
  draw_self(canvas);
  draw_essence_kind_tiles(world(), canvas);
}

// --- the kind areas --------------------------------------------------------------------------

esslistobj::esslistobj(World& w, int kind)
    : Object(w, KindName("esslist" + std::to_string(kind) + "obj", "esslistobj")), kind_(kind) {
  set_picture(kKindPicture);
  depth = kPartDepth;
  visible = false;  // the backdrop's art shows the kind here; the area only takes taps
}

void esslistobj::on_release() {
  World& w = world();
  GameState& s = game_state(w);
  // The kind becomes the chosen one even if it is already equipped or no slot is selected, so a
  // tap also serves to read about a kind and pick it for the upgrade button.
  s.unsaved.esstype = kind_;
  bool held = false;
  // All six slots are checked before anything is written, which keeps a kind in at most one slot.
  // An empty slot reports 0 and cannot match, as kinds start at 1.
  for (int n = 1; n <= kEssenceSlots; ++n) held = held || held_kind(s, n) == kind_;
  if (held) {
    show_finfo(w, kEquippedTwice);
  } else {
    for (int n = 1; n <= kEssenceSlots; ++n) {
      // The first selected slot takes the kind and the loop stops, so one tap fills at most one
      // slot. Whatever that slot held is replaced.
      if (const essitemobj* slot = slot_object(w, n); slot != nullptr && slot->selected()) {
        s.essitem(n) = kind_;
        break;
      }
    }
  }
  request_farm_refresh(w, farmcontrol::essence_texts);
  request_essence_save(w);
  // This follows the write to essitem, so the slots are refreshed from the new contents.
  refresh_essence_slots(w);
}

// --- the level-ups ---------------------------------------------------------------------------

essupgradebtn::essupgradebtn(World& w) : Object(w, "essupgradebtn") {
  set_picture(kKindUpgradePicture);
  depth = kPartDepth;
}

void essupgradebtn::on_release() {
  World& w = world();
  // The state is changed before the text refresh is asked for, so the rebuilt name, numbers and
  // price belong to the new level.
  if (const char* message = raise_kind_level(game_state(w))) show_finfo(w, message);
  request_farm_refresh(w, farmcontrol::essence_texts);
  request_essence_save(w);
}

essvaultupgradebtn::essvaultupgradebtn(World& w) : Object(w, "essvaultupgradebtn") {
  set_picture(kVaultUpgradePicture);
  depth = kPartDepth;
}

void essvaultupgradebtn::on_release() {
  World& w = world();
  const VaultRaise result = raise_vault_level(game_state(w));
  if (result.message != nullptr) show_finfo(w, result.message);
  // A raise shows no message, and a refusal changes nothing, so only a raise needs the slots
  // refreshed and the state saved. The essence texts do not depend on the vault level and are left
  // alone.
  if (result.raised) {
    refresh_essence_slots(w);
    request_essence_save(w);
  }
}

}  // namespace fg
