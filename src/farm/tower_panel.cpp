// The tower panel, its option tabs and its material icons.
#include "farm/tower_panel.hpp"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>

#include "crystals/crystal_kinds.hpp"
#include "crystals/crystal_slot.hpp"
#include "farm/farm_layout.hpp"
#include "farm/farmcontrol.hpp"
#include "frame/checked_values.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/messages.hpp"
#include "frame/modal_guard.hpp"
#include "grid/tower_tables.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

// clang-format off
// Made in this order after the action button and the backdrop; the kinds without a maker are
// built in their own folders and made by name.
constexpr auto kTowerPanelParts = std::to_array<PanelPart>({
    {"upgradenowbtnobj", 462, 387},
    {"towericonshowobj", 0, 0},
    {"oreobj", 326, 275, make_part<oreobj>},
    {"spiritobj", 326, 275, make_part<spiritobj>},
    {"soulobj", 326, 314, make_part<soulobj>},
    {"clovertowershowobj", 326, 353, make_part<clovertowershowobj>},
    {"spiritobjsmash", 326, 314, make_part<spiritobjsmash>},
    {"smashcrystalobj", 326, 353, make_part<smashcrystalobj>},
    {"towerupgradeslotobj", 294, 160, make_part<towerupgradeslotobj>},
    {"towerevolvebtnobj", 413, 160, make_part<towerevolvebtnobj>},
    {"towersmashbtnobj", 533, 160, make_part<towersmashbtnobj>},
    {"towercrystalbtnobj", 652, 160, make_part<towercrystalbtnobj>},
    {"elementselectobj1", 15, 7}, {"elementselectobj2", 140, 7}, {"elementselectobj3", 265, 7},
    {"elementselectobj4", 391, 7}, {"elementselectobj5", 516, 7}, {"elementselectobj6", 642, 7},
    {"towericonbtnobj1", 27, 62}, {"towericonbtnobj2", 102, 62}, {"towericonbtnobj3", 176, 62},
    {"towericonbtnobj4", 251, 62}, {"towericonbtnobj5", 325, 62}, {"towericonbtnobj6", 400, 62},
    {"towericonbtnobj7", 474, 62}, {"towericonbtnobj8", 549, 62}, {"towericonbtnobj9", 624, 62},
    {"towericonbtnobj10", 698, 62},
});
// The 28 parts and the backdrop make 29 objects; a part added or dropped by mistake stops the
// build here.
static_assert(kTowerPanelParts.size() + 1 == 29);
// The backdrop's drawing reads the four entries from this index on to place the tab faces. The
// assert below guards just the first of them, so the other three must stay next to it and in the
// order of kTabFaces.
constexpr std::size_t kFirstTab = 8;  // the four option tabs stand together from here
static_assert(kTowerPanelParts[kFirstTab].kind == "towerupgradeslotobj");

// clang-format on

// The crystal sub-view: the crystals' fifteen slots in creation order, then the crystal picture.
constexpr std::string_view kCrystalPicture = "crystalicononlyobj";
// Not created when the crystal tab lays out its slots, yet removed together with them by
// remove_crystal_subview.
constexpr std::string_view kEquippedMarker = "equipedobj";

// OptionTab::select hides the tabs by these names, so a tab missing here would stay lit beside the
// newly chosen one.
constexpr std::array<std::string_view, 4> kOptionTabs{"towerupgradeslotobj", "towerevolvebtnobj", "towersmashbtnobj",
                                                      "towercrystalbtnobj"};

// A part with no maker function is created through its kind name, which must therefore be spelled
// exactly as the world knows it.
void make(World& world, const PanelPart& part) {
  if (part.make != nullptr) {
    part.make(world, part.x, part.y);
  } else {
    world.make_by_name(part.kind, part.x, part.y);
  }
}

// Clears objects that are not in kTowerPanelParts, so closing by the parts list alone would leave
// them on the screen.
void close_extras(World& world) {
  remove_crystal_subview(world);
  world.destroy_all("towertypeobj");
}

// Gives 0 while no tower is chosen; callers test for that before they look up a tier, an element
// or a stage.
int selected_kind(World& world) { return tower_code_or_none(game_state(world).unsaved.towertype); }

// The selected kind's evolution stage, 1..5.
int selected_stage(World& world, int code) { return tower_stage(game_state(world).tower(code).lvlimit); }

// A kind at this stage has nothing to evolve into, and the evolve tab closes itself with a
// message.
constexpr int kLastStage = 5;
constexpr const char* kMaxEvolution = "Max Evolution Attained.";

}  // namespace

