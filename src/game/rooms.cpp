// Every room of the game in one place, so their contents read at a glance. Each room's objects
// are placed in the order they are created when the room starts.
#include "game/rooms.hpp"

#include "battle/cannon_upgrade.hpp"
#include "battle/cursor.hpp"
#include "battle/day_selector.hpp"
#include "battle/enemytext.hpp"
#include "battle/field_objects.hpp"
#include "battle/lifebox.hpp"
#include "battle/player.hpp"
#include "battle/shop.hpp"
#include "battle/side_buttons.hpp"
#include "battle/stage1_layout.hpp"
#include "battle/startbtnobj.hpp"
#include "battle/view_scroll.hpp"
#include "battle/winroom.hpp"
#include "farm/farm_buttons.hpp"
#include "farm/farm_catalog.hpp"
#include "farm/farm_layout.hpp"
#include "farm/farmcontrol.hpp"
#include "farm/summon_panel.hpp"
#include "farm/tower_panel.hpp"
#include "farm/vortexroom.hpp"
#include "essences/essence_layout.hpp"
#include "essences/essence_vault.hpp"
#include "essences/essitemobj.hpp"
#include "frame/failpage.hpp"
#include "frame/mainpage.hpp"
#include "frame/mainpage_buttons.hpp"
#include "frame/mainpage_calendar.hpp"
#include "frame/mainpage_scenery.hpp"
#include "frame/messages.hpp"
#include "frame/settings_dialog.hpp"
#include "frame/soundonoffobj.hpp"
#include "grid/gridcontrol.hpp"
#include "grid/gridmovescreen.hpp"
#include "grid/grid_layout.hpp"
#include "grid/gridobj.hpp"
#include "platform/world.hpp"
#include "screens/room3.hpp"
#include "screens/social.hpp"
#include "screens/spin_wheels.hpp"
#include "screens/wikiroom.hpp"
#include "sheep/clover_panel.hpp"
#include "sheep/info_panel.hpp"
#include "sheep/sheep_rules.hpp"
#include "sheep/sheepbase.hpp"
#include "sheep/spell_bar.hpp"
#include "sheep/spell_panel.hpp"

