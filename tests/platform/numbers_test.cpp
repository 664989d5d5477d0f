// Rounding, numbers as text, characters by code and the direction conventions.
#include "platform/numbers.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace fg {
namespace {

// Pins down the numeric helpers bit by bit where needed: rounding, number formatting, UTF-8
// encoding, and angles in degrees on a screen whose y grows downward. Most tests run a table of
// inputs and expected results, with a trace that names the failing row. Two others rebuild a plain
// formula locally and compare bit patterns, so a shortcut in a helper may not change even the sign
// of a zero. The direction, length and distance helpers are also checked against each other by a
// round trip.
TEST(Numbers, RoundWholeSendsHalvesAwayFromZero) {
  struct Case { double value, rounded; };
  // The last row is 2^52 + 1, where neighbouring doubles are 1 apart. Adding 0.5 there would tie
  // and round to the even 4503599627370498, so a value that is already whole must come back
  // untouched.
  for (const Case& c : {Case{2.5, 3}, Case{-2.5, -3}, Case{0.5, 1}, Case{-0.5, -1}, Case{1.5, 2},
                        Case{2.4999, 2}, Case{-2.5001, -3}, Case{7, 7},
                        // the largest double below 0.5: adding 0.5 and flooring would give 1
                        Case{0.49999999999999994, 0}, Case{4503599627370497.0, 4503599627370497.0}}) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(round_whole(c.value), c.rounded);
  }
}

TEST(Numbers, NumTextShowsWholesBareAndOthersWithTwoDecimals) {
  struct Case { double value; const char* text; };
  // 1e20 is beyond a 64-bit integer, so wholes cannot be formatted through one. 0.125 is stored
  // exactly and is a true half: it goes away from zero to 0.13, where rounding to even would give
  // 0.12. A result that rounds to zero loses its minus sign, as -0.001 does.
  for (const Case& c : {Case{12, "12"}, Case{-3, "-3"}, Case{0, "0"}, Case{-0.0, "0"},
                        Case{1e6, "1000000"}, Case{1e20, "100000000000000000000"},
                        Case{2.5, "2.50"}, Case{-0.25, "-0.25"}, Case{1.999, "2.00"},
                        Case{123456.789, "123456.79"},
                        // 0.005 is stored a little above its decimal, so it is not a half
                        Case{0.005, "0.01"}, Case{0.001, "0.00"}, Case{-0.001, "0.00"},
                        Case{0.125, "0.13"}, Case{-0.125, "-0.13"}}) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(num_text(c.value), c.text);
  }
}

TEST(Numbers, FixedTextPadsOnTheLeftAndKeepsItsDecimals) {
  struct Case { double value; int width, decimals; const char* text; };
  // The width is a minimum, so 42 in width 1 is not cut. Negative decimals count as none and a
  // negative width pads nothing.
  for (const Case& c : {Case{3.14159, 8, 2, "    3.14"}, Case{42, 1, 0, "42"},
                        Case{-1.5, 6, 1, "  -1.5"}, Case{7, 4, 3, "7.000"}, Case{2.5, 0, 0, "3"},
                        Case{-0.4, 3, 0, "  0"}, Case{12, 5, -1, "   12"},
                        Case{1, -5, 1, "1.0"}}) {
    SCOPED_TRACE(testing::Message() << c.value << " " << c.width << " " << c.decimals);
    EXPECT_EQ(fixed_text(c.value, c.width, c.decimals), c.text);
  }
}

TEST(Numbers, ChrEncodesUtf8AndRefusesNonCharacters) {
  struct Case { int code; std::string text; };
  // The rows sit on the edges of the encoding lengths: 0x7F is the last one-byte code and 0x7FF
  // the last two-byte one. Zero, negatives, the surrogates 0xD800 to 0xDFFF and anything above
  // 0x10FFFF give an empty string.
  for (const Case& c : {Case{65, "A"}, Case{0x7F, "\x7F"}, Case{0xE9, "\xC3\xA9"},
                        Case{0x7FF, "\xDF\xBF"}, Case{0x20AC, "\xE2\x82\xAC"},
                        Case{0x1F600, "\xF0\x9F\x98\x80"}, Case{0x10FFFF, "\xF4\x8F\xBF\xBF"},
                        Case{0, ""}, Case{-1, ""}, Case{0xD800, ""}, Case{0xDFFF, ""},
                        Case{0x110000, ""}}) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(chr(c.code), c.text);
  }
}

