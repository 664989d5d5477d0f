// Date-times as days since 1899-12-30: civil conversion, spans, weekdays, parsing, the clock.
#include "platform/datetime.hpp"

#include <chrono>
#include <cmath>
#include <ctime>

namespace fg {
namespace {

constexpr double kSecondsPerDay = 86400;
constexpr double kMillisecondsPerDay = 86400000;
// Days from 1899-12-30 (day 0 here) to 1970-01-01 (day 0 of the civil algorithm).
constexpr long long kEpochOffsetDays = 25569;

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12).
constexpr long long days_from_civil(long long y, unsigned m, unsigned d) {
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);                 // 0..399
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;  // 0..365
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;            // 0..146096
  return era * 146097 + static_cast<long long>(doe) - 719468;
}
static_assert(days_from_civil(1970, 1, 1) == 0);
static_assert(days_from_civil(1899, 12, 30) == -kEpochOffsetDays);

constexpr bool leap_year(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

constexpr int days_in_month(int y, int m) {
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && leap_year(y) ? 29 : kDays[m - 1];
}

// A span in seconds to the nearest millisecond, so that a span built from whole seconds is not
// cut short by the error of the day fraction (60 s must be one minute, not 59.99999 s).
double span_milliseconds(double a, double b) { return std::round((b - a) * kMillisecondsPerDay); }

// Whole units of `unit_ms` in a span, the rest dropped toward zero; never -0.
double whole_units(double a, double b, double unit_ms) {
  return std::trunc(span_milliseconds(a, b) / unit_ms) + 0.0;
}

// Reads exactly `count` decimal digits at `pos`; false when any is missing or not a digit.
bool read_digits(std::string_view text, std::size_t pos, std::size_t count, int& out) {
  if (pos + count > text.size()) return false;
  out = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  return true;
}

}  // namespace

double datetime_from_civil(int year, int month, int day, int hour, int minute, double second) {
  const double days = static_cast<double>(days_from_civil(year, static_cast<unsigned>(month),
                                                          static_cast<unsigned>(day)) +
                                          kEpochOffsetDays);
  return days + (hour * 3600.0 + minute * 60.0 + second) / kSecondsPerDay;
}

double datetime_add_seconds(double datetime, double seconds) {
  return datetime + seconds / kSecondsPerDay;
}

double datetime_minute_span(double a, double b) { return whole_units(a, b, 60e3); }
double datetime_hour_span(double a, double b) { return whole_units(a, b, 3600e3); }
double datetime_day_span(double a, double b) { return whole_units(a, b, kMillisecondsPerDay); }

int datetime_weekday(double datetime) {
  if (!std::isfinite(datetime)) return 0;
  // To the nearest millisecond first, so a midnight reached by adding seconds is that day.
  const double day = std::floor(std::round(datetime * kMillisecondsPerDay) / kMillisecondsPerDay);
  double w = std::fmod(day + 6, 7);  // day 0 was a Saturday
  if (w < 0) w += 7;
  return static_cast<int>(w);
}

std::optional<double> datetime_parse_iso8601(std::string_view text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (text.size() != 10 && text.size() != 19) return std::nullopt;
  if (!read_digits(text, 0, 4, year) || text[4] != '-' || !read_digits(text, 5, 2, month) ||
      text[7] != '-' || !read_digits(text, 8, 2, day)) {
    return std::nullopt;
  }
  if (text.size() == 19) {
    if ((text[10] != 'T' && text[10] != ' ') || !read_digits(text, 11, 2, hour) ||
        text[13] != ':' || !read_digits(text, 14, 2, minute) || text[16] != ':' ||
        !read_digits(text, 17, 2, second)) {
      return std::nullopt;
    }
  }
  if (month < 1 || month > 12 || day < 1 || day > days_in_month(year, month) || hour > 23 ||
      minute > 59 || second > 59) {
    return std::nullopt;
  }
  return datetime_from_civil(year, month, day, hour, minute, second);
}

double SystemClock::now() const {
  using namespace std::chrono;
  const auto since_epoch = system_clock::now().time_since_epoch();
  const auto whole = duration_cast<seconds>(since_epoch);
  const std::time_t t = static_cast<std::time_t>(whole.count());
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return 0;
  const double millis = static_cast<double>(duration_cast<milliseconds>(since_epoch - whole).count());
  return datetime_from_civil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                             local.tm_min, local.tm_sec + millis / 1000);
}

}  // namespace fg
