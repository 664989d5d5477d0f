// The farm controller: set-up, refresh requests and the farm's drawing.
#include "farm/farmcontrol.hpp"

#include <cstddef>
#include <string>

#include "crystals/crystal_texts.hpp"
#include "essences/essence_texts.hpp"
#include "farm/farm_layout.hpp"
#include "farm/farminfoobj.hpp"
#include "farm/material_texts.hpp"
#include "farm/tower_names.hpp"
#include "frame/checked_values.hpp"
#include "frame/fades.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/loaders.hpp"
#include "frame/messages.hpp"
#include "frame/object_finger.hpp"
#include "platform/numbers.hpp"
#include "platform/world.hpp"

namespace fg {

const FarmHintRow* farm_hint(double newtutorial, std::string_view room) {
  for (const FarmHintRow& row : kFarmHints) {
    if (row.step == newtutorial && (row.room.empty() || row.room == room)) return &row;
  }
  return nullptr;
}

farmcontrol::farmcontrol(World& w) : Object(w, "farmcontrol") { depth = farm_layout::kTextDepth; }

void set_up_farm_state(World& world, GameState& state) {
  Unsaved& u = state.unsaved;
  // Every entry starts with every panel closed and every panel text empty.
  u.menuopen = 0;
  u.towertype = 0;
  u.currenttoweroption = 0;
  u.crytalbtnon = 0;
  u.crystaltype = 0;
  u.elementselect = 1;
  u.running = 0;
  u.finfotext.clear();
  for (std::string* text : {&u.towername, &u.towerinfo, &u.crystalname, &u.crystalinfo, &u.crystaldetail,
                            &u.crystalneed, &u.crystalown, &u.essname, &u.essdescription,
                            &u.essitemupgradecost, &u.upgradematerial, &u.useupgradematerial,
                            &u.ownupgradematerial, &u.costupgradematerial}) {
    text->clear();
  }
  // The defaults of the 210 keys, then the store over them.
  load(loaders::kFarmcontrol, world.store(), state, world.clock().now());
}

void farmcontrol::on_create() {
  World& w = world();
  GameState& s = game_state(w);
  // One fade-in: in the grid room the grid controller may have made it already.
  if (!w.exists("darkoffobj")) w.create<darkoffobj>(kFadeX, kFadeY);
  w.create<farminfoobj>(0, 0);
  set_up_farm_state(w, s);
  // The hint goes after the set-up, which empties the message line.
  if (const FarmHintRow* hint = farm_hint(s.newtutorial, w.room_name())) {
    switch (hint->anchor) {
      case HintAnchor::room: move_pointer(w, hint->x, hint->y); break;
      case HintAnchor::view: move_pointer_in_view(w, hint->x, hint->y); break;
      case HintAnchor::grid: move_pointer(w, hint->x, hint->y).keep_above(grid_layout::kGridRoomBarTop); break;
    }
    show_finfo(w, std::string(hint->message));
  }
  alarm[tower_texts] = 1;
}

void farmcontrol::on_step() {
  // The boxes are the frame's own; here the text that goes with them is drawn over the panels.
  world().each("ftextbox", [](Object& o) { o.depth = farm_layout::kMessageBoxDepth; });
}

void request_farm_refresh(World& world, farmcontrol::Alarm timer) {
  world.each("farmcontrol", [timer](Object& o) { o.alarm[timer] = 1; });
}

void rebuild_tower_texts(GameState& state) {
  Unsaved& u = state.unsaved;
  const int code = tower_code_or_none(u.towertype);
  u.towername = towers::tower_title(state, code);
  u.towerinfo = towers::tower_description(state, code);
}

void farmcontrol::on_alarm(int index) {
  GameState& s = game_state(world());
  switch (index) {
    case tower_texts:
      // The crystal half first, then the tower half.
      rebuild_crystal_texts(s);
      rebuild_tower_texts(s);
      break;
    case essence_texts: essences::rebuild_texts(s); break;
    case material_texts: rebuild_upgrade_material_texts(world(), s); break;
    case smash_preview: rebuild_smash_preview(s); break;
    default: break;
  }
}

namespace {

TextStyle style_of(World& w, std::string_view font, Colour colour, HAlign align) {
  TextStyle st;
  st.font = w.catalog().font(font);
  st.colour = colour;
  st.halign = align;
  return st;
}

// The count grid of the essence and crystal stocks: kind k in column (k - 1) mod 5, row
// (k - 1) div 5.
constexpr std::array<double, 5> kCountX{366, 447, 528, 608, 687};
constexpr std::array<double, 3> kCountY{268, 344, 419};
// The spare counts under the tower buttons.
constexpr std::array<double, kTowerTiers> kSpareX{60, 134, 209, 283, 357, 431, 505, 580, 654, 728};
constexpr double kSpareY = 130;

template <class Count>
void draw_count_grid(Canvas& canvas, double top, const TextStyle& st, Count count) {
  for (int k = 1; k <= 15; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    canvas.text(kCountX[i % 5], top + kCountY[i / 5], "x" + num_text(count(k)), st);
  }
}

constexpr const char* kUpgradeHeading = "Upgrade Materials                            Use               Own";
constexpr const char* kSmashHeading = "Possible Materials                          Gain             Rate";

}  // namespace

void farmcontrol::on_draw(Canvas& canvas) {
  World& w = world();
  GameState& s = game_state(w);
  Unsaved& u = s.unsaved;
  const double top = w.view().top;
  using namespace farm_layout;
  const TextStyle large = style_of(w, kLargeFont, colours::black, HAlign::left);
  const TextStyle medium = style_of(w, kMediumFont, colours::black, HAlign::left);
  const TextStyle small = style_of(w, kSmallFont, colours::black, HAlign::left);
  TextStyle large_c = large;
  large_c.halign = HAlign::center;
  TextStyle small_c = small;
  small_c.halign = HAlign::center;
  TextStyle white_c = large_c;
  white_c.colour = colours::white;

  // 1. The message line.
  draw_channel_text(w, canvas, kChannelX, top + kFinfoOffset, u.finfotext, colours::white);

  // 2. The Essence Vault.
  if (w.exists("essbgobj")) {
    canvas.text(40, top + 180, u.essname, large);
    canvas.text(672, top + 98, "Upgrade Cost#" + num_text(300 * s.essvaultlv) + " White-Clover", large_c);
    canvas.text(52, top + 105, "Essence Vault Level " + num_text(s.essvaultlv), medium);
    canvas.text(60, top + 233, u.essdescription, small);
    canvas.text(155, top + 363, u.essitemupgradecost, small_c);
    draw_count_grid(canvas, top, large_c, [&](int k) { return s.esslist(k); });
  }

  // 3. The tower panel's material table, by its option tab.
  const double option = u.currenttoweroption;
  if (option == 0) {
    u.upgradematerial.clear();
    u.useupgradematerial.clear();
    u.ownupgradematerial.clear();
    u.costupgradematerial.clear();
  } else if (option == 1 || option == 2 || option == 3) {
    canvas.text(315, top + 232, option == 3 ? kSmashHeading : kUpgradeHeading, large);
    canvas.text(350, top + 265, u.upgradematerial, large);
    canvas.text(623, top + 265, u.useupgradematerial, large_c);
    canvas.text(722, top + 265, u.ownupgradematerial, large_c);
    canvas.text(535, top + 364, "Cost $: " + u.costupgradematerial, large_c);
  }

  // 4. The Fusion Facility.
  if (w.exists("crystalbackobj")) {
    canvas.text(40, top + 180, u.crystalname, large);
    canvas.text(670, top + 98, "Upgrade Cost#" + num_text(2000 * s.crystaltownlv) + "G", large_c);
    canvas.text(50, top + 105, "Fusion Facility Level " + num_text(s.crystaltownlv), medium);
    canvas.text(303, top + 167, u.crystaldetail, small);
    if (u.crystaltype != 0) canvas.text(40, top + 230, "Fusion Materials       Use      Own", small);
    canvas.text(60, top + 270, u.crystalinfo, small);
    canvas.text(203, top + 270, u.crystalneed, small_c);
    canvas.text(260, top + 270, u.crystalown, small_c);
  }

  // 5. The tower info, beside the big tower picture.
  if (w.exists("towertypeobj")) {
    canvas.text(40, top + 170, u.towername, large);
    canvas.text(40, top + 239, u.towerinfo, small);
  }

  // 6. The crystal stocks, at the crystal slots.
  if (w.exists("crystal1obj")) draw_count_grid(canvas, top, white_c, [&](int k) { return s.crystal(k); });

  // 7. The spare copies of the chosen element, under the tower buttons.
  if (w.exists("towerinfobj")) {
    if (const std::optional<int> e = whole_in(u.elementselect, 1, kElementCount)) {
      for (int t = 1; t <= kTowerTiers; ++t) {
        canvas.text(kSpareX[static_cast<std::size_t>(t - 1)], top + kSpareY,
                    "x" + num_text(s.tower(tower_code(*e, t)).p), white_c);
      }
    }
  }
}

}  // namespace fg