// `holds` names the flag that towerinfobtnobj sets to 1 on opening. constinit makes the compiler
// reject an initializer that would have to run at start-up, so code in other files can read the
// row during their own static initialization.
constinit const PanelRow kTowerPanel{
    .name = "tower panel",
    .openers = {},
    .backdrop = {"towerinfobj", 0, 0, make_part<towerinfobj>},
    .parts = kTowerPanelParts,
    .holds = &Unsaved::menuopen,
    .on_close = close_extras,
};

// Called by every tab whether or not the crystal view is open. The fifteen slots are separate
// kinds, so each is removed by its own name.
void remove_crystal_subview(World& world) {
  world.destroy_all(kCrystalPicture);
  world.destroy_all(kEquippedMarker);
  for (std::string_view slot : crystals::kSlotKinds) world.destroy_all(slot);
}

// --- the opener and the backdrop -------------------------------------------------------------

towerinfobtnobj::towerinfobtnobj(World& w) : Object(w, "towerinfobtnobj") {
  set_picture("towerinfobtnobj");
  depth = farm_layout::kButtonDepth;
}

// The press comes before the release that builds the panel, so the first element is already
// selected when the parts are created. While a menu is open the press changes nothing, which keeps
// the current element selection.
void towerinfobtnobj::on_press() {
  Unsaved& u = game_state(world()).unsaved;
  if (u.menuopen == 0) u.elementselect = 1;
}

// Sets the flag and clears the old selection before making any part, so that the new objects never
// start from the last visit's tower or tab.
void towerinfobtnobj::on_release() {
  World& w = world();
  Unsaved& u = game_state(w).unsaved;
  // Without this test a second release would build a second set of parts on top of the first, or
  // open the panel under a dialog.
  if (u.menuopen != 0 || dialog_open(w)) return;
  u.menuopen = 1;
  u.towertype = 0;
  // Option 0 belongs to no tab: the tabs hide on it, and no icon row has its bit set.
  u.currenttoweroption = 0;
  // The action button is made ahead of the backdrop, so the loop below starts at 1 to avoid making
  // it twice.
  make(w, kTowerPanelParts.front());
  kTowerPanel.backdrop.make(w, kTowerPanel.backdrop.x, kTowerPanel.backdrop.y);
  for (std::size_t i = 1; i < kTowerPanelParts.size(); ++i) make(w, kTowerPanelParts[i]);
}

namespace {

// The unselected faces of the four tabs, which the backdrop draws under them.
constexpr std::array<std::string_view, 4> kTabFaces{"towertab1face", "towertab2face", "towertab3face",
                                                    "towertab4face"};

}  // namespace

towerinfobj::towerinfobj(World& w) : Object(w, "towerinfobj") {
  set_picture("towerinfobj");
  depth = farm_layout::kPanelDepth;
}

// The backdrop goes first, or it would cover the faces. Each face takes its position from the
// tab's own entry in kTowerPanelParts, so moving a tab moves its face with it.
void towerinfobj::on_draw(Canvas& canvas) {
  draw_self(canvas);
  const Catalog& catalog = world().catalog();
  for (std::size_t i = 0; i < kTabFaces.size(); ++i) {
    const PanelPart& tab = kTowerPanelParts[kFirstTab + i];
    canvas.picture(catalog.picture(kTabFaces[i]), 0, tab.x, tab.y, 1, 1, 0, colours::white, 1);
  }
}

// --- the option tabs -------------------------------------------------------------------------

OptionTab::OptionTab(World& w, const char* kind, int option) : Object(w, kind), option_(option) {
  set_picture(kind);
  depth = farm_layout::kPanelPartDepth;
}

void OptionTab::on_create() { visible = false; }

// This only hides, never shows. Any code can therefore close the current tab by setting the option
// or the tower type to 0, as the evolve tab does at the last stage.
void OptionTab::on_step() {
  const Unsaved& u = game_state(world()).unsaved;
  if (u.towertype == 0 || u.currenttoweroption == 0) visible = false;
}

// The loop hides this tab along with the others, so `visible` must be set after it.
void OptionTab::select() {
  World& w = world();
  game_state(w).unsaved.currenttoweroption = option_;
  for (std::string_view tab : kOptionTabs) w.hide_all(tab);
  visible = true;
}

// With no tower chosen the tab stays hidden, but the crystal view is closed all the same.
void towerupgradeslotobj::on_release() {
  World& w = world();
  Unsaved& u = game_state(w).unsaved;
  request_farm_refresh(w, farmcontrol::material_texts);
  u.crytalbtnon = 0;
  if (u.towertype != 0) select();
  remove_crystal_subview(w);
}

