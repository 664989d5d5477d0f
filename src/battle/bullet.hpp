// The cannon's shot `bullet`: one frame at the release point, with the elements of the range
// circles it lies in, ended by what it touches. It carries no damage: the cloud it hits
// resolves the hit from the shot flags and the cannon's stats.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "frame/game_state.hpp"
#include "platform/object.hpp"

namespace fg {

// The shot flag of each element, in element order (fire .. legend).
inline constexpr std::array<double ShotFlags::*, kElementCount> kShotFlagOf{
    &ShotFlags::addelement,  &ShotFlags::addielement, &ShotFlags::addeelement,
    &ShotFlags::adddelement, &ShotFlags::addgelement, &ShotFlags::addlelement};

// The element pickup from one range circle whose base holds `base_element` (the base's
// `sheepbase` value, checked here): raises that element's flag while its level is at least 1;
// the legend sheep also raises the lower elements up to the legend level, whatever their own
// levels. Returns the colour the shot takes, or nothing when the circle gives no element.
std::optional<Colour> take_element(ShotFlags& flags, double base_element, const GameState& state);

// What a shot does on touching an object of a kind.
enum class ShotEnding { smoke, silent, passes };
struct ShotTouch {
  std::string_view kind;
  ShotEnding ending;
};
// clang-format off
inline constexpr std::array<ShotTouch, 25> kShotTouches{{
    {"enemy", ShotEnding::smoke},
    {"senseiillusionobj", ShotEnding::smoke},
    {"senseifakerillusionobj", ShotEnding::passes},  // the false illusion reacts by itself
    {"tombobj", ShotEnding::smoke}, {"tombobj2", ShotEnding::smoke}, {"tombbossobj", ShotEnding::smoke},
    {"elfcrescent", ShotEnding::smoke}, {"elfcrescent2", ShotEnding::smoke},
    {"typhoonobj", ShotEnding::silent}, {"typhoonobj2", ShotEnding::silent},
    {"hardenskin", ShotEnding::smoke},
    {"reflectiveskin", ShotEnding::silent},
    {"split", ShotEnding::smoke},
    {"aliencoreobj", ShotEnding::smoke},
    {"ancientpower1", ShotEnding::smoke}, {"ancientpower2", ShotEnding::smoke}, {"ancientpower3", ShotEnding::smoke},
    {"gun1obj", ShotEnding::smoke}, {"gun2obj", ShotEnding::smoke}, {"gun3obj", ShotEnding::smoke},
    {"gun4obj", ShotEnding::smoke},
    {"draculaobj", ShotEnding::smoke}, {"luciferobj", ShotEnding::smoke},
    {"godatk1", ShotEnding::smoke}, {"godatk2", ShotEnding::smoke},
}};
// clang-format on

class bullet final : public Object {
 public:
  enum Alarm : int { life = 0 };
  explicit bullet(World& w);
  // The sound, the white tint and ring, the one-frame timer and the pickup, all before any
  // cloud can resolve the shot in this frame's overlaps.
  void on_create() override;
  void on_alarm(int index) override;
  // No flag outlives the shot: whatever no cloud took is cleared before a later shot picks up.
  void on_destroy() override;

 private:
  void end_with_smoke(Object& touched);
  void end_silently(Object& touched);
};

}  // namespace fg
