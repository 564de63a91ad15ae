#pragma once
// A plain calendar date and time (proleptic Gregorian, years 1 to 9999) with
// the offset from universal time it was taken in. Conversion to the device's
// local time is the clock's business; this struct only carries the fields.
#include <cstdint>

namespace plat::text {

struct DateTime {
  int year = 1;
  int month = 1;   // 1..12
  int day = 1;     // 1..31
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
  int second = 0;  // 0..59
  int millisecond = 0;
  int utcOffsetMinutes = 0;  // east of universal time; shown by "z" patterns

  // The universal time that many seconds after 1970-01-01 00:00, shifted by
  // the offset into the local fields. Clamped to the years 1..9999.
  static DateTime FromUnixSeconds(std::int64_t seconds, int utcOffsetMinutes = 0);
  // Seconds since 1970-01-01 00:00 universal time (the offset taken off).
  std::int64_t ToUnixSeconds() const;

  // 0 Sunday .. 6 Saturday.
  int DayOfWeek() const;
  bool IsValid() const;
};

int DaysInMonth(int year, int month);

}  // namespace plat::text