// At the last stage the tab is selected and then given up again: the option returns to 0, on_step
// hides the tab and the message is shown.
void towerevolvebtnobj::on_release() {
  World& w = world();
  Unsaved& u = game_state(w).unsaved;
  request_farm_refresh(w, farmcontrol::material_texts);
  u.crytalbtnon = 0;
  if (u.towertype != 0) {
    select();
    // Set even at the last stage, so the icons get their frames a frame later in either case.
    alarm[icons] = 1;
    // Must follow select(), which writes the option and would undo the reset to 0.
    if (const int code = selected_kind(w); code != 0 && selected_stage(w, code) == kLastStage) {
      u.currenttoweroption = 0;
      show_finfo(w, kMaxEvolution);
    }
  }
  remove_crystal_subview(w);
}

// Sets the frames and the tint of the evolve tab's icons from the kind's stage and tier. Neither
// spiritobj nor soulobj has a tint function or a running animation, so what is set here is not
// overwritten by MaterialIcon's step.
void towerevolvebtnobj::on_alarm(int index) {
  if (index != icons) return;
  World& w = world();
  const int code = selected_kind(w);
  if (code == 0) return;
  const int stage = selected_stage(w, code);
  const int tier = tower_tier(code);
  // The element item of rank s and the boss soul s, s + 2 or s + 5 that evolving from stage s uses.
  const int soul = stage + (tier <= 4 ? 0 : tier <= 8 ? 2 : 5);
  // Ranks count from 1 and frames from 0. The icon may be gone by the time the alarm runs, hence
  // the test.
  if (Object* item = w.first("spiritobj")) {
    item->image_index = stage - 1;
    item->image_blend = towers::kElementTints[static_cast<std::size_t>(tower_element(code) - 1)];
  }
  // A tier 6 kind at stage 3 uses soul 3 + 2 = 5, which is frame 4; a tier 10 kind at stage 5
  // reaches soul 10, frame 9.
  if (Object* icon = w.first("soulobj")) icon->image_index = soul - 1;
  Unsaved& u = game_state(w).unsaved;
  // Catches a kind that is at the last stage while the tab is still selected. After a release that
  // already closed the tab the option is 0, so the message does not appear twice.
  if (u.currenttoweroption == 2 && stage == kLastStage) {
    u.currenttoweroption = 0;
    show_finfo(w, kMaxEvolution);
  }
}

void towersmashbtnobj::on_release() {
  World& w = world();
  Unsaved& u = game_state(w).unsaved;
  request_farm_refresh(w, farmcontrol::material_texts);
  u.crytalbtnon = 0;
  if (u.towertype != 0) {
    u.currenttoweroption = 3;
    request_farm_refresh(w, farmcontrol::smash_preview);
    // The smash icons have no tint function in their rows, so they take the element's colour
    // through this alarm, one frame later.
    w.each("smashcrystalobj", [](Object& o) { o.alarm[smashcrystalobj::tint] = 1; });
    w.each("spiritobjsmash", [](Object& o) { o.alarm[spiritobjsmash::tint] = 1; });
    select();
  }
  remove_crystal_subview(w);
}

// Acts on the press, unlike the other three tabs. With no tower chosen it returns before touching
// the crystal flag or the view.
void towercrystalbtnobj::on_press() {
  World& w = world();
  Unsaved& u = game_state(w).unsaved;
  request_farm_refresh(w, farmcontrol::material_texts);
  if (u.towertype == 0) return;
  select();
  // Clears the old slots before the alarm makes new ones, so pressing the tab again does not stack
  // a second set.
  remove_crystal_subview(w);
  u.crytalbtnon = 1;
  alarm[lay_out] = 1;
}

// Slot numbers run from 1 for slot_x and slot_y, while the name table starts at 0. The picture is
// made last, after all the slots.
void towercrystalbtnobj::on_alarm(int index) {
  if (index != lay_out) return;
  World& w = world();
  for (int k = 1; k <= kCrystalKinds; ++k) {
    w.make_by_name(crystals::kSlotKinds[static_cast<std::size_t>(k - 1)], crystals::slot_x(k), crystals::slot_y(k));
  }
  w.make_by_name(kCrystalPicture, 0, 0);
}

// --- the material icons ----------------------------------------------------------------------

Colour ore_tint(int code) {
  // Codes run ten to an element: 1..30 are fire, ice and earth, 31..50 dark and gold, 51..60
  // legend. Code 0 falls in the first range and stays white.
  const int c = tower_code_or_none(code);
  return c <= 30 ? colours::white : c <= 50 ? colours::yellow : colours::green;
}

