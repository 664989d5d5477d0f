// Date-times as one real: days since 1899-12-30 00:00, the fraction being the time of day.
// The clock is an interface so tests can fix it or move it on.
#pragma once

#include <optional>
#include <string_view>

namespace fg {

double datetime_from_civil(int year, int month, int day, int hour = 0, int minute = 0,
                           double second = 0);
double datetime_add_seconds(double datetime, double seconds);
// Spans from a to b (b later gives a positive span), in whole units: the fraction of the unit
// is dropped toward zero.
double datetime_minute_span(double a, double b);
double datetime_hour_span(double a, double b);
double datetime_day_span(double a, double b);
// 0 Sunday .. 6 Saturday.
int datetime_weekday(double datetime);
// "2026-12-27T10:30:00" or "2026-12-27 10:30:00" or "2026-12-27"; nullopt when malformed.
std::optional<double> datetime_parse_iso8601(std::string_view text);

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double now() const = 0;  // the current local date-time
};

// The machine's clock, in local time.
class SystemClock final : public Clock {
 public:
  double now() const override;
};

// A clock that stands still until it is set or moved on.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(double start) : now_(start) {}
  double now() const override { return now_; }
  void set(double datetime) { now_ = datetime; }
  void advance_seconds(double seconds) { now_ = datetime_add_seconds(now_, seconds); }

 private:
  double now_;
};

}  // namespace fg
