/*
 * Checks how dates are written as text and how they convert to and from Unix seconds. A one-letter
 * format names a standard pattern, and a longer one is read piece by piece as a custom pattern. A
 * bad format and an impossible date throw different errors.
 */
#include "platform/text/DateTimeFormat.h"

#include <gtest/gtest.h>

#include "platform/text/TextErrors.h"

using plat::text::DateTime;
using plat::text::toText;

TEST(DateTimeFormat, CustomAndStandardPatterns) {
  // The last two fields are 45 milliseconds and an offset of 480 minutes, or +08:00.
  const DateTime t{2024, 3, 9, 7, 5, 3, 45, 480};
  DateTime afternoon = t;
  afternoon.hour = 13;
  DateTime midnight = t;
  midnight.hour = 0;
  DateTime whole = t;
  whole.millisecond = 0;
  struct Case {
    const DateTime& value;
    const char* format;
    const char* want;
  };
  // "d" alone is a standard pattern, so "%d" is needed for the bare day. FFFF drops trailing
  // zeros, so 0450 prints as 045. "U" converts to UTC, and 07:05 less 8 hours is 23:05 the day
  // before; "u" adds a Z but keeps the hour.
  const Case cases[] = {
      {t, "yyyy-MM-dd HH:mm:ss", "2024-03-09 07:05:03"},
      {t, "yyyy.MM.dd HH:mm", "2024.03.09 07:05"},
      {t, "MM/dd", "03/09"},
      {t, "HH:mm", "07:05"},
      {t, "M/d/yy H:m:s", "3/9/24 7:5:3"},
      {t, "yyyyy", "02024"},
      {t, "dddd, MMMM d", "Saturday, March 9"},
      {t, "ddd MMM", "Sat Mar"},
      {afternoon, "h:mm tt", "1:05 PM"},
      {midnight, "hh:mm t", "12:05 A"},
      {t, "HH:mm:ss.fff", "07:05:03.045"},
      {t, "ss.FFFF", "03.045"},
      {whole, "ss.FFF", "03"},  // no fraction: the point goes too
      {t, "z|zz|zzz|K", "+8|+08|+08:00|+08:00"},
      {t, "%d", "9"},
      {t, "'Day' d \"of\" M", "Day 9 of 3"},
      {t, "\\d\\a\\y d", "day 9"},
      {t, "", "03/09/2024 07:05:03"},
      {t, "d", "03/09/2024"},
      {t, "D", "Saturday, 09 March 2024"},
      {t, "t", "07:05"},
      {t, "T", "07:05:03"},
      {t, "s", "2024-03-09T07:05:03"},
      {t, "u", "2024-03-09 07:05:03Z"},
      {t, "U", "Friday, 08 March 2024 23:05:03"},
      {t, "M", "March 09"},
      {t, "y", "2024 March"},
      {t, "o", "2024-03-09T07:05:03.0450000+08:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(toText(c.value, c.format), c.want) << c.format;
}

TEST(DateTimeFormat, MalformedFormatsAndInvalidDatesThrow) {
  const DateTime t{2024, 3, 9};
  // "H" fails because a single letter must be a standard pattern.
  for (const char* format : {"H", "x", "'abc", "\"x", "%", "ab%", "%%", "x\\", "ffffffff"}) {
    EXPECT_THROW(toText(t, format), plat::text::FormatError) << format;
  }
  EXPECT_THROW(toText(DateTime{2024, 13, 1}), plat::text::ArgumentError);
  EXPECT_THROW(toText(DateTime{2023, 2, 29}), plat::text::ArgumentError);
  EXPECT_NO_THROW(toText(DateTime{2024, 2, 29}));
}

TEST(DateTime, UnixSecondsAndWeekdays) {
  struct Case {
    std::int64_t seconds;
    int offset;
    const char* want;
    int weekday;
  };
  // Weekdays count from Sunday as 0. One second before the epoch must round down to the previous
  // day, not towards zero. With 480 minutes, 22:13:20 becomes 06:13:20 a day later.
  const Case cases[] = {
      {0, 0, "1970-01-01 00:00:00", 4},
      {-1, 0, "1969-12-31 23:59:59", 3},
      {1700000000, 0, "2023-11-14 22:13:20", 2},
      {1700000000, 480, "2023-11-15 06:13:20", 3},
      {951782400, 0, "2000-02-29 00:00:00", 2},
      {-62135596800LL - 10, 0, "0001-01-01 00:00:00", 1},  // clamped
  };
  for (const Case& c : cases) {
    const DateTime t = DateTime::FromUnixSeconds(c.seconds, c.offset);
    EXPECT_EQ(toText(t, "yyyy-MM-dd HH:mm:ss"), c.want) << c.seconds;
    EXPECT_EQ(t.DayOfWeek(), c.weekday) << c.seconds;
    // The clamped case has lost its original seconds and cannot convert back.
    if (c.seconds >= -62135596800LL) {
      EXPECT_EQ(t.ToUnixSeconds(), c.seconds);
    }
  }
}
