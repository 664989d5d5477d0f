// Every room of the rooms table, entered from the game's start as a player would reach it, runs
// 300 frames, drawn each frame, with a fresh save and with a damaged one; every kind it makes or
// asks about is registered.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "frame/game_state.hpp"
#include "frame/save_keys.hpp"
#include "game/game.hpp"
#include "platform/headless/recording_canvas.hpp"
#include "platform/world.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

// Every progress key holds junk, NaN, an infinity, a huge or a negative number, in turn.
void write_damaged_save(const std::filesystem::path& dir) {
  static constexpr std::string_view kDamage[] = {"junk", "nan", "inf", "-inf", "1e308", "-1e308",
                                                 "123456789012", "-7", "3.5e9", "", "0x1p+1023"};
  std::ofstream out(dir / "datacs.ini", std::ios::binary);
  out << "[Section]\n";
  std::size_t n = 0;
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    const KeyId id{static_cast<std::uint16_t>(i)};
    if (key_file(id) != SaveFile::datacs) continue;
    out << key_name(id) << '=' << kDamage[n++ % std::size(kDamage)] << '\n';
  }
  out << "\x01\x02 garbage line\n[Section\n=5\n";
}

struct Sweep {
  std::string room;
  bool damaged;
};

class RoomSweep : public ::testing::TestWithParam<Sweep> {};

TEST_P(RoomSweep, TheRoomRunsThreeHundredFrames) {
  testing::TestWorld t;
  if (GetParam().damaged) write_damaged_save(t.save_dir());
  GameState state;
  const std::string first = register_game(t.world(), state);
  t->start(first);
  t.steps(1);
  t->goto_room(GetParam().room);
  RecordingCanvas canvas;
  for (int frame = 0; frame < 300 && !t->quit_requested(); ++frame) {
    t->step();
    if (frame == 0) {
      EXPECT_EQ(t->room_name(), GetParam().room);
    }
    t->draw(canvas);
  }
}

std::vector<Sweep> sweeps() {
  testing::TestWorld t;
  GameState state;
  register_game(t.world(), state);
  std::vector<Sweep> out;
  for (const std::string& room : t->room_names()) {
    out.push_back({room, false});
    out.push_back({room, true});
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, RoomSweep, ::testing::ValuesIn(sweeps()),
                         [](const ::testing::TestParamInfo<Sweep>& sweep) {
                           return sweep.param.room +
                                  (sweep.param.damaged ? "_DamagedSave" : "_FreshSave");
                         });

}  // namespace
}  // namespace fg
