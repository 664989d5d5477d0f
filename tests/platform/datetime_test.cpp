// Date-times: civil dates to day numbers, spans in whole units, weekdays, parsing, the clocks.
#include "platform/datetime.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace fg {
namespace {

// Day 0 is 30 December 1899 and earlier dates are negative. 1 January 1900 is day 2, and 31 days
// of January plus 28 of February bring 1 March to 61.
TEST(DateTime, CivilDatesCountDaysFromTheEpoch) {
  struct Case { int year, month, day; double days; };
  for (const Case& c : {Case{1899, 12, 30, 0}, Case{1899, 12, 29, -1}, Case{1900, 1, 1, 2},
                        Case{1900, 3, 1, 61},  // 1900 has no 29 February
                        Case{2000, 1, 1, 36526}, Case{2024, 2, 29, 45351},
                        Case{2026, 12, 27, 46383}, Case{1600, 3, 1, -109511}}) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
    EXPECT_EQ(datetime_from_civil(c.year, c.month, c.day), c.days);
  }
}

TEST(DateTime, TimeOfDayIsTheFraction) {
  EXPECT_DOUBLE_EQ(datetime_from_civil(2026, 12, 27, 10, 30, 0), 46383 + 10.5 / 24);
  // Half a second before the midnight that starts day 36527. Both sides round differently on the
  // way, hence the comparison within a few units of the last place.
  EXPECT_DOUBLE_EQ(datetime_from_civil(2000, 1, 1, 23, 59, 59.5), 36527 - 0.5 / 86400);
  EXPECT_DOUBLE_EQ(datetime_add_seconds(36526, 86400 + 3600), 36527 + 1.0 / 24);
  EXPECT_DOUBLE_EQ(datetime_add_seconds(36526, -43200), 36525.5);
}