TEST(Numbers, SineAndCosineInDegreesAreExactAtQuarterTurns) {
  struct Case { double degrees, sin, cos; };
  for (const Case& c : {Case{0, 0, 1}, Case{90, 1, 0}, Case{180, 0, -1}, Case{270, -1, 0},
                        Case{-90, -1, 0}, Case{450, 1, 0}, Case{-720, 0, 1}}) {
    SCOPED_TRACE(c.degrees);
    // Exact equality is meant: the sine of pi in doubles is about 1.2e-16, not 0, so converting
    // 180 degrees straight to radians would fail here.
    EXPECT_EQ(dsin(c.degrees), c.sin);
    EXPECT_EQ(dcos(c.degrees), c.cos);
  }
  EXPECT_NEAR(dsin(30), 0.5, 1e-15);
  EXPECT_NEAR(dcos(60), 0.5, 1e-15);
  EXPECT_NEAR(dsin(225), -std::sqrt(0.5), 1e-15);
}

// The quick paths of the turn (no remainder taken within one revolution, the quarter rounded
// by hand) and both parts at once give the same bits as the plain library formula, at the
// quarter turns' halves, the edges of a revolution and far out.
TEST(Numbers, SineAndCosineMatchThePlainFormulaBitForBit) {
  // Splits the angle into the nearest quarter turn and a rest of at most 45 degrees either way.
  // For 225, 225 / 90 = 2.5 rounds to 3 and the rest is -45, so the sine is minus the cosine of
  // -45 degrees.
  const auto plain = [](double degrees, bool want_sin) {
    double turn = std::fmod(degrees, 360);
    if (turn < 0) turn += 360;
    const double quarter = std::round(turn / 90);
    const double rest = (turn - quarter * 90) * (std::numbers::pi / 180);
    const double rs = std::sin(rest), rc = std::cos(rest);
    double s = 0, c = 0;
    // The remainder is needed because turn can round up to 360: -1e-300 + 360 is exactly 360,
    // which makes quarter 4 and must act as 0.
    switch (static_cast<int>(quarter) % 4) {
      case 0: s = rs; c = rc; break;
      case 1: s = rc; c = -rs; break;
      case 2: s = -rs; c = -rc; break;
      default: s = -rc; c = rs; break;
    }
    // Adding 0.0 turns a negative zero into a positive one, such as the -rs of the sine at 180
    // degrees.
    return (want_sin ? s : c) + 0.0;
  };
  std::vector<double> angles{0.0, -0.0, 45, 45 - 1e-13, 45 + 1e-13, 135, 225, 315, 359.99999999999994,
                             360, -1e-300, -45, -315, 405, 1e6 + 45, -1e9 - 135, 1e300, -1e300,
                             std::nextafter(360.0, 0.0), 1e-320};
  // Sweeps one revolution each way in tenths of a degree, with tiny offsets that keep many angles
  // off the round values.
  for (int i = -3600; i <= 3600; ++i) angles.push_back(i * 0.1 + 1e-9 * (i % 7));
  for (double degrees : angles) {
    SCOPED_TRACE(testing::Message() << std::hexfloat << degrees);
    const double s = dsin(degrees), c = dcos(degrees);
    // Comparing as integers tells 0.0 from -0.0, which a comparison of doubles treats as equal.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(s), std::bit_cast<std::uint64_t>(plain(degrees, true)));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(c), std::bit_cast<std::uint64_t>(plain(degrees, false)));
    const LengthDir d = lengthdir(2.5, degrees);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(d.x), std::bit_cast<std::uint64_t>(lengthdir_x(2.5, degrees)));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(d.y), std::bit_cast<std::uint64_t>(lengthdir_y(2.5, degrees)));
  }
}

