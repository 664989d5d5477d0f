// The timed action: its payment, its two timers and its progress frames.
#include "frame/timed_action.hpp"

#include <algorithm>
#include <array>

#include "frame/checked_values.hpp"
#include "frame/fades.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "platform/catalog.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

// Over the panels, under the progress bar, which stands at depth 0.
constexpr double kProgressFrameDepth = 10;
constexpr Colour kDarkPanel = rgb(34, 40, 62);  // behind the HUD's white texts

// clang-format off
constexpr auto kPictures = std::to_array<PictureDef>({
    {.name = "upgradebar1", .width = 352, .height = 96, .origin_x = 0, .origin_y = 0,
     .mask = Mask::none, .shape = Shape::rounded, .fill = kDarkPanel, .line = colours::white},
    {.name = "upgradebar2", .width = 352, .height = 96, .origin_x = 0, .origin_y = 0,
     .mask = Mask::none, .shape = Shape::rounded, .fill = kDarkPanel, .line = colours::white},
});
// clang-format on

}  // namespace

TimedActionButton::TimedActionButton(World& w, KindName kind, ProgressFrame frame)
    : Object(w, std::move(kind)), frame_(frame) {}

// Nothing here tests for an action already running: a second call would pay again and restart both
// timers, so the deriving button checks `upgrading` first.
bool TimedActionButton::start_if_paid(std::initializer_list<Payment> price) {
  World& w = world();
  GameState& s = game_state(w);
  // The whole price is checked before anything is taken, so a shortage in the last entry leaves
  // the first untouched. Entries are checked one by one, not summed, so a price should name each
  // field once.
  if (!std::ranges::all_of(price, [&](const Payment& p) { return can_pay(s.*p.from, p.amount); })) return false;
  for (const Payment& p : price) pay(s.*p.from, p.amount);
  visible = true;
  // Both timers count from the tap, so the end follows the result by 166 - 133 = 33 frames.
  alarm[result] = kTimedActionResultFrames;
  alarm[end] = kTimedActionEndFrames;
  s.unsaved.upgrading = 1;
  s.unsaved.upgrading2 = 1;
  if (frame_ == ProgressFrame::upgrade) {
    w.create<upgradebar1>(kProgressFrameX, kProgressFrameY);
  } else {
    w.create<upgradebar2>(kProgressFrameX, kProgressFrameY);
  }
  w.create<upgradebarblue1>(kUpgradeBarX, kUpgradeBarY);
  return true;
}

void TimedActionButton::on_alarm(int index) {
  World& w = world();
  if (index == result) {
    // Runs while `upgrading2` is still 1, so whatever the result calls still sees it as pending.
    roll();
    game_state(w).unsaved.upgrading2 = 0;
  }
  if (index == end) {
    before_end();
    game_state(w).unsaved.upgrading = 0;
    visible = false;
    // Must pick by the same `frame_` test as `start_if_paid`, or the frame made there would stay
    // on screen. The button itself is only hidden and can start again.
    w.destroy_all(frame_ == ProgressFrame::upgrade ? "upgradebar1" : "upgradebar2");
    w.destroy_all("upgradebarblue1");
  }
}

upgradebar1::upgradebar1(World& w) : Object(w, "upgradebar1") {
  set_picture("upgradebar1");
  depth = kProgressFrameDepth;
}

upgradebar2::upgradebar2(World& w) : Object(w, "upgradebar2") {
  set_picture("upgradebar2");
  depth = kProgressFrameDepth;
}

// The names in the table are the ones the two constructors pass to `set_picture`, so a rename has
// to change both.
void add_timed_action_catalog(Catalog& catalog) { catalog.add_pictures(kPictures); }

}  // namespace fg