namespace fg {

namespace {

RoomDef room(std::string_view name, double height = View::kHeight) {
  RoomDef r;
  r.name = std::string(name);
  r.height = height;
  return r;
}

// The 56 grid cells, after the grid controller whose load they read.
void place_grid_cells(RoomDef& r) {
  for (int n = 1; n <= kGridCells; ++n) {
    const towers::Point at = grid_layout::cell_position(n);
    r.place<gridobj>(at.x, at.y, n);
  }
}

// The first room: the main page with its day calendar.
RoomDef mainpage_room() {
  RoomDef r = room("mainpage");
  r.clear = rgb(40, 70, 50);
  r.background = 1;
  r.place<maindrawtextobj>(0, 0);
  r.place<mainpagefaces>(0, 0);
  r.place<checkptbtn>(kMarkerLeft, kCalendarY);
  r.place<mainleftbtnobj>(84, 148);
  r.place<mainrightbtnobj>(284, 148);
  r.place<mainbigselectbtn>(630, 95);
  r.place<mainfarmbtnobj>(630, 280);
  r.place<mainspinbtnobj>(572, 352);
  r.place<mainwikibtnobj>(688, 352);
  r.place<mainsheep>(438, 238);
  r.place<soundonoffobj>(44, 28);
  r.place<maintopdrawtext>(0, 0);
  r.place<timerobj>(0, 0);  // the free-spin timer counts the time spent here
  // The outside services, after the set-up: the rewards load their mark after it.
  r.place<oControl>(0, 0);
  r.place<obj_Social_Init>(0, 0);
  r.place<obj_WallPost>(600, 20);
  r.place<obj_WallPost_new>(728, 20);
  return r;
}

// The battle room: the road and the field under everything, the bottom bar and the side
// buttons, the range circles, then the gate, whose set-up moves the pause button and hides the
// circles and must come before any object that reads the battle's loaded values.
RoomDef stage1_room() {
  RoomDef r = room("stage1", stage1::kRoomHeight);
  r.clear = rgb(60, 90, 50);
  r.place<battlefield>(0, 0);
  r.place<objmovescreen>(0, 0);
  r.place<main_ui1>(stage1::kBottomBar.x, stage1::kBottomBar.y);
  r.place<pausebtnobj>(stage1::kPauseButton.x, stage1::kPauseButton.y);
  r.place<settingbtnobj>(stage1::kSettingsButton.x, stage1::kSettingsButton.y);
  r.place<speedbtnobj>(stage1::kSpeedButton.x, stage1::kSpeedButton.y);
  r.place<repairbtn>(stage1::kRepairButton.x, stage1::kRepairButton.y);
  r.place<gateupgradebtn>(stage1::kGateUpgradeButton.x, stage1::kGateUpgradeButton.y);
  // Each base's info toggle comes before the base, which puts its marker on it.
  for (int n = 1; n <= kSheepBases; ++n) {
    const PathPoint& at = stage1::kBasePlaces[static_cast<std::size_t>(n - 1)];
    r.place<info_on>(at.x + kToggleDx, at.y + kToggleDy, n);
    r.place<circleobj>(at.x, at.y, n);
    r.place<sheepbase>(at.x, at.y, n);
  }
  for (int n = 1; n <= static_cast<int>(kPathMarkers.size()); ++n) {
    const PathPoint& at = kPathMarkers[static_cast<std::size_t>(n - 1)];
    r.place<pathmarker>(at.x, at.y, n);
  }
  r.place<lifebox>(stage1::kGate.x, stage1::kGate.y);
  // The towers' state, loaded over the battle's reset of the element bonuses and before
  // anything that reads it or saves one of its families (rewards, chests, balloons).
  r.place<gridcontrol>(0, 0);
  place_grid_cells(r);
  // The essence slots hold the kinds the grid controller has loaded.
  for (int n = 1; n <= kEssenceSlots; ++n) {
    r.place<essitemobj>(essences::slot_row(n).battle_x, essences::kBattleBelowTop, n);
  }
  r.place<player>(cannon::kPlace.x, cannon::kPlace.y);
  r.place<reloadobj>(cannon::kReloadBar.x, cannon::kReloadBar.y);
  r.place<crosshairobj>(0, 0);
  r.place<object_soundcontrol>(0, 0);  // the stage music, by the day the gate loaded
  // The briefing and its DAY selector read the day and the dungeon the gate has loaded.
  r.place<startbtnobj>(kStartButtonX, kStartButtonY);  // with the briefing and its backdrop
  r.place<closeenemybtnobj>(kCloseButtonX, kCloseButtonY);
  r.place<dayselectobj>(kDayLabelX, kDaySelectorY);
  r.place<selectleftobj>(kDayLeftArrowX, kDaySelectorY);
  r.place<selectrightobj>(kDayRightArrowX, kDaySelectorY);
  r.place<whiteclovershowobj>(kWhiteCloverIconX, kWhiteCloverIconY);
  r.place<button_on1_face>(0, 0);
  r.place<button_on1>(kLeafButtonX, kLeafButtonY);
  r.place<bigclover1>(kCloverButtonX, kCloverButtonY);
  r.place<button_on_element>(kCloverButtonX, kCloverButtonY);
  // The shop button on the bottom bar, with the face it shows while closed.
  r.place<ingameshop_face>(0, 0);
  r.place<ingameshop_btn>(kShopButtonX, kShopButtonY);
  r.place<spell_on_face>(0, 0);
  r.place<spell_on>(kSpellButtonX, kSpellButtonY);
  // The spell bar, out of view below the field until a round brings it up.
  for (int e = 1; e <= kElementCount; ++e) {
    r.place<SpellCastButton>(spell_bar::button_x(e), spell_bar::kButtonY, e);
    r.place<SpellMarker>(spell_bar::button_x(e), spell_bar::kButtonY, e);
  }
  r.place<spellpriceobj>(spell_bar::kAnchorX, spell_bar::kAnchorY);
  // The HUD draws the room's texts, the message channels and the dialog's question among them.
  r.place<cursor>(0, 0);
  r.place<timerobj>(0, 0);  // the free-spin timer counts battle time, at the battle's speed
  return r;
}

// The spin wheel. The room's set-up stands last: the wheels it makes join after the buttons,
// and the spin tutorial it makes takes each tap after every button has seen it, so the tap that
// closes the tutorial starts nothing else.
RoomDef room3_room() {
  RoomDef r = room("room3");
  r.place<drawbgspin>(0, 0);
  r.place<spinroomfaces>(0, 0);
  for (int i = 0; i < kWheels; ++i) {
    r.place<wheelchoicebtn>(spinroom::kChoiceX[i], spinroom::kChoiceY, static_cast<Wheel>(i));
  }
  r.place<spinbtnobj>(spinroom::kSpinX, spinroom::kSpinY);
  r.place<cloveraddspinobj>(spinroom::kBuyX, spinroom::kBuyY);
  r.place<backbtn>(spinroom::kBackX, spinroom::kBackY);
  r.place<drawtextbelow>(0, 0);
  r.place<wheelpointerobj>(0, 0);
  r.place<drawfarmiap>(0, 0);  // the refusal of a purchase
  r.place<timerobj>(0, 0);
  r.place<mainspintextobj>(0, 0);
  return r;
}

// The wiki of tips about the enemies. The lock markers stand before the set-up, which removes
// those of the worlds already open.
RoomDef wikiroom_room() {
  RoomDef r = room("wikiroom");
  r.background = kNone;  // the wiki's own paper covers the room
  r.place<left1btnobj>(wiki::kLeftTabX, wiki::left_tab_y(1));
  for (int k = 1; k <= kWikiWorlds; ++k) {
    r.place<leftbtnobj>(wiki::kLeftTabX, wiki::left_tab_y(k + 1), k);
  }
  for (int t = 1; t <= kWikiTopics; ++t) r.place<topbtnobj>(wiki::top_tab_x(t), wiki::kTopTabY, t);
  for (int n = 2; n <= kWikiTabs; ++n) r.place<wikilockobj>(wiki::kLockTagX, wiki::left_tab_y(n), n);
  r.place<backwikibtnobj>(wiki::kBackX, wiki::kBackY);
  r.place<drawtopbtnobj>(0, 0);
  r.place<drawdialogobjwiki>(0, 0);
  r.place<wikibaseobj>(0, 0);
  r.place<timerobj>(0, 0);
  return r;
}

// The farm hub: the two controllers first (the farm controller makes the status bar), then the
// farm's buildings and its way back.
RoomDef farmroom_room() {
  RoomDef r = room("farmroom");
  r.background = farm_layout::kFarmBackground;
  r.place<gridcontrol>(0, 0);
  r.place<farmcontrol>(0, 0);
  r.place<drawdiatxtfarmobj>(0, 0);  // the yes/no question of the tower panel's smash
  namespace at = farm_layout;
  r.place<gridenterbtn>(at::kGridButton.x, at::kGridButton.y);
  r.place<vortexenterbtn>(at::kVortexButton.x, at::kVortexButton.y);
  r.place<wikifarmbtnobj>(at::kWikiButton.x, at::kWikiButton.y);
  r.place<elementcorrelationbtnobj>(at::kChartButton.x, at::kChartButton.y);
  r.place<crystalbtnobj>(at::kFusionButton.x, at::kFusionButton.y);
  r.place<essbtnobj>(essences::kEssenceButton.x, essences::kEssenceButton.y);
  r.place<summonbtnobj>(at::kSummonButton.x, at::kSummonButton.y);
  r.place<towerinfobtnobj>(at::kTowerPanelButton.x, at::kTowerPanelButton.y);
  r.place<farmbackobj>(at::kFarmBack.x, at::kFarmBack.y);
  return r;
}

// The tower grid, taller than the view and scrolled.
RoomDef gridroom_room() {
  RoomDef r = room("gridroom", stage1::kRoomHeight);
  r.place<gridcontrol>(0, 0);
  r.place<farmcontrol>(0, 0);
  r.place<gridmovescreen>(0, 0);
  place_grid_cells(r);
  r.place<gridback_obj>(farm_layout::kGridBack.x, farm_layout::kGridBack.y);
  return r;
}

// The vortex dungeon selector.
RoomDef vortexroom_room() {
  RoomDef r = room("vortexroom");
  r.background = kNone;  // the selector draws the vortex over the whole view
  r.place<object_vortexcontrol>(0, 0);
  return r;
}

// After a defeat.
RoomDef failpageroom_room() {
  RoomDef r = room("failpageroom");
  r.clear = rgb(60, 24, 28);
  r.background = kNone;  // no picture: the dark clear colour alone
  r.place<failpagecontrol>(0, 0);
  // The one-time promotion asks here, where a player pauses between battles; on the main page
  // its question would stand in the way of every first tap.
  r.place<object_promo>(0, 0);
  return r;
}

// After day 100.
RoomDef winroom_room() {
  RoomDef r = room("winroom");
  r.background = 0;  // the first world's meadow, the farm at peace
  r.place<winpagecontrol>(0, 0);
  return r;
}

}  // namespace

void add_rooms(World& world) {
  for (RoomDef (*make)() : {mainpage_room, stage1_room, room3_room, wikiroom_room, farmroom_room,
                            gridroom_room, vortexroom_room, failpageroom_room, winroom_room}) {
    world.add_room(make());
  }
}

}  // namespace fg
