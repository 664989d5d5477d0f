// Rounding, numbers as text and angles in degrees, the same on every locale and library.
#include "platform/numbers.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace fg {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
// More than a double holds, and few enough that 10^decimals is exact in a double.
constexpr int kMaxDecimals = 20;
constexpr int kMaxWidth = 64;

// Fixed notation through to_chars, which ignores the C locale (never a decimal comma) and
// rounds the exact binary value correctly. A value exactly halfway (2.5 to no decimals, 0.125 to
// two) goes away from zero, as round_whole does, where to_chars would go to even. A negative
// value that shows as all zeros loses its sign: the game never shows "-0" or "-0.00".
std::string fixed(double value, int decimals) {
  if (std::isfinite(value)) {
    double scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;  // exact, as decimals is at most 20
    const double scaled = value * scale;
    if (std::fma(value, scale, -scaled) == 0 && std::fabs(scaled - std::trunc(scaled)) == 0.5) {
      value = std::round(scaled) / scale;
    }
  }
  char buffer[400];  // the largest double in fixed notation is 309 digits
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (error != std::errc{}) return "0";
  std::string text(buffer, end);
  if (!text.empty() && text[0] == '-' &&
      std::all_of(text.begin() + 1, text.end(), [](char c) { return c == '0' || c == '.'; })) {
    text.erase(0, 1);
  }
  return text;
}

// sin and cos of a turn in degrees, with quarter turns taken off exactly, so that a right
// angle gives exactly 0 and 1 rather than 6e-17.
void sin_cos_degrees(double degrees, double& s, double& c) {
  if (!std::isfinite(degrees)) {
    s = c = std::nan("");
    return;
  }
  // A turn within one revolution is its own remainder (fmod is exact), so the usual case skips
  // the library's call; likewise the rounding of a value in 0..4, halves up as std::round does.
  double turn = degrees >= 0 && degrees < 360 ? degrees : std::fmod(degrees, 360);
  if (turn < 0) turn += 360;
  const double quarters = turn / 90;
  double quarter = static_cast<double>(static_cast<int>(quarters));  // the whole part: 0..4
  if (quarters - quarter >= 0.5) quarter += 1;
  const double rest = (turn - quarter * 90) * kRadiansPerDegree;  // -45..45 degrees
  const double rs = std::sin(rest), rc = std::cos(rest);
  switch (static_cast<int>(quarter) % 4) {
    case 0: s = rs; c = rc; break;
    case 1: s = rc; c = -rs; break;
    case 2: s = -rs; c = -rc; break;
    default: s = -rc; c = rs; break;
  }
  s += 0.0;
  c += 0.0;
}

}  // namespace

double round_whole(double value) { return std::round(value); }

std::string num_text(double value) {
  return fixed(value, std::isfinite(value) && value == std::trunc(value) ? 0 : 2);
}

std::string fixed_text(double value, int width, int decimals) {
  std::string text = fixed(value, std::clamp(decimals, 0, kMaxDecimals));
  const auto wanted = static_cast<std::size_t>(std::clamp(width, 0, kMaxWidth));
  if (text.size() < wanted) text.insert(0, wanted - text.size(), ' ');
  return text;
}

std::string chr(int code) {
  // Code 0 would end the text early in the back ends; surrogates are not characters.
  if (code <= 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
  const auto c = static_cast<unsigned>(code);
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

double dsin(double degrees) {
  double s = 0, c = 0;
  sin_cos_degrees(degrees, s, c);
  return s;
}

double dcos(double degrees) {
  double s = 0, c = 0;
  sin_cos_degrees(degrees, s, c);
  return c;
}

namespace {
// atan2 where one side is zero, as the library gives it (exact constants by the C standard's
// annex F): walkers on the road's lanes and rows meet nothing else. False for any other pair.
bool axis_atan2(double dy, double dx, double& radians) {
  if (dy == 0 && dx == dx) {
    radians = std::signbit(dx) ? std::copysign(std::numbers::pi, dy) : dy;
    return true;
  }
  if (dx == 0 && dy == dy) {
    radians = std::copysign(std::numbers::pi / 2, dy);
    return true;
  }
  return false;
}
}  // namespace

double direction_of(double dy, double dx) {
  double radians = 0;
  if (!axis_atan2(dy, dx, radians)) radians = std::atan2(dy, dx);
  double degrees = radians / kRadiansPerDegree;
  if (degrees < 0) degrees += 360;
  return degrees >= 360 ? 0 : degrees + 0.0;
}

double point_direction(double x1, double y1, double x2, double y2) {
  // y grows downward on the screen, so "up" is a smaller y: flip it for a counterclockwise angle.
  return direction_of(y1 - y2, x2 - x1);
}

double point_distance(double x1, double y1, double x2, double y2) {
  return std::hypot(x2 - x1, y2 - y1);
}

double lengthdir_x(double length, double direction) { return length * dcos(direction) + 0.0; }

double lengthdir_y(double length, double direction) { return -length * dsin(direction) + 0.0; }

LengthDir lengthdir(double length, double direction) {
  double s = 0, c = 0;
  sin_cos_degrees(direction, s, c);
  return {length * c + 0.0, -length * s + 0.0};
}

double angle_difference(double a, double b) {
  double turn = std::fmod(b - a, 360);
  if (turn > 180) turn -= 360;
  if (turn <= -180) turn += 360;
  return turn + 0.0;
}

}  // namespace fg
