// The wiki's texts. An enemy page's head (name, HP, DMG, ability) comes from the cloud kind
// table's base figures; the advice below it is written here, one paragraph per kind.
#include "screens/wiki_pages.hpp"

#include <array>
#include <cmath>

#include "clouds/cloud_kinds.hpp"
#include "frame/world_table.hpp"
#include "platform/numbers.hpp"

namespace fg {
namespace {

// Two characters long, and wiki_drawn_text relies on that: it steps over the second one by hand,
// so a mark of another length would need that loop changed too. help_or_enemy_page joins its
// paragraphs with this constant, while the fixed texts below spell "\r\n" out, so the two
// spellings must stay equal.
constexpr std::string_view kEnd = "\r\n";  // ends a paragraph

// Adjacent literals join into one string, so a line on the page ends at a "#" or "\r\n" inside the
// quotes and not where the source line ends. Without the mark two source lines would run on as
// one, their words stuck together. Each stretch between two marks has to fit kWikiLineLimit, 77
// characters, as nothing in this file measures or wraps it. The last paragraph needs no mark
// because nothing follows it.
constexpr std::string_view kWelcome =
    "Welcome to the Farm Wiki, shepherd!\r\n"
    "The farm is attacked through ten worlds by more than fifty kinds of#"
    "clouds. Every kind has its own ability and its own weakness, and the#"
    "boss at the end of each world needs a method of its own to beat.\r\n"
    "This wiki gives tips on the first nine worlds only (days 1 to 90).#"
    "The pages of a world open once you have reached that world, or you#"
    "can open them earlier for a price in White Clovers.\r\n"
    "How to use it: the ten buttons on the left choose the game tips or one#"
    "of the nine worlds; the five buttons on the top choose the tip topic#"
    "or the enemy type of that world. The fifth enemy is always the boss.";

// Read with topic - 1, so the order here is the order of the buttons TIP 1 to TIP 5. A comma lost
// between two entries would still compile: the two texts would join, the later ones would move up
// one place and the last topic would be an empty page.
constexpr std::array<std::string_view, kWikiTopics> kHelpTopics{
    // 1: the main page, the spin wheel, the battle screen, thanks.
    "Choosing the day: on the main page scroll the marker along the day#"
    "calendar, or use the previous and next buttons under it. The game#"
    "always starts on the latest day you have reached.\r\n"
    "Spin wheel: each spin costs one spin coin. There are three wheels:#"
    "gold, clovers and chests. Free coins are earned over active play#"
    "time, and more can be bought with White Clovers.\r\n"
    "Battle screen: the settings button sits at the top left and the day#"
    "selector at the top. The bottom panel holds the upgrades, elements#"
    "and shop, and the four buttons on the right start, pause, speed up#"
    "and repair.\r\n"
    "Thank you for playing! If you like the farm, please rate the game.",
    // 2: the cannon.
    "Cannon upgrades: tap the LEAF button to open the upgrade panel. It#"
    "has four upgrades: damage, bullet speed, fire rate and critical rate.\r\n"
    "Each upgrade costs LEAF and gold and may fail. A failed upgrade can#"
    "even take a level away; put JELLY into the upgrade to prevent the#"
    "downgrade.\r\n"
    "LEAF and JELLY come from the chests and balloons the clouds drop, from#"
    "day rewards, the shop and the spin wheel.\r\n"
    "Aiming: tap anywhere on the field and the cannon fires a volley at#"
    "that point, then reloads. Lead the fast clouds a little.",
    // 3: elements.
    "Elements: the CLOVER button opens the element panel. It shows how many#"
    "SPICY, GOLD and LEGEND clovers you hold.\r\n"
    "SPICY clovers build fire, ice and earth, GOLD clovers build dark and#"
    "gold, and LEGEND clovers build legend. A build may fail: use 10#"
    "jellies to keep the level safe.\r\n"
    "Tap an empty pen to hire a sheep, then tap it again and again to#"
    "switch its element. A cannon shot that flies past sheep carrying#"
    "elements takes those elements with it to the clouds.",
    // 4: sheep.
    "Sheep: hire a sheep on an empty pen, then it shoots on its own. Open#"
    "its info to see its level and experience; it learns from every cloud#"
    "it helps to beat.\r\n"
    "A sheep's level stops at its cap. A grade upgrade raises the cap, and#"
    "a reset brings the sheep back to grade 1 and level 1 for a new start.\r\n"
    "Talents are rolled as days are cleared. A talent you do not like can#"
    "be re-rolled for White Clovers, for a new talent and skill level.",
    // 5: spells and the shop.
    "Spells: each element level you build unlocks that element's spell.#"
    "A spell can be cast once in every round. Its gold price rises with#"
    "each use and falls back slowly over time.\r\n"
    "Shop: the SHOP button sells chests, LEAF, JELLY and clovers during the#"
    "battle. Open chests for gold, materials and clovers.",
};

// The advice on each enemy kind 1 .. 45, by kind.
constexpr std::array<std::string_view, 45> kEnemyNotes{
    // World 1.
    "The first cloud of the farm: slow, weak and alone it is no danger.#"
    "From late days on it comes back much tougher; a yellow puff tells#"
    "you its HP has been raised.",
    "It heals itself a little now and then while it walks. Finish it in#"
    "one go: a volley of the cannon is better than many single shots.",
    "It runs twice as fast as the other babies. Fire ahead of it and let#"
    "the sheep near the gate catch what the cannon misses.",
    "Tough: every Naughty Baby on the field makes the next clouds a#"
    "little stronger, and beating it takes that back. Beat it early.",
    "The boss summons more babies while its skill is up. Five cannon hits#"
    "break the summon; then keep firing at the boss itself.",
    // World 2.
    "A trained student: a little harder than a baby but with no tricks.",
    "It dodges one hit in five. Many quick shots beat a few strong ones.",
    "Every cannon hit makes it fade and harder to hit, and it slowly comes#"
    "back into sight. Let the sheep share the work with the cannon.",
    "Its smoke screen makes your attacks MISS while it lives. The cannon#"
    "clears the smoke from the cloud it hits; beat the Master first.",
    "The Sensei hides among illusions. Only one of them is real: hit the#"
    "real one to break the skill, the fakes only waste your shots.",
    // World 3.
    "The plain walking dead: no tricks, just more HP than a student.",
    "Almost invisible. Shoot where it walks; fire and ice leave marks on#"
    "the ground that hurt it even when you cannot see it.",
    "It blows up when it dies or when it reaches the gate. Keep it far#"
    "from the gate and repair the gate after a wave of zombies.",
    "It leaves a tomb when it falls and rises again from it. Break the#"
    "tomb too, or the skeleton comes back.",
    "The Hell Lord will not die easily: it raises tombs that bring#"
    "skeletons back. Break the tombs quickly and focus on the boss.",
    // World 4.
    "A small forest light: weak, but it comes in large numbers.",
    "It casts a healing wave that heals every cloud inside. Beat the#"
    "Druid first, then the clouds it would heal.",
    "It creates a protector area that shields the clouds inside it. Draw#"
    "the clouds out of the area or bring more damage.",
    "She throws a night sabre at your defence. Strong against the gate#"
    "but fragile: spend a volley on her as soon as she comes.",
    "The Moon Rider calls an eclipse; while the crescents shine your#"
    "attacks miss it. Break the eclipse first, then strike the rider.",
    // World 5.
    "An orc foot soldier: sturdy, with no ability.",
    "Every Troll on the field makes all the clouds faster. Slow them with#"
    "ice and beat the Troll first.",
    "The Shaman raises the damage every cloud does to the gate. Keep it#"
    "away from the gate: it makes every other cloud dangerous.",
    "Its aura raises the clouds' defense and lowers their element defense.#"
    "Beat the Warlock before the rest of the wave.",
    "Typhoon Zorrik charges a typhoon. Break the charge early: the longer#"
    "it charges, the longer the typhoons last once they are released.",
    // World 6.
    "A small alien: quick to beat, but never alone.",
    "It may split into two when it falls. Keep a sheep near the gate for#"
    "the halves.",
    "It leaves a harden skin behind that makes the clouds tougher. Break#"
    "the skin when it lands.",
    "It leaves a reflective shield that turns your shots away. Clear the#"
    "shield before it covers the rest of the wave.",
    "The Alien Core spawns a second core and sheds skins and shields as#"
    "it fights. Break the core first, then bring everything at the boss.",
    // World 7.
    "An ancient beast: a strong walker with no ability.",
    "It may drop a totem of Ancient Speed that makes the clouds faster.#"
    "Break the totem at once.",
    "It may drop a totem of Ancient Poison. Break the totem before it#"
    "hurts your defence.",
    "It may drop a totem of Ancient Shield that makes your attacks miss.#"
    "Breaking the totem takes the miss away from every cloud.",
    "The Great Ancestor raises new totems of shield, speed or poison as#"
    "its HP falls. Break the totems first; its armour is very heavy.",
    // World 8.
    "A plain robot: solid, no ability.",
    "The Cyborg charges power and then runs at the gate at great speed.#"
    "Hit it while it charges: enough hits cancel the charge.",
    "The Tank charges a divine shield that makes it almost immune to#"
    "elements. Cancel the charge with quick hits.",
    "It charges a laser beam that flies at the gate. Cancel the charge or#"
    "repair the gate after it fires.",
    "Professor-Y activates one of four Destroyer guns. Break the active#"
    "gun; below 500 HP it activates another after every break.",
    // World 9.
    "A demon child: strong but with no ability.",
    "Blood Thirst: when its charge fires, every cloud regains a lot of HP.#"
    "Cancel the charge with quick hits.",
    "Life Steal: it heals every cloud and takes a point of HP from your#"
    "gate. Cancel the charge and watch the gate's HP.",
    "Soul Steal: once your soul is captured, your attacks miss every#"
    "cloud. Cancel the charge before it captures.",
    "The Blood Demon fights with Lucifer and Dracula. Now and then the#"
    "three form a Demonic link that sends a laser at the gate.#"
    "Each demon casts a spark in turn: hit the demon that casts, in the#"
    "order of the sparks, to break the link before it forms.",
};

// The boss page of the first world ends with a tip of its own.
constexpr std::string_view kFirstBossTip =
    "Tips: boss stages give a good chance of clovers. Clear them again#"
    "when you need clovers for your elements.";

// Expects a tab in 1 .. 10 and a topic in 1 .. 5 and tests neither, because wiki_body brings both
// into range before it calls. An enemy page is put together from three paragraphs: the name, the
// figures and the advice.
std::string help_or_enemy_page(int tab, int topic) {
  // The help tab has to leave here, since wiki_enemy_kind counts from tab 2: tab 1 with topic 3
  // would give 5 x (-1) + 3 = -2, which is no kind.
  if (tab == 1) return std::string(kHelpTopics[static_cast<std::size_t>(topic - 1)]);
  // Tab 2 with topic 1 gives kind 1, tab 4 with topic 3 gives 5 x 2 + 3 = 13, and tab 10 with
  // topic 5 gives 45, the last kind that has a note.
  const int kind = wiki_enemy_kind(tab, topic);
  // The result is dereferenced at once, so the cloud kind table must hold a row for each kind from
  // 1 to 45.
  const CloudKind& k = *cloud_kind(kind);
  std::string page(k.name);
  page += kEnd;
  // The three figures share one paragraph, so "#" parts them and not kEnd. The text stops after
  // "Ability: " for the next statement to complete.
  page += "HP: " + num_text(k.hp) + "#DMG: " + num_text(k.dmg) + "#Ability: ";
  // A kind whose ability is empty in the table reads "Ability: None" and not a bare label.
  page += k.ability.empty() ? std::string_view("None") : k.ability;
  page += kEnd;
  // Kinds count from 1 and the notes from 0: kind 13 takes entry 12, the cloud that blows up. The
  // notes must keep the table's order, five to a world with the boss last, because one inserted in
  // the middle would shift the advice of the kinds after it.
  page += kEnemyNotes[static_cast<std::size_t>(kind - 1)];
  // Kind 5 is tab 2 with topic 5, the first world's boss. The advice carries no closing mark of
  // its own, so kEnd is added before the tip to start a new paragraph.
  if (kind == 5) {
    page += kEnd;
    page += kFirstBossTip;
  }
  return page;
}

// A whole number in first .. last, or 0 when the value is none.
int whole_in(double value, int first, int last) {
  // The test is a negated "inside the range" so that NaN, for which both comparisons are false,
  // also ends as 0. The cast below is then reached only by values that fit an int. For the range 2
  // .. 10, 3 gives 3, while 2.5 and 11 give 0. Callers must start their range above 0, or a real 0
  // could not be told from none.
  if (!(value >= first && value <= last) || std::floor(value) != value) return 0;
  return static_cast<int>(value);
}

}  // namespace

std::string_view wiki_title(double leftbtn) {
  // The range starts at 2, so tab 1 comes out as 0 just like a number out of range, and one test
  // gives both the title "Tips".
  const int tab = whole_in(leftbtn, 2, kWikiTabs);
  if (tab == 0) return "Tips";
  // Tab 2 reads title 0 and tab 10 reads title 8, so the titles have to stand in world order, at
  // least nine of them.
  return kWikiWorldTitles[static_cast<std::size_t>(tab - 2)];
}

std::string wiki_body(double leftbtn, double topbtn) {
  // The topic is looked at before the tab, so until a topic is chosen the welcome page stays up on
  // whichever tab is selected: (3, 0) is still the welcome page.
  const int topic = whole_in(topbtn, 1, kWikiTopics);
  if (topic == 0) return std::string(kWelcome);
  const int tab = whole_in(leftbtn, 2, kWikiTabs);
  // A tab that is no world falls back to the help topics: (0, 2) gives the cannon page, as (1, 2)
  // does, while (3, 1) gives the page of kind 6.
  return help_or_enemy_page(tab == 0 ? 1 : tab, topic);
}

std::string wiki_drawn_text(std::string_view body) {
  std::string text;
  // Each two-character mark shrinks to one character and the rest is copied one for one, so the
  // result never outgrows the body and this single reservation is enough.
  text.reserve(body.size());
  for (std::size_t i = 0; i < body.size(); ++i) {
    // Near the end substr returns fewer characters instead of reading past the body, so a lone
    // "\r" in last place compares unequal and is copied as it stands.
    if (body.substr(i, kEnd.size()) == kEnd) {
      text += '#';
      // Skips the "\n", and the loop's own step then moves on to the next paragraph: "a\r\nb"
      // becomes "a#b". Without it the "\n" would be copied behind the "#".
      ++i;
    } else {
      text += body[i];
    }
  }
  return text;
}

}  // namespace fg
