// The game's shared values: one typed state under the game's own names. Numbered families are
// arrays behind accessors; values that are never written to a save file sit in `unsaved`.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace fg {

// Elements in element order: 1 fire, 2 ice, 3 earth, 4 dark, 5 gold, 6 legend.
inline constexpr int kElementCount = 6;
inline constexpr std::array<char, kElementCount> kElementLetters{'f', 'w', 'e', 'd', 'g', 'l'};

inline constexpr int kTowerTiers = 10;                           // tiers 1..10 per element
inline constexpr int kTowerKinds = kElementCount * kTowerTiers;  // tower type codes 1..60
inline constexpr int kItemRanks = 4;         // element items: Jewel, Spirit, Relic, God
inline constexpr int kGridCells = 56;
inline constexpr int kSheepBases = 9;
inline constexpr int kEssenceSlots = 6;
inline constexpr int kEssenceKinds = 15;
inline constexpr int kCrystalKinds = 15;
inline constexpr int kCrystalMaterials = 6;  // numbered 0..5, 0 being "Crystal Debris"
inline constexpr int kOres = 3;
inline constexpr int kBossSouls = 10;

// Tower type code: 0 none, else (element - 1) x 10 + tier.
constexpr int tower_code(int element, int tier) { return (element - 1) * kTowerTiers + tier; }
constexpr int tower_element(int code) { return (code - 1) / kTowerTiers + 1; }
constexpr int tower_tier(int code) { return (code - 1) % kTowerTiers + 1; }

// The gate's maximum HP for an upgrade level.
constexpr double max_mainlife_for(double mainlifeupgrade) { return 19 + mainlifeupgrade; }

// The five values of one tower kind; they belong to the kind, not to a grid cell.
struct TowerKind {
  double obtained = 0;  // times obtained (the key without ending, "ftower1")
  double p = 0;         // spare copies not on the grid
  double lv = 0;        // level
  double lvlimit = 0;   // evolution stage 1..5
  double ctype = 0;     // equipped crystal kind, 0 none
};

// A sheep base's own variables (`s1level` .. `s1talentlevel` for base 1).
struct SheepVars {
  double level = 0;
  double levelmax = 0;
  double exp = 0;
  double expmax = 0;
  double grade = 0;
  double talent = 0;       // row of the talent table, 0 none
  double talentlevel = 0;  // 1..5, 0 without talent
};

// One element's bonuses. Their keys are read and never written, so they stay unsaved.
struct ElementBonus {
  double atkup = 0;         // damage bonus (`fatkup` .. `latkup`)
  double atkspeedup = 0;    // firing speed bonus (`fatkspeedup` .. `latkspeedup`)
  double atkspeeduplv = 0;  // speed area value (`fatkspeeduplv` .. `latkspeeduplv`)
};

// The burning ground of the fire element; its defaults are the row of fire levels 0 and 1.
struct FireTable {
  double firedmg = 500;  // burn divisor
  double firesize = 1;   // patches per hit
  double firetime = 200;
  double fireulti = 0;   // 1: rapid fire
};

// The cannon shot's element pickup, one flag per element.
struct ShotFlags {
  double addelement = 0;  // fire
  double addielement = 0;
  double addeelement = 0;
  double adddelement = 0;
  double addgelement = 0;
  double addlelement = 0;
};

// Values kept in memory only. Their owners set them up; these are their starting values.
struct Unsaved {
  FireTable fire;
  ShotFlags shot;
  std::array<ElementBonus, kElementCount> bonus{};
  ElementBonus& element_bonus(int element) { return bonus.at(element - 1); }
  const ElementBonus& element_bonus(int element) const { return bonus.at(element - 1); }
  double atkup = 0;       // the all-element bonuses
  double atkspeedup = 0;
  double fbshare = 0;     // read from "data.ini", never written

  double legendon = 0;
  double selectedbase = 1;
  double btnactivate = 0;  // a panel or tutorial overlay holds the battle screen
  double upgrading = 0;    // a timed action runs
  double upgrading2 = 0;   // its result is not known yet
  double upgradesuccess = 0;
  double spellview = 0;
  double mobtype = 1;  // kind of the next cloud
  double hpup = 0;     // HP added to the next cloud
  double soulloottype = 0;
  double loottype = 0;
  double showdmgon = 1;
  double dmgelement = 0;
  double yesnofunction = 0;