// Splits the codes at the same points as ore_tint, but the first group is red, and so is code 0.
Colour clover_tint(int code) {
  const int c = tower_code_or_none(code);
  return c <= 30 ? colours::red : c <= 50 ? colours::yellow : colours::green;
}

Colour smash_tint(int code) {
  // The element colours, but white for dark.
  constexpr std::array<Colour, kElementCount> kSmashTints{colours::red,   colours::cyan,   colours::orange,
                                                          colours::white, colours::yellow, colours::green};
  // Code 0 must be caught before the lookup, since it has no element to index with. Code 35 is
  // element 4 and gives white.
  const int c = tower_code_or_none(code);
  return c == 0 ? colours::white : kSmashTints[static_cast<std::size_t>(tower_element(c) - 1)];
}

namespace {

// Sets bit n for option n, so tabs({1, 3}) is 2 + 8 = 10. MaterialIcon::on_step shifts the mask
// back to test the current option.
constexpr unsigned tabs(std::initializer_list<int> options) {
  unsigned bits = 0;
  for (int o : options) bits |= 1u << o;
  return bits;
}

// The icons share two pictures: the element item (a frame per rank) and the boss soul (a frame
// per soul).
constexpr const char* kItemPicture = "towersmicon";

}  // namespace

// The boss soul is shown with the evolve tab's other two icons.
const IconRow kOreIcon{.kind = "oreobj", .picture = "oreobj", .tabs = tabs({1, 3}), .tint = ore_tint};
// Held still because its frame stands for the item's rank, which the evolve tab's alarm sets; a
// running animation would move it off that rank.
const IconRow kSpiritIcon{.kind = "spiritobj", .picture = kItemPicture, .tabs = tabs({2}), .still = true};
const IconRow kSoulIcon{.kind = "soulobj", .picture = "soulobj", .tabs = tabs({2}), .still = true};
// Not still, and recoloured each step through clover_tint, so it follows a change of the chosen
// tower without an alarm.
const IconRow kCloverIcon{.kind = "clovertowershowobj", .picture = "clovertowershowobj", .tabs = tabs({2}),
                          .tint = clover_tint};
// Still as well, though its frame does change: the object's own `change` alarm picks it.
const IconRow kSpiritSmashIcon{.kind = "spiritobjsmash", .picture = kItemPicture, .tabs = tabs({3}), .still = true};
const IconRow kSmashCrystalIcon{.kind = "smashcrystalobj", .picture = "smashcrystalobj", .tabs = tabs({3})};

MaterialIcon::MaterialIcon(World& w, const IconRow& row) : Object(w, row.kind), row_(row) {
  set_picture(row.picture);
  depth = farm_layout::kIconDepth;
}

// Hidden until the first step has compared the current option with the row's tabs.
void MaterialIcon::on_create() {
  if (row_.still) image_speed = 0;
  visible = false;
}

// Works out visibility afresh each step, so no tab has to show or hide an icon. With option 3, the
// ore's mask 10 shifted right by 3 leaves 1 and it shows; the spirit's mask 4 leaves 0 and it
// hides.
void MaterialIcon::on_step() {
  const Unsaved& u = game_state(world()).unsaved;
  // The option is stored as a plain number, so it must prove a whole value in 0..4 before it
  // serves as a shift count; otherwise the icon hides.
  if (const std::optional<int> option = whole_in(u.currenttoweroption, 0, 4)) {
    visible = (row_.tabs >> *option & 1u) != 0;
  } else {
    visible = false;
  }
  // Rows without a tint function are skipped, which preserves the colour their alarms have set.
  if (row_.tint != nullptr) image_blend = row_.tint(tower_code_or_none(u.towertype));
}

// The base call comes first, since it stops the animation and hides the icon; the alarm then
// starts the cycle of frames.
void spiritobjsmash::on_create() {
  MaterialIcon::on_create();
  image_index = 0;
  alarm[change] = kChangeFrames;
}

// `change` sets itself again each time, so the picture keeps moving to a random rank for as long
// as the object exists, even while hidden. irandom includes its upper bound, hence kItemRanks - 1
// for frames that start at 0.
void spiritobjsmash::on_alarm(int index) {
  World& w = world();
  if (index == change) {
    alarm[change] = kChangeFrames;
    image_index = w.random().irandom(kItemRanks - 1);
  }
  if (index == tint) image_blend = smash_tint(selected_kind(w));
}

// The colour is read when the alarm runs, not when the tab sets it, so it follows the tower chosen
// at that moment.
void smashcrystalobj::on_alarm(int index) {
  if (index == tint) image_blend = smash_tint(selected_kind(world()));
}

}  // namespace fg