// A unit counts once its full length has elapsed, not when the calendar changes: 23:30 to 0:15 is
// 45 minutes and 0 days. Backwards, 90 minutes give -1 hour, where rounding down would give -2.
TEST(DateTime, SpansCountWholeUnitsTowardZero) {
  struct Case { const char* what; double a, b, minutes, hours, days; };
  const double noon = datetime_from_civil(2000, 1, 1, 12);
  const double late = datetime_from_civil(2000, 1, 1, 23, 30);
  const Case cases[] = {
      {"exactly one minute", noon, datetime_add_seconds(noon, 60), 1, 0, 0},
      {"just under a minute", noon, datetime_add_seconds(noon, 59.9), 0, 0, 0},
      {"across midnight", late, datetime_from_civil(2000, 1, 2, 0, 15), 45, 0, 0},
      {"two hours across midnight", datetime_from_civil(2000, 1, 1, 23),
       datetime_from_civil(2000, 1, 2, 1), 120, 2, 0},
      {"backwards", noon, datetime_add_seconds(noon, -90 * 60), -90, -1, 0},
      {"backwards under a minute", noon, datetime_add_seconds(noon, -59), 0, 0, 0},
      {"days and hours", noon, datetime_add_seconds(noon, (3 * 24 + 5) * 3600.0), 77 * 60, 77, 3},
      {"exactly one day", noon, datetime_from_civil(2000, 1, 2, 12), 1440, 24, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const double got[] = {datetime_minute_span(c.a, c.b), datetime_hour_span(c.a, c.b),
                          datetime_day_span(c.a, c.b)};
    const double want[] = {c.minutes, c.hours, c.days};
    for (int unit = 0; unit < 3; ++unit) {
      EXPECT_EQ(got[unit], want[unit]) << "unit " << unit;
      // Negative zero compares equal to 0, so the check above would let it through for 59 seconds
      // backwards. The sign bit tells them apart.
      EXPECT_EQ(std::signbit(got[unit]), want[unit] < 0) << "unit " << unit << " sign";
    }
  }
}

TEST(DateTime, SecondsAddedOneByOneStillMakeWholeUnits) {
  // Each addition carries a little error of the day fraction; the spans must not see it.
  ManualClock clock(datetime_from_civil(2026, 12, 27, 10, 30));
  const double start = clock.now();
  // The spans drop fractions, so a sum landing a hair under the hour would read as 59 minutes and
  // 0 hours without some tolerance.
  for (int i = 0; i < 3600; ++i) clock.advance_seconds(1);
  EXPECT_EQ(datetime_minute_span(start, clock.now()), 60);
  EXPECT_EQ(datetime_hour_span(start, clock.now()), 1);
  EXPECT_EQ(datetime_hour_span(clock.now(), start), -1);
}

// Sunday is 0 and Saturday 6; day 0 was a Saturday. Days before it must wrap into the same range:
// day -1 is Friday, 5, while a plain remainder in C++ could come out negative.
TEST(DateTime, WeekdayCountsFromSunday) {
  struct Case { double datetime; int weekday; };
  for (const Case& c : {Case{0, 6}, Case{-1, 5}, Case{datetime_from_civil(2000, 1, 1), 6},
                        Case{datetime_from_civil(2024, 2, 29, 23, 59, 59), 4},
                        Case{datetime_from_civil(2026, 12, 27), 0},
                        Case{datetime_from_civil(2026, 12, 28, 0, 0, 1), 1},
                        Case{datetime_from_civil(1600, 3, 1), 3}}) {
    SCOPED_TRACE(c.datetime);
    EXPECT_EQ(datetime_weekday(c.datetime), c.weekday);
  }
}

TEST(DateTime, MidnightReachedBySmallStepsIsTheNewDay) {
  // A hundred hundredths of a second add up to a hair below midnight in a double.
  ManualClock clock(datetime_from_civil(2000, 1, 1, 23, 59, 59));  // a Saturday
  for (int i = 0; i < 100; ++i) clock.advance_seconds(0.01);
  // Taking the whole part of the raw value would still give Saturday, 6. The weekday and the spans
  // below must agree that midnight has been reached.
  EXPECT_EQ(datetime_weekday(clock.now()), 0);
  EXPECT_EQ(datetime_day_span(datetime_from_civil(2000, 1, 1), clock.now()), 1);
  EXPECT_EQ(datetime_minute_span(datetime_from_civil(2000, 1, 1, 23, 59), clock.now()), 1);
}

TEST(DateTime, ParsesTheThreeForms) {
  const double morning = datetime_from_civil(2026, 12, 27, 10, 30, 5);
  // Equality is exact, so parsing must arrive at the same double as the civil conversion. A
  // refused text holds no value and would compare unequal.
  EXPECT_EQ(datetime_parse_iso8601("2026-12-27T10:30:05"), morning);
  EXPECT_EQ(datetime_parse_iso8601("2026-12-27 10:30:05"), morning);
  EXPECT_EQ(datetime_parse_iso8601("2026-12-27"), datetime_from_civil(2026, 12, 27));
  EXPECT_EQ(datetime_parse_iso8601("2024-02-29"), datetime_from_civil(2024, 2, 29));
}

// Besides incomplete texts and wrong separators, the list covers fields of the wrong width, a zone
// suffix, and numbers out of range. 2100 is divisible by 100 but not by 400, so it has no 29
// February. The signed year keeps the right length, which a length check alone would accept.
TEST(DateTime, RefusesMalformedTexts) {
  for (const char* text : {"", "2026", "2026-12-27T", "2026-12-27T10:30", "2026-12-27T10:30:00Z",
                           " 2026-12-27", "2026-1-05", "abcd-ef-gh", "2026/12/27",
                           "2026-12-27X10:30:00", "2026-13-01", "2026-00-10", "2026-12-00",
                           "2026-02-29", "2100-02-29", "2026-04-31", "2026-12-27T24:00:00",
                           "2026-12-27T10:60:00", "2026-12-27T10:30:60", "+026-12-27"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(datetime_parse_iso8601(text).has_value());
  }
}

TEST(DateTime, SystemClockIsNearTheMachinesDate) {
  // Not a timing test: only that the epoch and units are right.
  const double now = SystemClock().now();
  // The wide bounds still catch a wrong scale: days counted from 1970 would be near 20000, below
  // the 45292 of this date, and seconds would far exceed the upper bound. The machine's own date
  // has to lie between the two.
  EXPECT_GT(now, datetime_from_civil(2024, 1, 1));
  EXPECT_LT(now, datetime_from_civil(2200, 1, 1));
}

}  // namespace
}  // namespace fg