  double towertype = 0;  // the selected tower kind, a tower type code
  double currenttoweroption = 0;
  double gridno = 0;     // the cell chosen for placement
  double menuopen = 0;
  // The farm's panel state beside `towertype` and `currenttoweroption`: the tower panel's
  // crystal tab open, the crystal kind chosen, the element tab chosen, a summon rolling.
  double crytalbtnon = 0;
  double crystaltype = 0;
  double elementselect = 1;
  double running = 0;
  double screenmovegrid = 0;  // 1 while the tower picker stops the grid room's scrolling
  double esstype = 0;         // the essence kind chosen on the Essence Vault screen, 0 none
  double spin = 0;
  // The wiki's page: the selected world tab (1 the Tips) and topic (0 the welcome page).
  double leftbtn = 1;
  double topbtn = 0;
  // The social rewards: 1 once the post reward has been tapped since either reward was made;
  // 1 once the sign-in object has asked for a sign-in.
  double clickcount = 0;
  double AskedForLogin = 0;

  double diffsave = 0;       // minutes found by the energy timer at start-up
  double drawmin = 9;        // energy countdown shown as minutes and seconds
  double drawsec = 59;
  double ratemsg = 0;        // identifier of the rate question
  double msg2 = 0;           // which asynchronous question waits; 0 the rate question
  double diffsaveevent = 0;  // days since the first run

  std::string finfotext, ginfotext, infotext, dinfotext;
  // The farm's panel texts, built on the farm controller's refresh requests and drawn by it.
  std::string towername, towerinfo;
  std::string crystalname, crystalinfo, crystaldetail, crystalneed, crystalown;
  std::string essname, essdescription, essitemupgradecost;
  std::string upgradematerial, useupgradematerial, ownupgradematerial, costupgradematerial;
};

// Values of the small files of the social rewards and the promotion prompt.
struct Social {
  double like = 0;                 // 0 none, 1 like reward taken, 2 post reward taken
  double date2 = 0;                // when the post reward's link was first followed, 0 none
  double currentdatetimesave = 0;  // the post reward's own stamp, apart from the energy timer's
  double quorinpromo = 0;          // 0 never asked, 1 asked, 2 accepted
};

// Every shared value. A new state holds the save registry's defaults, with every date-time 0
// until a loader gives it the clock.
class GameState {
 public:
  GameState();

  // The day and the next battle.
  double level = 0;        // the selected day
  double latestlevel = 0;  // the highest unlocked day
  double duntype = 0;      // 0 campaign, 1..7 a vortex dungeon
  double dunlevel = 0;

  double icharges = 0, dcharges = 0, fcharges = 0, echarges = 0, lcharges = 0;

  double mainlife = 0;
  double mainlifeupgrade = 0;  // key "mainlifeu"

  double damage = 0, bspeed = 0, frate = 0, crirate = 0;  // cannon stats

  double firesheep = 0, icesheep = 0, earthsheep = 0, darksheep = 0, goldsheep = 0,
         legendsheep = 0;
  double sheepbasecost = 0;  // hire counter

  double tutorialintro = 0, tutorialupgrade = 0, tutorialelement = 0, tutorialsheep = 0,
         tutorialspell = 0, tutorialsheep2 = 0;
  double tutorialspin = 0;
  double newtutorial = 0;

  double playerlevel = 0, playerexp = 0, playerexpmax = 0, playerenergy = 0, playerenergymax = 0;
  double mysec = 0;                // seconds towards the next energy point
  double currentdatetimesave = 0;  // the energy timer's last save
  double rate = 0;
  double spinchance = 0, spintimer = 0, liketimer = 0;
  double latestwiki = 0;
  double sound = 0;
  double firstrunevent2 = 0;
  double currentdatetimeevent = 0;  // the first run

  // The wallet.
  double gold = 0, whiteclover = 0, upgradestone = 0, jelly = 0, firestone = 0, yellowstone = 0,
         greenstone = 0, goldchest = 0, silverchest = 0, bronzechest = 0;

