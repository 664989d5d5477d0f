// Numbers and text in the game's conventions: the one rounding rule, numbers joined into texts,
// angles in degrees counterclockwise with 0 pointing right and y growing downward.
#pragma once

#include <string>

namespace fg {

// The one rule for rounding to a whole number: halves go away from zero.
double round_whole(double value);
// A number joined into a text without a format: a whole value without decimals, any other
// with two decimals ("12", "2.50", "-0.25").
std::string num_text(double value);
// A number with a minimum width (padded with spaces on the left) and a fixed count of decimals.
std::string fixed_text(double value, int width, int decimals);
// The character with the given code (UTF-8 for codes past 127; empty for invalid codes).
std::string chr(int code);

double dsin(double degrees);
double dcos(double degrees);
double point_direction(double x1, double y1, double x2, double y2);  // 0..360
// point_direction of the rise dy (y1 - y2, up the screen) and the run dx (x2 - x1).
double direction_of(double dy, double dx);
double point_distance(double x1, double y1, double x2, double y2);
double lengthdir_x(double length, double direction);
double lengthdir_y(double length, double direction);
// Both parts of a length in a direction from one sine and cosine: the same values as
// lengthdir_x and lengthdir_y.
struct LengthDir {
  double x, y;
};
LengthDir lengthdir(double length, double direction);
// The signed smallest turn from direction a to direction b, in -180..180.
double angle_difference(double a, double b);

}  // namespace fg
