// The vortex room: `object_vortexcontrol` (the room's set-up and text drawer) and the selector
// `object_vortexbtn`, one button over the whole view with a page of dungeon types and a page
// of levels. Choosing a level hands `duntype` and `dunlevel` to the battle room through the
// save store and leaves for `stage1` through the fade-out.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "frame/checked_values.hpp"
#include "platform/object.hpp"

namespace fg {

// The dungeon types, as the battle room names them, with the tip of each type's page of levels
// and the message of a refused tap.
struct DungeonRow {
  std::string_view name;
  std::string_view refusal;
  std::string_view tip;
};
extern const std::array<DungeonRow, kDungeonTypes> kDungeons;
inline constexpr int kEventDungeon = 4;
inline constexpr double kAllOpenDays = 14;  // every weekday dungeon opens until these have passed
inline constexpr double kEventDays = 30;    // the event dungeon's window

// The game's weekday code, 1 Sunday .. 7 Saturday, of a date-time.
int weekday_code(double datetime);
// The code the room works with: every day counts as a Sunday in the first 14 days.
int vortex_day(int weekday, double diffsaveevent);
// Whether dungeon `type` (1..7) is open on `cday` with `diffsaveevent` days since the first run.
bool dungeon_open(int type, int cday, double diffsaveevent);

// What a tap at (x, y) of the room chooses, by page: the zones' table.
enum class VortexZone { none, mainpage, back, type, level };
struct VortexChoice {
  VortexZone zone = VortexZone::none;
  int number = 0;  // the type or the level
};
VortexChoice vortex_zone(int page, double x, double y);

// The texts of the two pages, as the room draws them.
std::string event_banner(double diffsaveevent);
inline constexpr std::string_view kVortexTip =
    "Tips: Vortex Portal grant access to new dungeons and new loots.#Different dungeon is available daily. You may also use white-clover to unlock.";

class object_vortexcontrol final : public Object {
 public:
  explicit object_vortexcontrol(World& w);
  void on_create() override;
  void on_back_key() override;
  void on_draw(Canvas& canvas) override;
  int cday = 1;
};

class object_vortexbtn final : public Object {
 public:
  enum Alarm : int { leave = 0 };
  static constexpr int kTypesPage = 0;
  static constexpr int kLevelsPage = 1;
  explicit object_vortexbtn(World& w);
  void on_release() override;
  void on_alarm(int index) override;
  void on_draw(Canvas& canvas) override;
  int page() const { return static_cast<int>(image_index); }
};

}  // namespace fg