TEST(Numbers, DirectionsTurnCounterclockwiseWithYDown) {
  struct Case { double x2, y2, direction; };
  for (const Case& c : {Case{1, 0, 0}, Case{0, -1, 90}, Case{-1, 0, 180}, Case{0, 1, 270},
                        Case{1, -1, 45}, Case{1, 1, 315}, Case{0, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.x2 << "," << c.y2);
    EXPECT_DOUBLE_EQ(point_direction(0, 0, c.x2, c.y2), c.direction);
  }
  // Just below the x axis to the right is almost a full turn, but never 360 itself.
  const double nearly_full = point_direction(0, 0, 1, 1e-17);
  // The raw angle is a tiny negative number, and adding 360 to it rounds to exactly 360, so the
  // result has to wrap to 0.
  EXPECT_GE(nearly_full, 0);
  EXPECT_LT(nearly_full, 360);
}

// A rise or run of zero skips the library's atan2: the same bits as the plain formula for
// both zeros' signs, infinities, the tiniest and largest values and a NaN on the other side.
TEST(Numbers, DirectionsAlongTheAxesMatchThePlainFormulaBitForBit) {
  // A NaN fails both comparisons and passes through as NaN.
  const auto plain = [](double dy, double dx) {
    double degrees = std::atan2(dy, dx) / (std::numbers::pi / 180);
    if (degrees < 0) degrees += 360;
    return degrees >= 360 ? 0 : degrees + 0.0;
  };
  const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
  const double tiny = std::numeric_limits<double>::denorm_min();
  const std::vector<double> others{1, -1, 0.5, -7.25, 1e300, -1e300, tiny, -tiny, inf, -inf, nan, 660, -498};
  for (const double zero : {0.0, -0.0}) {
    for (const double other : others) {
      for (const auto& [dy, dx] : {std::pair{zero, other}, std::pair{other, zero}}) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << dy << ", " << dx);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(direction_of(dy, dx)), std::bit_cast<std::uint64_t>(plain(dy, dx)));
      }
    }
    // With both sides zero, the sign of the run still decides: atan2 gives 0 for a run of 0.0 but
    // half a turn for -0.0.
    for (const double other_zero : {0.0, -0.0}) {
      EXPECT_EQ(std::bit_cast<std::uint64_t>(direction_of(zero, other_zero)),
                std::bit_cast<std::uint64_t>(plain(zero, other_zero)));
    }
  }
  // Off the axes it is the plain formula too, and point_direction is it of the differences.
  for (const auto& [dy, dx] : {std::pair{1.0, 1.0}, std::pair{-3.0, 1e-300}, std::pair{nan, 1.0}, std::pair{2.0, -5.0}}) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(direction_of(dy, dx)), std::bit_cast<std::uint64_t>(plain(dy, dx)));
  }
  EXPECT_EQ(point_direction(3, 5, 10, 5), 0);
  EXPECT_EQ(point_direction(3, 5, -10, 5), 180);
  // Going from y 5 to y 1 is a rise of 4, since up the screen is the smaller y.
  EXPECT_EQ(point_direction(3, 5, 3, 1), 90);
  EXPECT_EQ(point_direction(3, 5, 3, 9), 270);
}

TEST(Numbers, LengthdirPointsAlongTheDirection) {
  EXPECT_EQ(lengthdir_x(1, 0), 1);
  EXPECT_EQ(lengthdir_y(1, 90), -1);  // up the screen
  EXPECT_EQ(lengthdir_x(1, 90), 0);
  EXPECT_EQ(lengthdir_y(2, 270), 2);
  EXPECT_EQ(lengthdir_x(3, 180), -3);
  // Negating a zero sine for the downward y would leave -0.0, which an equality check cannot see.
  EXPECT_FALSE(std::signbit(lengthdir_y(1, 0)));
  // None of these lies near 0, where a rounding error could bring the direction back as almost 360
  // and fail the tolerance.
  for (double direction : {10.0, 45.0, 135.0, 200.0, 333.0}) {
    SCOPED_TRACE(direction);
    const double x = lengthdir_x(10, direction), y = lengthdir_y(10, direction);
    EXPECT_NEAR(point_direction(0, 0, x, y), direction, 1e-9);
    EXPECT_NEAR(point_distance(0, 0, x, y), 10, 1e-9);
  }
  EXPECT_EQ(point_distance(1, 2, 4, 6), 5);
}

TEST(Numbers, AngleDifferenceIsTheSmallestSignedTurn) {
  struct Case { double a, b, turn; };
  // The turn goes from a to b, counterclockwise positive: 350 to 10 is -340, plus 360 gives 20.
  // Half a turn comes out as 180, also from 540.
  for (const Case& c : {Case{0, 90, 90}, Case{90, 0, -90}, Case{350, 10, 20}, Case{10, 350, -20},
                        Case{0, 180, 180}, Case{0, 540, 180}, Case{720, 45, 45},
                        Case{0, -190, 170}, Case{30, 30, 0}}) {
    SCOPED_TRACE(testing::Message() << c.a << " to " << c.b);
    EXPECT_DOUBLE_EQ(angle_difference(c.a, c.b), c.turn);
  }
}

}  // namespace
}  // namespace fg
