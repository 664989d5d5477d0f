// The rules of the nine sheep bases as data and small functions: what tells one base from
// another, the element colours, the element cycling order, the hire price, the exp step, the
// lead point and the reload in whole frames.
#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "frame/checked_values.hpp"
#include "frame/game_state.hpp"
#include "frame/loaders.hpp"
#include "platform/geometry.hpp"
#include "platform/numbers.hpp"

namespace fg {

// The family names under which the nine bases and the nine shot kinds are found together; each
// differs from every member's own name ("sheepbase" and "firebullet" are base 1's).
inline constexpr std::string_view kSheepBaseFamily = "sheepbases";
inline constexpr std::string_view kSheepShotFamily = "firebullets";

// What tells one base from another.
struct SheepBaseRow {
  std::string_view kind;       // the base object
  std::string_view shot;       // its shot kind
  int hire_code;               // the yes-no code of its hire question
  bool tutorial;               // its taps follow the sheep tutorial's steps
  bool first_hire_free;        // free while the hire counter `sheepbasecost` is 1
};

// Each info toggle (and the marker on it) stands up and right of its sheep, clear of the
// sheep's own box, of the briefing beside base 1 and of the corner where a release closes the
// sheep info panel.
inline constexpr double kToggleDx = 26, kToggleDy = -30;

// clang-format off
inline constexpr std::array<SheepBaseRow, kSheepBases> kSheepBaseRows{{
    {.kind = loaders::kSheepBaseKinds[0], .shot = "firebullet",  .hire_code = 11, .tutorial = true,  .first_hire_free = true},
    {.kind = loaders::kSheepBaseKinds[1], .shot = "firebullet2", .hire_code = 22, .tutorial = false, .first_hire_free = false},
    {.kind = loaders::kSheepBaseKinds[2], .shot = "firebullet3", .hire_code = 33, .tutorial = false, .first_hire_free = false},
    {.kind = loaders::kSheepBaseKinds[3], .shot = "firebullet4", .hire_code = 44, .tutorial = false, .first_hire_free = false},
    {.kind = loaders::kSheepBaseKinds[4], .shot = "firebullet5", .hire_code = 55, .tutorial = false, .first_hire_free = false},
    {.kind = loaders::kSheepBaseKinds[5], .shot = "firebullet6", .hire_code = 66, .tutorial = false, .first_hire_free = false},
    {.kind = loaders::kSheepBaseKinds[6], .shot = "firebullet7", .hire_code = 77, .tutorial = false, .first_hire_free = false},
    {.kind = loaders::kSheepBaseKinds[7], .shot = "firebullet8", .hire_code = 88, .tutorial = false, .first_hire_free = false},
    {.kind = loaders::kSheepBaseKinds[8], .shot = "firebullet9", .hire_code = 99, .tutorial = false, .first_hire_free = false},
}};
// clang-format on

// The row of base 1..9 (a number outside is a fault of the caller).
constexpr const SheepBaseRow& sheep_base_row(int base) {
  return kSheepBaseRows.at(static_cast<std::size_t>(base - 1));
}

static_assert([] {
  for (int b = 1; b <= kSheepBases; ++b) {
    const SheepBaseRow& r = sheep_base_row(b);
    if (r.hire_code != 11 * b || r.kind == kSheepBaseFamily || r.shot == kSheepShotFamily) return false;
  }
  return true;
}());

// Element values of a base: 0 not hired, 1..6 the element, 7 a hired sheep without element.
inline constexpr int kLegend = 6;
inline constexpr int kBasic = kHiredWithoutElement;

// The tint of a sheep by its element value; an empty base keeps its picture untinted (nullopt).
// Dark shows grey on the sheep, black on its shots.
constexpr std::optional<Colour> sheep_tint(int element_value) {
  constexpr std::array<Colour, 7> kTints{colours::red,  colours::blue,   colours::orange, colours::grey,
                                         colours::yellow, colours::green, colours::white};
  if (element_value < 1 || element_value > kBasic) return std::nullopt;
  return kTints[static_cast<std::size_t>(element_value - 1)];
}
// The tint of a shot by its base's element value; basic and empty leave the shot as it is.
constexpr std::optional<Colour> shot_tint(int element_value) {
  constexpr std::array<Colour, 6> kTints{colours::red,   colours::blue,   colours::orange,
                                         colours::black, colours::yellow, colours::green};
  if (element_value < 1 || element_value > kLegend) return std::nullopt;
  return kTints[static_cast<std::size_t>(element_value - 1)];
}

// Element cycling: the value after `current` in the order fire .. legend, basic, fire again,
// passing over what is not available: an element whose level (`levels`, in element order) is
// below 1, and legend while another sheep holds it. Basic is always available, so from legend a
// tap always gives basic.
constexpr int next_element(int current, const std::array<double, kElementCount>& levels,
                           bool legend_held) {
  const auto available = [&](int v) {
    if (v == kBasic) return true;
    if (!(levels[static_cast<std::size_t>(v - 1)] >= 1)) return false;
    return v != kLegend || !legend_held;
  };
  for (int step = 1; step <= kBasic; ++step) {
    const int v = (current - 1 + step) % kBasic + 1;
    if (available(v)) return v;
  }
  return kBasic;
}

// A hire costs 1000 x the hire counter; base 1's first hire is free while the counter is 1.
constexpr double hire_price(double sheepbasecost) { return 1000 * sheepbasecost; }
constexpr bool hire_is_free(const SheepBaseRow& row, double sheepbasecost) {
  return row.first_hire_free && sheepbasecost == 1;
}

// A sheep's level as the hits and texts use it: a damaged save's level counts as the nearest
// whole level from 1 up to a limit no grade reaches.
inline constexpr int kSheepLevelLimit = 100;
constexpr int checked_sheep_level(double level) { return clamp_whole(level, 1, kSheepLevelLimit); }

// The exp need of a level.
constexpr double exp_need(double level) { return 5 * level * level; }

// The one rule by which a sheep gains exp and levels: below the cap a sheep whose exp has
// reached its need levels up with exp 0, any other gains `gain`; at the cap nothing changes.
constexpr void exp_step(SheepVars& sheep, double gain) {
  sheep.expmax = exp_need(sheep.level);
  if (!(sheep.level < sheep.levelmax)) return;
  if (sheep.exp >= sheep.expmax) {
    sheep.level += 1;
    sheep.exp = 0;
    sheep.expmax = exp_need(sheep.level);
  } else {
    sheep.exp += gain;
  }
}

// The point a sheep aims at: the target moved along its way of travel by its path speed x
// (the centre distance / 24), whatever the shot's own speed.
struct AimPoint {
  double x, y;
};
inline AimPoint lead_point(double target_x, double target_y, double path_speed,
                           double travel_direction, double distance) {
  const double ahead = path_speed * distance / 24;
  return {target_x + lengthdir_x(ahead, travel_direction), target_y + lengthdir_y(ahead, travel_direction)};
}

// Reloads are fractions of frames (`frate` / 3); each is counted in whole frames and the
// fraction carried to the next, so the shots keep the exact average rate. A reload that is not
// a number or shorter than a frame takes one frame.
inline double reload_whole_frames(double frames, double& carry) {
  if (!(frames >= 1) || !std::isfinite(frames)) {
    carry = 0;
    return 1;
  }
  const double total = frames + carry;
  const double whole = std::floor(total);
  carry = total - whole;
  return whole;
}

// How far a sheep reaches past its own box to the target's: elements 1..5, and legend.
inline constexpr double kSheepRangePx = 100;
inline constexpr double kLegendRangePx = 300;
inline constexpr double kShotGain = 2;      // the exp of a shot
inline constexpr double kScholarGain = 1;   // the exp of the Scholar talent

}  // namespace fg
