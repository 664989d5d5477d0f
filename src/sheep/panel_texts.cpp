// The panel texts as data, and their composition from the state.
#include "sheep/panel_texts.hpp"

#include <algorithm>
#include <cstddef>

#include "frame/checked_values.hpp"
#include "platform/numbers.hpp"
#include "platform/world.hpp"

namespace fg {

// clang-format off
const std::array<SpellTexts, kElementCount> kSpellTexts{{
    {.name = "Duo FlameBurst", .spaces_after_name = 5, .spaces_before_price = 9,
     .opening = "Creates 2 Fire Ball, dealing ",
     .first_base = 0, .per_cost_times = 6, .per_cost_over = 1000, .first_decimals = 1,
     .middle = "% Base Damage Per Second.#Every $100 increase in cost will improve damage by 0.6%.#Every Level Reduce FireBall Speed by 1, Current Speed: ",
     .last_base = 10, .last_per_level = -1, .closing = ""},
    {.name = "Chilling Mist", .spaces_after_name = 13, .spaces_before_price = 9,
     .opening = "Creates chilling mist in an area, slowing enemy by ",
     .first_base = 35, .per_cost_times = 1, .per_cost_over = 20, .first_decimals = 0,
     .middle = "%.#Every $100 increase in cost will improve slow by 5%.#Every Level Increase Duration by 3 sec, Current Duration: ",
     .last_base = 1, .last_per_level = 3, .closing = "sec"},
    {.name = "EarthQuake", .spaces_after_name = 14, .spaces_before_price = 9,
     .opening = "Causes Earthquake in an area, stunning enemy for ",
     .first_base = 2, .per_cost_times = 1, .per_cost_over = 100, .first_decimals = 0,
     .middle = " sec.#Every $100 increase in cost will improve duration by 1sec.#Every Level Increase Area by 1, Current AOE: ",
     .last_base = 2, .last_per_level = 1, .closing = ""},
    {.name = "Poison Pool", .spaces_after_name = 13, .spaces_before_price = 9,
     .opening = "Form Poison Pool in an area, dealing ",
     .first_base = 0, .per_cost_times = 3, .per_cost_over = 1000, .first_decimals = 1,
     .middle = "% Damage Per Sec.#Every $100 increase in cost will improve damage by 0.3%.#Every Level Increase Duration by 3 sec, Current Duration: ",
     .last_base = 1, .last_per_level = 3, .closing = "sec"},
    {.name = "God Bless", .spaces_after_name = 16, .spaces_before_price = 10,
     .opening = "Creates blessing in an area, granting extra ",
     .first_base = 20, .per_cost_times = 1, .per_cost_over = 25, .first_decimals = 0,
     .middle = "% loot drop rate.#Every $100 increase in cost will improve drop rate by 4%.#Every Level Increase Duration by 3 sec, Current Duration: ",
     .last_base = 1, .last_per_level = 3, .closing = "sec"},
    {.name = "Apocalypse", .spaces_after_name = 15, .spaces_before_price = 10,
     .opening = "Summon Legendary Meteor, dealing ",
     .first_base = 200, .per_cost_times = 1, .per_cost_over = 1, .first_decimals = 0,
     .middle = "% Damage Per Hit.#Every $100 increase in cost will improve damage by 100%.#Every Level Increase Duration by 3 sec, Current Duration: ",
     .last_base = 1, .last_per_level = 3, .closing = "sec"},
}};

// The left text shows the current level, the right one the next; level 0 has placeholders.
const std::array<ElementTexts, kElementCount> kElementTexts{{
    {.clover_heading = "Fire Sheep Level ",
     .result_heading = "Fire Sheep Level ",
     .description = "Bullets gain Fire element #when shooting near sheep, #cause ground to burn on hit.",
     .levels = {
         "Burn Damage: - #Duration: -#Area of Effect: -##Sheep Damage/Rate/Speed/Cri:-",
         "Burn Damage: 8% Base Damage#Duration: 2 sec#Area of Effect: 1m##Sheep Damage/Rate/Speed/Cri:#10% of your cannon stats",
         "Burn Damage: 15% Base Damage#Duration: 2 sec#Area of Effect: 1m##Sheep Damage/Rate/Speed/Cri:#10% of your cannon stats",
         "Burn Damage: 15% Base Damage#Duration: 3 sec#Area of Effect: 1m##Sheep Damage/Rate/Speed/Cri:#10% of your cannon stats",
         "Burn Damage: 23% Base Damage#Duration: 3 sec#Area of Effect: 2m##Sheep Damage/Rate/Speed/Cri:#10% of your cannon stats",
         "Burn Damage: 30% Base Damage#Duration: 4 sec#Area of Effect: 3m#Special Ability:5%Rapid Fire#Sheep Damage/Rate/Speed/Cri:#10% of your cannon stats",
     },
     .last = "Max Level Attained.##Rapid Fire Details:#5% Chance to fire multiple#bullets when hit with fire element.",
     .clover = &GameState::firestone},
    {.clover_heading = "Ice Sheep Level ",
     .result_heading = "Ice Sheep  Level ",
     .description = "Bullets gain Ice element #when shooting near sheep, #cause slow effect on hit.",
     .levels = {
         "Cold Effect: - #Duration: -#Freeze Chance: -##Sheep Cold Attack:-",
         "Cold Effect: 30% Speed Reduce#Duration: 1 sec#Freeze Chance: 1%##Sheep Cold Attack:#10% speed reduction.",
         "Cold Effect: 40% Speed Reduce#Duration: 1.5 sec#Freeze Chance: 2%##Sheep Cold Attack:#10% speed reduction.",
         "Cold Effect: 50% Speed Reduce#Duration: 2 sec#Freeze Chance: 3%##Sheep Cold Attack:#10% speed reduction.",
         "Cold Effect: 60% Speed Reduce#Duration: 2.5 sec#Freeze Chance: 4%##Sheep Cold Attack:#10% speed reduction.",
         "Cold Effect: 70% Speed Reduce#Duration: 3 sec#Freeze Chance: 5%#Special Ability: 5% Blizzard#Sheep Cold Attack:#10% speed reduction.",
     },
     .last = "Max Level Attained.##Blizzard Details:#5% Chance to create#ice storm that slow all#motion by 80% for 4 sec.",
     .clover = &GameState::firestone},
    {.clover_heading = "Earth Sheep Level ",
     .result_heading = "Earth Sheep Level ",
     .description = "Bullets gain Earth element #when shooting near sheep, #cause splash damage on hit.",
     .levels = {
         "Splash Damage: - #Splash Area: -#Stun Chance: -##Sheep Splash Attack:-",
         "Splash Damage: 10% Damage #Splash Area: 1m#Area Stun Chance: 1%##Sheep Splash Attack:#2% Base Damage, 1m area.",
         "Splash Damage: 20% Damage #Splash Area: 1.1m#Area Stun Chance: 2%##Sheep Splash Attack:#2% Base Damage, 1m area.",
         "Splash Damage: 30% Damage #Splash Area: 1.2m#Area Stun Chance: 3%##Sheep Splash Attack:#2% Base Damage, 1m area.",
         "Splash Damage: 40% Damage #Splash Area: 1.3m#Area Stun Chance: 4%##Sheep Splash Attack:#2% Base Damage, 1m area.",
         "Splash Damage: 50% Damage #Splash Area: 1.4m#Area Stun Chance: 5%#Special Ability: 5% Stomp#Sheep Splash Attack:#2% Base Damage, 1m area.",
     },
     .last = "Max Level Attained.##Stomp Details:#5% Chance to stomp the#ground that cause 100%#base damage and 3sec stun.",
     .clover = &GameState::firestone},
    {.clover_heading = "Dark Sheep Level ",
     .result_heading = "Dark Sheep Level ",
     .description = "Bullets gain Dark element #when shooting near sheep, #cause poison damage on hit.",
     .levels = {
         "Poison Damage: - #Duration: -#Amplified Damage: -##Sheep Poison Attack:-",
         "Poison Damage: 3% #Duration: 1 sec#Amplified Damage: 10%##Sheep Dark Attack:#1% Poison Damage, last 1 sec",
         "Poison Damage: 6% #Duration: 2 sec#Amplified Damage: 20%##Sheep Dark Attack:#1% Poison Damage, last 2 sec",
         "Poison Damage: 9% #Duration: 3 sec#Amplified Damage: 30%##Sheep Dark Attack:#1% Poison Damage, last 3 sec",
         "Poison Damage: 12% #Duration: 4 sec#Amplified Damage: 40%##Sheep Dark Attack:#1% Poison Damage, last 4 sec",
         "Poison Damage: 15% #Duration: 5 sec#Amplified Damage: 50%#Special Ability: 5% Dark Storm#Sheep Dark Attack:#1% Poison Damage, last 5 sec",
     },
     .last = "Max Level Attained.##Dark Storm Details:#5% Chance to create#dark storm that cause 15%#poison damage for 4sec.",
     .clover = &GameState::yellowstone},
    {.clover_heading = "Gold Sheep Level ",
     .result_heading = "Gold Sheep Level ",
     .description = "Bullets gain Gold element #when shooting near sheep, #gain extra gold and luck.",
     .levels = {
         "Extra Gold loot: - #Gain Gold on hit: -#Chest Drop Rate: -##Sheep Gold Attack:-",
         "Extra Gold loot: 10% #Gain Gold on hit: 1 gold#Chest Drop Rate: +40%##Sheep Gold Attack:#10% chance to get 1gold",
         "Extra Gold loot: 20% #Gain Gold on hit: 2 gold#Chest Drop Rate: +80%##Sheep Gold Attack:#10% chance to get 1gold",
         "Extra Gold loot: 30% #Gain Gold on hit: 3 gold#Chest Drop Rate: +120%##Sheep Gold Attack:#10% chance to get 1gold",
         "Extra Gold loot: 40% #Gain Gold on hit: 4 gold#Chest Drop Rate: +160%##Sheep Gold Attack:#10% chance to get 1gold",
         "Extra Gold loot: 50% #Gain Gold on hit: 5 gold#Chest Drop Rate: +200%#Special Ability: Windfall#Sheep Gold Attack:#10% chance to get 1gold",
     },
     .last = "Max Level Attained.##Windfall Details:#5% Chance to convert#normal chest drop into#RARE chest!",
     .clover = &GameState::yellowstone},
    {.clover_heading = "Legend Sheep Level ",
     .result_heading = "Legend Sheep Level ",
     .description = "Bullets gain Legend element #and Mysterious God Strikes.#Only 1 is allowed in the field.",
     .levels = {
         "Mix Elements: - #Death Shot: -#Unkown: -##Sheep Legend Attack:-",
         "Mix Elements: 1 element #Death Shot: 1%#Unkown: Unlock at Level 3##Sheep Legend Attack:#Unlock at Max Level.",
         "Mix Elements: 2 elements #Death Shot: 2%#Unkown: Unlock at Level 3##Sheep Legend Attack:#Unlock at Max Level.",
         "Mix Elements: 3 elements #Death Shot: 3%#God Strike: 10% -> 3X Critical##Sheep Legend Attack:#Unlock at Max Level.",
         "Mix Elements: 4 elements #Death Shot: 4%#Godlike Strike: 20% -> 4X Critical##Sheep Legend Attack:#Unlock at Max Level.",
         "Mix Elements: 5 elements #Death Shot: 5%#ByoGod Strike: 30% -> 5X Critical#Ultimate: Flying Sheep#Sheep Legend Attack:#50% Damage, 2x fire rate/spd",
     },
     .last = "Max Level Attained.##Flying Sheep Details:#5% Chance to summon the#Legendary Flying Sheep#for 10 seconds!",
     .clover = &GameState::greenstone},
}};

// Shown by clover_panel_texts while no element is selected. The last two entries stand in the
// columns at x 253 and 530 that otherwise hold the texts of this level and the next, so the two
// sets must not be written together.
const std::array<PanelText, 4> kCloverHelpTexts{{
    {.x = 17, .y = 250, .text = "Build Runeflock Here!#Unlock & upgrade spell too!"},
    {.x = 17, .y = 295, .text = "Click at sheep base on battle #field to hire basic sheep. #Basic sheep doesn't attack."},
    {.x = 253, .y = 265, .text = "Build Specific runeflock #grant element and attack#capabilities to basic sheep.#Shooting bullet near runeflock #grant element to your #bullet too!"},
    {.x = 530, .y = 265, .text = "Once runeflock is build, #click on basic sheep to enable #element. If you own more element, #click on the sheep repeatedly to #toggle between elements. Toggle#available when out of battle."},
}};
// clang-format on

namespace {

// The sheep info panel's columns.
constexpr double kInfoLeft = 18, kInfoTop = 360, kInfoSecondLine = 400;
// The space between these two columns holds "Need", the price and the white clover icon, which
// stands at x 88 (kWhiteCloverIconX). Moving either column means checking the icon's place as
// well.
constexpr double kNeedLeft = 14, kToUpgradeLeft = 110;
constexpr double kDmgLeft = 292, kTalentLeft = 560;
constexpr int kInfoGap = 11;  // spaces between the grade, the level and the element

// The spell panel's two texts.
constexpr double kSpellTop = 360, kSpellNameLeft = 18, kSpellDescriptionLeft = 300;

// The CLOVER panel's places.
constexpr double kJellyX = 637, kJellyY = 395;
constexpr double kCloverCountX = 470, kCloverCountY = 442;
constexpr double kFiguresY = 400, kGoldX = 395, kCloverX = 490, kChanceX = 560;
constexpr double kHeadingX = 25, kHeadingY = 250, kDescriptionX = 22, kDescriptionY = 295;
// Both level texts start at the same height so that their lines can be compared side by side: the
// level reached on the left, the one a build would give on the right.
constexpr double kLevelTextY = 265, kThisLevelX = 253, kNextLevelX = 530;

// A build's price and chance at level L: 1000 (L + 1) gold, 3 + L clovers, 60 - 10 L percent.
constexpr double build_gold(int level) { return 1000.0 * (level + 1); }
constexpr double build_clovers(int level) { return 3.0 + level; }
// The chance falls from 60 at level 0 to 10 at level 5. A level of 6 would give 0, so the formula
// suits only the levels the tables cover.
constexpr double build_chance(int level) { return 60.0 - 10 * level; }
// Pins the three formulas at the top level, so that a change to any of them that alters these
// figures stops the build here.
static_assert(build_gold(5) == 6000 && build_clovers(5) == 8 && build_chance(5) == 10);

// The order is the element value order of kSpellTexts: the entry at index 0 stands for element 1,
// and so on to 6. Reordering the names would show one element's texts for another's button.
constexpr std::array<std::string_view, kElementCount> kSpellEntries{
    "firespellbtn", "icespellbtn", "earthspellbtn", "darkspellbtn", "goldspellbtn", "legendspellbtn"};
// Same element order as kSpellEntries, since first_shown turns a place in either list into an
// element value.
constexpr std::array<std::string_view, kElementCount> kCloverSelectors{
    "firebtn1", "icebtn1", "earthbtn1", "darkbtn1", "goldbtn1", "legendbtn1"};

// The count must not be negative: the cast would turn it into a huge size and the string
// constructor would throw. The callers pass fixed gaps from the constants and the text table.
std::string spaces(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// A selection that names no element counts as none.
int element_or_none(int selected) { return selected >= 1 && selected <= kElementCount ? selected : 0; }

// Derives the selection from what is visible instead of from a stored number. The kinds are tried
// in list order, so if two were visible the lower element value would win; with darkspellbtn alone
// visible the result is 4.
int first_shown(const World& world, const std::array<std::string_view, kElementCount>& kinds) {
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const Object* o = world.first(kinds[i]);
    // A kind with no object in the world counts the same as a hidden one. Only the first object of
    // each kind is looked at. The + 1 turns the array index into an element value, which keeps 0
    // free for "none".
    if (o != nullptr && o->visible) return static_cast<int>(i) + 1;
  }
  return 0;
}

}  // namespace

// The price grows with the square of the grade: grade 2 gives 2 * 2 / 2 * 5 = 10, grade 4 gives 40
// and grade 10 gives 250. An odd grade lands on a half, such as 22.5 at grade 3, which round_whole
// turns into a whole number.
double grade_up_price(double grade) { return round_whole(grade * grade / 2 * 5); }

// Builds the panel's lines from the base's numbers and its ready-made texts, without changing
// either. The result has four entries below the level cap and five at the cap, so a caller should
// not rely on a fixed index for the damage or talent text.
std::vector<PanelText> sheep_info_texts(const SheepVars& base, const SheepBaseTexts& texts) {
  std::vector<PanelText> out;
  // One string holds three figures kept apart by spaces, for example "3 / 10", then "7 / 15", then
  // the element name. The later parts therefore shift a little as the numbers gain digits. The
  // grade's limit of 10 is written out here, while the level's limit comes from the base.
  out.push_back({.x = kInfoLeft, .y = kInfoTop,
                 .text = num_text(base.grade) + " / 10" + spaces(kInfoGap) +
                         num_text(base.level) + " / " + num_text(base.levelmax) + spaces(kInfoGap) +
                         std::string(texts.etype)});
  // The second line shows experience while the sheep can still gain levels and the grade price
  // once it stands exactly at its cap. A level above the cap gets neither.
  if (base.level < base.levelmax) {
    out.push_back({.x = kInfoLeft, .y = kInfoSecondLine,
                   .text = "Exp: " + num_text(base.exp) + " / " + num_text(base.expmax)});
  } else if (base.level == base.levelmax) {
    // The white clover icon between the two texts is the base's own.
    out.push_back({.x = kNeedLeft, .y = kInfoSecondLine, .text = "Need " + num_text(grade_up_price(base.grade))});
    out.push_back({.x = kToUpgradeLeft, .y = kInfoSecondLine, .text = "to upgrade"});
  }
  // The damage figure and the ability share one entry, joined by the same # mark that divides the
  // lines in the text tables, so the ability moves along with the damage line.
  out.push_back({.x = kDmgLeft, .y = kInfoTop,
                 .text = "Dmg: " + std::string(texts.dmg) + "#" + std::string(texts.ability)});
  out.push_back({.x = kTalentLeft, .y = kInfoTop, .text = std::string(texts.talent_txt)});
  return out;
}

// Composes the name line and the description from the element's row in kSpellTexts, the element's
// level and the spell's present cost. A selection outside 1 to 6 gives the two fixed lines for no
// spell, before the table is indexed.
std::vector<PanelText> spell_panel_texts(const GameState& state, int selected) {
  const int element = element_or_none(selected);
  if (element == 0) {
    return {{.x = kSpellNameLeft, .y = kSpellTop, .text = std::string(kNoSpellLine1)},
            {.x = kSpellDescriptionLeft, .y = kSpellTop, .text = std::string(kNoSpellLine2)}};
  }
  const SpellTexts& t = kSpellTexts[static_cast<std::size_t>(element - 1)];
  // The level is taken through element_level_row here and in clover_panel_texts, so both panels
  // show the same number for an element.
  const double level = element_level_row(state.element_level(element));
  const double price = state.spellcost(element);
  // The first figure grows with the cost. A mist costing 200 gives 35 + 200 * 1 / 20 = 45, and a
  // FlameBurst costing 500 gives 0 + 500 * 6 / 1000 = 3. The price is a double and is multiplied
  // first, so the division keeps its fraction. The "Every $100" wording in the row must be changed
  // along with these factors.
  const double first = t.first_base + price * t.per_cost_times / t.per_cost_over;
  // Rows with first_decimals above 0, the burst and the poison pool, keep one decimal because
  // their steps are 0.6 and 0.3 per 100 of cost. The other rows are rounded to a whole number.
  const std::string first_text =
      t.first_decimals > 0 ? fixed_text(first, 0, t.first_decimals) : num_text(round_whole(first));
  // The second figure depends on the level alone and may fall as well as rise: at level 3 the fire
  // ball speed is 10 - 3 = 7, while the mist lasts 1 + 3 * 3 = 10 sec.
  const double last = t.last_base + t.last_per_level * level;
  // The gaps around the level come from the row, because names of different lengths need different
  // padding to bring the level and price to about the same place.
  return {{.x = kSpellNameLeft, .y = kSpellTop,
           .text = std::string(t.name) + spaces(t.spaces_after_name) + num_text(level) +
                   spaces(t.spaces_before_price) + "$" + num_text(price)},
          {.x = kSpellDescriptionLeft, .y = kSpellTop,
           .text = std::string(t.opening) + first_text + std::string(t.middle) + num_text(last) +
                   std::string(t.closing)}};
}

// Writes the jelly count first in either case, then either the help texts or the selected
// element's figures. That makes five entries without a selection and nine with one. It only reads
// the state; jelly_on is passed in by the caller and affects nothing but the chance shown.
std::vector<PanelText> clover_panel_texts(const GameState& state, int selected, bool jelly_on) {
  std::vector<PanelText> out;
  out.push_back({.x = kJellyX, .y = kJellyY, .text = num_text(state.jelly), .font = PanelFont::base});
  const int element = element_or_none(selected);
  // This return must stay ahead of the table lookup below: element 0 would otherwise become index
  // -1, cast to a huge unsigned value.
  if (element == 0) {
    out.insert(out.end(), kCloverHelpTexts.begin(), kCloverHelpTexts.end());
    return out;
  }
  const ElementTexts& t = kElementTexts[static_cast<std::size_t>(element - 1)];
  // The level serves as an index into the six level texts without a further check, so it has to
  // lie within 0 to 5.
  const int level = element_level_row(state.element_level(element));
  const auto at = [&](int l) { return std::string(t.levels[static_cast<std::size_t>(l)]); };
  // The row's member pointer selects which clover count is shown, so the figure follows the
  // element without a switch.
  out.push_back({.x = kCloverCountX, .y = kCloverCountY, .text = num_text(state.*t.clover), .font = PanelFont::base});
  // Price and chance are worked out from the level already reached and so describe the next build:
  // at level 2 they read 3000 gold, 5 clovers and 40%.
  out.push_back({.x = kGoldX, .y = kFiguresY, .text = num_text(build_gold(level)), .font = PanelFont::base});
  out.push_back({.x = kCloverX, .y = kFiguresY, .text = num_text(build_clovers(level)), .font = PanelFont::base});
  // With the jelly switched on, the fixed 100% replaces the computed chance; the gold and clover
  // figures stay the same.
  out.push_back({.x = kChanceX, .y = kFiguresY,
                 .text = jelly_on ? std::string("100%") : num_text(build_chance(level)) + "%",
                 .font = PanelFont::base});
  // The heading ends in a space, so the level can be appended directly, as in "Fire Sheep Level
  // 2".
  out.push_back({.x = kHeadingX, .y = kHeadingY, .text = std::string(t.clover_heading) + num_text(level)});
  out.push_back({.x = kDescriptionX, .y = kDescriptionY, .text = std::string(t.description)});
  out.push_back({.x = kThisLevelX, .y = kLevelTextY, .text = at(level)});
  // Taken from the table's size, which makes 5 with the six texts, so this check follows the table
  // if levels are added.
  const int last_level = static_cast<int>(t.levels.size()) - 1;
  // At the top level there is no next text to index, so the closing text of the row takes the
  // right column. At level 4 the column still shows the text of level 5.
  out.push_back({.x = kNextLevelX, .y = kLevelTextY,
                 .text = level < last_level ? at(level + 1) : std::string(t.last)});
  return out;
}

// Both lookups give 1 to 6, or 0 when nothing is visible, which is the form the selected argument
// of the panel builders takes.
int shown_spell_entry(const World& world) { return first_shown(world, kSpellEntries); }
int shown_clover_selector(const World& world) { return first_shown(world, kCloverSelectors); }

// The switch has no flag of its own here: it counts as on while the first jelly2 object is
// visible, and as off when there is no such object.
bool jelly_switch_on(const World& world) {
  const Object* o = world.first("jelly2");
  return o != nullptr && o->visible;
}

}  // namespace fg
