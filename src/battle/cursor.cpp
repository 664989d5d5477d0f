// The battle HUD's pass: fourteen blocks in their order, each with its condition.
#include "battle/cursor.hpp"

#include <array>
#include <string>
#include <vector>

#include "battle/cannon_upgrade.hpp"
#include "frame/modal_guard.hpp"
#include "sheep/panel_texts.hpp"
#include "frame/checked_values.hpp"
#include "frame/depths.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/loaders.hpp"
#include "frame/messages.hpp"
#include "platform/canvas.hpp"
#include "platform/numbers.hpp"
#include "platform/world.hpp"
#include "sheep/sheepbase.hpp"
#include "sheep/spell_panel.hpp"

namespace fg {

namespace {

// Texts are left-aligned at their point in the small base font unless said otherwise.
void write(World& w, Canvas& canvas, double x, double y, std::string_view text,
           Colour colour = colours::black, std::string_view font = "font", HAlign align = HAlign::left,
           double xscale = 1) {
  TextStyle style;
  style.font = w.catalog().font(font);
  style.colour = colour;
  style.halign = align;
  style.xscale = xscale;
  canvas.text(x, y, text, style);
}
void write_centred(World& w, Canvas& canvas, double y, std::string_view text, Colour colour,
                   std::string_view font = "font") {
  write(w, canvas, kChannelX, y, text, colour, font, HAlign::center);
}

// --- 1: the spell prices, one over each spell of the spell bar, in element order ---------------

constexpr std::array<double, kElementCount> kSpellPriceX{-17, 48, 110, 174, 238, 302};
constexpr double kSpellPriceAbove = 14;

void spell_prices(World& w, Canvas& canvas) {
  // The row follows the spell bar, which carries `spellpriceobj`.
  const Object* anchor = w.first("spellpriceobj");
  if (anchor == nullptr) return;
  const GameState& s = game_state(w);
  for (int e = 1; e <= kElementCount; ++e) {
    write(w, canvas, anchor->x + kSpellPriceX[static_cast<std::size_t>(e - 1)],
          anchor->y - kSpellPriceAbove, num_text(s.spellcost(e)));
  }
}

// --- 2, 5, 6, 7: the texts of the sheep info, spell and CLOVER panels, in black -------------------------

constexpr double kCloverJellyX = 637, kCloverJellyY = 395;

void write_panel_texts(World& w, Canvas& canvas, const std::vector<PanelText>& texts) {
  for (const PanelText& t : texts) {
    write(w, canvas, t.x, t.y, t.text, colours::black, t.font == PanelFont::base ? "font" : "font2");
  }
}

void clover_jelly(World& w, Canvas& canvas) {
  write(w, canvas, kCloverJellyX, kCloverJellyY, num_text(game_state(w).jelly));
}

void sheep_info_panel(World& w, Canvas& canvas) {
  const GameState& s = game_state(w);
  const int base = code_or_none(s.unsaved.selectedbase, kSheepBases);
  if (base == 0) return;
  const auto* b = w.first_as<sheepbase>(loaders::kSheepBaseKinds[static_cast<std::size_t>(base - 1)]);
  if (b == nullptr) return;
  write_panel_texts(w, canvas,
                    sheep_info_texts(s.sheep(base), {b->etype, b->dmg, b->ability, b->talent_txt}));
}

void spell_panel(World& w, Canvas& canvas) {
  write_panel_texts(w, canvas, spell_panel_texts(game_state(w), shown_spell_entry(w)));
}

void clover_panel(World& w, Canvas& canvas) {
  std::vector<PanelText> texts =
      clover_panel_texts(game_state(w), shown_clover_selector(w), jelly_switch_on(w));
  // Its JELLY count is the pass's second block, drawn before the wallet line.
  std::erase_if(texts, [](const PanelText& t) { return t.x == kCloverJellyX && t.y == kCloverJellyY; });
  write_panel_texts(w, canvas, texts);
}

// --- 3: the wallet line, between rounds -----------------------------------------------------------

// The gold figure stands between its coin and the SPELL button, where five digits of the small
// font fit (a digit is 8 units wide, no character of a figure is wider); a longer figure is
// drawn narrower, to end where the button's ring begins while its panel is open.
constexpr double kFigureAdvance = 8;
constexpr double kWalletGoldEnd = kSpellButtonX - 32;

double narrowed_to(std::string_view figure, double room) {
  const double wide = kFigureAdvance * static_cast<double>(figure.size());
  return wide > room ? room / wide : 1;
}

void wallet(World& w, Canvas& canvas) {
  const GameState& s = game_state(w);
  const double y = w.view().top + kWalletBelowViewTop;
  write(w, canvas, kWalletGateX, y,
        num_text(s.mainlife) + "/" + num_text(max_mainlife_for(s.mainlifeupgrade)));
  const std::string gold = num_text(s.gold);
  write(w, canvas, kWalletGoldX, y, gold, colours::black, "font", HAlign::left,
        narrowed_to(gold, kWalletGoldEnd - kWalletGoldX));
  write(w, canvas, kWalletLeafX, y, num_text(s.upgradestone));
  // The CLOVER panel writes its own clover count near there.
  if (!w.exists("firebtn1")) write(w, canvas, kWalletCloverX, y, num_text(s.whiteclover));
}

// --- 4: the shop's chest counts, beside the chest buttons -----------------------------------------

void chest_counts(World& w, Canvas& canvas) {
  const GameState& s = game_state(w);
  write(w, canvas, 178, 270, num_text(s.goldchest));
  write(w, canvas, 178, 322, num_text(s.silverchest));
  write(w, canvas, 178, 375, num_text(s.bronzechest));
}

// --- 8: the cannon upgrade panel ------------------------------------------------------------------

constexpr double kNextValueGap = 60;  // the value after one more level, right of the value now

void cannon_panel(World& w, Canvas& canvas) {
  const GameState& s = game_state(w);
  const CannonStat* stat = selected_cannon_stat(w);
  if (stat == nullptr) {
    write(w, canvas, 267, 401, "UPGRADE MAIN CANNON HERE!");
    return;
  }
  const double value = s.*stat->value;
  const auto* button = w.first_as<upgradebtn>("upgradebtn");
  const double price = button != nullptr ? button->need(*stat) : stat_price(*stat, value);
  write(w, canvas, stat->now_x, 400, stat->shown(value));
  write(w, canvas, stat->now_x + kNextValueGap, 400, stat->shown(value + stat->step));
  write(w, canvas, 567, 400, num_text(price));
  write(w, canvas, 637, 395, num_text(s.jelly));
  write(w, canvas, 263, 395, std::string(stat->label) + num_text(stat_level(*stat, value)));
}

// --- 9: progress and result of a cannon upgrade or an element build -------------------------------

constexpr double kProgressY = 190, kDetailY = 240;

void upgrade_display(World& w, Canvas& canvas) {
  const GameState& s = game_state(w);
  const CannonStat* stat = cannon_panel_open(w) ? selected_cannon_stat(w) : nullptr;
  const int element = cannon_panel_open(w) ? 0 : shown_clover_selector(w);
  if (s.unsaved.upgrading2 != 0) {
    write_centred(w, canvas, kProgressY, "UPGRADING...", colours::white);
    if (stat != nullptr) {
      const double chance = upgrade_chance(stat_level(*stat, s.*stat->value));
      write_centred(w, canvas, kDetailY, "SUCCESS RATE: " + num_text(chance) + "%", colours::white);
    } else if (element != 0) {
      const std::string chance =
          jelly_switch_on(w) ? "100" : num_text(60 - 10 * s.element_level(element));
      write_centred(w, canvas, kDetailY, "Success Rate: " + chance + "%", colours::white);
    }
    return;
  }
  const bool success = s.unsaved.upgradesuccess == 1;
  const Colour colour = success ? colours::yellow : colours::red;
  write_centred(w, canvas, kProgressY, success ? "SUCCESS!" : "FAIL", colour);
  if (stat != nullptr) {
    write_centred(w, canvas, kDetailY,
                  std::string(stat->result) + num_text(stat_level(*stat, s.*stat->value)), colour);
  } else if (element != 0) {
    write_centred(w, canvas, kDetailY,
                  std::string(kElementTexts[static_cast<std::size_t>(element - 1)].result_heading) +
                      num_text(s.element_level(element)),
                  colour);
  }
}

// --- 10: progress and loot of a chest opening -----------------------------------------------------

struct ChestButton {
  std::string_view button;  // shown while its chest opens
  std::string_view name;
};
constexpr std::array<ChestButton, 3> kChestButtons{{
    {"bronzechestbtn1", "BRONZE CHEST."},
    {"silverchestbtn1", "SILVER CHEST."},
    {"goldchestbtn1", "GOLD CHEST."},
}};

void opening_display(World& w, Canvas& canvas) {
  const GameState& s = game_state(w);
  if (s.unsaved.upgrading2 != 0) {
    write_centred(w, canvas, kProgressY, "OPENING...", colours::white);
    for (const ChestButton& chest : kChestButtons) {
      if (shown(w, chest.button)) write_centred(w, canvas, kDetailY, chest.name, colours::white);
    }
    return;
  }
  write_centred(w, canvas, kProgressY, "OBTAIN", colours::white);
  write_centred(w, canvas, kDetailY, s.unsaved.infotext, colours::white, "font2");
}

// --- 11 to 14: the message channels and the jelly warning -----------------------------------------

void message_box_text(World& w, Canvas& canvas) {
  // The messages' boxes lie under an open dialog, over which only its question is written; and
  // the two channels' boxes stand at one place, so a newer essence message covers this one.
  if (dialog_open(w) || covered_by_newer_message(w, Channel::ginfo)) return;
  const std::string& text = game_state(w).unsaved.ginfotext;
  const double y = w.view().top + kGinfoOffset;
  // Once for a short box and once more for a long one, at the same place.
  if (w.exists("textbox1")) draw_channel_text(w, canvas, kChannelX, y, text, colours::white);
  if (w.exists("textbox2")) draw_channel_text(w, canvas, kChannelX, y, text, colours::white);
}

void jelly_warning_text(World& w, Canvas& canvas) {
  const CannonStat* stat = selected_cannon_stat(w);
  if (stat == nullptr) return;
  if (const JellyWarning* warning = jelly_warning(*stat, game_state(w).*stat->value)) {
    write(w, canvas, kJellyWarningX + 12, kJellyWarningY + 10, warning->text, colours::white, "font2");
  }
}

void dialog_question(World& w, Canvas& canvas) {
  // Dark on the dialog's light panel.
  draw_channel_text(w, canvas, kChannelX, w.view().top + kDinfoOffset,
                    game_state(w).unsaved.dinfotext, colours::black);
}

void finfo_text(World& w, Canvas& canvas) {
  if (dialog_open(w) || covered_by_newer_message(w, Channel::finfo)) return;
  draw_channel_text(w, canvas, kChannelX, w.view().top + kFinfoOffset,
                    game_state(w).unsaved.finfotext, colours::white);
}

// One block of the pass: drawn while its condition holds, over the blocks before it.
struct HudBlock {
  std::string_view what;
  bool (*when)(const World&);
  void (*draw)(World&, Canvas&);
};

bool any_textbox(const World& w) { return w.exists("textbox1") || w.exists("textbox2"); }

// clang-format off
constexpr std::array<HudBlock, 14> kBlocks{{
    {"spell prices", [](const World&) { return true; }, spell_prices},
    {"JELLY count of the CLOVER panel", [](const World& w) { return w.exists("firebtn1"); }, clover_jelly},
    {"wallet line", [](const World& w) { return !w.exists("enemycreator1"); }, wallet},
    {"chest counts", [](const World& w) { return w.exists("ingameshop1"); }, chest_counts},
    {"sheep info panel texts", [](const World& w) { return w.exists("upgradesheepbtn"); }, sheep_info_panel},
    {"spell panel texts", [](const World& w) { return w.exists("firespellbtn"); }, spell_panel},
    {"CLOVER panel texts", [](const World& w) { return w.exists("firebtn1"); }, clover_panel},
    {"cannon upgrade panel texts", cannon_panel_open, cannon_panel},
    {"upgrade display", [](const World& w) { return w.exists("upgradebar1"); }, upgrade_display},
    {"opening display", [](const World& w) { return w.exists("upgradebar2"); }, opening_display},
    {"message box text", any_textbox, message_box_text},
    {"jelly warning", [](const World& w) { return w.exists("jellytxtbg1") && cannon_panel_open(w); },
     jelly_warning_text},
    {"dialog question", dialog_open, dialog_question},
    {"finfotext", [](const World& w) { return w.exists("ftextbox"); }, finfo_text},
}};
// clang-format on

}  // namespace

cursor::cursor(World& w) : Object(w, "cursor") {
  // Over the dialogs, whose questions it writes; under the fades.
  depth = depths::kDialogText;
}

void cursor::on_draw(Canvas& canvas) {
  for (const HudBlock& block : kBlocks) {
    if (block.when(world())) block.draw(world(), canvas);
  }
}

}  // namespace fg
