// The room buttons and the page's faces.
#include "frame/mainpage_buttons.hpp"

#include "frame/depths.hpp"
#include "frame/fades.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/mainpage_calendar.hpp"
#include "frame/savers.hpp"
#include "frame/world_table.hpp"
#include "platform/numbers.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {
bool always(const GameState&) { return true; }
// While newtutorial is 0 the page's guidance points at the farm, so the battle button stays shut
// until that step is over.
bool past_first_step(const GameState& s) { return s.newtutorial != 0; }
// The page's set-up raises newtutorial from 2 to 3, so the spin button opens on that same visit.
bool guidance_done(const GameState& s) { return s.newtutorial >= 3; }
}  // namespace

// Each button keeps a reference to its row, so the rows live at namespace scope and outlast every
// button.
const RoomButtonRow kBattleButton{"mainbigselectbtn", "stage1", past_first_step, "mainbigselectbtn_face"};
const RoomButtonRow kSpinButton{"mainspinbtnobj", "room3", guidance_done, "mainspinbtnobj_face"};
const RoomButtonRow kWikiButton{"mainwikibtnobj", "wikiroom", always, "mainwikibtnobj_face"};
const RoomButtonRow kFarmButton{"mainfarmbtnobj", "farmroom", always, "mainfarmbtnobj_face"};

MainRoomButton::MainRoomButton(World& w, const RoomButtonRow& row) : Object(w, row.kind), row_(row) {
  set_picture(row.kind);
  // A hidden button still takes taps; mainpagefaces draws what the player sees in its place.
  visible = false;
}

// Asked afresh on each call, so a change in the guidance step takes effect without rebuilding the
// button.
bool MainRoomButton::opens() const { return row_.opens(game_state(world())); }

void MainRoomButton::on_release() {
  if (!opens()) return;
  // The fade-out: the button shows, the screen goes black, the room changes.
  visible = true;
  image_alpha = 0.5;
  world().create<darkonobj>(kFadeX, kFadeY);
  // The room changes only when this alarm runs out, which gives the fade its frames to play.
  alarm[leave] = kFadeOutFrames;
}

void MainRoomButton::on_alarm(int index) {
  if (index != leave) return;
  visible = false;
  world().goto_room(row_.room);
}

// The choice is stored before the base class checks opens(), so even a tap on a shut button resets
// both values to 0 and saves them.
void mainbigselectbtn::on_release() {
  GameState& s = game_state(world());
  s.duntype = 0;
  s.dunlevel = 0;
  save(savers::kDungeonChoice, world().store(), s);
  MainRoomButton::on_release();
}

// --- faces -----------------------------------------------------------------------------------

namespace {
constexpr Colour kBarLocked = rgb(90, 90, 100);
constexpr Colour kBarOpen = rgb(250, 200, 60);
constexpr Colour kBarLine = rgb(40, 40, 40);
constexpr double kBarHalf = 7;       // half the bar's height
constexpr double kMarkBelow = 11;    // world marks reach this far below the bar's middle
constexpr double kDayLabelY = 451;   // under the band
}  // namespace

mainpagefaces::mainpagefaces(World& w) : Object(w, "mainpagefaces") { depth = depths::kPageFaces; }

void mainpagefaces::on_draw(Canvas& canvas) {
  draw_calendar(canvas);
  // The arrow picture's origin is its centre, so an xscale of -1 mirrors it in place to point
  // left.
  draw_face(canvas, "mainleftbtnobj", "mainstepbtn_face", 1, -1);
  draw_face(canvas, "mainrightbtnobj", "mainstepbtn_face", 1);
  for (const RoomButtonRow* row : {&kBattleButton, &kSpinButton, &kWikiButton, &kFarmButton}) {
    const auto* button = world().first_as<MainRoomButton>(row->kind);
    if (button != nullptr) draw_face(canvas, row->kind, row->face, button->opens() ? 1 : 0.45);
  }
}

// The order matters: the locked bar goes down at full length, the open part covers its left end,
// and the outline comes last. With day 30 the last one open, marker_x gives 249, so the open part
// runs from x 36 to 253.
void mainpagefaces::draw_calendar(Canvas& canvas) const {
  const GameState& s = game_state(world());
  const double left = marker_x(1), right = marker_x(kFinalDay);
  const double open = marker_x(calendar_last_day(s));
  const double y = kCalendarY;
  canvas.rectangle(left - 4, y - kBarHalf, right + 4, y + kBarHalf, kBarLocked, 1, false);
  canvas.rectangle(left - 4, y - kBarHalf, open + 4, y + kBarHalf, kBarOpen, 1, false);
  canvas.rectangle(left - 4, y - kBarHalf, right + 4, y + kBarHalf, kBarLine, 1, true);
  TextStyle label;
  label.font = world().catalog().font("font");
  label.colour = colours::black;
  label.halign = HAlign::center;
  // A mark where each world begins, numbered with its first day.
  for (int world_no = 0; world_no < kWorlds; ++world_no) {
    const int day = world_no * kDaysPerWorld + 1;
    const double mx = marker_x(day);
    canvas.line(mx, y - kBarHalf, mx, y + kMarkBelow, kBarLine, 1, 2);
    canvas.text(mx, kDayLabelY, num_text(day), label);
  }
  // The loop labels only first days of worlds, so the bar's last day gets its number here.
  canvas.text(right, kDayLabelY, num_text(kFinalDay), label);
}

// The face takes its place from the live button, so moving the button moves both. Nothing is drawn
// if the button is absent or the catalogue lacks the picture.
void mainpagefaces::draw_face(Canvas& canvas, std::string_view kind, const char* face, double alpha,
                              double xscale) const {
  const Object* button = world().first(kind);
  const PictureId picture = world().catalog().picture(face);
  if (button == nullptr || picture == kNone) return;
  canvas.picture(picture, 0, button->x, button->y, xscale, 1, 0, colours::white, alpha);
}

}  // namespace fg
