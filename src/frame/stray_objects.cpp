// The test tools `resetbtn`, `positiontrack` and `crate`.
#include "frame/stray_objects.hpp"

#include "frame/game_state.hpp"
#include "frame/key_group.hpp"
#include "frame/loaders.hpp"
#include "frame/save_keys.hpp"
#include "frame/savers.hpp"
#include "platform/world.hpp"

namespace fg {
namespace {

struct TestValue {
  KeyId key;
  double value;
};
// Over the defaults of everything `resetbtn` saves.
constexpr std::array<TestValue, 10> kResetValues{{
    {key("gold"), 500000},
    {key("upgradestone"), 999},
    {key("jelly"), 999},
    {key("firestone"), 999},
    {key("yellowstone"), 999},
    {key("greenstone"), 999},
    {key("whiteclover"), 999},
    {key("goldchest"), 90},
    {key("silverchest"), 50},
    {key("bronzechest"), 50},
}};
// Checked at compile time: a table key outside the saved group would be set in memory by the tap
// but never written to the store, so such a row stops the build.
static_assert([] {
  for (const TestValue& v : kResetValues) {
    if (!savers::kResetbtn.contains(v.key)) return false;
  }
  return true;
}());

}  // namespace

const std::array<PictureDef, 2> kStrayObjectPictures{{
    {.name = "resetbtn", .width = 64, .height = 32, .origin_x = 32, .origin_y = 16,
     .shape = Shape::rounded, .fill = colours::red, .label = "RESET"},
    {.name = "crate", .width = 32, .height = 32, .origin_x = 16, .origin_y = 16,
     .shape = Shape::box, .fill = colours::orange},
}};

resetbtn::resetbtn(World& w) : Object(w, "resetbtn") { set_picture("resetbtn"); }

void resetbtn::on_release() {
  GameState& s = world().get<GameState>();
  // Defaults go in first because the group also covers the table's keys: gold gets its default
  // here and 500000 in the loop below. The other way round, the defaults would wipe the test
  // values.
  set_defaults(savers::kResetbtn, s, world().clock().now());
  for (const TestValue& v : kResetValues) slot_of(s, v.key) = v.value;
  s.unsaved.fire = {};
  s.unsaved.shot = {};
  s.unsaved.legendon = 0;
  s.unsaved.upgrading = 0;
  s.unsaved.upgrading2 = 0;
  s.unsaved.infotext.clear();
  s.unsaved.ginfotext.clear();
  // Comes last because the save writes what memory holds at this moment. The fields under
  // `unsaved` cleared above are no part of it.
  save(savers::kResetbtn, world().store(), s);
}

// Each press overwrites the last position, and both fields stay 0 until the first one.
void positiontrack::on_global_press() {
  posx = world().finger_x();
  posy = world().finger_y();
}

crate::crate(World& w) : Object(w, "crate") {
  set_picture("crate");
  on_overlap("player", &crate::touch_player);
}

// Nothing caps the sum or removes the crate, so ten frames of contact add 1000.
void crate::touch_player(Object&) { ammo += 100; }

}  // namespace fg