  double spaceuse = 0, spacemax = 0;
  double essvaultlv = 0;
  double crystaltownlv = 0;

  Social social;
  Unsaved unsaved;

  // Families. Numbers are as the game counts them; a number outside its family is a fault of
  // the caller (std::out_of_range), so loaded numbers go through the checks of
  // checked_values.hpp first.
  TowerKind& tower(int code) { return towers_[at(code, 1, kTowerKinds)]; }
  const TowerKind& tower(int code) const { return towers_[at(code, 1, kTowerKinds)]; }
  double& towersm(int element, int rank) { return towersm_[item(element, rank)]; }
  double towersm(int element, int rank) const { return towersm_[item(element, rank)]; }
  double& grid(int cell) { return grid_[at(cell, 1, kGridCells)]; }
  double grid(int cell) const { return grid_[at(cell, 1, kGridCells)]; }
  double& sheepbase(int base) { return sheepbase_[at(base, 1, kSheepBases)]; }  // element number
  double sheepbase(int base) const { return sheepbase_[at(base, 1, kSheepBases)]; }
  SheepVars& sheep(int base) { return sheep_[at(base, 1, kSheepBases)]; }
  const SheepVars& sheep(int base) const { return sheep_[at(base, 1, kSheepBases)]; }
  double& essitem(int slot) { return essitem_[at(slot, 1, kEssenceSlots)]; }
  double essitem(int slot) const { return essitem_[at(slot, 1, kEssenceSlots)]; }
  double& esslist(int kind) { return esslist_[at(kind, 1, kEssenceKinds)]; }
  double esslist(int kind) const { return esslist_[at(kind, 1, kEssenceKinds)]; }
  double& esslistlv(int kind) { return esslistlv_[at(kind, 1, kEssenceKinds)]; }
  double esslistlv(int kind) const { return esslistlv_[at(kind, 1, kEssenceKinds)]; }
  double& crystal(int kind) { return crystal_[at(kind, 1, kCrystalKinds)]; }
  double crystal(int kind) const { return crystal_[at(kind, 1, kCrystalKinds)]; }
  double& crystalm(int material) { return crystalm_[at(material, 0, kCrystalMaterials)]; }
  double crystalm(int material) const { return crystalm_[at(material, 0, kCrystalMaterials)]; }
  double& oreo(int ore) { return oreo_[at(ore, 1, kOres)]; }
  double oreo(int ore) const { return oreo_[at(ore, 1, kOres)]; }
  double& bossdrop(int soul) { return bossdrop_[at(soul, 1, kBossSouls)]; }
  double bossdrop(int soul) const { return bossdrop_[at(soul, 1, kBossSouls)]; }
  double& spellcost(int element) { return spellcost_[at(element, 1, kElementCount)]; }  // `fspellcost` ..
  double spellcost(int element) const { return spellcost_[at(element, 1, kElementCount)]; }
  double& element_level(int element);  // `firesheep` .. `legendsheep`
  double element_level(int element) const;

 private:
  // The array index of member `number` of a family numbered first .. first + count - 1.
  static std::size_t at(int number, int first, int count);
  static std::size_t item(int element, int rank) {
    return at(element, 1, kElementCount) * kItemRanks + at(rank, 1, kItemRanks);
  }

  std::array<TowerKind, kTowerKinds> towers_{};
  std::array<double, kElementCount * kItemRanks> towersm_{};
  std::array<double, kGridCells> grid_{};
  std::array<double, kSheepBases> sheepbase_{};
  std::array<SheepVars, kSheepBases> sheep_{};
  std::array<double, kEssenceSlots> essitem_{};
  std::array<double, kEssenceKinds> esslist_{};
  std::array<double, kEssenceKinds> esslistlv_{};
  std::array<double, kCrystalKinds> crystal_{};
  std::array<double, kCrystalMaterials> crystalm_{};
  std::array<double, kOres> oreo_{};
  std::array<double, kBossSouls> bossdrop_{};
  std::array<double, kElementCount> spellcost_{};
};

}  // namespace fg
