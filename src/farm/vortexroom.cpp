// The vortex dungeon selector.
#include "farm/vortexroom.hpp"

#include <cstddef>
#include <string>

#include "farm/farm_layout.hpp"
#include "frame/fades.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/messages.hpp"
#include "frame/save_keys.hpp"
#include "frame/savers.hpp"
#include "platform/datetime.hpp"
#include "platform/numbers.hpp"
#include "platform/world.hpp"

namespace fg {

// clang-format off
const std::array<DungeonRow, kDungeonTypes> kDungeons{{
    {"Essence Valley", "Only open on Mon and Sun",
     "Tips: Higher Level of difficulty improve quality and amount of Essence drop.#These essences are use to boost the power of your tower temporary."},
    {"Elemental Tomb", "Only open on Tue and Sun",
     "Tips: Higher Level of difficulty improves quality of Elemental materials drop.#These materials are use in evolution of towers."},
    {"Treasure Map", "Only open on Wed and Sun",
     "Tips: Higher Level of difficulty improves quality and amount of chest, balloon or random drop.#The loot list is unknown."},
    {"Keeper of Life Map", "Event is closed.",
     "Tips: Higher Level of difficulty improves the chance of getting Cure Tower.#Drop rate is low and event dungeon is available for a limited time only."},
    {"Crystal Cave", "Only open on Thu and Sun",
     "Tips: Higher Level of difficulty improves quality and amount of Crystal drop.#Crystals are use to enhance tower capabilities."},
    {"Gold Vault", "Only open on Fri and Sun",
     "Tips: Higher Level of difficulty improves amount of Gold drop."},
    {"Mining Site", "Only open on Sat and Sun",
     "Tips: Higher Level of difficulty improves quality and amount of Ore drop.#Ores are use to upgrade tower."},
}};
// clang-format on

namespace {

// The weekday each weekday dungeon opens on besides Sunday: types 1, 2, 3 Monday to Wednesday,
// 5, 6, 7 Thursday to Saturday.
constexpr int own_weekday(int type) { return type < kEventDungeon ? type + 1 : type; }
// Codes here run from 1, so Sunday is 1 and Saturday 7. Sunday doubles as the "everything is open"
// code, which `vortex_day` also returns for the opening days.
constexpr int kSunday = 1;

// The zones: two columns split at x 400, four rows ending at y 116, 218, 318 and 418.
constexpr std::array<double, 4> kRowEnds{116, 218, 318, 418};
// A tap at exactly x 400 belongs to the right column. The plate centres at 200 and 600 are derived
// from this value, so moving it shifts both the taps and the drawing.
constexpr double kColumnSplit = 400;
// By row and column: the dungeon type, and the level; 0 the row's own zone (main page, back).
constexpr std::array<std::array<int, 2>, 4> kTypeZones{{{0, 4}, {1, 5}, {2, 6}, {3, 7}}};
// Taps and labels both read these tables, so a changed cell moves the plate's text and its action
// together.
constexpr std::array<std::array<int, 2>, 4> kLevelZones{{{0, 1}, {2, 3}, {4, 5}, {6, 7}}};

void save_dungeon(World& world) { save(KeyGroup{keys_of(Family::dungeon)}, world.store(), game_state(world)); }

}  // namespace

// The added 1 turns the platform's 0..6 into 1..7, the range `own_weekday` compares against.
int weekday_code(double datetime) { return datetime_weekday(datetime) + 1; }

// The limit is inclusive: at exactly 14 days a Tuesday still gives 1, while at 14.5 it gives its
// own code 3.
int vortex_day(int weekday, double diffsaveevent) { return diffsaveevent <= kAllOpenDays ? kSunday : weekday; }

bool dungeon_open(int type, int cday, double diffsaveevent) {
  // The event dungeon depends on the days passed alone, so a Sunday does not open it. It must
  // return before `own_weekday` is reached, which would give type 4 the Wednesday code.
  if (type == kEventDungeon) return diffsaveevent <= kEventDays;
  if (type < 1 || type > kDungeonTypes) return false;
  // For example, type 5 opens when `cday` is 5 (Thursday) or 1.
  return cday == kSunday || cday == own_weekday(type);
}

// On the types page a tap at (500, 250) passes the ends 116 and 218, lands in row 2, right column,
// and gives type 6; on the levels page the same tap gives level 5.
VortexChoice vortex_zone(int page, double x, double y) {
  int row = -1;
  for (int r = 0; r < 4; ++r) {
    // The comparison is strict, so y 116 already belongs to the second row. The ends must stay
    // ascending, because the first one beyond y wins.
    if (y < kRowEnds[static_cast<std::size_t>(r)]) {
      row = r;
      break;
    }
  }
  // A tap at y 418 or lower on the screen hits no zone and chooses nothing.
  if (row < 0) return {};
  const auto col = static_cast<std::size_t>(x < kColumnSplit ? 0 : 1);
  const auto& zones = page == object_vortexbtn::kTypesPage ? kTypeZones : kLevelZones;
  const int n = zones[static_cast<std::size_t>(row)][col];
  if (n == 0) return {page == object_vortexbtn::kTypesPage ? VortexZone::mainpage : VortexZone::back, 0};
  return {page == object_vortexbtn::kTypesPage ? VortexZone::type : VortexZone::level, n};
}

std::string event_banner(double diffsaveevent) {
  // Uses the same inclusive limit as `dungeon_open`, so the banner and the tap agree. After 12
  // days it shows 18 days left, and at exactly 30 it shows 0 while the dungeon is still open.
  if (diffsaveevent <= kEventDays) {
    return "Special Dungeon: Keeper of Life#Valid for " + num_text(round_whole(kEventDays - diffsaveevent)) +
           " Days#Rare Loot: Cure Tower";
  }
  return "Special Dungeon: Keeper of Life#Event is Closed.#Rare Loot: Cure Tower";
}

// --- the room's set-up and drawer --------------------------------------------------------------

object_vortexcontrol::object_vortexcontrol(World& w) : Object(w, "object_vortexcontrol") {
  depth = farm_layout::kTextDepth;
}

void object_vortexcontrol::on_create() {
  World& w = world();
  GameState& s = game_state(w);
  // The platform counts weekdays from 0 (Sunday); the game from 1.
  cday = vortex_day(weekday_code(w.clock().now()), s.unsaved.diffsaveevent);
  w.create<darkoffobj>(kFadeX, kFadeY);
  w.create<object_vortexbtn>(0, 0);
  // Zero means no dungeon, so a choice left from an earlier visit cannot pass for this one. This
  // changes only the state in memory; the selector's next tap writes it to the store.
  s.duntype = 0;
  s.dunlevel = 0;
  s.unsaved.finfotext.clear();
}

void object_vortexcontrol::on_back_key() { world().goto_room("mainpage"); }

void object_vortexcontrol::on_draw(Canvas& canvas) {
  World& w = world();
  const GameState& s = game_state(w);
  const double top = w.view().top;
  draw_channel_text(w, canvas, kChannelX, top + kFinfoOffset, s.unsaved.finfotext, colours::white);
  // The page is held only in the selector's `image_index`, so it is looked up at each draw.
  // Without a selector the message above is still drawn, but no banner or tip.
  const Object* selector = w.first("object_vortexbtn");
  if (selector == nullptr) return;
  TextStyle st;
  st.font = w.catalog().font(farm_layout::kSmallFont);
  st.colour = colours::black;
  st.halign = HAlign::center;
  st.valign = VAlign::middle;
  if (static_cast<int>(selector->image_index) == object_vortexbtn::kTypesPage) {
    canvas.text(590, top + 55, event_banner(s.unsaved.diffsaveevent), st);
    canvas.text(400, top + 435, kVortexTip, st);
  } else if (const int type = dungeon_type_or_none(s.duntype); type != 0) {
    // Types count from 1 and the table from 0. The checked type keeps a bad stored value from
    // indexing outside the table.
    canvas.text(400, top + 435, kDungeons[static_cast<std::size_t>(type - 1)].tip, st);
  }
}

// --- the selector ----------------------------------------------------------------------------

object_vortexbtn::object_vortexbtn(World& w) : Object(w, "object_vortexbtn") {
  set_picture("object_vortexbtn");
  // `image_index` serves as the page number, so the picture must not animate or the pages would
  // turn by themselves.
  image_speed = 0;
  image_index = kTypesPage;
  depth = farm_layout::kButtonDepth;
}

void object_vortexbtn::on_release() {
  World& w = world();
  GameState& s = game_state(w);
  const VortexChoice choice = vortex_zone(page(), w.finger_x(), w.finger_y());
  // Once the fade-out has begun, further taps choose nothing, so the level cannot change and the
  // alarm is not restarted.
  if (!w.exists("darkonobj")) {
    switch (choice.zone) {
      case VortexZone::mainpage: w.goto_room("mainpage"); break;
      case VortexZone::back: image_index = kTypesPage; break;
      case VortexZone::type: {
        const auto* control = dynamic_cast<const object_vortexcontrol*>(w.first("object_vortexcontrol"));
        // Without the control object the day falls back to Sunday, which opens the weekday
        // dungeons.
        const int cday = control != nullptr ? control->cday : kSunday;
        if (dungeon_open(choice.number, cday, s.unsaved.diffsaveevent)) {
          // The levels page is reached only through this branch, so a level is chosen with an
          // accepted type already stored. A refused type leaves both `duntype` and the page as
          // they were.
          s.duntype = choice.number;
          image_index = kLevelsPage;
        } else {
          show_finfo(w, std::string(kDungeons[static_cast<std::size_t>(choice.number - 1)].refusal));
        }
        break;
      }
      case VortexZone::level:
        s.dunlevel = choice.number;
        w.create<darkonobj>(kFadeX, kFadeY);
        // The room changes when this alarm fires, not at the tap, which leaves time for the fade
        // and lets the save below store the chosen pair first.
        alarm[leave] = kFadeOutFrames;
        break;
      case VortexZone::none: break;
    }
  }
  // Every tap saves the pair as it stands, the refused ones and those of the fade-out too.
  save_dungeon(w);
}

void object_vortexbtn::on_alarm(int index) {
  if (index == leave) world().goto_room("stage1");
}

// The backdrop, then the page: a plate on each zone with what it chooses (the event dungeon's
// plate carries the room's banner instead).
void object_vortexbtn::on_draw(Canvas& canvas) {
  World& w = world();
  const Catalog& cat = w.catalog();
  canvas.picture(cat.picture("sprite_vortex"), 0, x, y, 1, 1, 0, colours::white, 1);
  const PictureId plate = cat.picture("vortexzone");
  TextStyle st;
  st.font = cat.font(farm_layout::kLargeFont);
  st.colour = colours::black;
  st.halign = HAlign::center;
  st.valign = VAlign::middle;
  const bool types = page() == kTypesPage;
  for (std::size_t r = 0; r < kRowEnds.size(); ++r) {
    // Each plate is centred between the previous row's end and its own: row 0 at (0 + 116) / 2 =
    // 58, row 1 at (116 + 218) / 2 = 167.
    const double cy = y + ((r == 0 ? 0 : kRowEnds[r - 1]) + kRowEnds[r]) / 2;
    for (std::size_t c = 0; c < 2; ++c) {
      const double cx = x + (c == 0 ? kColumnSplit / 2 : kColumnSplit * 1.5);
      canvas.picture(plate, 0, cx, cy, 1, 1, 0, colours::white, 1);
      const int n = (types ? kTypeZones : kLevelZones)[r][c];
      std::string label;
      if (n == 0) {
        label = types ? "MAIN PAGE" : "BACK";
      } else if (!types) {
        label = "Level " + std::to_string(n);
      } else if (n != kEventDungeon) {
        label = std::string(kDungeons[static_cast<std::size_t>(n - 1)].name);
      }
      canvas.text(cx, cy, label, st);
    }
  }
}

}  // namespace fg
